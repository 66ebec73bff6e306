// The state of the map at a date, rebuilt from the per-object histories: the jump in time.
#pragma once

#include "store/state.h"

#include <string>

namespace varn2a {

// Keeps maindate within mindate..maxdate, puts it on its tenth and shows it, rebuilds the active
// borders and fill points, the shown place names, the click names and the membership flags (and
// the palette in colour scheme 5) from the histories, then moves the narration to the year.
// Draws nothing.
void jumptodate();

// jumptodate, then the full drawing of p with its caches, then a deferred repaint of the map.
void jumpdate();

// Puts maindate on the tenth-of-a-year grid and shows it in the date field.
void showdate();

// Copies the bounding box of border |id| (bdrzone) into slot of ActiveBzone.
void setActiveB(Integer slot, Integer id);

// When the narration window is open, shows the chapter of the year nearest to maindate at that
// year's anchor.
void NarrWinJump();

} // namespace varn2a
