#include "names.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <tuple>

namespace atlasimport {

namespace {

// Advance widths of the Times roman face in thousandths of an em, from the blank to the tilde.
constexpr short kTimesWidths[95] = {
    250, 333, 408, 500, 500, 833, 778, 333, 333, 333, 500, 564, 250, 333, 250, 278, // blank to /
    500, 500, 500, 500, 500, 500, 500, 500, 500, 500,                               // digits
    278, 278, 564, 564, 564, 444, 921,                                              // : to @
    722, 667, 667, 722, 611, 556, 722, 722, 333, 389, 722, 611, 889,                // A to M
    722, 722, 556, 722, 667, 556, 611, 722, 722, 944, 722, 722, 611,                // N to Z
    333, 278, 333, 469, 500, 333,                                                   // [ to `
    444, 500, 444, 500, 444, 333, 500, 500, 278, 278, 500, 278, 778,                // a to m
    500, 500, 500, 500, 333, 389, 278, 500, 500, 722, 500, 500, 444,                // n to z
    480, 200, 480, 541};
// The letters of Latin-1 from U+00C0 (A with a grave) to U+00FF (y with a diaeresis), in
// thousandths of an em: the widths of their base letters.
constexpr short kLatin1Widths[64] = {
    722, 722, 722, 722, 722, 722, 889, 667, 611, 611, 611, 611, 333, 333, 333, 333, // A to I
    722, 722, 722, 722, 722, 722, 722, 564, 722, 722, 722, 722, 722, 722, 556, 500, // Eth to sharp s
    444, 444, 444, 444, 444, 444, 667, 444, 444, 444, 444, 444, 278, 278, 278, 278, // a to i
    500, 500, 500, 500, 500, 500, 500, 549, 500, 500, 500, 500, 500, 500, 500, 500}; // eth to y
// The Greek letters from U+0386 (Alpha with a tonos) to U+03CE (omega with a tonos).
constexpr short kGreekWidths[73] = {
    722, 278, 694, 808, 411, 778, 722, 778, 816, 743, 269, 722, 667, 578, 643, 611, // Alpha to Epsilon
    611, 722, 722, 333, 722, 725, 889, 722, 643, 722, 722, 556, 778, 582, 611, 722, // Zeta to Upsilon
    731, 722, 738, 743, 333, 722, 524, 420, 523, 269, 495, 524, 509, 442, 471, 420, // Phi to epsilon
    414, 523, 479, 269, 504, 485, 536, 452, 446, 500, 505, 499, 396, 539, 402, 495, // zeta to upsilon
    577, 444, 626, 658, 269, 495, 500, 495, 658};                                   // phi to omega
// Any other letter beyond ASCII: as wide as the wider Latin ones.
constexpr double kOtherWidth = 0.55;
// The estimate errs on the wide side, as the face the platform finds for "Times" may differ.
constexpr double kWidthMargin = 1.05;
// A line of text is this many ems high (ascent and descent of the Times faces, with a margin).
constexpr double kLineHeight = 1.15;
// The names layer's text size in pixels is 18 x scale x fontsize: in map units 18 x fontsize.
constexpr double kEmPerFont = 18.0;
// A name may reach a little beyond its area: a coast or a border cuts only a corner of its box.
constexpr double kSpill = 1.2;
// Samples of the distance grid: this many raster pixels apart from top to bottom.
constexpr int kRowStep = 2;
// A stretch keeps the name of the one before while it loses at most this share of the size.
constexpr double kKeepShare = 0.9;
// An area counts as the home land against the largest only when it is this large a part of it.
constexpr int kMainShare = 5;

struct Hold {
    int cell, from, to;
};

// What a name's box may hold besides its main area (Room::holds).
enum class Reach { kLand, kWater, kNeighbours };

// The chessboard distances of a main area on a grid whose samples lie `sx` raster pixels apart
// across and `sy` down: one step across covers as much of a name's width as one step down of its
// height, so the deepest sample is where the widest name fits.
struct DepthGrid {
    int i0 = 0, j0 = 0; // raster pixel of the sample (0, 0)
    int sx = 1, sy = 1, w = 0, h = 0;
    std::vector<int> d;
    int at(int gi, int gj) const { return gi < 0 || gj < 0 || gi >= w || gj >= h ? 0 : d[std::size_t(gj) * std::size_t(w) + std::size_t(gi)]; }
};

// The main area's pixels, and those of the polity's land and of water, counted from
// the corner of a box about the main area, so that what a box of pixels holds takes
// four look-ups.
struct Room {
    std::vector<DepthGrid> grids;
    int i1 = 0, j1 = 0, w = 0, h = 0;
    // (w + 1) x (h + 1): the pixels above and left of a corner
    std::vector<int> sum, open, inside;
    static int count(const std::vector<int> &v, int w, int a1, int b1, int a2, int b2) {
        const auto at = [&](int i, int j) { return v[std::size_t(j) * std::size_t(w + 1) + std::size_t(i)]; };
        return at(a2 + 1, b2 + 1) - at(a1, b2 + 1) - at(a2 + 1, b1) + at(a1, b1);
    }
    // The box of half-sizes hx and hy pixels about the middle of pixel (ci, cj) lies
    // wholly in the main area (kLand), or is at least half main area and holds besides
    // only the polity's land and water (kWater) or any land or water (kNeighbours).
    bool holds(int ci, int cj, double hx, double hy, Reach reach) const {
        const int a1 = int(std::ceil(ci - hx)) - i1, a2 = int(std::floor(ci + hx)) - i1;
        const int b1 = int(std::ceil(cj - hy)) - j1, b2 = int(std::floor(cj + hy)) - j1;
        if (a1 < 0 || b1 < 0 || a2 >= w || b2 >= h) return false;
        const int all = (a2 - a1 + 1) * (b2 - b1 + 1), main = count(sum, w, a1, b1, a2, b2);
        if (reach == Reach::kLand) return main == all;
        return 2 * main >= all && count(reach == Reach::kWater ? open : inside, w, a1, b1, a2, b2) == all;
    }
};

} // namespace

NameText measureName(std::string_view name) {
    // The map's rules of the markers: a "^" after the first character cuts the name, a leading
    // "^" and then a leading ":" are dropped, "]" breaks a line.
    if (const std::size_t cut = name.find('^', 1); cut != std::string_view::npos) name = name.substr(0, cut);
    if (!name.empty() && name[0] == '^') name.remove_prefix(1);
    if (!name.empty() && name[0] == ':') name.remove_prefix(1);
    NameText t;
    t.lines = 1;
    double line = 0.0;
    for (std::size_t k = 0; k < name.size(); ++k) {
        const char ch = name[k];
        const auto b = static_cast<unsigned char>(ch);
        if (ch == ']') {
            t.afterHyphen = t.afterHyphen || (k > 0 && name[k - 1] == '-');
            t.width = std::max(t.width, line);
            line = 0.0;
            ++t.lines;
        } else if (b >= 32 && b < 127) {
            line += kTimesWidths[b - 32] / 1000.0;
        } else if (b >= 0xC0) {
            // The first byte of a character of several bytes: a letter of Latin-1 or Greek in two.
            const auto b1 = k + 1 < name.size() ? static_cast<unsigned char>(name[k + 1]) : 0u;
            const unsigned code = b < 0xE0 && (b1 & 0xC0u) == 0x80u ? ((b & 0x1Fu) << 6) | (b1 & 0x3Fu) : 0u;
            if (code >= 0xC0 && code <= 0xFF) line += kLatin1Widths[code - 0xC0] / 1000.0;
            else if (code >= 0x386 && code <= 0x3CE) line += kGreekWidths[code - 0x386] / 1000.0;
            else line += kOtherWidth;
        }
    }
    t.width = std::max(t.width, line) * kWidthMargin;
    return t;
}

std::pair<double, double> nameHalfSize(const NameText &t, int fontsize) {
    const double em = kEmPerFont * fontsize;
    return {em * t.width / 2.0, em * kLineHeight * t.lines / 2.0};
}

namespace {

// Whether a name's text in language `l` at a size about a point would cover a fixed name.
bool coversFixed(double x, double y, const NameText &t, int fontsize, const FixedName &n, std::size_t l) {
    if (l >= n.texts.size()) return false;
    const auto [w, h] = nameHalfSize(t, fontsize);
    const auto [wf, hf] = nameHalfSize(n.texts[l], n.fontsize);
    return std::abs(x - n.at.x) < w + wf && std::abs(y - n.at.y) < h + hf;
}

// A name of another polity that a name keeps clear of where its land has room: its point, the
// dates it stands there and, per language, the half-sizes of its text (none where it has none).
struct Obstacle {
    Pt at;
    int from = 0, to = 0;
    std::vector<std::pair<double, double>> half;
    double wide = 0.0; // the largest of the half-sizes
    bool covers(double x, double y, const NameText &t, int fontsize, std::size_t l) const {
        if (l >= half.size() || half[l].first <= 0.0) return false;
        const auto [w, h] = nameHalfSize(t, fontsize);
        return std::abs(x - at.x) < w + half[l].first && std::abs(y - at.y) < h + half[l].second;
    }
};

} // namespace

std::vector<std::vector<NameRecord>> placeNames(const GeoMap &map, const std::vector<Timeline> &timeline,
                                                const std::vector<NamePolity> &polities, int pixel,
                                                const std::vector<NameCity> &cities, const std::vector<FixedName> &fixed,
                                                const Box &frame, bool neighbours, FirstPlacings *firstPlaced) {
    const std::size_t P = polities.size(), C = map.cells.size();
    std::vector<std::vector<NameRecord>> out(P);
    if (map.extent.empty() || pixel <= 0) return out;
    const Box ext = map.extent;
    const int R = pixel;
    const int W = (ext.x2 - ext.x1) / R, H = (ext.y2 - ext.y1) / R;
    std::vector<int> raster(std::size_t(W) * std::size_t(H));
    // The frame's raster pixels.
    const int fi1 = (frame.x1 - ext.x1) / R, fj1 = (frame.y1 - ext.y1) / R;
    const int fi2 = (frame.x2 - ext.x1) / R - 1, fj2 = (frame.y2 - ext.y1) / R - 1;
    for (int j = 0; j < H; ++j)
        for (int i = 0; i < W; ++i)
            raster[std::size_t(j) * std::size_t(W) + std::size_t(i)] = map.cellAt(ext.x1 + (i + 0.5) * R, ext.y1 + (j + 0.5) * R);
    std::vector<std::vector<int>> next(C);
    for (const CellBorder &b : map.borders)
        if (b.a != b.b && b.a >= 0 && b.b >= 0 && std::size_t(b.a) < C && std::size_t(b.b) < C) {
            next[std::size_t(b.a)].push_back(b.b);
            next[std::size_t(b.b)].push_back(b.a);
        }
    std::vector<std::vector<Hold>> holds(P);
    for (std::size_t c = 0; c < C && c < timeline.size(); ++c) {
        const Timeline &t = timeline[c];
        for (std::size_t k = 0; k < t.size(); ++k)
            if (t[k].second > 0 && std::size_t(t[k].second) < P)
                holds[std::size_t(t[k].second)].push_back({int(c), t[k].first, k + 1 < t.size() ? t[k + 1].first : kOpenEnd});
    }

    std::vector<int> cityCell(cities.size(), -1);
    for (std::size_t t = 0; t < cities.size(); ++t) cityCell[t] = map.cellAt(cities[t].at.x, cities[t].at.y);

    std::vector<int> inSet(C, -1), inMain(C, -1), partOf(C, 0);
    int stamp = 0;
    // The polities whose names may reach over their neighbours' land.
    std::vector<char> mayReach(P, 0);
    // Spans of dates of a polity's names in a language: from, to and the language.
    using Spans = std::vector<std::array<int, 3>>;
    // Places the names of one polity, keeping clear of the fixed names and of `others`, the names
    // of every polity (its own left out) at the dates they stand, in each language over the
    // stretches that meet its spans of `crowdedAt` (none in the first pass).
    Room wholeRoom, frameRoom; // the room about the main area of the stretch placed, and within the frame
    auto placePolity = [&](std::size_t pi, const std::vector<std::vector<Obstacle>> &others, const Spans &crowdedAt) {
        std::vector<NameRecord> &records = out[pi];
        records.clear();
        const std::vector<std::vector<NameText>> &layouts = polities[pi].layouts;
        if (layouts.empty()) return;
        double reach = 0.0; // the half-width of the widest text of the name at the largest size
        for (const std::vector<NameText> &ways : layouts)
            for (const NameText &t : ways) reach = std::max(reach, nameHalfSize(t, kLargestFont).first);
        // Each language and way of setting its name has a grid whose samples lie as far apart
        // across as that text is wider than high, so that its deepest samples are where that text
        // fits largest: the places the name may go. Grids of like shapes are shared.
        // First come the grids of the names' mean shape, set on one line and broken into lines:
        // where the name is as large at several points, it goes to the first of them.
        std::vector<int> steps;
        for (int v = 0; v < 2; ++v) {
            double aspect = 0.0;
            for (const std::vector<NameText> &ways : layouts) {
                const auto lines = [](const NameText &a, const NameText &b) { return a.lines < b.lines; };
                const NameText &t = v ? *std::max_element(ways.begin(), ways.end(), lines) : *std::min_element(ways.begin(), ways.end(), lines);
                const auto [hw, hh] = nameHalfSize(t, 1);
                aspect += hw / hh / double(layouts.size());
            }
            const int sx = std::clamp(int(std::lround(kRowStep * aspect)), 1, 32);
            if (std::find(steps.begin(), steps.end(), sx) == steps.end()) steps.push_back(sx);
        }
        std::vector<std::vector<std::size_t>> gridOf(layouts.size());
        for (std::size_t l = 0; l < layouts.size(); ++l)
            for (const NameText &t : layouts[l]) {
                const auto [hw, hh] = nameHalfSize(t, 1);
                const int sx = std::clamp(int(std::lround(kRowStep * hw / hh)), 1, 32);
                const auto at = std::find(steps.begin(), steps.end(), sx);
                gridOf[l].push_back(std::size_t(at - steps.begin()));
                if (at == steps.end()) steps.push_back(sx);
            }
        const int sy = kRowStep;
        bool lastFramed = false; // the last record's point was found within the frame
        std::set<int> dates;
        for (const Hold &h : holds[pi]) dates.insert(h.from), dates.insert(h.to);
        for (const auto &[from, to] : polities[pi].held) dates.insert(from), dates.insert(to);
        dates.erase(kOpenEnd);
        std::vector<int> cuts(dates.begin(), dates.end());
        cuts.push_back(kOpenEnd);
        int begun = 0; // the size class the last record began with
        for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
            const int from = cuts[k], to = cuts[k + 1];
            bool held = false;
            for (const auto &[hf, ht] : polities[pi].held) held = held || (hf <= from && from < ht);
            if (!held) continue;
            // The cells of the stretch, then its main area.
            const int landStamp = ++stamp;
            std::vector<int> cells;
            bool filled = false;
            Box all;
            for (const Hold &h : holds[pi])
                if (h.from <= from && from < h.to && inSet[std::size_t(h.cell)] != stamp) {
                    inSet[std::size_t(h.cell)] = stamp;
                    cells.push_back(h.cell);
                    filled = filled || !map.cells[std::size_t(h.cell)].seeds.empty();
                    all.add(map.cells[std::size_t(h.cell)].box);
                }
            if (!filled) continue;
            // Every connected area of the stretch with its raster pixels and the cities standing
            // in it at `from`.
            std::vector<std::vector<int>> parts;
            std::vector<int> partPixels, partCities;
            std::vector<int> part;
            for (const int c0 : cells) {
                if (inMain[std::size_t(c0)] == stamp) continue;
                part.assign(1, c0);
                inMain[std::size_t(c0)] = stamp;
                int pixels = 0;
                for (std::size_t q = 0; q < part.size(); ++q) {
                    pixels += map.cells[std::size_t(part[q])].pixels;
                    for (const int n : next[std::size_t(part[q])])
                        if (inSet[std::size_t(n)] == stamp && inMain[std::size_t(n)] != stamp) {
                            inMain[std::size_t(n)] = stamp;
                            part.push_back(n);
                        }
                }
                for (const int c : part) partOf[std::size_t(c)] = int(parts.size());
                parts.push_back(part);
                partPixels.push_back(pixels);
                partCities.push_back(0);
            }
            for (std::size_t t = 0; t < cities.size(); ++t)
                if (cityCell[t] >= 0 && inSet[std::size_t(cityCell[t])] == stamp && cities[t].from <= from && from < cities[t].to)
                    ++partCities[std::size_t(partOf[std::size_t(cityCell[t])])];
            // The main area is the home land: of the areas at least a fifth as large as the
            // largest, the one with the most cities, the larger when they have as many. A state
            // whose largest piece is a far island or colony thus keeps its name on the land that
            // holds its towns (Denmark without North Schleswig is not a quarter of Iceland).
            const int largest = *std::max_element(partPixels.begin(), partPixels.end());
            std::size_t mainPart = 0;
            for (std::size_t q = 0; q < parts.size(); ++q) {
                if (partPixels[q] * kMainShare < largest) continue;
                const bool better = partPixels[mainPart] * kMainShare < largest || partCities[q] > partCities[mainPart] ||
                                    (partCities[q] == partCities[mainPart] && partPixels[q] > partPixels[mainPart]);
                if (better) mainPart = q;
            }
            const std::vector<int> &best = parts[mainPart];
            const int bestPixels = partPixels[mainPart];
            ++stamp; // marks the main area alone
            Box box;
            for (const int c : best) {
                inMain[std::size_t(c)] = stamp;
                box.add(map.cells[std::size_t(c)].box);
            }
            constexpr int kFar = std::numeric_limits<int>::max() / 4;
            // The raster pixels of the main area, within the frame when `framed`.
            auto member = [&](int pi_, int pj_, bool framed) {
                if (pi_ < 0 || pj_ < 0 || pi_ >= W || pj_ >= H) return false;
                if (framed && (pi_ < fi1 || pi_ > fi2 || pj_ < fj1 || pj_ > fj2)) return false;
                const int c = raster[std::size_t(pj_) * std::size_t(W) + std::size_t(pi_)];
                return c >= 0 && inMain[std::size_t(c)] == stamp;
            };
            auto depthGrids = [&](bool framed, std::vector<DepthGrid> &grids) {
                grids.resize(steps.size());
                for (std::size_t s = 0; s < steps.size(); ++s) {
                    const int sx = steps[s];
                    DepthGrid &g = grids[s];
                    g.sx = sx, g.sy = sy;
                    const int i1 = std::max(0, (box.x1 - ext.x1) / R), j1 = std::max(0, (box.y1 - ext.y1) / R);
                    const int i2 = std::min(W - 1, (box.x2 - ext.x1) / R), j2 = std::min(H - 1, (box.y2 - ext.y1) / R);
                    g.i0 = i1 - sx, g.j0 = j1 - sy;
                    g.w = (i2 - i1) / sx + 3, g.h = (j2 - j1) / sy + 3;
                    g.d.assign(std::size_t(g.w) * std::size_t(g.h), 0);
                    for (int gj = 0; gj < g.h; ++gj)
                        for (int gi = 0; gi < g.w; ++gi)
                            if (member(g.i0 + gi * sx + sx / 2, g.j0 + gj * sy + sy / 2, framed)) g.d[std::size_t(gj) * std::size_t(g.w) + std::size_t(gi)] = kFar;
                    for (int gj = 0; gj < g.h; ++gj)
                        for (int gi = 0; gi < g.w; ++gi) {
                            int &v = g.d[std::size_t(gj) * std::size_t(g.w) + std::size_t(gi)];
                            if (!v) continue;
                            v = std::min({v, g.at(gi - 1, gj) + 1, g.at(gi - 1, gj - 1) + 1, g.at(gi, gj - 1) + 1, g.at(gi + 1, gj - 1) + 1});
                        }
                    for (int gj = g.h - 1; gj >= 0; --gj)
                        for (int gi = g.w - 1; gi >= 0; --gi) {
                            int &v = g.d[std::size_t(gj) * std::size_t(g.w) + std::size_t(gi)];
                            if (!v) continue;
                            v = std::min({v, g.at(gi + 1, gj) + 1, g.at(gi + 1, gj + 1) + 1, g.at(gi, gj + 1) + 1, g.at(gi - 1, gj + 1) + 1});
                        }
                }
            };
            // A name may reach over water as far across as it is high at the largest size it
            // reaches so. `into` keeps its buffers from the last area, so that the next one
            // reuses them.
            auto roomOf = [&](bool framed, Room &into) {
                depthGrids(framed, into.grids);
                int reachX = 0, reachY = 0;
                for (std::size_t l = 0; l < layouts.size(); ++l)
                    for (const NameText &t : layouts[l]) {
                        const auto [hw, hh] = nameHalfSize(t, kOpeningFont);
                        reachX = std::max(reachX, int(hw / kSpill / R) + 1), reachY = std::max(reachY, int(hh / kSpill / R) + 1);
                    }
                into.i1 = std::max(0, (box.x1 - ext.x1) / R - reachX), into.j1 = std::max(0, (box.y1 - ext.y1) / R - reachY);
                into.w = std::min(W - 1, (box.x2 - ext.x1) / R + reachX) - into.i1 + 1;
                into.h = std::min(H - 1, (box.y2 - ext.y1) / R + reachY) - into.j1 + 1;
                const std::size_t row = std::size_t(into.w + 1), size = row * std::size_t(into.h + 1);
                for (std::vector<int> *v : {&into.sum, &into.open, &into.inside}) {
                    // Only the first row and column are read before they are written.
                    v->resize(size);
                    std::fill_n(v->begin(), row, 0);
                    for (std::size_t at = row; at < size; at += row) (*v)[at] = 0;
                }
                for (int j = 0; j < into.h; ++j)
                    for (int i = 0; i < into.w; ++i) {
                        const int pi_ = into.i1 + i, pj_ = into.j1 + j;
                        const int c = raster[std::size_t(pj_) * std::size_t(W) + std::size_t(pi_)];
                        const bool inFrame = !framed || (pi_ >= fi1 && pi_ <= fi2 && pj_ >= fj1 && pj_ <= fj2);
                        const bool open = inFrame && (c == kSeaHere || c == kLakeHere || (c >= 0 && inSet[std::size_t(c)] == landStamp));
                        const std::size_t at = std::size_t(j + 1) * row + std::size_t(i + 1);
                        into.sum[at] = into.sum[at - row] + into.sum[at - 1] - into.sum[at - row - 1] + int(member(pi_, pj_, framed) || (inFrame && c == kLakeHere));
                        into.open[at] = into.open[at - row] + into.open[at - 1] - into.open[at - row - 1] + int(open);
                        into.inside[at] = into.inside[at - row] + into.inside[at - 1] - into.inside[at - row - 1] + int(inFrame);
                    }
            };
            // The size class at which the name fits about a raster pixel in every language: its
            // text's box, less the spare over coasts and borders, lies wholly in the area. Each
            // language is set in the way that lets it be largest (or in the way given); `each`
            // gets its size.
            // Whether the name in a language, set in a way at a size about a raster pixel, would
            // cover a fixed name (a sea's).
            // The names of other polities that stand at a date of the stretch about the main area.
            std::vector<const Obstacle *> around;
            std::vector<char> crowdedIn(layouts.size(), 0);
            for (const auto &[cf, ct, cl] : crowdedAt)
                if (cf < to && from < ct && std::size_t(cl) < crowdedIn.size()) crowdedIn[std::size_t(cl)] = 1;
            const bool crowdedHere = std::find(crowdedIn.begin(), crowdedIn.end(), 1) != crowdedIn.end();
            for (std::size_t q = 0; q < others.size() && crowdedHere; ++q)
                for (const Obstacle &o : others[q])
                    if (q != pi && o.from < to && from < o.to && o.at.x - o.wide < box.x2 + reach && box.x1 - reach < o.at.x + o.wide &&
                        o.at.y - o.wide < box.y2 + reach && box.y1 - reach < o.at.y + o.wide)
                        around.push_back(&o);
            auto coversAnyFixed = [&](int li, int lj, std::size_t l, const NameText &t, int f) {
                const double x = ext.x1 + li * R + R / 2, y = ext.y1 + lj * R + R / 2;
                return std::any_of(fixed.begin(), fixed.end(), [&](const FixedName &n) { return coversFixed(x, y, t, f, n, l); }) ||
                       (crowdedIn[l] && std::any_of(around.begin(), around.end(), [&](const Obstacle *o) { return o->covers(x, y, t, f, l); }));
            };
            auto fitAt = [&](const Room &room, int li, int lj, std::vector<int> &way, bool given, std::vector<int> &each) {
                each.assign(layouts.size(), 0);
                way.resize(layouts.size(), 0);
                int fit = kLargestFont;
                for (std::size_t l = 0; l < layouts.size(); ++l) {
                    int most = 0;
                    for (std::size_t m = 0; m < layouts[l].size(); ++m) {
                        if (given && int(m) != way[l]) continue;
                        const auto [hw, hh] = nameHalfSize(layouts[l][m], 1);
                        int f = kLargestFont;
                        while (f > 0 && !room.holds(li, lj, hw * f / kSpill / R, hh * f / kSpill / R, Reach::kLand)) --f;
                        // Only as large as covers no fixed name; where every size would, the
                        // smallest (the names layer shows it at the closest zooms only).
                        const int land = f;
                        while (f > 0 && coversAnyFixed(li, lj, l, layouts[l][m], f)) --f;
                        if (f < kSmallestFont) f = std::min(land, kSmallestFont);
                        // A name that fits its land only too small for the opening zoom may
                        // reach over water up to that size.
                        for (int g = kOpeningFont; g > f; --g)
                            if (room.holds(li, lj, hw * g / kSpill / R, hh * g / kSpill / R, Reach::kWater) && !coversAnyFixed(li, lj, l, layouts[l][m], g)) {
                                f = g;
                                break;
                            }
                        // Where that is not enough, it may reach over its neighbours' land to
                        // that size, its middle still on its own land; the names of the
                        // neighbours are kept apart from it later as any others.
                        if (f < kOpeningFont && mayReach[pi] &&
                            room.holds(li, lj, hw * kOpeningFont / kSpill / R, hh * kOpeningFont / kSpill / R, Reach::kNeighbours) &&
                            !coversAnyFixed(li, lj, l, layouts[l][m], kOpeningFont))
                            f = kOpeningFont;
                        // A way broken after a hyphen only where the others stay below the
                        // opening zoom and it does not.
                        if (!given && m > 0 && layouts[l][m].afterHyphen && (f < kOpeningFont || most >= kOpeningFont)) continue;
                        if (f > most || (!given && m == 0)) {
                            most = std::max(most, f);
                            if (!given) way[l] = int(m);
                        }
                    }
                    each[l] = most;
                    fit = std::min(fit, most);
                }
                return fit;
            };
            // The candidates: on each grid the middle of the deepest samples, or the deepest
            // sample nearest to it. The one where the name shows from the opening zoom in the most
            // languages wins, then the one where it is largest in every language, then the one
            // where it is largest over the languages together.
            struct Choice {
                bool found = false;
                int shown = -1; // the languages in which the name shows from the opening zoom
                int fit = -1, sum = -1;
                Pt point;
                std::vector<int> way, fits;
            };
            auto shownIn = [](const std::vector<int> &each) { return int(std::count_if(each.begin(), each.end(), [](int f) { return f >= kOpeningFont; })); };
            auto choose = [&](const Room &room) {
                Choice c;
                for (const DepthGrid &g : room.grids) {
                    const int deep = *std::max_element(g.d.begin(), g.d.end());
                    if (!deep) continue;
                    double mx = 0, my = 0;
                    int n = 0;
                    for (int gj = 0; gj < g.h; ++gj)
                        for (int gi = 0; gi < g.w; ++gi)
                            if (g.at(gi, gj) == deep) mx += gi, my += gj, ++n;
                    mx /= n, my /= n;
                    int bi = 0, bj = 0;
                    double bd = std::numeric_limits<double>::max();
                    for (int gj = 0; gj < g.h; ++gj)
                        for (int gi = 0; gi < g.w; ++gi)
                            if (g.at(gi, gj) == deep) {
                                const double dd = (gi - mx) * (gi - mx) * g.sx * g.sx + (gj - my) * (gj - my) * g.sy * g.sy;
                                if (dd < bd) bd = dd, bi = gi, bj = gj;
                            }
                    const int li = g.i0 + bi * g.sx + g.sx / 2, lj = g.j0 + bj * g.sy + g.sy / 2;
                    std::vector<int> w, each;
                    const int f = fitAt(room, li, lj, w, false, each);
                    int sum = 0;
                    for (const int e : each) sum += e;
                    const int shown = shownIn(each);
                    if (!c.found || shown > c.shown || (shown == c.shown && (f > c.fit || (f == c.fit && sum > c.sum)))) {
                        c.found = true, c.shown = shown, c.fit = f, c.sum = sum, c.way = w, c.fits = each;
                        c.point = Pt{ext.x1 + li * R + R / 2, ext.y1 + lj * R + R / 2};
                    }
                }
                // A name too small there for the opening zoom in a language may stand anywhere on
                // its main area where it shows from that zoom in more languages, or is larger
                // (nearer a coast, where it can reach over water): of those places, the one nearest
                // the deepest point.
                if (!c.found || c.fit >= kOpeningFont) return c;
                const Pt deepest = c.point;
                const int leastShown = c.shown, least = c.fit;
                bool moved = false;
                double near = 0.0;
                // The samples of every grid are tried: each grid's lie as far apart across as its
                // shape of text is wide, so the place where a short text or a broken one fits
                // may lie between the samples of the one-line grid alone.
                for (const DepthGrid &g : room.grids)
                for (int gj = 0; gj < g.h; ++gj)
                    for (int gi = 0; gi < g.w; ++gi) {
                        if (!g.at(gi, gj)) continue;
                        const int li = g.i0 + gi * g.sx + g.sx / 2, lj = g.j0 + gj * g.sy + g.sy / 2;
                        std::vector<int> w, each;
                        const int f = fitAt(room, li, lj, w, false, each);
                        const int shown = shownIn(each);
                        if (shown < leastShown || (shown == leastShown && f <= least)) continue;
                        const Pt at{ext.x1 + li * R + R / 2, ext.y1 + lj * R + R / 2};
                        const double d = std::hypot(double(at.x - deepest.x), double(at.y - deepest.y));
                        int sum = 0;
                        for (const int e : each) sum += e;
                        if (moved && (shown < c.shown ||
                                      (shown == c.shown && (f < c.fit || (f == c.fit && (sum < c.sum || (sum == c.sum && d >= near)))))))
                            continue;
                        moved = true;
                        c.shown = shown, c.fit = f, c.way = w, c.fits = each, c.sum = sum, near = d;
                        c.point = at;
                    }
                return c;
            };
            roomOf(false, wholeRoom);
            Choice pick = choose(wholeRoom);
            if (!pick.found) continue; // no sample falls on the area
            // A name that would stand beyond the frame, wholly or in part, while its area reaches
            // into it, stands within it when it fits there as large as it shows from the opening
            // zoom, or as large as it would outside.
            bool framed = false;
            auto withinFrame = [&](const Choice &c) {
                for (std::size_t l = 0; l < layouts.size(); ++l) {
                    const auto [hw, hh] = nameHalfSize(layouts[l][std::size_t(c.way[l])], std::max(kSmallestFont, c.fits[l]));
                    if (c.point.x - hw < frame.x1 || c.point.x + hw > frame.x2 || c.point.y - hh < frame.y1 || c.point.y + hh > frame.y2) return false;
                }
                return true;
            };
            const bool reaches = !frame.empty() && box.x1 < frame.x2 && frame.x1 < box.x2 && box.y1 < frame.y2 && frame.y1 < box.y2;
            if (reaches && !withinFrame(pick)) {
                roomOf(true, frameRoom);
                const Choice inside = choose(frameRoom);
                if (inside.found && inside.fit >= kSmallestFont && inside.fit >= std::min(kOpeningFont, pick.fit)) pick = inside, framed = true;
            }
            const int fit = pick.fit;
            // A main area without room for the smallest name keeps it unshown.
            const bool shown = fit >= kSmallestFont;
            // The name of the stretch before stays where it is while it still fits there nearly
            // as large as it would at the best point of this stretch (found the same way, within
            // the frame or not).
            if (!records.empty() && records.back().to == from && records.back().shown == shown && lastFramed == framed) {
                NameRecord &last = records.back();
                const int li = (last.label.x - ext.x1) / R, lj = (last.label.y - ext.y1) / R;
                if (member(li, lj, framed)) {
                    std::vector<int> lastWay = last.layout;
                    std::vector<int> thereEach;
                    const int keep = std::min(last.fontsize, fitAt(framed ? frameRoom : wholeRoom, li, lj, lastWay, true, thereEach));
                    // A stretch whose own name would stand at the same point at the same size
                    // goes on as well.
                    const bool same = last.label.x == pick.point.x && last.label.y == pick.point.y && last.layout == pick.way &&
                                      last.fontsize == std::max(kSmallestFont, fit);
                    bool each = true; // and nearly as large in every language
                    for (std::size_t l = 0; l < thereEach.size(); ++l) each = each && thereEach[l] >= int(kKeepShare * pick.fits[l]);
                    if (same || (each && keep >= std::max({kSmallestFont, int(kKeepShare * fit), int(kKeepShare * begun)})) || (!shown && keep >= kSmallestFont)) {
                        last.to = to;
                        if (!same) {
                            last.fontsize = keep;
                            for (std::size_t l = 0; l < last.fonts.size(); ++l)
                                last.fonts[l] = std::max(kSmallestFont, std::min(last.fonts[l], thereEach[l]));
                        }
                        last.box.add(all);
                        last.pixels = std::max(last.pixels, bestPixels);
                        continue;
                    }
                }
            }
            lastFramed = framed;
            NameRecord r;
            r.from = from, r.to = to;
            r.label = pick.point;
            r.box = all;
            r.pixels = bestPixels;
            r.fontsize = begun = std::max(kSmallestFont, fit);
            for (const int f : pick.fits) r.fonts.push_back(std::max(kSmallestFont, f));
            r.shown = shown;
            r.layout = pick.way;
            records.push_back(r);
        }
    };
    for (std::size_t pi = 1; pi < P; ++pi)
        if (firstPlaced && pi < firstPlaced->polities.size() && firstPlaced->polities[pi] == polities[pi]) out[pi] = firstPlaced->records[pi];
        else placePolity(pi, {}, {});
    if (firstPlaced) firstPlaced->polities = polities, firstPlaced->records = out;

