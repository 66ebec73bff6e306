// The "^" marker of names: what follows a "^" after the first byte is not shown, and a leading
// "^" is dropped. Shared by the map names and the click names.
#pragma once

#include <string>
#include <string_view>

namespace varn2a {

inline std::string withoutCaretMarkers(std::string_view name) {
    std::string t(name);
    const std::size_t cut = t.find('^', 1);
    if (cut != std::string::npos) t.resize(cut);
    if (!t.empty() && t[0] == '^') t.erase(0, 1);
    return t;
}

} // namespace varn2a
