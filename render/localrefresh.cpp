#include "localrefresh.h"

#include "render/displaymap.h"
#include "render/geometry.h"
#include "render/pixels.h"
#include "render/view.h"
#include "render/zones.h"
#include "store/text.h"

#include <algorithm>
#include <bit>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace varn2a {

namespace {

constexpr double kAroundZone = 5.0;
constexpr double kSeedSize = 0.05;     // a seed counts above s x scale = 0.05 pixels
constexpr double kExtendScale = 0.08;  // borders are lengthened above this scale
constexpr double kExtendFactor = 5.0; // by 5 x scale pixels, as a full drawing lengthens them
constexpr double kThickScale = 0.03;   // thick borders get two more strokes above this scale
constexpr double kShortest = 0.001;    // a shorter end segment is not lengthened
constexpr Color kPureRed = Color::hex(0xFF0000);

// The part of p1 that blankRegion gave back to the base map since the last redraw.
PixelRect restored;

// What the redraw and blankRegion changed in p1 since the last takeChangedArea: the rectangles
// as they came (they may overlap), merged into the box of them all only when there are very
// many, since the box of a busy step's scattered changes holds far more than they do.
class ChangedArea {
public:
    void add(const PixelRect &r) {
        if (r.empty()) return;
        if (rects_.size() < kMost) {
            rects_.push_back(r);
            return;
        }
        PixelRect all = r;
        for (const PixelRect &q : rects_) all.add(q.x1, q.y1, q.x2, q.y2);
        rects_.assign(1, all);
    }
    std::vector<PixelRect> take() { return std::exchange(rects_, {}); }

private:
    static constexpr std::size_t kMost = 1024;
    std::vector<PixelRect> rects_;
};
ChangedArea changedArea;
std::int64_t wholeRedraws = 0;

bool usable(const QImage &img) { return !img.isNull() && img.format() == QImage::Format_RGB32; }

bool isStopColor(std::uint32_t c) {
    return c == bordercolor.value || c == watercolor.value || c == coastcolor.value ||
           c == rivercolor.value;
}

// The seeds of a region that the redraw uses, the same as a full drawing uses: inside
// 0..mapscreenwid - 1 x 0..mapscreenht - 1 (both ends included; a seed within the last pixel
// column or row but past its left or upper edge is not used, as a full drawing leaves the area it
// would fill blank), large enough at this scale, and on a pixel of the picture.
template <typename F> void forEachUsableSeed(const PixelSurface &s, Integer regionId, F &&f) {
    for (const FillSeed &seed : seedsOf(regionId)) {
        const double px = screenxR(double(seed.x), double(seed.y));
        const double py = screenyR(double(seed.x), double(seed.y));
        if (!(px >= 0.0 && py >= 0.0 && px <= double(mapscreenwid - 1) &&
              py <= double(mapscreenht - 1) && double(seed.s) * scale > kSeedSize))
            continue;
        const std::int64_t ix = truncPixel(px), iy = truncPixel(py);
        if (!s.contains(ix, iy)) continue;
        f(int(ix), int(iy));
    }
}

void markBorder(Integer k) {
    ActiveBdrawnow[k] = true;
    somebdraw = true;
}
void markRegion(Integer m) {
    ActivePtnow[m] = true;
    somepaint = true;
}

// Pass 1: every zone back to the base map, both end columns and rows included.
void eraseZones() {
    const int w = std::min(p1.width(), p2.width()), h = std::min(p1.height(), p2.height());
    for (Integer c = 1; c <= Nzones; ++c) {
        const zonetype &z = zone[c].get();
        const int x1 = std::max(0, int(z.x1)), y1 = std::max(0, int(z.y1));
        const int x2 = std::min(w - 1, int(z.x2)), y2 = std::min(h - 1, int(z.y2));
        if (x1 > x2 || y1 > y2) continue;
        changedArea.add({x1, y1, x2, y2});
        for (int y = y1; y <= y2; ++y) {
            auto *dst = reinterpret_cast<std::uint32_t *>(p1.scanLine(y));
            const auto *src = reinterpret_cast<const std::uint32_t *>(p2.constScanLine(y));
            std::memcpy(dst + x1, src + x1, std::size_t(x2 - x1 + 1) * sizeof(std::uint32_t));
        }
    }
    // The erase alone can change what the map shows (a border that ended over blank land).
    if (Nzones > 0) localrefchanges = true;
}

// The zones widened by the margin, bucketed in square cells of the picture so that a box or a
// seed is tested only against the zones of the cells it covers (each zone sits in every cell its
// widened rectangle covers, so no zone that touches is missed; the exact test still decides).
class ZoneSet {
public:
    ZoneSet() {
        boxes_.reserve(std::size_t(Nzones));
        for (Integer l = 1; l <= Nzones; ++l) {
            const zonetype &z = zone[l].get();
            const Box b{z.x1 - kAroundZone, z.y1 - kAroundZone, z.x2 + kAroundZone,
                        z.y2 + kAroundZone};
            all_ = boxes_.empty() ? b
                                  : Box{std::min(all_.x1, b.x1), std::min(all_.y1, b.y1),
                                        std::max(all_.x2, b.x2), std::max(all_.y2, b.y2)};
            boxes_.push_back(b);
        }
        if (boxes_.size() <= kDirect) return;
        cols_ = cellOf(all_.x2, all_.x1) + 1;
        rows_ = cellOf(all_.y2, all_.y1) + 1;
        start_.assign(std::size_t(cols_ * rows_) + 1, 0);
        // Two passes: count per cell, then place.
        for (int pass = 0; pass < 2; ++pass) {
            for (std::size_t i = 0; i < boxes_.size(); ++i) {
                const Box &b = boxes_[i];
                for (int r = cellOf(b.y1, all_.y1); r <= cellOf(b.y2, all_.y1); ++r)
                    for (int q = cellOf(b.x1, all_.x1); q <= cellOf(b.x2, all_.x1); ++q) {
                        const std::size_t cell = std::size_t(r * cols_ + q);
                        if (pass == 0) ++start_[cell + 1];
                        else members_[fill_[cell]++] = std::uint32_t(i);
                    }
            }
            if (pass == 0) {
                for (std::size_t k = 1; k < start_.size(); ++k) start_[k] += start_[k - 1];
                members_.resize(start_.back());
                fill_.assign(start_.begin(), start_.end() - 1);
            }
        }
    }

    // A box (left, top, right, bottom) reaches into a zone: right > zone left - 5, bottom > zone
    // top - 5, left < zone right + 5, top < zone bottom + 5, all strict.
    bool touches(double left, double top, double right, double bottom) const {
        if (!(right > all_.x1 && bottom > all_.y1 && left < all_.x2 && top < all_.y2)) return false;
        if (start_.empty()) {
            for (const Box &b : boxes_)
                if (hit(b, left, top, right, bottom)) return true;
            return false;
        }
        const int q1 = clampCell(std::min(left, right), all_.x1, cols_);
        const int q2 = clampCell(std::max(left, right), all_.x1, cols_);
        const int r1 = clampCell(std::min(top, bottom), all_.y1, rows_);
        const int r2 = clampCell(std::max(top, bottom), all_.y1, rows_);
        for (int r = r1; r <= r2; ++r)
            for (int q = q1; q <= q2; ++q) {
                const std::size_t cell = std::size_t(r * cols_ + q);
                for (std::size_t m = start_[cell]; m < start_[cell + 1]; ++m)
                    if (hit(boxes_[members_[m]], left, top, right, bottom)) return true;
            }
        return false;
    }

    // The zones widened by the margin in map units, each one pixel wider on every side (as
    // mapBounds gives the box of them all); false when the view gives no such boxes.
    bool mapBoxes(std::vector<std::array<double, 4>> &out) const {
        out.clear();
        double left = 0, top = 0, right = 0, bottom = 0;
        if (!mapBounds(left, top, right, bottom)) return false;
        for (const Box &b : boxes_) {
            const std::array<double, 4> m{mapx(b.x1 - 1.0), mapy(b.y1 - 1.0), mapx(b.x2 + 1.0),
                                          mapy(b.y2 + 1.0)};
            if (!(std::isfinite(m[0]) && std::isfinite(m[1]) && std::isfinite(m[2]) &&
                  std::isfinite(m[3])))
                return false;
            out.push_back(m);
        }
        return true;
    }

