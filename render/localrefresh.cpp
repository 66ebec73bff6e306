#include "localrefresh.h"

#include "render/geometry.h"
#include "render/pixels.h"
#include "render/view.h"
#include "render/zones.h"

#include <cmath>
#include <cstring>

namespace varn2a {

namespace {

constexpr double kZoneMargin = 5.0;
constexpr double kSeedSize = 0.05;     // a seed counts above s x scale = 0.05 pixels
constexpr double kExtendScale = 0.08;  // borders are lengthened above this scale
constexpr double kExtendFactor = 10.0; // by 10 x scale pixels
constexpr double kThickScale = 0.03;   // thick borders get two more strokes above this scale
constexpr double kShortest = 0.001;    // a shorter end segment is not lengthened
constexpr Color kPureRed = Color::hex(0xFF0000);

// Set by blankRegion: the next redraw looks for active regions whose seeds now read blank.
bool blankedSinceRedraw = false;

bool usable(const QImage &img) { return !img.isNull() && img.format() == QImage::Format_RGB32; }

bool isStopColor(std::uint32_t c) {
    return c == bordercolor.value || c == watercolor.value || c == coastcolor.value ||
           c == rivercolor.value;
}

// The seeds of a region that the redraw uses: inside 0..mapscreenwid x 0..mapscreenht (both
// ends included), large enough at this scale, and on a pixel of the picture.
template <typename F> void forEachUsableSeed(const PixelSurface &s, Integer regionId, F &&f) {
    for (const FillSeed &seed : seedsOf(regionId, ptinfo[regionId])) {
        const double px = screenxR(double(seed.x), double(seed.y));
        const double py = screenyR(double(seed.x), double(seed.y));
        if (!(px >= 0.0 && py >= 0.0 && px <= double(mapscreenwid) &&
              py <= double(mapscreenht) && double(seed.s) * scale > kSeedSize))
            continue;
        const std::int64_t ix = truncPixel(px), iy = truncPixel(py);
        if (!s.contains(ix, iy)) continue;
        f(int(ix), int(iy));
    }
}

void markBorder(Integer k) {
    ActiveBdrawnow[k] = true;
    somebdraw = true;
}
void markRegion(Integer m) {
    ActivePtnow[m] = true;
    somepaint = true;
}

// Pass 1: every zone back to the base map, both end columns and rows included.
void eraseZones() {
    const int w = std::min(p1.width(), p2.width()), h = std::min(p1.height(), p2.height());
    for (Integer c = 1; c <= Nzones; ++c) {
        const zonetype &z = zone[c].get();
        const int x1 = std::max(0, int(z.x1)), y1 = std::max(0, int(z.y1));
        const int x2 = std::min(w - 1, int(z.x2)), y2 = std::min(h - 1, int(z.y2));
        if (x1 > x2) continue;
        for (int y = y1; y <= y2; ++y) {
            auto *dst = reinterpret_cast<std::uint32_t *>(p1.scanLine(y));
            const auto *src = reinterpret_cast<const std::uint32_t *>(p2.constScanLine(y));
            std::memcpy(dst + x1, src + x1, std::size_t(x2 - x1 + 1) * sizeof(std::uint32_t));
        }
    }
    // The erase alone can change what the map shows (a border that ended over blank land).
    if (Nzones > 0) localrefchanges = true;
}

// The zones widened by the margin, with their union for a quick reject.
struct ZoneSet {
    struct Box {
        double x1, y1, x2, y2;
    };
    std::vector<Box> boxes;
    Box all{0, 0, 0, 0};

