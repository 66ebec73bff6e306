/*
 * Each button keeps a picture of its own size, redraws it through draw only when look or the
 * group's light changes, and paints it. Left-button presses and releases go to onPress and
 * onRelease. Entering or leaving lights or darkens the shared hover group.
 */
#include "stripbutton.h"

#include "services/guard.h"

#include <QMouseEvent>
#include <QPainter>

namespace varn2a {

StripButton::StripButton(HoverGroup *hover, bool clearsHover, QWidget *parent)
    : QAbstractButton(parent), hover_(hover), clearsHover_(clearsHover) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}
StripButton::~StripButton() = default;

void StripButton::makePicture() {
    // At least 1 by 1, so a button not yet sized still gets a usable picture; drawn_ false forces
    // the first draw.
    pic_ = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
    pic_.fill(Qt::black);
    drawn_ = false;
}

const QImage &StripButton::drawnPicture() {
    if (pic_.isNull() || !draw) return pic_;
    // Example: look 5 gives 11 when lit and 10 when not, so a change of light alone triggers a
    // redraw even without look.
    const std::uint64_t now = (look ? look() << 1 : 0) | (lit() ? 1u : 0u);
    if (!drawn_ || now != drawnLook_) {
        draw(pic_, lit());
        drawnLook_ = now;
        drawn_ = true;
    }
    return pic_;
}

void StripButton::paintEvent(QPaintEvent *) {
    QPainter g(this);
    guarded([&] { g.drawImage(0, 0, drawnPicture()); });
}

void StripButton::hoverEnter() {
    setCursor(Qt::PointingHandCursor);
    if (hover_) hover_->enter();
    update();
}

void StripButton::hoverExit() {
    setCursor(Qt::ArrowCursor);
    if (hover_) hover_->leave();
    update();
}

void StripButton::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        // An ignored press goes on to the parent widget.
        event->ignore();
        return;
    }
    event->accept();
    const QPoint at = event->position().toPoint();
    if (onPress) guarded([&] { onPress(at); });
}

void StripButton::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    const QPoint at = event->position().toPoint();
    if (clearsHover_ && hover_) hover_->leave();
    if (onRelease) guarded([&] { onRelease(at); });
}

// Moves are taken here so they don't reach the parent canvas.
void StripButton::mouseMoveEvent(QMouseEvent *event) { event->accept(); }

// The buttons take no keys: the window's key handler gets them all (space stops the animation).
void StripButton::keyPressEvent(QKeyEvent *event) { event->ignore(); }
void StripButton::keyReleaseEvent(QKeyEvent *event) { event->ignore(); }

void StripButton::enterEvent(QEnterEvent *) { hoverEnter(); }
void StripButton::leaveEvent(QEvent *) { hoverExit(); }

} // namespace varn2a
