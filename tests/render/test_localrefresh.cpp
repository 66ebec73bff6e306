// The incremental redraw: erase, marks near the zones, borders, refills and seam repair, checked
// pixel for pixel against a full drawing of the same state where the two must agree.
#include "tests/evolution/step_fixture.h"

#include "render/localrefresh.h"
#include "render/zones.h"
#include "store/state.h"

#include <cmath>

namespace {

using namespace varn2a;
using varntest::kBlack;
using varntest::kGround;
using varntest::political;

class RedrawTest : public varntest::StepTest {
protected:
    void SetUp() override {
        StepTest::SetUp();
        threeRegionMap();
    }
    // Zone slot gets the rectangle; the list holds slots 1..count.
    static void setZone(Integer slot, double x1, double y1, double x2, double y2, Integer count) {
        zone[slot]->x1 = x1;
        zone[slot]->y1 = y1;
        zone[slot]->x2 = x2;
        zone[slot]->y2 = y2;
        Nzones = count;
    }
    static void groundPictures() {
        for (QImage *img : {&p1, &p2}) img->fill(QColor::fromRgb(kGround.argb()));
    }
    // Region id alone in the point set with these seeds, over blank pictures.
    static void onlyRegion(Integer id, const std::string &seeds, Integer palette) {
        region(id, seeds);
        NActivePts = 0;
        activeRegion(id, palette);
        groundPictures();
    }
    static void mark(Integer slot) {
        ActiveBdrawnow[slot] = true;
        somebdraw = true;
    }
    static void markRegion(Integer slot) {
        ActivePtnow[slot] = true;
        somepaint = true;
    }
    void expectLikeFullDrawing() {
        const varntest::PixelDiff d = varntest::pictureDiff(p1, freshP1());
        EXPECT_EQ(d.count, 0) << d.text();
    }
    static void expectAllClear() {
        EXPECT_EQ(Nzones, 0);
        EXPECT_FALSE(somebdraw);
        EXPECT_FALSE(somepaint);
        for (Integer k = 1; k <= NActiveBdrs; ++k) EXPECT_FALSE(ActiveBdrawnow[k]);
        for (Integer k = 1; k <= NActivePts; ++k) EXPECT_FALSE(ActivePtnow[k]);
    }
};

TEST_F(RedrawTest, AddedBorderAndRegionDrawnOverThePicture) {
    activeBorder(1);
    activeRegion(10, 1);
    activeRegion(12, 2);
    drawAll();
    ASSERT_EQ(at(p1, 10, 30), political(1));
    const QImage before = p1.copy();
    activeBorder(2);
    mark(2);
    ActiveClr[1] = 3; // region 10 recoloured
    markRegion(1);
    activeRegion(11, 4);
    markRegion(3);
    localrefresh();
    EXPECT_TRUE(localrefchanges);
    expectLikeFullDrawing();
    EXPECT_EQ(at(p1, 45, 20), at(before, 45, 20)); // no erase, no repair on the right
    expectAllClear();
}

TEST_F(RedrawTest, RemovedBorderErasedAndRepaired) {
    threeRegionsActive();
    drawAll();
    // Border 2 ends and region 11 takes the colour of 10: the step's zone and mark.
    invalidatezone(2);
    NActiveBdrs = 1;
    ActiveClr[2] = 1;
    markRegion(2);
    localrefresh();
    EXPECT_TRUE(localrefchanges);
    expectLikeFullDrawing();
    EXPECT_EQ(at(p1, 10, 20), political(1));
    expectAllClear();
}

// A border that ends over blank land, with nothing else within reach of its zone: the erase alone
// changes the map, so the step must recompose the displayed one.
TEST_F(RedrawTest, EraseAloneCountsAsAChange) {
    activeBorder(2);
    drawAll();
    ASSERT_EQ(at(p1, 10, 20), kBlack);
    invalidatezone(1);
    NActiveBdrs = 0;
    localrefchanges = false;
    localrefresh();
    EXPECT_TRUE(localrefchanges);
    EXPECT_EQ(at(p1, 10, 20), kGround);
    expectLikeFullDrawing();
}

TEST_F(RedrawTest, NothingToDoChangesNothing) {
    activeBorder(1);
    activeRegion(10, 1);
    drawAll();
    const QImage before = p1.copy();
    localrefchanges = false;
    localrefresh();
    EXPECT_FALSE(localrefchanges);
    EXPECT_EQ(varntest::pictureDiff(p1, before).count, 0);
}

TEST_F(RedrawTest, ZoneMarksBordersAndSeedsWithinFivePixels) {
    // Zone x 20..24: border 1 (x = 30) lies 6 pixels off, region 10's seed (x 10) 10 off; a seed
    // at x = 28 lies within 5 pixels.
    activeBorder(1);
    activeBorder(2);
    activeRegion(10, 1);
    region(13, at16("28,25,5", true));
    activeRegion(13, 5);
    drawAll();
    setZone(1, 20, 0, 24, 39, 1);
    localrefresh();
    expectLikeFullDrawing();
    EXPECT_EQ(at(p1, 22, 10), political(1)); // seam repair from the outside
    EXPECT_EQ(at(p1, 22, 30), political(5)); // refilled from the marked seed
}

TEST_F(RedrawTest, ZoneFindsSeedsOfRegionsActiveSinceTheLastRedrawAndInAnyView) {
    // Region 13 becomes active after a redraw has looked up the regions near its zones, so that
    // lookup does not hold it; then the same in a view turned by a hair, where every region is read.
    for (const bool turned : {false, true}) {
        SCOPED_TRACE(turned);
        cosR = turned ? std::nextafter(1.0, 0.0) : 1.0;
        NActiveBdrs = NActivePts = 0;
        activeBorder(1);
        activeBorder(2);
        activeRegion(10, 1);
        region(13, at16("28,25,5", true));
        drawAll();
        setZone(1, 0, 0, 3, 3, 1);
        localrefresh();
        activeRegion(13, 5); // not marked: only the zone below brings it in
        setZone(1, 20, 0, 24, 39, 1);
        localrefresh();
        EXPECT_EQ(at(p1, 22, 30), political(5));
        expectLikeFullDrawing();
    }
    cosR = 1.0;
}

TEST_F(RedrawTest, EndExtensionAndThickStrokeThresholds) {
    struct Case {
        double scale;
        bool extended;
        bool thick;
    };
    const Case cases[] = {{0.2, true, true}, {0.08, false, true}, {0.031, false, true},
                          {0.03, false, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.scale);
        identityView(c.scale);
        border(5, "100,100 250,100"); // picture x 100s to 250s at y 100s
        NActiveBdrs = 0;
        activeBorder(-5);
        groundPictures();
        mark(1);
        localrefresh();
        const int y = int(100 * c.scale), xa = int(100 * c.scale), xc = int(250 * c.scale);
        EXPECT_EQ(at(p1, xa, y), kBlack);
        EXPECT_EQ(at(p1, xc, y), kBlack);
        // 5 x scale = 1 pixel at scale 0.2, as the full drawing lengthens its loose ends.
        EXPECT_EQ(at(p1, xa - 1, y) == kBlack, c.extended || c.thick);
        EXPECT_EQ(at(p1, xc + 1, y) == kBlack, c.extended);
        EXPECT_EQ(at(p1, xa, y - 1) == kBlack, c.thick);
    }
}

TEST_F(RedrawTest, SeedSizeAndLastColumn) {
    struct Case {
        double scale;
        std::string seed;
        int px, py;
        bool filled;
    };
    const Case cases[] = {
        {0.05, "400,400,1", 20, 20, false}, // s x scale = 0.05 exactly
        {0.05, "400,400,2", 20, 20, true},
        {0.5, "118,40,1", 59, 20, true},  // px = W - 1: the last column
        {0.5, "119,40,1", 59, 20, false}, // px = W - 0.5: past it, as a full drawing takes it
        {0.5, "120,40,1", 59, 20, false}, // px = W: one past the last column
        {0.5, "40,78,1", 20, 39, true},   // py = H - 1: the last row
        {0.5, "40,79,1", 20, 39, false},  // py = H - 0.5
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.seed);
        identityView(c.scale);
        onlyRegion(20, c.seed, 6);
        markRegion(1);
        localrefresh();
        EXPECT_EQ(at(p1, c.px, c.py) == political(6), c.filled);
        EXPECT_FALSE(ActivePtnow[1]);
    }
}

