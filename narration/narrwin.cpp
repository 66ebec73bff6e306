/*
 * Builds the narration window from an HTMLvu viewer, a vertical scroll bar at the right edge and a
 * link line at the bottom. The controls are laid out by hand in placeControls. Update loads a page
 * and then fits the scroll bar to it. A resize lays the page out again only when the viewer's
 * width changed. The viewer's hover signal sets the link line's text and the pointer shape.
 */
#include "narrwin.h"

#include "narration/htmlvu.h"
#include "services/guard.h"
#include "store/state.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>

namespace varn2a {

namespace {
constexpr int kWidth = 471, kHeight = 512;
constexpr int kScrollWidth = 16;
constexpr int kLinkLineHeight = 20;
} // namespace

NarrWin::NarrWin(QWidget *parent)
    : QWidget(parent, Qt::Window), NarrHTML_(new HTMLvu(this)),
      NarrScroll_(new QScrollBar(Qt::Vertical, this)), LinkText_(new QLabel(this)) {
    setWindowTitle(QStringLiteral("Varnholt"));
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    resize(kWidth, kHeight);

    // Set before any load, since every layout reads the viewer's font size.
    NarrHTML_->fontsize = 16;

    // These are only starting values: updateArea replaces the range and page step once a page is
    // loaded.
    NarrScroll_->setRange(0, 100);
    NarrScroll_->setSingleStep(1);
    NarrScroll_->setPageStep(20);
    NarrScroll_->setTracking(true);

    LinkText_->setText(QStringLiteral("..."));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(12);
    LinkText_->setFont(f);
    LinkText_->setAutoFillBackground(true);
    QPalette pal = LinkText_->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    LinkText_->setPalette(pal);
    LinkText_->setTextInteractionFlags(Qt::NoTextInteraction);

    placeControls();

    // Done after placeControls, so the viewer has its real size when the bar is attached.
    NarrHTML_->setScrollBar(NarrScroll_);
    connect(NarrHTML_, &HTMLvu::linkHovered, this,
            [this](const QString &t) { guarded([&] { hovered(t); }); });
}

NarrWin::~NarrWin() = default;

void NarrWin::Update(std::string_view page) {
    // The load comes first so that updateArea sets the range from the new page's height and keeps
    // the anchor's offset.
    NarrHTML_->LoadFromFile(page);
    NarrHTML_->updateArea();
}

void NarrWin::placeBeside(const QRect &mainFrame) {
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen, the frame's width stands in for the screen width.
    const int W = screen ? screen->size().width() : mainFrame.width();
    // Example: a frame with top 100 and height 800 gives a window top of 140 and a height of 680.
    const int top = static_cast<int>(mainFrame.top() + 0.05 * mainFrame.height());
    resize(static_cast<int>(0.35 * W), static_cast<int>(0.85 * mainFrame.height()));
    move(mainFrame.left() + mainFrame.width() + 20, top);
}

void NarrWin::hovered(const QString &text) {
    LinkText_->setText(text);
    NarrHTML_->setCursor(text.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
}

void NarrWin::placeControls() {
    // The viewer keeps its distances to all four edges, the scroll bar its width at the right
    // edge, the link line its place at the bottom, as wide as the viewer.
    const int w = width(), h = height();
    // At the starting size of 471 by 512 this gives a viewer of 456 by 508; each resize keeps
    // those 15 and 4 pixel differences.
    NarrHTML_->setGeometry(0, 1, w - (kWidth - 456), h - (kHeight - 508));
    NarrScroll_->setGeometry(w - kScrollWidth, 1, kScrollWidth, h - 2);
    LinkText_->setGeometry(2, h - kLinkLineHeight, std::max(0, w - kScrollWidth - 4),
                           kLinkLineHeight);
}

void NarrWin::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    guarded([&] {
        placeControls();
        // A new width lays the page out again; a new height only changes the scroll range.
        if (NarrHTML_->layout().width != NarrHTML_->width()) {
            NarrHTML_->FillBfr();
            NarrHTML_->updateArea();
        } else {
            NarrHTML_->updateRange();
        }
    });
}

void NarrWin::closeEvent(QCloseEvent *event) {
    // Cleared before the base handler runs, so the flag is already false when the close is
    // processed.
    NarrWinOpen = false;
    QWidget::closeEvent(event);
}

} // namespace varn2a
