// The identification label's fade: after a map click the label is held, then blended step by step
// into the map behind it and hidden.
#pragma once

#include "store/color.h"
#include "store/state.h"

namespace varn2a {

// Where the label canvas stands, in window coordinates (its Left and Top). The map picture pixel
// behind the window point (X, Y) is (X, Y - 34): the map canvas lies at (20, 54) in the window and
// shows p from (20, 20) on.
struct LabelPlace {
    int left = 0;
    int top = 0;
};
inline constexpr int kLabelToMapDy = -34;

// One tick of the fade, by IDfadeout: 0 does nothing; above 20 the counter drops by one; 20 down
// to 1 blend every pixel of IDpic with the pixel of p behind it, the map's weight (21 - f) / 20,
// and drop the counter; at 1 the label is hidden (seam().hideIDLabel()). Pixels of IDpic whose map
// pixel lies off p keep their colour. Returns true when IDpic changed, so that the caller repaints
// the label canvas (without erasing).
bool fadeID(LabelPlace label);
// The housekeeping timer's tick: the label's place from the window, and its repaint when the
// label changed.
void fadeID();

// One channel of the blend: trunc(((21 - f) / 20) * map + ((f - 1) / 20) * label), in doubles.
int fadeChannel(Integer f, int map, int label);
// The blend of two colours at step f.
Color fadeColor(Integer f, Color map, Color label);

} // namespace varn2a
