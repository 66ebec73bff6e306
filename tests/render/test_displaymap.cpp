#include "tests/render/map_fixture.h"

#include "render/displaymap.h"
#include "render/geometry.h"
#include "render/view.h"

using namespace varn2a;
using namespace varntest;

namespace {

class DisplayMap : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        pictures(40, 30);
    }
    void draw(bool cache = true) { displaymap(p, cache); }
    Color px(int x, int y) const { return at(p, x, y); }
    static void geography(Integer i, const std::string &info, const std::string &line) {
        geoinfo[i] = info;
        geodata[i] = line;
    }
};

// ---- ground, geography and water -----------------------------------------------------------

TEST_F(DisplayMap, EmptyStateGivesTheGround) {
    draw();
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(px(x, y), kGround);
}

TEST_F(DisplayMap, GeographyColoursByType) {
    struct Case {
        const char *info;
        int scheme;
        Color colour;
    };
    for (const Case c : {Case{"1,C", 0, kCoast}, Case{"1,I", 0, kCoast}, Case{"9,L,x", 0, kCoast},
                         Case{"1,R", 0, kRiver}, Case{"1,E", 0, kWater}, Case{"1,E", 2, kCoast},
                         Case{"1,Q", 0, kRed}, Case{"Cx", 0, kCoast}}) {
        colorscheme = c.scheme;
        geography(3, c.info, "2,4 12,4");
        draw();
        EXPECT_EQ(px(2, 4), c.colour) << c.info;
        EXPECT_EQ(px(12, 4), c.colour) << c.info;
        EXPECT_EQ(px(13, 4), kGround) << c.info;
    }
}

TEST_F(DisplayMap, TypeXIsDroppedForGood) {
    geography(3, "7,X", "2,4 12,4");
    draw();
    EXPECT_EQ(px(5, 4), kGround);
    EXPECT_EQ(geodata[3], "");
    geoinfo[3] = "7,C"; // even with another type later the line is gone
    draw();
    EXPECT_EQ(px(5, 4), kGround);
}

TEST_F(DisplayMap, ShortEntriesAreSkipped) {
    geography(0, "1,C", "5,5 9,5");
    geography(1, "1,C", "7");
    draw();
    EXPECT_EQ(px(5, 5), kCoast); // entry 0 is drawn too
    EXPECT_EQ(px(7, 0), kGround);
}

TEST_F(DisplayMap, WaterSeedsStopAtTheFirstGap) {
    geography(1, "1,C", "10,0 10,29");
    geography(2, "1,C", "20,0 20,29");
    wtinfo[1] = "1:5,5,10";
    wtinfo[2] = "2:15,5,10";
    wtinfo[4] = "4:25,5,10";
    draw();
    EXPECT_EQ(px(5, 5), kWater);
    EXPECT_EQ(px(15, 20), kWater);
    EXPECT_EQ(px(25, 5), kGround);
    EXPECT_EQ(px(10, 5), kCoast);
}

TEST_F(DisplayMap, SeaAndLakeSeedSizes) {
    struct Case {
        const char *entry;
        double scale;
        Color expected;
    };
    for (const Case c : {Case{"1:100,100,1", 0.13, kWater}, Case{"1:100,100,1", 0.1, kGround},
                         Case{"1:1000,1000,-20", 0.008, kLake},
                         Case{"1:1000,1000,-12", 0.008, kGround}}) {
        identityView(c.scale);
        wtinfo[1] = c.entry;
        draw();
        EXPECT_EQ(px(0, 0), c.expected) << c.entry << " at " << c.scale;
    }
}

TEST_F(DisplayMap, WaterSeedOnTheCoastColourIsNotFilled) {
    geography(1, "1,C", "0,5 39,5");
    wtinfo[1] = "1:4,5,10"; // on the coast line
    draw();
    EXPECT_EQ(px(4, 10), kGround);
    EXPECT_EQ(px(4, 5), kCoast);
}

