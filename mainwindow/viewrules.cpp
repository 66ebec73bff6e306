/*
 * Carries out the view and colour changes by editing the shared atlas state (scaleindex, scale,
 * x0, y0, the colour lists) and drawing again. zoomStep, keyPan, setColor and refreshMapText end
 * by invalidating the map canvas. panByPixels and centreOn only move the view and leave the
 * drawing to the caller.
 */
#include "viewrules.h"

#include "render/colorscheme.h"
#include "render/displaymap.h"
#include "render/identify.h"
#include "render/names.h"
#include "render/pending.h"
#include "render/view.h"
#include "store/seam.h"

#include <algorithm>
#include <cstring>

namespace varn2a {

namespace {
// p is drawn in full before the canvas is invalidated, so the invalidation comes only once p holds
// the new map.
void drawWhole() {
    displaymap(p, true);
    seam().invalidateMap();
}
} // namespace

void zoomStep(Integer wider) {
    if (wider > 0) {
        // The index is clamped, so a step past either end changes nothing but still draws the map
        // again.
        scaleindex = std::min(scaleindex + 1, scaleiwideview);
    } else {
        scaleindex = std::max(scaleindex - 1, scaleicloseup);
    }
    scale = scales[scaleindex];
    drawWhole();
}

// Example: width 100 and step 5 give column 95; each step further moves the marker 3 pixels left.
Integer zoomMarkerX(int width, Integer scaleIndex) { return width - 3 * scaleIndex + 10; }

Integer zoomDirectionAt(int x, int width, Integer scaleIndex) {
    return x < zoomMarkerX(width, scaleIndex) ? 1 : -1;
}

void panByPixels(double dx, double dy) {
    // Dividing by scale turns pixels into map units: with scale 2, dx 25 moves x0 by 12.5.
    x0 += dx / scale;
    y0 += dy / scale;
}

void keyPan(int dirX, int dirY) {
    panByPixels(double(dirX * kKeyPanPixels), double(dirY * kKeyPanPixels));
    drawWhole();
}

void centreOn(int X, int Y) {
    x0 = mapx(double(X) + kMapMargin);
    y0 = mapy(double(Y) + kMapMargin);
}

bool togglePaletteAt(int X, int Y) {
    if (colorscheme != 2 && colorscheme != 4) return false;
    drawPendingNow();
    Color c;
    // A pixel outside p1 or without a palette entry gives k 0, which switches nothing but still
    // draws the map and returns true.
    const Integer k = pictureColor(p1, std::int64_t(X) + kMapMargin, std::int64_t(Y) + kMapMargin, c)
                          ? paletteIndexOf(c)
                          : 0;
    if (k != 0) {
        const Color scheme = colorscheme == 2 ? clrlist1[k] : clrlist2[k];
        // A second double click on the same entry restores clrlist0[k], because the entry then
        // equals the scheme colour.
        clrlist[k] = clrlist[k] == scheme ? clrlist0[k] : scheme;
    }
    displaymap(p, true);
    return true;
}

void setColor() {
    if (colorscheme >= 0 && colorscheme <= 5) {
        useColorScheme(colorscheme);
    } else {
        // A scheme of a command link outside 0..5 keeps the palette; only the colour set follows.
        const bool first = colorscheme <= 0;
        watercolor = first ? watercolor0 : watercolor1;
        lakecolor = first ? lakecolor0 : lakecolor1;
        coastcolor = first ? coastcolor0 : coastcolor1;
        rivercolor = first ? rivercolor0 : rivercolor1;
        bordercolor = first ? bordercolor0 : bordercolor1;
    }
    drawWhole();
}

void refreshMapText() {
    if (!p.isNull() && !p1.isNull()) {
        const int w = std::min({int(mapscreenwid), p.width(), p1.width()});
        const int h = std::min({int(mapscreenht), p.height(), p1.height()});
        const std::size_t bytes = std::size_t(std::max(w, 0)) * 4;
        // Copied row by row within the smallest common width and height; the byte count takes four
        // bytes per pixel.
        for (int y = 0; y < h; ++y) std::memcpy(p.scanLine(y), p1.constScanLine(y), bytes);
        displaymaptext(p, false);
    }
    seam().invalidateMap();
}

} // namespace varn2a
