// The one-tenth step on the active sets, names, membership, click names, headlines and
// narration: the tokens of the tenth reached going forward, undone going backward.
#include "tests/evolution/step_fixture.h"

#include "evolution/step.h"
#include "render/headline.h"
#include "store/state.h"
#include "store/text.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace {

using namespace varn2a;

class GotoDateTest : public varntest::StepTest {
protected:
    void SetUp() override {
        StepTest::SetUp();
        pictures(60, 40);
        identityView(kScale);
        for (Integer id = 1; id <= 9; ++id)
            border(id, at16(std::to_string(id * 5) + ",2 " + std::to_string(id * 5) + ",30"));
        for (Integer id = 20; id <= 24; ++id)
            region(id, at16(std::to_string(id - 18) + ",35,2", true));
        for (int n = 1; n <= 3; ++n) {
            auto pl = addPlace("Place " + std::to_string(n));
            pl->xlab = 16 * 10.0 * n; // picture x 10, 20, 30
            pl->ylab = 16 * 10.0;
        }
        place[3]->xlab = -160; // its label anchor lies off the picture
        for (Integer k = 1; k <= 4; ++k) clicknames[k] = Ref<clicknametype>::make();
        people[1] = Ref<peopletype>::make();
        people[1]->name = "Ruler]the Great";
        drawAll();
        seam.repaints = 0;
    }

    static std::multiset<Integer> borders() {
        return {&ActiveBdr[1], &ActiveBdr[1] + NActiveBdrs};
    }
    static std::multiset<std::pair<Integer, Integer>> points() {
        std::multiset<std::pair<Integer, Integer>> s;
        for (Integer k = 1; k <= NActivePts; ++k) s.insert({ActivePt[k], ActiveClr[k]});
        return s;
    }
    static void expectNoMarks() {
        EXPECT_FALSE(somebdraw);
        EXPECT_FALSE(somepaint);
        EXPECT_EQ(Nzones, 0);
        for (Integer k = 1; k <= NActiveBdrs; ++k) EXPECT_FALSE(ActiveBdrawnow[k]);
        for (Integer k = 1; k <= NActivePts; ++k) EXPECT_FALSE(ActivePtnow[k]);
    }
};

TEST_F(GotoDateTest, ForwardAppliesTheTenthReachedBackwardUndoesIt) {
    activeBorder(1);
    activeBorder(-2);
    activeBorder(3);
    activeRegion(20, 1);
    activeRegion(21, 2);
    tokens(15001, "bi4 bo1 bs5 bk2 bu3 pi22:0,3 po20:1,0 pc21:2,4 ni1 zc1:0,2 zc2:3,-1");
    tokens(15002, "bi6");
    const auto bordersBefore = borders();
    const auto pointsBefore = points();

    stepForward();
    EXPECT_DOUBLE_EQ(maindate, 1500.1);
    EXPECT_EQ(borders(), (std::multiset<Integer>{-3, 4, -5}));
    EXPECT_EQ(points(), (std::multiset<std::pair<Integer, Integer>>{{21, 4}, {22, 3}}));
    EXPECT_TRUE(place[1]->active);
    EXPECT_EQ(clicknames[1]->name, "Place 2");
    EXPECT_EQ(clicknames[2]->name, "Ruler the Great");
    expectNoMarks();

    stepBackward();
    EXPECT_DOUBLE_EQ(maindate, 1500.0);
    EXPECT_EQ(borders(), bordersBefore);
    EXPECT_EQ(points(), pointsBefore);
    EXPECT_FALSE(place[1]->active);
    EXPECT_EQ(clicknames[1]->name, "Place 2"); // source 0 names no record: unchanged
    EXPECT_EQ(clicknames[2]->name, "Place 3");
    expectNoMarks();
    EXPECT_EQ(seam.dateTexts, (std::vector<std::string>{"1500.1", "1500.0"}));
}

TEST_F(GotoDateTest, SlotReadByDirection) {
    maindate = 1500.3;
    timeforward = true;
    EXPECT_EQ(stepDateCode(), 15003);
    timeforward = false;
    EXPECT_EQ(stepDateCode(), 15004);
}

