// Dirty zones: the rectangles of p1, in whole picture pixels, that the redraw at the end of a time
// step rebuilds from the base map.
#pragma once

#include "store/state.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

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

// The boxes of the active border slots 0..ActiveBzone.capacity(), side by side, so that a pass over
// every slot reads them in order instead of each from its own record. A slot without a record
// (null) has all edges 0. What is handed out is what the records hold, as long as every write to
// ActiveBzone since the last look either went through borderBoxesWritten or took place before
// that look; after any other write the boxes are copied again.
struct BorderBox {
    double x1, y1, x2, y2;
    bool null;
};
const std::vector<BorderBox> &activeBorderBoxes();

// The slots 1..ActiveBzone.capacity() whose box in activeBorderBoxes() may meet one of the map
// rectangles (left, top, right, bottom: a box meets one when its x2 >= left, y2 >= top,
// x1 <= right and y1 <= bottom), each once and in no particular order, together with every slot
// whose box has no record, an edge that is not a plain number or a very large extent; the caller
// tests each box itself. Null when the slots are to be read one by one instead.
const std::vector<std::uint32_t> *activeBorderSlotsNear(const std::vector<std::array<double, 4>> &rects);

// The four edges x1, y1, x2, y2 of border id's box in map units, as numbers read from its bdrzone
// text when first asked for and kept while bdrzone is not written (a step takes in the same borders
// again and again). An id outside bdrzone fails as reading it does.
const std::array<double, 4> &borderEdges(Integer id);

// To be called right after the records of the given slots were written through ActiveBzone, with
// ActiveBzone.writeCount() as it was just before: the copies of those slots follow them. When
// anything else was written in between, the next look copies every box again.
void borderBoxesWritten(std::uint64_t writesBefore, std::initializer_list<Integer> changed);

} // namespace varn2a
