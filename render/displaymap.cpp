/*
 * Draws the full map into a picture in layers that rely on the pixels of the layers before them:
 * grey ground, geography lines, sea and lake fills, active borders, then region fills. The fills
 * start from seed pixels, and a seed is passed over when its pixel already holds its own colour or
 * a line or water colour, so the lines must be drawn before the fills. One Placer, built per
 * drawing, turns map points into picture points, while the cached polylines and seeds come from
 * the geometry readers, with prefetches issued some entries ahead. The stats are reset at the
 * start of each drawing and filled in by the helpers.
 */
#include "displaymap.h"

#include "geometry.h"
#include "localrefresh.h"
#include "names.h"
#include "pixels.h"
#include "view.h"

#include "store/seam.h"
#include "store/state.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

namespace varn2a {

namespace {

// Reset at the start of each displaymap and added to by the helpers. lastDrawStats hands out a
// reference, so the numbers it shows change while the next drawing runs.
DrawStats stats;

constexpr Color kBlack = Color::hex(0x000000);
constexpr Color kWhite = Color::hex(0xFFFFFF);
constexpr Color kRed = Color::hex(0xFF0000);

struct Pt {
    double x, y;
};

// The view of one drawing. While the view is not rotated and its numbers are plain, a point is
// placed with the two terms that the rotation leaves, which give the same Doubles as screenxR and
// screenyR (the dropped terms are zeros); picture x then grows with map x alone and picture y
// with map y alone.
struct Placer {
    // Copied once when the Placer is built; only the plain path of at() uses these copies.
    double x0 = varn2a::x0, y0 = varn2a::y0, scale = varn2a::scale, xc = varn2a::xc,
           yc = varn2a::yc;
    // A rotation, a scale of zero or below, or any non-finite number sends every point through
    // screenxR/screenyR instead, and also turns off the seed-box test in drawRegions.
    bool plain = cosR == 1.0 && sinR == 0.0 && scale > 0.0 && std::isfinite(scale) &&
                 std::isfinite(x0) && std::isfinite(y0) && std::isfinite(xc) && std::isfinite(yc);

    Pt at(double x, double y) const {
        // Example: x0 = 100, scale = 2, xc = 300 puts map x 110 at picture x (110 - 100) * 2 + 300
        // = 320.
        if (plain) return {(x - x0) * scale + xc, yc + (y - y0) * scale};
        return {screenxR(x, y), screenyR(x, y)};
    }
    Pt at(const MapPoint &m) const { return at(double(m.x), double(m.y)); }

