/*
 * Keeps the put-off-drawing mark in one file-local flag; drawPendingNow clears it, draws the map
 * whole, resets the wheel stamp and invalidates the seam's map.
 */
#include "pending.h"

#include "displaymap.h"
#include "store/seam.h"
#include "store/state.h"

namespace varn2a {

namespace {
bool pending = false;
} // namespace

void setDrawingPending(bool on) { pending = on; }
bool drawingPending() { return pending; }

void drawPendingNow() {
    if (!pending) return;
    pending = false;
    TimeSinceWheel = 0.0;
    displaymap(p, true);
    seam().invalidateMap();
}

} // namespace varn2a
