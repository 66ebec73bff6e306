// The full drawing of the map of the current view and date into a picture, with its caches.
#pragma once

#include <QImage>

#include <cstdint>

namespace varn2a {

// Draws the whole map into pic: grey ground, geography lines, sea and lake fills, active borders,
// political fills of the active regions, then the names layer. With cache set it also leaves the
// base map (before the borders) in p2 and the map without names in p1. It hides the
// identification label and hands the part of the map the canvas shows to the overview map.
// Geography lines of type X are dropped from geodata for good.
void displaymap(QImage &pic, bool cache);

// What the last full drawing did, for measurements.
struct DrawStats {
    std::int64_t linePixels = 0;   // pixels set by geography and border lines
    std::int64_t filledPixels = 0; // pixels changed by sea, lake and region fills
    std::int64_t fills = 0;        // flood fills run
    std::int64_t bordersDrawn = 0; // active borders whose box reached into the picture
};
const DrawStats &lastDrawStats();

} // namespace varn2a
