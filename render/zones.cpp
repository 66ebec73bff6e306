#include "zones.h"

#include "render/pixels.h"
#include "render/view.h"

#include <cmath>

namespace varn2a {

namespace {

constexpr Integer kZoneMargin = 5;

// Set when a step's zones overflowed the list; the list then holds the whole picture in slot 1.
bool wholePicture = false;

// Saturated: a box or a view far off the picture gives an edge far off it, never an overflow.
Integer roundPixel(double v) { return saturatedInt(std::round(v), kPixelLimit); }

void setZone(Integer slot, Integer x1, Integer y1, Integer x2, Integer y2) {
    zonetype &z = zone[slot].get();
    z.x1 = static_cast<double>(x1);
    z.y1 = static_cast<double>(y1);
    z.x2 = static_cast<double>(x2);
    z.y2 = static_cast<double>(y2);
}

} // namespace

bool zonesCoverPicture() { return wholePicture && Nzones == 1; }

void clearZones() {
    Nzones = 0;
    wholePicture = false;
}

void invalidatezone(Integer k) {
    if (zonesCoverPicture()) return;
    const zonetype &b = ActiveBzone[k].get();
    invalidaterect(roundPixel(screenx(b.x1)) - kZoneMargin, roundPixel(screeny(b.y1)) - kZoneMargin,
                   roundPixel(screenx(b.x2)) + kZoneMargin, roundPixel(screeny(b.y2)) + kZoneMargin);
}

void invalidaterect(Integer x1, Integer y1, Integer x2, Integer y2) {
    if (zonesCoverPicture()) return;
    if (x2 < 0 || y2 < 0 || x1 > mapscreenwid || y1 > mapscreenht) return;
    if (x1 < 0) x1 = 0;
    if (y1 < 0) y1 = 0;
    if (x2 > mapscreenwid) x2 = mapscreenwid;
    if (y2 > mapscreenht) y2 = mapscreenht;
    if (Nzones > 0) {
        (void)zone[Nzones]; // the count within the list; the scan then reads the slots directly
        const Ref<zonetype> *listed = zone.data();
        const double fx1 = double(x1), fy1 = double(y1), fx2 = double(x2), fy2 = double(y2);
        for (Integer i = 1; i <= Nzones; ++i) {
            const zonetype &z = *listed[i];
            if (z.x1 < fx1 && z.x2 > fx2 && z.y1 < fy1 && z.y2 > fy2) return;
        }
    }
    if (Nzones >= kMaxZones) {
        // No room: the whole picture is dirty, which covers every rectangle of this step.
        wholePicture = true;
        Nzones = 1;
        setZone(1, 0, 0, mapscreenwid, mapscreenht);
        return;
    }
    ++Nzones;
    setZone(Nzones, x1, y1, x2, y2);
}

} // namespace varn2a
