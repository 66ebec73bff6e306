// The distance of a point from a straight segment, for the tools that measure the room about
// drawn lines (the generated world's cells, the real atlas's fill seeds).
#pragma once

#include <algorithm>
#include <cmath>

namespace varntool {

// The distance from (x, y) to the segment from (ax, ay) to (bx, by); a segment of no length is
// its first point.
inline double distanceToSegment(double x, double y, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
    const double t = len2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / len2, 0.0, 1.0) : 0.0;
    return std::hypot(x - (ax + t * dx), y - (ay + t * dy));
}

} // namespace varntool