TEST_F(GotoDateTest, AddedBorderTakesANewLastSlotWithItsBox) {
    activeBorder(1);
    activeBorder(2);
    tokens(15001, "bi7");
    stepForward();
    ASSERT_EQ(NActiveBdrs, 3);
    EXPECT_EQ(ActiveBdr[3], 7);
    EXPECT_EQ(ActiveBzone[3]->x1, 35 * 16);
    EXPECT_EQ(ActiveBzone[3]->y1, 2 * 16);
    EXPECT_EQ(ActiveBzone[3]->x2, 35 * 16);
    EXPECT_EQ(ActiveBzone[3]->y2, 30 * 16);
    EXPECT_EQ(at(p1, 35, 10), varntest::kBlack); // drawn by the redraw, without a zone
    expectNoMarks();
}

TEST_F(GotoDateTest, RemovalMovesTheLastSlotIntoTheHole) {
    for (Integer id : {5, 6, 5, 7}) activeBorder(id);
    tokens(15001, "bo5 bo6");
    stepForward();
    // bo5 takes slot 3 (the higher of the two), 7 moves in; bo6 takes slot 2, 7 moves again.
    ASSERT_EQ(NActiveBdrs, 2);
    EXPECT_EQ(ActiveBdr[1], 5);
    EXPECT_EQ(ActiveBdr[2], 7);
    EXPECT_EQ(ActiveBzone[2]->x1, 35 * 16); // the box moved with its border
    EXPECT_EQ(ActiveBzone[1]->x1, 25 * 16);
}

// A busy slot finds its slots through an index of the active sets, a short one by searching from
// the top: both give the same slots, also where an id stands in several slots.
TEST_F(GotoDateTest, BusyAndShortSlotsFindTheSameSlots) {
    const std::string tokensOfTheTenth = "bo5 bd5 bk5 bi8 bo7 bu8 po20:1,0 pc22:1,4";
    std::vector<std::vector<Integer>> results;
    for (const std::string padding : {"", " zz0 zz0 zz0 zz0 zz0 zz0 zz0 zz0"}) {
        NActiveBdrs = NActivePts = 0;
        for (Integer b : {5, 6, -5, 7, 5}) activeBorder(b);
        for (Integer r : {20, 21, 20, 22}) activeRegion(r, 1);
        DChanges[slotOf(15001)] = tokensOfTheTenth + padding + " ";
        maindate = 1500.0;
        stepForward();
        std::vector<Integer> state(&ActiveBdr[1], &ActiveBdr[1] + NActiveBdrs);
        state.push_back(0);
        for (Integer k = 1; k <= NActivePts; ++k) {
            state.push_back(ActivePt[k]);
            state.push_back(ActiveClr[k]);
        }
        results.push_back(state);
    }
    // bo5 takes slot 5, bd5 slot 3 (the highest of either sign), bk5 finds no thick 5 left, bi8
    // takes slot 5, bo7 frees slot 4 for 8, which bu8 then finds there; po20 takes slot 3 and 22
    // moves in, where pc22 finds it.
    EXPECT_EQ(results[0], (std::vector<Integer>{5, 6, 5, -8, 0, 20, 1, 21, 1, 22, 4}));
    EXPECT_EQ(results[1], results[0]);
}

// The indexes of a busy step go on into the next steps, but not past a write to the active sets
// made between two steps: slots that changed places (the sizes staying) are found where they
// stand now.
TEST_F(GotoDateTest, StepsAfterAnOutsideWriteFindTheSlotsWhereTheyStandNow) {
    const std::string padding = " zz0 zz0 zz0 zz0 zz0 zz0 zz0 zz0";
    NActiveBdrs = NActivePts = 0;
    for (Integer b : {5, 6, 7}) activeBorder(b);
    for (Integer r : {20, 21, 22}) activeRegion(r, 1);
    DChanges[slotOf(15001)] = "bi8" + padding + " ";
    DChanges[slotOf(15002)] = "bo6 po21 ";
    DChanges[slotOf(15003)] = "bo5 po20 ";
    maindate = 1500.0;
    const auto borderSlots = [] {
        return std::vector<Integer>(&ActiveBdr[1], &ActiveBdr[1] + NActiveBdrs);
    };
    const auto pointSlots = [] {
        return std::vector<Integer>(&ActivePt[1], &ActivePt[1] + NActivePts);
    };
    stepForward();
    stepForward(); // bo6 frees slot 2 for 8, po21 frees slot 2 for 22
    EXPECT_EQ(borderSlots(), (std::vector<Integer>{5, 8, 7}));
    EXPECT_EQ(pointSlots(), (std::vector<Integer>{20, 22}));
    std::swap(ActiveBdr[1], ActiveBdr[3]);
    std::swap(ActivePt[1], ActivePt[2]);
    stepForward(); // bo5 and po20 find their ids in the last slots
    EXPECT_EQ(borderSlots(), (std::vector<Integer>{7, 8}));
    EXPECT_EQ(pointSlots(), (std::vector<Integer>{22}));
}

