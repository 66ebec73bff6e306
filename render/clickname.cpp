/*
 * Sets the click name of a palette index to the name of a place or person record, with the carets
 * and "]" used as map markers removed.
 */
#include "clickname.h"

#include "markers.h"

#include <algorithm>

namespace varn2a {

std::string cleanClickName(std::string_view name) {
    std::string t = withoutCaretMarkers(name);
    std::replace(t.begin(), t.end(), ']', ' ');
    return t;
}

void setclickname(Integer id, Integer src) {
    const std::string *name = nullptr;
    if (src > 0) {
        if (const Ref<placetype> &pl = place[src]) name = &pl->name;
    } else {
        if (const Ref<peopletype> &pe = people[-src]) name = &pe->name;
    }
    // A source with no record returns here, so the click name already stored stays as it was.
    if (!name) return;
    clicknames[id]->name = cleanClickName(*name);
}

} // namespace varn2a