TEST_F(RedrawTest, MarkedBorderOffThePictureIsNotDrawn) {
    border(7, at16("100,10 120,10"));
    activeBorder(7);
    p1.fill(QColor::fromRgb(kGround.argb()));
    const QImage before = p1.copy();
    mark(1);
    localrefresh();
    EXPECT_EQ(varntest::pictureDiff(p1, before).count, 0);
    EXPECT_FALSE(ActiveBdrawnow[1]);
    EXPECT_FALSE(somebdraw);
}

TEST_F(RedrawTest, SeamRepairPairs) {
    // The zone x 20..39, y 10..29 over a picture of two areas: left of x = 30 the outside colour,
    // right of it the colour under test; p2 is blank ground. An active region's seed at (5, 5)
    // lies in the outside land (a piece without one would be a leftover the repair does not
    // spread); no slot is near enough to be marked.
    region(21, at16("5,5,5", true));
    NActivePts = 0;
    activeRegion(21, 1);
    const Color red = Color::hex(0xFF0000);
    struct Case {
        const char *what;
        Color outside;
        Color inside;     // what the zone shows after the erase (p2)
        Color insideAfter;
        Color outsideAfter;
    };
    const Case cases[] = {
        {"blank inside takes the outside colour", political(1), kGround, political(1),
         political(1)},
        {"coloured inside spreads outside", political(1), political(2), political(2), political(2)},
        {"equal colours", political(1), political(1), political(1), political(1)},
        {"border outside", kBlack, kGround, kGround, kBlack},
        {"water outside", varntest::kWater, kGround, kGround, varntest::kWater},
        {"red outside", red, kGround, kGround, red},
        {"coast inside", political(1), varntest::kCoast, varntest::kCoast, political(1)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        p1.fill(QColor::fromRgb(c.outside.argb()));
        p2.fill(QColor::fromRgb(c.inside.argb()));
        setZone(1, 20, 10, 39, 29, 1);
        localrefresh();
        EXPECT_EQ(at(p1, 30, 20), c.insideAfter);
        EXPECT_EQ(at(p1, 5, 5), c.outsideAfter);
    }
}

TEST_F(RedrawTest, FullZoneListRedrawsTheWholePicture) {
    threeRegionsActive();
    drawAll();
    // Region 12 recoloured, border 2 gone; the zones overflow the list.
    ActiveClr[3] = 7;
    markRegion(3);
    for (Integer i = 0; i <= kMaxZones; ++i) invalidatezone(2);
    ASSERT_TRUE(zonesCoverPicture());
    NActiveBdrs = 1;
    localrefresh();
    expectLikeFullDrawing();
    expectAllClear();
    EXPECT_FALSE(zonesCoverPicture());
}

// With many zones the marks near them are looked up through cells of the picture; the margin test
// stays exact: a box or seed 5 pixels off a zone's edge is not near it, one a sixteenth closer is.
TEST_F(RedrawTest, MarginsAreExactWithManyZones) {
    pictures(200, 120);
    const double zones[][4] = {{10, 10, 20, 20},  {100, 10, 110, 20},  {10, 90, 20, 100},
                               {100, 90, 110, 100}, {160, 50, 170, 60}, {60, 50, 70, 60}};
    auto listZones = [&](int count) {
        for (int i = 0; i < count; ++i)
            setZone(i + 1, zones[i][0], zones[i][1], zones[i][2], zones[i][3], count);
    };
    // Around the last zone (60..70 x 50..60): lines at x = 75 and y = 65 lie on the margin, the
    // ones a sixteenth of a pixel inside it reach into it (map units are picture pixels x 16).
    border(21, "1200,640 1200,1120"); // x = 75
    border(22, "1199,640 1199,1120"); // x = 74.94
    border(23, "640,1040 1440,1040"); // y = 65
    border(24, "640,1039 1440,1039"); // y = 64.94
    for (const int count : {1, 6}) {
        SCOPED_TRACE(count);
        NActiveBdrs = 0;
        for (Integer b : {21, 22, 23, 24}) activeBorder(b);
        groundPictures();
        listZones(count);
        if (count == 1) setZone(1, 60, 50, 70, 60, 1);
        localrefresh();
        EXPECT_EQ(at(p1, 75, 70), kGround);
        EXPECT_EQ(at(p1, 74, 70), kBlack);
        EXPECT_EQ(at(p1, 85, 65), kGround);
        EXPECT_EQ(at(p1, 85, 64), kBlack);
    }
    // Seeds: at x = 55 (on the margin) and a sixteenth further right.
    struct SeedCase {
        const char *seed;
        bool refilled;
    };
    const SeedCase seeds[] = {{"880,880,5", false}, {"881,880,5", true}, {"1040,1040,5", false},
                              {"1040,1039,5", true}};
    NActiveBdrs = 0;
    for (const SeedCase &s : seeds) {
        SCOPED_TRACE(s.seed);
        onlyRegion(30, s.seed, 9);
        listZones(6);
        localrefresh();
        EXPECT_EQ(at(p1, 150, 110) == political(9), s.refilled);
    }
}

} // namespace
