// The headline strip's animation: show, hold, fade and clear by speed, and headline tokens that
// arrive while headlines are switched off.
#include "tests/support.h"

#include "render/headline.h"
#include "store/state.h"

#include <QImage>

#include <vector>

namespace {

using namespace varn2a;

class HeadlineTest : public varntest::AtlasTest {
protected:
    void SetUp() override {
        AtlasTest::SetUp();
        ctlbackcolor = Color::hex(0x101010);
        for (int j = 1; j <= 10; ++j) {
            const int v = 16 + int(std::lround(j / 10.0 * 237));
            headcolor[j] = Color::rgb(v, v, v);
        }
        headpic = QImage(400, 100, QImage::Format_RGB32);
        headpic.fill(Qt::white);
        headline[1] = "Empire crowned";
        headline[2] = "Treaty signed";
        headlineson = true;
        speedi = 4;
    }

    // The brightest pixel of the strip: the text's colour where the text covers whole pixels.
    static Color brightest() {
        Color best = Color::rgb(0, 0, 0);
        for (int y = 0; y < headpic.height(); ++y) {
            const auto *row = reinterpret_cast<const std::uint32_t *>(headpic.constScanLine(y));
            for (int x = 0; x < headpic.width(); ++x)
                if (Color(row[x]).red() > best.red()) best = Color(row[x]);
        }
        return best;
    }

    static bool blankStrip() { return brightest() == ctlbackcolor; }

    // Timer ticks while the counter is 1 or more; the text colour after each tick that drew text.
    struct Run {
        int ticks = 0;
        int holdTicks = 0;
        std::vector<Color> drawn;
    };
    static Run runTimer() {
        Run r;
        while (hfadeout >= 1) {
            const Integer before = hfadeout;
            displayhead();
            ++r.ticks;
            if (before > 10) ++r.holdTicks;
            else if (before >= 2) r.drawn.push_back(brightest());
        }
        return r;
    }
};

TEST_F(HeadlineTest, TimelineBySpeed) {
    struct Case {
        Integer speed;
        Integer afterShow;
        int holdTicks;
        std::vector<int> fadeEntries; // headcolor entries of the fade steps
        int ticksToGone;
    };
    const Case cases[] = {
        {1, 99, 89, {10, 9, 8, 7, 6, 5, 4, 3, 2}, 99},
        {6, 99, 89, {10, 9, 8, 7, 6, 5, 4, 3, 2}, 99},
        {7, 66, 56, {10}, 58},
        {8, 66, 56, {10}, 58},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.speed);
        speedi = c.speed;
        hfadeout = 0;
        seam.heads = 0;
        startHeadline(1);
        EXPECT_EQ(hfadeout, c.afterShow);
        EXPECT_EQ(currenthead, "Empire crowned");
        EXPECT_EQ(brightest(), headcolor[10]);
        const Run r = runTimer();
        EXPECT_EQ(r.ticks, c.ticksToGone);
        EXPECT_EQ(r.holdTicks, c.holdTicks);
        ASSERT_EQ(r.drawn.size(), c.fadeEntries.size());
        for (std::size_t i = 0; i < r.drawn.size(); ++i)
            EXPECT_EQ(r.drawn[i], headcolor[c.fadeEntries[i]]) << "fade step " << i;
        EXPECT_EQ(hfadeout, 0);
        EXPECT_TRUE(blankStrip());
        EXPECT_EQ(seam.heads, 1 + c.ticksToGone); // every step repaints, hold steps included
    }
}

TEST_F(HeadlineTest, SpeedReadAgainAtTheFade) {
    speedi = 8;
    startHeadline(1);
    ASSERT_EQ(hfadeout, 66);
    for (int i = 0; i < 20; ++i) displayhead();
    speedi = 3; // during the hold: the hold still ends at 10, the fade then runs its 9 steps
    const Run r = runTimer();
    EXPECT_EQ(r.holdTicks, 56 - 20);
    EXPECT_EQ(r.drawn.size(), 9u);
    EXPECT_EQ(20 + r.ticks, 66);
}

TEST_F(HeadlineTest, NewHeadlineReplacesTheRunningOne) {
    startHeadline(1);
    for (int i = 0; i < 95; ++i) displayhead(); // into the fade
    ASSERT_LT(hfadeout, 10);
    startHeadline(2);
    EXPECT_EQ(currenthead, "Treaty signed");
    EXPECT_EQ(hfadeout, 99);
    EXPECT_EQ(brightest(), headcolor[10]);
}

TEST_F(HeadlineTest, EmptyTextStillRunsTheCycle) {
    currenthead.clear();
    hfadeout = 0;
    displayhead();
    EXPECT_EQ(hfadeout, 99);
    EXPECT_TRUE(blankStrip());
    EXPECT_EQ(runTimer().ticks, 99);
}

// Headlines switched off: a token neither stops nor restarts a running animation, which runs on
// to its clear step, so no text stays on the strip.
TEST_F(HeadlineTest, TokenWhileOffLeavesARunningAnimationAlone) {
    startHeadline(1);
    for (int i = 0; i < 40; ++i) displayhead();
    const Integer running = hfadeout;
    headlineson = false;
    const int heads = seam.heads;
    startHeadline(2);
    EXPECT_EQ(hfadeout, running);
    EXPECT_EQ(currenthead, "Empire crowned");
    EXPECT_EQ(seam.heads, heads);
    const Run r = runTimer();
    EXPECT_EQ(40 + r.ticks, 99);
    for (const Color &c : r.drawn) EXPECT_NE(c, ctlbackcolor);
    EXPECT_TRUE(blankStrip());
}

TEST_F(HeadlineTest, TokenWhileOffAndIdleOnlyTakesTheText) {
    headlineson = false;
    startHeadline(2);
    EXPECT_EQ(currenthead, "Treaty signed");
    EXPECT_EQ(hfadeout, 0);
    EXPECT_EQ(seam.heads, 0);
    EXPECT_EQ(brightest(), Color::hex(0xFFFFFF)); // untouched
}

TEST_F(HeadlineTest, NumberWithoutHeadlineIsIgnored) {
    // Only a number beyond the table names no headline (an empty one within it runs the cycle).
    for (Integer n : {Integer(0), Integer(-1), Integer(5001), Integer(1) << 40}) {
        SCOPED_TRACE(n);
        startHeadline(n);
        EXPECT_EQ(hfadeout, 0);
        EXPECT_EQ(currenthead, "");
        EXPECT_EQ(seam.heads, 0);
    }
}

} // namespace
