/*
 * Tests of the pixel routines: surfline drawing of one-pixel lines, the HitABorder probe,
 * floodFill and copyPixelRects. Each test draws on a fresh RGB32 sheet of one paper colour and
 * compares the set of pixels of one colour, or the whole image, against an exact or pixel-by-pixel
 * reference computed here. The random trials use fixed seeds, so a failing round repeats with the
 * same input and its coordinates or round number are printed.
 */
#include "tests/render/map_fixture.h"

#include "render/pixels.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <random>
#include <set>
#include <utility>
#include <vector>

using namespace varn2a;
using varntest::MapTest;
using varntest::kBlack;

namespace {

using Pixels = std::set<std::pair<int, int>>;

// Ink and paper must differ, since inked matches a pixel only when its whole 32-bit word equals
// the colour's value.
constexpr Color kInk = Color::rgb(250, 10, 10);
constexpr Color kPaper = Color::rgb(240, 240, 240);

// RGB32 keeps one 32-bit word per pixel, which the raw scanline reads in inked and referenceFill
// depend on.
QImage paper(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor::fromRgb(kPaper.value));
    return img;
}

// Reads each pixel as a raw word from its scanline and keeps the coordinates whose word equals
// c.value exactly, with no tolerance.
Pixels inked(const QImage &img, Color c = kInk) {
    Pixels out;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (reinterpret_cast<const std::uint32_t *>(img.constScanLine(y))[x] == c.value)
                out.insert({x, y});
    return out;
}

// Draws the one line on a fresh sheet, so every ink pixel returned belongs to that line.
Pixels lineOn(int w, int h, int x1, int y1, int x2, int y2) {
    QImage img = paper(w, h);
    surfline(img, x1, y1, x2, y2, kInk);
    return inked(img);
}

// The points of the line computed in floating point, step by step as i / n * d.
Pixels floatingPoints(int x1, int y1, int x2, int y2) {
    // m is the longer axis; n = int(1.01 * m), so m = 22 gives 22.22 and then 22 steps, each point
    // truncated by int().
    const int m = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    const int n = static_cast<int>(1.01 * m);
    Pixels out;
    for (int i = 0; i <= n; ++i) {
        const double t = double(i) / n;
        out.insert({int(x1 + t * (x2 - x1)), int(y1 + t * (y2 - y1))});
    }
    return out;
}

// Every pixel of the line, computed exactly with one division per point and no clipping.
Pixels exactReference(int w, int h, long x1, long y1, long x2, long y2) {
    // n = m + m / 100 in integer arithmetic: below 100 n equals m, m = 100 gives 101, m = 250
    // gives 252.
    const long m = std::max(std::labs(x2 - x1), std::labs(y2 - y1));
    const long n = m + m / 100;
    Pixels out;
    // The n > 0 guard makes a line whose ends share a pixel produce nothing instead of dividing by
    // zero.
    for (long i = 0; n > 0 && i <= n; ++i) {
        // One integer division per coordinate truncates toward zero; for (0, 0) to (10, 3) with n
        // = 10, step 4 gives y = 12 / 10 = 1, the pixel (4, 1) expected below. Points off the
        // surface are only skipped, so clipping never shifts the others.
        const long x = (x1 * n + i * (x2 - x1)) / n, y = (y1 * n + i * (y2 - y1)) / n;
        if (x >= 0 && y >= 0 && x < w && y < h) out.insert({int(x), int(y)});
    }
    return out;
}

TEST(Surfline, TruncatesTowardTheStart) {
    EXPECT_EQ(lineOn(20, 10, 0, 0, 10, 3),
              (Pixels{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 1}, {5, 1}, {6, 1}, {7, 2}, {8, 2},
                      {9, 2}, {10, 3}}));
}

