// Time steps seen on the map pictures: after any steps forward and back, p1 is the map a full
// drawing of the same state gives, and p is p1 with the names whenever p1 changed.
#include "tests/evolution/step_fixture.h"

#include "evolution/step.h"
#include "render/colorscheme.h"
#include "render/localrefresh.h"
#include "render/names.h"
#include "store/state.h"

namespace {

using namespace varn2a;
using varntest::kBlack;
using varntest::kGround;
using varntest::political;

class StepPixelTest : public varntest::StepTest {
protected:
    void SetUp() override {
        StepTest::SetUp();
        threeRegionMap();
    }
    // Draws the start state whole, as a jump leaves it.
    void start() {
        drawAll();
        seam.repaints = 0;
    }
    void expectLikeFullDrawing(const char *when) {
        SCOPED_TRACE(when);
        const varntest::PixelDiff d = varntest::pictureDiff(p1, freshP1());
        EXPECT_EQ(d.count, 0) << d.text();
        QImage composed = p1.copy();
        displaymaptext(composed, false);
        const varntest::PixelDiff shown = varntest::pictureDiff(p, composed);
        EXPECT_EQ(shown.count, 0) << "displayed map: " << shown.text();
    }
    // Draws the start state and steps onto the tenth that holds these tokens; returns p1 of a full
    // drawing of the new state.
    QImage stepOnto(const std::string &tokensOfTheTenth) {
        start();
        tokens(15001, tokensOfTheTenth);
        stepForward();
        return freshP1();
    }
    // Draws the start state, then steps onto the tenth that holds these tokens and back, each
    // step compared with a full drawing; after each step its own check runs.
    template <typename Forward, typename Backward>
    void thereAndBack(const std::string &tokensOfTheTenth, Forward afterForward,
                      Backward afterBackward) {
        start();
        tokens(15001, tokensOfTheTenth);
        stepForward();
        afterForward();
        expectLikeFullDrawing("forward");
        stepBackward();
        afterBackward();
        expectLikeFullDrawing("backward");
    }
};

// A fill that ends leaves its region blank, as a full drawing does; before, the region kept its
// colour and a click on it named the former polity.
TEST_F(StepPixelTest, RegionWhoseFillEndsTurnsBlank) {
    threeRegionsActive();
    thereAndBack(
        "po12:2,0",
        [&] {
            EXPECT_EQ(at(p1, 45, 20), kGround);
            EXPECT_EQ(seam.repaints, 1);
        },
        [&] { EXPECT_EQ(at(p1, 45, 20), political(2)); });
}

// A seed on a lake fills the lake with the region's colour; when the fill ends, the lake shows its
// own colour again, as in a full drawing.
TEST_F(StepPixelTest, RegionThatCoveredALakeEnds) {
    geoinfo[1] = "1,L";
    geodata[1] = at16("40,25 50,25 50,35 40,35 40,25");
    wtinfo[1] = "1:" + at16("45,30") + ",-100";
    region(12, at16("45,20,5 45,30,5", true));
    activeBorder(1);
    activeRegion(10, 1);
    activeRegion(12, 2);
    thereAndBack(
        "po12:2,0",
        [&] {
            EXPECT_EQ(at(p1, 45, 30), varntest::kLake);
            EXPECT_EQ(at(p1, 45, 20), kGround);
        },
        [&] { EXPECT_EQ(at(p1, 45, 30), political(2)); });
}

// Regions 10 and 11 share a colour and no border; 11's fill ends as the border between them
// begins. The blanking of 11 takes the whole area of that colour with it, and 10 is filled again.
TEST_F(StepPixelTest, RegionEndsWhereItsNeighbourHasTheSameColour) {
    activeBorder(1);
    activeRegion(10, 1);
    activeRegion(11, 1);
    activeRegion(12, 2);
    thereAndBack(
        "bi2 po11:1,0",
        [&] {
            EXPECT_EQ(at(p1, 10, 10), political(1));
            EXPECT_EQ(at(p1, 10, 30), kGround);
        },
        [&] { EXPECT_EQ(at(p1, 10, 30), political(1)); });
}

// In colour scheme 5 a membership token changes the palette entry earlier in the same tenth: the
// ending region is still found by the colour the map shows.
TEST_F(StepPixelTest, RegionEndsAsItsPaletteEntryChanges) {
    colorscheme = 5;
    clrlist[5] = clrlist2[5];
    activeBorder(1);
    activeRegion(10, 1);
    activeRegion(12, 5);
    thereAndBack(
        "ei5 po12:5,0", [&] { EXPECT_EQ(at(p1, 45, 20), kGround); },
        [&] { EXPECT_EQ(at(p1, 45, 20), clrlist2[5]); });
}

// A border that ends over blank land with nothing else within reach: p1 loses it, and so must
// the displayed map.
TEST_F(StepPixelTest, BorderEndingOverBlankLandLeavesTheDisplayedMap) {
    activeBorder(2);
    thereAndBack(
        "bo2",
        [&] {
            EXPECT_EQ(at(p, 10, 20), kGround);
            EXPECT_EQ(seam.repaints, 1);
        },
        [&] { EXPECT_EQ(at(p, 10, 20), kBlack); });
}

// In the grey and near-white schemes and in scheme 5 the step fills with the scheme's palette and
// stops at the scheme's line colours, as the full drawing does.
TEST_F(StepPixelTest, StepsInEveryColourScheme) {
    geoinfo[1] = "1,C";
    geodata[1] = at16("40,25 50,25 50,35 40,35 40,25");
    EUmem[2]->status = true;
    for (const Integer scheme : {0, 2, 4, 5}) {
        SCOPED_TRACE(scheme);
        useColorScheme(scheme);
        EXPECT_EQ(coastcolor, scheme == 0 ? coastcolor0 : coastcolor1);
        EXPECT_EQ(clrlist[2], scheme == 0 || scheme == 5 ? clrlist0[2]
                              : scheme == 2              ? clrlist1[2]
                                                         : clrlist2[2]);
        NActiveBdrs = NActivePts = 0;
        DChanges[slotOf(15001)].clear();
        maindate = 1500.0;
        threeRegionsActive();
        thereAndBack("pc11:3,1 bo2 pc12:2,3", [] {}, [] {});
    }
}

// Conquest: region 11 takes the colour of 10 and the border between them ends; a thick border
// thins; region 13 appears behind a new border, 12 joins it, 13 ends; a name is shown over it all.
TEST_F(StepPixelTest, RunOfStepsKeepsTheFullDrawing) {
    border(3, at16("31,10 59,10"));
    region(13, at16("45,5,3", true));
    auto pl = addPlace("Regnum");
    pl->xlab = 16 * 40.0;
    pl->ylab = 16 * 30.0;
    pl->fontsize = 10;
    pl->active = true;
    identityView(kScale);
    activeBorder(-1);
    activeBorder(2);
    activeRegion(10, 1);
    activeRegion(11, 3);
    activeRegion(12, 2);
    start();
    tokens(15001, "pc11:3,1 bo2");
    tokens(15002, "bd1");
    tokens(15003, "bi3 pi13:0,4");
    tokens(15004, "pc12:2,4 bo3");
    tokens(15005, "bi3 po13:4,0");
    for (int i = 0; i < 5; ++i) {
        stepForward();
        expectLikeFullDrawing("forward");
    }
    for (int i = 0; i < 5; ++i) {
        stepBackward();
        expectLikeFullDrawing("backward");
    }
}

// A new border is drawn over the picture as it is. When it cuts a piece off a filled area and no
// seed lies in that piece, the piece goes blank, as a full drawing leaves it; the part with the
// seed keeps its colour. The piece may be large: a border near the picture's edge parts a strip
// of hundreds of pixels from a region whose seeds lie elsewhere.
TEST_F(StepPixelTest, PieceCutOffWithoutASeedGoesBlank) {
    struct Case {
        const char *what;
        const char *line; // border 4, in picture pixels
        int pieceX, pieceY;
    };
    for (const Case &c : {Case{"a corner of 45 pixels", "50,0 59,9", 57, 1},
                          Case{"a strip of 840 pixels along the bottom edge", "0,25 59,25", 30, 35},
                          Case{"the right part, 760 pixels", "40,0 40,39", 50, 20}}) {
        SCOPED_TRACE(c.what);
        NActiveBdrs = NActivePts = 0;
        DChanges[slotOf(15001)].clear();
        maindate = 1500.0;
        border(4, at16(c.line));
        activeRegion(10, 1);
        const QImage fresh = stepOnto("bi4");
        EXPECT_EQ(at(fresh, c.pieceX, c.pieceY), kGround);
        EXPECT_EQ(at(p1, c.pieceX, c.pieceY), kGround);
        EXPECT_EQ(at(p1, 10, 10), political(1));
        EXPECT_EQ(varntest::pictureDiff(p1, fresh).count, 0);
    }
}

// A piece that a new border cuts off but that is still open to land of another colour (no line
// between them) is left to the seam repair: only pieces closed by lines go blank.
TEST_F(StepPixelTest, PieceCutOffButOpenToItsNeighbourKeepsItsColour) {
    border(4, at16("50,0 59,9"));
    activeRegion(10, 1);
    start();
    // A strip of another colour in the corner the border cuts off, touching the piece without a
    // line: the piece is not closed.
    PixelSurface s(p1);
    for (int y = 0; y < 3; ++y) s.set(59, y, political(2));
    tokens(15001, "bi4");
    stepForward();
    EXPECT_EQ(at(p1, 57, 1), political(1));
}

// The seam repair compares a zone's top corners upward with the top edge and, after the four
// edges, sideways too: a one-pixel strip that enters the zone at a top corner, between two lines,
// takes the colour of the strip outside, as in a full drawing. Along the picture's top row, where
// the top edge has nothing above it, the sideways pair is the only one.
TEST_F(StepPixelTest, StripEnteringAtAZoneCornerIsRepaired) {
    struct Case {
        const char *what;
        int stripRow;
        const char *ending; // border 9, whose zone the strip enters at its top-left corner
    };
    const Case cases[] = {{"inside the picture", 10, "25,15 35,25"},
                          {"along the picture's top", 0, "25,3 35,25"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const std::string row = std::to_string(c.stripRow);
        NActiveBdrs = NActivePts = 0;
        DChanges[slotOf(15001)].clear();
        maindate = 1500.0;
        if (c.stripRow > 0) border(5, at16("0," + std::to_string(c.stripRow - 1) + " 59," +
                                           std::to_string(c.stripRow - 1)));
        border(6, at16("0," + std::to_string(c.stripRow + 1) + " 59," +
                       std::to_string(c.stripRow + 1)));
        border(9, at16(c.ending)); // zone x 20..40 from the strip's row down
        region(13, at16("5," + row + ",5", true)); // the strip between the lines
        region(14, at16("5,5,5", true));
        region(15, at16("5,30,5", true));
        for (Integer b : {5, 6, 9})
            if (b != 5 || c.stripRow > 0) activeBorder(b);
        activeRegion(13, 4);
        if (c.stripRow > 0) activeRegion(14, 5);
        activeRegion(15, 6);
        const QImage fresh = stepOnto("bo9");
        EXPECT_EQ(at(fresh, 30, c.stripRow), political(4));
        EXPECT_EQ(at(p1, 30, c.stripRow), political(4));
        EXPECT_EQ(at(p1, 30, 20), political(6)); // the rest of the zone
        const varntest::PixelDiff d = varntest::pictureDiff(p1, fresh);
        EXPECT_EQ(d.count, 0) << d.text();
    }
}

// A region recoloured while it has no usable seed on the picture (its seeds lie just beyond the
// edge) cannot be refilled from its own seeds. A full drawing colours its part through the
// connection to a neighbour's area of the same polity; here a zone cuts that connection during the
// redraw. The old colour left outside the zone holds no seed, so the seam repair does not carry it
// into the zone: the zone takes the neighbour's new colour and passes it on, as the full drawing
// shows.
TEST_F(StepPixelTest, RecolouredRegionWithoutASeedOnThePictureTakesItsNeighboursColour) {
    border(5, at16("30,0 30,17"));  // with 6, the line between the two regions' parts, open at
    border(6, at16("30,23 30,39")); // rows 18..22
    border(9, at16("27,5 27,30"));  // its zone: x 22..32, y 0..35
    region(16, at16("70,20,5", true)); // right of the picture
    region(17, at16("5,20,5", true));
    for (Integer b : {5, 6, 9}) activeBorder(b);
    activeRegion(16, 1);
    activeRegion(17, 1);
    const QImage fresh = stepOnto("bo9 pc16:1,3 pc17:1,3");
    EXPECT_EQ(at(fresh, 5, 20), political(3));
    EXPECT_EQ(at(fresh, 45, 20), political(3));
    const varntest::PixelDiff d = varntest::pictureDiff(p1, fresh);
    EXPECT_EQ(d.count, 0) << d.text();
}

// An area that holds seeds of two colours (at the picture's edge, or at a zoom where a seed falls
// beyond a line of its cell) is coloured by the last of them in slot order. When a new border
// splits it, a full drawing colours each piece by its own seeds; the step keeps the colour the
// whole area had.
TEST_F(StepPixelTest, AreaWithSeedsOfTwoColoursSplitByANewBorder) {
    region(16, at16("70,20,5", true)); // beyond the right edge
    region(18, at16("58,20,5", true));
    activeRegion(18, 3); // filled first: the later region 17 wins the shared area
    region(17, at16("5,20,5", true));
    activeRegion(17, 1);
    activeRegion(16, 1);
    const QImage fresh = stepOnto("bs1 pc16:1,3");
    EXPECT_EQ(at(fresh, 45, 20), political(3));
    EXPECT_EQ(at(p1, 45, 20), political(1));
    EXPECT_EQ(at(p1, 5, 20), political(1));
}

// A pocket that earlier steps left coloured (a full drawing would leave it blank) lies just above
// a dirty zone, in a U of border 6 whose bottom is partly border 5. When border 5 ends, the
// pocket opens into the zone, whose blank inside continues into region 19's land all around. The
// repair gives the inside the colour of that land and the pocket joins it, as in a full drawing;
// it does not carry the pocket's colour into the zone and on over the whole region. A small area
// that holds a seed of its own (region 20) colours the zone and the land beyond when it is filled
// after region 19, as the full drawing does. Filled before 19, the full drawing gives everything
// 19's colour: on a map large enough, the repair's fill then reaches far beyond the zone and the
// step draws the map whole instead.
TEST_F(StepPixelTest, PocketBesideAZoneDoesNotRecolourTheLandAround) {
    struct Case {
        const char *what;
        int seeded; // 0: no seed in the pocket; 1: region 20 filled after 19; -1: before
        int width, height;
        varn2a::Color expected;
        std::int64_t wholeDrawings;
    };
    const Case cases[] = {
        {"pocket without a seed", 0, 60, 40, political(1), 0},
        {"small area with a seed, filled last", 1, 60, 40, political(3), 0},
        {"small area with a seed, filled first", -1, 200, 120, political(1), 1}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        pictures(c.width, c.height);
        NActiveBdrs = NActivePts = 0;
        DChanges[slotOf(15001)].clear();
        maindate = 1500.0;
        border(5, at16("30,20 36,20"));                       // zone x 25..41, y 15..25
        border(6, at16("30,20 24,20 24,10 38,10 38,20 36,20")); // the pocket: x 25..37, y 11..19
        region(19, at16("50,35,5", true));
        region(20, at16("30,12,5", true));
        activeBorder(5);
        activeBorder(6);
        if (c.seeded < 0) activeRegion(20, 3);
        activeRegion(19, 1);
        if (c.seeded > 0) activeRegion(20, 3);
        start();
        // What earlier steps left in the pocket: a colour of its own.
        if (c.seeded == 0)
            for (int y = 11; y <= 19; ++y)
                for (int x = 25; x <= 37; ++x) {
                    ASSERT_EQ(at(p1, x, y), kGround);
                    reinterpret_cast<std::uint32_t *>(p1.scanLine(y))[x] = political(2).value;
                }
        tokens(15001, "bo5");
        const std::int64_t drawnWhole = wholeMapRedraws();
        stepForward();
        EXPECT_EQ(wholeMapRedraws() - drawnWhole, c.wholeDrawings);
        EXPECT_EQ(at(p1, 50, 35), c.expected);
        EXPECT_EQ(at(p1, 30, 12), c.expected);
        EXPECT_EQ(at(p1, 30, 25), c.expected);
        expectLikeFullDrawing("forward");
    }
}


// At scale 1 a loose end is lengthened by 5 pixels unless the half of its segment next to it
// already meets a line; a full drawing draws the borders in slot order, so only the lines of
// earlier slots (and the base map's) can keep an end short. Border 5 (slot 1, y = 20 from x = 10
// to 30) is crossed at x = 20 by border 6 (a later slot): the full drawing lengthens both of 5's
// ends.
class StepEndTest : public StepPixelTest {
protected:
    void SetUp() override {
        StepPixelTest::SetUp();
        NActiveBdrs = NActivePts = 0;
        identityView(1.0);
        border(5, "10,20 30,20");
        border(6, "20,5 20,35");
        border(7, "31,15 31,25");
        border(8, "50,3 55,3");
    }
    void expectLengthened(bool lengthened) {
        for (const int x : {7, 33})
            EXPECT_EQ(at(p1, x, 20), lengthened ? kBlack : kGround) << "x = " << x;
    }
};

// Border 7 ends beside 5's right end: its zone erases that end, which is drawn again. The line of
// border 6, outside the zone, lies in the probed half of 5's segment, but it comes later in the
// full drawing: the end is lengthened again, as the full drawing does.
TEST_F(StepEndTest, RedrawnEndIsProbedAgainstEarlierBordersOnly) {
    activeBorder(5);
    activeBorder(6);
    activeBorder(7);
    thereAndBack("bo7", [&] { EXPECT_EQ(at(p1, 33, 20), kBlack); },
                 [&] { EXPECT_EQ(at(p1, 33, 20), kBlack); });
}

// Border 8, far from the others, ends; border 6 moves from the last slot into its slot, before 5.
// The full drawing now finds 6 in the probed halves of 5's segment and leaves both ends short; so
// does the step, though no zone of its own reaches 5. Back again, 8 is new in the last slot and 6
// stays first: the ends stay short.
TEST_F(StepEndTest, BorderMovedToAnEarlierSlotShortensTheEndsItCrosses) {
    activeBorder(8);
    activeBorder(5);
    activeBorder(6);
    start();
    expectLengthened(true);
    thereAndBack("bo8", [&] { expectLengthened(false); }, [&] { expectLengthened(false); });
}

} // namespace
