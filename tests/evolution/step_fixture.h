// Small hand-made maps for the one-tenth step and the incremental redraw: borders and regions
// with their histories as change tokens, a full drawing to start from, and the comparison of the
// patched p1 with a fresh full drawing of the same state.
#pragma once

#include "tests/render/map_fixture.h"

#include "evolution/step.h"
#include "render/displaymap.h"
#include "render/geometry.h"
#include "render/view.h"
#include "store/state.h"
#include "store/tokens.h"

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <sstream>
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

    int w_, h_;
    std::vector<char> seedless_;
    std::vector<char> steppedSeen_;
};

class StepTest : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        using namespace varn2a;
        for (Integer k = 0; k <= zone.capacity(); ++k) zone[k] = Ref<zonetype>::make();
        maindate = 1500.0;
        headlineson = true;
        speedi = 4;
    }

    // A border of the data: its polyline and its box (from the polyline) as the loader keeps them.
    static void border(varn2a::Integer id, const std::string &polyline) {
        using namespace varn2a;
        bdrdata[id] = polyline;
        long x1 = 1L << 40, y1 = 1L << 40, x2 = -(1L << 40), y2 = -(1L << 40);
        std::istringstream in(polyline);
        std::string pt;
        while (in >> pt) {
            const long x = std::stol(pt.substr(0, pt.find(','))),
                       y = std::stol(pt.substr(pt.find(',') + 1));
            x1 = std::min(x1, x);
            y1 = std::min(y1, y);
            x2 = std::max(x2, x);
            y2 = std::max(y2, y);
        }
        bdrzone[id] = std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(x2) +
                      " " + std::to_string(y2);
    }
    // A region of the data with its seeds ("x,y,s x,y,s").
    static void region(varn2a::Integer id, const std::string &seeds) {
        varn2a::ptinfo[id] = std::to_string(id) + ":" + seeds;
    }
    // Change tokens of one tenth, each followed by one blank.
    static void tokens(varn2a::Integer dateCode, const std::string &blankSeparated) {
        std::istringstream in(blankSeparated);
        std::string t;
        while (in >> t) varn2a::appendChange(dateCode, t);
    }
    // Active border and region slots as the rebuild enters them.
    static void activeBorder(varn2a::Integer signedId) {
        using namespace varn2a;
        const Integer n = ++NActiveBdrs;
        ActiveBdr[n] = signedId;
        const Integer id = signedId < 0 ? -signedId : signedId;
        std::istringstream in(bdrzone[id]);
        in >> ActiveBzone[n]->x1 >> ActiveBzone[n]->y1 >> ActiveBzone[n]->x2 >> ActiveBzone[n]->y2;
    }
    static void activeRegion(varn2a::Integer id, varn2a::Integer palette) {
        using namespace varn2a;
        const Integer n = ++NActivePts;
        ActivePt[n] = id;
        ActiveClr[n] = palette;
    }

    // Map units of a picture point at the fixtures' scale of 1/16 (no end extension).
    static constexpr double kScale = 0.0625;
    static std::string at16(const std::string &pictureText, bool seeds = false) {
        std::string out, num;
        int field = 0;
        auto flush = [&] {
            if (num.empty()) return;
            const bool scaled = !seeds || field % 3 != 2;
            out += scaled ? std::to_string(std::stol(num) * 16) : num;
            num.clear();
        };
        for (char ch : pictureText) {
            if (ch == ',' || ch == ' ') {
                flush();
                out += ch;
                field = ch == ',' ? field + 1 : 0;
            } else {
                num += ch;
            }
        }
        flush();
        return out;
    }

    // A 60 x 40 map at scale 1/16 (given in picture pixels): border 1 splits it at x = 30, border 2
    // splits the left half at y = 20; region 10 top left, 11 bottom left, 12 right. Nothing active.
    static void threeRegionMap() {
        pictures(60, 40);
        identityView(kScale);
        border(1, at16("30,0 30,39"));
        border(2, at16("0,20 29,20"));
        region(10, at16("10,10,5", true));
        region(11, at16("10,30,5", true));
        region(12, at16("45,20,5", true));
    }

    // That map as a start state: borders 1 and 2, regions 10, 11 and 12 in palette 1, 3 and 2.
    static void threeRegionsActive() {
        activeBorder(1);
        activeBorder(2);
        activeRegion(10, 1);
        activeRegion(11, 3);
        activeRegion(12, 2);
    }

    static void stepForward() {
        varn2a::maindate += 0.1;
        varn2a::timeforward = true;
        varn2a::gotodate();
    }
    static void stepBackward() {
        varn2a::maindate -= 0.1;
        varn2a::timeforward = false;
        varn2a::gotodate();
    }

    // The full drawing of the current state with its caches.
    static void drawAll() { varn2a::displaymap(varn2a::p, true); }

    // p1 of a full drawing of the current state and view; the pictures are left as they were.
    static QImage freshP1() {
        using namespace varn2a;
        const QImage keepP = p.copy(), keepP1 = p1.copy(), keepP2 = p2.copy();
        const Integer keepFade = IDfadeout;
        displaymap(p, true);
        QImage fresh = p1.copy();
        p = keepP;
        p1 = keepP1;
        p2 = keepP2;
        IDfadeout = keepFade;
        return fresh;
    }
};

} // namespace varntest
