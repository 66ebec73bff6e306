/*
 * Moves maindate through the shared atlas state. Steps and jumps change it once and call gotodate
 * or jumpdate. The time control and the go button instead set targetdate, timeforward, speedi and
 * timesteps and start the AnimationTimer, whose ticks walk the date a tenth at a time toward the
 * target. Any pending drawing is flushed before the date moves.
 */
#include "timeplayer.h"

#include "evolution/rebuild.h"
#include "evolution/step.h"
#include "render/displaymap.h"
#include "render/pending.h"
#include "store/seam.h"
#include "store/strings.h"
#include "store/text.h"

#include <algorithm>
#include <cmath>

namespace varn2a {

SpeedRow speedRow(Integer speed) {
    static constexpr SpeedRow kTable[8] = {{3000, 1}, {1000, 1}, {400, 1}, {150, 1},
                                           {60, 1},   {15, 1},   {15, 10}, {1, 10}};
    // Out-of-range speeds use the nearest row: 0 reads row 1 (3000 ms, 1 tenth), 9 reads row 8 (1
    // ms, 10 tenths).
    return kTable[std::clamp<Integer>(speed, 1, 8) - 1];
}

// Forward bars run right from x 56 (k 1) to 84 (k 8); backward bars run left from 43 to 15.
int speedBarX(bool forward, Integer k) { return forward ? 52 + 4 * int(k) : 47 - 4 * int(k); }

Integer speedBandX(bool forward, Integer speed) {
    return speedBarX(forward, std::clamp<Integer>(speed, 1, 8));
}

TimeCommand timeCommandAt(int x, bool running, bool forward) {
    // Running narrows the direction buttons. Going forward, Backward covers 7..13 and Forward
    // nothing, so 14..45 and 55..94 set the speed. Going backward, Backward covers nothing and
    // Forward covers 88..94. Stopped, 7..45 is Backward and 55..94 is Forward.
    const int lo = !running ? 45 : forward ? 13 : 6;
    const int hi = !running ? 54 : forward ? 94 : 87;
    if (x <= 6) return TimeCommand::ToStart;
    if (x >= 7 && x <= lo) return TimeCommand::Backward;
    if (x >= 46 && x <= 54) return TimeCommand::Stop;
    if (x > hi && x <= 94) return TimeCommand::Forward;
    if (x >= 95) return TimeCommand::ToEnd;
    return TimeCommand::Speed;
}

namespace {
void programAndStart(AnimationTimer &timer) {
    speedi = std::clamp<Integer>(speedi, 1, 8);
    // Stopping first makes start begin a fresh period at the new rate.
    timer.stop();
    const SpeedRow row = speedRow(speedi);
    timesteps = row.steps;
    timer.start(row.periodMs);
}
} // namespace

void runTimeCommand(TimeCommand command, int x, AnimationTimer &timer) {
    switch (command) {
    case TimeCommand::ToStart:
        timeforward = false;
        targetdate = mindate;
        speedi = 8;
        break;
    case TimeCommand::Backward:
        timeforward = false;
        // A target behind the date and within range is kept; otherwise the run goes to mindate.
        if (targetdate >= maindate || targetdate < mindate) targetdate = mindate;
        speedi = 3;
        break;
    case TimeCommand::Forward:
        timeforward = true;
        if (targetdate <= maindate || targetdate > maxdate) targetdate = maxdate;
        speedi = 3;
        break;
    case TimeCommand::ToEnd:
        timeforward = true;
        targetdate = maxdate;
        speedi = 8;
        break;
    case TimeCommand::Speed: {
        const Integer band = speedBandX(timeforward, speedi);
        // Backward bars grow leftward, so there a press at or left of the band is faster. Example:
        // forward at speedi 3 the band is 64, and a press at 70 gives 4; programAndStart then
        // holds the result to 1..8.
        const bool faster = timeforward ? x > band : !(x > band);
        speedi += faster ? 1 : -1;
        break;
    }
    case TimeCommand::Stop:
        timeforward = false;
        timer.stop();
        drawPendingNow();
        displaymap(p, true);
        seam().invalidateMap();
        return;
    }
    programAndStart(timer);
}

bool animationTick(AnimationTimer &timer) {
    drawPendingNow();
    if (targetdate == maindate) {
        timer.stop();
        return true;
    }
    const bool forward = targetdate > maindate;
    timeforward = forward;
    bool stopped = false;
    for (Integer i = 0; i < timesteps; ++i) {
        // Tested before the step, so a date already at the end stops the tick without moving.
        const bool atEnd = forward ? maindate >= maxdate : maindate <= mindate;
        if (!atEnd) {
            maindate += forward ? 0.1 : -0.1;
            gotodate();
        }
        // A target beyond the range or off its tenths would never be met: the ends stop too.
        if (maindate == targetdate || atEnd || (forward ? maindate >= maxdate : maindate <= mindate)) {
            timer.stop();
            stopped = true;
            break;
        }
    }
    showdate();
    return stopped;
}

bool stepDate(bool forward) {
    drawPendingNow();
    const double before = maindate;
    if (forward) {
        maindate = std::min(maindate + 0.1, maxdate);
    } else {
        maindate = std::max(maindate - 0.1, mindate);
    }
    timeforward = forward;
    // At an end no gotodate runs, yet the pending drawing was flushed and timeforward set.
    if (maindate == before) return false;
    gotodate();
    return true;
}

double dateValue(std::string_view text) {
    double v = 0.0;
    std::size_t i = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') v = v * 10.0 + (text[i++] - '0');
    if (i < text.size() && text[i] == '.') {
        double unit = 0.1;
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, unit /= 10.0)
            v += (text[i] - '0') * unit;
    }
    return v;
}

double safeTarget(double typed) {
    const double tenth = static_cast<double>(dateCodeOf(typed)) / 10.0;
    return std::clamp(tenth, mindate, maxdate);
}

void jumpToTyped(std::string_view typed) {
    targetdate = safeTarget(dateValue(typed));
    if (std::fabs(targetdate - maindate) < kSameTenth) {
        seam().message(varnstring[kStrSameDateJump]);
        return;
    }
    drawPendingNow();
    maindate = targetdate;
    jumpdate();
}

bool jumpToFieldValue(double value) {
    // The negated test also returns false for a NaN value.
    if (!(std::fabs(value - maindate) > kFieldJumpMinimum)) return false;
    drawPendingNow();
    maindate = value;
    jumpdate();
    return true;
}

bool goToTyped(std::string_view typed, AnimationTimer &timer) {
    targetdate = safeTarget(dateValue(typed));
    if (std::fabs(targetdate - maindate) < kSameTenth) {
        seam().message(varnstring[kStrSameDateGo]);
        return false;
    }
    timeforward = targetdate > maindate;
    // Faster than speedRow's top row: 25 tenths per tick instead of 10.
    speedi = 8;
    timesteps = 25;
    timer.stop();
    timer.start(1);
    return true;
}

void stopAnimation(AnimationTimer &timer) {
    // With the target equal to the date, any later tick stops at once.
    targetdate = maindate;
    timer.stop();
    drawPendingNow();
    displaymap(p, true);
    seam().invalidateMap();
}

} // namespace varn2a
