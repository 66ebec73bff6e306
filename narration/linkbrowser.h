// Where a clicked link of a viewer leads: a web address goes to the user's browser
// (services().openWebAddress), a command link to the program (routes().runCommand).
#pragma once

#include <QUrl>

#include <string_view>

namespace varn2a {

// The web address of a link target, when it is a well-formed http or https address with a host;
// otherwise an invalid QUrl.
QUrl webAddress(std::string_view target);

} // namespace varn2a
