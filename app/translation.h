// Qt's own texts in the interface language: the buttons of the message boxes and the save, print
// and page-setup dialogs that the platform draws.
#pragma once

#include <string_view>

namespace varn2a {

// Installs Qt's translation of its own texts for the language ("de": qtbase_de from the folder
// of Qt's translations), replacing the one installed before. False, with Qt's English texts left,
// when the language has none (Qt has no Greek one) or its file cannot be read: no failure.
bool loadPlatformTranslation(std::string_view lang);

} // namespace varn2a
