/*
 * Draws the compass rose from cached sector pictures and turns pointer events into pans of the map
 * picture p. The sector under the pointer comes from its angle and distance to the rose centre and
 * maps to a direction. A press fills p's edge bands on that side, moves the view and marks the
 * full drawing pending. The release clears that mark and draws the map whole with displaymap.
 * Sector pictures load from the resource folder on first use.
 */
#include "rollercanvas.h"

#include "mainwindow/viewrules.h"
#include "render/displaymap.h"
#include "render/pending.h"
#include "render/pixels.h"
#include "services/guard.h"
#include "store/resources.h"
#include "store/seam.h"
#include "store/state.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>

#include <array>
#include <cmath>
#include <string>

namespace varn2a {

namespace {

// Centre of the rose in its own pixels; the sectors form a ring between radii kInner and kOuter
// around it.
constexpr int kMid = 27;
constexpr double kInner = 7, kOuter = 23;
// Roughly 180 / pi. Adding kSectorOffset makes sector 1 run from -22.5 to 22.5 degrees, so each
// 45-degree sector is centred on its direction; y grows downward, so angles turn clockwise on
// screen.
constexpr double kDegreesPerRadian = 57.3;
constexpr double kSectorOffset = 22.5;
constexpr int kPanPixels = 20;
constexpr int kBand = 20;
constexpr int kSectors = 8;

// Index 0 is the idle rose and 1..8 the lit sectors; only rosePicture fills these slots.
std::array<QImage, kSectors + 1> &rosePictures() {
    static std::array<QImage, kSectors + 1> pictures;
    return pictures;
}

const QImage &noPicture() {
    static const QImage none;
    return none;
}

// The picture of sector k if it has been loaded.
const QImage &loadedPicture(int k) {
    // Never loads, so a paint reads only what rosePicture has already cached and does no file
    // access.
    return k >= 0 && k <= kSectors ? rosePictures()[std::size_t(k)] : noPicture();
}

} // namespace

// Example: (42, 27) gives dx 15, dy 0, r 15, d 22.5, sector 1; (27, 42) gives d about 112.6,
// sector 3. The centre itself, r 0, returns 0.
int roseHoverSector(int x, int y) {
    const double dx = x - kMid, dy = y - kMid;
    const double r = std::sqrt(dx * dx + dy * dy);
    double d = kDegreesPerRadian * std::atan2(dy, dx) + kSectorOffset;
    if (d < 0) d += 360;
    if (r < kInner || r > kOuter) return 0;
    return 1 + static_cast<int>(d / 45);
}

// Truncating toward zero turns angles in (-1, 0) into 0, which counts as sector 1 where
// roseHoverSector would add 360 and give sector 8; the integer radius also accepts real radii just
// under 24.
int rosePressSector(int x, int y) {
    const double dx = x - kMid, dy = y - kMid;
    const int r = static_cast<int>(std::sqrt(dx * dx + dy * dy));
    int a = static_cast<int>(kDegreesPerRadian * std::atan2(dy, dx) + kSectorOffset);
    if (a < 0) a += 360;
    if (r < kInner || r > kOuter) return 0;
    return 1 + static_cast<int>(a / 45.0);
}

RoseDirection roseDirection(int sector) {
    static constexpr std::array<RoseDirection, kSectors + 1> table{{
        {0, 0}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1},
    }};
    // Any sector outside 0..8 yields no movement.
    return sector >= 0 && sector <= kSectors ? table[std::size_t(sector)] : RoseDirection{};
}

void rosePan(int sector) {
    const RoseDirection d = roseDirection(sector);
    if (d.x == 0 && d.y == 0) return;
    // A null p only skips the grey bands; the view still moves.
    if (!p.isNull()) {
        const PixelSurface s(p);
        const int w = s.width(), h = s.height();
        if (d.x < 0) s.fillRect(0, 0, kBand, h, blankgrey);
        if (d.y < 0) s.fillRect(0, 0, w, kBand, blankgrey);
        if (d.x > 0) s.fillRect(w - kBand, 0, w, h, blankgrey);
        if (d.y > 0) s.fillRect(0, h - kBand, w, h, blankgrey);
    }
    panByPixels(d.x * kPanPixels, d.y * kPanPixels);
    // The full drawing waits for the release, which drops this mark and draws at once.
    setDrawingPending(true);
}

const QImage &rosePicture(int k) {
    if (k < 0 || k > kSectors) return noPicture();
    QImage &pic = rosePictures()[std::size_t(k)];
    // A failed load leaves the slot null, so the next call reads the file again.
    if (pic.isNull()) {
        const std::string name = "btn" + std::to_string(k) + "f.bmp";
        QImage loaded(QString::fromStdString((resourceFolder() / name).string()));
        if (!loaded.isNull()) pic = loaded.convertToFormat(QImage::Format_RGB32);
    }
    return pic;
}

RollerCanvas::RollerCanvas(QWidget *parent) : QWidget(parent) {
    // Mouse tracking delivers moves with no button held, which hover needs.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    rosePicture(0); // the idle rose, shown from the start
}
RollerCanvas::~RollerCanvas() = default;

void RollerCanvas::showSector(int sector) {
    rosePicture(sector);
    shown_ = sector;
    update();
}

void RollerCanvas::hover(int x, int y) { showSector(roseHoverSector(x, y)); }

void RollerCanvas::pressAt(int x, int y) {
    const int k = rosePressSector(x, y);
    showSector(k);
    rosePan(k);
    // Lets the map canvas repaint p with its grey bands right away.
    seam().invalidateMap();
}

void RollerCanvas::release() {
    showSector(0);
    setDrawingPending(false);
    displaymap(p, true);
    seam().invalidateMap();
}

void RollerCanvas::leave() {
    setCursor(Qt::ArrowCursor);
    showSector(0);
}

void RollerCanvas::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QImage &idle = loadedPicture(0);
    if (!idle.isNull()) painter.drawImage(QPoint(0, 0), idle);
    const QImage &lit = loadedPicture(shown_);
    // The lit picture is laid over the idle one.
    if (shown_ != 0 && !lit.isNull()) painter.drawImage(QPoint(0, 0), lit);
}

void RollerCanvas::mouseMoveEvent(QMouseEvent *event) {
    // A held button neither repeats the step nor follows the pointer.
    if (event->buttons() != Qt::NoButton) return;
    const QPoint at = event->position().toPoint();
    guarded([&] { hover(at.x(), at.y()); });
}

void RollerCanvas::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    const QPoint at = event->position().toPoint();
    guarded([&] { pressAt(at.x(), at.y()); });
    event->accept();
}

void RollerCanvas::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    guarded([&] { release(); });
}

void RollerCanvas::enterEvent(QEnterEvent *) { setCursor(Qt::PointingHandCursor); }

void RollerCanvas::leaveEvent(QEvent *) {
    guarded([&] { leave(); });
}

} // namespace varn2a
