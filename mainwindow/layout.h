// Placing the window's controls: each control has a rectangle in the window's design size of
// 1000 x 600 and locks to some of the window's edges. A locked edge keeps its distance to the same
// window edge; a control locked on both sides of an axis stretches along it; one locked on neither
// side keeps its left (or top).
#pragma once

#include <QRect>
#include <QSize>

namespace varn2a {

enum Lock : unsigned { LockLeft = 1, LockTop = 2, LockRight = 4, LockBottom = 8 };

inline constexpr QSize kDesignSize{1000, 600};

struct DesignRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    unsigned locks = 0;
};

// The control's rectangle, in window coordinates, for a window content of the given size. A
// stretched size never falls below 0.
QRect placeIn(const DesignRect &design, QSize window);

} // namespace varn2a
