/*
 * These tests drive the date rebuild over global tables filled by hand. jumpTo sets maindate and
 * calls jumptodate, which clamps the date to 1000.0–2003.0, rounds it to a tenth and replays the
 * histories up to that tenth: borders, fill points, places, click names and membership. borders()
 * and points() read back the active slots 1..N, which the rebuild fills in ascending id order. A
 * token holds a letter followed by the date times ten, so i15000 means 1500.0. The fixture's seam
 * records the messages, date texts, narration, invalidates and hides that the checks inspect.
 */
#include "tests/render/map_fixture.h"

#include "evolution/rebuild.h"
#include "render/zones.h"
#include "store/text.h"

#include <QCoreApplication>

#include <algorithm>
#include <utility>
#include <vector>

using namespace varn2a;
using varntest::MapTest;

namespace {

class Rebuild : public MapTest {
protected:
    void jumpTo(double date) {
        maindate = date;
        jumptodate();
    }
    // Returns the signed ids in slot order. The sign is part of what the rebuild enters.
    static std::vector<Integer> borders() {
        std::vector<Integer> v;
        for (Integer k = 1; k <= NActiveBdrs; ++k) v.push_back(ActiveBdr[k]);
        return v;
    }
    // Returns each active point's id paired with its palette index.
    static std::vector<std::pair<Integer, Integer>> points() {
        std::vector<std::pair<Integer, Integer>> v;
        for (Integer k = 1; k <= NActivePts; ++k) v.push_back({ActivePt[k], ActiveClr[k]});
        return v;
    }
};

using Ids = std::vector<Integer>;
using Pts = std::vector<std::pair<Integer, Integer>>;

// ---- date ---------------------------------------------------------------------------------------

TEST_F(Rebuild, DateIsClampedAndShown) {
    // 812.3 is raised to 1000.0 and 2400.0 is lowered to 2003.0. Each jump shows its date once,
    // with one decimal.
    jumpTo(812.3);
    EXPECT_EQ(maindate, 1000.0);
    jumpTo(2400.0);
    EXPECT_EQ(maindate, 2003.0);
    EXPECT_EQ(seam.dateTexts, (std::vector<std::string>{"1000.0", "2003.0"}));
}

TEST_F(Rebuild, ShowdateRoundsToTheTenth) {
    struct Case {
        double in;
        double out;
        const char *text;
    };
    // 1830.94 rounds down and 1830.96 rounds up to 1831.0. 1024.1 + 0.1 is not exactly 1024.2 in
    // binary, yet it is stored as 1024.2. 1499.99999 becomes 1500.0.
    for (const Case c : {Case{1830.9, 1830.9, "1830.9"}, Case{1830.94, 1830.9, "1830.9"},
                         Case{1830.96, 1831.0, "1831.0"}, Case{1024.1 + 0.1, 1024.2, "1024.2"},
                         Case{2003.0, 2003.0, "2003.0"}, Case{1499.99999, 1500.0, "1500.0"}}) {
        maindate = c.in;
        showdate();
        EXPECT_EQ(maindate, c.out);
        EXPECT_EQ(seam.dateTexts.back(), c.text);
    }
}

TEST_F(Rebuild, TokenOfTheRoundedTenthApplies) {
    bdract[1] = "i15000";
    bdract[2] = "i15001";
    // 1500.04 rounds to the tenth 15000, so only border 1 applies. 1500.06 rounds to 15001, which
    // adds border 2.
    jumpTo(1500.04);
    EXPECT_EQ(borders(), Ids{1});
    jumpTo(1500.06);
    EXPECT_EQ(borders(), (Ids{1, 2}));
}

// ---- borders -----------------------------------------------------------------------------------

TEST_F(Rebuild, BorderCounterGivesThinAndThick) {
    bdract[42] = "i15000 u16000 d17000";
    bdract[43] = "s15000 k16000";
    bdract[44] = "i15000 u15000"; // same tenth: both apply
    bdract[45] = "i15000 x15500 o19000";
    bdract[50000] = "i15000 o16000"; // the last slot is scanned too
    struct Case {
        double date;
        Ids expected;
    };
    // Worked through: 42 is positive after i at 1500.0, negative after u at 1600.0, and positive
    // again after d. 43 enters negative with s and leaves with k. 44 ends up negative because i
    // and u fall in one tenth. 45's x changes nothing, and o at 1900.0 removes it.
    for (const Case &c : {Case{1499.9, {}}, Case{1500.0, {42, -43, -44, 45, 50000}},
                          Case{1600.0, {-42, -44, 45}}, Case{1700.0, {42, -44, 45}},
                          Case{1900.0, {42, -44}}}) {
        jumpTo(c.date);
        EXPECT_EQ(borders(), c.expected) << c.date;
    }
}

// Each zone text holds x1 y1 x2 y2 and is parsed into the slot's record. setActiveB(5, -7) fills
// slot 5 from border 7's zone whatever the sign.
TEST_F(Rebuild, BorderBoxesComeFromTheirZones) {
    bdract[7] = "s10000";
    bdrzone[7] = "10 -20 300 400";
    bdract[9] = "i10000";
    bdrzone[9] = "1 2 3 4";
    jumpTo(1500.0);
    ASSERT_EQ(borders(), (Ids{-7, 9}));
    EXPECT_EQ(ActiveBzone[1]->x1, 10.0);
    EXPECT_EQ(ActiveBzone[1]->y1, -20.0);
    EXPECT_EQ(ActiveBzone[1]->x2, 300.0);
    EXPECT_EQ(ActiveBzone[1]->y2, 400.0);
    EXPECT_EQ(ActiveBzone[2]->y2, 4.0);
    setActiveB(5, -7);
    EXPECT_EQ(ActiveBzone[5]->x2, 300.0);
}

// The side-by-side copy of the boxes that the redraw reads is what the records hold after every
// kind of write: a border taken in, its zone text changed, a record written directly, a record
// two slots share.
TEST_F(Rebuild, BorderBoxCopiesFollowTheRecords) {
    struct Edges {
        double x1, y1, x2, y2;
        bool operator==(const Edges &) const = default;
    };
    const auto copied = [](Integer k) {
        const BorderBox &b = activeBorderBoxes().at(std::size_t(k));
        return Edges{b.x1, b.y1, b.x2, b.y2};
    };
    const auto record = [](Integer k) {
        const zonetype &z = *std::as_const(ActiveBzone)[k];
        return Edges{z.x1, z.y1, z.x2, z.y2};
    };
    bdrzone[7] = "10 -20 300 400";
    bdrzone[9] = "1 2 3 4";
    (void)activeBorderBoxes();
    setActiveB(5, -7);
    EXPECT_EQ(copied(5), (Edges{10, -20, 300, 400}));
    bdrzone[7] = "5 6 7 8"; // a new text for the same border is read again
    setActiveB(5, 7);
    EXPECT_EQ(copied(5), (Edges{5, 6, 7, 8}));
    ActiveBzone[6]->x2 = 50.0; // written directly
    EXPECT_EQ(copied(6), record(6));
    // Slots 5 and 8 now share one record, so setActiveB(5, 9) also changes what slot 8 reads.
    ActiveBzone[8] = ActiveBzone[5]; // one record in two slots
    (void)activeBorderBoxes();
    setActiveB(5, 9);
    EXPECT_EQ(copied(5), (Edges{1, 2, 3, 4}));
    EXPECT_EQ(copied(8), (Edges{1, 2, 3, 4}));
    // A fresh record separates slot 8 again. Slot 8 then takes border 7's box and slot 5 takes
    // border 9's box.
    ActiveBzone[8] = Ref<zonetype>::make();
    setActiveB(8, 7);
    setActiveB(5, -9);
    for (const Integer k : {5, 6, 8}) EXPECT_EQ(copied(k), record(k)) << k;
    EXPECT_EQ(copied(8), (Edges{5, 6, 7, 8}));
}

TEST_F(Rebuild, TooManyActiveBordersKeepsTheLowestIds) {
    // There are 20001 borders, all active from 1200.0. With room for 20000, the entries stop at id
    // 20000 and one error is reported.
    for (Integer id = 1; id <= 20001; ++id) bdract[id] = "i12000";
    jumpTo(1500.0);
    EXPECT_EQ(NActiveBdrs, 20000);
    EXPECT_EQ(ActiveBdr[20000], 20000);
    EXPECT_EQ(seam.messages, std::vector<std::string>{"Error: too many active borders."});
    // A second border beyond the limit still adds only one more report in the next rebuild.
    bdract[20002] = "s12000";
    jumpTo(1500.0);
    EXPECT_EQ(std::count(seam.messages.begin(), seam.messages.end(),
                         "Error: too many active borders."),
              2); // once per rebuild however many borders lie beyond, and the rebuild goes on
    // The error does not stop the rebuild: both dates are shown and no narration is asked for.
    EXPECT_EQ(seam.narration.size(), 0u);
    EXPECT_EQ(seam.dateTexts.size(), 2u);
}

// ---- fill points -------------------------------------------------------------------------------

TEST_F(Rebuild, FillPointHistories) {
    // Each entry is a date,palette pair. Palette 0 removes the point, so point 9 is gone at
    // 1600.0. Point 150000 is active from 1000.0. An empty history means the point is never
    // active.
    ptact[9] = "15000,12 16000,0 17000,7";
    ptact[3] = "15500,4";
    ptact[150000] = "10000,256";
    ptact[5] = "";
    struct Case {
        double date;
        Pts expected;
    };
    for (const Case &c : {Case{1400.0, {{150000, 256}}},
                          Case{1500.0, {{9, 12}, {150000, 256}}},
                          Case{1550.0, {{3, 4}, {9, 12}, {150000, 256}}},
                          Case{1600.0, {{3, 4}, {150000, 256}}},
                          Case{1700.0, {{3, 4}, {9, 7}, {150000, 256}}}}) {
        jumpTo(c.date);
        EXPECT_EQ(points(), c.expected) << c.date;
    }
}

TEST_F(Rebuild, TooManyActivePoints) {
    // There are 30001 points for 30000 slots. The lowest ids are kept, with one message.
    for (Integer id = 1; id <= 30001; ++id) ptact[id] = "12000,3";
    jumpTo(1500.0);
    EXPECT_EQ(NActivePts, 30000);
    EXPECT_EQ(ActivePt[30000], 30000);
    EXPECT_EQ(seam.messages, std::vector<std::string>{"Error: too many active points."});
}

// ---- names, click names, membership ------------------------------------------------------------

TEST_F(Rebuild, PlaceNamesFollowTheirLetters) {
    Ref<placetype> a = addPlace("A"), b = addPlace("B"), c = addPlace("C");
    // Worked through: A shows from 1500.0 and hides at 1600.0. B shows from 1500.0 and hides again
    // before it.
    a->evodata = "i15000 o16000";
    b->evodata = "i15000 x15500"; // other letters change nothing
    c->evodata = "";
    c->active = true; // a rebuild starts every place hidden
    jumpTo(1550.0);
    EXPECT_TRUE(a->active);
    EXPECT_TRUE(b->active);
    EXPECT_FALSE(c->active);
    jumpTo(1600.0);
    EXPECT_FALSE(a->active);
    jumpTo(1499.9);
    EXPECT_FALSE(b->active);
}

TEST_F(Rebuild, ClickNamesFollowTheirSources) {
    for (int k = 1; k <= 42; ++k) addPlace("Place " + std::to_string(k));
    for (int k = 1; k <= 7; ++k) {
        people[k] = Ref<peopletype>::make();
        people[k]->name = "Person " + std::to_string(k);
    }
    clicknames[1] = Ref<clicknametype>::make();
    // x42 takes place 42's name and #-7 takes person 7's name, each from its token's date on.
    clicknames[1]->evodata = "15000,x42 16000,#-7";
    clicknames[2] = Ref<clicknametype>::make();
    clicknames[2]->evodata = "17000,x3";
    jumpTo(1400.0);
    EXPECT_EQ(clicknames[1]->name, "");
    jumpTo(1550.0);
    EXPECT_EQ(clicknames[1]->name, "Place 42");
    jumpTo(1700.0);
    EXPECT_EQ(clicknames[1]->name, "Person 7");
    EXPECT_EQ(clicknames[2]->name, "Place 3");
    // Back before the first token: the names stay as they were.
    jumpTo(1400.0);
    EXPECT_EQ(clicknames[1]->name, "Person 7");
    EXPECT_EQ(clicknames[2]->name, "Place 3");
}

TEST_F(Rebuild, MembershipAndSchemeFive) {
    // i19580 makes 5 a member from 1958.0, so at 1957.9 it is not a member yet.
    EUmem[5]->evodata = "i19580";
    EUmem[6]->evodata = "o19000"; // leaves: not a member at any date
    EUmem[7]->status = true;      // no history: keeps what it has
    colorscheme = 5;
    jumpTo(1957.9);
    EXPECT_FALSE(EUmem[5]->status);
    EXPECT_TRUE(EUmem[7]->status);
    // In scheme 5, non-members such as 5 and 200 are painted near-white, and a member such as 7
    // keeps its political colour.
    EXPECT_EQ(clrlist[5], varntest::nearWhite(5));
    EXPECT_EQ(clrlist[7], varntest::political(7));
    EXPECT_EQ(clrlist[200], varntest::nearWhite(200));
    jumpTo(1958.0);
    EXPECT_TRUE(EUmem[5]->status);
    EXPECT_FALSE(EUmem[6]->status);
    EXPECT_EQ(clrlist[5], varntest::political(5));
}

TEST_F(Rebuild, OtherSchemesLeaveThePalette) {
    EUmem[5]->evodata = "i19580";
    // In schemes 0, 2 and 4, membership still changes but the palette entries stay as they were.
    for (const int scheme : {0, 2, 4}) {
        colorscheme = scheme;
        clrlist[5] = clrlist[9] = Color::rgb(1, 2, 3);
        jumpTo(1990.0);
        EXPECT_TRUE(EUmem[5]->status);
        EXPECT_EQ(clrlist[5], Color::rgb(1, 2, 3));
        EXPECT_EQ(clrlist[9], Color::rgb(1, 2, 3));
    }
}

// ---- narration and the jump ----------------------------------------------------------------------

TEST_F(Rebuild, NarrationFollowsTheYearWhenOpen) {
    anchorinfo[1831] = "t163.htm";
    anchorinfo[1830] = "t162.htm";
    NarrWinOpen = true;
    jumpTo(1830.6);
    jumpTo(1830.4);
    // The year is rounded: 1830.6 picks year 1831's file with the anchor 18310, and 1830.4 picks
    // 1830's file with 18300.
    EXPECT_EQ(seam.narration, (std::vector<std::string>{"t163.htm#18310", "t162.htm#18300"}));
    NarrWinOpen = false;
    jumpTo(1700.0);
    // With the narration window closed, no further page is asked for.
    EXPECT_EQ(seam.narration.size(), 2u);
}

TEST_F(Rebuild, JumpRebuildsDrawsAndAsksForARepaint) {
    pictures(20, 10);
    bdract[1] = "i15000";
    bdrdata[1] = "0,5 19,5";
    bdrzone[1] = "0 5 19 5";
    ptact[2] = "15000,3";
    ptinfo[2] = "2:3,2,10";
    maindate = 1500.0;
    // jumpdate rebuilds, draws into p, leaves p1 equal to p, and asks for one invalidate and one
    // hide.
    jumpdate();
    EXPECT_EQ(seam.invalidates, 1);
    EXPECT_EQ(seam.hides, 1);
    // Border 1 lies along y = 5. Point 2's seed at 3,2 fills the part above it with palette 3, and
    // the part below stays ground.
    EXPECT_EQ(at(p, 10, 5), varntest::kBlack);
    EXPECT_EQ(at(p, 3, 2), varntest::political(3));
    EXPECT_EQ(at(p, 3, 8), varntest::kGround);
    EXPECT_EQ(p1, p);
}

TEST_F(Rebuild, WithoutAGuiApplicationTheNamesLayerDrawsCrossesOnly) {
    // This test program has no GUI application object, so there are no fonts.
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    pictures(40, 30);
    countrynameson = citieson = citynameson = true;
    Ref<placetype> pl = addPlace("Avaria");
    pl->evodata = "i10000";
    pl->fontsize = 4;
    pl->xlab = 20;
    pl->ylab = 15;
    city[1] = Ref<citiestype>::make();
    city[1]->name = "Orbis";
    city[1]->x = 10;
    city[1]->y = 10;
    city[1]->date1 = 10000;
    city[1]->date2 = 20030;
    scale = 0.5;
    maindate = 1500.0;
    jumpdate();
    EXPECT_TRUE(pl->active);
    // City 1 at 10,10 lands on pixel 5,5 at scale 0.5. Its cross reaches 8,5 but not 9,5, and the
    // pixel at 12,12 is still ground after this draw.
    EXPECT_EQ(at(p, 5, 5), varntest::kCity);
    EXPECT_EQ(at(p, 8, 5), varntest::kCity);
    EXPECT_EQ(at(p, 9, 5), varntest::kGround);
    EXPECT_EQ(at(p, 12, 12), varntest::kGround);
}

} // namespace
