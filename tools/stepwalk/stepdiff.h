// The comparison of a map picture brought to a date by one-tenth steps with a fresh full drawing
// of the same date: which pixels differ, and why. Used by the tests of the steps and by the
// step-walk tool.
#pragma once

#include "render/geometry.h"
#include "render/view.h"
#include "store/state.h"

#include <QImage>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace varntest {

// Pixels that differ between two pictures of one size, with the first one found.
struct PixelDiff {
    int count = 0;
    int x = -1, y = -1;
    std::string text() const {
        return std::to_string(count) + " pixels differ, first at (" + std::to_string(x) + ", " +
               std::to_string(y) + ")";
    }
};
inline PixelDiff pictureDiff(const QImage &a, const QImage &b) {
    PixelDiff d;
    for (int y = 0; y < a.height(); ++y) {
        const auto *ra = reinterpret_cast<const std::uint32_t *>(a.constScanLine(y));
        const auto *rb = reinterpret_cast<const std::uint32_t *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (ra[x] == rb[x]) continue;
            if (d.count++ == 0) {
                d.x = x;
                d.y = y;
            }
        }
    }
    return d;
}

inline std::uint32_t pixelValue(const QImage &img, int x, int y) {
    return reinterpret_cast<const std::uint32_t *>(img.constScanLine(y))[x];
}

// The pixels in which a stepped p1 differs from a fresh full drawing of the same state, sorted by
// cause. Two causes lie in the redraw itself:
// - seedless: the pixel lies in an area of the fresh drawing that shows the base map and holds no
//   seed of an active region that the full drawing uses (a pocket a new border cut off a filled
//   area, a sliver at the picture's edge whose seeds lie off the picture, a seed in the last pixel
//   column or row). The full drawing cannot colour it; the steps kept the colour it had.
// - seam: the pixel's area in the stepped picture touches, through a side and with no line
//   between, a pixel of the colour the fresh drawing gives it: a seam the repair along the zone
//   edges did not compare (the sideways neighbours of a zone's top corners).
// Every other differing pixel is counted as other.
class StepDifferences {
public:
    int seedless = 0, seam = 0, other = 0;
    int firstX = -1, firstY = -1; // the first pixel counted as other
    // The largest four-neighbour patch of differing pixels that are seedless, and of those that
    // are not (seam or other): a pocket is a few pixels, a recoloured area is large.
    int largestSeedless = 0, largestWrong = 0;
    int wrongX = -1, wrongY = -1; // a pixel of the largest patch that is not seedless

    StepDifferences(const QImage &stepped, const QImage &fresh, const QImage &base)
        : w_(fresh.width()), h_(fresh.height()) {
        if (pictureDiff(stepped, fresh).count == 0) return;
        markSeedless(stepped, fresh, base);
        std::vector<int> component(std::size_t(w_) * std::size_t(h_), -1);
        std::vector<char> touches; // per stepped component: touches its fresh colour
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                const std::uint32_t s = pixelValue(stepped, x, y), f = pixelValue(fresh, x, y);
                if (s == f) continue;
                if (seedless_[at(x, y)]) {
                    ++seedless;
                    continue;
                }
                if (component[at(x, y)] < 0) {
                    touches.push_back(
                        touchesColour(stepped, x, y, f, int(touches.size()), component));
                }
                if (touches[std::size_t(component[at(x, y)])]) {
                    ++seam;
                } else if (other++ == 0) {
                    firstX = x;
                    firstY = y;
                }
            }
        measurePatches(stepped, fresh);
    }