    // Whether no seed in the box can lie on a W x H picture (a plain view only).
    bool offPicture(const SeedBox &b, int W, int H) const {
        // A region without seeds has nothing to fill. An unknown box can't rule a region out, so
        // its seeds must be read.
        if (b.kind == SeedBox::none) return true;
        if (b.kind != SeedBox::bounded) return false;
        // In a plain view the low corner of the box maps to the low picture corner. The box is off
        // when it lies wholly left of, above, right of or below the pixels; e.g. W = 800 and lo.x
        // = 805 is off.
        const Pt lo = at(double(b.x1), double(b.y1)), hi = at(double(b.x2), double(b.y2));
        return hi.x < 0 || hi.y < 0 || lo.x > W - 1 || lo.y > H - 1;
    }
};

// Both ends are truncated to pixels, and surfline's count is returned so that callers add it to
// linePixels.
std::int64_t line(const PixelSurface &s, Pt a, Pt b, Color c) {
    return surfline(s, truncPixel(a.x), truncPixel(a.y), truncPixel(b.x), truncPixel(b.y), c);
}

// The colour a geography line of this type letter is drawn in; false for type X.
bool geographyColour(char type, Color &out) {
    switch (type) {
    case 'C': case 'I': case 'L': out = coastcolor; return true;
    case 'R': out = rivercolor; return true;
    // Type E takes the water colour only in scheme 0; every other scheme draws it in the coast
    // colour.
    case 'E': out = colorscheme == 0 ? watercolor : coastcolor; return true;
    case 'X': return false;
    // Any other letter, including the '\0' of an empty or comma-ended info text, is drawn in red.
    default: out = kRed; return true;
    }
}

// The type letter is the first character after the first comma, or the first character when there
// is no comma: "name,R" gives 'R', "C" gives 'C', "name," gives '\0'.
char geographyType(const std::string &info) {
    const std::size_t comma = info.find(',');
    if (comma == std::string::npos) return info.empty() ? '\0' : info[0];
    return comma + 1 < info.size() ? info[comma + 1] : '\0';
}

void drawGeography(const PixelSurface &s, const Placer &v) {
    for (Integer i = 0; i <= geodata.highWater(); ++i) { // empty lines draw nothing
        // Texts shorter than two characters are passed over without reading their type or points.
        if (std::as_const(geodata)[i].size() < 2) continue;
        Color c;
        if (!geographyColour(geographyType(std::as_const(geoinfo)[i]), c)) {
            // This write goes through the non-const array, so the geometry caches start a new
            // generation and parse their entries again on the next read.
            geodata[i].clear(); // never drawn, now or later
            continue;
        }
        if (c == kWhite) continue;
        const std::vector<MapPoint> &pts = polylineOf(PolylineSource::geography, i);
        if (pts.empty()) continue;
        // Consecutive points are joined, so n points give n - 1 segments and a one-point polyline
        // draws nothing.
        Pt prev = v.at(pts[0]);
        for (std::size_t j = 1; j < pts.size(); ++j) {
            const Pt q = v.at(pts[j]);
            stats.linePixels += line(s, prev, q, c);
            prev = q;
        }
    }
}

// The seed must land on a pixel: on an 800 x 600 picture sx 799.9 passes and 800.0 fails.
bool seedUsable(double sx, double sy, int W, int H) {
    return sx >= 0 && sx <= W - 1 && sy >= 0 && sy <= H - 1;
}

void fillFrom(const PixelSurface &s, double sx, double sy, Color c) {
    // int() truncates; seedUsable has already ruled out negatives, so this is the pixel that holds
    // the seed.
    stats.filledPixels += floodFill(s, int(sx), int(sy), c);
    ++stats.fills;
}

void drawWater(const PixelSurface &s) {
    const int W = s.width(), H = s.height();
    for (Integer m = 1; m <= wtinfo.capacity(); ++m) {
        // Asks for the entry 16 ahead, and for the parsed seed 8 ahead, whose entry was asked for
        // eight iterations earlier.
        prefetchWaterSeed(m + 16, true);
        prefetchWaterSeed(m + 8, false);
        // The water lines are read as a run from 1: the first short text, or the first text
        // without ':', ends the whole pass and not just this entry.
        if (std::as_const(wtinfo)[m].size() < 2) break;
        const std::vector<WaterSeed> &seed = waterSeedOf(m);
        if (seed.empty()) break; // no ":"
        const WaterSeed &ws = seed.front();
        // A negative r marks a lake, and its magnitude is the size: r = -4 is a lake of size 4
        // filled with lakecolor.
        const bool lake = ws.r < 0;
        const Color c = lake ? lakecolor : watercolor;
        const double size = double(lake ? -ws.r : ws.r);
        const double x = double(ws.x), y = double(ws.y);
        const double sx = screenxR(x, y), sy = screenyR(x, y);
        // A seed whose size is 0.1 pixel or less at this scale is skipped; e.g. size 4 at scale
        // 0.02 gives 0.08. The negated test also skips a NaN product.
        if (!seedUsable(sx, sy, W, H) || !(size * scale > 0.1)) continue;
        const std::uint32_t here = s.at(int(sx), int(sy));
        if (here != c.value && here != coastcolor.value) fillFrom(s, sx, sy, c);
    }
}

void drawBorders(const PixelSurface &s, const Placer &v) {
    const int W = s.width(), H = s.height();
    // Ends are lengthened only above scale 0.08, by c = 5 * scale pixels; scale 0.2 gives 1 pixel.
    const bool extend = borderext && scale > 0.08;
    const double c = scale > 0.08 ? 5 * scale : 0.0;
    const bool thickStrokes = scale > 0.03;
    const Integer *ids = std::as_const(ActiveBdr).data();
    const Ref<zonetype> *boxes = std::as_const(ActiveBzone).data();
    // n bounds the lookahead so the raw pointers ids and boxes are read only inside both arrays.
    // The checked reads below go up to NActiveBdrs.
    const Integer n = std::min({NActiveBdrs, ActiveBdr.capacity(), ActiveBzone.capacity()});
    for (Integer k = 1; k <= NActiveBdrs; ++k) {
        // Boxes and polylines lie all over memory: ask for those of the borders a little ahead.
        if (k + 16 <= n) {
            __builtin_prefetch(boxes[k + 16].ptr());
            prefetchBorder(std::llabs(ids[k + 16]), true);
        }
        if (k + 8 <= n) prefetchBorder(std::llabs(ids[k + 8]), false);
        const Integer id = std::as_const(ActiveBdr)[k];
        const zonetype &box = *std::as_const(ActiveBzone)[k];
        // The border is passed over when its box, placed with the unrotated screenx/screeny, lies
        // wholly off the picture.
        if (!(screenx(box.x2) > 0 && screeny(box.y2) > 0 && screenx(box.x1) < W &&
              screeny(box.y1) < H))
            continue;
        ++stats.bordersDrawn;
        // The sign of an id marks a thick border, and its magnitude names the polyline in bdrdata.
        const Integer bid = std::llabs(id);
        const std::vector<MapPoint> &pts = polylineOf(PolylineSource::border, bid);
        const std::size_t last = pts.empty() ? 0 : pts.size() - 1;
        if (last == 0) continue;
        Pt P = v.at(pts[0]);
        for (std::size_t j = 1; j <= last; ++j) {
            Pt Q = v.at(pts[j]);
            // On the first segment the start moves back c pixels along the segment unless
            // HitABorder reports a hit from P toward Q: P (0,0), Q (3,4), c 1 gives L 5 and P
            // (-0.6,-0.8).
            if (extend && j == 1 &&
                !HitABorder(s, truncPixel(P.x), truncPixel(P.y), truncPixel(Q.x),
                            truncPixel(Q.y))) {
                const double L = std::sqrt((Q.x - P.x) * (Q.x - P.x) + (Q.y - P.y) * (Q.y - P.y));
                // Near-zero segments are left alone so the division stays finite.
                if (L > 0.001) P = {P.x - c * (Q.x - P.x) / L, P.y - c * (Q.y - P.y) / L};
            }
            // The last segment's end is pushed forward in the same way, with the test run from Q
            // toward P. A one-segment border can have both of its ends lengthened.
            if (extend && j == last &&
                !HitABorder(s, truncPixel(Q.x), truncPixel(Q.y), truncPixel(P.x),
                            truncPixel(P.y))) {
                const double L = std::sqrt((Q.x - P.x) * (Q.x - P.x) + (Q.y - P.y) * (Q.y - P.y));
                if (L > 0.001) Q = {Q.x + c * (Q.x - P.x) / L, Q.y + c * (Q.y - P.y) / L};
            }
            stats.linePixels += line(s, P, Q, kBlack);
            // Thick borders get two more strokes, one pixel left and one pixel up, once the scale
            // is above 0.03.
            if (id < 0 && thickStrokes) {
                stats.linePixels += line(s, {P.x - 1, P.y}, {Q.x - 1, Q.y}, kBlack);
                stats.linePixels += line(s, {P.x, P.y - 1}, {Q.x, Q.y - 1}, kBlack);
            }
            P = Q;
        }
    }
}

void drawRegions(const PixelSurface &s, const Placer &v) {
    const int W = s.width(), H = s.height();
    const Integer *ids = std::as_const(ActivePt).data();
    const Integer n = std::min(NActivePts, ActivePt.capacity());
    // In a plain view the box of a region's seeds tells most regions off the picture, without
    // reading their seeds.
    const bool boxes = v.plain;
    for (Integer l = 1; l <= NActivePts; ++l) {
        // The seeds lie all over memory: ask for those of the regions a little ahead.
        if (boxes) {
            // With boxes, only the box is prefetched, 8 ahead. Seeds are read only for regions
            // whose box may reach the picture.
            if (l + 8 <= n) prefetchSeedBox(ids[l + 8]);
        } else {
            if (l + 16 <= n) prefetchSeeds(ids[l + 16], true);
            if (l + 8 <= n) prefetchSeeds(ids[l + 8], false);
        }
        const Integer id = std::as_const(ActivePt)[l];
        // ActiveClr(l) is the palette index of the l-th active region.
        const Color c = std::as_const(clrlist)[std::as_const(ActiveClr)[l]];
        if (boxes && v.offPicture(seedBoxOf(id), W, H)) continue;
        for (const FillSeed &seed : seedsOf(id)) {
            const Pt at = v.at(double(seed.x), double(seed.y));
            const double sx = at.x, sy = at.y;
            // Seeds at 0.05 pixel or less are dropped; e.g. s = 1 at scale 0.04 gives 0.04.
            if (!seedUsable(sx, sy, W, H) || !(double(seed.s) * scale > 0.05)) continue;
            const std::uint32_t here = s.at(int(sx), int(sy));
            // lakecolor is not in this list, so only the listed colours and the region's own
            // colour stop a fill here.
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
    // A null cache, or one of another format, becomes a full copy that takes pic's size.
    if (cache.isNull() || cache.format() != pic.format()) {
        cache = pic.copy();
        return;
    }
    const int w = std::min(pic.width(), cache.width());
    const int h = std::min(pic.height(), cache.height());
    // The cache keeps its own size and format, and four bytes are copied per pixel. A larger cache
    // keeps its old pixels beyond pic's width and height.
    for (int y = 0; y < h; ++y)
        std::memcpy(cache.scanLine(y), pic.constScanLine(y), std::size_t(w) * 4);
}

void handOverView() {
    int cw = seam().mapCanvasWidth(), ch = seam().mapCanvasHeight();
    // A negative size from the seam means there is no canvas size, and 40 is taken from each
    // screen dimension instead.
    if (cw < 0 || ch < 0) {
        cw = int(mapscreenwid) - 40;
        ch = int(mapscreenht) - 40;
    }
    const auto t = [](double v) { return saturatedInt(v, std::int64_t(1) << 62); };
    // Sends the map area under canvas pixels 20 through size + 20, each coordinate passed through
    // saturatedInt with a bound of 2^62.
    seam().setViewRect(t(mapx(20)), t(mapy(20)), t(mapx(cw + 20)), t(mapy(ch + 20)));
}

} // namespace

const DrawStats &lastDrawStats() { return stats; }

void displaymap(QImage &pic, bool cache) {
    stats = DrawStats{};
    // With the counter at 0, the next fadeID tick does nothing.
    IDfadeout = 0;
    seam().hideIDLabel();
    {
        // s and v live only in this block, which ends before displaymaptext and handOverView run.
        const PixelSurface s(pic);
        s.fillRect(0, 0, s.width(), s.height(), blankgrey);
        const Placer v;
        drawGeography(s, v);
        drawWater(s);
        // p2 gets the map with geography and water but no borders.
        if (cache) keep(pic, p2);
        drawBorders(s, v);
        drawRegions(s, v);
        if (cache) {
            // p1 gets borders and region fills but no names; identifyClick reads the clicked
            // colours from it.
            keep(pic, p1);
            noteDrawnOrder();
        }
    }
    displaymaptext(pic, true);
    handOverView();
}

} // namespace varn2a