TEST_F(DisplayMap, ELineIsInvisibleInTheSeaButStillBoundsItAndItsSeeds) {
    geography(1, "1,E", "10,0 10,29");
    wtinfo[1] = "1:5,5,10";
    addRegion(8, "10,20,50", 3); // seed on the E line: skipped
    draw();
    EXPECT_EQ(px(5, 5), kWater);
    EXPECT_EQ(px(10, 5), kWater);
    EXPECT_EQ(px(15, 5), kGround);
    EXPECT_EQ(px(10, 20), kWater);
}

// ---- borders --------------------------------------------------------------------------------

// A horizontal border from map x 0 to map x len at y 0, starting at picture (10, 10.5).
class Borders : public DisplayMap {
protected:
    void horizontal(Integer signedId, int len, double s) {
        identityView(s);
        xc = 10.0;
        yc = 10.5;
        addBorder(signedId, "0,0 " + std::to_string(len) + ",0", 0, 0, len, 0);
    }
};

TEST_F(Borders, LooseEndsGrowAboveZeroPointZeroEight) {
    horizontal(1, 100, 0.1); // 10 px long; the ends grow by 0.5 px
    draw();
    EXPECT_EQ(px(9, 10), kBlack);
    EXPECT_EQ(px(20, 10), kBlack);
    EXPECT_EQ(px(21, 10), kGround);
    EXPECT_EQ(px(8, 10), kGround);
}

TEST_F(Borders, NoGrowthAtZeroPointZeroEight) {
    horizontal(1, 125, 0.08);
    draw();
    EXPECT_EQ(px(9, 10), kGround);
    EXPECT_EQ(px(10, 10), kBlack);
    EXPECT_EQ(px(20, 10), kBlack);
}

TEST_F(Borders, NoGrowthWhenSwitchedOff) {
    borderext = false;
    horizontal(1, 100, 0.1);
    draw();
    EXPECT_EQ(px(9, 10), kGround);
}

TEST_F(Borders, FivePixelsAtScaleOne) {
    horizontal(1, 10, 1.0);
    draw();
    for (int x = 5; x <= 25; ++x) EXPECT_EQ(px(x, 10), kBlack) << x;
    EXPECT_EQ(px(4, 10), kGround);
    EXPECT_EQ(px(26, 10), kGround);
    EXPECT_EQ(px(15, 9), kGround); // thin
}

TEST_F(Borders, ThickStrokesAboveZeroPointZeroThree) {
    horizontal(-1, 300, 0.033);
    draw();
    EXPECT_EQ(px(10, 10), kBlack);
    EXPECT_EQ(px(10, 9), kBlack); // one up
    EXPECT_EQ(px(9, 10), kBlack); // one left
    EXPECT_EQ(px(19, 9), kBlack);
    EXPECT_EQ(px(9, 9), kGround);
}

TEST_F(Borders, NoThickStrokesAtZeroPointZeroTwoSix) {
    horizontal(-1, 300, 0.026);
    draw();
    EXPECT_EQ(px(10, 10), kBlack);
    EXPECT_EQ(px(10, 9), kGround);
    EXPECT_EQ(px(9, 10), kGround);
}

TEST_F(Borders, ThinBorderGetsNoExtraStrokes) {
    horizontal(1, 300, 0.033);
    draw();
    EXPECT_EQ(px(10, 9), kGround);
}

TEST_F(Borders, EndMeetingAnEarlierBorderIsNotLengthened) {
    addBorder(1, "10,5 10,25", 10, 5, 10, 25);
    addBorder(2, "10,15 20,15", 10, 15, 20, 15);
    draw();
    EXPECT_EQ(px(10, 0), kBlack); // both ends of the first grow by 5
    EXPECT_EQ(px(10, 29), kBlack);
    for (int x = 5; x < 10; ++x) EXPECT_EQ(px(x, 15), kGround) << x;
    for (int x = 11; x <= 25; ++x) EXPECT_EQ(px(x, 15), kBlack) << x;
    EXPECT_EQ(px(26, 15), kGround);
}

TEST_F(Borders, MiddlePointsAreNotLengthened) {
    addBorder(1, "10,10 20,10 20,20", 10, 10, 20, 20);
    draw();
    EXPECT_EQ(px(5, 10), kBlack);
    EXPECT_EQ(px(21, 10), kGround);
    EXPECT_EQ(px(20, 25), kBlack);
    EXPECT_EQ(px(20, 26), kGround);
}

