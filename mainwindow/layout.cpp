/*
 * Turns a control's design rectangle into a window rectangle, one axis at a time. The horizontal
 * pass uses the design width of 1000 and the left and right locks. The vertical pass uses the
 * design height of 600 and the top and bottom locks.
 */
#include "layout.h"

#include <algorithm>

namespace varn2a {

namespace {
// One axis: start and length from the design values and the locks of that axis.
void axis(int start, int length, int designTotal, int total, bool lockLow, bool lockHigh,
          int &outStart, int &outLength) {
    // This is the design distance from the far edge. The map canvas, for example, at left 20 and
    // width 959 in 1000, leaves 21; in a window 1200 wide it stretches to 1200 - 21 - 20 = 1159.
    const int farGap = designTotal - (start + length);
    if (lockLow && lockHigh) {
        outStart = start;
        outLength = std::max(0, total - farGap - start);
    } else if (lockHigh) {
        outStart = total - farGap - length;
        outLength = length;
    } else {
        outStart = start;
        outLength = length;
    }
}
} // namespace

QRect placeIn(const DesignRect &d, QSize window) {
    int x = 0, w = 0, y = 0, h = 0;
    axis(d.left, d.width, kDesignSize.width(), window.width(), d.locks & LockLeft,
         d.locks & LockRight, x, w);
    axis(d.top, d.height, kDesignSize.height(), window.height(), d.locks & LockTop,
         d.locks & LockBottom, y, h);
    return QRect(x, y, w, h);
}

} // namespace varn2a
