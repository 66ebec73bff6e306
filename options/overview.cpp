/*
 * Builds the overview map's pictures and boxes without any widget. composeOverview starts from the
 * scheme's picture, or blank white, and outlines the item box and then the view rectangle,
 * converting their map units with vux and vuy. dragBox turns a press and the current pointer into
 * a box of fixed aspect, and mapBoxOfDrag converts that pixel box back into map units.
 */
#include "overview.h"

#include "render/pixels.h"
#include "render/view.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace varn2a {

std::string overviewPictureName(Integer scheme) {
    switch (scheme) {
    case 0: return "vureg1.png";
    case 1:
    case 2: return "vureg2.png";
    case 3:
    case 4: return "vureg3.png";
    case 5: return "vureg4.png";
    default: return {};
    }
}

namespace {

// A one-pixel ring w x h wide with its top-left corner at (l, t). fillRect's right and bottom are
// exclusive, so the four lines meet exactly at the corners.
void outline(const PixelSurface &s, int l, int t, int w, int h, Color c) {
    s.fillRect(l, t, l + w, t + 1, c);
    s.fillRect(l, t + h - 1, l + w, t + h, c);
    s.fillRect(l, t, l + 1, t + h, c);
    s.fillRect(l + w - 1, t, l + w, t + h, c);
}

} // namespace

void drawBoxOutline(QImage &pic, int l, int t, int r, int b, Color outer, Color inner) {
    // A box of one pixel or an inverted one still gets a 2 x 2 outer ring: l = r = 5 gives w = 2.
    const int w = std::max(r - l + 1, 2), h = std::max(b - t + 1, 2);
    const PixelSurface s(pic);
    outline(s, l, t, w, h, outer);
    // The inner ring is drawn only when there is room for it inside the outer one.
    if (w > 2 && h > 2) outline(s, l + 1, t + 1, w - 2, h - 2, inner);
}

QImage composeOverview(const QImage &base, const std::optional<OverviewBox> &item,
                       const std::optional<OverviewBox> &view) {
    QImage pic;
    if (base.isNull()) {
        pic = QImage(kOverviewSize, kOverviewSize, QImage::Format_RGB32);
        pic.fill(Qt::white);
    } else {
        // The converted copy is drawn on, and base itself is left unchanged.
        pic = base.convertToFormat(QImage::Format_RGB32);
    }
    if (item)
        drawBoxOutline(pic, vux(item->x1), vuy(item->y1), vux(item->x2), vuy(item->y2), ctlgrey2,
                       ctlgrey1);
    // The view is drawn after the item, so its yellows lie on top wherever the two outlines meet.
    if (view)
        drawBoxOutline(pic, vux(view->x1), vuy(view->y1), vux(view->x2), vuy(view->y2),
                       kViewOuter, kViewInner);
    return pic;
}

double viewAspect(const OverviewBox &view) {
    const double w = view.x2 - view.x1;
    return w == 0 ? 0.0 : (view.y2 - view.y1) / w;
}

QRect dragBox(QPoint press, QPoint last, double aspect) {
    const int w = std::abs(last.x() - press.x());
    // The height follows the width, truncated: a width of 40 and an aspect of 0.75 give 30. A
    // negative aspect acts as its absolute value.
    const int h = static_cast<int>(w * std::abs(aspect));
    const int l = std::min(press.x(), last.x());
    // Dragging upward puts the box above the press point, and dragging downward puts it below.
    const int t = last.y() >= press.y() ? press.y() : press.y() - h;
    return QRect(QPoint(l, t), QPoint(l + w, t + h));
}

OverviewBox mapBoxOfDrag(const QRect &box) {
    return {double(unvux(box.left())), double(unvuy(box.top())), double(unvux(box.right())),
            double(unvuy(box.bottom()))};
}

} // namespace varn2a
