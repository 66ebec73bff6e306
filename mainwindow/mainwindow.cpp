/*
 * Builds the main window. Every control is created under one content widget and recorded with its
 * design rectangle in placed_, and each resize of the content re-places them all through placeIn.
 * Once open has set allowresize, every resize also restarts a 150 ms single-shot timer, so
 * resizeCompleted runs only after the size stays still. EvoTimer drives the animation at a fixed
 * rate, and a 32 ms repeating timer runs the housekeeping. open must follow construction: it fixes
 * two design widths, sizes the window to the screen, makes the pictures and draws the map. The
 * seam methods pass the core's repaint requests on to the canvases.
 */
#include "mainwindow.h"

#include "evolution/rebuild.h"
#include "mainwindow/edgestrip.h"
#include "mainwindow/editdateclass.h"
#include "mainwindow/glyphs.h"
#include "mainwindow/mapcanvas.h"
#include "mainwindow/rollercanvas.h"
#include "mainwindow/strip.h"
#include "mainwindow/stripbutton.h"
#include "mainwindow/viewrules.h"
#include "render/displaymap.h"
#include "render/identify.h"
#include "render/view.h"
#include "services/guard.h"
#include "services/routes.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRegion>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace varn2a {

namespace {

// The content area: the window's background colour, and the controls placed at every size.
class ContentArea : public QWidget {
public:
    // The minimum and maximum sizes match the clamps that open applies to its target size
    // (450..10000 by 200..6000).
    explicit ContentArea(QWidget *parent) : QWidget(parent) {
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
        setPalette(pal);
        setMinimumSize(450, 200);
        setMaximumSize(10000, 6000);
    }
    // Set by the window only after its controls exist. While it is empty, a resize does nothing
    // here.
    std::function<void(QSize)> resized;

protected:
    void resizeEvent(QResizeEvent *) override {
        if (resized) resized(size());
    }
};

// Short names for the locks, so the design rectangles below fit on one line each.
constexpr unsigned L = LockLeft, T = LockTop, R = LockRight, B = LockBottom;

// The rows of the hidden mode menu.
const char *const kModeRows[16] = {"mNormal",         "mDrag",          "mZoom",
                                   "3",               "CollectPoints",  "5 -these-",
                                   "6 -reserved-",    "7 -for later-",  "8",
                                   "9",               "SelectingBorder", "EditingBorder",
                                   "SelectingPaints", "EditingPaints",  "SelectingGeo",
                                   "EditingGeo"};

} // namespace

// The timer is single-shot because each fire schedules the next one with a wait worked out from
// due_. The precise type keeps waits of a few milliseconds from being coarsened.
EvoTimer::EvoTimer(std::function<void()> tick) : tick_(std::move(tick)) {
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setSingleShot(true);
    clock_.start();
    QObject::connect(&timer_, &QTimer::timeout, [this] { fire(); });
}

void EvoTimer::start(int periodMs) {
    // Bumping the generation lets a fire that is in progress see that the tick started or stopped
    // the timer again.
    ++generation_;
    period_ = periodMs;
    running_ = true;
    // The first tick comes one full period after the start.
    due_ = clock_.nsecsElapsed() + qint64(periodMs) * 1000000;
    timer_.start(periodMs);
}

// Bumping the generation here as well means a stop from inside the tick also ends that fire's
// rescheduling.
void EvoTimer::stop() {
    ++generation_;
    running_ = false;
    timer_.stop();
}

void EvoTimer::fire() {
    // A timeout that was already queued when stop ran is dropped.
    if (!running_) return;
    const unsigned generation = generation_;
    // The tick runs through guarded, so an exception from animationTick does not escape the Qt
    // timer callback.
    guarded(tick_);
    if (!running_ || generation != generation_) return; // stopped or started anew by the tick
    const qint64 period = qint64(period_) * 1000000, now = clock_.nsecsElapsed();
    // The due time advances from the previous due time, not from now, so time lost in the tick is
    // made up by a shorter wait.
    due_ += period;
    // With a 10 ms period the stall limit is max(40 ms, 100 ms) = 100 ms. A tick that is 150 ms
    // late restarts the schedule at now + 10 ms instead of firing fifteen catch-up ticks.
    if (now - due_ > std::max<qint64>(4 * period, 100000000)) due_ = now + period; // a stall: no burst
    // Never before the tick is due: the wait rounds up to whole milliseconds.
    const qint64 wait = due_ - now;
    // A wait of 2.3 ms becomes 3 ms; a due time already past gives 0, which fires at the next
    // event loop pass.
    timer_.start(wait <= 0 ? 0 : int((wait + 999999) / 1000000));
}

