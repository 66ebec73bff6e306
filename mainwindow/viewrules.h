// The view's movements that the main window's controls, keys and gestures start, and the map's
// colours and names that the options dialog changes: the zoom step, the pan by pixels, the move
// of a point to the middle, the palette switch of a double click, the colour set of a scheme and
// the names drawn again. They change the atlas state and call the core; the windows only repaint
// their own controls.
#pragma once

#include "store/state.h"

namespace varn2a {

// One zoom-table step that keeps x0 and y0 (wider > 0 a wider view, otherwise closer), held to
// scaleicloseup..scaleiwideview; then the map drawn whole and the map canvas invalidated.
void zoomStep(Integer wider);

// The zoom control's marker: its left column in a control of this width, for this zoom step
// (outside the control for steps beyond its range).
Integer zoomMarkerX(int width, Integer scaleIndex);
// A release at x on the zoom control: +1 (wider) left of the marker, otherwise -1 (closer).
Integer zoomDirectionAt(int x, int width, Integer scaleIndex);

// The view moved by dx, dy picture pixels: a positive dx shows what lies to the right, a
// positive dy what lies below (x0 and y0 grow by dx / scale and dy / scale). Draws nothing.
void panByPixels(double dx, double dy);

// A pan of the arrow keys: kKeyPanPixels along each direction (-1, 0 or +1), then the map
// drawn whole and invalidated.
inline constexpr int kKeyPanPixels = 25;
void keyPan(int dirX, int dirY);

// The point under map-canvas pixel (X, Y) becomes the middle of the view (x0, y0); draws nothing.
void centreOn(int X, int Y);

// The double click in colour schemes 2 and 4: the palette entry under map-canvas pixel (X, Y)
// of p1 switches between its scheme colour and its political colour, and the map is drawn
// whole. Other schemes leave everything alone. Returns whether the scheme took part.
bool togglePaletteAt(int X, int Y);

// The colours of colorscheme: the palette and line colours of a scheme 0..5 (a scheme outside
// keeps the palette and takes the line colours of set 0 at 0 or below, of set 1 above); then
// the map drawn whole and invalidated.
void setColor();

// The names drawn again over the map without names (a name option changed): p1 copied onto p
// within the map screen, the names layer drawn, the map canvas invalidated.
void refreshMapText();

} // namespace varn2a