TEST(Surfline, StepCountGrowsByOnePercent) {
    // m = 100 gives n = 101 steps: every one of the 101 pixels once, both ends included.
    QImage img = paper(120, 3);
    // With m = 100 and n = 101 steps, the returned count matches the 101 pixels set; m = 99 gives
    // 100.
    EXPECT_EQ(surfline(img, 0, 1, 100, 1, kInk), 101);
    EXPECT_EQ(inked(img).size(), 101u);
    EXPECT_EQ(surfline(img, 0, 0, 99, 0, kInk), 100);
}

TEST(Surfline, SetsEveryPixelWhereFloatingStepsSkipOne) {
    // In floating point the 15th of 22 steps lands just below 15 and pixel (15, 0) is lost, so a
    // fill could leak through the line. Exact steps set all 23 pixels.
    ASSERT_EQ(floatingPoints(0, 0, 22, 0).count({15, 0}), 0u);
    // 22 steps give 23 pixels, both ends included, one per column.
    const Pixels px = lineOn(30, 2, 0, 0, 22, 0);
    EXPECT_EQ(px.size(), 23u);
    EXPECT_EQ(px.count({15, 0}), 1u);
}

TEST(Surfline, LeavesNoGapAndKeepsBothEnds) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> d(0, 63);
    for (int k = 0; k < 3000; ++k) {
        const int x1 = d(rng), y1 = d(rng), x2 = d(rng), y2 = d(rng);
        const Pixels exact = lineOn(64, 64, x1, y1, x2, y2);
        ASSERT_EQ(exact, exactReference(64, 64, x1, y1, x2, y2));
        // Both lines agree with the exact reference first; then, since m stays below 100 on a
        // 64-pixel sheet, n equals m and each step moves one pixel along the longer axis.
        const int m = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
        if (m == 0) {
            ASSERT_TRUE(exact.empty());
            continue;
        }
        // Below 100 steps there is one pixel per step along the longer axis: none lost.
        ASSERT_EQ(exact.size(), std::size_t(m) + 1) << x1 << "," << y1 << " " << x2 << "," << y2;
        ASSERT_EQ(exact.count({x1, y1}) + exact.count({x2, y2}), 2u);
    }
}

TEST(Surfline, SamePixelAtBothEndsSetsNothing) {
    EXPECT_TRUE(lineOn(10, 10, 5, 5, 5, 5).empty());
}