    ZoneSet() {
        boxes.reserve(std::size_t(Nzones));
        for (Integer l = 1; l <= Nzones; ++l) {
            const zonetype &z = zone[l].get();
            Box b{z.x1 - kZoneMargin, z.y1 - kZoneMargin, z.x2 + kZoneMargin, z.y2 + kZoneMargin};
            if (boxes.empty()) all = b;
            all = {std::min(all.x1, b.x1), std::min(all.y1, b.y1), std::max(all.x2, b.x2),
                   std::max(all.y2, b.y2)};
            boxes.push_back(b);
        }
    }
    // A box (left, top, right, bottom) reaches into a zone: right > zone left - 5, bottom > zone
    // top - 5, left < zone right + 5, top < zone bottom + 5, all strict.
    bool touches(double left, double top, double right, double bottom) const {
        if (!(right > all.x1 && bottom > all.y1 && left < all.x2 && top < all.y2)) return false;
        for (const Box &b : boxes)
            if (right > b.x1 && bottom > b.y1 && left < b.x2 && top < b.y2) return true;
        return false;
    }
};

// Pass 2.
void markBordersNearZones(const ZoneSet &zones) {
    for (Integer k = 1; k <= NActiveBdrs; ++k) {
        if (ActiveBdrawnow[k]) continue;
        const zonetype &b = ActiveBzone[k].get();
        if (zones.touches(screenx(b.x1), screeny(b.y1), screenx(b.x2), screeny(b.y2)))
            markBorder(k);
    }
}

// Pass 3.
void markRegionsNearZones(const ZoneSet &zones) {
    for (Integer m = 1; m <= NActivePts; ++m) {
        if (ActivePtnow[m]) continue;
        const Integer id = ActivePt[m];
        for (const FillSeed &seed : seedsOf(id, ptinfo[id])) {
            if (!(double(seed.s) * scale > kSeedSize)) continue;
            const double px = screenxR(double(seed.x), double(seed.y));
            const double py = screenyR(double(seed.x), double(seed.y));
            if (zones.touches(px, py, px, py)) {
                markRegion(m);
                break;
            }
        }
    }
}

// After blankRegion: the active regions with a usable seed on a blank pixel are filled again.
void markRegionsOnBlank(const PixelSurface &s) {
    for (Integer m = 1; m <= NActivePts; ++m) {
        if (ActivePtnow[m]) continue;
        bool blank = false;
        forEachUsableSeed(s, ActivePt[m], [&](int x, int y) {
            if (s.at(x, y) == blankgrey.value) blank = true;
        });
        if (blank) markRegion(m);
    }
}

// Pass 4: one border, its loose ends lengthened unless they already meet a line.
void drawBorder(const PixelSurface &s, Integer signedId) {
    const Integer id = signedId < 0 ? -signedId : signedId;
    const std::vector<MapPoint> &pts = polylineOf(PolylineSource::border, id, bdrdata[id]);
    if (pts.size() < 2) return;
    const std::size_t n = pts.size() - 1;
    const bool extend = borderext && scale > kExtendScale;
    const double e = scale > kExtendScale ? kExtendFactor * scale : 0.0;
    const bool thick = signedId < 0 && scale > kThickScale;
    double px = screenxR(double(pts[0].x), double(pts[0].y));
    double py = screenyR(double(pts[0].x), double(pts[0].y));
    for (std::size_t i = 1; i <= n; ++i) {
        double ax = px, ay = py;
        double cx = screenxR(double(pts[i].x), double(pts[i].y));
        double cy = screenyR(double(pts[i].x), double(pts[i].y));
        px = cx;
        py = cy;
        if (extend) {
            if (i == 1 && !HitABorder(s, truncPixel(ax), truncPixel(ay), truncPixel(cx),
                                      truncPixel(cy))) {
                const double len = std::sqrt((cx - ax) * (cx - ax) + (cy - ay) * (cy - ay));
                if (len > kShortest) {
                    ax -= e * (cx - ax) / len;
                    ay -= e * (cy - ay) / len;
                }
            }
            if (i == n && !HitABorder(s, truncPixel(cx), truncPixel(cy), truncPixel(ax),
                                      truncPixel(ay))) {
                const double len = std::sqrt((cx - ax) * (cx - ax) + (cy - ay) * (cy - ay));
                if (len > kShortest) {
                    cx += e * (cx - ax) / len;
                    cy += e * (cy - ay) / len;
                }
            }
        }
        surfline(s, truncPixel(ax), truncPixel(ay), truncPixel(cx), truncPixel(cy), bordercolor);
        if (thick) {
            surfline(s, truncPixel(ax - 1.0), truncPixel(ay), truncPixel(cx - 1.0), truncPixel(cy),
                     bordercolor);
            surfline(s, truncPixel(ax), truncPixel(ay - 1.0), truncPixel(cx), truncPixel(cy - 1.0),
                     bordercolor);
        }
        localrefchanges = true;
    }
}

void drawMarkedBorders(const PixelSurface &s) {
    const double w = double(mapscreenwid), h = double(mapscreenht);
    for (Integer j = 1; j <= NActiveBdrs; ++j) {
        if (!ActiveBdrawnow[j]) continue;
        const zonetype &b = ActiveBzone[j].get();
        if (screenx(b.x2) > 0.0 && screeny(b.y2) > 0.0 && screenx(b.x1) < w && screeny(b.y1) < h)
            drawBorder(s, ActiveBdr[j]);
        ActiveBdrawnow[j] = false;
    }
    somebdraw = false;
}

// Pass 5.
void refillMarkedRegions(const PixelSurface &s) {
    for (Integer i = 1; i <= NActivePts; ++i) {
        if (!ActivePtnow[i]) continue;
        const std::uint32_t fill = clrlist[ActiveClr[i]].value;
        forEachUsableSeed(s, ActivePt[i], [&](int x, int y) {
            const std::uint32_t c = s.at(x, y);
            if (c == fill || isStopColor(c)) return;
            floodFill(s, x, y, Color(fill));
            localrefchanges = true;
        });
        ActivePtnow[i] = false;
    }
    somepaint = false;
}

// Pass 6: inside pixel (x, y) against its outside neighbour (x + dx, y + dy); pairs with a pixel
// off the picture have nothing to repair.
void repairPair(const PixelSurface &s, std::int64_t x, std::int64_t y, int dx, int dy) {
    const std::int64_t tx = x + dx, ty = y + dy;
    if (!s.contains(x, y) || !s.contains(tx, ty)) return;
    const std::uint32_t in = s.at(int(x), int(y)), out = s.at(int(tx), int(ty));
    if (in == out || in == kPureRed.value || out == kPureRed.value || isStopColor(in) ||
        isStopColor(out))
        return;
    if (in == blankgrey.value) floodFill(s, int(x), int(y), Color(out));
    else floodFill(s, int(tx), int(ty), Color(in));
    localrefchanges = true;
}

void repairSeams(const PixelSurface &s) {
    for (Integer c = 1; c <= Nzones; ++c) {
        const zonetype &z = zone[c].get();
        const auto x1 = std::int64_t(z.x1), y1 = std::int64_t(z.y1);
        const auto x2 = std::int64_t(z.x2), y2 = std::int64_t(z.y2);
        for (std::int64_t x = x1; x <= x2; ++x) repairPair(s, x, y1, 0, -1);     // top
        for (std::int64_t y = y1 + 1; y <= y2; ++y) repairPair(s, x2, y, +1, 0); // right
        for (std::int64_t x = x1; x <= x2; ++x) repairPair(s, x, y2, 0, +1);     // bottom
        for (std::int64_t y = y1 + 1; y <= y2; ++y) repairPair(s, x1, y, -1, 0); // left
    }
}

void clearMarks() {
    if (somebdraw)
        for (Integer k = 1; k <= NActiveBdrs; ++k) ActiveBdrawnow[k] = false;
    if (somepaint)
        for (Integer m = 1; m <= NActivePts; ++m) ActivePtnow[m] = false;
    somebdraw = somepaint = false;
}

} // namespace

void blankRegion(Integer regionId, Color shown) {
    if (!usable(p1) || !ptinfo.inRange(regionId)) return;
    const std::uint32_t color = shown.value;
    if (color == blankgrey.value) return;
    PixelSurface s(p1);
    forEachUsableSeed(s, regionId, [&](int x, int y) {
        if (s.at(x, y) != color) return;
        floodFill(s, x, y, blankgrey);
        localrefchanges = true;
        blankedSinceRedraw = true;
    });
}

void localrefresh() {
    if (!usable(p1) || !usable(p2)) {
        // No map pictures (headless): the step's work is dropped.
        clearMarks();
        clearZones();
        blankedSinceRedraw = false;
        return;
    }
    PixelSurface s(p1);
    if (blankedSinceRedraw) markRegionsOnBlank(s);
    blankedSinceRedraw = false;
    if (Nzones > 0) {
        eraseZones();
        const ZoneSet zones;
        markBordersNearZones(zones);
        markRegionsNearZones(zones);
    }
    if (somebdraw) drawMarkedBorders(s);
    if (somepaint) refillMarkedRegions(s);
    repairSeams(s);
    clearZones();
}

} // namespace varn2a
