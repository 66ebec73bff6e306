/*
 * A widget that paints the overview picture at (0, 0) and passes left-button presses, moves and
 * releases to the pressed, dragged and released callbacks, each run inside guarded. Callbacks that
 * are not set are skipped. A rubber band child shows the drag box over the picture.
 */
#include "overviewcanvas.h"

#include "services/guard.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>

namespace varn2a {

OverviewCanvas::OverviewCanvas(QWidget *parent)
    : QWidget(parent), band_(new QRubberBand(QRubberBand::Rectangle, this)) {
    setFocusPolicy(Qt::StrongFocus);
    // paintEvent fills the whole exposed area itself, white and then the picture, so Qt need not
    // erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void OverviewCanvas::setPicture(const QImage &pic) {
    pic_ = pic;
    update();
}

void OverviewCanvas::showDragBox(const QRect &box) {
    band_->setGeometry(box);
    band_->show();
}
void OverviewCanvas::hideDragBox() { band_->hide(); }
bool OverviewCanvas::dragBoxShown() const { return !band_->isHidden(); }
QRect OverviewCanvas::dragBoxShownAt() const { return band_->geometry(); }

void OverviewCanvas::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    painter.fillRect(event->rect(), Qt::white);
    // The picture is drawn unscaled, so any part of the widget beyond the picture stays white.
    painter.drawImage(event->rect().topLeft(), pic_, event->rect());
}

void OverviewCanvas::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) return;
    // The pointer position is truncated to whole pixels before it is handed to the callbacks.
    const QPoint at = event->position().toPoint();
    guarded([&] {
        if (pressed) pressed(at);
    });
}

void OverviewCanvas::mouseMoveEvent(QMouseEvent *event) {
    // buttons() gives the buttons held down during the move, so moves without the left button held
    // are ignored.
    if (!(event->buttons() & Qt::LeftButton)) return;
    const QPoint at = event->position().toPoint();
    guarded([&] {
        if (dragged) dragged(at);
    });
}

void OverviewCanvas::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) return;
    guarded([&] {
        if (released) released();
    });
}

} // namespace varn2a
