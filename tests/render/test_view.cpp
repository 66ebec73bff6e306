/*
 * Checks the conversion between map units and picture pixels, and the opening of the map view. The
 * fixture sets the view point to (10500, 12000), the picture centre to (940, 520) and scale 0.064,
 * all shared globals, so each test starts from that view and changes only the globals it needs.
 * The forward pair, its rotated variant and the map inverse are checked at the centre, for size,
 * for round trips and for following a changed view; openMapView is checked for its zoom table,
 * switches, centre, pictures and colours.
 */
#include "tests/render/map_fixture.h"

#include "render/view.h"

using namespace varn2a;

namespace {

class View : public varntest::AtlasTest {
protected:
    void SetUp() override {
        AtlasTest::SetUp();
        x0 = 10500;
        // Qualified because an unqualified y0 could also name the C maths library's Bessel
        // function.
        varn2a::y0 = 12000;
        xc = 940;
        yc = 520;
        scale = 0.064;
    }
};

TEST_F(View, ViewPointLandsAtTheCentre) {
    for (const double s : {1.0, 0.064, 0.0013}) {
        scale = s;
        EXPECT_EQ(screenx(x0), xc);
        EXPECT_EQ(screeny(varn2a::y0), yc);
        EXPECT_EQ(screenxR(x0, varn2a::y0), xc);
        EXPECT_EQ(screenyR(x0, varn2a::y0), yc);
    }
}

TEST_F(View, ThousandMapUnitsAreSixtyFourPixelsAtStepThirteen) {
    // 1000 map units times scale 0.064 gives 64 pixels.
    EXPECT_DOUBLE_EQ(screenx(x0 + 1000) - screenx(x0), 64.0);
    EXPECT_DOUBLE_EQ(screeny(varn2a::y0 + 1000) - screeny(varn2a::y0), 64.0); // map y grows downward too
    EXPECT_DOUBLE_EQ(screenxR(x0 + 100, varn2a::y0), xc + 100 * scale);
}

TEST_F(View, MapAndScreenAreInverses) {
    for (const double v : {-4000.0, 0.0, 123.25, 39000.0}) {
        EXPECT_NEAR(mapx(screenx(v)), v, 1e-9);
        EXPECT_NEAR(mapy(screeny(v)), v, 1e-9);
        EXPECT_NEAR(screenx(mapx(v)), v, 1e-9);
        EXPECT_NEAR(screeny(mapy(v)), v, 1e-9);
    }
}

TEST_F(View, RotatedPairEqualsThePlainOne) {
    for (const double x : {-300.0, 10499.5, 20000.0})
        for (const double y : {-1.0, 12000.0, 33333.3}) {
            EXPECT_EQ(screenxR(x, y), screenx(x));
            EXPECT_EQ(screenyR(x, y), screeny(y));
        }
}

// Each call reads x0 anew: after x0 moves to 11000, map x 11000 lands on xc.
TEST_F(View, NextCallUsesTheNewView) {
    const double before = screenx(11000);
    x0 = 11000;
    EXPECT_NE(screenx(11000), before);
    EXPECT_EQ(screenx(11000), xc);
}

TEST_F(View, OpeningSetsZoomPicturesAndSwitches) {
    scaleindex = 13;
    // The centre comes from the last two arguments halved, 700 / 2 = 350 and 501 / 2 = 250.5,
    // while the pictures take the first two, 800 x 600.
    openMapView(800, 600, 700, 501);
    EXPECT_EQ(scales[0], 0.0);
    EXPECT_EQ(scales[1], 1.0);
    EXPECT_DOUBLE_EQ(scales[13], 0.064);
    EXPECT_DOUBLE_EQ(scales[22], 0.008);
    EXPECT_DOUBLE_EQ(scales[30], 0.0013);
    EXPECT_DOUBLE_EQ(scale, 0.064);
    EXPECT_EQ(scaleicloseup, 7);
    EXPECT_EQ(scaleiwideview, 22);
    EXPECT_EQ(speedi, 4);
    EXPECT_TRUE(countrynameson && citieson && citynameson && headlineson && borderext);
    EXPECT_TRUE(NarrWinOpen);
    EXPECT_EQ(xc, 350.0);
    EXPECT_EQ(yc, 250.5);
    EXPECT_EQ(mapscreenwid, 800);
    EXPECT_EQ(mapscreenht, 600);
    for (const QImage *img : {&p, &p1, &p2, &pdrag}) {
        EXPECT_EQ(img->size(), QSize(800, 600));
        EXPECT_EQ(img->format(), QImage::Format_RGB32);
    }
    EXPECT_EQ(IDpic.size(), QSize(500, 50));
    EXPECT_EQ(headpic.size(), QSize(800, 100));
    EXPECT_EQ(ctlbackcolor, Color::hex(0x101010));
    EXPECT_EQ(ctlgrey2, Color::hex(0xFDFDFD));
    EXPECT_EQ(headcolor[0], Color::hex(0x000000));
    EXPECT_EQ(headcolor[1], Color::rgb(40, 40, 40)); // 16 + round(23.7)
    EXPECT_EQ(headcolor[5], Color::rgb(135, 135, 135)); // 16 + round(118.5), half away from zero
    EXPECT_EQ(headcolor[10], Color::rgb(253, 253, 253));
    EXPECT_EQ(NActiveBdrs, 0); // no rebuild unless asked
    EXPECT_TRUE(seam.dateTexts.empty());
}

} // namespace
