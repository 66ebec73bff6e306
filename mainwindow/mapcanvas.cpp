#include "mapcanvas.h"

#include "store/state.h"

#include <QPaintEvent>
#include <QPainter>

namespace varn2a {

MapCanvas::MapCanvas(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}
MapCanvas::~MapCanvas() = default;

void MapCanvas::housekeepingTick() {}

void MapCanvas::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    const QRect r = event->rect();
    painter.drawImage(r.topLeft(), p, r.translated(20, 20));
}

LabelCanvas::LabelCanvas(QWidget *parent) : QWidget(parent) {}
LabelCanvas::~LabelCanvas() = default;

} // namespace varn2a