    // f(left, top, right, bottom) for every zone widened by the margin.
    template <typename F> void forEachBox(F &&f) const {
        for (const Box &b : boxes_) f(b.x1, b.y1, b.x2, b.y2);
    }

    // The box of all zones widened by the margin, in map units and one pixel wider on every
    // side: a map box that lies wholly outside it touches no zone. False when the view gives no
    // such box.
    bool mapBounds(double &left, double &top, double &right, double &bottom) const {
        if (boxes_.empty() || !(scale > 0.0) || !std::isfinite(scale) || !std::isfinite(x0) ||
            !std::isfinite(y0) || !std::isfinite(xc) || !std::isfinite(yc))
            return false;
        left = mapx(all_.x1 - 1.0);
        top = mapy(all_.y1 - 1.0);
        right = mapx(all_.x2 + 1.0);
        bottom = mapy(all_.y2 + 1.0);
        return std::isfinite(left) && std::isfinite(top) && std::isfinite(right) &&
               std::isfinite(bottom);
    }

private:
    struct Box {
        double x1, y1, x2, y2;
    };
    static constexpr std::size_t kDirect = 4; // fewer zones are tested one by one
    static constexpr double kCell = 32.0;

    static bool hit(const Box &b, double left, double top, double right, double bottom) {
        return right > b.x1 && bottom > b.y1 && left < b.x2 && top < b.y2;
    }
    static int cellOf(double v, double origin) { return int((v - origin) / kCell); }
    static int clampCell(double v, double origin, int cells) {
        if (!(v > origin)) return 0;
        return std::min(cells - 1, cellOf(v, origin));
    }

    std::vector<Box> boxes_;
    Box all_{0, 0, 0, 0};
    int cols_ = 0, rows_ = 0;
    std::vector<std::size_t> start_, fill_;
    std::vector<std::uint32_t> members_;
};

// Where the fill seeds of the active regions lie on the map, bucketed in square cells of map
// units, so that a redraw finds the regions with a seed near its zones without reading the seeds
// of every active region. It holds the regions active when it was built, and a region that became
// active since from the first time it is passed over (its seeds are then read once and go into the
// cells as well). Built when first needed, and again after ptinfo was written to or when many
// regions were taken in since.
class SeedGrid {
public:
    // Whether picture rectangles can be turned into map rectangles: the view is not rotated and its
    // scale and origin are plain numbers.
    static bool viewFits() {
        return cosR == 1.0 && sinR == 0.0 && scale > 0.0 && std::isfinite(scale) &&
               std::isfinite(x0) && std::isfinite(y0) && std::isfinite(xc) && std::isfinite(yc);
    }

    void update() {
        if (built_ && ptinfo.writeCount() == writes_ && late_ <= std::max<Integer>(1024, held_ / 4))
            return;
        build();
        writes_ = ptinfo.writeCount();
        built_ = true;
    }

    // Marks every held region with a seed whose picture point may lie in the picture rectangle
    // [left, right] x [top, bottom] (more may be marked, none is missed).
    void markNear(double left, double top, double right, double bottom) {
        const double mx1 = mapx(std::min(left, right)), mx2 = mapx(std::max(left, right));
        const double my1 = mapy(std::min(top, bottom)), my2 = mapy(std::max(top, bottom));
        // One cell more on every side covers the rounding of the transform.
        const int q1 = std::max(0, cellOf(mx1, ox_, cols_) - 1);
        const int q2 = std::min(cols_ - 1, cellOf(mx2, ox_, cols_) + 1);
        const int r1 = std::max(0, cellOf(my1, oy_, rows_) - 1);
        const int r2 = std::min(rows_ - 1, cellOf(my2, oy_, rows_) + 1);
        for (int r = r1; r <= r2; ++r)
            for (int q = q1; q <= q2; ++q) {
                const std::size_t cell = std::size_t(r) * std::size_t(cols_) + std::size_t(q);
                for (std::size_t k = start_[cell]; k < start_[cell + 1]; ++k)
                    mark_.set(ids_[k]);
                for (const std::uint32_t id : lateCells_[cell]) mark_.set(id);
            }
    }
    // Starts a new set of marks.
    void unmarkAll() {
        mark_.clear();
    }
    // Whether f(id) holds for an active region that is marked, or that the grid does not hold
    // (those are always asked). The active regions are gathered again when the active set was
    // written to or its count changed, or the grid took in more regions, since the last gathering.
    template <typename F> bool anyActiveMarked(F &&f) {
        if (!activeKnown_ || activeWrites_ != ActivePt.writeCount() || activeCount_ != NActivePts ||
            activeHeld_ != held_)
            gatherActive();
        for (const std::uint32_t w : mark_.used)
            for (std::uint64_t bits = mark_.words[w]; bits != 0; bits &= bits - 1) {
                const Integer id = Integer(w) * 64 + std::countr_zero(bits);
                if (active_.has(std::size_t(id)) && f(id)) return true;
            }
        for (const Integer id : notHeldActive_)
            if (f(id)) return true;
        return false;
    }
    // Whether the region can be passed over: it is held and was not marked. A region not held is
    // read this time, and taken into the cells for the next marks.
    bool passOver(Integer id) {
        if (id < 0 || id > kMaxRegionId) return false; // its reading decides
        const std::size_t i = std::size_t(id);
        if (!heldIn_.has(i)) {
            takeIn(std::uint32_t(id));
            return false;
        }
        return !mark_.has(i);
    }

private:
    // The cell of a map coordinate, the edge cells taking everything beyond.
    int cellOf(double v, double origin, int cells) const {
        if (!(v > origin)) return 0;
        const double c = (v - origin) / cell_;
        return c >= double(cells - 1) ? cells - 1 : int(c);
    }

    // The active regions as bits, and those of them the grid does not hold (or that lie outside
    // the ids it can hold) as a list.
    void gatherActive() {
        active_.clear();
        notHeldActive_.clear();
        for (Integer m = 1; m <= NActivePts; ++m) {
            const Integer id = std::as_const(ActivePt)[m];
            if (id < 0 || id > kMaxRegionId) {
                notHeldActive_.push_back(id); // its reading decides
                continue;
            }
            if (active_.has(std::size_t(id))) continue;
            active_.set(std::size_t(id));
            if (!heldIn_.has(std::size_t(id))) notHeldActive_.push_back(id);
        }
        activeKnown_ = true;
        activeWrites_ = ActivePt.writeCount();
        activeCount_ = NActivePts;
        activeHeld_ = held_;
    }

    void build() {
        activeKnown_ = false;
        // Square cells over the extent of the active regions' seeds (within the map's extent),
        // about three regions a cell along the longer side; seeds beyond it fall in the edge cells.
        const Integer n = std::min(NActivePts, ActivePt.capacity());
        const int cells = int(std::clamp(std::sqrt(double(n) / 3.0), 1.0, 512.0));
        double x1 = kMapTo, y1 = kMapTo, x2 = kMapFrom, y2 = kMapFrom;
        for (Integer m = 1; m <= n; ++m) {
            const Integer id = std::as_const(ActivePt)[m];
            if (id < 0 || id > kMaxRegionId) continue;
            for (const FillSeed &f : seedsOf(id)) {
                x1 = std::min(x1, double(f.x));
                y1 = std::min(y1, double(f.y));
                x2 = std::max(x2, double(f.x));
                y2 = std::max(y2, double(f.y));
            }
        }
        x1 = std::max(x1, kMapFrom);
        y1 = std::max(y1, kMapFrom);
        x2 = std::min(x2, kMapTo);
        y2 = std::min(y2, kMapTo);
        if (!(x1 < x2)) x1 = kMapFrom, x2 = kMapTo;
        if (!(y1 < y2)) y1 = kMapFrom, y2 = kMapTo;
        ox_ = x1;
        oy_ = y1;
        cell_ = std::max(1.0, std::max(x2 - x1, y2 - y1) / cells);
        cols_ = std::clamp(int((x2 - x1) / cell_) + 1, 1, 512);
        rows_ = std::clamp(int((y2 - y1) / cell_) + 1, 1, 512);
        const auto cellAt = [&](const FillSeed &f) {
            return std::size_t(cellOf(double(f.y), oy_, rows_)) * std::size_t(cols_) +
                   std::size_t(cellOf(double(f.x), ox_, cols_));
        };
        // The active regions (each once), their seeds counted per cell as seedsOf gives them,
        // then placed.
        heldIn_.clear();
        held_ = 0;
        late_ = 0;
        regions_.clear();
        lateCells_.assign(std::size_t(cols_) * std::size_t(rows_), {});
        start_.assign(std::size_t(cols_) * std::size_t(rows_) + 1, 0);
        for (Integer m = 1; m <= n; ++m) {
            const Integer id = std::as_const(ActivePt)[m];
            if (id < 0 || id > kMaxRegionId || heldIn_.has(std::size_t(id))) continue;
            heldIn_.set(std::size_t(id));
            ++held_;
            regions_.push_back(std::uint32_t(id));
            for (const FillSeed &f : seedsOf(id)) ++start_[cellAt(f) + 1];
        }
        for (std::size_t k = 1; k < start_.size(); ++k) start_[k] += start_[k - 1];
        ids_.resize(start_.back());
        fill_.assign(start_.begin(), start_.end() - 1);
        for (const std::uint32_t id : regions_)
            for (const FillSeed &f : seedsOf(id)) ids_[fill_[cellAt(f)]++] = id;
    }

