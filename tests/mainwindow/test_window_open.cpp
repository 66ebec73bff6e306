// The main window's opening, its controls' places at the opening and at the minimum size, the
// resize, and the controls' pictures as the window shows them.
#include "tests/mainwindow/window_fixture.h"

#include "mainwindow/edgestrip.h"
#include "mainwindow/mapcanvas.h"
#include "mainwindow/rollercanvas.h"
#include "mainwindow/strip.h"
#include "render/fadeid.h"
#include "render/pixels.h"
#include "tests/render/map_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

using namespace varn2a;

namespace {

using varntest::pixelAt;

// Each test starts from the window that the WindowTest fixture has already shown and opened. Only
// the other timer is stopped there, so nothing ticks unless a test calls it.
class Opening : public varntest::WindowTest {
protected:
    // The control's rectangle in the content area's coordinates.
    QRect inWindow(QWidget *w) const {
        // Mapping the control's origin through its parents gives coordinates in the content area
        // whatever widget holds the control. That lets every row be compared against one design
        // table.
        return QRect(w->mapTo(win->centralWidget(), QPoint(0, 0)), w->size());
    }
};

// The expected rectangles are the 1000x600 design layout. dw or dh is added to each coordinate or
// size that follows the right or lower edge.
TEST_F(Opening, SixtyByEightyPerCentOfTheScreenAndTheControlsFollow) {
    const QSize screen = QGuiApplication::primaryScreen()->size();
    // The casts truncate toward zero; a 1920x1080 screen gives 1152x864.
    const QSize content(static_cast<int>(0.6 * screen.width()), static_cast<int>(0.8 * screen.height()));
    ASSERT_EQ(win->contentSize(), content);
    // For 1152x864, dw = 152 and dh = 264, so the roller canvas is expected at x 946 + 152 = 1098.
    const int dw = content.width() - 1000, dh = content.height() - 600;
    struct Row {
        QWidget *w;
        QRect r;
    };
    // A row with dw in its left coordinate moves with the right edge, and a row with dw in its
    // width stretches. Rows with neither keep their design place; for example, the map canvas
    // keeps left 20 and grows to 959 + dw wide.
    const Row rows[] = {
        {parts().ctlCanvas, {0, 0, 998 + dw, 54}},
        {parts().NewEditDate, {21, 14, 60, 22}},
        {parts().TimeCtl, {120, 14, 101, 25}},
        {parts().ZoomCtl, {835 + dw, 14, 68, 25}},
        {parts().IncDecCtl, {10, 18, 11, 22}},
        {parts().SwapCtl, {36, 39, 28, 14}},
        {parts().JmpBtn, {88, 14, 20, 12}},
        {parts().GoBtn, {88, 26, 20, 12}},
        {parts().DlgB, {807 + dw, 30, 16, 12}},
        {parts().NarrB, {807 + dw, 10, 16, 12}},
        {parts().HelpB, {782 + dw, 19, 16, 13}},
        {parts().rollerCanvas, {946 + dw, 0, 54, 54}},
        {parts().mapCanvas, {20, 54, 959 + dw, 515 + dh}},
        {parts().topedge, {0, 0, 1000 + dw, 3}},
        {parts().leftedge, {0, 3, 3, 594 + dh}},
        {parts().rightedge, {998 + dw, 3, 3, 594 + dh}},
        {parts().lowedge, {0, 597 + dh, 1000 + dw, 3}},
        {parts().Head, {15, 571 + dh, 969 + dw, 24}},
    };
    // The rows carry no names, so the class name tells which control's rectangle failed.
    for (const Row &r : rows) EXPECT_EQ(inWindow(r.w), r.r) << r.w->metaObject()->className();

    // The opening's state: the view at half the canvas, the pictures at the screen's size, the
    // date shown, the label hidden, the map focused, resizing allowed.
    EXPECT_EQ(xc, parts().mapCanvas->width() / 2.0);
    EXPECT_EQ(yc, parts().mapCanvas->height() / 2.0);
    // The map picture p and the headline picture are sized from the screen, not from the window;
    // headpic takes the screen's width and a fixed height of 100.
    EXPECT_EQ(p.size(), screen);
    EXPECT_EQ(headpic.size(), QSize(screen.width(), 100));
    EXPECT_EQ(parts().ZoomCtl->picture().size(), QSize(68, 25));
    EXPECT_EQ(parts().TimeCtl->picture().size(), QSize(101, 25));
    EXPECT_EQ(parts().HelpB->picture().size(), QSize(16, 13));
    // field() reads the text the date field shows, not maindate.
    EXPECT_EQ(field(), "1830.9");
    EXPECT_FALSE(parts().IDcanvas->isVisible());
    // The label is both hidden and zero wide at the opening. Later tests give it a geometry of
    // their own before showing it.
    EXPECT_EQ(parts().IDcanvas->width(), 0);
    // The flag and the desktop's pointer to the narration window must agree that it is open.
    EXPECT_TRUE(NarrWinOpen);
    EXPECT_NE(desktop().narrWinIfOpen(), nullptr);
    EXPECT_EQ(win->focusWidget(), parts().mapCanvas);
    EXPECT_TRUE(parts().allowresize);
    // At the opening the animation timer is stopped, with a 1 ms period and speed index 4.
    EXPECT_FALSE(win->evoTimer().running());
    EXPECT_EQ(win->evoTimer().period(), 1);
    EXPECT_EQ(speedi, 4);
    for (QWidget *hidden : std::initializer_list<QWidget *>{parts().EditingMenu, parts().CheckBox1,
                                                            parts().SaveBtn, parts().StaticText1})
        EXPECT_FALSE(hidden->isVisible());
    // The editing menu is hidden but already filled: 16 entries, with "SelectingBorder" at index
    // 10.
    EXPECT_EQ(parts().EditingMenu->count(), 16);
    EXPECT_EQ(parts().EditingMenu->itemText(10), "SelectingBorder");
    EXPECT_TRUE(win->windowTitle().startsWith("Varnholt"));
}

// At 450x200 the right-locked controls shift left by 1000 - 450 = 550: HelpB goes from 782 to 232
// and the roller from 946 to 396. The map shrinks from 959x515 to 409x115.
TEST_F(Opening, AtTheMinimumSizeTheRightGroupMovesLeft) {
    win->resize(450, 200);
    QApplication::processEvents();
    ASSERT_EQ(win->contentSize(), QSize(450, 200));
    EXPECT_EQ(inWindow(parts().HelpB).topLeft(), QPoint(232, 19));
    EXPECT_EQ(inWindow(parts().DlgB).topLeft(), QPoint(257, 30));
    EXPECT_EQ(inWindow(parts().NarrB).topLeft(), QPoint(257, 10));
    EXPECT_EQ(inWindow(parts().ZoomCtl).topLeft(), QPoint(285, 14));
    EXPECT_EQ(inWindow(parts().rollerCanvas).topLeft(), QPoint(396, 0));
    EXPECT_EQ(parts().mapCanvas->size(), QSize(409, 115));
    // The help button's left edge, 232, stays right of the time control's last column, 120 + 101 -
    // 1 = 220.
    EXPECT_GT(inWindow(parts().HelpB).left(), inWindow(parts().TimeCtl).right());
    // Smaller than the minimum is refused.
    win->resize(300, 100);
    // The events must be processed before the size is read. The refused request leaves the content
    // at the minimum.
    QApplication::processEvents();
    EXPECT_EQ(win->contentSize(), QSize(450, 200));
}

// A resize only marks the redraw as pending. resizeCompleted then hides the label, keeps x0 and
// sizes the map canvas from the content.
TEST_F(Opening, ACompletedResizeHidesTheLabelAndDrawsTheMap) {
    parts().IDcanvas->setGeometry(10, 10, 100, 22);
    parts().IDcanvas->show();
    // A fade that is still running does not keep the label shown through resizeCompleted.
    IDfadeout = 150;
    const double before = x0;
    win->resize(700, 500);
    QApplication::processEvents();
    EXPECT_TRUE(win->resizePending()); // drawn once the size has settled
    win->resizeCompleted();
    EXPECT_FALSE(parts().IDcanvas->isVisible());
    EXPECT_EQ(x0, before);
    // The expected size is 700 - 41 = 659 by 500 - 85 = 415. These are the design margins: 20 left
    // plus 21 right, and 54 above plus 31 below.
    EXPECT_EQ(parts().mapCanvas->size(), QSize(700 - 41, 500 - 85));
}

// The window has not been opened, so allowresize is false. A resize then neither marks a redraw
// pending nor hides the label.
TEST_F(Opening, ResizeBeforeTheOpeningEndsChangesNothing) {
    // This window is separate from the fixture's win and is never opened.
    MainWindow fresh;
    const MainWindowParts inside{fresh};
    EXPECT_FALSE(inside.allowresize);
    inside.IDcanvas->setGeometry(0, 0, 50, 20);
    inside.IDcanvas->show();
    fresh.show();
    fresh.resize(800, 500);
    QApplication::processEvents();
    EXPECT_FALSE(fresh.resizePending());
    EXPECT_TRUE(inside.IDcanvas->isVisibleTo(&fresh));
}

// Canvas pixel (x, y) shows p at (x + 20, y + 20); for example, (100, 50) reads p at (120, 70).
TEST_F(Opening, TheMapCanvasShowsTheMapShiftedByTwenty) {
    const QImage shown = parts().mapCanvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const QPoint at : {QPoint(0, 0), QPoint(100, 50), QPoint(200, 300)})
        EXPECT_EQ(pixelAt(shown, at.x(), at.y()), pixelAt(p, at.x() + 20, at.y() + 20));
}