TEST_F(GotoDateTest, BorderThatBeginsAndThickensInOneTenthIsThinAfterStepBack) {
    tokens(15001, "bi8 bu8");
    stepForward();
    EXPECT_EQ(borders(), (std::multiset<Integer>{-8}));
    stepBackward();
    EXPECT_EQ(borders(), (std::multiset<Integer>{8}));
}

TEST_F(GotoDateTest, ThickAndThinFlipTheSignTheyFind) {
    activeBorder(-9);
    activeBorder(4);
    tokens(15001, "bu9 bd4");
    stepForward();
    EXPECT_EQ(borders(), (std::multiset<Integer>{9, -4}));
}

TEST_F(GotoDateTest, FillPointTokensBackward) {
    activeRegion(21, 4);
    activeRegion(22, 6);
    tokens(15001, "pi21:0,4 po20:5,0 pc22:3,6 pc23:1,2");
    maindate = 1500.1;
    stepBackward();
    EXPECT_EQ(points(), (std::multiset<std::pair<Integer, Integer>>{{20, 5}, {22, 3}}));
    EXPECT_EQ(NActivePts, 2);
    expectNoMarks(); // pc of a region not in the set marks nothing
}

TEST_F(GotoDateTest, MembershipOutsideSchemeFiveOnlySetsTheFlag) {
    activeRegion(20, 5);
    const Color before = clrlist[5];
    tokens(15001, "ei5");
    stepForward();
    EXPECT_TRUE(EUmem[5]->status);
    EXPECT_EQ(clrlist[5], before);
    EXPECT_EQ(seam.repaints, 0);
    stepBackward();
    EXPECT_FALSE(EUmem[5]->status);
}

TEST_F(GotoDateTest, MembershipInSchemeFiveRecoloursItsRegions) {
    colorscheme = 5;
    clrlist[5] = clrlist2[5];
    activeRegion(20, 5);
    activeRegion(21, 6);
    drawAll();
    tokens(15001, "ei5");
    stepForward();
    EXPECT_EQ(clrlist[5], clrlist0[5]);
    EXPECT_EQ(at(p1, 2, 35), clrlist0[5]);
    EXPECT_EQ(seam.repaints, 1);
    stepBackward();
    EXPECT_EQ(clrlist[5], clrlist2[5]);
    EXPECT_EQ(at(p1, 2, 35), clrlist2[5]);
}

TEST_F(GotoDateTest, HeadlineTokenInBothDirections) {
    headline[6] = "Peace";
    tokens(15001, "hd6");
    stepForward();
    EXPECT_EQ(currenthead, "Peace");
    EXPECT_EQ(hfadeout, 99);
    for (int i = 0; i < 30; ++i) displayhead();
    stepBackward();
    EXPECT_EQ(hfadeout, 99); // shown again going backward
    // Switched off: the running animation goes on untouched.
    headlineson = false;
    for (int i = 0; i < 30; ++i) displayhead();
    stepForward();
    EXPECT_EQ(hfadeout, 69);
}

// Only a number beyond the table names no headline: an empty text runs the whole cycle with a
// blank strip, so the headline before it does not keep running.
TEST_F(GotoDateTest, AnEmptyHeadlineRunsTheCycleWithABlankStrip) {
    headline[6] = "Peace";
    tokens(15001, "hd6");
    tokens(15002, "hd7"); // headline 7 is empty
    stepForward();
    for (int i = 0; i < 30; ++i) displayhead();
    stepForward();
    EXPECT_EQ(currenthead, "");
    EXPECT_EQ(hfadeout, 99);
}

TEST_F(GotoDateTest, NarrationForwardAndBackward) {
    NarrWinOpen = true;
    anchorinfo[1830] = "t165.htm";
    maindate = 1830.4;
    tokens(18305, "ha166");
    stepForward();
    stepBackward();
    // Back out of the chapter's first tenth: the chapter of the new date's year, at that date.
    EXPECT_EQ(seam.narration, (std::vector<std::string>{"t166.htm#18305", "t165.htm#18304"}));
    NarrWinOpen = false;
    stepForward();
    EXPECT_EQ(seam.narration.size(), 2u);
}