    // A region that became active since the build: its seeds go into the cells beside those of the
    // build.
    void takeIn(std::uint32_t id) {
        if (lateCells_.empty()) return; // not built
        // Marked as well: another slot of the same region is then read in this pass too.
        mark_.set(id);
        heldIn_.set(id);
        ++held_;
        ++late_;
        for (const FillSeed &f : seedsOf(Integer(id))) {
            const std::size_t cell = std::size_t(cellOf(double(f.y), oy_, rows_)) * std::size_t(cols_) +
                                     std::size_t(cellOf(double(f.x), ox_, cols_));
            lateCells_[cell].push_back(id);
        }
    }

    // The map's extent in map units (with room around it).
    static constexpr double kMapFrom = -5000.0, kMapTo = 45000.0;

    bool built_ = false;
    std::uint64_t writes_ = 0;
    Integer held_ = 0, late_ = 0; // regions held, of them taken in since the build
    double ox_ = 0, oy_ = 0, cell_ = 1;
    int cols_ = 1, rows_ = 1;
    std::vector<std::uint32_t> start_, fill_; // seed counts: far below 2^32 in any atlas text
    std::vector<std::uint32_t> ids_, regions_;
    std::vector<std::vector<std::uint32_t>> lateCells_; // regions taken in since the build, per cell
    // One bit a region id; clearing empties only the words that were set.
    struct IdBits {
        std::vector<std::uint64_t> words =
            std::vector<std::uint64_t>(std::size_t(kMaxRegionId) / 64 + 1);
        std::vector<std::uint32_t> used;
        void clear() {
            if (used.size() * 4 > words.size()) std::fill(words.begin(), words.end(), 0);
            else
                for (const std::uint32_t w : used) words[w] = 0;
            used.clear();
        }
        void set(std::size_t i) {
            std::uint64_t &w = words[i / 64];
            if (w == 0) used.push_back(std::uint32_t(i / 64));
            w |= std::uint64_t(1) << (i % 64);
        }
        bool has(std::size_t i) const { return (words[i / 64] >> (i % 64)) & 1; }
    };
    IdBits mark_, heldIn_, active_;
    bool activeKnown_ = false;
    std::uint64_t activeWrites_ = 0; // what the active regions were gathered from
    Integer activeCount_ = 0, activeHeld_ = 0;
    std::vector<Integer> notHeldActive_;
};
SeedGrid seedGrid;

// Whether the regions near a picture rectangle can be found through the seed grid; when so, the
// grid is made current and its marks cleared.
bool useSeedGrid() {
    if (!SeedGrid::viewFits()) return false;
    seedGrid.update();
    seedGrid.unmarkAll();
    return true;
}

// Pass 2, through the cells of the border boxes where there are few zones.
constexpr std::size_t kMostZonesLookedUp = 256;

bool markBordersInCells(const ZoneSet &zones) {
    static std::vector<std::array<double, 4>> rects;
    if (Nzones > Integer(kMostZonesLookedUp) || NActiveBdrs > ActiveBzone.capacity() ||
        NActiveBdrs > ActiveBdrawnow.capacity() || !zones.mapBoxes(rects))
        return false;
    const std::vector<std::uint32_t> *near = activeBorderSlotsNear(rects);
    if (!near) return false;
    const BorderBox *boxes = activeBorderBoxes().data();
    const bool *marked = std::as_const(ActiveBdrawnow).data();
    // A slot without its record fails as reading it in slot order does: at the first of them.
    static std::vector<Integer> nulls;
    nulls.clear();
    for (const std::uint32_t k : *near)
        if (boxes[k].null && Integer(k) <= NActiveBdrs && !marked[k]) nulls.push_back(Integer(k));
    if (!nulls.empty()) std::as_const(ActiveBzone)[*std::min_element(nulls.begin(), nulls.end())].get();
    for (const std::uint32_t k : *near) {
        if (Integer(k) > NActiveBdrs || marked[k]) continue;
        const BorderBox &b = boxes[k];
        if (zones.touches(screenx(b.x1), screeny(b.y1), screenx(b.x2), screeny(b.y2)))
            markBorder(Integer(k));
    }
    return true;
}

void markBordersNearZones(const ZoneSet &zones) {
    if (markBordersInCells(zones)) return;
    const BorderBox *boxes = activeBorderBoxes().data();
    const bool *marked = std::as_const(ActiveBdrawnow).data();
    const Integer n = std::min({NActiveBdrs, ActiveBzone.capacity(), ActiveBdrawnow.capacity()});
    double left = 0, top = 0, right = 0, bottom = 0;
    const bool bounded = zones.mapBounds(left, top, right, bottom);
    for (Integer k = 1; k <= n; ++k) {
        if (marked[k]) continue;
        const BorderBox &b = boxes[k];
        if (b.null) std::as_const(ActiveBzone)[k].get(); // a slot without its record fails
        if (bounded && (b.x2 < left || b.y2 < top || b.x1 > right || b.y1 > bottom)) continue;
        if (zones.touches(screenx(b.x1), screeny(b.y1), screenx(b.x2), screeny(b.y2)))
            markBorder(k);
    }
    // Slots beyond the arrays' capacity: their reading decides (and fails).
    for (Integer k = n + 1; k <= NActiveBdrs; ++k) {
        if (ActiveBdrawnow[k]) continue;
        const zonetype &b = ActiveBzone[k].get();
        if (zones.touches(screenx(b.x1), screeny(b.y1), screenx(b.x2), screeny(b.y2)))
            markBorder(k);
    }
}

// Pass 3.
void markRegionsNearZones(const ZoneSet &zones) {
    const bool grid = useSeedGrid();
    if (grid)
        zones.forEachBox([](double left, double top, double right, double bottom) {
            seedGrid.markNear(left, top, right, bottom);
        });
    for (Integer m = 1; m <= NActivePts; ++m) {
        if (std::as_const(ActivePtnow)[m]) continue;
        const Integer id = std::as_const(ActivePt)[m];
        if (grid && seedGrid.passOver(id)) continue;
        for (const FillSeed &seed : seedsOf(id)) {
            if (!(double(seed.s) * scale > kSeedSize)) continue;
            const double px = screenxR(double(seed.x), double(seed.y));
            const double py = screenyR(double(seed.x), double(seed.y));
            if (zones.touches(px, py, px, py)) {
                markRegion(m);
                break;
            }
        }
    }
}

// After blankRegion: the active regions with a usable seed in the restored part, on a pixel that
// shows the base map and that their refill would change, are filled again.
void markRegionsOnRestored(const PixelSurface &s, const PixelSurface &base) {
    // A seed is in the box when its truncated picture point is.
    const bool grid = useSeedGrid();
    if (grid)
        seedGrid.markNear(double(restored.x1) - 1.0, double(restored.y1) - 1.0,
                          double(restored.x2) + 1.0, double(restored.y2) + 1.0);
    for (Integer m = 1; m <= NActivePts; ++m) {
        if (std::as_const(ActivePtnow)[m]) continue;
        if (grid && seedGrid.passOver(std::as_const(ActivePt)[m])) continue;
        const std::uint32_t fill = clrlist[ActiveClr[m]].value;
        bool uncovered = false;
        forEachUsableSeed(s, std::as_const(ActivePt)[m], [&](int x, int y) {
            if (!restored.holds(x, y) || !base.contains(x, y)) return;
            const std::uint32_t here = s.at(x, y);
            if (here == base.at(x, y) && here != fill && !isStopColor(here)) uncovered = true;
        });
        if (uncovered) markRegion(m);
    }
}

// The pixels where a line the step itself asked for (a border added, or made thick) crossed land
// (not a line it was drawn over): there it can part an area from the seed that filled it.
std::vector<std::pair<int, int>> cutPoints;

// The box of a border in map units, as a step gives it to the border's slot.
zonetype borderBox(Integer signedId) {
    const std::array<double, 4> &edge = borderEdges(signedId < 0 ? -signedId : signedId);
    zonetype box;
    box.x1 = edge[0];
    box.y1 = edge[1];
    box.x2 = edge[2];
    box.y2 = edge[3];
    return box;
}

// The ends of borders as a full drawing lengthens them. A full drawing draws the borders in slot
// order on the base map, so when it probes an end of the border in slot j it finds the lines of the
// base map (coast, rivers, water), of the borders in slots before j and of the border's own
// segments drawn so far. Over the active borders, during the redraw, p1 is consulted: a pixel
// without a line there has none in the full drawing either, and a line pixel that the base map
// does not have is looked up among the borders before j (p1 also holds the lines of later borders
// and a redrawn border's own old line, which must not keep an end short). Over another order (the
// borders as the last picture drew them) only the borders' geometry counts.
class FullDrawingEnds {
public:
    // order: the signed border ids by slot (slot 1 first); none: the active borders, with p1.
    FullDrawingEnds(const PixelSurface &s, const PixelSurface &base,
                    const std::vector<Integer> *order = nullptr)
        : s_(s), base_(base), order_(order),
          extend_(borderext && scale > kExtendScale),
          e_(scale > kExtendScale ? kExtendFactor * scale : 0.0),
          thick_(scale > kThickScale) {}

