// The narration window: its scroll bar in line with the viewer, the link line, resizing, closing
// and its place beside the main window.
#include "narration/htmlvu.h"
#include "narration/narrwin.h"

#include "app/desktop.h"
#include "tests/support.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// The page holds a command link first and a same-page link to "mid" second, which is the order
// tests rely on through `links[0]` and `links[1]`. The 80 paragraphs on each side make the page
// much taller than the window and put "mid" far down.
std::string longPage() {
    std::string p = "<br><a name=home>top <a href=cx:18150>link</a> plain <a href=long.htm#mid>down</a>";
    for (int k = 0; k < 80; ++k) p += "<p>filler";
    p += "<a name=\"mid\">mid";
    for (int k = 0; k < 80; ++k) p += "<p>filler";
    return p;
}

class NarrWinTest : public varntest::AtlasTest {
protected:
    void SetUp() override {
        AtlasTest::SetUp();
        // Resource names carry the `en\` folder. help.htm has the same content as long.htm, so an
        // anchor can be carried from one page to the other.
        varntest::installResources({{"en\\long.htm", longPage()},
                                    {"en\\help.htm", longPage()},
                                    {"en\\short.htm", "<br>one line only"}});
        // The flag is set as if the narration were open, so the closing test can watch it fall to
        // false.
        varn2a::NarrWinOpen = true;
    }
    // The scroll bar stands as the window keeps it: maximum ytext - height / 2 but not below 0,
    // page step the height, value the viewer's offset.
    void expectAligned(varn2a::NarrWin &w) {
        const int h = w.viewer().height();
        // Half the viewer height may scroll past the text. For example, ytext 5000 with height 508
        // gives a maximum of 4746, while ytext 20 gives max(0, 20 - 254) = 0.
        EXPECT_EQ(w.scrollBar().maximum(), std::max(0, w.viewer().ytext() - h / 2));
        EXPECT_EQ(w.scrollBar().minimum(), 0);
        EXPECT_EQ(w.scrollBar().pageStep(), h);
        EXPECT_EQ(w.scrollBar().singleStep(), 1);
        EXPECT_EQ(w.scrollBar().value(), w.viewer().ybase);
    }
    // A move with no button pressed is how hovering is delivered to the viewer.
    void moveTo(varn2a::HTMLvu &vu, QPoint at) {
        QMouseEvent ev(QEvent::MouseMove, QPointF(at), vu.mapToGlobal(QPointF(at)), Qt::NoButton,
                       Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&vu, &ev);
    }
};

TEST_F(NarrWinTest, DesignSizesAndText) {
    varn2a::NarrWin w;
    EXPECT_EQ(w.size(), QSize(471, 512));
    // The viewer starts at x 0 and is 456 wide, and the scroll bar starts at x 455, so the two
    // overlap by one pixel.
    EXPECT_EQ(w.viewer().geometry(), QRect(0, 1, 456, 508));
    EXPECT_EQ(w.scrollBar().geometry(), QRect(455, 1, 16, 510));
    EXPECT_EQ(w.linkLine().text().toStdString(), "...");
    EXPECT_EQ(w.viewer().fontsize, 16);
    EXPECT_EQ(w.windowTitle().toStdString(), "Varnholt");
}

TEST_F(NarrWinTest, UpdateScrollsToTheAnchorWithTheScrollBar) {
    varn2a::NarrWin w;
    w.Update("long.htm#mid");
    EXPECT_EQ(w.viewer().ybase, w.viewer().layout().anchorY("mid") + 3);
    expectAligned(w);
    // Another anchor of the page on show: no new layout, the view follows.
    w.Update("long.htm#home");
    EXPECT_EQ(w.viewer().ybase, w.viewer().layout().anchorY("home") + 3);
    expectAligned(w);
}

TEST_F(NarrWinTest, AShortPageHasTheMaximumZero) {
    varn2a::NarrWin w;
    w.Update("short.htm");
    // The page is shorter than half the view, so there is nothing to scroll.
    EXPECT_EQ(w.scrollBar().maximum(), 0);
    EXPECT_EQ(w.scrollBar().value(), 0);
    expectAligned(w);
    // From a short page to an anchor far down another: the maximum comes before the value.
    w.Update("long.htm#mid");
    // The anchor ends up in view only if the maximum was raised before the value was set;
    // otherwise the value would have been clamped to the old maximum of 0.
    EXPECT_EQ(w.viewer().ybase, w.viewer().layout().anchorY("mid") + 3);
    expectAligned(w);
}

TEST_F(NarrWinTest, HelpPageKeepsItsAnchor) {
    varn2a::NarrWin w;
    w.Update("long.htm#mid");
    // Switching to another page keeps the anchor given with it.
    w.Update("help.htm#mid");
    EXPECT_EQ(w.viewer().pageName(), "help.htm");
    EXPECT_EQ(w.viewer().ybase, w.viewer().layout().anchorY("mid") + 3);
    expectAligned(w);
}