// evo_ is built here with animationTick as its tick, so the timer calls back into this window.
MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent), evo_([this] { animationTick(); }) {
    setWindowTitle(QStringLiteral("Varnholt Atlas of Political History"));
    auto *content = new ContentArea(this);
    content_ = content;
    setCentralWidget(content);
    // The controls must exist before the resize callback is set, because layoutControls walks
    // placed_.
    createControls();
    content->resized = [this](QSize s) {
        layoutControls(s);
        // allowresize stays false until open finishes, so resizes during construction and opening
        // never start the settle timer.
        if (allowresize) resizeSettle_.start();
    };
    // The controls are also placed directly at the design size, without waiting for a resize event
    // to reach the content area.
    resize(1000, 600);
    layoutControls(QSize(1000, 600));

    resizeSettle_.setSingleShot(true);
    resizeSettle_.setInterval(150);
    // resizeCompleted runs only after 150 ms without another resize, because every resize restarts
    // this single-shot timer.
    connect(&resizeSettle_, &QTimer::timeout, this, [this] { guarded([this] { resizeCompleted(); }); });
    // Housekeeping (fades, wheel settling, map cursor) runs about 30 times a second from window
    // creation onward.
    other_.setInterval(32);
    connect(&other_, &QTimer::timeout, this, [this] { guarded([this] { housekeepingTick(); }); });
    other_.start();
}

MainWindow::~MainWindow() = default;

void MainWindow::createControls() {
    QWidget *w = content_;
    // placed_ keeps creation order. Later entries are placed later, but no two placed controls
    // overlap in a way that depends on it.
    auto place = [this](QWidget *c, DesignRect d) { placed_.push_back({c, d}); };

    ctlCanvas = new CtlCanvas(w);
    // The strip is locked left, top and right, so it stretches with the window width; the controls
    // created with it as parent take their places relative to it.
    place(ctlCanvas, {0, 0, 998, 54, L | T | R});
    // The date field is a child of the strip and has no locks, so it keeps its design place inside
    // the strip.
    NewEditDate = new EditDateClass(ctlCanvas);
    place(NewEditDate, {21, 14, 60, 22, 0});
    // All strip buttons share hover_, so a pointer on any one of them lights them all. clearsHover
    // marks the buttons whose release puts the hover out.
    auto button = [&](DesignRect d, bool focus, bool clearsHover = false) {
        auto *b = new StripButton(&hover_, clearsHover, ctlCanvas);
        b->setFocusPolicy(focus ? Qt::StrongFocus : Qt::NoFocus);
        place(b, d);
        return b;
    };
    // The time control is locked left and top and stays put. The zoom control is locked top and
    // right and follows the right edge.
    TimeCtl = button({120, 14, 101, 25, L | T}, true);
    ZoomCtl = button({835, 14, 98, 25, T | R}, true);
    IncDecCtl = button({10, 18, 11, 22, 0}, true);
    // The swap, jump and window buttons put the hover out at their release.
    SwapCtl = button({36, 39, 28, 14, 0}, true, true);
    JmpBtn = button({88, 14, 20, 12, 0}, true, true);
    GoBtn = button({88, 26, 20, 12, 0}, true);
    DlgB = button({807, 30, 16, 12, T | R}, true, true);
    NarrB = button({807, 10, 16, 12, T | R}, true, true);
    // The help button is the only strip button that never takes the keyboard focus.
    HelpB = button({782, 19, 16, 13, T | R}, false, true);

    rollerCanvas = new RollerCanvas(w);
    rollerCanvas->setFocusPolicy(Qt::StrongFocus);
    place(rollerCanvas, {946, 0, 54, 54, T | R});

    createHiddenControls();

    mapCanvas = new MapCanvas(w);
    // Locked on all four sides, the map canvas stretches in both directions and takes up the
    // growth of the window.
    place(mapCanvas, {20, 54, 959, 515, L | T | R | B});
    // The ID label is a child of the map canvas and is not in placed_. Its design place (244, 54)
    // is turned into canvas coordinates by subtracting the canvas's design origin (20, 54).
    IDcanvas = new LabelCanvas(mapCanvas);
    IDcanvas->setGeometry(244 - 20, 54 - 54, 100, 22);
    IDcanvas->setFocusPolicy(Qt::NoFocus);
    IDcanvas->hide();

    topedge = new EdgeStrip(EdgeStrip::Side::Top, w);
    // The four edge strips frame the content area. Each one is locked to its own side and
    // stretches along it.
    place(topedge, {0, 0, 1000, 3, L | T | R});
    leftedge = new EdgeStrip(EdgeStrip::Side::Left, w);
    place(leftedge, {0, 3, 3, 594, L | T | B});
    rightedge = new EdgeStrip(EdgeStrip::Side::Right, w);
    place(rightedge, {998, 3, 3, 594, T | R | B});
    lowedge = new EdgeStrip(EdgeStrip::Side::Low, w);
    place(lowedge, {0, 597, 1000, 3, L | R | B});
    for (EdgeStrip *e : {topedge, leftedge, rightedge, lowedge}) e->setFocusPolicy(Qt::NoFocus);
    Head = new HeadStrip(w);
    place(Head, {15, 571, 969, 24, L | R | B});

    // The buttons are wired last, because their callbacks reach the date field, the map canvas and
    // the other buttons.
    wireButtons();
}

