/*
 * Draws the control strip's button glyphs pixel by pixel into a QImage. Each function first fills
 * the whole image with ctlbackcolor, then draws lines in kLitGlyph when lit or ctlgrey1 when idle,
 * often one pixel larger when lit. drawTimeCtl and drawZoomCtl also return the x of the speed band
 * or zoom marker.
 */
#include "glyphs.h"

#include "mainwindow/timeplayer.h"
#include "mainwindow/viewrules.h"
#include "render/pixels.h"

namespace varn2a {

namespace {

Color glyphColour(bool lit) { return lit ? kLitGlyph : ctlgrey1; }

void ground(QImage &pic) { PixelSurface(pic).fillRect(0, 0, pic.width(), pic.height(), ctlbackcolor); }

void vline(QImage &pic, int x, int y1, int y2, Color c) { glyphLine(pic, x, y1, x, y2, c); }

} // namespace

void glyphLine(QImage &pic, int x1, int y1, int x2, int y2, Color c) {
    const PixelSurface s(pic);
    // A zero-length line is set as a single pixel, and only when it lies inside the image.
    if (x1 == x2 && y1 == y2) {
        if (s.contains(x1, y1)) s.set(x1, y1, c);
        return;
    }
    surfline(s, x1, y1, x2, y2, c);
}

Integer drawTimeCtl(QImage &pic, const TimeCtlLook &look) {
    const int w = pic.width(), h = pic.height();
    ground(pic);
    const Color c = glyphColour(look.lit);
    glyphLine(pic, 0, 0, w - 1, 0, c);
    // The top and bottom rows frame the strip. The glyph columns shrink towards row 12: the
    // forward glyph runs from rows 8..16 at column 88 to rows 11..13 at column 91, and the tips
    // extend along that row.
    glyphLine(pic, 0, h - 1, w - 1, h - 1, c);
    // Glyphs as (column, first row, last row); the tips lie on row 12.
    static constexpr int kBars[][3] = {
        {0, 8, 16},   {5, 8, 16},   {4, 9, 15},   {3, 10, 14},  {2, 11, 13},           // to start
        {12, 8, 16},  {11, 9, 15},  {10, 10, 14}, {9, 11, 13},                        // backward
        {47, 8, 16},  {48, 8, 16},  {52, 8, 16},  {53, 8, 16},                        // stop
        {88, 8, 16},  {89, 9, 15},  {90, 10, 14}, {91, 11, 13},                       // forward
        {95, 8, 16},  {96, 9, 15},  {97, 10, 14}, {98, 11, 13}, {100, 8, 16}};        // to end
    for (const auto &b : kBars) vline(pic, b[0], b[1], b[2], c);
    static constexpr int kTips[][2] = {{1, 2}, {8, 9}, {91, 92}, {98, 99}};
    for (const auto &t : kTips) glyphLine(pic, t[0], 12, t[1], 12, c);

    auto bar = [&](bool forwardRow, int k, Color bc) {
        // Each speed bar is two columns wide over rows 10..14, at the x that speedBarX gives.
        const int b = speedBarX(forwardRow, k);
        vline(pic, b, 10, 14, bc);
        vline(pic, b + 1, 10, 14, bc);
    };
    for (int k = 1; k <= 8; ++k)
        bar(look.forward, k, look.running && k <= look.speed ? ctlgrey1 : ctldarkred);
    for (int k = 1; k <= 8; ++k) bar(!look.forward, k, ctldarkred);
    return speedBandX(look.forward, look.speed);
}

Integer drawZoomCtl(QImage &pic, bool lit, Integer scaleIndex) {
    const int w = pic.width(), h = pic.height();
    ground(pic);
    const Color c = glyphColour(lit);
    const int a = lit ? 3 : 2;
    glyphLine(pic, 0, 0, w - 1, 0, c);
    glyphLine(pic, 0, h - 1, w - 1, h - 1, c);
    // m sits just below the middle, 9 for a height of 16. The minus is centred at x 3 and the plus
    // at w - 3, with arms of 3 when lit and 2 otherwise.
    const int m = h / 2 + 1;
    glyphLine(pic, 3 - a, m, 3 + a, m, c);
    glyphLine(pic, w - 3 - a, m, w - 3 + a, m, c);
    glyphLine(pic, w - 3, m - a, w - 3, m + a, c);
    const Integer zoomx = zoomMarkerX(w, scaleIndex);
    // The marker is drawn only for zoomx from -1 to w - 1, yet the value is returned either way.
    if (zoomx > -2 && zoomx < w) {
        const int zx = static_cast<int>(zoomx);
        vline(pic, zx, 4, h - 5, c);
        vline(pic, zx + 1, 4, h - 5, c);
    }
    return zoomx;
}

void drawStepButton(QImage &pic, bool lit) {
    ground(pic);
    const Color c = glyphColour(lit);
    const int s = lit ? 3 : 2;
    glyphLine(pic, 4, 3 - s, 4, 3 + s, c);
    glyphLine(pic, 4 - s, 3, 4 + s, 3, c);
    glyphLine(pic, 4 - s, 12, 4 + s, 12, c);
}

void drawSwapButton(QImage &pic, bool lit) {
    ground(pic);
    const Color c = glyphColour(lit);
    // Two shafts on rows 4 and 7, with heads at opposite ends; lighting widens the span from 4..22
    // to 3..23.
    const int l = lit ? 3 : 4, r = lit ? 23 : 22;
    glyphLine(pic, l + 5, 1, l, 4, c);
    glyphLine(pic, l, 4, r, 4, c);
    glyphLine(pic, l, 7, r, 7, c);
    glyphLine(pic, r, 7, r - 5, 10, c);
}

void drawJumpButton(QImage &pic, bool lit) {
    ground(pic);
    const Color c = glyphColour(lit);
    // A hollow shaft on rows 6 and 8, closed at l, with an arrowhead meeting at (r, 7).
    const int l = lit ? 1 : 2, r = lit ? 16 : 15;
    glyphLine(pic, l, 6, r - 1, 6, c);
    glyphLine(pic, l, 8, r - 1, 8, c);
    glyphLine(pic, l, 6, l, 8, c);
    glyphLine(pic, r - 2, 7, r, 7, c);
    glyphLine(pic, r - 3, 4, r, 7, c);
    glyphLine(pic, r - 3, 10, r, 7, c);
}

void drawGoButton(QImage &pic, bool lit) {
    ground(pic);
    const Color c = glyphColour(lit);
    const int l = lit ? 1 : 2, r = lit ? 16 : 15;
    glyphLine(pic, l, 6, r, 6, c);
    glyphLine(pic, l, 8, r, 8, c);
    glyphLine(pic, l, 6, l, 8, c);
    // Unlike the jump glyph, row 7 is filled and runs one pixel past r to the arrow's tip.
    glyphLine(pic, l, 7, r + 1, 7, c);
    glyphLine(pic, r - 2, 4, r + 1, 7, c);
    glyphLine(pic, r - 2, 10, r + 1, 7, c);
}

void drawWindowButton(QImage &pic, WindowGlyph glyph, bool lit) {
    ground(pic);
    const Color c = glyphColour(lit);
    // The frame spans columns 0..12. Row 0 is drawn across only when lit, and the help frame is
    // one row deeper.
    const int bottom = glyph == WindowGlyph::Help ? 10 : 9;
    glyphLine(pic, 0, 1, 12, 1, c);
    glyphLine(pic, 0, bottom, 12, bottom, c);
    glyphLine(pic, 0, 1, 0, bottom, c);
    glyphLine(pic, 12, 1, 12, bottom, c);
    glyphLine(pic, 0, 0, lit ? 12 : 1, 0, c);
    switch (glyph) {
    case WindowGlyph::Options:
        glyphLine(pic, 6, 1, 6, 9, c);
        glyphLine(pic, 0, 5, 12, 5, c);
        break;
    case WindowGlyph::Narration:
        glyphLine(pic, 2, 3, 9, 3, c);
        glyphLine(pic, 2, 5, 8, 5, c);
        glyphLine(pic, 2, 7, 9, 7, c);
        break;
    case WindowGlyph::Help: {
        static constexpr int kDots[][2] = {{5, 4}, {6, 3}, {7, 4}, {7, 5}, {6, 6}, {6, 8}};
        for (const auto &d : kDots) glyphLine(pic, d[0], d[1], d[0], d[1], c);
        break;
    }
    }
}

} // namespace varn2a
