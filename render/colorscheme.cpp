/*
 * Copies the chosen scheme's palette and line colours into the current colour variables that later
 * drawing reads.
 */
#include "colorscheme.h"

namespace varn2a {

void useColorScheme(Integer scheme) {
    colorscheme = scheme;
    for (Integer n = 1; n <= kPaletteSize; ++n) {
        // Entries run 1..kPaletteSize only, so clrlist[0] keeps whatever it held.
        if (scheme == 0) clrlist[n] = clrlist0[n];
        else if (scheme <= 2) clrlist[n] = clrlist1[n];
        else if (scheme <= 4) clrlist[n] = clrlist2[n];
        else clrlist[n] = EUmem[n] && EUmem[n]->status ? clrlist0[n] : clrlist2[n];
    }
    const bool first = scheme == 0;
    watercolor = first ? watercolor0 : watercolor1;
    lakecolor = first ? lakecolor0 : lakecolor1;
    coastcolor = first ? coastcolor0 : coastcolor1;
    rivercolor = first ? rivercolor0 : rivercolor1;
    bordercolor = first ? bordercolor0 : bordercolor1;
}

} // namespace varn2a
