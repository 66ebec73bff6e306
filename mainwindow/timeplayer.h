// The date's movements that the main window's controls and keys start: the one-tenth step, the
// time control's commands and the animation tick, the jump and go buttons. They change the atlas
// state and call the core; the window only repaints what they report.
#pragma once

#include "store/state.h"

#include <string_view>

namespace varn2a {

// The animation timer as the commands see it: off, or repeating with a period in ms. Starting it
// again restarts its period.
class AnimationTimer {
public:
    virtual ~AnimationTimer() = default;
    virtual bool running() const = 0;
    virtual int period() const = 0;
    virtual void stop() = 0;
    virtual void start(int periodMs) = 0;
};

// The speed table: timer period and tenths per tick for speedi 1..8.
struct SpeedRow {
    int periodMs;
    Integer steps;
};
SpeedRow speedRow(Integer speed);

// The time control's speed bar k (1..8): its left column in the forward or the backward row.
int speedBarX(bool forward, Integer k);
// The speed band: the left column of the bar of speed (held to 1..8) in the running direction's
// row. A press right of it runs faster forward and slower backward.
Integer speedBandX(bool forward, Integer speed);

// What a press on the time control does, by its x and the running state.
enum class TimeCommand { ToStart, Backward, Stop, Forward, ToEnd, Speed };
TimeCommand timeCommandAt(int x, bool running, bool forward);

// Runs a time-control command for a press at x: sets direction, target and speed and starts the
// timer, or stops it and draws the whole map.
void runTimeCommand(TimeCommand command, int x, AnimationTimer &timer);

// One tick of the animation: up to timesteps tenths toward targetdate, each through gotodate.
// Returns true when the tick switched the timer off (target or an end of the range reached).
bool animationTick(AnimationTimer &timer);

// One tenth later (forward) or earlier within mindate..maxdate, through gotodate; nothing when
// the date is already at that end. Returns whether the date moved.
bool stepDate(bool forward);

// The value of a date text: the decimal number at its start (digits with at most one point),
// 0 when there is none.
double dateValue(std::string_view text);

// A typed target made safe for the animation: rounded to its tenth and kept within
// mindate..maxdate.
double safeTarget(double typed);

// The jump and go buttons refuse a target closer than this to maindate: the same tenth.
inline constexpr double kSameTenth = 0.09;
// Return in the date field jumps only to a value further than this from maindate, silently.
inline constexpr double kFieldJumpMinimum = 0.01;

// The jump button: jumps to the typed date, or shows kStrSameDateJump when it is the current date.
void jumpToTyped(std::string_view typed);
// Return in the date field: maindate becomes value and the atlas jumps there when the two differ
// by more than kFieldJumpMinimum; otherwise nothing. Returns whether it jumped.
bool jumpToFieldValue(double value);
// The go button: animates to the typed date at 25 tenths per 1 ms tick, or shows kStrSameDateGo when
// it is the current date. Returns true when the animation started.
bool goToTyped(std::string_view typed, AnimationTimer &timer);

// The stop keys: the target becomes the date, the timer stops and the map is drawn whole.
void stopAnimation(AnimationTimer &timer);

} // namespace varn2a