TEST_F(Borders, BoxMustReachIntoThePicture) {
    struct Case {
        double x1, y1, x2, y2;
        bool drawn;
    };
    for (const Case c : {Case{-10, 0, 0, 10, false}, Case{-10, 0, 1, 10, true},
                         Case{0, -10, 10, 0, false}, Case{40, 0, 50, 10, false},
                         Case{39, 29, 50, 40, true}, Case{0, 30, 10, 40, false}}) {
        NActiveBdrs = 0;
        addBorder(1, "5,5 15,5", c.x1, c.y1, c.x2, c.y2);
        draw();
        EXPECT_EQ(px(10, 5) == kBlack, c.drawn) << c.x1 << "," << c.y1 << "," << c.x2;
    }
}

// ---- political fills ------------------------------------------------------------------------

TEST_F(DisplayMap, RegionFillStopsAtADiagonalBorder) {
    borderext = false;
    addBorder(1, "0,0 29,29", 0, 0, 29, 29);
    addBorder(2, "29,29 29,0", 29, 0, 29, 29);
    addRegion(5, "20,5,10", 7);
    draw();
    EXPECT_EQ(px(20, 5), political(7));
    EXPECT_EQ(px(28, 27), political(7));
    EXPECT_EQ(px(5, 20), kGround);
    EXPECT_EQ(px(1, 0), political(7));
    EXPECT_EQ(px(0, 1), kGround);
    EXPECT_EQ(px(35, 5), kGround);
}

TEST_F(DisplayMap, RegionSeedSizes) {
    for (const double s : {0.064, 0.05}) {
        identityView(s);
        NActivePts = 0;
        addRegion(5, "100,100,1", 2);
        draw();
        EXPECT_EQ(px(0, 0) == political(2), s == 0.064) << s;
    }
}

TEST_F(DisplayMap, SeedsOnTheLastPixelAreUsedAndBeyondAreNot) {
    struct Case {
        double xc;
        bool used;
    };
    // The seed at map (0, 5) lands at picture x = xc.
    for (const Case c : {Case{39.0, true}, Case{39.5, false}, Case{0.0, true}, Case{-0.5, false}}) {
        xc = c.xc;
        wtinfo[1].clear();
        NActivePts = 0;
        addRegion(5, "0,5,10", 2);
        draw();
        EXPECT_EQ(px(20, 20) == political(2), c.used) << "region seed at " << c.xc;
        NActivePts = 0;
        wtinfo[1] = "1:0,5,10";
        draw();
        EXPECT_EQ(px(20, 20) == kWater, c.used) << "water seed at " << c.xc;
    }
}

// A region is passed over only when none of its seeds can land on the picture: seeds beyond two
// different edges span the picture without one on it; one seed on it is enough; a coordinate
// beyond 32 bits keeps no box. The turned view (no plain placement) must agree.
TEST_F(DisplayMap, RegionsWithSeedsAroundThePicture) {
    struct Case {
        const char *seeds;
        bool filled;
    };
    const Case cases[] = {
        {"-5,-5,10 60,50,10", false},            // above left and below right
        {"-5,20,10 60,20,10", false},            // left and right, on a row of the picture
        {"20,-9,10 20,45,10", false},            // above and below
        {"-5,-5,10 20,20,10 60,50,10", true},    // and one on it
        {"20,20,10 9999999999,5,10", true},      // a coordinate beyond 32 bits
        {"-9999999999,5,10 -5,5,10", false},     // the same, all off the picture
        {"39,29,10", true},                      // the corners, and just beyond them
        {"40,29,10", false},
        {"39,30,10", false},
        {"0,0,10", true},
        {"-1,0,10", false},
        {"0,-1,10", false},
    };
    for (const bool turned : {false, true}) {
        for (const Case &c : cases) {
            identityView(1.0);
            if (turned) sinR = 1e-300; // turned by next to nothing: the same pixels, placed
                                       // through the whole transform
            NActivePts = 0;
            addRegion(5, c.seeds, 2);
            draw();
            EXPECT_EQ(px(10, 10) == political(2), c.filled) << c.seeds << " turned " << turned;
        }
    }
}

