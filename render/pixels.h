// Pixel work on the RGB surface of a map picture: the one-pixel line, the end probe of a border
// and the four-neighbour flood fill. Colours are exact: nothing is blended.
#pragma once

#include "store/color.h"

#include <QImage>

#include <cstdint>
#include <functional>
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

// The straight line from (x1, y1) to (x2, y2), both ends included, in exactly colour c:
// n = trunc(1.01 * max(|dx|, |dy|)) steps, point i = (trunc(x1 + i * dx / n),
// trunc(y1 + i * dy / n)) in exact arithmetic, so consecutive pixels touch through a side or a
// corner and the line closes a region against the flood fill. Pixels off the surface are not set;
// a line whose ends are the same pixel sets nothing. Returns the number of pixels set.
std::int64_t surfline(const PixelSurface &s, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                      std::int64_t y2, Color c);
std::int64_t surfline(QImage &surface, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                      std::int64_t y2, Color c);
// The pixels surfline sets for the same line, each given to f(x, y) in order, without setting
// them.
void linePixels(const PixelSurface &s, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                std::int64_t y2, const std::function<void(int, int)> &f);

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
