// The time control's commands, the animation tick and the go and jump rules on the generated
// atlas, with an animation timer driven by a fake clock.
#include "tests/evolution/atlas_fixture.h"

#include "evolution/rebuild.h"
#include "mainwindow/timeplayer.h"
#include "store/text.h"

#include <cmath>

using namespace varn2a;

namespace {

// A timer that ticks only when the test moves its clock.
class FakeTimer : public AnimationTimer {
public:
    bool running() const override { return on; }
    int period() const override { return ms; }
    void stop() override { on = false; }
    void start(int periodMs) override {
        on = true;
        ms = periodMs;
        sincePeriodStart = 0;
        ++starts;
    }
    // Moves the clock by elapsed ms; every full period is one tick. Returns the ticks run.
    int advance(int elapsed) {
        int ticks = 0;
        for (int t = 0; t < elapsed && on; ++t) {
            if (++sincePeriodStart == ms) {
                sincePeriodStart = 0;
                ++ticks;
                animationTick(*this);
            }
        }
        return ticks;
    }
    // Ticks until the timer stops (at most limit ticks).
    int runOut(int limit = 100000) {
        int ticks = 0;
        while (on && ticks < limit) {
            animationTick(*this);
            ++ticks;
        }
        return ticks;
    }
    bool on = false;
    int ms = 1;
    int sincePeriodStart = 0;
    int starts = 0;
};

class TimeControl : public varntest::GeneratedAtlasTest {
protected:
    void SetUp() override {
        GeneratedAtlasTest::SetUp();
        if (IsSkipped()) return;
        mapView(640, 480);
        jumptodate();
    }
    void press(int x) { runTimeCommand(timeCommandAt(x, timer.running(), timeforward), x, timer); }
    static void at(double date) {
        maindate = date;
        jumptodate();
    }
    FakeTimer timer;
};

TEST_F(TimeControl, ForwardRunsAtSpeedThreeUntilTheClockStops) {
    at(1830.9);
    press(70);
    EXPECT_TRUE(timer.running());
    EXPECT_TRUE(timeforward);
    EXPECT_EQ(targetdate, maxdate);
    EXPECT_EQ(speedi, 3);
    EXPECT_EQ(timer.period(), 400);
    EXPECT_EQ(timesteps, 1);
    EXPECT_EQ(timer.advance(1250), 3); // 400 ms a tenth
    EXPECT_EQ(maindate, 1831.2);
    EXPECT_EQ(seam.dateTexts.back(), "1831.2");
}

TEST_F(TimeControl, SpeedChangesAroundTheBandAndClampsAtBothEnds) {
    at(1500.0);
    press(70); // forward, speed 3
    EXPECT_EQ(speedBandX(true, 3), 52 + 4 * 3);
    press(65); // right of the band: faster
    EXPECT_EQ(speedi, 4);
    EXPECT_EQ(timer.period(), 150);
    press(int(speedBandX(true, 4))); // the band's own column slows running forward
    EXPECT_EQ(speedi, 3);
    for (int i = 0; i < 8; ++i) press(90); // right of every band
    EXPECT_EQ(speedi, 8);
    EXPECT_EQ(timer.period(), 1);
    EXPECT_EQ(timesteps, 10);
    const int starts = timer.starts;
    press(90); // kept at 8, the timer started again
    EXPECT_EQ(speedi, 8);
    EXPECT_EQ(timer.starts, starts + 1);
    for (int i = 0; i < 10; ++i) press(30);
    EXPECT_EQ(speedi, 1);
    EXPECT_EQ(timer.period(), 3000);

    // Running backward the band's column and those left of it speed up.
    press(10); // reverses: backward at speed 3
    EXPECT_FALSE(timeforward);
    EXPECT_EQ(speedi, 3);
    EXPECT_EQ(speedBandX(false, 3), 47 - 4 * 3);
    press(int(speedBandX(false, 3)));
    EXPECT_EQ(speedi, 4);
    press(int(speedBandX(false, 4)) + 1);
    EXPECT_EQ(speedi, 3);
    press(70); // the far side of the stop glyph slows too
    EXPECT_EQ(speedi, 2);
}

TEST_F(TimeControl, ReverseAndStop) {
    at(1600.0);
    press(70);
    press(80); // speed 4 forward
    press(10); // backward triangle while running forward: reverses
    EXPECT_FALSE(timeforward);
    EXPECT_EQ(targetdate, mindate);
    EXPECT_EQ(speedi, 3);
    EXPECT_TRUE(timer.running());
    const int before = seam.invalidates;
    press(50);
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(seam.invalidates, before + 1); // the whole map drawn and shown
    press(50); // a stop while stopped still draws
    EXPECT_EQ(seam.invalidates, before + 2);
}

TEST_F(TimeControl, ToEndStopsExactlyAtTheEndOfTheRange) {
    at(2000.0);
    press(98);
    EXPECT_EQ(speedi, 8);
    EXPECT_EQ(timer.runOut(), 3); // ten tenths a tick
    EXPECT_EQ(maindate, 2003.0);
    EXPECT_FALSE(timer.running());
    press(0);
    EXPECT_EQ(targetdate, 1000.0);
    EXPECT_FALSE(timeforward);
}

TEST_F(TimeControl, ForwardAtTheEndStopsAtTheFirstTickWithoutAStep) {
    at(2003.0);
    press(70);
    EXPECT_TRUE(timer.running());
    const auto texts = seam.dateTexts.size();
    EXPECT_EQ(timer.runOut(), 1);
    EXPECT_EQ(maindate, 2003.0);
    EXPECT_EQ(seam.dateTexts.size(), texts);
}

TEST_F(TimeControl, GoStoppedHalfWayResumesToItsTarget) {
    at(1830.9);
    ASSERT_TRUE(goToTyped("1850", timer));
    EXPECT_EQ(timer.period(), 1);
    EXPECT_EQ(timesteps, 25);
    EXPECT_EQ(speedi, 8);
    animationTick(timer);
    EXPECT_EQ(maindate, 1833.4);
    press(50);
    press(70); // forward keeps a target that still lies ahead
    EXPECT_EQ(targetdate, 1850.0);
    timer.runOut();
    EXPECT_EQ(maindate, 1850.0);

    at(1860.0);
    targetdate = 1850.0;
    press(70); // a target behind: to the end of the range
    EXPECT_EQ(targetdate, maxdate);
}

TEST_F(TimeControl, GoBackwardOverAHundredYearsTakesFortyTicks) {
    at(1900.0);
    ASSERT_TRUE(goToTyped("1800", timer));
    EXPECT_FALSE(timeforward);
    EXPECT_EQ(timer.runOut(), 40);
    EXPECT_EQ(maindate, 1800.0);
}

TEST_F(TimeControl, TargetsBeyondTheRangeOrOffTheTenthsStillStop) {
    at(1990.0);
    ASSERT_TRUE(goToTyped("2050", timer));
    EXPECT_EQ(targetdate, 2003.0);
    timer.runOut(10);
    EXPECT_EQ(maindate, 2003.0);
    EXPECT_FALSE(timer.running());

    at(1005.0);
    ASSERT_TRUE(goToTyped("", timer)); // an empty field reads 0: the start of the range
    EXPECT_EQ(targetdate, 1000.0);
    timer.runOut(10);
    EXPECT_EQ(maindate, 1000.0);

    at(1700.0);
    ASSERT_TRUE(goToTyped("1700.34", timer));
    EXPECT_EQ(targetdate, 1700.3);
    timer.runOut(10);
    EXPECT_EQ(maindate, 1700.3);

    // A target from elsewhere beyond the range: the tick stops at the range's end.
    at(2002.0);
    targetdate = 2100.0;
    timesteps = 25;
    timer.start(1);
    EXPECT_EQ(timer.runOut(10), 1);
    EXPECT_EQ(maindate, 2003.0);
    EXPECT_FALSE(timer.running());
}

TEST_F(TimeControl, AJumpWhileRunningEndsTheAnimationButAStepDoesNot) {
    at(1830.9);
    press(98);
    animationTick(timer);
    EXPECT_EQ(maindate, 1831.9);
    stepDate(false);
    animationTick(timer);
    EXPECT_TRUE(timer.running());
    EXPECT_EQ(maindate, 1832.8);
    jumpToTyped("1900");
    EXPECT_EQ(maindate, 1900.0);
    animationTick(timer);
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(maindate, 1900.0);
}

TEST_F(TimeControl, JumpAndGoRefuseTheShownDate) {
    at(1830.9);
    varnstring[39] = "same date (jump)";
    varnstring[40] = "same date (go)";
    jumpToTyped("1830.9");
    EXPECT_FALSE(goToTyped("1830.9", timer));
    ASSERT_EQ(seam.messages.size(), 2u);
    EXPECT_EQ(seam.messages[0], "same date (jump)");
    EXPECT_EQ(seam.messages[1], "same date (go)");
    EXPECT_FALSE(timer.running());
    EXPECT_EQ(maindate, 1830.9);

    jumpToTyped("1831"); // one tenth away is accepted
    EXPECT_EQ(maindate, 1831.0);
    EXPECT_TRUE(goToTyped("1830.9", timer));
    EXPECT_EQ(seam.messages.size(), 2u);
}

TEST_F(TimeControl, StepsStopAtTheEndsOfTheRange) {
    at(2002.9);
    EXPECT_TRUE(stepDate(true));
    EXPECT_EQ(maindate, 2003.0);
    const auto texts = seam.dateTexts.size();
    EXPECT_FALSE(stepDate(true));
    EXPECT_EQ(seam.dateTexts.size(), texts);
    at(1000.0);
    EXPECT_FALSE(stepDate(false));
    EXPECT_TRUE(stepDate(true));
    EXPECT_EQ(maindate, 1000.1);
    EXPECT_TRUE(stepDate(false));
    EXPECT_EQ(maindate, 1000.0);
}

} // namespace