TEST_F(GotoDateTest, WhatRecomposesTheDisplayedMap) {
    struct Case {
        const char *slot;
        bool recomposed;
    };
    const Case cases[] = {
        {"", false},
        {"ni3", false}, // the label anchor lies off the picture
        {"ni2", true},
        {"cc4", true},
        {"ei5", false},
        {"zc1:0,2", false},
        {"bo9", false}, // not active: nothing found, nothing marked
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.slot);
        DChanges[slotOf(15001)] = c.slot;
        if (*c.slot) DChanges[slotOf(15001)] += " ";
        maindate = 1500.0;
        p.fill(Qt::white);
        seam.repaints = 0;
        stepForward();
        EXPECT_EQ(seam.repaints, c.recomposed ? 1 : 0);
        EXPECT_EQ(at(p, 0, 0) == Color::hex(0xFFFFFF), !c.recomposed);
        EXPECT_EQ(localrefchanges, c.recomposed);
        EXPECT_EQ(seam.dateTexts.back(), "1500.1");
    }
}

TEST_F(GotoDateTest, AdditionsBeyondTheCapacitiesAreRefusedOncePerStep) {
    for (Integer k = 1; k <= kMaxActiveBorders; ++k) ActiveBdr[k] = 100 + k;
    for (Integer k = 1; k <= kMaxActivePoints; ++k) {
        ActivePt[k] = 100 + k;
        ActiveClr[k] = 1;
    }
    NActiveBdrs = kMaxActiveBorders;
    NActivePts = kMaxActivePoints;
    p1 = p2 = QImage(); // no pictures: the set logic alone
    tokens(15001, "bi1 bs2 pi20:0,1 pi21:0,1");
    stepForward();
    EXPECT_EQ(NActiveBdrs, kMaxActiveBorders);
    EXPECT_EQ(NActivePts, kMaxActivePoints);
    EXPECT_EQ(seam.messages, (std::vector<std::string>{"Error: too many active borders.",
                                                       "Error: too many active points."}));
    maindate = 1500.0;
    stepForward();
    EXPECT_EQ(seam.messages.size(), 4u);
    // A removal makes room again.
    tokens(15002, "bo101 bi1");
    stepForward();
    EXPECT_EQ(NActiveBdrs, kMaxActiveBorders);
    EXPECT_EQ(ActiveBdr[kMaxActiveBorders], 1);
}

TEST_F(GotoDateTest, TokensNamingNoRecordAreIgnored) {
    activeBorder(1);
    activeRegion(20, 5);
    headline[1] = "Only headline";
    const char *texts[] = {
        "bi50001", "bs-3",          "bo-1",        "pi150001:0,3", "pi21:0,0",  "pi21:0,257",
        "pi-2:0,3", "pc20:5,0",     "pc20:5,300",  "ni0",          "ni99",      "no10001",
        "ei0",      "eo257",        "hd0",         "hd5001",    "zc0:0,2",
        "zc9:0,2",  "zc1001:0,2",   "zc1:0,10001", "zc1:0,-5001",  "ha",        "xx5",
    };
    for (const char *s : texts) {
        SCOPED_TRACE(s);
        DChanges[slotOf(15001)] = std::string(s) + " ";
        maindate = 1500.0;
        stepForward();
        EXPECT_EQ(borders(), (std::multiset<Integer>{1}));
        EXPECT_EQ(points(), (std::multiset<std::pair<Integer, Integer>>{{20, 5}}));
        EXPECT_EQ(hfadeout, 0);
        EXPECT_TRUE(seam.messages.empty());
        EXPECT_EQ(clicknames[1]->name, "");
    }
}

TEST_F(GotoDateTest, DateKeptOnItsTenth) {
    maindate = 1000.0;
    for (int i = 0; i < 25; ++i) stepForward();
    EXPECT_EQ(maindate, 1002.5);
    EXPECT_EQ(seam.dateTexts.back(), "1002.5");
    for (int i = 0; i < 25; ++i) stepBackward();
    EXPECT_EQ(maindate, 1000.0);
}

} // namespace