// The hidden controls: the mode menu, the "cia" box, the "---" button and the status label. They
// are created hidden, placed with the others, and nothing ever shows them.
void MainWindow::createHiddenControls() {
    QWidget *w = content_;
    EditingMenu = new QComboBox(w);
    for (const char *row : kModeRows) EditingMenu->addItem(QString::fromLatin1(row));
    EditingMenu->setCurrentIndex(0);
    EditingMenu->setFont(QFont(QStringLiteral("System"), 12));
    EditingMenu->hide();
    placed_.push_back({EditingMenu, {71, 576, 120, 19, L | B}});
    // The menu row number becomes mouseaction directly. Row 1 is the mode the map canvas treats as
    // panning.
    connect(EditingMenu, &QComboBox::currentIndexChanged, this,
            [](int row) { mouseaction = row; });
    CheckBox1 = new QCheckBox(QStringLiteral("cia"), w);
    CheckBox1->setFont(QFont(QStringLiteral("System"), 12));
    CheckBox1->hide();
    placed_.push_back({CheckBox1, {209, 577, 35, 18, L | B}});
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) { showciamap = on; });
    SaveBtn = new QPushButton(QStringLiteral("---"), w);
    SaveBtn->setFocusPolicy(Qt::NoFocus);
    SaveBtn->hide();
    placed_.push_back({SaveBtn, {21, 578, 32, 17, L | B}});
    StaticText1 = new QLabel(w);
    StaticText1->hide();
    placed_.push_back({StaticText1, {256, 578, 723, 14, L | R | B}});
}

void MainWindow::wireButtons() {
    // Packs everything the time picture depends on into one number. Running forward at speed 4,
    // for example, gives 1 | 2 | 4 << 2 = 19.
    TimeCtl->look = [this] {
        return std::uint64_t(evo_.running()) | std::uint64_t(timeforward) << 1 |
               std::uint64_t(std::clamp<Integer>(speedi, 0, 255)) << 2;
    };
    TimeCtl->draw = [this](QImage &pic, bool lit) {
        drawTimeCtl(pic, {lit, evo_.running(), timeforward, speedi});
    };
    TimeCtl->onPress = [this](QPoint at) { timeCtlPress(at.x()); };
    TimeCtl->onRelease = [this](QPoint) { timeCtlRelease(); };

    // Only scaleindex decides the zoom picture. It is offset by 1000 before the cast to unsigned.
    ZoomCtl->look = [] { return static_cast<std::uint64_t>(scaleindex + 1000); };
    ZoomCtl->draw = [](QImage &pic, bool lit) { drawZoomCtl(pic, lit, scaleindex); };
    ZoomCtl->onRelease = [this](QPoint at) { zoomCtlRelease(at.x()); };

    // The step, swap, jump, go and window buttons have no look function. Only the lit flag enters
    // their pictures.
    IncDecCtl->draw = drawStepButton;
    IncDecCtl->onRelease = [this](QPoint at) { stepRelease(at); };
    SwapCtl->draw = drawSwapButton;
    SwapCtl->onRelease = [this](QPoint at) { swapRelease(at); };
    JmpBtn->draw = drawJumpButton;
    JmpBtn->onRelease = [this](QPoint) { jumpRelease(); };
    GoBtn->draw = drawGoButton;
    GoBtn->onRelease = [this](QPoint) { goRelease(); };
    DlgB->draw = [](QImage &pic, bool lit) { drawWindowButton(pic, WindowGlyph::Options, lit); };
    DlgB->onRelease = [this](QPoint) { dlgRelease(); };
    NarrB->draw = [](QImage &pic, bool lit) { drawWindowButton(pic, WindowGlyph::Narration, lit); };
    NarrB->onRelease = [this](QPoint) { narrRelease(); };
    HelpB->draw = [](QImage &pic, bool lit) { drawWindowButton(pic, WindowGlyph::Help, lit); };
    HelpB->onRelease = [this](QPoint) { helpRelease(); };

    // Leaving the date field by keyboard hands the focus to the map canvas.
    NewEditDate->focusAway = [this] { mapCanvas->setFocus(Qt::OtherFocusReason); };
}

