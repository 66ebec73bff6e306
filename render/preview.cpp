/*
 * Carries out the previews declared in preview.h on the shared pictures p and pdrag. A drag copies
 * p into pdrag once at its start, then rebuilds p from that copy at each shift. A wheel step
 * scales p into pdrag and copies the result back into p. Each path first calls matchDragPicture,
 * so pdrag has p's size and RGB32 format before any row copy.
 */
#include "preview.h"

#include "pending.h"
#include "pixels.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <vector>

namespace varn2a {

namespace {

// Empty until setMicroClock fills it; while it is empty, microseconds reads the steady clock
// instead.
std::function<double()> &clockSlot() {
    static std::function<double()> clock;
    return clock;
}

double steadyMicroseconds() {
    const auto since = std::chrono::steady_clock::now().time_since_epoch();
    return double(std::chrono::duration_cast<std::chrono::microseconds>(since).count());
}

// pdrag at the size of p (its old pixels kept when the size already matches).
void matchDragPicture() {
    if (pdrag.size() != p.size() || pdrag.format() != QImage::Format_RGB32)
        pdrag = QImage(p.size(), QImage::Format_RGB32);
}

// The wheel's factor, held in single precision as the zoom has always stepped by it.
constexpr float kWheelFactor = 1.05f;

} // namespace

double microseconds() {
    const auto &clock = clockSlot();
    return clock ? clock() : steadyMicroseconds();
}

void setMicroClock(std::function<double()> clock) { clockSlot() = std::move(clock); }

void startDragPreview() {
    if (p.isNull()) return;
    matchDragPicture();
    const PixelSurface from(p), to(pdrag);
    const std::size_t bytes = std::size_t(from.width()) * sizeof(std::uint32_t);
    for (int y = 0; y < from.height(); ++y) std::memcpy(to.row(y), from.row(y), bytes);
}

void dragPreview(int dx, int dy) {
    if (p.isNull()) return;
    matchDragPicture();
    const PixelSurface to(p), from(pdrag);
    const int w = to.width(), h = to.height();
    const std::uint32_t grey = blankgrey.value;
    // The columns of p that the shifted copy covers.
    const int x1 = std::clamp(dx, 0, w), x2 = std::clamp(dx + w, 0, w);
    for (int y = 0; y < h; ++y) {
        std::uint32_t *row = to.row(y);
        const int sy = y - dy;
        // The row is all grey when its source row lies off pdrag, or when the shift moves every
        // column off (|dx| >= w).
        if (sy < 0 || sy >= h || x1 >= x2) {
            std::fill(row, row + w, grey);
            continue;
        }
        std::fill(row, row + x1, grey);
        std::memcpy(row + x1, from.row(sy) + (x1 - dx), std::size_t(x2 - x1) * sizeof(std::uint32_t));
        std::fill(row + x2, row + w, grey);
    }
}

void scaleInto(QImage &src, double sx, double sy, double sw, double sh, QImage &dst, int dx, int dy,
               int dw, int dh) {
    if (src.isNull() || dst.isNull() || dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0) return;
    const PixelSurface from(src), to(dst);
    // Source pixels per destination pixel. Each destination pixel takes the source pixel under its
    // centre: with sx = 0, fx = 0.5 and x - dx = 3, that is floor(1.75) = 1.
    const double fx = sw / dw, fy = sh / dh;
    // Destination columns inside dst with their source columns inside src.
    const int c1 = std::max(dx, 0);
    const int c2 = int(std::min<std::int64_t>(std::int64_t(dx) + dw, to.width()));
    std::vector<int> cols, srcCols;
    cols.reserve(std::size_t(std::max(0, c2 - c1)));
    // The column mapping is worked out once and reused for every row. Columns whose source falls
    // off src are left out, so those dst pixels keep their colour.
    for (int x = c1; x < c2; ++x) {
        const double s = std::floor(sx + (x - dx + 0.5) * fx);
        if (s < 0 || s >= from.width()) continue;
        cols.push_back(x);
        srcCols.push_back(int(s));
    }
    const int r1 = std::max(dy, 0);
    const int r2 = int(std::min<std::int64_t>(std::int64_t(dy) + dh, to.height()));
    for (int y = r1; y < r2; ++y) {
        const double s = std::floor(sy + (y - dy + 0.5) * fy);
        if (s < 0 || s >= from.height()) continue;
        const std::uint32_t *in = from.row(int(s));
        std::uint32_t *out = to.row(y);
        for (std::size_t i = 0; i < cols.size(); ++i) out[cols[i]] = in[srcCols[i]];
    }
}

Integer nearestScaleIndex() {
    float best = 999.0f;
    Integer index = scaleindex;
    // The comparison is strict, so among equal distances the lowest index is kept.
    for (Integer l = scaleicloseup; l <= scaleiwideview; ++l) {
        const float d = static_cast<float>(std::abs(scales[l] / scale - 1.0));
        if (d < best) {
            best = d;
            index = l;
        }
    }
    return index;
}

bool wheelZoom(int deltaY, int windowW, int windowH) {
    if (deltaY == 0) return false;
    const double z = kWheelFactor;
    // The offset is half the growth of the canvas, less its margins. z is the float 1.05f, so
    // windowW = 1040 gives 1000 * 0.0499999523 / 2, which truncates to 24, not 25.
    const int f = static_cast<int>((windowW - 40) * (z - 1.0) / 2.0);
    const int g = static_cast<int>((windowH - 100) * (z - 1.0) / 2.0);
    TimeSinceWheel = microseconds();
    bool drew = false;
    const double before = scale;
    if (deltaY < 0) {
        // Closer: the part of p at (f, g) is enlarged by z. Wider (below): the whole of p is
        // shrunk into pdrag at (f, g), and the rest of pdrag keeps its earlier pixels.
        if (scale * z < scales[scaleicloseup]) {
            if (!p.isNull()) {
                matchDragPicture();
                scaleInto(p, f, g, p.width(), p.height(), pdrag, 0, 0, int(p.width() * z),
                          int(p.height() * z));
                drew = true;
            }
            scale = scale * z;
        }
    } else if (scale / z > scales[scaleiwideview]) {
        if (!p.isNull()) {
            matchDragPicture();
            scaleInto(p, 0, 0, p.width(), p.height(), pdrag, f, g, int(p.width() / z),
                      int(p.height() / z));
            drew = true;
        }
        scale = scale / z;
    }
    scaleindex = nearestScaleIndex();
    // pdrag has p's size after matchDragPicture, so whole rows copy back without clipping.
    if (drew) {
        const PixelSurface from(pdrag), to(p);
        const std::size_t bytes = std::size_t(to.width()) * sizeof(std::uint32_t);
        for (int y = 0; y < to.height(); ++y) std::memcpy(to.row(y), from.row(y), bytes);
    }
    // The view is new while p1 is not: the full drawing is owed.
    if (scale != before) setDrawingPending(true);
    return drew;
}

} // namespace varn2a