    Integer count() const { return order_ ? Integer(order_->size()) : NActiveBdrs; }
    Integer idAt(Integer k) const {
        return order_ ? (*order_)[std::size_t(k - 1)] : std::as_const(ActiveBdr)[k];
    }

    // HitABorder(s, x1, y1, x2, y2) on the picture of the full drawing when it comes to the border
    // in slot `slot` with its first `own` segments drawn.
    bool hit(Integer slot, std::size_t own, std::int64_t x1, std::int64_t y1, std::int64_t x2,
             std::int64_t y2, int depth = 0) {
        for (int k = 5; k <= 10; ++k) {
            const double t = k / 10.0;
            const std::int64_t x = truncPixel(t * double(x1) + (1 - t) * double(x2));
            const std::int64_t y = truncPixel(t * double(y1) + (1 - t) * double(y2));
            if (s_.contains(x, y) && lineAt(slot, own, int(x), int(y), depth)) return true;
        }
        return false;
    }

    // Segment i (1..n) of the border in slot k as the full drawing draws it: its picture ends,
    // lengthened where the full drawing lengthens them. False when the polyline has no segment i.
    bool segment(Integer k, std::size_t i, double &ax, double &ay, double &cx, double &cy,
                 int depth = 0) {
        const std::vector<MapPoint> &pts = pointsOf(k);
        if (i < 1 || i >= pts.size()) return false;
        const std::size_t n = pts.size() - 1;
        ax = screenxR(double(pts[i - 1].x), double(pts[i - 1].y));
        ay = screenyR(double(pts[i - 1].x), double(pts[i - 1].y));
        cx = screenxR(double(pts[i].x), double(pts[i].y));
        cy = screenyR(double(pts[i].x), double(pts[i].y));
        if (!extend_) return true;
        if (i == 1 && lengthened(k, true, depth)) {
            const double len = std::sqrt((cx - ax) * (cx - ax) + (cy - ay) * (cy - ay));
            ax -= e_ * (cx - ax) / len;
            ay -= e_ * (cy - ay) / len;
        }
        if (i == n && lengthened(k, false, depth)) {
            const double len = std::sqrt((cx - ax) * (cx - ax) + (cy - ay) * (cy - ay));
            cx += e_ * (cx - ax) / len;
            cy += e_ * (cy - ay) / len;
        }
        return true;
    }

    std::size_t segments(Integer k) {
        const std::size_t n = pointsOf(k).size();
        return n < 2 ? 0 : n - 1;
    }

    // Whether the full drawing draws the border in slot k at all (its box reaches the picture).
    bool drawn(Integer k) {
        boxes();
        return k >= 1 && k <= Integer(boxes_.size()) && boxes_[std::size_t(k - 1)].drawn;
    }

    double reach() const { return e_ + 2.0; }

private:
    // Lookups nest (an earlier border's own ends decide where its line runs); beyond this depth
    // the line p1 shows counts (without p1, an end counts as not lengthened).
    static constexpr int kDeepest = 3;

    const std::vector<MapPoint> &pointsOf(Integer k) const {
        const Integer id = idAt(k);
        return polylineOf(PolylineSource::border, id < 0 ? -id : id);
    }

public:
    // Whether the full drawing lengthens the first (or last) end of the border in slot k; its
    // probe looks `depth` lookups deep.
    bool lengthened(Integer k, bool first, int depth = 0) {
        if (order_ && depth >= kDeepest) return false;
        const std::size_t at = std::size_t(k) * 2 + (first ? 0 : 1);
        if (memo_.size() <= at) memo_.resize(std::size_t(count() + 1) * 2 + 2, -1);
        if (memo_[at] >= 0) return memo_[at] != 0;
        const std::vector<MapPoint> &pts = pointsOf(k);
        const std::size_t n = pts.size() - 1;
        double ax = 0, ay = 0, cx = 0, cy = 0;
        bool longer = false;
        if (first) {
            ax = screenxR(double(pts[0].x), double(pts[0].y));
            ay = screenyR(double(pts[0].x), double(pts[0].y));
            cx = screenxR(double(pts[1].x), double(pts[1].y));
            cy = screenyR(double(pts[1].x), double(pts[1].y));
            longer = !hit(k, 0, truncPixel(ax), truncPixel(ay), truncPixel(cx), truncPixel(cy),
                          depth);
        } else {
            // The last segment's start as drawn: lengthened too when it is also the first.
            cx = screenxR(double(pts[n].x), double(pts[n].y));
            cy = screenyR(double(pts[n].x), double(pts[n].y));
            ax = screenxR(double(pts[n - 1].x), double(pts[n - 1].y));
            ay = screenyR(double(pts[n - 1].x), double(pts[n - 1].y));
            if (n == 1 && lengthened(k, true, depth)) {
                const double len = std::sqrt((cx - ax) * (cx - ax) + (cy - ay) * (cy - ay));
                ax -= e_ * (cx - ax) / len;
                ay -= e_ * (cy - ay) / len;
            }
            longer = !hit(k, n - 1, truncPixel(cx), truncPixel(cy), truncPixel(ax), truncPixel(ay),
                          depth);
        }
        longer = longer && std::sqrt((cx - ax) * (cx - ax) + (cy - ay) * (cy - ay)) > kShortest;
        memo_[at] = longer ? 1 : 0;
        return longer;
    }

private:
    bool lineAt(Integer slot, std::size_t own, int x, int y, int depth) {
        if (order_ && base_.contains(x, y)) {
            if (isStopColor(base_.at(x, y))) return true;
        } else {
            if (!isStopColor(s_.at(x, y))) return false; // no line at all
            if (!base_.contains(x, y) || isStopColor(base_.at(x, y))) return true;
            if (depth >= kDeepest) return true;
        }
        if (own > 0 && covers(slot, own, x, y, depth)) return true;
        boxes();
        for (Integer k = 1; k < slot && k <= Integer(boxes_.size()); ++k) {
            const Box &b = boxes_[std::size_t(k - 1)];
            if (b.drawn && x >= b.x1 && x <= b.x2 && y >= b.y1 && y <= b.y2 &&
                covers(k, SIZE_MAX, x, y, depth))
                return true;
        }
        return false;
    }