TEST_F(Opening, TheStripAndTheHeadlineShowTheirPictures) {
    // The background is checked near the left and 300 pixels from the right, on a row inside the
    // 54-high strip.
    const QImage strip = parts().ctlCanvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(pixelAt(strip, 5, 5), ctlbackcolor);
    EXPECT_EQ(pixelAt(strip, strip.width() - 300, 50), ctlbackcolor);
    // Painting into headpic and then grabbing Head shows that the strip draws straight from
    // headpic. The 30x30 square appears at (0, 0) and at (29, 23), the last of its 24 rows.
    PixelSurface(headpic).fillRect(0, 0, 30, 30, Color::hex(0x123456));
    const QImage head = parts().Head->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(pixelAt(head, 0, 0), Color::hex(0x123456));
    EXPECT_EQ(pixelAt(head, 29, 23), Color::hex(0x123456));
}

// lit compares one pixel of the grabbed button with white. All strip buttons read one HoverGroup,
// so one entered button lights them all.
TEST_F(Opening, TheButtonsShareOneHoverFlag) {
    const auto lit = [](StripButton *b, QPoint at) {
        const QImage img = b->grab().toImage().convertToFormat(QImage::Format_RGB32);
        return pixelAt(img, at.x(), at.y()) == Color::hex(0xFFFFFF);
    };
    EXPECT_FALSE(lit(parts().DlgB, {10, 0}));
    // Only NarrB is entered, yet DlgB, TimeCtl and ZoomCtl then draw lit from the shared flag.
    parts().NarrB->hoverEnter(); // the pointer on the narration button
    EXPECT_TRUE(parts().hover.lit());
    EXPECT_TRUE(lit(parts().DlgB, {10, 0}));    // full title bar
    EXPECT_TRUE(lit(parts().TimeCtl, {30, 0})); // white edges
    EXPECT_TRUE(lit(parts().ZoomCtl, {30, 24}));
    // The click at (5, 5) lies inside the 16x12 button. It clears the flag, so NarrB itself then
    // draws unlit.
    QTest::mouseClick(parts().NarrB, Qt::LeftButton, {}, QPoint(5, 5)); // a click clears the flag
    EXPECT_FALSE(parts().hover.lit());
    EXPECT_FALSE(lit(parts().NarrB, {10, 0}));
    // An enter followed by an exit leaves the flag clear.
    parts().NarrB->hoverEnter();
    parts().NarrB->hoverExit();
    EXPECT_FALSE(parts().hover.lit());
}

// Each call counts both fades down by one. A count of 0 stays at 0, and a label count that goes
// from 1 to 0 hides the label on that same tick.
TEST_F(Opening, TheHousekeepingTickRunsTheHeadlineAndTheLabelFade) {
    currenthead = "A headline";
    hfadeout = 0;
    win->housekeepingTick();
    EXPECT_EQ(hfadeout, 0); // nothing due
    hfadeout = 5;
    IDfadeout = 21;
    win->housekeepingTick();
    EXPECT_EQ(hfadeout, 4);
    EXPECT_EQ(IDfadeout, 20);
    IDfadeout = 1;
    parts().IDcanvas->setGeometry(10, 10, 100, 22);
    parts().IDcanvas->show();
    win->housekeepingTick();
    EXPECT_EQ(IDfadeout, 0);
    EXPECT_FALSE(parts().IDcanvas->isVisible());
}

} // namespace
