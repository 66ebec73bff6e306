// The overview map headless: its geometry, its boxes and the drag box.
#include "options/overview.h"
#include "tests/support.h"

#include <gtest/gtest.h>

namespace {

using namespace varn2a;
using varntest::pixelAt;

// Each overview pixel spans 166 map units, with map 0 at pixel 11 across and 13 down, so 165 stays
// on 11 and 166 moves to 12. The unvux and unvuy functions give a pixel's first map unit, for
// example 0 → -11 × 166 = -1826 and -13 × 166 = -2158. The loop checks that this round trip
// returns every pixel of the square.
TEST(OverviewGeometry, Conversions) {
    EXPECT_EQ(vux(0), 11);
    EXPECT_EQ(vuy(0), 13);
    EXPECT_EQ(vux(165), 11);
    EXPECT_EQ(vux(166), 12);
    EXPECT_EQ(vux(-1), 10);
    EXPECT_EQ(vux(-2000), -1);
    EXPECT_EQ(unvux(11), 0);
    EXPECT_EQ(unvux(0), -1826);
    EXPECT_EQ(unvuy(0), -2158);
    for (int px = 0; px < kOverviewSize; ++px) {
        EXPECT_EQ(vux(double(unvux(px))), px);
        EXPECT_EQ(vuy(double(unvuy(px))), px);
    }
}

// Schemes 0 to 5 share four pictures, with 1–2 and 3–4 paired; any other scheme gets an empty
// name.
TEST(OverviewGeometry, PictureOfEachScheme) {
    EXPECT_EQ(overviewPictureName(0), "vureg1.png");
    EXPECT_EQ(overviewPictureName(1), "vureg2.png");
    EXPECT_EQ(overviewPictureName(2), "vureg2.png");
    EXPECT_EQ(overviewPictureName(3), "vureg3.png");
    EXPECT_EQ(overviewPictureName(4), "vureg3.png");
    EXPECT_EQ(overviewPictureName(5), "vureg4.png");
    EXPECT_EQ(overviewPictureName(6), "");
    EXPECT_EQ(overviewPictureName(-1), "");
}

class OverviewBoxes : public varntest::AtlasTest {
protected:
    // The two control greys are set explicitly, and the base is filled with ground, so any pixel
    // left untouched by composeOverview reads as ground.
    void SetUp() override {
        AtlasTest::SetUp();
        ctlgrey1 = Color::hex(0xB0B0B0);
        ctlgrey2 = Color::hex(0xFDFDFD);
        base = QImage(kOverviewSize, kOverviewSize, QImage::Format_RGB32);
        base.fill(QColor(10, 20, 30));
    }
    QImage base;
    const Color ground = Color::rgb(10, 20, 30);
};

TEST_F(OverviewBoxes, ItemBoxAndViewRectangleInTheirColours) {
    // Item box from pixel (11, 13) to (21, 23); view rectangle from (41, 53) to (61, 73).
    const OverviewBox item{0, 0, 1660, 1660};
    // 1660 units is 10 pixels, so the item box runs from 11..21 across and 13..23 down, and 30 ×
    // 166 lands on pixel 41.
    const OverviewBox view{30 * 166, 40 * 166, 50 * 166, 60 * 166};
    const QImage pic = composeOverview(base, item, view);
    // The item box is a two-pixel outline: the outer ring is ctlgrey2, the ring inside it is
    // ctlgrey1, and the pixels beyond it are ground.
    EXPECT_EQ(pixelAt(pic, 11, 13), ctlgrey2);
    EXPECT_EQ(pixelAt(pic, 21, 23), ctlgrey2);
    EXPECT_EQ(pixelAt(pic, 12, 14), ctlgrey1);
    EXPECT_EQ(pixelAt(pic, 20, 22), ctlgrey1);
    EXPECT_EQ(pixelAt(pic, 13, 15), ground);
    EXPECT_EQ(pixelAt(pic, 22, 13), ground);
    EXPECT_EQ(pixelAt(pic, 41, 53), kViewOuter);
    EXPECT_EQ(pixelAt(pic, 61, 73), kViewOuter);
    EXPECT_EQ(pixelAt(pic, 42, 54), kViewInner);
    EXPECT_EQ(pixelAt(pic, 50, 60), ground);
    // The view is 20 × 166 units on each side, so its aspect is 1.0.
    EXPECT_DOUBLE_EQ(viewAspect(view), 1.0);
}

TEST_F(OverviewBoxes, TinyBoxIsATwoByTwoOutline) {
    // A box of 10 units fits inside one pixel, yet it is still drawn as a 2 × 2 square of the
    // outer grey with ground just beyond.
    const QImage pic = composeOverview(base, OverviewBox{0, 0, 10, 10}, std::nullopt);
    EXPECT_EQ(pixelAt(pic, 11, 13), ctlgrey2);
    EXPECT_EQ(pixelAt(pic, 12, 14), ctlgrey2);
    EXPECT_EQ(pixelAt(pic, 13, 13), ground);
    EXPECT_EQ(pixelAt(pic, 11, 15), ground);
}

TEST_F(OverviewBoxes, MissingPictureGivesABlankOverview) {
    // With no picture the result is a full-size white square, and the view rectangle is still
    // drawn on it.
    const QImage pic = composeOverview(QImage(), std::nullopt, OverviewBox{0, 0, 1660, 1660});
    ASSERT_EQ(pic.size(), QSize(kOverviewSize, kOverviewSize));
    EXPECT_EQ(pixelAt(pic, 100, 100), Color::hex(0xFFFFFF));
    EXPECT_EQ(pixelAt(pic, 11, 13), kViewOuter);
}

// The box keeps the drag's width, and its height is that width times the aspect: 40 × 0.5 = 20,
// laid up or down as the pointer moved. An aspect of 0 gives a flat box that ignores the y of the
// last point.
TEST(DragBox, NormalisedAndShapedByTheView) {
    struct Case {
        QPoint press, last;
        double aspect;
        QRect box;
    } cases[] = {
        {{50, 60}, {50, 60}, 0.5, QRect(QPoint(50, 60), QPoint(50, 60))}, // a click
        {{50, 60}, {90, 200}, 0.5, QRect(QPoint(50, 60), QPoint(90, 80))},
        {{90, 60}, {50, 200}, 0.5, QRect(QPoint(50, 60), QPoint(90, 80))}, // right to left
        {{50, 60}, {90, 10}, 0.5, QRect(QPoint(50, 40), QPoint(90, 60))},  // bottom to top
        {{90, 60}, {50, 10}, 0.5, QRect(QPoint(50, 40), QPoint(90, 60))},  // both
        {{50, 60}, {90, 61}, 0.0, QRect(QPoint(50, 60), QPoint(90, 60))},  // no view yet
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.press.x() << "," << c.press.y() << " -> "
                                        << c.last.x() << "," << c.last.y());
        EXPECT_EQ(dragBox(c.press, c.last, c.aspect), c.box);
    }
    // Pixel 11 maps to unit 0, and pixel 33 maps to (33 − 13) × 166 = 3320.
    const OverviewBox m = mapBoxOfDrag(QRect(QPoint(11, 13), QPoint(21, 33)));
    EXPECT_EQ(m.x1, 0);
    EXPECT_EQ(m.y1, 0);
    EXPECT_EQ(m.x2, 1660);
    EXPECT_EQ(m.y2, 3320);
}

} // namespace