    // Whether the first `segments` segments of the border in slot k, as a full drawing draws
    // them, set pixel (x, y).
    bool covers(Integer k, std::size_t upTo, int x, int y, int depth) {
        const bool thick = idAt(k) < 0 && thick_;
        const std::size_t n = std::min(segments(k), upTo);
        const std::vector<MapPoint> &pts = pointsOf(k);
        const double r = reach();
        for (std::size_t i = 1; i <= n; ++i) {
            const double px = screenxR(double(pts[i - 1].x), double(pts[i - 1].y));
            const double py = screenyR(double(pts[i - 1].x), double(pts[i - 1].y));
            const double qx = screenxR(double(pts[i].x), double(pts[i].y));
            const double qy = screenyR(double(pts[i].x), double(pts[i].y));
            if (std::min(px, qx) - r > x || std::max(px, qx) + r < x ||
                std::min(py, qy) - r > y || std::max(py, qy) + r < y)
                continue;
            double ax = 0, ay = 0, cx = 0, cy = 0;
            segment(k, i, ax, ay, cx, cy, depth + 1);
            if (onLine(ax, ay, cx, cy, x, y)) return true;
            if (thick && (onLine(ax - 1.0, ay, cx - 1.0, cy, x, y) ||
                          onLine(ax, ay - 1.0, cx, cy - 1.0, x, y)))
                return true;
        }
        return false;
    }

    bool onLine(double ax, double ay, double cx, double cy, int x, int y) const {
        const std::int64_t x1 = truncPixel(ax), y1 = truncPixel(ay);
        const std::int64_t x2 = truncPixel(cx), y2 = truncPixel(cy);
        if (std::min(x1, x2) > x || std::max(x1, x2) < x || std::min(y1, y2) > y ||
            std::max(y1, y2) < y)
            return false;
        bool on = false;
        linePixels(s_, x1, y1, x2, y2, [&](int lx, int ly) { on = on || (lx == x && ly == y); });
        return on;
    }

    // The picture boxes of the borders by slot, widened by what their ends and strokes can add;
    // those a full drawing leaves out (off the picture) are not drawn.
    struct Box {
        double x1, y1, x2, y2;
        bool drawn;
    };
    void boxes() {
        if (!boxes_.empty() || count() < 1) return;
        const double r = reach(), w = double(mapscreenwid), h = double(mapscreenht);
        boxes_.reserve(std::size_t(count()));
        for (Integer k = 1; k <= count(); ++k) {
            const zonetype b = order_ ? borderBox(idAt(k)) : std::as_const(ActiveBzone)[k].get();
            const double x1 = screenx(b.x1), y1 = screeny(b.y1);
            const double x2 = screenx(b.x2), y2 = screeny(b.y2);
            boxes_.push_back({std::min(x1, x2) - r, std::min(y1, y2) - r,
                              std::max(x1, x2) + r, std::max(y1, y2) + r,
                              x2 > 0.0 && y2 > 0.0 && x1 < w && y1 < h});
        }
    }

    const PixelSurface &s_, &base_;
    const std::vector<Integer> *order_;
    bool extend_;
    double e_;
    bool thick_;
    std::vector<Box> boxes_;
    std::vector<std::int8_t> memo_; // by slot and end: -1 not known, 0 short, 1 lengthened
};

// Pass 4: one border, its loose ends lengthened unless they already meet a line. With newLine, the
// pixels where its strokes cross land are kept in cutPoints.
void drawBorder(const PixelSurface &s, FullDrawingEnds &ends, Integer slot, bool newLine) {
    const bool thick = std::as_const(ActiveBdr)[slot] < 0 && scale > kThickScale;
    const std::size_t n = ends.segments(slot);
    PixelRect drawn;
    const auto cover = [&](std::int64_t x, std::int64_t y) {
        const int cx = int(std::clamp<std::int64_t>(x, -1, s.width()));
        const int cy = int(std::clamp<std::int64_t>(y, -1, s.height()));
        drawn.add(cx - (thick ? 1 : 0), cy - (thick ? 1 : 0), cx, cy);
    };
    for (std::size_t i = 1; i <= n; ++i) {
        double ax = 0, ay = 0, cx = 0, cy = 0;
        ends.segment(slot, i, ax, ay, cx, cy);
        const auto stroke = [&](std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
            if (!newLine) {
                surfline(s, x1, y1, x2, y2, bordercolor);
                return;
            }
            // A line meets each pixel once: what it crosses is read just before it is set.
            linePixels(s, x1, y1, x2, y2, [&](int x, int y) {
                std::uint32_t &c = s.row(y)[x];
                if (c != kPureRed.value && !isStopColor(c)) cutPoints.push_back({x, y});
                c = bordercolor.value;
            });
        };
        stroke(truncPixel(ax), truncPixel(ay), truncPixel(cx), truncPixel(cy));
        cover(truncPixel(ax), truncPixel(ay));
        cover(truncPixel(cx), truncPixel(cy));
        if (thick) {
            stroke(truncPixel(ax - 1.0), truncPixel(ay), truncPixel(cx - 1.0), truncPixel(cy));
            stroke(truncPixel(ax), truncPixel(ay - 1.0), truncPixel(cx), truncPixel(cy - 1.0));
        }
        localrefchanges = true;
    }
    changedArea.add(drawn);
}

// Whether a usable seed of an active region lies in an area: the box of its pixels, and a test of
// whether a pixel is one of them. Only the regions with a seed near the box are read, where the
// seed grid serves.
template <typename In> bool seedInArea(const PixelSurface &s, const PixelRect &area, In in) {
    if (area.empty()) return false;
    const int x1 = area.x1, y1 = area.y1, x2 = area.x2, y2 = area.y2;
    const auto seededBy = [&](Integer id) {
        bool found = false;
        forEachUsableSeed(s, id, [&](int sx, int sy) {
            found = found || (sx >= x1 && sx <= x2 && sy >= y1 && sy <= y2 && in(sx, sy));
        });
        return found;
    };
    if (useSeedGrid()) {
        seedGrid.markNear(double(x1) - 1.0, double(y1) - 1.0, double(x2) + 1.0, double(y2) + 1.0);
        return seedGrid.anyActiveMarked(seededBy);
    }
    for (Integer m = 1; m <= NActivePts; ++m)
        if (seededBy(std::as_const(ActivePt)[m])) return true;
    return false;
}

// The border slots the step itself marked (before the zones add theirs), ascending.
std::vector<Integer> stepMarked;

// The first flag set in [at, end), or end: runs of clear flags are passed over 32 at a time (a
// step marks a few slots among thousands).
const bool *nextMarked(const bool *at, const bool *end) {
    static_assert(sizeof(bool) == 1);
    while (end - at >= 32) {
        std::uint64_t w[4];
        std::memcpy(w, at, sizeof w);
        if ((w[0] | w[1] | w[2] | w[3]) != 0) break;
        at += 32;
    }
    return std::find(at, end, true);
}

// f(k) for every marked slot k = 1..count, ascending: the flags are scanned for the next mark
// (slots beyond the array's capacity are read one by one, which fails).
template <typename F> void forEachMarked(const CheckedArray<bool> &marks, Integer count, F &&f) {
    const Integer n = std::min(count, marks.capacity());
    const bool *flags = marks.data();
    if (n >= 1)
        for (const bool *at = flags + 1, *end = flags + n + 1; (at = nextMarked(at, end)) != end; ++at)
            f(Integer(at - flags));
    for (Integer k = std::max<Integer>(n + 1, 1); k <= count; ++k)
        if (marks[k]) f(k);
}

void noteStepMarks() {
    stepMarked.clear();
    if (!somebdraw) return;
    forEachMarked(ActiveBdrawnow, NActiveBdrs, [](Integer k) { stepMarked.push_back(k); });
}

void drawMarkedBorders(const PixelSurface &s, const PixelSurface &base) {
    FullDrawingEnds ends(s, base);
    const double w = double(mapscreenwid), h = double(mapscreenht);
    auto own = stepMarked.begin();
    forEachMarked(ActiveBdrawnow, NActiveBdrs, [&](Integer j) {
        while (own != stepMarked.end() && *own < j) ++own;
        const bool newLine = own != stepMarked.end() && *own == j;
        const zonetype &b = std::as_const(ActiveBzone)[j].get();
        if (screenx(b.x2) > 0.0 && screeny(b.y2) > 0.0 && screenx(b.x1) < w && screeny(b.y1) < h)
            drawBorder(s, ends, j, newLine);
        ActiveBdrawnow[j] = false;
    });
    somebdraw = false;
}

// Pass 5.
void refillMarkedRegions(const PixelSurface &s) {
    forEachMarked(ActivePtnow, NActivePts, [&](Integer i) {
        const std::uint32_t fill = clrlist[ActiveClr[i]].value;
        forEachUsableSeed(s, std::as_const(ActivePt)[i], [&](int x, int y) {
            const std::uint32_t c = s.at(x, y);
            if (c == fill || isStopColor(c)) return;
            PixelRect filled;
            floodFill(s, x, y, Color(fill), &filled);
            changedArea.add(filled);
            localrefchanges = true;
        });
        ActivePtnow[i] = false;
    });
    somepaint = false;
}

// The four-neighbour areas of one colour that the seam repair and the cut-off pass look at, with
// what is known of each: whether it is small (at most the number of pixels forget was given),
// whether a usable seed of an active region lies in it, and whether lines (and the picture's
// edges) alone bound it. What is found serves until the picture changes (forget).
constexpr std::size_t kStalePiece = 2048; // a leftover the seam repair must not spread
constexpr std::size_t kCutPiece = 4096;   // a piece a new line parts from its seed

class Pieces {
public:
    struct Piece {
        bool small = false;  // at most small_ pixels
        bool seeded = false; // a usable seed lies in it (looked up only for small ones)
        bool closed = false; // every neighbour of another colour is a line or a lake
    };

