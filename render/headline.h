// The headline strip: a headline met by a time step is shown for about three seconds and then
// fades into the strip's dark background, one step per tick of the housekeeping timer.
#pragma once

#include "store/state.h"

#include <string>

namespace varn2a {

// One step of the headline animation, by hfadeout: 0 shows currenthead at full brightness and
// starts the hold (99 ticks, 66 at speeds 7 and 8); 11 and above holds; 2..10 redraws the text in
// headcolor(hfadeout) (at speeds 7 and 8 the fade is cut to this one step); 1 clears the strip.
// Every step ends with a deferred repaint of the strip.
void displayhead();

// A headline token of a time step: the headline of that number (1..) starts the animation at once
// while headlines are on. While they are off the token neither stops nor restarts a running
// animation; an idle strip only takes the text. A number without a headline is ignored.
void startHeadline(Integer number);

} // namespace varn2a