TEST(Surfline, OffTheSurfaceNothingChanges) {
    // A line wholly left of the surface leaves it untouched, while one lying fully on it keeps all
    // four pixels.
    EXPECT_TRUE(lineOn(10, 10, -10, 4, -2, 4).empty());
    EXPECT_EQ(lineOn(10, 10, 0, 0, 3, 0), (Pixels{{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
}

TEST(Surfline, LinesFromFarOutsideCrossTheSurfaceExactly) {
    std::mt19937 rng(11);
    // Ends up to 3000 pixels away on a 97 by 61 sheet: the unclipped reference shows that whatever
    // clipping surfline does, the pixels inside stay exactly those of the full line.
    std::uniform_int_distribution<int> d(-3000, 3000);
    for (int k = 0; k < 400; ++k) {
        const long x1 = d(rng), y1 = d(rng), x2 = d(rng), y2 = d(rng);
        ASSERT_EQ(lineOn(97, 61, x1, y1, x2, y2), exactReference(97, 61, x1, y1, x2, y2))
            << x1 << "," << y1 << " " << x2 << "," << y2;
    }
    // Through the surface from both sides, steep and flat.
    EXPECT_EQ(lineOn(50, 40, -1000, 20, 1000, 21), exactReference(50, 40, -1000, 20, 1000, 21));
    EXPECT_EQ(lineOn(50, 40, 25, 5000, 24, -5000), exactReference(50, 40, 25, 5000, 24, -5000));
}

class Probe : public MapTest {};

TEST_F(Probe, TestsTheHalfNextToTheFirstEnd) {
    struct Case {
        int lineX;
        bool hit;
    };
    // First end (100, 50), second (0, 50): x = 50, 60, ..., 100 are read.
    for (const Case c : {Case{75, false}, Case{70, true}, Case{100, true}, Case{40, false}}) {
        QImage img = paper(120, 60);
        PixelSurface(img).set(c.lineX, 50, kBlack);
        EXPECT_EQ(HitABorder(img, 100, 50, 0, 50), c.hit) << c.lineX;
    }
}

TEST_F(Probe, ReadsTheTruncatedFloatingPoints) {
    // 0.8 * 10 + 0.2 * 30 computes just below 14: the points read are 20, 18, 16, 13, 12, 10.
    for (int x = 9; x <= 21; ++x) {
        QImage img = paper(40, 20);
        PixelSurface(img).set(x, 10, kBlack);
        const bool read = x == 20 || x == 18 || x == 16 || x == 13 || x == 12 || x == 10;
        EXPECT_EQ(HitABorder(img, 10, 10, 30, 10), read) << x;
    }
}

TEST_F(Probe, MatchesTheFourLineColoursOnly) {
    // Lake and red are drawn too, and must not count as lines.
    for (const Color c : {kBlack, varntest::kWater, varntest::kCoast, varntest::kRiver,
                          varntest::kLake, varntest::kRed}) {
        QImage img = paper(20, 20);
        PixelSurface(img).set(5, 5, c);
        const bool line = c == kBlack || c == varntest::kWater || c == varntest::kCoast ||
                          c == varntest::kRiver;
        EXPECT_EQ(HitABorder(img, 5, 5, 15, 5), line);
    }
}

TEST_F(Probe, PointsOffTheSurfaceMatchNothing) {
    QImage img(20, 20, QImage::Format_RGB32);
    // With every pixel border-coloured, a false result can only mean no probe point fell on the
    // surface.
    img.fill(Qt::black); // every pixel of the surface is border-coloured
    EXPECT_FALSE(HitABorder(img, -5, -5, -30, -2));
    EXPECT_FALSE(HitABorder(img, 25, 5, 40, 5));
    EXPECT_FALSE(HitABorder(img, 5, 20, 5, 60));
    EXPECT_TRUE(HitABorder(img, 19, 19, 40, 40)); // (19, 19) itself is read
}

// ---- flood fill ----------------------------------------------------------------------------

constexpr Color kFill = Color::rgb(1, 200, 3);

// Reference four-neighbour fill, one pixel at a time.
void referenceFill(QImage &img, int x, int y, Color c) {
    // Returns a reference to the raw word, so assigning through it writes into the image.
    auto px = [&](int a, int b) -> std::uint32_t & {
        return reinterpret_cast<std::uint32_t *>(img.scanLine(b))[a];
    };
    const std::uint32_t old = px(x, y);
    // Without this return, filling with the colour already there would keep matching the new
    // pixels and never drain the queue.
    if (old == c.value) return;
    std::deque<std::pair<int, int>> q{{x, y}};
    // Colouring a pixel when it is queued means each pixel is queued at most once.
    px(x, y) = c.value;
    while (!q.empty()) {
        auto [a, b] = q.front();
        q.pop_front();
        const int nb[4][2] = {{a - 1, b}, {a + 1, b}, {a, b - 1}, {a, b + 1}};
        for (const auto &n : nb)
            if (n[0] >= 0 && n[1] >= 0 && n[0] < img.width() && n[1] < img.height() &&
                px(n[0], n[1]) == old) {
                px(n[0], n[1]) = c.value;
                q.push_back({n[0], n[1]});
            }
    }
}

TEST(FloodFill, DiagonalLinesCloseARegion) {
    // A diamond of one-pixel diagonal lines: its inside fills, its outside stays.
    QImage img = paper(40, 40);
    // Each edge spans 15 pixels each way and sets 16 pixels; the four shared corners leave 4 * 16
    // - 4 = 60 ink pixels.
    surfline(img, 20, 5, 35, 20, kInk);
    surfline(img, 35, 20, 20, 35, kInk);
    surfline(img, 20, 35, 5, 20, kInk);
    surfline(img, 5, 20, 20, 5, kInk);
    const std::int64_t n = floodFill(img, 20, 20, kFill);
    EXPECT_GT(n, 300);
    EXPECT_EQ(inked(img, kFill).size(), std::size_t(n));
    EXPECT_EQ(inked(img, kFill).count({0, 0}), 0u);
    // (20, 4) lies just above the top corner (20, 5), outside; (20, 6) lies just inside.
    EXPECT_EQ(inked(img, kFill).count({20, 4}), 0u);
    EXPECT_EQ(inked(img, kFill).count({20, 6}), 1u);
    EXPECT_EQ(inked(img).size(), 60u); // the lines themselves untouched
}

TEST(FloodFill, MatchesColoursExactly) {
    QImage img = paper(10, 1);
    // A neighbour one value away from paper stops the fill at x = 4.
    PixelSurface(img).set(5, 0, Color(kPaper.value + 1));
    floodFill(img, 0, 0, kFill);
    EXPECT_EQ(inked(img, kFill), (Pixels{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}));
}

TEST(FloodFill, SeedOffTheSurfaceOrOfTheFillColourFillsNothing) {
    QImage img = paper(8, 8);
    EXPECT_EQ(floodFill(img, -1, 3, kFill), 0);
    EXPECT_EQ(floodFill(img, 8, 3, kFill), 0);
    EXPECT_EQ(floodFill(img, 3, 8, kFill), 0);
    // A seed already of the fill colour returns 0; a proper seed then fills all 8 * 8 = 64 pixels.
    EXPECT_EQ(floodFill(img, 3, 3, kPaper), 0);
    EXPECT_TRUE(inked(img, kFill).empty());
    EXPECT_EQ(floodFill(img, 7, 7, kFill), 64);
}

TEST(FloodFill, AgreesWithAPixelByPixelFillOnNoise) {
    std::mt19937 rng(3);
    for (int round = 0; round < 60; ++round) {
        // Sizes start at 1, so the seed's modulo never divides by zero.
        const int w = 1 + int(rng() % 70), h = 1 + int(rng() % 50);
        QImage img = paper(w, h);
        // Walls cover 20 to 59 percent of the pixels, leaving small, ragged regions.
        const unsigned density = 20 + rng() % 40;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (rng() % 100 < density) PixelSurface(img).set(x, y, kInk);
        QImage expected = img.copy();
        const int sx = int(rng() % unsigned(w)), sy = int(rng() % unsigned(h));
        referenceFill(expected, sx, sy, kFill);
        floodFill(img, sx, sy, kFill);
        ASSERT_EQ(img, expected) << "round " << round;
    }
}

TEST(FloodFill, AgreesWithAPixelByPixelFillOnLongRuns) {
    // Sparse walls: runs of every length, ending at every place within a group of four pixels and
    // at both picture edges; the count is the number of pixels that changed.
    std::mt19937 rng(7);
    for (int round = 0; round < 80; ++round) {
        const int w = 1 + int(rng() % 150), h = 1 + int(rng() % 40);
        QImage img = paper(w, h);
        // Under six walls per thousand pixels, so runs are long and reach the picture edges.
        const unsigned perMille = rng() % 60;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (rng() % 1000 < perMille) PixelSurface(img).set(x, y, kInk);
        QImage expected = img.copy();
        const int sx = int(rng() % unsigned(w)), sy = int(rng() % unsigned(h));
        referenceFill(expected, sx, sy, kFill);
        const std::size_t before = inked(img, kFill).size();
        const std::int64_t n = floodFill(img, sx, sy, kFill);
        ASSERT_EQ(img, expected) << "round " << round;
        // The return value must equal the pixels newly of the fill colour.
        EXPECT_EQ(std::size_t(n), inked(img, kFill).size() - before) << "round " << round;
    }
}

TEST(FloodFill, FillsAWindingCorridor) {
    // A comb of walls open at alternate ends: the fill must turn back many times.
    QImage img = paper(61, 40);
    // Walls stand at x = 2, 6, ..., 58 and alternate between rows 0 to 36 and 3 to 39, leaving
    // gaps of three rows at the bottom and at the top.
    for (int x = 2; x < 60; x += 4) {
        const bool fromTop = (x / 4) % 2 == 0;
        surfline(img, x, fromTop ? 0 : 3, x, fromTop ? 36 : 39, kInk);
    }
    QImage expected = img.copy();
    referenceFill(expected, 0, 0, kFill);
    floodFill(img, 0, 0, kFill);
    EXPECT_EQ(img, expected);
    // No paper left means every channel between walls was reached through the gaps.
    EXPECT_EQ(inked(img, kPaper).size(), 0u);
}

} // namespace

// Rectangles copied from one picture onto another: every pixel of their union within the
// clipping size, once, and nothing else; against a pixel-by-pixel copy on random rectangles that
// overlap, touch, nest and reach past the picture.
TEST(CopyPixelRects, CopiesTheUnionOnceAndNothingElse) {
    constexpr int kW = 37, kH = 29;
    std::mt19937 random(7);
    // Coordinates from -8 to 44 reach past both sides of the 37 by 29 picture; up to 12
    // rectangles, possibly none.
    std::uniform_int_distribution<int> coord(-8, 44), count(0, 12);
    QImage src(kW, kH, QImage::Format_RGB32);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            reinterpret_cast<std::uint32_t *>(src.scanLine(y))[x] = 0xFF000000u | std::uint32_t(y * 256 + x);
    for (int round = 0; round < 200; ++round) {
        std::vector<PixelRect> rects(std::size_t(count(random)));
        for (PixelRect &r : rects) {
            r = {coord(random), coord(random), coord(random), coord(random)};
            if (round % 3 == 0) r.y2 = r.y1; // rectangles one row high
        }
        // Every fourth round narrows the clip width to 30 and every fifth its height to 20, below
        // the picture.
        const int w = round % 4 == 0 ? 30 : kW, h = round % 5 == 0 ? 20 : kH;
        QImage dst = paper(kW, kH), expected = paper(kW, kH);
        // Counted per pixel, so a pixel held by several rectangles counts once; the returned count
        // must match it.
        std::int64_t inUnion = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (std::any_of(rects.begin(), rects.end(),
                                [&](const PixelRect &r) { return r.holds(x, y); })) {
                    reinterpret_cast<std::uint32_t *>(expected.scanLine(y))[x] =
                        reinterpret_cast<const std::uint32_t *>(src.constScanLine(y))[x];
                    ++inUnion;
                }
        const std::int64_t copied = copyPixelRects(PixelSurface(dst), PixelSurface(src), rects, w, h);
        ASSERT_EQ(copied, inUnion) << "round " << round;
        ASSERT_EQ(dst, expected) << "round " << round;
    }
}

TEST(CopyPixelRects, ClipsToTheSmallerPicture) {
    QImage src(10, 6, QImage::Format_RGB32), dst = paper(6, 10);
    src.fill(QColor::fromRgb(kInk.value));
    // Only the 6 by 6 area common to a 10 by 6 source and a 6 by 10 destination is copied, though
    // the rectangle and clip size are far larger.
    EXPECT_EQ(copyPixelRects(PixelSurface(dst), PixelSurface(src), {{-5, -5, 50, 50}}, 100, 100),
              36);
    EXPECT_EQ(inked(dst).size(), 36u);
    EXPECT_EQ(*inked(dst).rbegin(), std::make_pair(5, 5));
}