    // Forgets what was found: to be called whenever a pixel of the picture changed colour. From
    // now on an area of at most `small` pixels is small.
    void forget(std::size_t small) {
        small_ = small;
        forget();
    }
    void forget() {
        first_ = Stamp(generation_ + 1);
        pieces_.clear();
    }

    // A piece of colour left outside a zone by earlier steps, which a full drawing would not
    // show: small and without a seed. A new border can cut such a piece off the area its seed
    // fills (or a border that parted it from its neighbour can go, leaving it inside the
    // neighbour's land); the seam repair must not carry its colour into a zone, where it would
    // flood the land the zone continues.
    bool stale(const PixelSurface &s, int x, int y) {
        const Piece &a = at(s, x, y);
        return a.small && !a.seeded;
    }

    const Piece &at(const PixelSurface &s, int x, int y) {
        const std::size_t n = std::size_t(s.width()) * std::size_t(s.height());
        if (stamp_.size() != n || generation_ == kLastGeneration) {
            stamp_.assign(n, 0);
            generation_ = 0;
            forget();
        }
        const Stamp known = stamp_[index(s, x, y)];
        if (known >= first_) return pieces_[known - first_];
        ++generation_;
        const Piece a = measure(s, x, y);
        pieces_.push_back(a);
        return pieces_.back();
    }

private:
    static std::size_t index(const PixelSurface &s, int x, int y) {
        return std::size_t(y) * std::size_t(s.width()) + std::size_t(x);
    }

    // The area of (x, y), stamped with the current generation, walked run by run along the rows;
    // a large one is walked only a little beyond small_ pixels (or until it meets a part of itself
    // walked before). Whether an area is small, seeded and closed holds for the whole area, so
    // the order of the walk does not change what is found.
    Piece measure(const PixelSurface &s, int x, int y) {
        const std::uint32_t c = s.at(x, y);
        const int w = s.width(), h = s.height();
        // A neighbour of the same colour that was measured before lies in the same area (along a
        // new line the pixels looked at mostly touch the one before).
        for (const auto &[nx, ny] : {std::pair{x, y - 1}, std::pair{x, y + 1}, std::pair{x - 1, y},
                                    std::pair{x + 1, y}}) {
            if (!s.contains(nx, ny) || s.at(nx, ny) != c) continue;
            const Stamp known = stamp_[index(s, nx, ny)];
            if (known >= first_ && known != generation_) {
                stamp_[index(s, x, y)] = known; // so the next look beside it finds it at once
                return pieces_[known - first_];
            }
        }
        Piece a;
        a.closed = true;
        const auto edge = [&](std::uint32_t n) {
            a.closed = a.closed && (isStopColor(n) || n == kPureRed.value || n == lakecolor.value);
        };
        std::size_t count = 0;
        PixelRect box;
        runs_.clear();
        runs_.push_back({x, y});
        while (!runs_.empty()) {
            const auto [sx, sy] = runs_.back();
            runs_.pop_back();
            const std::uint32_t *row = s.row(sy);
            Stamp *stamps = stamp_.data() + index(s, 0, sy);
            if (stamps[sx] == generation_) continue; // taken since it was put on the list
            int lx = sx, rx = sx;
            while (lx > 0 && row[lx - 1] == c) {
                const Stamp known = stamps[lx - 1];
                if (known == generation_) break;
                if (known >= first_) return pieces_[known - first_]; // a large area met again
                --lx;
            }
            if (lx > 0 && row[lx - 1] != c) edge(row[lx - 1]);
            while (rx + 1 < w && row[rx + 1] == c) {
                const Stamp known = stamps[rx + 1];
                if (known == generation_) break;
                if (known >= first_) return pieces_[known - first_];
                ++rx;
            }
            if (rx + 1 < w && row[rx + 1] != c) edge(row[rx + 1]);
            std::fill(stamps + lx, stamps + rx + 1, generation_);
            count += std::size_t(rx - lx + 1);
            box.add(lx, sy, rx, sy);
            if (count > small_) return a;
            for (const int ny : {sy - 1, sy + 1}) {
                if (ny < 0 || ny >= h) continue;
                const std::uint32_t *next = s.row(ny);
                const Stamp *nextStamps = stamp_.data() + index(s, 0, ny);
                for (int i = lx; i <= rx; ++i) {
                    const std::uint32_t n = next[i];
                    if (n != c) {
                        edge(n);
                        continue;
                    }
                    const Stamp known = nextStamps[i];
                    if (known == generation_) continue;
                    if (known >= first_) return pieces_[known - first_];
                    if (i == lx || next[i - 1] != c) runs_.push_back({i, ny});
                }
            }
        }
        a.small = true;
        a.seeded = seedInArea(s, box, [&](int sx, int sy) {
            return stamp_[index(s, sx, sy)] == generation_;
        });
        return a;
    }

    // Two bytes a pixel keep the stamps in the caches; they are cleared every 65535 areas.
    using Stamp = std::uint16_t;
    static constexpr Stamp kLastGeneration = 0xFFFF;

    std::vector<std::pair<int, int>> runs_;
    std::vector<Stamp> stamp_;
    Stamp generation_ = 0, first_ = 1; // areas stamped first_.. are known
    std::vector<Piece> pieces_;                 // by generation - first_
    std::size_t small_ = kStalePiece;
};
Pieces pieces;

// Pass 6: inside pixel (x, y) against its outside neighbour (x + dx, y + dy); pairs with a pixel
// off the picture have nothing to repair. A blank inside pixel does not take the colour of a stale
// piece outside: the pair is kept in later, and looked at again once the zone's edges are done.
struct SeamPair {
    std::int64_t x, y;
    int dx, dy;
};

// How far beyond its zone a repair may fill. A fill that reaches further joins land the zone does
// not account for (a colour that no seed near the zone gives), and the step draws the map whole.
constexpr int kSeamReach = 32;

struct SeamRepair {
    const PixelSurface &s;
    PixelRect reach; // the zone widened by kSeamReach
    std::vector<SeamPair> later;
    bool tooFar = false;

