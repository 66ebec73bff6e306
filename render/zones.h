// Dirty zones: the rectangles of p1, in whole picture pixels, that the redraw at the end of a time
// step rebuilds from the base map.
#pragma once

#include "store/state.h"

namespace varn2a {

// Lists the picture rectangle of the box of active border slot k, widened by 5 pixels, unless it
// lies off the picture or strictly inside a listed rectangle; clamped to 0..mapscreenwid and
// 0..mapscreenht. When the list is full (10000 rectangles) the whole picture becomes the one dirty
// zone, and further calls of the step add nothing.
void invalidatezone(Integer k);

// The same for a picture rectangle x1..x2 x y1..y2 (both ends included), listed as it is.
void invalidaterect(Integer x1, Integer y1, Integer x2, Integer y2);

// Whether the zones of this step overflowed the list and stand for the whole picture.
bool zonesCoverPicture();

// Empties the list (Nzones = 0) after the redraw that consumed it.
void clearZones();

} // namespace varn2a
