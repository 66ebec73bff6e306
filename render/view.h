// The view transform between map units and pixels of the map pictures, and the view state the
// main window sets up when it opens.
#pragma once

#include "store/state.h"

namespace varn2a {

// Picture x and y of a map point: (x - x0) * scale + xc and (y - y0) * scale + yc.
inline double screenx(double x) { return (x - x0) * scale + xc; }
inline double screeny(double y) { return (y - y0) * scale + yc; }
// The inverse: map x and y of a picture point.
inline double mapx(double sx) { return (sx - xc) / scale + x0; }
inline double mapy(double sy) { return (sy - yc) / scale + y0; }

// The same with the view rotation (cosR, sinR), which stays the identity for the whole run. The
// drawings place every polyline point and fill seed with these.
inline double screenxR(double x, double y) {
    return (x - x0) * cosR * scale + xc + (y - y0) * sinR * scale;
}
inline double screenyR(double x, double y) {
    return yc - (x - x0) * sinR * scale + (y - y0) * cosR * scale;
}

// The zoom table: slots 1..10 from "1,0.8,0.64,0.5,0.4,0.33,0.26,0.21,0.17,0.13", 11..20 those
// divided by 10, 21..30 divided by 100.
void fillScales();

// The map canvas's size as the seam gives it, or the map pictures' size less the 20-pixel margins
// when there is no canvas.
int viewCanvasWidth();
int viewCanvasHeight();

// Fits the main map to a box in map units: its middle to the middle of the view at the closest
// zoom step from scaleicloseup on at which the box fits a canvas of canvasW x canvasH with 40
// pixels to spare, else at scaleiwideview. Sets x0, y0, scale and scaleindex; draws nothing.
void fitToBox(double x1, double y1, double x2, double y2, int canvasW, int canvasH);

// The view state of the main window's opening, headless: the zoom table and scale (from
// scaleindex), the zoom limits, speed, control colours and headline ramp, the display switches,
// the pictures p, pdrag, p1, p2 at screenW x screenH, IDpic (500 x 50), headpic (screenW x 100),
// mapscreenwid/ht, xc and yc at half the canvas size, NarrWinOpen. It neither rebuilds the state
// nor draws: the window's opening follows it with jumptodate and displaymap(p, true).
void openMapView(int screenW, int screenH, int canvasW, int canvasH);

} // namespace varn2a