    // Settles the sizes of a set of records: names that would cover a fixed name or each other
    // are made smaller. `crowded` gets, per polity, the spans of dates over which its names were
    // made smaller or made another smaller.
    std::vector<Spans> crowded;
    std::vector<std::set<std::size_t>> crowdedBy; // and the polities whose names did so
    auto settle = [&](std::vector<std::vector<NameRecord>> &set) {
        crowded.assign(P, {});
        crowdedBy.assign(P, {});
        // Names shown at one time whose texts would overlap in a language: over the dates they
        // share, the smaller one is made smaller in that language until they are apart, and when that
        // cannot part them, the larger one too. The record changed is cut at those dates, so that the
        // name keeps its size at the others.
        struct Ref {
            std::size_t polity, k;
        };
        auto rec = [&](const Ref &r) -> NameRecord & { return set[r.polity][r.k]; };
        auto overlapIn = [&](std::size_t l, const Ref &a, int fa, const Ref &b, int fb) {
            const NameRecord &ra = rec(a), &rb = rec(b);
            const auto &ta = polities[a.polity].layouts, &tb = polities[b.polity].layouts;
            if (l >= ta.size() || l >= tb.size()) return false;
            const auto [wa, ha] = nameHalfSize(ta[l][std::size_t(ra.layout[l])], fa);
            const auto [wb, hb] = nameHalfSize(tb[l][std::size_t(rb.layout[l])], fb);
            return std::abs(ra.label.x - rb.label.x) < wa + wb && std::abs(ra.label.y - rb.label.y) < ha + hb;
        };
        // Sets the size of a record in a language over the dates from `from` to `to`, cutting it
        // there; whether it was cut.
        auto resize = [&](const Ref &r, int from, int to, std::size_t l, int font) {
            std::vector<NameRecord> &v = set[r.polity];
            std::size_t k = r.k;
            const bool cut = v[k].from < from || to < v[k].to;
            if (v[k].from < from) {
                NameRecord head = v[k];
                head.to = from;
                v[k].from = from;
                v.insert(v.begin() + long(k), head);
                ++k;
            }
            if (to < v[k].to) {
                NameRecord tail = v[k];
                tail.from = to;
                v[k].to = to;
                v.insert(v.begin() + long(k) + 1, tail);
            }
            v[k].fonts[l] = font;
            return cut;
        };
        // A name that would still cover a fixed one (where its main area has no room clear of it) is
        // made smaller in that language over all its dates.
        for (std::size_t pi = 1; pi < P; ++pi)
            for (NameRecord &r : set[pi])
                for (std::size_t l = 0; r.shown && l < r.fonts.size(); ++l)
                    for (const FixedName &f : fixed)
                        while (r.fonts[l] > kSmallestFont &&
                               coversFixed(r.label.x, r.label.y, polities[pi].layouts[l][std::size_t(r.layout[l])], r.fonts[l], f, l))
                            --r.fonts[l];
        // The shown records by their first dates, searched pair by pair for the first that overlaps.
        // A change that cuts no record leaves them and their order as they were, and as names are
        // only ever made smaller, every pair before the one changed still stands apart: the search
        // goes on from that pair. A record cut changes them: they are gathered and sorted again.
        std::vector<Ref> refs;
        bool gather = true;
        std::size_t fromA = 0, fromB = 1;
        for (int guard = 0; guard < 100000; ++guard) {
            if (gather) {
                refs.clear();
                for (std::size_t pi = 1; pi < P; ++pi)
                    for (std::size_t k = 0; k < set[pi].size(); ++k)
                        if (set[pi][k].shown) refs.push_back({pi, k});
                // Ties in the order of polity and record: std::sort would leave records of one first
                // date in an order that hangs on all the others, so that a change anywhere on the
                // map could move names far from it.
                std::sort(refs.begin(), refs.end(), [&](const Ref &a, const Ref &b) {
                    return std::tie(rec(a).from, a.polity, a.k) < std::tie(rec(b).from, b.polity, b.k);
                });
                gather = false, fromA = 0, fromB = 1;
            }
            bool found = false;
            for (std::size_t a = fromA; a < refs.size() && !found; ++a)
                for (std::size_t b = a == fromA ? fromB : a + 1; b < refs.size() && rec(refs[b]).from < rec(refs[a]).to && !found; ++b) {
                    if (refs[a].polity == refs[b].polity || rec(refs[b]).to <= rec(refs[a]).from) continue;
                    for (std::size_t l = 0; l < rec(refs[a]).fonts.size() && l < rec(refs[b]).fonts.size() && !found; ++l) {
                        const NameRecord &ra = rec(refs[a]), &rb = rec(refs[b]);
                        const int fa = ra.fonts[l], fb = rb.fonts[l];
                        if ((fa == kSmallestFont && fb == kSmallestFont) || !overlapIn(l, refs[a], fa, refs[b], fb)) continue;
                        const bool aSmaller = fa < fb || (fa == fb && ra.pixels < rb.pixels);
                        const Ref small = aSmaller ? refs[a] : refs[b], large = aSmaller ? refs[b] : refs[a];
                        const int s0 = aSmaller ? fa : fb, l0 = aSmaller ? fb : fa;
                        int fs = s0, fl = l0;
                        while (fs > kSmallestFont && overlapIn(l, small, fs, large, fl)) --fs;
                        while (fl > kSmallestFont && overlapIn(l, small, fs, large, fl)) --fl;
                        const int from = std::max(ra.from, rb.from), to = std::min(ra.to, rb.to);
                        // The larger first: cutting it leaves the index of the smaller as it is when
                        // they are of different polities.
                        bool cut = false;
                        if (fl != l0) cut = resize(large, from, to, l, fl);
                        if (fs != s0) cut = resize(small, from, to, l, fs) || cut;
                        if (cut) gather = true;
                        else fromA = a, fromB = b;
                        if (fs != s0 || fl != l0) {
                            crowded[small.polity].push_back({from, to, int(l)});
                            crowded[large.polity].push_back({from, to, int(l)});
                            crowdedBy[small.polity].insert(large.polity);
                            crowdedBy[large.polity].insert(small.polity);
                        }
                        found = true;
                    }
                }
            if (!found) break;
        }
        // The size shared by the languages: the smallest of theirs.
        for (std::vector<NameRecord> &records : set)
            for (NameRecord &r : records)
                if (!r.fonts.empty()) r.fontsize = *std::min_element(r.fonts.begin(), r.fonts.end());
    };
    std::vector<std::vector<NameRecord>> settled = out;
    settle(settled);
    // A name that had to be made smaller to part it from another is placed again, keeping clear of
    // the other polities' names at the dates they share where its land has room. The new places
    // stay where no polity's name then shows from the opening zoom over fewer dates in any
    // language, nor within the opening view, and more names show from it, or as many, larger.
    std::size_t langs = 0;
    int last = 0; // the last date of any record, and one more
    for (std::size_t pi = 1; pi < P; ++pi) {
        langs = std::max(langs, polities[pi].layouts.size());
        for (const NameRecord &r : out[pi]) last = std::max(last, r.to == kOpenEnd ? r.from + 1 : r.to);
    }
    // The tenths over which each polity's name shows from the opening zoom, per language, anywhere
    // and with its point within the frame (into `opening`), and the sum of those tenths and of the
    // sizes over all the tenths shown.
    auto worth = [&](const std::vector<std::vector<NameRecord>> &set, std::vector<long> &opening) {
        opening.assign(2 * P * langs, 0);
        long all = 0, sizes = 0;
        for (std::size_t pi = 1; pi < P; ++pi)
            for (const NameRecord &r : set[pi]) {
                const bool framed = !frame.empty() && r.label.x >= frame.x1 && r.label.x <= frame.x2 && r.label.y >= frame.y1 &&
                                    r.label.y <= frame.y2;
                for (std::size_t l = 0; r.shown && l < r.fonts.size(); ++l) {
                    const long tenths = std::max(0, std::min(r.to, last) - r.from);
                    if (r.fonts[l] >= kOpeningFont) {
                        opening[2 * (pi * langs + l)] += tenths, all += tenths;
                        if (framed) opening[2 * (pi * langs + l) + 1] += tenths;
                    }
                    sizes += tenths * r.fonts[l];
                }
            }
        return std::pair{all, sizes};
    };
    std::vector<long> nowOpening, trialOpening;
    auto now = worth(settled, nowOpening);
    // Whether a trial keeps every name from the opening zoom over as many dates in every language;
    // `losing` gets the polities that lose some.
    auto keepsAll = [&](std::vector<char> &losing) {
        losing.assign(P, 0);
        bool all = true;
        for (std::size_t k = 0; k < nowOpening.size(); ++k)
            if (trialOpening[k] < nowOpening[k]) losing[k / 2 / langs] = 1, all = false;
        return all;
    };
    // Places the names made smaller again, in up to three rounds. `reaching`: a name placed again
    // may reach over its neighbours' land too, and keeps clear of the other names only in the
    // languages and at the dates where it was made smaller; else it keeps clear of them in every
    // language at every date.
    // Reaching, only the names are placed again that were made too small for the opening zoom, or
    // made another so, in a language at a date where they were made smaller.
    auto tooSmall = [&](std::size_t q, const std::array<int, 3> &span) {
        return std::any_of(settled[q].begin(), settled[q].end(), [&](const NameRecord &r) {
            return r.shown && r.from < span[1] && span[0] < r.to && std::size_t(span[2]) < r.fonts.size() && r.fonts[std::size_t(span[2])] < kOpeningFont;
        });
    };
    // The shown names of a polity as the others keep clear of them.
    auto obstaclesOf = [&](std::size_t q) {
        std::vector<Obstacle> names;
        for (const NameRecord &r : out[q]) {
            if (!r.shown) continue;
            Obstacle o{r.label, r.from, r.to, {}, 0.0};
            for (std::size_t l = 0; l < r.fonts.size() && l < polities[q].layouts.size(); ++l) {
                o.half.push_back(nameHalfSize(polities[q].layouts[l][std::size_t(r.layout[l])], r.fonts[l]));
                o.wide = std::max({o.wide, o.half.back().first, o.half.back().second});
            }
            names.push_back(std::move(o));
        }
        return names;
    };
    Spans always; // every language at every date
    for (std::size_t l = 0; l < langs; ++l) always.push_back({std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), int(l)});
    std::vector<std::vector<NameRecord>> trial; // the records of a trial, settled
    auto placeAgain = [&](bool reaching) {
        std::vector<Spans> kept = crowded; // of the settled records
        std::vector<std::set<std::size_t>> keptBy = crowdedBy;
        std::vector<char> losing;
        // The names that a polity placed again keeps clear of, per polity, as they stand in `out`.
        std::vector<std::vector<Obstacle>> names(P);
        for (std::size_t q = 1; q < P; ++q) names[q] = obstaclesOf(q);
        for (int round = 0; round < 3; ++round) {
            bool changed = false;
            const std::vector<Spans> tried = crowded;
            const std::vector<std::set<std::size_t>> triedBy = crowdedBy;
            for (std::size_t pi = 1; pi < P; ++pi) {
                if (tried[pi].empty()) continue;
                if (reaching && std::none_of(tried[pi].begin(), tried[pi].end(), [&](const std::array<int, 3> &span) {
                        return tooSmall(pi, span) || std::any_of(triedBy[pi].begin(), triedBy[pi].end(), [&](std::size_t q) { return tooSmall(q, span); });
                    }))
                    continue;
                std::vector<NameRecord> before = std::move(out[pi]);
                const char reached = mayReach[pi];
                mayReach[pi] = char(reached || reaching);
                placePolity(pi, names, reaching ? tried[pi] : always);
                trial = out;
                settle(trial);
                const auto then = worth(trial, trialOpening);
                if (then > now && keepsAll(losing)) {
                    std::swap(settled, trial);
                    now = then, nowOpening = trialOpening, kept = crowded, keptBy = crowdedBy;
                    names[pi] = obstaclesOf(pi);
                    changed = true;
                } else {
                    out[pi] = std::move(before);
                    mayReach[pi] = reached;
                }
            }
            crowded = kept, crowdedBy = keptBy;
            if (!changed) break;
        }
    };
    placeAgain(false);
    if (!neighbours) return settled;
    // A name that fits nowhere on its land at the opening zoom's size, nor reaching over the sea,
    // may reach over its neighbours' land up to that size, its middle on its own land: it keeps
    // that where no polity's name then shows from the opening zoom over fewer dates in any
    // language. The names of all such polities are tried at once; those that made a losing name
    // smaller are left out, and the rest tried again.
    {
        std::vector<std::vector<NameRecord>> wider(P);
        std::vector<char> trying(P, 0);
        for (std::size_t pi = 1; pi < P; ++pi) {
            bool small = false;
            for (const NameRecord &r : settled[pi])
                for (const int f : r.fonts) small = small || (r.shown && f < kOpeningFont);
            if (!small) continue;
            std::vector<NameRecord> before = std::move(out[pi]);
            mayReach[pi] = 1;
            placePolity(pi, {}, {});
            mayReach[pi] = 0;
            bool better = false;
            for (const NameRecord &r : out[pi])
                for (std::size_t l = 0; l < r.fonts.size(); ++l)
                    if (r.shown && r.fonts[l] >= kOpeningFont)
                        for (const NameRecord &o : before)
                            better = better || (o.from < r.to && r.from < o.to && (!o.shown || o.fonts[l] < kOpeningFont));
            if (better) wider[pi] = std::move(out[pi]), trying[pi] = 1;
            out[pi] = std::move(before);
        }
        std::vector<char> losing;
        for (int guard = 0; guard < 8; ++guard) {
            trial = out;
            bool any = false;
            for (std::size_t pi = 1; pi < P; ++pi)
                if (trying[pi]) trial[pi] = wider[pi], any = true;
            if (!any) break;
            settle(trial);
            const auto then = worth(trial, trialOpening);
            if (keepsAll(losing)) {
                if (then > now) {
                    for (std::size_t pi = 1; pi < P; ++pi)
                        if (trying[pi]) out[pi] = wider[pi], mayReach[pi] = 1;
                    std::swap(settled, trial);
                    now = then, nowOpening = trialOpening;
                }
                break;
            }
            bool left = false;
            for (std::size_t pi = 1; pi < P; ++pi) {
                if (!losing[pi]) continue;
                if (trying[pi]) trying[pi] = 0, left = true;
                for (const std::size_t q : crowdedBy[pi])
                    if (trying[q]) trying[q] = 0, left = true;
            }
            if (!left) break;
        }
        // The trials left `crowded` at their own records: those of the records kept.
        settled = out;
        settle(settled);
    }
    placeAgain(true);
    return settled;
}

} // namespace atlasimport
