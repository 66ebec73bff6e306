// The cheap previews of the map gestures: a drag shifts a copy of p, a wheel step scales it, both
// through pdrag, and the full drawing follows later (at the release, or 250 ms after the last
// wheel event). Also the microsecond clock the gestures read, replaceable so that tests never wait.
#pragma once

#include "store/state.h"

#include <QImage>

#include <functional>

namespace varn2a {

// The microsecond clock of the map gestures (a steady clock by default).
double microseconds();
// Replaces the clock; an empty function puts back the steady clock.
void setMicroClock(std::function<double()> clock);

// The wheel waits this long (microseconds, strictly more) before the full drawing.
inline constexpr double kWheelSettle = 250000.0;
// Drag events within this time of the press are ignored (microseconds).
inline constexpr double kDragDelay = 250000.0;

// The start of a drag: p copied whole into pdrag (pdrag made at p's size when it differs).
void startDragPreview();
// The drag preview: p filled with blankgrey and the copy in pdrag drawn onto it at (dx, dy).
void dragPreview(int dx, int dy);

// One wheel event with vertical delta deltaY (0 does nothing; below 0 closer, above 0 wider,
// by 1.05 whatever its size) in a main window of windowW x windowH: the scaled preview through
// pdrag onto p, scale and scaleindex, TimeSinceWheel stamped and the full drawing marked pending.
// At a zoom limit only the stamp and the index change (nothing is pending then: p1 still fits). Returns true when the preview changed p.
bool wheelZoom(int deltaY, int windowW, int windowH);

// The zoom-table step nearest to scale between scaleicloseup and scaleiwideview: the least
// |scales(l) / scale - 1| in single precision, the lowest index among equals.
Integer nearestScaleIndex();

// Scaled copy with nearest pixels: the rectangle (sx, sy, sw, sh) of src (parts off src read
// nothing) drawn into dst at (dx, dy) at the size dw x dh, clipped to dst; pixels of dst whose
// source lies off src keep their colour.
void scaleInto(QImage &src, double sx, double sy, double sw, double sh, QImage &dst, int dx, int dy,
               int dw, int dh);

} // namespace varn2a
