// The overview map of the options dialog, headless: its geometry (166 map units a pixel, map
// point (0, 0) at pixel (11, 13)), its picture per colour scheme with the item box and the view
// rectangle drawn on it, the drag box, and the fit of the main map to a box.
#pragma once

#include "store/state.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <optional>
#include <string>

namespace varn2a {

inline constexpr int kOverviewSize = 250;

// Map units to overview pixels (truncated toward zero) and back.
inline int vux(double x) { return static_cast<int>(x / 166 + 11); }
inline int vuy(double y) { return static_cast<int>(y / 166 + 13); }
inline Integer unvux(int px) { return (Integer(px) - 11) * 166; }
inline Integer unvuy(int py) { return (Integer(py) - 13) * 166; }

// The picture resource of the overview in a colour scheme: "vureg1.png" (0), "vureg2.png" (1, 2),
// "vureg3.png" (3, 4), "vureg4.png" (5); empty for any other scheme.
std::string overviewPictureName(Integer scheme);

// The two outline colours of the item box and of the view rectangle.
inline constexpr Color kViewOuter = Color::rgb(255, 240, 0);
inline constexpr Color kViewInner = Color::rgb(240, 192, 0);

// Draws the double outline of the overview box from pixel (l, t) to (r, b): the outer one w x h
// with w = r - l + 1, h = b - t + 1 (each at least 2) in outer, the inner one 2 smaller each way
// in inner. Pixels outside the picture are left out.
void drawBoxOutline(QImage &pic, int l, int t, int r, int b, Color outer, Color inner);

// A box in map units (left, top, right, bottom).
struct OverviewBox {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The overview picture: base (or, when base is null, a blank picture of the overview's size) with
// the item box in ctlgrey2 / ctlgrey1 and the view rectangle in the two yellows.
QImage composeOverview(const QImage &base, const std::optional<OverviewBox> &item,
                       const std::optional<OverviewBox> &view);

// Height-to-width ratio of a view rectangle in map units; 0 for a rectangle without width.
double viewAspect(const OverviewBox &view);

// The drag box of a press at press with the pointer now at last: as wide as the pointer went
// in x, as high as aspect makes that width, stretching from the press point toward the pointer
// (left or right, up or down). Always normalised (left <= right, top <= bottom).
QRect dragBox(QPoint press, QPoint last, double aspect);

// The map box of an overview-pixel box, corners converted with unvux and unvuy.
OverviewBox mapBoxOfDrag(const QRect &box);

} // namespace varn2a
