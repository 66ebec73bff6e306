/*
 * Shows the map picture p, shifted by kMapMargin, and turns left-button input into map actions. A
 * press identifies the place under the pointer; with Control it centres and zooms, and with Alt it
 * arms panning. A drag moves a preview, and the release pans the map and draws it whole. The wheel
 * zooms at once and leaves the full drawing to the housekeeping tick once the wheel has been
 * still. Each Qt event is passed through guarded to press, dragTo, release, wheel or doubleClick.
 * The child LabelCanvas shows IDpic at a place given in window coordinates, and a click on it
 * starts its fade.
 */
#include "mapcanvas.h"

#include "mainwindow/viewrules.h"
#include "render/displaymap.h"
#include "render/identify.h"
#include "render/pending.h"
#include "render/preview.h"
#include "render/view.h"
#include "services/guard.h"
#include "services/routes.h"
#include "store/seam.h"
#include "store/state.h"
#include "store/strings.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QWheelEvent>

#include <cmath>

namespace varn2a {

namespace {

// The design margins of the main window around the map canvas (1000 x 600 around 959 x 515).
constexpr int kWindowExtraW = 41;
constexpr int kWindowExtraH = 85;
// This value goes into IDfadeout when the label is clicked, so housekeeping starts fading it.
constexpr Integer kLabelDismissed = 7;

// A magnifier with a plus (zoom in) or a minus (zoom out), its hot spot in the lens.
QCursor magnifier(bool zoomOut) {
    // Each stroke is drawn wide in white and then narrow in black over it, so the cursor shows on
    // both dark and light map areas.
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    {
        QPainter g(&pm);
        g.setRenderHint(QPainter::Antialiasing);
        g.setPen(QPen(Qt::white, 4));
        g.drawEllipse(QPointF(12, 12), 8, 8);
        g.drawLine(QPointF(18, 18), QPointF(27, 27));
        g.setPen(QPen(Qt::black, 2));
        g.drawEllipse(QPointF(12, 12), 8, 8);
        g.drawLine(QPointF(18, 18), QPointF(27, 27));
        g.drawLine(QPointF(8, 12), QPointF(16, 12));
        if (!zoomOut) g.drawLine(QPointF(12, 8), QPointF(12, 16));
    }
    // The hot spot is the lens centre, where the pointer's point lies.
    return QCursor(pm, 12, 12);
}

const QCursor &zoomInCursor() {
    // Built once, on first use, when the application already exists.
    static const QCursor c = magnifier(false);
    return c;
}
const QCursor &zoomOutCursor() {
    static const QCursor c = magnifier(true);
    return c;
}

} // namespace

MapCanvas::MapCanvas(QWidget *parent) : QWidget(parent) {
    // paintEvent covers every pixel it is given, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}
MapCanvas::~MapCanvas() = default;

LabelCanvas *MapCanvas::labelCanvas() {
    // The label is looked up among the direct children on first use and kept. The lookup is
    // repeated for as long as none is found.
    if (!label_) label_ = findChild<LabelCanvas *>(QString(), Qt::FindDirectChildrenOnly);
    return label_;
}

// The canvas size plus the design margins gives the window size that the wheel zoom works with.
int MapCanvas::windowWidth() const { return width() + kWindowExtraW; }
int MapCanvas::windowHeight() const { return height() + kWindowExtraH; }

void MapCanvas::housekeepingTick() {
    housekeepingTick(microseconds(), QGuiApplication::queryKeyboardModifiers());
}

void MapCanvas::housekeepingTick(double now, Qt::KeyboardModifiers keys) {
    // The full drawing once the wheel has been still for more than a quarter second.
    if (TimeSinceWheel > 0 && std::abs(now - TimeSinceWheel) > kWheelSettle) {
        TimeSinceWheel = 0.0;
        setDrawingPending(false);
        displaymap(p, true);
        update();
    }
    // The map cursor for the modifier keys: Alt offers the hand, Control the magnifiers.
    const bool panArmed = mouseaction == 1;
    if ((keys & Qt::AltModifier) && !panArmed) {
        setCursor(Qt::OpenHandCursor);
        // resetmouse_ records that a modifier changed the cursor, so the arrow comes back once the
        // keys are released.
        resetmouse_ = true;
    } else if (keys & Qt::ControlModifier) {
        setCursor((keys & Qt::ShiftModifier) ? zoomOutCursor() : zoomInCursor());
        resetmouse_ = true;
    } else if (resetmouse_ && !panArmed) {
        setCursor(Qt::ArrowCursor);
    }
}

void MapCanvas::press(int X, int Y, Qt::KeyboardModifiers keys) {
    setFocus(Qt::MouseFocusReason);
    // The press time lets dragTo ignore small moves right after a click.
    lastclick_ = microseconds();
    // In any other mode the press only takes the focus and records the time.
    if (mouseaction != 0) return;
    if (keys & Qt::ControlModifier) {
        // Control centres the view on the press point, then zooms one step: closer, or wider with
        // Shift.
        centreOn(X, Y);
        routes().setzoom((keys & Qt::ShiftModifier) ? 1 : -1);
        return;
    }
    if (keys & Qt::AltModifier) {
        setCursor(Qt::ClosedHandCursor);
        // Alt arms panning; the drag that follows moves the map even though no mode was chosen in
        // the menu.
        mouseaction = 1;
        return;
    }
    identify(X, Y);
}

void MapCanvas::identify(int X, int Y) {
    const Identification r = identifyClick(X, Y, varnstring[kStrLabelPrefix], width());
    LabelCanvas *label = labelCanvas();
    if (!label) return;
    // Outcomes other than Hidden and Shown leave the label as it is.
    if (r.outcome == Identification::Outcome::Hidden) label->hideLabel();
    if (r.outcome == Identification::Outcome::Shown) label->showLabel(r.place, r.width);
}

void MapCanvas::dragTo(int X, int Y) {
    // Moves within kDragDelay of the press are not a drag.
    if (microseconds() - lastclick_ < kDragDelay) return;
    // The first accepted move fixes the anchor and starts the preview. The anchor is not updated
    // again, so dx and dy are always the full offset from it.
    if (!dragStarted_) {
        dragStarted_ = true;
        diddrag_ = false;
        lastdragx_ = X;
        lastdragy_ = Y;
        startDragPreview();
    }
    // Only the normal and pan modes move the map; other modes start the preview but go no further.
    if (mouseaction != 0 && mouseaction != 1) return;
    if (LabelCanvas *label = labelCanvas()) label->hideLabel();
    IDfadeout = 0;
    const int dx = X - lastdragx_, dy = Y - lastdragy_;
    if (dx == 0 && dy == 0) return;
    diddrag_ = true;
    dragPreview(dx, dy);
    update();
}

void MapCanvas::release(int X, int Y) {
    if (diddrag_) {
        // The map pans by the anchor minus the release point: a drag 30 pixels to the right gives
        // panByPixels(-30, 0). The mode returns to normal, which ends an Alt pan.
        panByPixels(lastdragx_ - X, lastdragy_ - Y);
        setDrawingPending(false);
        displaymap(p, true);
        mouseaction = 0;
        update();
    }
    // The drag state is cleared on every release, including a click without any movement.
    lastdragx_ = 0;
    lastdragy_ = 0;
    dragStarted_ = false;
    diddrag_ = false;
}

void MapCanvas::wheel(int deltaY) {
    if (deltaY == 0) return;
    // The zoom control is refreshed, since wheelZoom changes the zoom outside setzoom.
    wheelZoom(deltaY, windowWidth(), windowHeight());
    routes().invalidateZoomControl();
    update();
}

void MapCanvas::doubleClick(int X, int Y) {
    // A double click that toggles nothing leaves the drag state as it was.
    if (!togglePaletteAt(X, Y)) return;
    update();
    diddrag_ = false;
}

void MapCanvas::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    const QRect r = event->rect();
    // Before the map picture exists, the canvas shows the content area's background colour.
    if (p.isNull()) {
        painter.fillRect(r, QColor(0x20, 0x20, 0x20));
        return;
    }
    // Part by part: a step repaints only what it changed, often a few small areas far apart.
    for (const QRect &part : event->region())
        painter.drawImage(part.topLeft(), p, part.translated(kMapMargin, kMapMargin));
}

void MapCanvas::mousePressEvent(QMouseEvent *event) {
    // Other buttons go to QWidget's handling.
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    const QPoint at = event->position().toPoint();
    guarded([&] { press(at.x(), at.y(), event->modifiers()); });
    event->accept();
}

void MapCanvas::mouseMoveEvent(QMouseEvent *event) {
    if (!(event->buttons() & Qt::LeftButton)) return QWidget::mouseMoveEvent(event);
    const QPoint at = event->position().toPoint();
    guarded([&] { dragTo(at.x(), at.y()); });
}

void MapCanvas::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    const QPoint at = event->position().toPoint();
    guarded([&] { release(at.x(), at.y()); });
}

