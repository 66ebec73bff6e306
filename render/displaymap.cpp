#include "displaymap.h"

#include "geometry.h"
#include "names.h"
#include "pixels.h"
#include "view.h"

#include "store/seam.h"
#include "store/state.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace varn2a {

namespace {

DrawStats stats;

constexpr Color kBlack = Color::hex(0x000000);
constexpr Color kWhite = Color::hex(0xFFFFFF);
constexpr Color kRed = Color::hex(0xFF0000);

struct Pt {
    double x, y;
};

Pt placed(const MapPoint &m) {
    const double x = double(m.x), y = double(m.y);
    return {screenxR(x, y), screenyR(x, y)};
}

std::int64_t line(const PixelSurface &s, Pt a, Pt b, Color c) {
    return surfline(s, truncPixel(a.x), truncPixel(a.y), truncPixel(b.x), truncPixel(b.y), c);
}

// The colour a geography line of this type letter is drawn in; false for type X.
bool geographyColour(char type, Color &out) {
    switch (type) {
    case 'C': case 'I': case 'L': out = coastcolor; return true;
    case 'R': out = rivercolor; return true;
    case 'E': out = colorscheme == 0 ? watercolor : coastcolor; return true;
    case 'X': return false;
    default: out = kRed; return true;
    }
}

char geographyType(const std::string &info) {
    const std::size_t comma = info.find(',');
    if (comma == std::string::npos) return info.empty() ? '\0' : info[0];
    return comma + 1 < info.size() ? info[comma + 1] : '\0';
}

void drawGeography(const PixelSurface &s) {
    for (Integer i = 0; i <= geodata.highWater(); ++i) { // empty lines draw nothing
        if (std::as_const(geodata)[i].size() < 2) continue;
        Color c;
        if (!geographyColour(geographyType(std::as_const(geoinfo)[i]), c)) {
            geodata[i].clear(); // never drawn, now or later
            continue;
        }
        if (c == kWhite) continue;
        const std::vector<MapPoint> &pts = polylineOf(PolylineSource::geography, i);
        if (pts.empty()) continue;
        Pt prev = placed(pts[0]);
        for (std::size_t j = 1; j < pts.size(); ++j) {
            const Pt q = placed(pts[j]);
            stats.linePixels += line(s, prev, q, c);
            prev = q;
        }
    }
}

bool seedUsable(double sx, double sy, int W, int H) {
    return sx >= 0 && sx <= W - 1 && sy >= 0 && sy <= H - 1;
}

void fillFrom(const PixelSurface &s, double sx, double sy, Color c) {
    stats.filledPixels += floodFill(s, int(sx), int(sy), c);
    ++stats.fills;
}

void drawWater(const PixelSurface &s) {
    const int W = s.width(), H = s.height();
    for (Integer m = 1; m <= wtinfo.capacity(); ++m) {
        prefetchWaterSeed(m + 16, true);
        prefetchWaterSeed(m + 8, false);
        if (std::as_const(wtinfo)[m].size() < 2) break;
        const std::vector<WaterSeed> &seed = waterSeedOf(m);
        if (seed.empty()) break; // no ":"
        const WaterSeed &ws = seed.front();
        const bool lake = ws.r < 0;
        const Color c = lake ? lakecolor : watercolor;
        const double size = double(lake ? -ws.r : ws.r);
        const double x = double(ws.x), y = double(ws.y);
        const double sx = screenxR(x, y), sy = screenyR(x, y);
        if (!seedUsable(sx, sy, W, H) || !(size * scale > 0.1)) continue;
        const std::uint32_t here = s.at(int(sx), int(sy));
        if (here != c.value && here != coastcolor.value) fillFrom(s, sx, sy, c);
    }
}

void drawBorders(const PixelSurface &s) {
    const int W = s.width(), H = s.height();
    const bool extend = borderext && scale > 0.08;
    const double c = scale > 0.08 ? 5 * scale : 0.0;
    const bool thickStrokes = scale > 0.03;
    for (Integer k = 1; k <= NActiveBdrs; ++k) {
        const Integer id = ActiveBdr[k];
        const zonetype &box = *ActiveBzone[k];
        if (!(screenx(box.x2) > 0 && screeny(box.y2) > 0 && screenx(box.x1) < W &&
              screeny(box.y1) < H))
            continue;
        ++stats.bordersDrawn;
        const Integer bid = std::llabs(id);
        const std::vector<MapPoint> &pts = polylineOf(PolylineSource::border, bid);
        const std::size_t n = pts.empty() ? 0 : pts.size() - 1;
        if (n == 0) continue;
        Pt P = placed(pts[0]);
        for (std::size_t j = 1; j <= n; ++j) {
            Pt Q = placed(pts[j]);
            if (extend && j == 1 &&
                !HitABorder(s, truncPixel(P.x), truncPixel(P.y), truncPixel(Q.x),
                            truncPixel(Q.y))) {
                const double L = std::sqrt((Q.x - P.x) * (Q.x - P.x) + (Q.y - P.y) * (Q.y - P.y));
                if (L > 0.001) P = {P.x - c * (Q.x - P.x) / L, P.y - c * (Q.y - P.y) / L};
            }
            if (extend && j == n &&
                !HitABorder(s, truncPixel(Q.x), truncPixel(Q.y), truncPixel(P.x),
                            truncPixel(P.y))) {
                const double L = std::sqrt((Q.x - P.x) * (Q.x - P.x) + (Q.y - P.y) * (Q.y - P.y));
                if (L > 0.001) Q = {Q.x + c * (Q.x - P.x) / L, Q.y + c * (Q.y - P.y) / L};
            }
            stats.linePixels += line(s, P, Q, kBlack);
            if (id < 0 && thickStrokes) {
                stats.linePixels += line(s, {P.x - 1, P.y}, {Q.x - 1, Q.y}, kBlack);
                stats.linePixels += line(s, {P.x, P.y - 1}, {Q.x, Q.y - 1}, kBlack);
            }
            P = Q;
        }
    }
}

void drawRegions(const PixelSurface &s) {
    const int W = s.width(), H = s.height();
    const Integer *ids = std::as_const(ActivePt).data();
    const Integer n = std::min(NActivePts, ActivePt.capacity());
    for (Integer l = 1; l <= NActivePts; ++l) {
        // The seeds lie all over memory: ask for those of the regions a little ahead.
        if (l + 16 <= n) prefetchSeeds(ids[l + 16], true);
        if (l + 8 <= n) prefetchSeeds(ids[l + 8], false);
        const Integer id = ActivePt[l];
        const Color c = clrlist[ActiveClr[l]];
        for (const FillSeed &seed : seedsOf(id)) {
            const double x = double(seed.x), y = double(seed.y);
            const double sx = screenxR(x, y), sy = screenyR(x, y);
            if (!seedUsable(sx, sy, W, H) || !(double(seed.s) * scale > 0.05)) continue;
            const std::uint32_t here = s.at(int(sx), int(sy));
            if (here == c.value || here == bordercolor.value || here == watercolor.value ||
                here == coastcolor.value || here == rivercolor.value)
                continue;
            fillFrom(s, sx, sy, c);
        }
    }
}

// Copies pic onto cache at (0, 0), clipped; a cache of no size becomes a copy of pic.
void keep(const QImage &pic, QImage &cache) {
    if (&pic == &cache) return;
    if (cache.isNull() || cache.format() != pic.format()) {
        cache = pic.copy();
        return;
    }
    const int w = std::min(pic.width(), cache.width());
    const int h = std::min(pic.height(), cache.height());
    for (int y = 0; y < h; ++y)
        std::memcpy(cache.scanLine(y), pic.constScanLine(y), std::size_t(w) * 4);
}

void handOverView() {
    int cw = seam().mapCanvasWidth(), ch = seam().mapCanvasHeight();
    if (cw < 0 || ch < 0) {
        cw = int(mapscreenwid) - 40;
        ch = int(mapscreenht) - 40;
    }
    const auto t = [](double v) { return saturatedInt(v, std::int64_t(1) << 62); };
    seam().setViewRect(t(mapx(20)), t(mapy(20)), t(mapx(cw + 20)), t(mapy(ch + 20)));
}

} // namespace

const DrawStats &lastDrawStats() { return stats; }

void displaymap(QImage &pic, bool cache) {
    stats = DrawStats{};
    IDfadeout = 0;
    seam().hideIDLabel();
    {
        const PixelSurface s(pic);
        s.fillRect(0, 0, s.width(), s.height(), blankgrey);
        drawGeography(s);
        drawWater(s);
        if (cache) keep(pic, p2);
        drawBorders(s);
        drawRegions(s);
        if (cache) keep(pic, p1);
    }
    displaymaptext(pic, true);
    handOverView();
}

} // namespace varn2a
