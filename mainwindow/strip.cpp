/*
 * Paints the two plain strips: the control strip fills the area being repainted with ctlbackcolor,
 * and the headline strip copies the matching part of headpic.
 */
#include "strip.h"

#include "store/state.h"

#include <QPaintEvent>
#include <QPainter>

namespace varn2a {

CtlCanvas::CtlCanvas(QWidget *parent) : QWidget(parent) {
    // Paint covers every exposed pixel, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void CtlCanvas::paintEvent(QPaintEvent *event) {
    QPainter g(this);
    g.fillRect(event->rect(), QColor::fromRgb(ctlbackcolor.argb()));
}

void CtlCanvas::enterEvent(QEnterEvent *) { setCursor(Qt::ArrowCursor); }

HeadStrip::HeadStrip(QWidget *parent) : QWidget(parent) { setFocusPolicy(Qt::NoFocus); }

void HeadStrip::paintEvent(QPaintEvent *event) {
    if (headpic.isNull()) return;
    QPainter g(this);
    const QRect r = event->rect() & QRect(QPoint(0, 0), headpic.size());
    if (!r.isEmpty()) g.drawImage(r.topLeft(), headpic, r);
}

} // namespace varn2a
