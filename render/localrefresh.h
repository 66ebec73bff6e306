// The incremental redraw at the end of a time step: brings p1, the map without names, up to the
// new date without drawing the whole map.
#pragma once

#include "render/pixels.h"
#include "store/state.h"

#include <cstdint>
#include <vector>

namespace varn2a {

// Runs once at the end of every step. Erases every dirty zone back to the base map p2, marks the
// borders and regions that reach into a zone, draws the marked borders, refills the marked
// regions and repairs the colour seams along the zone edges; then empties the zone list and
// clears every mark and both mark flags. Sets localrefchanges when it changed p1 (an erased zone
// counts). Active regions whose seeds blankRegion uncovered are refilled too. When a seam repair
// fills land far beyond its zone, the map is drawn whole instead (displaymap(p, true)).
void localrefresh();

// A region whose fill ends (its point slot is about to be removed): the area around every usable
// seed of it that still shows its colour (shown, the colour p1 has for it) is given back to the
// base map p2, as a full drawing leaves an unfilled region (blank land, a lake its seed had
// filled); the next localrefresh then refills the active regions whose seeds that uncovered.
void blankRegion(Integer regionId, Color shown);

// The rectangles of p1 (pixels, both ends included; they may reach past the picture) that
// localrefresh and blankRegion changed since the last call; the list starts empty again.
std::vector<PixelRect> takeChangedArea();

// A full drawing into p1 notes the order of the active borders it drew: the next step's redraw
// finds the borders that step moved to another slot by it.
void noteDrawnOrder();

// How often localrefresh drew the map whole since the start: it does when the repair of a seam
// filled land far beyond its zone.
std::int64_t wholeMapRedraws();

} // namespace varn2a