    void fill(int x, int y, std::uint32_t colour) {
        PixelRect filled;
        floodFill(s, x, y, Color(colour), &filled);
        pieces.forget();
        changedArea.add(filled);
        if (!filled.empty() && !(reach.holds(filled.x1, filled.y1) && reach.holds(filled.x2, filled.y2)))
            tooFar = true;
        localrefchanges = true;
    }
    void pair(std::int64_t x, std::int64_t y, int dx, int dy);
};

void SeamRepair::pair(std::int64_t x, std::int64_t y, int dx, int dy) {
    const std::int64_t tx = x + dx, ty = y + dy;
    if (!s.contains(x, y) || !s.contains(tx, ty)) return;
    const std::uint32_t in = s.at(int(x), int(y)), out = s.at(int(tx), int(ty));
    if (in == out || in == kPureRed.value || out == kPureRed.value || isStopColor(in) ||
        isStopColor(out))
        return;
    if (in == blankgrey.value) {
        if (pieces.stale(s, int(tx), int(ty))) {
            later.push_back({x, y, dx, dy});
            return;
        }
        fill(int(x), int(y), out);
    } else {
        fill(int(tx), int(ty), in);
    }
}

// Returns false when a fill reached far beyond its zone.
bool repairSeams(const PixelSurface &s) {
    bool near = true;
    pieces.forget(kStalePiece); // the picture changed since the last step
    for (Integer c = 1; c <= Nzones; ++c) {
        const zonetype &z = zone[c].get();
        const auto x1 = std::int64_t(z.x1), y1 = std::int64_t(z.y1);
        const auto x2 = std::int64_t(z.x2), y2 = std::int64_t(z.y2);
        SeamRepair r{s, {int(x1) - kSeamReach, int(y1) - kSeamReach, int(x2) + kSeamReach,
                         int(y2) + kSeamReach},
                     {},
                     false};
        // The top corners go with the top edge; their sideways neighbours come last. Pairs with a
        // pixel off the picture (a zone edge on the picture's border) are left out: there is
        // nothing beyond to repair.
        for (std::int64_t x = x1; x <= x2; ++x) r.pair(x, y1, 0, -1);     // top
        for (std::int64_t y = y1 + 1; y <= y2; ++y) r.pair(x2, y, +1, 0); // right
        for (std::int64_t x = x1; x <= x2; ++x) r.pair(x, y2, 0, +1);     // bottom
        for (std::int64_t y = y1 + 1; y <= y2; ++y) r.pair(x1, y, -1, 0); // left
        r.pair(x2, y1, +1, 0);
        r.pair(x1, y1, -1, 0);
        // A stale piece joins what the inside became: blank land, or the colour it took from
        // the land it continues outside.
        for (const SeamPair &q : r.later) {
            const std::int64_t tx = q.x + q.dx, ty = q.y + q.dy;
            const std::uint32_t in = s.at(int(q.x), int(q.y)), out = s.at(int(tx), int(ty));
            if (in == out || in == kPureRed.value || out == kPureRed.value || isStopColor(in) ||
                isStopColor(out) || !pieces.stale(s, int(tx), int(ty)))
                continue;
            r.fill(int(tx), int(ty), in);
        }
        near = near && !r.tooFar;
    }
    return near;
}

// Gives every pixel of p1 that has colour c and is connected to (x, y) through left, right, upper
// and lower neighbours the colour of p2 at the same place; returns the box of those pixels. A
// pixel is taken once, whatever p2 holds there.
class AreaRestore {
public:
    PixelRect run(const PixelSurface &dst, const PixelSurface &base, int x, int y,
                 std::uint32_t c) {
        const int w = std::min(dst.width(), base.width()),
                  h = std::min(dst.height(), base.height());
        PixelRect box;
        if (x < 0 || y < 0 || x >= w || y >= h) return box;
        const std::size_t n = std::size_t(w) * std::size_t(h);
        if (stamp_.size() != n || ++generation_ == 0) { // a byte a pixel: cleared every 255 runs
            stamp_.assign(n, 0);
            generation_ = 1;
        }
        auto taken = [&](int px, int py) {
            return stamp_[std::size_t(py) * std::size_t(w) + std::size_t(px)] == generation_;
        };
        auto open = [&](int px, int py) { return dst.at(px, py) == c && !taken(px, py); };
        stack_.clear();
        stack_.push_back({x, y});
        while (!stack_.empty()) {
            const auto [sx, sy] = stack_.back();
            stack_.pop_back();
            if (!open(sx, sy)) continue;
            int lx = sx, rx = sx;
            while (lx > 0 && open(lx - 1, sy)) --lx;
            while (rx + 1 < w && open(rx + 1, sy)) ++rx;
            std::uint32_t *row = dst.row(sy);
            const std::uint32_t *src = base.row(sy);
            for (int i = lx; i <= rx; ++i) {
                row[i] = src[i];
                stamp_[std::size_t(sy) * std::size_t(w) + std::size_t(i)] = generation_;
            }
            box.add(lx, sy, rx, sy);
            for (const int ny : {sy - 1, sy + 1}) {
                if (ny < 0 || ny >= h) continue;
                for (int i = lx; i <= rx; ++i)
                    if (open(i, ny) && (i == lx || !open(i - 1, ny))) stack_.push_back({i, ny});
            }
        }
        return box;
    }

private:
    std::vector<std::uint8_t> stamp_;
    std::uint8_t generation_ = 0;
    std::vector<std::pair<int, int>> stack_;
};
AreaRestore areaRestore;

// A piece of colour that a new line parted from the seed that filled it: bounded by lines alone and
// holding no usable seed, it is blank land in a full drawing, so it goes back to the base map.
// Only the pieces beside the points where new lines crossed land are looked at, up to kCutPiece
// pixels: a line near the picture's edge can part hundreds of pixels from a region whose seeds lie
// off the picture (the whole walks found such strips of up to 800 px), while measuring every piece
// whole would walk entire countries at the steps onto a border snapshot. A piece that shows the
// base map already (a lake) is left alone.
void clearCutPieces(const PixelSurface &s, const PixelSurface &base) {
    if (cutPoints.empty()) return;
    pieces.forget(kCutPiece);
    // The pixels looked at last: a pixel of the same colour beside one of them lies in the same
    // area, which was dealt with (pixels along a line mostly are).
    struct Seen {
        int x = -2, y = -2;
        std::uint32_t c = 0;
    };
    std::array<Seen, 8> seen{};
    std::size_t next = 0;
    const auto look = [&](int x, int y) {
        if (!s.contains(x, y) || !base.contains(x, y)) return;
        const std::uint32_t c = s.at(x, y);
        if (c == blankgrey.value || c == kPureRed.value || isStopColor(c) || c == base.at(x, y))
            return;
        for (const Seen &q : seen)
            if (q.c == c && std::abs(q.x - x) + std::abs(q.y - y) <= 1) return;
        seen[next++ % seen.size()] = {x, y, c};
        const Pieces::Piece &a = pieces.at(s, x, y);
        if (!a.small || !a.closed || a.seeded) return;
        const PixelRect box = areaRestore.run(s, base, x, y, c);
        pieces.forget();
        if (box.empty()) return;
        changedArea.add(box);
        localrefchanges = true;
    };
    for (const auto &[x, y] : cutPoints) {
        look(x - 1, y);
        look(x + 1, y);
        look(x, y - 1);
        look(x, y + 1);
    }
    cutPoints.clear();
}

// The borders by slot as p1 last drew them (the redraw of a step, or a full drawing), and the
// date it showed.
struct DrawnOrder {
    std::vector<Integer> ids;
    Integer dateCode = 0;
    bool known = false;
};
DrawnOrder drawnOrder;

void keepDrawnOrder() {
    drawnOrder.ids.assign(std::as_const(ActiveBdr).data() + 1,
                          std::as_const(ActiveBdr).data() + 1 + NActiveBdrs);
    drawnOrder.dateCode = dateCodeOf(maindate);
    drawnOrder.known = true;
}

// A step that removes a border moves the last slot into its place: the moved border is drawn
// earlier than before by a full drawing, so the borders it passed may find it at their ends where
// they did not (or no longer find it), and itself finds fewer lines at its own ends; a border made
// thick or thin in its slot, or a new one moved into a removed one's slot, can do the same. Where
// the full drawing now lengthens an end that p1 shows short, or the other way round, and no zone
// of the step redraws it, the end's segment becomes a zone of its own.
// More moved borders than this (and than a quarter of them all): the order is not that of the
// last step (the map jumped to a date next to it).
constexpr std::size_t kMostReordered = 64;

void redrawReorderedEnds(const PixelSurface &s, const PixelSurface &base) {
    if (!drawnOrder.known || std::llabs(dateCodeOf(maindate) - drawnOrder.dateCode) != 1 ||
        !(borderext && scale > kExtendScale) || zonesCoverPicture())
        return;
    const Integer n = NActiveBdrs;
    static std::vector<Integer> oldSlot(std::size_t(kMaxBorderId) + 1, 0);
    const std::vector<Integer> &old = drawnOrder.ids;
    const auto clearOld = [&] {
        for (const Integer id : old)
            if (id != 0 && std::llabs(id) <= kMaxBorderId) oldSlot[std::size_t(std::llabs(id))] = 0;
    };
    for (std::size_t k = 0; k < old.size(); ++k)
        if (old[k] != 0 && std::llabs(old[k]) <= kMaxBorderId)
            oldSlot[std::size_t(std::llabs(old[k]))] = Integer(k + 1);
    // The slot a border had, 0 when it was not drawn as it is now (new, or of another stroke).
    const auto before = [&](Integer id) -> Integer {
        if (id == 0 || std::llabs(id) > kMaxBorderId) return 0;
        const Integer o = oldSlot[std::size_t(std::llabs(id))];
        return o > 0 && old[std::size_t(o - 1)] == id ? o : 0;
    };
    Integer lastKept = 0; // the last slot of a border drawn as before
    for (Integer k = 1; k <= n; ++k)
        if (before(std::as_const(ActiveBdr)[k]) > 0) lastKept = k;
    struct Moved {
        Integer slot, was; // was 0: a line p1 does not show as it is now
    };
    std::vector<Moved> moved;
    const std::size_t most = std::max(kMostReordered, std::size_t(n) / 4);
    for (Integer k = 1; k <= n && moved.size() <= most; ++k) {
        const Integer o = before(std::as_const(ActiveBdr)[k]);
        if (o != k && (o > 0 || k < lastKept)) moved.push_back({k, o});
    }
    if (moved.empty() || moved.size() > most) {
        clearOld();
        return;
    }
    FullDrawingEnds then(s, base, &old);
    std::vector<Integer> current(std::as_const(ActiveBdr).data() + 1,
                                 std::as_const(ActiveBdr).data() + 1 + n);
    FullDrawingEnds fresh(s, base, &current);
    // The borders' picture boxes, widened by what their ends and strokes can add.
    const double r = fresh.reach();
    struct Box {
        double x1, y1, x2, y2;
    };
    std::vector<Box> boxes(std::size_t(n) + 1, Box{0, 0, -1, -1});
    for (Integer k = 1; k <= n; ++k) {
        if (!fresh.drawn(k)) continue; // left empty: meets nothing
        const zonetype &b = std::as_const(ActiveBzone)[k].get();
        boxes[std::size_t(k)] = {std::min(screenx(b.x1), screenx(b.x2)) - r,
                                 std::min(screeny(b.y1), screeny(b.y2)) - r,
                                 std::max(screenx(b.x1), screenx(b.x2)) + r,
                                 std::max(screeny(b.y1), screeny(b.y2)) + r};
    }
    std::vector<char> looked(std::size_t(n) + 1, 0);
    const auto check = [&](Integer k) {
        if (looked[std::size_t(k)]) return;
        looked[std::size_t(k)] = 1;
        const Integer o = before(std::as_const(ActiveBdr)[k]);
        const std::size_t segs = fresh.segments(k);
        if (o == 0 || segs == 0 || !fresh.drawn(k) || std::as_const(ActiveBdrawnow)[k]) return;
        for (const bool first : {true, false}) {
            if (fresh.lengthened(k, first) == then.lengthened(o, first)) continue;
            // The end's segment, short and lengthened, with the strokes of a thick border.
            double ax = 0, ay = 0, cx = 0, cy = 0;
            const std::size_t i = first ? 1 : segs;
            fresh.segment(k, i, ax, ay, cx, cy);
            double bx = 0, by = 0, dx = 0, dy = 0;
            then.segment(o, i, bx, by, dx, dy);
            const double x1 = std::min({ax, cx, bx, dx}) - 2.0, x2 = std::max({ax, cx, bx, dx}) + 1.0;
            const double y1 = std::min({ay, cy, by, dy}) - 2.0, y2 = std::max({ay, cy, by, dy}) + 1.0;
            invalidaterect(truncPixel(x1), truncPixel(y1), truncPixel(x2), truncPixel(y2));
        }
    };
    // The moved lines on the picture, in square cells of it, so that each border is tested only
    // against those near it.
    constexpr double kCell = 64.0;
    const int cols = int(std::max<Integer>(mapscreenwid, 1) / Integer(kCell)) + 1;
    const int rows = int(std::max<Integer>(mapscreenht, 1) / Integer(kCell)) + 1;
    const auto cellRange = [&](const Box &b, int &q1, int &r1, int &q2, int &r2) {
        const auto cell = [](double v, int count) {
            return v <= 0.0 ? 0 : v >= double(count - 1) * kCell ? count - 1 : int(v / kCell);
        };
        q1 = cell(b.x1, cols);
        q2 = cell(b.x2, cols);
        r1 = cell(b.y1, rows);
        r2 = cell(b.y2, rows);
    };
    std::vector<std::vector<std::uint32_t>> cells(std::size_t(cols) * std::size_t(rows));
    for (std::size_t i = 0; i < moved.size(); ++i) {
        const Box &b = boxes[std::size_t(moved[i].slot)];
        if (b.x1 > b.x2) continue;
        if (moved[i].was > 0) check(moved[i].slot);
        int q1 = 0, r1 = 0, q2 = 0, r2 = 0;
        cellRange(b, q1, r1, q2, r2);
        for (int row = r1; row <= r2; ++row)
            for (int q = q1; q <= q2; ++q)
                cells[std::size_t(row) * std::size_t(cols) + std::size_t(q)].push_back(
                    std::uint32_t(i));
    }
    for (Integer k = 1; k <= n; ++k) {
        const Box &b = boxes[std::size_t(k)];
        const Integer o = before(std::as_const(ActiveBdr)[k]);
        if (b.x1 > b.x2 || o == 0 || looked[std::size_t(k)]) continue;
        int q1 = 0, r1 = 0, q2 = 0, r2 = 0;
        cellRange(b, q1, r1, q2, r2);
        bool near = false;
        for (int row = r1; row <= r2 && !near; ++row)
            for (int q = q1; q <= q2 && !near; ++q)
                for (const std::uint32_t i : cells[std::size_t(row) * std::size_t(cols) + std::size_t(q)]) {
                    const Moved &m = moved[i];
                    if (m.slot == k) continue;
                    // Only a border whose order to the moved one changed.
                    const bool after = m.slot < k;
                    if (m.was > 0 ? after == (m.was < o) : !after) continue;
                    const Box &mb = boxes[std::size_t(m.slot)];
                    if (b.x2 < mb.x1 || b.x1 > mb.x2 || b.y2 < mb.y1 || b.y1 > mb.y2) continue;
                    near = true;
                    break;
                }
        if (near) check(k);
    }
    clearOld();
}

void clearMarks() {
    if (somebdraw)
        for (Integer k = 1; k <= NActiveBdrs; ++k) ActiveBdrawnow[k] = false;
    if (somepaint)
        for (Integer m = 1; m <= NActivePts; ++m) ActivePtnow[m] = false;
    somebdraw = somepaint = false;
}

} // namespace