TEST_F(NarrWinTest, TheScrollBarMovesTheView) {
    varn2a::NarrWin w;
    w.Update("long.htm");
    // The scroll bar drives `ybase`. A page step adds the viewer height, and a single step takes
    // off 1, which gives 122 plus the height.
    w.scrollBar().setValue(123);
    EXPECT_EQ(w.viewer().ybase, 123);
    w.scrollBar().triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(w.viewer().ybase, 123 + w.viewer().height());
    w.scrollBar().triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(w.viewer().ybase, 122 + w.viewer().height());
}

TEST_F(NarrWinTest, TheScrollBarFollowsAClick) {
    varn2a::NarrWin w;
    w.Update("long.htm");
    // A link to an anchor of the page on show moves the view at the press; the release brings
    // the scroll bar along.
    const varn2a::PageLink l = w.viewer().layout().links[1];
    w.viewer().followLink((l.x1 + l.x2) / 2, (l.y1 + l.y2) / 2);
    EXPECT_EQ(w.viewer().ybase, w.viewer().layout().anchorY("mid") + 3);
    // The press alone moves the view but leaves the scroll bar behind.
    EXPECT_EQ(w.scrollBar().value(), 0);
    // Emitting the signal stands in for the mouse release, which is what resynchronises the bar.
    emit w.viewer().released();
    EXPECT_EQ(w.scrollBar().value(), w.viewer().layout().anchorY("mid") + 3);
    expectAligned(w);
}

TEST_F(NarrWinTest, TheLinkLineShowsTheLinkUnderThePointer) {
    varn2a::NarrWin w;
    w.Update("long.htm");
    const varn2a::PageLink l = w.viewer().layout().links[0];
    // Hovering over the centre of the command link shows its target in the link line and a hand
    // cursor. Moving 40 pixels past its right edge clears both.
    moveTo(w.viewer(), QPoint((l.x1 + l.x2) / 2, (l.y1 + l.y2) / 2));
    EXPECT_EQ(w.linkLine().text().toStdString(), "cx:18150");
    EXPECT_EQ(w.viewer().cursor().shape(), Qt::PointingHandCursor);
    moveTo(w.viewer(), QPoint(l.x2 + 40, (l.y1 + l.y2) / 2));
    EXPECT_EQ(w.linkLine().text().toStdString(), "");
    EXPECT_EQ(w.viewer().cursor().shape(), Qt::ArrowCursor);
}

TEST_F(NarrWinTest, ANewWidthLaysOutAgainANewHeightOnlyMovesTheRange) {
    varn2a::NarrWin w;
    w.show();
    w.Update("long.htm#mid");
    const int ybase = w.viewer().ybase;
    // Changing only the height keeps the layout width of 456 and the offset. The viewer becomes
    // 296 tall, which is the window height minus 4, the same difference as 512 to 508 in the
    // design.
    w.resize(471, 300);
    EXPECT_EQ(w.viewer().layout().width, 456);
    EXPECT_EQ(w.viewer().ybase, ybase);
    EXPECT_EQ(w.viewer().height(), 296);
    expectAligned(w);
    // A new width lays the page out again at the viewer's width of 285, which is 300 minus 15. The
    // scroll bar moves to x 284 and is 298 tall.
    w.resize(300, 300);
    EXPECT_EQ(w.viewer().width(), 285);
    EXPECT_EQ(w.viewer().layout().width, 285);
    EXPECT_EQ(w.scrollBar().geometry(), QRect(284, 1, 16, 298));
    expectAligned(w);
}

TEST_F(NarrWinTest, ClosingStopsTheNarration) {
    auto *w = new varn2a::NarrWin();
    // With delete-on-close the window is destroyed later, through a posted DeferredDelete event.
    // The flag falls as soon as `close` runs, but `narrWinIfOpen` becomes nullptr only after those
    // events are delivered.
    w->setAttribute(Qt::WA_DeleteOnClose);
    // `adopt` is what lets the desktop report this window through `narrWinIfOpen`.
    varn2a::desktop().adopt(w);
    w->show();
    w->close();
    EXPECT_FALSE(varn2a::NarrWinOpen);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(varn2a::desktop().narrWinIfOpen(), nullptr);
}

TEST_F(NarrWinTest, PlacedBesideTheMainWindow) {
    varn2a::NarrWin w;
    const int W = QGuiApplication::primaryScreen()->size().width();
    w.placeBeside(QRect(100, 50, 1152, 864));
    // The width follows the primary screen at 35 percent. The height and y are fixed for this
    // rectangle, and x is the main window's right edge plus a gap of 20, that is 1272.
    EXPECT_EQ(w.width(), static_cast<int>(0.35 * W));
    EXPECT_EQ(w.height(), 734);
    EXPECT_EQ(w.y(), 93);
    EXPECT_EQ(w.x(), 100 + 1152 + 20);
}

} // namespace
