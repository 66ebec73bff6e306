// The compass rose: its sectors under a hovering and a pressing pointer, the pan of a press with
// its grey bands, the full drawing at the release and the nine pictures of the resource folder.
#include "tests/mainwindow/test_map_fixture.h"

#include "mainwindow/rollercanvas.h"
#include "render/pending.h"
#include "store/state.h"

#include <QTest>

namespace {

using namespace varn2a;

struct SectorCase {
    int x, y, hover, press;
};

TEST(RoseSectorTest, HoverAndPressSectors) {
    const SectorCase cases[] = {
        {27, 27, 0, 0}, // the midpoint
        {33, 27, 0, 0}, // radius 6
        {0, 0, 0, 0},   // a corner, radius 38
        {34, 27, 1, 1}, // radius exactly 7
        {50, 27, 1, 1}, // radius exactly 23
        {50, 30, 0, 1}, // radius 23.19: a press still counts it, the hover does not
        {46, 19, 8, 1}, // just above the line between sectors 8 and 1
        {40, 40, 2, 2}, {27, 45, 3, 3}, {14, 40, 4, 4}, {4, 27, 5, 5},
        {14, 14, 6, 6}, {27, 4, 7, 7},  {43, 11, 8, 8}, {40, 14, 8, 8},
    };
    for (const SectorCase &c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(roseHoverSector(c.x, c.y), c.hover);
        EXPECT_EQ(rosePressSector(c.x, c.y), c.press);
    }
}

TEST(RoseSectorTest, DirectionsOfTheSectors) {
    const int want[9][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};
    for (int k = 0; k <= 8; ++k) {
        EXPECT_EQ(roseDirection(k).x, want[k][0]) << k;
        EXPECT_EQ(roseDirection(k).y, want[k][1]) << k;
    }
}

class RoseTest : public varntest::MapCanvasTest {
protected:
    void SetUp() override {
        MapCanvasTest::SetUp();
        if (IsSkipped()) return;
        rose = std::make_unique<RollerCanvas>();
        rose->resize(54, 54);
    }
    void TearDown() override {
        rose.reset();
        MapCanvasTest::TearDown();
    }
    std::unique_ptr<RollerCanvas> rose;
};

TEST_F(RoseTest, OnePressPansTwentyPixelsAtAnyScale) {
    for (double s : {0.26, 0.064, 0.008}) {
        SCOPED_TRACE(s);
        scale = s;
        const double startX = varn2a::x0, startY = varn2a::y0;
        rose->pressAt(50, 27); // right
        EXPECT_NEAR(varn2a::x0 - startX, 20 / s, 1e-9);
        EXPECT_EQ(varn2a::y0, startY);
        rose->release();
        rose->pressAt(43, 11); // upper right
        EXPECT_NEAR(varn2a::x0 - startX, 40 / s, 1e-9);
        EXPECT_NEAR(varn2a::y0 - startY, -20 / s, 1e-9);
        rose->release();
    }
    EXPECT_NEAR(20 / 0.26, 76.92, 0.01);
}

TEST_F(RoseTest, PressFillsTheBandsAndDefersTheDrawingToTheRelease) {
    const QImage before = p.copy();
    const int drawn = drawings();
    rose->pressAt(43, 11); // upper right: the right and the top band
    EXPECT_EQ(rose->shownSector(), 8);
    EXPECT_EQ(drawings(), drawn);
    EXPECT_TRUE(drawingPending());
    EXPECT_GE(seam.invalidates, 1);
    EXPECT_EQ(varntest::pixelAt(p, varntest::kPicW - 1, 300), blankgrey);
    EXPECT_EQ(varntest::pixelAt(p, varntest::kPicW - 20, 300), blankgrey);
    EXPECT_EQ(varntest::pixelAt(p, 400, 0), blankgrey);
    EXPECT_EQ(varntest::pixelAt(p, 400, 19), blankgrey);
    // The left and bottom bands and the middle are as they were.
    for (auto [x, y] : {std::pair{0, 300}, std::pair{19, 300}, std::pair{400, varntest::kPicH - 1},
                        std::pair{400, 300}, std::pair{varntest::kPicW - 21, 300}, std::pair{400, 20}})
        EXPECT_EQ(varntest::pixelAt(p, x, y), varntest::pixelAt(before, x, y)) << x << "," << y;
    rose->release();
    EXPECT_EQ(rose->shownSector(), 0);
    EXPECT_EQ(drawings(), drawn + 1);
    EXPECT_FALSE(drawingPending());
}

TEST_F(RoseTest, APressOutsideTheRingStillDrawsAtItsRelease) {
    const double startX = varn2a::x0, startY = varn2a::y0;
    const int drawn = drawings();
    for (auto [x, y] : {std::pair{27, 27}, std::pair{33, 27}, std::pair{0, 0}}) {
        rose->pressAt(x, y);
        EXPECT_FALSE(drawingPending());
        rose->release();
    }
    EXPECT_EQ(varn2a::x0, startX);
    EXPECT_EQ(varn2a::y0, startY);
    EXPECT_EQ(drawings(), drawn + 3);
}

TEST_F(RoseTest, MouseEventsPanAndDraw) {
    const double startX = varn2a::x0;
    const int drawn = drawings();
    QTest::mousePress(rose.get(), Qt::LeftButton, {}, QPoint(4, 27)); // left
    EXPECT_NEAR(varn2a::x0 - startX, -20 / scale, 1e-9);
    // The release ends the press wherever the pointer is.
    QTest::mouseRelease(rose.get(), Qt::LeftButton, {}, QPoint(200, 200));
    EXPECT_EQ(drawings(), drawn + 1);
    // Several presses in a row: one step and one drawing each.
    for (int i = 0; i < 3; ++i) QTest::mouseClick(rose.get(), Qt::LeftButton, {}, QPoint(4, 27));
    EXPECT_NEAR(varn2a::x0 - startX, -80 / scale, 1e-9);
    EXPECT_EQ(drawings(), drawn + 4);
}

TEST_F(RoseTest, HoverLightsTheSectorPictureAndLeavingShowsTheIdleRose) {
    for (int k = 0; k <= 8; ++k) {
        const QImage &pic = rosePicture(k);
        ASSERT_FALSE(pic.isNull()) << k;
        EXPECT_EQ(pic.size(), QSize(54, 54));
        if (k > 0) {
            EXPECT_NE(pic, rosePicture(0)) << k;
        }
    }
    rose->hover(40, 40);
    EXPECT_EQ(rose->shownSector(), 2);
    EXPECT_EQ(rose->grab().toImage().convertToFormat(QImage::Format_RGB32), rosePicture(2));
    rose->hover(50, 30); // beyond the ring for the hover
    EXPECT_EQ(rose->shownSector(), 0);
    rose->hover(27, 4);
    rose->leave();
    EXPECT_EQ(rose->shownSector(), 0);
    EXPECT_EQ(rose->grab().toImage().convertToFormat(QImage::Format_RGB32), rosePicture(0));
}

} // namespace
