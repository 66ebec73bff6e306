#include "pixels.h"

#include "store/state.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace varn2a {

namespace pixelline {
// The indices i in [0, n] whose coordinate trunc((a + i d) / n) lies in [lo, hi]; the coordinate
// is monotone in i, so they form one interval. Empty when first > last.
void clipRange(std::int64_t a, std::int64_t d, std::int64_t n, std::int64_t lo, std::int64_t hi,
               std::int64_t &first, std::int64_t &last) {
    // trunc((a + i * d) / n)
    auto f = [&](std::int64_t i) { return (a + i * d) / n; };
    // First i where the coordinate has entered [lo, hi] from its start side, last i before it
    // leaves on the other side.
    auto firstWhere = [&](auto pred) { // pred monotone false..true over [0, n]
        std::int64_t l = 0, h = n + 1;
        while (l < h) {
            const std::int64_t mid = l + (h - l) / 2;
            if (pred(mid)) h = mid;
            else l = mid + 1;
        }
        return l;
    };
    if (d >= 0) {
        first = firstWhere([&](std::int64_t i) { return f(i) >= lo; });
        last = firstWhere([&](std::int64_t i) { return f(i) > hi; }) - 1;
    } else {
        first = firstWhere([&](std::int64_t i) { return f(i) <= hi; });
        last = firstWhere([&](std::int64_t i) { return f(i) < lo; }) - 1;
    }
}
} // namespace pixelline

PixelSurface::PixelSurface(QImage &img) {
    if (img.isNull()) return;
    if (img.format() != QImage::Format_RGB32 && img.format() != QImage::Format_ARGB32)
        img = img.convertToFormat(QImage::Format_RGB32);
    bits_ = reinterpret_cast<std::uint32_t *>(img.bits());
    stride_ = img.bytesPerLine() / 4;
    w_ = img.width();
    h_ = img.height();
}

void PixelSurface::fillRect(int x1, int y1, int x2, int y2, Color c) const {
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, w_);
    y2 = std::min(y2, h_);
    if (x1 >= x2) return;
    for (int y = y1; y < y2; ++y) std::fill(row(y) + x1, row(y) + x2, c.value);
}


std::int64_t surfline(const PixelSurface &s, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                      std::int64_t y2, Color c) {
    return linePixels(s, x1, y1, x2, y2, [&](int x, int y) { s.row(y)[x] = c.value; });
}

std::int64_t surfline(QImage &surface, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                      std::int64_t y2, Color c) {
    return surfline(PixelSurface(surface), x1, y1, x2, y2, c);
}

bool HitABorder(const PixelSurface &s, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                std::int64_t y2) {
    for (int k = 5; k <= 10; ++k) {
        const double t = k / 10.0;
        const std::int64_t x = truncPixel(t * double(x1) + (1 - t) * double(x2));
        const std::int64_t y = truncPixel(t * double(y1) + (1 - t) * double(y2));
        if (!s.contains(x, y)) continue;
        const std::uint32_t v = s.at(int(x), int(y));
        if (v == bordercolor.value || v == watercolor.value || v == coastcolor.value ||
            v == rivercolor.value)
            return true;
    }
    return false;
}

bool HitABorder(QImage &surface, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                std::int64_t y2) {
    return HitABorder(PixelSurface(surface), x1, y1, x2, y2);
}

namespace {

// Runs of one colour along a scanline, four pixels at a time where the processor has SSE2.
// The first index in [i, end) whose pixel is not old, every pixel before it from i on set to nv.
inline int paintRight(std::uint32_t *row, int i, int end, std::uint32_t old, std::uint32_t nv) {
#if defined(__SSE2__)
    const __m128i o = _mm_set1_epi32(int(old)), n = _mm_set1_epi32(int(nv));
    for (; i + 4 <= end; i += 4) {
        auto *at = reinterpret_cast<__m128i *>(row + i);
        const int same = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_loadu_si128(at), o));
        if (same != 0xFFFF) break;
        _mm_storeu_si128(at, n);
    }
#endif
    for (; i < end && row[i] == old; ++i) row[i] = nv;
    return i;
}

// The lowest index l in [stop, i] such that pixels l..i are all old, those set to nv; i + 1 when
// pixel i is not old.
inline int paintLeft(std::uint32_t *row, int i, int stop, std::uint32_t old, std::uint32_t nv) {
#if defined(__SSE2__)
    const __m128i o = _mm_set1_epi32(int(old)), n = _mm_set1_epi32(int(nv));
    for (; i - 3 >= stop; i -= 4) {
        auto *at = reinterpret_cast<__m128i *>(row + i - 3);
        const int same = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_loadu_si128(at), o));
        if (same != 0xFFFF) break;
        _mm_storeu_si128(at, n);
    }
#endif
    for (; i >= stop && row[i] == old; --i) row[i] = nv;
    return i + 1;
}

// The first index in [i, end] whose pixel is old; end + 1 when none.
inline int findOld(const std::uint32_t *row, int i, int end, std::uint32_t old) {
#if defined(__SSE2__)
    const __m128i o = _mm_set1_epi32(int(old));
    for (; i + 3 <= end; i += 4) {
        const auto *at = reinterpret_cast<const __m128i *>(row + i);
        const int same = _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_loadu_si128(at), o));
        if (same != 0) return i + (__builtin_ctz(unsigned(same)) >> 2);
    }
