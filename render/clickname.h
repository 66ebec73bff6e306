// Click names: what a click on a region of a palette index names at the current date.
#pragma once

#include "store/state.h"

#include <string>
#include <string_view>

namespace varn2a {

// The click name of palette index id becomes the name of its source: place src when src > 0,
// person -src otherwise, cleaned of the map-only markers. A source without a record (0 included)
// leaves the name as it was.
void setclickname(Integer id, Integer src);

// The cleaning: cut before the first "^" after the first byte, then drop a leading "^", then every
// "]" becomes a blank. Other characters (":" and "$" included) stay.
std::string cleanClickName(std::string_view name);

} // namespace varn2a
