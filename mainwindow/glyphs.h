// The pictures of the control strip's custom buttons, drawn pixel by pixel from the control
// colours of the atlas state (ctlbackcolor, ctlgrey1, ctldarkred) into RGB32 pictures of the
// control's size. A button is lit (white glyph) while the pointer rests on one of the buttons.
#pragma once

#include "store/state.h"

#include <QImage>

namespace varn2a {

inline constexpr Color kLitGlyph = Color::hex(0xFFFFFF);

// The line from (x1, y1) to (x2, y2), both ends included, in exactly colour c; clipped.
void glyphLine(QImage &pic, int x1, int y1, int x2, int y2, Color c);

// The time control: edges, the five glyphs and the two rows of speed bars (speedBarX). The
// running direction's row shows bars 1..speed lit while the animation runs. Returns the speed
// band (speedBandX).
struct TimeCtlLook {
    bool lit = false;
    bool running = false;
    bool forward = false;
    Integer speed = 4;
};
Integer drawTimeCtl(QImage &pic, const TimeCtlLook &look);

// The zoom control: edges, minus and plus signs and the marker of scaleindex. Returns the
// marker's left column (zoomMarkerX), which may lie outside the picture.
Integer drawZoomCtl(QImage &pic, bool lit, Integer scaleIndex);

void drawStepButton(QImage &pic, bool lit);
void drawSwapButton(QImage &pic, bool lit);
void drawJumpButton(QImage &pic, bool lit);
void drawGoButton(QImage &pic, bool lit);

enum class WindowGlyph { Options, Narration, Help };
void drawWindowButton(QImage &pic, WindowGlyph glyph, bool lit);

} // namespace varn2a