TEST_F(DisplayMap, SeedBoxesFollowTheSeeds) {
    struct Case {
        const char *line;
        SeedBox::Kind kind;
        std::int32_t x1, y1, x2, y2;
    };
    const Case cases[] = {
        {"3:5,6,1", SeedBox::bounded, 5, 6, 5, 6},
        {"3:5,6,1 -2,40,1 9,-7,1", SeedBox::bounded, -2, -7, 9, 40},
        {"3:", SeedBox::bounded, 0, 0, 0, 0}, // one empty piece: a seed at 0, 0
        {"3 5,6,1", SeedBox::none, 0, 0, 0, 0},
        {"3:1,2,1 2147483647,-2147483648,1", SeedBox::bounded, 1, -2147483648, 2147483647, 2},
        {"3:1,2,1 2147483648,2,1", SeedBox::unknown, 0, 0, 0, 0},
        {"3:1,-2147483649,1", SeedBox::unknown, 0, 0, 0, 0},
    };
    for (const Case &c : cases) {
        ptinfo[3] = c.line;
        const SeedBox b = seedBoxOf(3);
        EXPECT_EQ(b.kind, c.kind) << c.line;
        if (c.kind != SeedBox::bounded) continue;
        EXPECT_EQ(b.x1, c.x1) << c.line;
        EXPECT_EQ(b.y1, c.y1) << c.line;
        EXPECT_EQ(b.x2, c.x2) << c.line;
        EXPECT_EQ(b.y2, c.y2) << c.line;
    }
    ptinfo[3] = "3:20,20,10";
    EXPECT_EQ(seedBoxOf(3).y2, 20);
    ptinfo[3][6] = '5'; // an edit in place through the index operator
    EXPECT_EQ(seedBoxOf(3).y2, 25);
    EXPECT_THROW(seedBoxOf(ptinfo.capacity() + 1), IndexFailure);
    EXPECT_THROW(seedBoxOf(-1), IndexFailure);
}

TEST_F(DisplayMap, SecondSeedOfAFilledRegionFillsNothing) {
    addRegion(5, "3,3,10 30,20,10", 2);
    draw();
    EXPECT_EQ(lastDrawStats().fills, 1);
    EXPECT_EQ(lastDrawStats().filledPixels, 40 * 30);
}

TEST_F(DisplayMap, RegionSeedOnALakeFillsTheLake) {
    geography(1, "1,L", "10,10 20,10 20,20 10,20 10,10");
    wtinfo[1] = "1:15,15,-50";
    addRegion(5, "15,15,10", 9);
    draw();
    EXPECT_EQ(px(15, 15), political(9));
    EXPECT_EQ(px(5, 5), kGround);
}

TEST_F(DisplayMap, RegionSeedsOnLineColoursAreSkipped) {
    for (const Color c : {kBlack, kWater, kCoast, kRiver}) {
        geography(1, c == kRiver ? "1,R" : c == kCoast ? "1,C" : "1,E", "0,5 39,5");
        NActiveBdrs = 0;
        if (c == kBlack) {
            geodata[1].clear();
            addBorder(1, "0,5 39,5", 0, 5, 39, 5);
        }
        NActivePts = 0;
        addRegion(5, "7,5,10", 4);
        draw();
        EXPECT_EQ(px(7, 10), kGround);
    }
}

TEST_F(DisplayMap, SeedsUseThePaletteInForce) {
    addRegion(5, "3,3,10", 4);
    clrlist[4] = nearWhite(4);
    draw();
    EXPECT_EQ(px(3, 3), nearWhite(4));
}

// ---- caches, label and view rectangle --------------------------------------------------------

TEST_F(DisplayMap, CachesHoldTheBaseMapAndTheMapWithoutNames) {
    geography(1, "1,C", "0,2 39,2");
    addBorder(1, "0,20 39,20", 0, 20, 39, 20);
    addRegion(5, "5,25,10", 3);
    draw(true);
    EXPECT_EQ(at(p2, 5, 2), kCoast);
    EXPECT_EQ(at(p2, 5, 20), kGround);
    EXPECT_EQ(at(p2, 5, 25), kGround);
    EXPECT_EQ(at(p1, 5, 20), kBlack);
    EXPECT_EQ(at(p1, 5, 25), political(3));
    EXPECT_EQ(p1, p);
}

