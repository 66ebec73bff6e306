// The previews of the map gestures: the drag's shifted copy on blank ground, the wheel's scaled
// copy, the zoom limits and the nearest zoom step, and the replaceable clock.
#include "tests/render/map_fixture.h"

#include "render/pending.h"
#include "render/preview.h"
#include "render/view.h"
#include "store/state.h"

namespace {

using namespace varn2a;
using varntest::pixelAt;

constexpr Color kA = Color::rgb(10, 20, 30);
constexpr Color kB = Color::rgb(200, 50, 0);

class PreviewTest : public varntest::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        setDrawingPending(false);
        fillScales();
        scaleicloseup = 7;
        scaleiwideview = 22;
        scaleindex = 13;
        scale = scales[13];
        setMicroClock([this] { return now; });
    }
    void TearDown() override {
        setMicroClock({});
        setDrawingPending(false);
        MapTest::TearDown();
    }
    // p of w x h: kA everywhere, kB in the square [40, 60) x [30, 50).
    static void marked(int w, int h) {
        pictures(w, h);
        p.fill(QColor::fromRgb(kA.value));
        for (int y = 30; y < 50; ++y)
            for (int x = 40; x < 60; ++x) reinterpret_cast<std::uint32_t *>(p.scanLine(y))[x] = kB.value;
    }
    double now = 5e6;
};

TEST_F(PreviewTest, DragShiftsTheCopyOverBlankGround) {
    marked(200, 100);
    startDragPreview();
    EXPECT_EQ(pdrag.size(), p.size());
    dragPreview(15, -10);
    EXPECT_EQ(pixelAt(p, 55, 20), kB);  // (40, 30) moved by (15, -10)
    EXPECT_EQ(pixelAt(p, 74, 39), kB);  // (59, 49)
    EXPECT_EQ(pixelAt(p, 75, 39), kA);
    EXPECT_EQ(pixelAt(p, 14, 50), varntest::kGround); // uncovered on the left
    EXPECT_EQ(pixelAt(p, 15, 50), kA);
    EXPECT_EQ(pixelAt(p, 100, 89), kA);
    EXPECT_EQ(pixelAt(p, 100, 90), varntest::kGround); // uncovered at the bottom
    // Every event draws from the copy of the start, not from the last preview.
    dragPreview(-40, 0);
    EXPECT_EQ(pixelAt(p, 0, 30), kB);
    EXPECT_EQ(pixelAt(p, 159, 30), kA);
    EXPECT_EQ(pixelAt(p, 160, 30), varntest::kGround);
    // A drag past the picture leaves only blank ground.
    dragPreview(500, 0);
    EXPECT_EQ(pixelAt(p, 199, 99), varntest::kGround);
    dragPreview(0, 0);
    EXPECT_EQ(pixelAt(p, 40, 30), kB);
}

TEST_F(PreviewTest, WheelCloserScalesAboutTheMiddleAndMarksTheDrawingPending) {
    marked(400, 300);
    const double before = scale;
    // Window 440 x 400: f = trunc(400 x 0.05 / 2) = 9, g = trunc(300 x 0.05 / 2) = 7.
    EXPECT_TRUE(wheelZoom(-120, 440, 400));
    EXPECT_DOUBLE_EQ(scale, before * double(1.05f));
    EXPECT_EQ(TimeSinceWheel, now);
    EXPECT_TRUE(drawingPending());
    // The part of p from (9, 7) on enlarged to 419 x 314 (1.05 in single precision falls just
    // short of 420 x 315): the square [40, 60) x [30, 50) now covers [32, 53) x [24, 45).
    EXPECT_EQ(pixelAt(p, 31, 25), kA);
    EXPECT_EQ(pixelAt(p, 32, 25), kB);
    EXPECT_EQ(pixelAt(p, 52, 44), kB);
    EXPECT_EQ(pixelAt(p, 53, 44), kA);
    EXPECT_EQ(pixelAt(p, 40, 23), kA);
    EXPECT_EQ(pixelAt(p, 40, 24), kB);
    EXPECT_EQ(pixelAt(p, 40, 45), kA);
    EXPECT_EQ(scaleindex, 13); // 0.0672 is still nearest to step 13 (0.064)
}

TEST_F(PreviewTest, WheelWiderShrinksIntoTheOldPreview) {
    marked(400, 300);
    pdrag = QImage(400, 300, QImage::Format_RGB32);
    pdrag.fill(QColor::fromRgb(varntest::kRed.value));
    const double before = scale;
    EXPECT_TRUE(wheelZoom(3, 440, 400));
    EXPECT_DOUBLE_EQ(scale, before / double(1.05f));
    // The shrunk picture stands at (9, 7), 380 x 285; the band around keeps pdrag's old pixels.
    EXPECT_EQ(pixelAt(p, 8, 100), varntest::kRed);
    EXPECT_EQ(pixelAt(p, 9, 100), kA);
    EXPECT_EQ(pixelAt(p, 388, 291), kA);
    EXPECT_EQ(pixelAt(p, 389, 100), varntest::kRed);
    EXPECT_EQ(pixelAt(p, 100, 292), varntest::kRed);
    EXPECT_EQ(pixelAt(p, 9 + 45, 7 + 36), kB); // old (47, 37.8)
}

TEST_F(PreviewTest, WheelAtTheLimitsOnlyStampsTheTime) {
    marked(100, 100);
    for (auto [index, delta] : {std::pair{7, -1}, std::pair{22, 1}}) {
        SCOPED_TRACE(index);
        scaleindex = index;
        scale = scales[index];
        TimeSinceWheel = 0;
        EXPECT_FALSE(wheelZoom(delta, 140, 200));
        EXPECT_EQ(scale, scales[index]);
        EXPECT_EQ(scaleindex, index);
        EXPECT_EQ(TimeSinceWheel, now);
        EXPECT_FALSE(drawingPending()); // p1 still belongs to the view
        EXPECT_EQ(pixelAt(p, 45, 35), kB);
    }
    // A horizontal turn (no vertical delta) does nothing at all.
    TimeSinceWheel = 0;
    EXPECT_FALSE(wheelZoom(0, 140, 200));
    EXPECT_EQ(TimeSinceWheel, 0.0);
}

TEST_F(PreviewTest, WheelStepsFindTheNearestZoomStep) {
    marked(100, 100);
    // From step 13 (0.064) ten steps closer: 0.064 x 1.05^10 = 0.104, nearest step 11 (0.1).
    for (int i = 0; i < 10; ++i) wheelZoom(-1, 140, 200);
    EXPECT_EQ(scaleindex, 11);
    scale = 5.0; // far beyond the closest step
    EXPECT_EQ(nearestScaleIndex(), 7);
}

TEST_F(PreviewTest, TheReplacedClockIsRead) {
    now = 42.0;
    EXPECT_EQ(microseconds(), 42.0);
    setMicroClock({});
    const double a = microseconds();
    EXPECT_GT(a, 0.0);
    EXPECT_GE(microseconds(), a);
}

} // namespace