void MapCanvas::mouseDoubleClickEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) return QWidget::mouseDoubleClickEvent(event);
    // The second click is a press as well.
    const QPoint at = event->position().toPoint();
    guarded([&] {
        press(at.x(), at.y(), event->modifiers());
        doubleClick(at.x(), at.y());
    });
    event->accept();
}

void MapCanvas::wheelEvent(QWheelEvent *event) {
    // Turning the wheel away from the user (a positive angle) zooms closer.
    const int deltaY = -event->angleDelta().y();
    guarded([&] { wheel(deltaY); });
    // The event is ignored, so Qt may also pass it on to the parent widget.
    event->ignore();
}

// ---- Label canvas -----------------------------------------------------------------------------

LabelCanvas::LabelCanvas(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}
LabelCanvas::~LabelCanvas() = default;

// The label's place is kept in window coordinates: kMapCanvasLeft and kMapCanvasTop are added here
// and subtracted in setPlace.
LabelPlace LabelCanvas::place() const { return {x() + kMapCanvasLeft, y() + kMapCanvasTop}; }

void LabelCanvas::setPlace(LabelPlace at) { move(at.left - kMapCanvasLeft, at.top - kMapCanvasTop); }

void LabelCanvas::showLabel(LabelPlace at, int width) {
    // The label stays hidden while it is resized and moved. A width of 0 or less leaves it hidden
    // at zero width.
    setVisible(false);
    resize(std::max(width, 0), kLabelHeight);
    setPlace(at);
    if (width > 0) {
        setVisible(true);
        // raise keeps the label above any sibling on the map canvas.
        raise();
        update();
    }
}

void LabelCanvas::hideLabel() {
    // A zero width together with the hidden state, as in hideIDLabel.
    resize(0, height());
    setVisible(false);
}

void LabelCanvas::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    // Without a picture, the label shows its background colour.
    if (IDpic.isNull()) {
        painter.fillRect(event->rect(), QColor::fromRgb(ctlbackcolor.value));
        return;
    }
    painter.drawImage(QPoint(0, 0), IDpic);
    // A label wider than its picture shows the label's background beyond it.
    if (width() > IDpic.width())
        painter.fillRect(QRect(IDpic.width(), 0, width() - IDpic.width(), height()),
                         QColor::fromRgb(ctlbackcolor.value));
}

// Accepting the press keeps it from reaching the map canvas underneath.
void LabelCanvas::mousePressEvent(QMouseEvent *event) { event->accept(); }

void LabelCanvas::mouseReleaseEvent(QMouseEvent *event) {
    // A click on the label starts its fade instead of hiding it at once.
    IDfadeout = kLabelDismissed;
    event->accept();
}

} // namespace varn2a