QSize MainWindow::contentSize() const { return content_->size(); }

void MainWindow::layoutControls(QSize size) {
    for (const Placed &c : placed_) {
        // Each control is placed from its unchanged design rectangle, so sizes do not drift from
        // one resize to the next.
        QRect r = placeIn(c.design, size);
        // A control inside the strip takes its place relative to the strip, which stands at (0, 0).
        c.widget->setGeometry(r);
    }
}

void MainWindow::open() {
    // The zoom control is narrower than its design; the hidden label has no width.
    for (Placed &c : placed_) {
        if (c.widget == ZoomCtl) c.design.width = 68;
        if (c.widget == StaticText1) c.design.width = 0;
    }
    // The changed design widths take effect at once.
    layoutControls(contentSize());
    // This stop, start, stop sequence leaves the animation timer stopped with its period set to 1
    // ms, which is what period() reports until the next start.
    evo_.stop();
    evo_.start(1);
    evo_.stop();
    // A zero width together with the hidden state is how the label counts as dismissed.
    IDcanvas->resize(0, IDcanvas->height());

    // Sixty per cent of the screen's width and eighty per cent of its height, where it stands.
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen, a 1280 x 1024 screen is assumed.
    const QSize screenSize = screen ? screen->size() : QSize(1280, 1024);
    const int sw = screenSize.width(), sh = screenSize.height();
    // On a 1920 x 1080 screen, for example, this gives a content area of 1152 x 864.
    const QSize target(std::clamp(static_cast<int>(0.6 * sw), 450, 10000),
                       std::clamp(static_cast<int>(0.8 * sh), 200, 6000));
    const int menuHeight =
        menuWidget() && !menuWidget()->isHidden() ? menuWidget()->sizeHint().height() : 0;
    resize(target.width(), target.height() + menuHeight);
    // The content area is resized and laid out directly as well, so the map canvas already has its
    // final size when openMapView reads it.
    content_->resize(target);
    layoutControls(target);

    // The view, pictures and colours of the map; then the controls' own pictures and colours.
    openMapView(sw, sh, mapCanvas->width(), mapCanvas->height());
    NewEditDate->setColours(ctlbackcolor, ctlgrey2, ctlbackcolor);
    // The button pictures are made only now, after openMapView has provided the colours they are
    // drawn in.
    for (StripButton *b : {TimeCtl, ZoomCtl, IncDecCtl, SwapCtl, JmpBtn, GoBtn, DlgB, NarrB, HelpB})
        b->makePicture();

    NarrWinOpen = true;
    // The narration window is placed beside the main window's frame as it stands after the resize.
    routes().placeNarrationBeside(frameGeometry());
    jumptodate();
    displaymap(p, true);
    // Everything painted before the colours existed is painted again.
    content_->update();
    mapCanvas->setFocus(Qt::OtherFocusReason);
    // Set last: from now on every resize restarts the settle timer.
    allowresize = true;
}