std::vector<PixelRect> takeChangedArea() { return changedArea.take(); }

std::int64_t wholeMapRedraws() { return wholeRedraws; }

void blankRegion(Integer regionId, Color shown) {
    if (!usable(p1) || !usable(p2) || !ptinfo.inRange(regionId)) return;
    const std::uint32_t color = shown.value;
    if (color == blankgrey.value) return;
    const PixelSurface s(p1), base(p2);
    forEachUsableSeed(s, regionId, [&](int x, int y) {
        if (s.at(x, y) != color) return;
        const PixelRect box = areaRestore.run(s, base, x, y, color);
        if (box.empty()) return;
        restored.add(box.x1, box.y1, box.x2, box.y2);
        changedArea.add(box);
        localrefchanges = true;
    });
}

void localrefresh() {
    if (!usable(p1) || !usable(p2)) {
        // No map pictures (headless): the step's work is dropped.
        clearMarks();
        clearZones();
        restored = PixelRect{};
        drawnOrder.known = false;
        return;
    }
    PixelSurface s(p1);
    if (!restored.empty()) markRegionsOnRestored(s, PixelSurface(p2));
    restored = PixelRect{};
    noteStepMarks();
    cutPoints.clear();
    redrawReorderedEnds(s, PixelSurface(p2));
    if (Nzones > 0) {
        eraseZones();
        const ZoneSet zones;
        markBordersNearZones(zones);
        markRegionsNearZones(zones);
    }
    if (somebdraw) drawMarkedBorders(s, PixelSurface(p2));
    if (somepaint) refillMarkedRegions(s);
    const bool near = repairSeams(s);
    clearZones();
    if (near) clearCutPieces(s, PixelSurface(p2));
    cutPoints.clear();
    if (!near && !p.isNull() && p.size() == p1.size()) {
        // A repair filled land far beyond its zone: what it gave that land cannot be trusted, so
        // the map is drawn whole, as a jump to this date draws it.
        displaymap(p, true);
        localrefchanges = true;
        ++wholeRedraws;
    }
    keepDrawnOrder();
}

void noteDrawnOrder() { keepDrawnOrder(); }

} // namespace varn2a
