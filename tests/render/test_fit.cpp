// The fit of the main map to a box in map units, headless.
#include "render/view.h"
#include "store/state.h"
#include "tests/support.h"

#include <gtest/gtest.h>

namespace {

using namespace varn2a;

class FitTest : public varntest::AtlasTest {
protected:
    void SetUp() override {
        AtlasTest::SetUp();
        fillScales();
        scaleicloseup = 7;
        scaleiwideview = 22;
        xc = 380; // half the canvas of 760 x 560
        yc = 280;
    }
    static constexpr int kW = 760, kH = 560;
};

TEST_F(FitTest, APointFitsAtTheClosestStep) {
    fitToBox(5000, 6000, 5000, 6000, kW, kH);
    EXPECT_EQ(x0, 5000);
    EXPECT_EQ(varn2a::y0, 6000);
    EXPECT_EQ(scaleindex, 7);
    EXPECT_EQ(scale, scales[7]);
}

TEST_F(FitTest, TheClosestStepThatHoldsTheBoxWithItsMargin) {
    // With the middle at (380, 280) a box w x h fits at scale s while w * s < 840 and
    // h * s < 640 (40 pixels beyond each edge of the 760 x 560 canvas).
    struct Case {
        double w, h;
        Integer step;
    } cases[] = {
        {3000, 100, 7},  // 0.26: 780
        {4100, 100, 9},  // 0.26: 1066, 0.21: 861, 0.17: 697
        {100, 4000, 10}, // 0.17: 680 >= 640, 0.13: 520
        {5000, 4000, 10},
        {1e9, 1e9, 22}, // never fits: the widest step
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        fitToBox(1000, 2000, 1000 + c.w, 2000 + c.h, kW, kH);
        EXPECT_EQ(scaleindex, c.step);
        EXPECT_EQ(scale, scales[scaleindex]);
        EXPECT_EQ(x0, 1000 + c.w / 2);
        EXPECT_EQ(varn2a::y0, 2000 + c.h / 2);
    }
}

TEST_F(FitTest, ReversedCornersLetOnlyTheOtherAxisDecide) {
    fitToBox(1000 + 1e6, 2000, 1000, 2000 + 4000, kW, kH);
    EXPECT_EQ(scaleindex, 10);
}

TEST_F(FitTest, RedrawFreeFitChangesOnlyTheView) {
    scaleindex = 13;
    scale = scales[13];
    fitToBox(0, 0, 100, 100, kW, kH);
    EXPECT_EQ(seam.invalidates, 0);
    EXPECT_TRUE(seam.viewRects.empty());
}

} // namespace