void MainWindow::setDateText(std::string_view text) { NewEditDate->setEditText(std::string(text)); }
// update only schedules a paint; the repaintMapNow methods paint before they return.
void MainWindow::invalidateMap() { mapCanvas->update(); }
void MainWindow::repaintMapNow() { mapCanvas->repaint(); }
void MainWindow::repaintMapNow(const std::vector<WindowSeam::MapArea> &areas) {
    // The areas (often many small ones: every name on the map) rounded out to square tiles of
    // the canvas; the region is made of the tiles' runs, row by row, as QRegion keeps it.
    constexpr int kTile = 32;
    const QRect canvas = mapCanvas->rect();
    if (canvas.isEmpty()) return;
    // The tile counts round up. A 959 x 515 canvas, for example, has 30 x 17 tiles of 32 pixels.
    const int cols = (canvas.width() + kTile - 1) / kTile, rows = (canvas.height() + kTile - 1) / kTile;
    std::vector<unsigned char> tiles(std::size_t(cols) * std::size_t(rows), 0);
    bool any = false;
    for (const WindowSeam::MapArea &a : areas) {
        // The areas are in map-picture coordinates, which lie kMapMargin inside the picture, and
        // both corner points are included. Clipping to the canvas drops areas that fall wholly
        // outside it.
        const QRect r = QRect(QPoint(a.x1, a.y1), QPoint(a.x2, a.y2))
                            .translated(-kMapMargin, -kMapMargin)
                            .intersected(canvas);
        if (r.isEmpty()) continue;
        any = true;
        // An area from x 40 to 70, for example, marks tiles 1 and 2 of its rows.
        for (int ty = r.top() / kTile; ty <= r.bottom() / kTile; ++ty)
            for (int tx = r.left() / kTile; tx <= r.right() / kTile; ++tx)
                tiles[std::size_t(ty) * std::size_t(cols) + std::size_t(tx)] = 1;
    }
    // When no area touches the canvas, nothing is repainted.
    if (!any) return;
    std::vector<QRect> runs;
    for (int ty = 0; ty < rows; ++ty)
        for (int tx = 0; tx < cols;) {
            if (!tiles[std::size_t(ty) * std::size_t(cols) + std::size_t(tx)]) {
                ++tx;
                continue;
            }
            const int from = tx;
            while (tx < cols && tiles[std::size_t(ty) * std::size_t(cols) + std::size_t(tx)]) ++tx;
            runs.push_back(QRect(from * kTile, ty * kTile, (tx - from) * kTile, kTile).intersected(canvas));
        }
    QRegion region;
    region.setRects(runs.data(), int(runs.size()));
    // repaint paints the region before returning, unlike update.
    mapCanvas->repaint(region);
}
void MainWindow::hideIDLabel() {
    IDcanvas->hide();
    IDcanvas->resize(0, IDcanvas->height());
}
void MainWindow::invalidateHead() { Head->update(); }
// The label's position is relative to the map canvas; adding the canvas's position gives
// content-area coordinates.
int MainWindow::labelLeft() const { return IDcanvas->x() + mapCanvas->x(); }
int MainWindow::labelTop() const { return IDcanvas->y() + mapCanvas->y(); }
void MainWindow::invalidateLabel() { IDcanvas->update(); }
int MainWindow::mapCanvasWidth() const { return mapCanvas->width(); }
int MainWindow::mapCanvasHeight() const { return mapCanvas->height(); }

void MainWindow::setzoom(Integer n) {
    // zoomStep changes the view. The zoom control is then scheduled for repainting so its marker
    // follows the new scaleindex.
    zoomStep(n);
    ZoomCtl->update();
}

void MainWindow::invalidateZoomControl() { ZoomCtl->update(); }
void MainWindow::invalidateOptionsButton() { DlgB->update(); }

void MainWindow::enterFullScreen() {
    // The windowed place and size are saved before full screen takes over the window's geometry;
    // leaveFullScreen reads them back.
    saveLeft = x();
    saveTop = y();
    saveWidth = width();
    saveHeight = height();
    showFullScreen();
    if (menuWidget()) menuWidget()->hide();
}

void MainWindow::leaveFullScreen() {
    const bool wasFullScreen = isFullScreen();
    showNormal();
    if (menuWidget()) menuWidget()->show();
    // A window manager answers the end of full screen later: until then the window still has
    // the screen's size, which a move alone would keep. The windowed size goes with the place
    // (only when full screen ends here, so that leaving twice keeps a size the user gave since).
    if (wasFullScreen && saveWidth > 0 && saveHeight > 0) resize(saveWidth, saveHeight);
    // A saved top of 0, whether the initial value or a window at the very top of the screen,
    // leaves the place to the window manager.
    if (saveTop >= 1) move(saveLeft, saveTop);
}

void MainWindow::setWaitCursor(bool on) {
    if (on) {
        setCursor(Qt::WaitCursor);
    } else {
        unsetCursor();
    }
}

void MainWindow::keyPressEvent(QKeyEvent *event) {
    // handled starts true, so the event counts as handled unless keyDown returns false.
    bool handled = true;
    guarded([&] { handled = keyDown(event->key(), event->modifiers()); });
    event->setAccepted(handled);
}

void MainWindow::resizeCompleted() {
    hideIDLabel();
    // The whole map is drawn once the size has settled, instead of on every resize step.
    displaymap(p, true);
    content_->update();
}

} // namespace varn2a
