// Speed of the map drawing: the full drawing at 1920 x 1080 at zoom steps 22, 13 and 7 and at a
// scale near 1.0, the flood fill (one fill of a whole picture, many small fills) and the rebuild
// at three dates.
#include "bench/gui_main.h"
#include "evolution/rebuild.h"
#include "render/displaymap.h"
#include "render/pixels.h"
#include "render/view.h"
#include "store/failure.h"
#include "bench/large_atlas.h"
#include "store/resources.h"
#include "store/startup.h"
#include "store/state.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

using namespace varn2a;

namespace {

constexpr int kW = 1920, kH = 1080;

// Each argument of cat turned into text: strings as they are, numbers in decimal through
// std::to_string.
std::string piece(const std::string &s) { return s; }
std::string piece(const char *s) { return s; }
std::string piece(int v) { return std::to_string(v); }
std::string piece(Integer v) { return std::to_string(v); }
// The pieces joined (appending keeps clear of a false alarm of GCC 12 about string +).
template <typename... A> std::string cat(const A &...a) {
    // The fold appends the pieces left to right, so cat(12, ",", 34) gives "12,34".
    std::string s;
    (s.append(piece(a)), ...);
    return s;
}

// A synthetic atlas near the capacity limits: a jittered grid of provinces over the map's 39000 x
// 39000 units, every edge between two cells a ragged border (20000 active), three fill points per
// cell (30000 active), a coast round the land and sea seeds outside it.
void syntheticAtlas() {
    // Starts from an empty state, so nothing from an earlier atlas stays in the tables filled
    // below.
    resetState();
    // A fixed seed gives the same ragged borders on every run, so timings stay comparable.
    std::mt19937 rng(1);
    std::uniform_int_distribution<int> jitter(-60, 60);
    const int nx = 100, ny = 100;
    // 100 cells of 370 units each span the land from 1000 to 38000 on both axes.
    const double cell = 37000.0 / nx, left = 1000, top = 1000;
    // Grid corners, jittered inside the land.
    auto gx = [&](int i, int j) {
        // Inner corners move by (j*7 + i*13) % 90 - 45, between -45 and 44; the outer columns stay
        // on the land's edge. The offset depends only on i and j, so the borders that share a
        // corner get the same point. Example: i = 1, j = 0 gives 1370 - 32 = 1338.
        return int(left + i * cell) + ((i > 0 && i < nx) ? (j * 7 + i * 13) % 90 - 45 : 0);
    };
    auto gy = [&](int i, int j) {
        return int(top + j * cell) + ((j > 0 && j < ny) ? (i * 11 + j * 5) % 90 - 45 : 0);
    };
    // Nine points, "x,y" joined by spaces: both ends exact, so borders meet at their corners, and
    // seven inner points on the straight line, each moved by jitter / 3, at most 20 units.
    auto ragged = [&](int ax, int ay, int bx, int by) {
        std::string s = cat(ax, ",", ay);
        for (int k = 1; k < 8; ++k) {
            const int x = ax + (bx - ax) * k / 8 + jitter(rng) / 3;
            const int y = ay + (by - ay) * k / 8 + jitter(rng) / 3;
            s.append(cat(" ", x, ",", y));
        }
        s.append(cat(" ", bx, ",", by));
        return s;
    };
    Integer id = 0;
    auto border = [&](int ax, int ay, int bx, int by, bool thick) {
        // Borders past kMaxActiveBorders are dropped; ids start at 1.
        if (id >= kMaxActiveBorders) return;
        ++id;
        bdrdata[id] = ragged(ax, ay, bx, by);
        // The box is widened by 30 units on each side, more than the 20 units a ragged point can
        // stray from the straight edge.
        bdrzone[id] = cat(std::min(ax, bx) - 30, " ", std::min(ay, by) - 30, " ",
                          std::max(ax, bx) + 30, " ", std::max(ay, by) + 30);
        // Every fifth grid line gets the first activation text, the other lines the second.
        bdract[id] = thick ? "s10000 k19000" : "i10000 u15000 d18000";
    };
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            // Inner edges only: vertical edges for columns 1 to 99 and horizontal edges for rows 1
            // to 99, 9900 of each; the coast below forms the outer boundary.
            if (i > 0) border(gx(i, j), gy(i, j), gx(i, j + 1), gy(i, j + 1), i % 5 == 0);
            if (j > 0) border(gx(i, j), gy(i, j), gx(i + 1, j), gy(i + 1, j), j % 5 == 0);
        }
    Integer region = 0;
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            const int cx = int(left + (i + 0.5) * cell), cy = int(top + (j + 0.5) * cell);
            // Blocks of 4 x 4 cells share a colour index from 1 to 250; for example, i = 5, j = 9
            // gives 1 + (31 + 34) % 250 = 66.
            const int palette = 1 + (i / 4 * 31 + j / 4 * 17) % 250;
            // Three points per cell, at offsets (-60,-40), (0,0) and (60,40) from the centre, up
            // to kMaxActivePoints.
            for (int k = 0; k < 3 && region < kMaxActivePoints; ++k) {
                ++region;
                ptinfo[region] =
                    cat(region, ":", cx + (k - 1) * 60, ",", cy + (k - 1) * 40, ",300");
                // The second colour is 1 + palette % 200, so palette 66 gives 67.
                ptact[region] = cat("10000,", palette, " 16000,", 1 + palette % 200);
            }
        }
    geoinfo[1] = "1,C";
    // The four ragged sides of the land square, joined into one loop from (1000,1000) back to its
    // start.
    geodata[1] = cat(ragged(1000, 1000, 38000, 1000), " ", ragged(38000, 1000, 38000, 38000), " ",
                     ragged(38000, 38000, 1000, 38000), " ", ragged(1000, 38000, 1000, 1000));
    // 40 long slanted lines tagged R, their starts 900 units apart.
    for (int r = 0; r < 40; ++r) {
        geoinfo[2 + r] = "1,R";
        const int x = 2000 + r * 900;
        geodata[2 + r] = ragged(x, 3000, x + 2000, 30000);
    }
    // Three seeds outside the land square of 1000 to 38000: two in opposite corners, one by the
    // bottom edge.
    wtinfo[1] = "1:500,500,1000";
    wtinfo[2] = "2:38500,38500,1000";
    wtinfo[3] = "3:20000,38700,1000";

    // Every slot from 0 up to and including capacity() gets its own new zone object.
    for (Integer k = 0; k <= ActiveBzone.capacity(); ++k) ActiveBzone[k] = Ref<zonetype>::make();
    for (Integer k = 0; k <= zone.capacity(); ++k) zone[k] = Ref<zonetype>::make();
    for (Integer n = 1; n <= 256; ++n) {
        EUmem[n] = Ref<EUmemtype>::make();
        // Both colour lists start out equal. For n = 1 the colour is (41, 97, 73); the components
        // stay within 40–239, 90–239 and 60–239.
        clrlist0[n] = clrlist[n] =
            Color::rgb(int(40 + n % 200), int(90 + n * 7 % 150), int(60 + n * 13 % 180));
    }
    watercolor = Color::rgb(23, 78, 131);
    lakecolor = Color::rgb(59, 95, 162);
    coastcolor = Color::rgb(13, 35, 95);
    rivercolor = Color::rgb(13, 48, 131);
    bordercolor = Color::hex(0);
    blankgrey = Color::rgb(170, 170, 160);
    placenamecolor = Color::hex(0);
    citynamecolor = Color::rgb(13, 13, 13);
    mindate = 1000.0;
    maxdate = 2003.0;
    x0 = 10500;
    varn2a::y0 = 12000;
    scaleindex = 13;
    maindate = 1500.0;
}

