// Pixel work on the RGB surface of a map picture: the one-pixel line, the end probe of a border
// and the four-neighbour flood fill. Colours are exact: nothing is blended.
#pragma once

#include "store/color.h"

#include <QImage>

#include <cstdint>
#include <vector>

namespace varn2a {

// The RGB32 pixels of a picture, reached through its scanlines. Making one detaches the picture
// from any shared copy, so the pointer stays valid while the picture is not copied or resized.
class PixelSurface {
public:
    explicit PixelSurface(QImage &img);

    int width() const { return w_; }
    int height() const { return h_; }
    bool contains(std::int64_t x, std::int64_t y) const {
        return x >= 0 && y >= 0 && x < w_ && y < h_;
    }
    std::uint32_t *row(int y) const { return bits_ + static_cast<std::ptrdiff_t>(y) * stride_; }
    std::uint32_t at(int x, int y) const { return row(y)[x]; }
    void set(int x, int y, Color c) const { row(y)[x] = c.value; }
    // Fills the rectangle [x1, x2) x [y1, y2), clipped to the surface.
    void fillRect(int x1, int y1, int x2, int y2, Color c) const;

private:
    std::uint32_t *bits_ = nullptr;
    std::ptrdiff_t stride_ = 0; // in pixels
    int w_ = 0, h_ = 0;
};

// A Double truncated toward zero and saturated at +-limit (NaN gives 0): every conversion of a map
// coordinate to pixels, or back, goes through it or truncPixel, so that no view and no data make
// a conversion overflow.
inline std::int64_t saturatedInt(double v, std::int64_t limit) {
    if (v >= -double(limit) && v <= double(limit)) return static_cast<std::int64_t>(v);
    if (v > 0) return limit;
    return v < 0 ? -limit : 0;
}

// A Double pixel coordinate truncated toward zero (kept within +-2^29 so that no conversion
// overflows; every picture is far smaller).
inline constexpr std::int64_t kPixelLimit = std::int64_t(1) << 29;
inline std::int64_t truncPixel(double v) {
    if (v >= -double(kPixelLimit) && v <= double(kPixelLimit)) return static_cast<std::int64_t>(v);
    if (v > 0) return kPixelLimit;
    return v < 0 ? -kPixelLimit : 0; // NaN reads as 0
}

namespace pixelline {
// Truncating division toward zero of a / n (n > 0) kept as a floor quotient and remainder, so that
// adding a step of at most n in magnitude costs one compare.
struct StepDiv {
    std::int64_t q = 0, r = 0, n = 1;
    void start(std::int64_t a, std::int64_t den) {
        n = den;
        q = a / n;
        r = a % n;
        if (r < 0) { r += n; --q; }
    }
    void add(std::int64_t d) {
        r += d;
        if (r >= n) { r -= n; ++q; }
        else if (r < 0) { r += n; --q; }
    }
    std::int64_t trunc() const { return (q < 0 && r != 0) ? q + 1 : q; }
};

// The indices i in [0, n] whose coordinate trunc((a + i d) / n) lies in [lo, hi], first..last
// (empty when first > last).
void clipRange(std::int64_t a, std::int64_t d, std::int64_t n, std::int64_t lo, std::int64_t hi,
               std::int64_t &first, std::int64_t &last);
} // namespace pixelline

// The pixels surfline sets for the line from (x1, y1) to (x2, y2) on s, each once and in order,
// given to f(x, y) (called directly, so that a step's line work costs no call per pixel);
// returns how many.
template <typename F>
std::int64_t linePixels(const PixelSurface &s, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                        std::int64_t y2, F &&f) {
    const int w = s.width(), h = s.height();
    const auto clampPixel = [](std::int64_t v) {
        return v < -kPixelLimit ? -kPixelLimit : (v > kPixelLimit ? kPixelLimit : v);
    };
    x1 = clampPixel(x1);
    y1 = clampPixel(y1);
    x2 = clampPixel(x2);
    y2 = clampPixel(y2);
    const std::int64_t dx = x2 - x1, dy = y2 - y1;
    const std::int64_t adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
    const std::int64_t m = adx > ady ? adx : ady;
    const std::int64_t n = m + m / 100; // trunc(1.01 * m)
    if (n == 0 || w == 0) return 0;
    const std::int64_t ax = x1 * n, ay = y1 * n;
    const std::int64_t minX = x1 < x2 ? x1 : x2, maxX = x1 < x2 ? x2 : x1;
    const std::int64_t minY = y1 < y2 ? y1 : y2, maxY = y1 < y2 ? y2 : y1;

    // Wholly to one side of the surface: no point of the line lands on it.
    if (maxX < 0 || maxY < 0 || minX >= w || minY >= h) return 0;
    if (minX >= 0 && minY >= 0 && maxX < w && maxY < h) {
        // Every point lies on the surface and no coordinate is below zero, so the truncated
        // quotient is the floor quotient: start at (x1, y1) with no remainder and step.
        std::int64_t qx = x1, rx = 0, qy = y1, ry = 0, px = -1, py = -1, count = 0;
        for (std::int64_t i = 0;; ++i) {
            if (qx != px || qy != py) {
                f(int(qx), int(qy));
                ++count;
            }
            px = qx;
            py = qy;
            if (i == n) break;
            rx += dx;
            if (rx >= n) { rx -= n; ++qx; }
            else if (rx < 0) { rx += n; --qx; }
            ry += dy;
            if (ry >= n) { ry -= n; ++qy; }
            else if (ry < 0) { ry += n; --qy; }
        }
        return count;
    }
    std::int64_t fx, lx, fy, ly;
    pixelline::clipRange(ax, dx, n, 0, w - 1, fx, lx);
    pixelline::clipRange(ay, dy, n, 0, h - 1, fy, ly);
    const std::int64_t from = fx > fy ? fx : fy, to = lx < ly ? lx : ly;
    if (from > to) return 0;
    pixelline::StepDiv X, Y;
    X.start(ax + from * dx, n);
    Y.start(ay + from * dy, n);
    std::int64_t px = -1, py = -1, count = 0;
    for (std::int64_t i = from;; ++i) {
        const std::int64_t x = X.trunc(), y = Y.trunc();
        if ((x != px || y != py) && x >= 0 && y >= 0 && x < w && y < h) {
            f(static_cast<int>(x), static_cast<int>(y));
            ++count;
        }
        px = x;
        py = y;
        if (i == to) break;
        X.add(dx);
        Y.add(dy);
    }
    return count;
}

// The straight line from (x1, y1) to (x2, y2), both ends included, in exactly colour c:
// n = trunc(1.01 * max(|dx|, |dy|)) steps, point i = (trunc(x1 + i * dx / n),
// trunc(y1 + i * dy / n)) in exact arithmetic, so consecutive pixels touch through a side or a
// corner and the line closes a region against the flood fill. Pixels off the surface are not set;
// a line whose ends are the same pixel sets nothing. Returns the number of pixels set.
std::int64_t surfline(const PixelSurface &s, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                      std::int64_t y2, Color c);
std::int64_t surfline(QImage &surface, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                      std::int64_t y2, Color c);

// Whether the half of the segment next to (x1, y1) touches a line: the pixels at 0.5, 0.6, ...,
// 1.0 of the way from (x2, y2) to (x1, y1) are tested against bordercolor, watercolor,
// coastcolor and rivercolor. Points off the surface are not read and match nothing.
bool HitABorder(const PixelSurface &s, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                std::int64_t y2);
bool HitABorder(QImage &surface, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                std::int64_t y2);

// A rectangle of pixels, both ends included; empty while x1 > x2. add() grows it to cover another.
struct PixelRect {
    int x1 = 1, y1 = 1, x2 = 0, y2 = 0;
    bool empty() const { return x1 > x2 || y1 > y2; }
    bool holds(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
    void add(int ax, int ay, int bx, int by) {
        if (empty()) {
            *this = {ax, ay, bx, by};
            return;
        }
        x1 = ax < x1 ? ax : x1;
        y1 = ay < y1 ? ay : y1;
        x2 = bx > x2 ? bx : x2;
        y2 = by > y2 ? by : y2;
    }
};

// Copies every pixel of src that lies in one of the rectangles (clipped to the first w columns
// and h rows of both pictures) onto the same place of dst, each pixel once however many
// rectangles hold it. Returns the number of pixels copied.
std::int64_t copyPixelRects(const PixelSurface &dst, const PixelSurface &src,
                            const std::vector<PixelRect> &rects, int w, int h);

// Gives colour c to every pixel that has exactly the colour of pixel (x, y) and is connected to
// it through left, right, upper and lower neighbours. A seed off the surface, or one that already
// has colour c, fills nothing. Iterative, by spans of scanlines. Returns the pixels filled; with
// filled given, the box of the filled pixels is added to it.
std::int64_t floodFill(const PixelSurface &s, int x, int y, Color c, PixelRect *filled = nullptr);
std::int64_t floodFill(QImage &img, int x, int y, Color c);

} // namespace varn2a