private:
    static bool isLine(std::uint32_t c) {
        using namespace varn2a;
        return c == bordercolor.value || c == watercolor.value || c == coastcolor.value ||
               c == rivercolor.value || c == 0xFFFF0000u;
    }
    std::size_t at(int x, int y) const { return std::size_t(y) * std::size_t(w_) + std::size_t(x); }

    // Four-neighbour areas of one colour, visited from (x, y); calls f for every pixel and every
    // neighbour pixel of another colour.
    template <typename Visit, typename Edge>
    void walk(const QImage &img, int x, int y, std::vector<char> &seen, Visit visit,
              Edge edge) const {
        const std::uint32_t c = pixelValue(img, x, y);
        std::vector<std::pair<int, int>> stack{{x, y}};
        seen[at(x, y)] = 1;
        while (!stack.empty()) {
            const auto [px, py] = stack.back();
            stack.pop_back();
            visit(px, py);
            for (const auto &[nx, ny] : {std::pair{px - 1, py}, std::pair{px + 1, py},
                                          std::pair{px, py - 1}, std::pair{px, py + 1}}) {
                if (nx < 0 || ny < 0 || nx >= w_ || ny >= h_) continue;
                if (pixelValue(img, nx, ny) != c) {
                    edge(nx, ny);
                    continue;
                }
                if (seen[at(nx, ny)]) continue;
                seen[at(nx, ny)] = 1;
                stack.push_back({nx, ny});
            }
        }
    }

    // Marks the seedless areas of the fresh drawing that hold a pixel in which the pictures differ
    // (only those pixels are looked up).
    void markSeedless(const QImage &stepped, const QImage &fresh, const QImage &base) {
        using namespace varn2a;
        std::vector<char> seed(std::size_t(w_) * std::size_t(h_), 0);
        for (Integer l = 1; l <= NActivePts; ++l)
            for (const FillSeed &s : seedsOf(ActivePt[l])) {
                const double sx = screenxR(double(s.x), double(s.y));
                const double sy = screenyR(double(s.x), double(s.y));
                if (sx >= 0 && sy >= 0 && sx <= w_ - 1 && sy <= h_ - 1 &&
                    double(s.s) * scale > 0.05)
                    seed[at(int(sx), int(sy))] = 1;
            }
        seedless_.assign(std::size_t(w_) * std::size_t(h_), 0);
        std::vector<char> seen(seedless_.size(), 0);
        std::vector<std::pair<int, int>> members;
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                if (seen[at(x, y)] || pixelValue(stepped, x, y) == pixelValue(fresh, x, y) ||
                    pixelValue(fresh, x, y) != pixelValue(base, x, y))
                    continue;
                bool seeded = false;
                members.clear();
                walk(fresh, x, y, seen,
                     [&](int px, int py) {
                         members.push_back({px, py});
                         seeded = seeded || seed[at(px, py)];
                     },
                     [](int, int) {});
                if (!seeded)
                    for (const auto &[px, py] : members) seedless_[at(px, py)] = 1;
            }
    }

    // The areas are disjoint and each is walked once: one list of seen pixels serves them all.
    bool touchesColour(const QImage &stepped, int x, int y, std::uint32_t wanted, int label,
                       std::vector<int> &component) {
        if (steppedSeen_.empty()) steppedSeen_.assign(std::size_t(w_) * std::size_t(h_), 0);
        bool touches = false;
        walk(stepped, x, y, steppedSeen_, [&](int px, int py) { component[at(px, py)] = label; },
             [&](int nx, int ny) {
                 const std::uint32_t n = pixelValue(stepped, nx, ny);
                 touches = touches || (n == wanted && !isLine(n));
             });
        return touches;
    }

    // Patches of differing pixels, seedless and not apart.
    void measurePatches(const QImage &stepped, const QImage &fresh) {
        const auto differs = [&](int x, int y) {
            return pixelValue(stepped, x, y) != pixelValue(fresh, x, y);
        };
        std::vector<char> seen(std::size_t(w_) * std::size_t(h_), 0);
        std::vector<std::pair<int, int>> stack;
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                if (seen[at(x, y)] || !differs(x, y)) continue;
                const char kind = seedless_[at(x, y)];
                int size = 0;
                seen[at(x, y)] = 1;
                stack.assign(1, {x, y});
                while (!stack.empty()) {
                    const auto [px, py] = stack.back();
                    stack.pop_back();
                    ++size;
                    for (const auto &[nx, ny] : {std::pair{px - 1, py}, std::pair{px + 1, py},
                                                  std::pair{px, py - 1}, std::pair{px, py + 1}}) {
                        if (nx < 0 || ny < 0 || nx >= w_ || ny >= h_) continue;
                        if (seen[at(nx, ny)] || !differs(nx, ny) || seedless_[at(nx, ny)] != kind)
                            continue;
                        seen[at(nx, ny)] = 1;
                        stack.push_back({nx, ny});
                    }
                }
                if (kind) {
                    largestSeedless = std::max(largestSeedless, size);
                } else if (size > largestWrong) {
                    largestWrong = size;
                    wrongX = x;
                    wrongY = y;
                }
            }
    }

    int w_, h_;
    std::vector<char> seedless_;
    std::vector<char> steppedSeen_;
};

} // namespace varntest