// The large generated atlas beside bin/, made on demand by the atlas generator when it is built;
// false when there is no generator.
bool largeAtlas() {
    if (!varnbench::startLargeAtlas()) return false;
    std::fprintf(stderr, "drawing the large atlas\n");
    return true;
}

// Loads the large atlas, or else the synthetic one, then opens a 1920 x 1080 view whose map canvas
// is 40 pixels smaller each way, and rebuilds the map at maindate.
struct Atlas {
    Atlas() {
        if (!largeAtlas()) {
            std::fprintf(stderr, "no atlas generator: drawing a synthetic atlas\n");
            syntheticAtlas();
        }
        openMapView(kW, kH, kW - 40, kH - 40);
        NarrWinOpen = false;
        jumptodate();
    }
};
Atlas &atlas() {
    // A function-local static, so the atlas is built once, on the first call, and drawAt and
    // jumpAt share it.
    static Atlas a;
    return a;
}

void drawAt(benchmark::State &state, double s) {
    atlas();
    // The scale is put back afterwards, so benchmarks that run later see the opening scale.
    const double keep = scale;
    scale = s;
    for (auto _ : state) {
        displaymap(p, true);
        benchmark::DoNotOptimize(p.constBits());
    }
    // The counters come from the last drawing only.
    const DrawStats &st = lastDrawStats();
    state.counters["line_px"] = double(st.linePixels);
    state.counters["filled_px"] = double(st.filledPixels);
    state.counters["fills"] = double(st.fills);
    state.counters["borders"] = double(st.bordersDrawn);
    scale = keep;
}