#endif
    for (; i <= end && row[i] != old; ++i) {}
    return i;
}

} // namespace

std::int64_t floodFill(const PixelSurface &s, int x, int y, Color c, PixelRect *filled) {
    if (!s.contains(x, y)) return 0;
    const std::uint32_t old = s.at(x, y), nv = c.value;
    if (old == nv) return 0;
    const int W = s.width(), H = s.height();

    // Row y is to be searched over [xl, xr] for pixels of the old colour; the span lies next to
    // pixels of row y - dy that were filled (or that are not of the old colour at its ends).
    struct Seg {
        int y, xl, xr, dy;
    };
    thread_local std::vector<Seg> stack;
    stack.clear();
    std::int64_t count = 0;
    int minX = x, maxX = x, minY = y, maxY = y;

    {
        std::uint32_t *row = s.row(y);
        const int r = paintRight(row, x, W, old, nv) - 1;
        const int l = paintLeft(row, x - 1, 0, old, nv);
        count += r - l + 1;
        minX = l;
        maxX = r;
        if (y > 0) stack.push_back({y - 1, l, r, -1});
        if (y + 1 < H) stack.push_back({y + 1, l, r, 1});
    }
    while (!stack.empty()) {
        const Seg seg = stack.back();
        stack.pop_back();
        std::uint32_t *row = s.row(seg.y);
        // The row ahead is read next: ask for its start while this one is painted.
        if (const int ahead = seg.y + seg.dy; ahead >= 0 && ahead < H)
            __builtin_prefetch(s.row(ahead) + seg.xl, 1);
        int i = seg.xl;
        while (i <= seg.xr) {
            i = findOld(row, i, seg.xr, old);
            if (i > seg.xr) break;
            // The run through i: to its right first, then to its left (pixel i already done).
            const int r = paintRight(row, i, W, old, nv) - 1;
            const int l = paintLeft(row, i - 1, 0, old, nv);
            count += r - l + 1;
            minX = std::min(minX, l);
            maxX = std::max(maxX, r);
            minY = std::min(minY, seg.y);
            maxY = std::max(maxY, seg.y);
            const int ahead = seg.y + seg.dy, back = seg.y - seg.dy;
            if (ahead >= 0 && ahead < H) stack.push_back({ahead, l, r, seg.dy});
            // The run may reach past the span it came from: look back at those parts too.
            if (l < seg.xl - 1) stack.push_back({back, l, seg.xl - 2, -seg.dy});
            if (r > seg.xr + 1) stack.push_back({back, seg.xr + 2, r, -seg.dy});
            i = r + 2;
        }
    }
    if (filled) filled->add(minX, minY, maxX, maxY);
    return count;
}

std::int64_t floodFill(QImage &img, int x, int y, Color c) {
    return floodFill(PixelSurface(img), x, y, c);
}

std::int64_t copyPixelRects(const PixelSurface &dst, const PixelSurface &src,
                            const std::vector<PixelRect> &rects, int w, int h) {
    w = std::min({w, dst.width(), src.width()});
    h = std::min({h, dst.height(), src.height()});
    if (w <= 0 || h <= 0) return 0;
    // The rectangles clipped, by their top row; the rows between two changes of the rectangles
    // that cover them share one list of runs.
    std::vector<PixelRect> clipped;
    clipped.reserve(rects.size());
    for (const PixelRect &r : rects) {
        const PixelRect c{std::max(0, r.x1), std::max(0, r.y1), std::min(w - 1, r.x2),
                          std::min(h - 1, r.y2)};
        if (!c.empty()) clipped.push_back(c);
    }
    std::sort(clipped.begin(), clipped.end(),
              [](const PixelRect &a, const PixelRect &b) { return a.y1 < b.y1; });
    std::vector<PixelRect> covering;
    std::vector<std::pair<int, int>> runs;
    std::int64_t copied = 0;
    std::size_t next = 0;
    int y = clipped.empty() ? h : clipped.front().y1;
    while (y < h) {
        while (next < clipped.size() && clipped[next].y1 <= y) covering.push_back(clipped[next++]);
        std::erase_if(covering, [y](const PixelRect &r) { return r.y2 < y; });
        if (covering.empty()) {
            if (next == clipped.size()) break;
            y = clipped[next].y1;
            continue;
        }
        // The rows up to the next change: a rectangle starts or one of these ends.
        int last = h - 1;
        if (next < clipped.size()) last = std::min(last, clipped[next].y1 - 1);
        for (const PixelRect &r : covering) last = std::min(last, r.y2);
        runs.clear();
        for (const PixelRect &r : covering) runs.push_back({r.x1, r.x2});
        std::sort(runs.begin(), runs.end());
        std::size_t merged = 0;
        for (std::size_t i = 1; i < runs.size(); ++i) {
            if (runs[i].first <= runs[merged].second + 1)
                runs[merged].second = std::max(runs[merged].second, runs[i].second);
            else
                runs[++merged] = runs[i];
        }
        runs.resize(merged + 1);
        for (; y <= last; ++y) {
            std::uint32_t *to = dst.row(y);
            const std::uint32_t *from = src.row(y);
            for (const auto &[x1, x2] : runs) {
                std::memcpy(to + x1, from + x1, std::size_t(x2 - x1 + 1) * sizeof(std::uint32_t));
                copied += x2 - x1 + 1;
            }
        }
    }
    return copied;
}

} // namespace varn2a
