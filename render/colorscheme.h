// The colours of a colour scheme: the current palette and line colours that the options dialog
// sets when a scheme is chosen.
#pragma once

#include "store/state.h"

namespace varn2a {

// colorscheme = scheme; every entry 1..256 of clrlist from clrlist0 (scheme 0), clrlist1 (1 and
// 2), clrlist2 (3 and 4), or in scheme 5 from clrlist0 for a member of the EU and clrlist2 for
// the others; the water, lake, coast, river and border colours from the set ending in 0 (scheme
// 0) or in 1 (the others). Draws nothing.
void useColorScheme(Integer scheme);

} // namespace varn2a
