// The one-tenth step: moves the state of the map by one tenth of a year by applying the change
// tokens of one slot of DChanges, and shows the result without a full drawing.
#pragma once

#include "store/state.h"

namespace varn2a {

// The caller has moved maindate by +0.1 or -0.1 and set timeforward. Applies the tokens of the
// tenth reached (forward) or left (backward, each paired code swapped), lets localrefresh repaint
// p1, recomposes p from p1 with the names and repaints the map canvas at once when anything shown
// changed, and shows the date.
//
// Beyond the plain token rules: an addition past 20000 active borders or 30000 active points is
// refused with the rebuild's message (once per step); a token naming no record (border or region
// id out of range, palette index outside 1..256, a place, click name or headline that does not
// exist) is ignored; a region whose fill ends is blanked on p1; a backward narration token shows
// the chapter of the new date's year at the new date code.
void gotodate();

// Where the last step spent its time, in seconds, for measurements.
struct StepTimes {
    double tokens = 0.0;  // applying the tokens of the slot
    double redraw = 0.0;  // localrefresh
    double compose = 0.0; // p1 onto p, the names and the canvas repaint
    Integer tokenCount = 0;
    bool changed = false; // the step changed what the map shows (p was composed again)
};
const StepTimes &lastStepTimes();

// The date code (tenths of a year) the step reads for the current maindate and direction: the
// tenth just reached going forward, the tenth just left going backward.
Integer stepDateCode();

} // namespace varn2a