void BM_DisplayMap_Step22(benchmark::State &s) { drawAt(s, scales[22]); }
void BM_DisplayMap_Step13(benchmark::State &s) { drawAt(s, scales[13]); }
void BM_DisplayMap_Step7(benchmark::State &s) { drawAt(s, scales[7]); }
void BM_DisplayMap_Scale1(benchmark::State &s) { drawAt(s, 0.95); }
BENCHMARK(BM_DisplayMap_Step22)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DisplayMap_Step13)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DisplayMap_Step7)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DisplayMap_Scale1)->Unit(benchmark::kMillisecond);

// One pass writing every pixel of the picture, the yardstick of the fill of a whole picture.
void BM_WritePass_Whole(benchmark::State &state) {
    QImage img(kW, kH, QImage::Format_RGB32);
    const PixelSurface s(img);
    const Color a = Color::rgb(1, 2, 3), b = Color::rgb(4, 5, 6);
    bool flip = false;
    for (auto _ : state) {
        // The colour alternates, so every pass writes all 2,073,600 pixels with a new value.
        s.fillRect(0, 0, kW, kH, flip ? a : b);
        benchmark::DoNotOptimize(img.constBits());
        flip = !flip;
    }
    state.counters["Mpx/s"] = benchmark::Counter(double(kW) * kH * double(state.iterations()) / 1e6,
                                                 benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WritePass_Whole)->Unit(benchmark::kMillisecond);

void BM_FloodFill_Whole(benchmark::State &state) {
    QImage img(kW, kH, QImage::Format_RGB32);
    const PixelSurface s(img);
    const Color a = Color::rgb(1, 2, 3), b = Color::rgb(4, 5, 6);
    // The first round fills the all-a picture with b from its centre, and the next round fills it
    // back with a, so each round recolours the whole picture.
    s.fillRect(0, 0, kW, kH, a);
    bool flip = false;
    std::int64_t px = 0;
    for (auto _ : state) {
        // The counts that floodFill returns are summed and turned into a rate over the timed run.
        px += floodFill(s, kW / 2, kH / 2, flip ? a : b);
        flip = !flip;
    }
    state.SetItemsProcessed(px);
    state.counters["Mpx/s"] = benchmark::Counter(double(px) / 1e6, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FloodFill_Whole)->Unit(benchmark::kMillisecond);

// A grid of 20 x 20-pixel cells bounded by one-pixel lines: 4800 small fills per round.
void BM_FloodFill_SmallCells(benchmark::State &state) {
    QImage img(kW, kH, QImage::Format_RGB32);
    const PixelSurface s(img);
    const Color ground = Color::rgb(1, 2, 3), ink = Color::hex(0);
    s.fillRect(0, 0, kW, kH, ground);
    // Lines every 20 pixels, slanted by 5 pixels over the height and 3 over the width, so the
    // cells are not exact rectangles.
    for (int x = 0; x < kW; x += 20) surfline(s, x, 0, x + 5, kH - 1, ink);
    for (int y = 0; y < kH; y += 20) surfline(s, 0, y, kW - 1, y + 3, ink);
    std::int64_t px = 0;
    int round = 0;
    for (auto _ : state) {
        // The red component alternates between 10 and 11 each round, so the cells are repainted
        // instead of being met already in the fill colour.
        const Color c = Color::rgb(10 + round % 2, 20, 30);
        // Seeds at x = 12, 32, … 1912 and y = 10, 30, … 1070, one in each of 96 x 54 cells.
        for (int y = 10; y < kH; y += 20)
            for (int x = 12; x < kW; x += 20) px += floodFill(s, x, y, c);
        ++round;
    }
    state.counters["Mpx/s"] = benchmark::Counter(double(px) / 1e6, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FloodFill_SmallCells)->Unit(benchmark::kMillisecond);

void jumpAt(benchmark::State &state, double date) {
    atlas();
    for (auto _ : state) {
        // The date is set again before each rebuild, so every iteration rebuilds for the same
        // date.
        maindate = date;
        jumptodate();
    }
    // Active borders and points after the last rebuild; 1000 and 2003 are the ends of the
    // synthetic atlas's date range.
    state.counters["borders"] = double(NActiveBdrs);
    state.counters["points"] = double(NActivePts);
}
void BM_Jump_1000(benchmark::State &s) { jumpAt(s, 1000.0); }
void BM_Jump_1500(benchmark::State &s) { jumpAt(s, 1500.0); }
void BM_Jump_2003(benchmark::State &s) { jumpAt(s, 2003.0); }
BENCHMARK(BM_Jump_1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Jump_1500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Jump_2003)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return varnbench::runWithGuiApplication(argc, argv); }