TEST_F(DisplayMap, ExportDrawingLeavesTheCachesAlone) {
    const QImage before1 = p1.copy(), before2 = p2.copy();
    QImage exportPic(60, 50, QImage::Format_RGB32);
    addRegion(5, "5,25,10", 3);
    IDfadeout = 12;
    displaymap(exportPic, false);
    EXPECT_EQ(p1, before1);
    EXPECT_EQ(p2, before2);
    EXPECT_EQ(at(exportPic, 59, 49), political(3));
    EXPECT_EQ(IDfadeout, 0);
    EXPECT_EQ(seam.hides, 1);
    EXPECT_EQ(seam.viewRects.size(), 1u);
}

TEST_F(DisplayMap, ViewRectangleOfTheCanvas) {
    x0 = 100;
    varn2a::y0 = 50;
    scale = 0.5;
    seam.canvasW = 30;
    seam.canvasH = 20;
    draw();
    ASSERT_EQ(seam.viewRects.size(), 1u);
    const auto r = seam.viewRects[0];
    EXPECT_EQ(r.x1, 140); // mapx(20)
    EXPECT_EQ(r.y1, 90);
    EXPECT_EQ(r.x2, 200); // mapx(50)
    EXPECT_EQ(r.y2, 130);
}

TEST_F(DisplayMap, ViewRectangleWithoutAWindowUsesThePictureLessItsMargins) {
    xc = 0.5; // mapx(20) = 19.5: truncated
    draw();
    ASSERT_EQ(seam.viewRects.size(), 1u);
    const auto r = seam.viewRects[0];
    EXPECT_EQ(r.x1, 19);
    EXPECT_EQ(r.y1, 20);
    EXPECT_EQ(r.x2, 19); // canvas 0 x -10: mapx(20), mapy(10)
    EXPECT_EQ(r.y2, 10);
    mapscreenwid = 140;
    mapscreenht = 90;
    draw();
    EXPECT_EQ(seam.viewRects[1].x2, 119);
    EXPECT_EQ(seam.viewRects[1].y2, 70);
}

TEST_F(DisplayMap, CachedParseFollowsChangedData) {
    addBorder(1, "0,5 39,5", 0, 0, 40, 30);
    draw();
    EXPECT_EQ(px(20, 5), kBlack);
    bdrdata[1] = "0,7 39,7";
    draw();
    EXPECT_EQ(px(20, 5), kGround);
    EXPECT_EQ(px(20, 7), kBlack);
    addRegion(3, "20,20,10", 6);
    draw();
    EXPECT_EQ(px(20, 20), political(6));
    ptinfo[3] = "3:20,2,10";
    draw();
    EXPECT_EQ(px(20, 20), kGround);
    EXPECT_EQ(px(20, 2), political(6));
    NActivePts = 0;
    wtinfo[1] = "1:20,20,10";
    draw();
    EXPECT_EQ(px(20, 20), kWater);
    wtinfo[1] = "1:20,20,-9"; // same length, now a lake
    draw();
    EXPECT_EQ(px(20, 20), kLake);
}

TEST_F(DisplayMap, CachedParseFollowsAnEditInPlace) {
    addRegion(3, "20,20,10", 6);
    draw();
    EXPECT_EQ(px(20, 20), political(6));
    EXPECT_EQ(seedsOf(3).front().y, 20);
    ptinfo[3][6] = '5'; // "3:20,25,10": same length, same buffer, through the index operator
    EXPECT_EQ(seedsOf(3).front().y, 25);
    addBorder(1, "0,22 39,22", 0, 0, 40, 30);
    draw();
    EXPECT_EQ(px(20, 20), kGround);
    EXPECT_EQ(px(20, 25), political(6));
    EXPECT_EQ(polylineOf(PolylineSource::border, 1).back().y, 22);
}

} // namespace
