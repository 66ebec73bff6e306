// The map canvas's gestures on the generated atlas: the drag with its quarter-second delay and
// its pan at the release, the wheel with one full drawing per gesture 250 ms after its last event,
// Control- and Alt-clicks, the double click of colour schemes 2 and 4, and the label's clicks.
#include "tests/mainwindow/test_map_fixture.h"

#include "mainwindow/mainwindow.h"
#include "render/displaymap.h"
#include "render/identify.h"
#include "render/pending.h"
#include "store/state.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>

#include <cmath>

namespace {

using namespace varn2a;
using varntest::pixelAt;

using varntest::kCanvasH;
using varntest::kCanvasW;
using varntest::kPicH;

class GestureTest : public varntest::MapCanvasTest {
protected:
    // One wheel event at the canvas point (300, 300); a positive angle turns away from the user.
    void turnWheel(int angle) {
        const QPointF at(300, 300);
        QWheelEvent e(at, canvas->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(canvas.get(), &e);
    }
};

TEST_F(GestureTest, TheCanvasShowsTheMapFromItsTwentiethPixel) {
    const QImage shown = canvas->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (auto [x, y] : {std::pair{0, 0}, std::pair{100, 50}, std::pair{kCanvasW - 1, kCanvasH - 1}})
        EXPECT_EQ(pixelAt(shown, x, y), pixelAt(p, x + 20, y + 20)) << x << "," << y;
}

TEST_F(GestureTest, DragPansByThePointersPathAndDrawsOnceAtTheRelease) {
    const double startX = varn2a::x0, startY = varn2a::y0;
    const int drawn = drawings();
    const QImage before = p.copy();
    QTest::mousePress(canvas.get(), Qt::LeftButton, {}, QPoint(300, 300));
    // Movement in the first quarter second is lost.
    now += 100000;
    QTest::mouseMove(canvas.get(), QPoint(310, 310));
    EXPECT_FALSE(canvas->dragStarted());
    now += 200000;
    QTest::mouseMove(canvas.get(), QPoint(320, 305)); // the drag starts here
    EXPECT_TRUE(canvas->dragStarted());
    EXPECT_FALSE(canvas->didDrag());
    QTest::mouseMove(canvas.get(), QPoint(350, 285)); // moved by (30, -20)
    EXPECT_TRUE(canvas->didDrag());
    EXPECT_EQ(drawings(), drawn);
    // The preview: the picture shifted by the pointer's movement.
    EXPECT_EQ(pixelAt(p, 430, 280), pixelAt(before, 400, 300));
    EXPECT_EQ(pixelAt(p, 10, kPicH - 5), blankgrey); // uncovered at the left
    QTest::mouseRelease(canvas.get(), Qt::LeftButton, {}, QPoint(350, 285));
    EXPECT_EQ(drawings(), drawn + 1);
    EXPECT_NEAR(varn2a::x0 - startX, -30 / scale, 1e-9);
    EXPECT_NEAR(varn2a::y0 - startY, 20 / scale, 1e-9);
    EXPECT_FALSE(canvas->dragStarted());
    EXPECT_FALSE(canvas->didDrag());
}

TEST_F(GestureTest, APressReleasedWithoutMovingLeavesTheView) {
    const double startX = varn2a::x0;
    const int drawn = drawings();
    canvas->press(300, 300, {});
    now += 300000;
    canvas->dragTo(300, 300); // started, not moved
    canvas->release(300, 300);
    EXPECT_EQ(varn2a::x0, startX);
    EXPECT_EQ(drawings(), drawn);
    // The next drag starts from its own first point.
    canvas->press(100, 100, {});
    now += 300000;
    canvas->dragTo(120, 100);
    canvas->dragTo(130, 100);
    canvas->release(130, 100);
    EXPECT_NEAR(varn2a::x0 - startX, -10 / scale, 1e-9);
}

TEST_F(GestureTest, ADragHidesTheLabel) {
    int X = 0, Y = 0;
    Integer k = 0;
    ASSERT_TRUE(findRegion(X, Y, k));
    canvas->press(X, Y, {});
    ASSERT_TRUE(label->isVisibleTo(canvas.get()));
    now += 300000;
    canvas->dragTo(X, Y);
    EXPECT_FALSE(label->isVisibleTo(canvas.get()));
    EXPECT_EQ(label->width(), 0);
    EXPECT_EQ(IDfadeout, 0);
    canvas->release(X, Y);
}

TEST_F(GestureTest, WheelGestureDrawsOnceAQuarterSecondAfterItsLastEvent) {
    const int drawn = drawings();
    const double startScale = scale;
    for (int i = 0; i < 4; ++i) {
        turnWheel(120);
        // A tick between wheel events, 200 ms apart: nothing is drawn yet.
        now += 200000;
        canvas->housekeepingTick(now, {});
    }
    EXPECT_EQ(drawings(), drawn);
    EXPECT_NEAR(scale, startScale * std::pow(double(1.05f), 4), 1e-12);
    EXPECT_TRUE(drawingPending());
    now += 50000; // exactly 250 ms after the last event: not yet
    canvas->housekeepingTick(now, {});
    EXPECT_EQ(drawings(), drawn);
    now += 1;
    canvas->housekeepingTick(now, {});
    EXPECT_EQ(drawings(), drawn + 1);
    EXPECT_EQ(TimeSinceWheel, 0.0);
    EXPECT_FALSE(drawingPending());
    now += 1000000;
    canvas->housekeepingTick(now, {});
    EXPECT_EQ(drawings(), drawn + 1);
    // Turning the wheel towards the user zooms out again.
    turnWheel(-120);
    EXPECT_NEAR(scale, startScale * std::pow(double(1.05f), 3), 1e-12);
}

TEST_F(GestureTest, AClickWhileTheWheelsDrawingIsPendingReadsTheNewView) {
    turnWheel(120);
    const int drawn = drawings();
    canvas->press(300, 300, {});
    // The click drew the map first; the deferred drawing is then no longer owed.
    EXPECT_EQ(drawings(), drawn + 1);
    now += 1000000;
    canvas->housekeepingTick(now, {});
    EXPECT_EQ(drawings(), drawn + 1);
}

TEST_F(GestureTest, ControlClickMovesThePointToTheMiddle) {
    const double mx = mapx(120), my = mapy(70);
    canvas->press(100, 50, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(varn2a::x0, mx);
    EXPECT_DOUBLE_EQ(varn2a::y0, my);
    EXPECT_EQ(IDfadeout, 0); // nothing identified
}

TEST_F(GestureTest, ControlClickZoomsOneStepAboutThePoint) {
    // The zoom step is the main window's: one that was never opened serves.
    auto *window = new MainWindow();
    desktop().adopt(window);
    const Integer start = scaleindex;
    const int drawn = drawings();
    canvas->press(100, 50, Qt::ControlModifier);
    EXPECT_EQ(scaleindex, start - 1);
    EXPECT_EQ(scale, scales[start - 1]);
    EXPECT_EQ(drawings(), drawn + 1);
    canvas->press(300, 200, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(scaleindex, start);
    // At the closest step the point still moves to the middle at the same zoom.
    scaleindex = scaleicloseup;
    scale = scales[scaleindex];
    const double mx = mapx(220);
    canvas->press(200, 200, Qt::ControlModifier);
    EXPECT_EQ(scaleindex, scaleicloseup);
    EXPECT_DOUBLE_EQ(varn2a::x0, mx);
    delete window;
}

TEST_F(GestureTest, AltClickArmsAPanThatTheNextMovedDragEnds) {
    canvas->press(100, 100, Qt::AltModifier);
    EXPECT_EQ(mouseaction, 1);
    EXPECT_EQ(canvas->cursor().shape(), Qt::ClosedHandCursor);
    canvas->release(100, 100);
    EXPECT_EQ(mouseaction, 1);
    // A plain click now identifies nothing.
    int X = 0, Y = 0;
    Integer k = 0;
    ASSERT_TRUE(findRegion(X, Y, k));
    canvas->press(X, Y, {});
    EXPECT_EQ(IDfadeout, 0);
    // The housekeeping leaves the closed hand while the pan is armed.
    canvas->housekeepingTick(now, Qt::AltModifier);
    EXPECT_EQ(canvas->cursor().shape(), Qt::ClosedHandCursor);
    now += 300000;
    canvas->dragTo(X, Y);
    canvas->dragTo(X + 5, Y);
    canvas->release(X + 5, Y);
    EXPECT_EQ(mouseaction, 0);
}

TEST_F(GestureTest, ModifierCursorsOfTheHousekeepingTick) {
    canvas->setCursor(Qt::CrossCursor);
    canvas->housekeepingTick(now, {});
    EXPECT_EQ(canvas->cursor().shape(), Qt::CrossCursor); // untouched before any modifier
    canvas->housekeepingTick(now, Qt::AltModifier | Qt::ControlModifier);
    EXPECT_EQ(canvas->cursor().shape(), Qt::OpenHandCursor);
    canvas->housekeepingTick(now, Qt::ControlModifier);
    EXPECT_EQ(canvas->cursor().shape(), Qt::BitmapCursor);
    canvas->housekeepingTick(now, {});
    EXPECT_EQ(canvas->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(GestureTest, DoubleClickTogglesThePaletteEntryInSchemesTwoAndFour) {
    int X = 0, Y = 0;
    Integer k = 0;
    ASSERT_TRUE(findRegion(X, Y, k));
    for (Integer scheme : {2, 4}) {
        SCOPED_TRACE(scheme);
        const Color schemeColour = scheme == 2 ? clrlist1[k] : clrlist2[k];
        colorscheme = scheme;
        clrlist[k] = schemeColour;
        displaymap(p, true);
        int drawn = drawings();
        QTest::mouseDClick(canvas.get(), Qt::LeftButton, {}, QPoint(X, Y));
        EXPECT_EQ(clrlist[k], clrlist0[k]);
        EXPECT_EQ(drawings(), drawn + 1);
        EXPECT_EQ(pixelAt(p1, X + 20, Y + 20), clrlist0[k]);
        canvas->doubleClick(X, Y);
        EXPECT_EQ(clrlist[k], schemeColour);
        EXPECT_FALSE(canvas->didDrag());
    }
    for (Integer scheme : {0, 5}) {
        colorscheme = scheme;
        const Color was = clrlist[k];
        const int drawn = drawings();
        canvas->doubleClick(X, Y);
        EXPECT_EQ(clrlist[k], was);
        EXPECT_EQ(drawings(), drawn);
    }
}

TEST_F(GestureTest, AClickOnTheLabelDismissesItWithoutIdentifying) {
    int X = 0, Y = 0;
    Integer k = 0;
    ASSERT_TRUE(findRegion(X, Y, k));
    QTest::mouseClick(canvas.get(), Qt::LeftButton, {}, QPoint(X, Y));
    ASSERT_EQ(IDfadeout, kLabelLife);
    ASSERT_GT(label->width(), 0);
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(IDfadeout, 7);
}

} // namespace
