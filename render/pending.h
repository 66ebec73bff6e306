// A full drawing that a gesture has put off (the wheel zoom waits 250 ms, the compass rose draws at
// its release): until it is done, p1 belongs to the old view while x0, y0 and scale are already
// new. Whatever reads or patches p1 (a map click, a time step, a jump) first draws the map whole.
#pragma once

namespace varn2a {

void setDrawingPending(bool pending);
bool drawingPending();
// When a drawing is pending: the full drawing of p with its caches and a deferred repaint of the
// map canvas; the mark is cleared, and so is the wheel's stamp (TimeSinceWheel), whose drawing
// this was.
void drawPendingNow();

} // namespace varn2a
