#include "zones.h"

#include "render/pixels.h"
#include "render/view.h"
#include "store/text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace varn2a {

namespace {

constexpr Integer kZoneMargin = 5;

// Set when a step's zones overflowed the list; the list then holds the whole picture in slot 1.
bool wholePicture = false;

// Saturated: a box or a view far off the picture gives an edge far off it, never an overflow.
Integer roundPixel(double v) { return saturatedInt(std::round(v), kPixelLimit); }

// The listed rectangles again, each in the square cells of the picture it covers, so that the
// containment test of a new rectangle reads only those over its top-left corner (a rectangle
// that holds the new one with room on every side covers that corner); a busy step lists
// thousands. It follows the list as invalidatezone and clearZones keep it, and is made again from
// the list whenever the list was changed otherwise.
class ListedZones {
public:
    // Whether a listed rectangle holds (x1, y1, x2, y2) with at least one pixel to spare on every
    // side.
    bool swallows(double x1, double y1, double x2, double y2) {
        follow();
        if (!(x1 <= x2 && y1 <= y2)) {
            for (const Rect &z : rects_)
                if (holds(z, x1, y1, x2, y2)) return true;
            return false;
        }
        for (const std::uint32_t i : cells_[cellAt(x1, y1)])
            if (holds(rects_[i], x1, y1, x2, y2)) return true;
        return false;
    }

    // Slot Nzones was just set to this rectangle.
    void appended(double x1, double y1, double x2, double y2) {
        if (Nzones < 1 || rects_.size() + 1 != std::size_t(Nzones) || !fits()) {
            valid_ = false;
            return;
        }
        add({x1, y1, x2, y2});
    }

    void clear() {
        for (const std::uint32_t c : used_) cells_[c].clear();
        used_.clear();
        rects_.clear();
        valid_ = true;
    }

private:
    struct Rect {
        double x1, y1, x2, y2;
    };
    static constexpr double kCell = 32.0;

    static bool holds(const Rect &z, double x1, double y1, double x2, double y2) {
        return z.x1 < x1 && z.x2 > x2 && z.y1 < y1 && z.y2 > y2;
    }
    bool fits() const { return cols_ == columnsFor(mapscreenwid) && rows_ == columnsFor(mapscreenht); }
    static int columnsFor(Integer extent) {
        return int(std::clamp<Integer>(extent, 0, 1 << 16) / Integer(kCell)) + 1;
    }
    int cell(double v, int count) const {
        if (!(v > 0.0)) return 0;
        return v >= double(count - 1) * kCell ? count - 1 : int(v / kCell);
    }
    std::size_t cellAt(double x, double y) const {
        return std::size_t(cell(y, rows_)) * std::size_t(cols_) + std::size_t(cell(x, cols_));
    }

    void add(const Rect &z) {
        const auto i = std::uint32_t(rects_.size());
        rects_.push_back(z);
        // A rectangle with no room inside holds nothing.
        if (!(z.x1 < z.x2 && z.y1 < z.y2)) return;
        for (int r = cell(z.y1, rows_); r <= cell(z.y2, rows_); ++r)
            for (int q = cell(z.x1, cols_); q <= cell(z.x2, cols_); ++q) {
                const std::size_t c = std::size_t(r) * std::size_t(cols_) + std::size_t(q);
                if (cells_[c].empty()) used_.push_back(std::uint32_t(c));
                cells_[c].push_back(i);
            }
    }

    // Made again from the list when it does not follow it: another size of picture, another
    // count, or a last rectangle that differs.
    void follow() {
        const Integer n = std::max<Integer>(Nzones, 0);
        if (valid_ && fits() && rects_.size() == std::size_t(n)) {
            if (n == 0) return;
            const zonetype &z = zone[Nzones].get();
            const Rect &last = rects_.back();
            if (z.x1 == last.x1 && z.y1 == last.y1 && z.x2 == last.x2 && z.y2 == last.y2) return;
        }
        cols_ = columnsFor(mapscreenwid);
        rows_ = columnsFor(mapscreenht);
        cells_.assign(std::size_t(cols_) * std::size_t(rows_), {});
        used_.clear();
        rects_.clear();
        valid_ = true;
        if (n == 0) return;
        (void)zone[n]; // the count within the list; the slots are then read directly
        const Ref<zonetype> *listed = zone.data();
        for (Integer i = 1; i <= n; ++i) {
            const zonetype &z = *listed[i];
            add({z.x1, z.y1, z.x2, z.y2});
        }
    }

    bool valid_ = false;
    int cols_ = 0, rows_ = 0;
    std::vector<Rect> rects_; // slot i + 1
    std::vector<std::vector<std::uint32_t>> cells_;
    std::vector<std::uint32_t> used_; // cells that hold a rectangle
};
ListedZones listed;

void setZone(Integer slot, Integer x1, Integer y1, Integer x2, Integer y2) {
    zonetype &z = zone[slot].get();
    z.x1 = static_cast<double>(x1);
    z.y1 = static_cast<double>(y1);
    z.x2 = static_cast<double>(x2);
    z.y2 = static_cast<double>(y2);
}

} // namespace

namespace {

// The slots' boxes in square cells of the map, so that the slots whose box may meet a map
// rectangle are found without reading every box. A box sits in one cell: that of its top-left
// corner in the finest of the grids whose cells are at least as wide and as high as the box (so a
// box that meets a rectangle has its corner at most one cell left of and above it); a box larger
// than the coarsest cells, without a record, or with an edge that is not a plain number is
// handed out always. Coordinates beyond the map's extent fall in the edge cells.
class SlotGrid {
    static constexpr int kAlways = -1;
    struct Where {
        int level = kAlways;
        std::uint32_t cell = 0, at = 0;
    };

public:
    void clear(std::size_t count) {
        for (int level = 0; level < kLevels; ++level)
            cells_[std::size_t(level)].assign(std::size_t(dim(level)) * std::size_t(dim(level)), {});
        always_.clear();
        where_.assign(count, Where{});
    }
    void put(std::uint32_t k, const BorderBox &b) {
        Where &w = where_[k];
        std::vector<std::uint32_t> &list = placeOf(b, w.level, w.cell);
        w.at = std::uint32_t(list.size());
        list.push_back(k);
    }
    void take(std::uint32_t k) {
        const Where w = where_[k];
        std::vector<std::uint32_t> &list = listOf(w.level, w.cell);
        const std::uint32_t last = list.back();
        list[w.at] = last;
        where_[last].at = w.at;
        list.pop_back();
    }
    // Every held slot whose box may meet one of the map rectangles (left, top, right, bottom),
    // each once, into out; then those handed out always.
    void near(const std::vector<std::array<double, 4>> &rects, std::vector<std::uint32_t> &out) {
        out.clear();
        for (int level = 0; level < kLevels; ++level) {
            const double size = cellSize(level);
            const int n = dim(level);
            std::vector<std::uint8_t> &wanted = wanted_[std::size_t(level)];
            wanted.assign(std::size_t(n) * std::size_t(n), 0);
            const std::vector<std::vector<std::uint32_t>> &cells = cells_[std::size_t(level)];
            for (const std::array<double, 4> &r : rects) {
                const int q1 = cellOf(r[0] - size - 1.0, size, n), q2 = cellOf(r[2], size, n);
                const int r1 = cellOf(r[1] - size - 1.0, size, n), r2 = cellOf(r[3], size, n);
                for (int row = r1; row <= r2; ++row)
                    for (int q = q1; q <= q2; ++q) {
                        const std::size_t cell = std::size_t(row) * std::size_t(n) + std::size_t(q);
                        if (wanted[cell]) continue;
                        wanted[cell] = 1;
                        out.insert(out.end(), cells[cell].begin(), cells[cell].end());
                    }
            }
        }
        out.insert(out.end(), always_.begin(), always_.end());
    }

private:
    static constexpr int kLevels = 4;
    static constexpr double kFinest = 256.0; // map units; each grid's cells are 4 times wider
    static constexpr double kFrom = -5000.0, kTo = 45000.0; // the map's extent, with room around
    static double cellSize(int level) { return kFinest * double(1 << (2 * level)); }
    static int dim(int level) { return int((kTo - kFrom) / cellSize(level)) + 1; }
    // Monotonic in v (a coordinate further right or down never falls in an earlier cell).
    static int cellOf(double v, double size, int n) {
        if (!(v > kFrom)) return 0;
        const double c = (v - kFrom) / size;
        return c >= double(n - 1) ? n - 1 : int(c);
    }
    std::vector<std::uint32_t> &placeOf(const BorderBox &b, int &level, std::uint32_t &cell) {
        level = kAlways;
        cell = 0;
        if (!b.null && std::isfinite(b.x1) && std::isfinite(b.y1) && std::isfinite(b.x2) &&
            std::isfinite(b.y2)) {
            const double extent = std::max(b.x2 - b.x1, b.y2 - b.y1);
            for (int l = 0; l < kLevels; ++l)
                if (extent <= cellSize(l)) {
                    level = l;
                    const int n = dim(l);
                    cell = std::uint32_t(cellOf(b.y1, cellSize(l), n) * n + cellOf(b.x1, cellSize(l), n));
                    break;
                }
        }
        return listOf(level, cell);
    }
    std::vector<std::uint32_t> &listOf(int level, std::uint32_t cell) {
        return level == kAlways ? always_ : cells_[std::size_t(level)][cell];
    }

    std::array<std::vector<std::vector<std::uint32_t>>, kLevels> cells_;
    std::array<std::vector<std::uint8_t>, kLevels> wanted_;
    std::vector<std::uint32_t> always_;
    std::vector<Where> where_; // by slot
};

class BorderBoxes {
public:
    const std::vector<BorderBox> &get() {
        if (boxes_.size() != std::size_t(ActiveBzone.capacity()) + 1 ||
            seen_ != ActiveBzone.writeCount() || !kept_)
            copyAll();
        return boxes_;
    }
    void written(std::uint64_t writesBefore, std::initializer_list<Integer> changed) {
        if (!kept_ || seen_ != writesBefore) {
            kept_ = false; // another write came first: copied whole at the next look
            return;
        }
        for (const Integer k : changed)
            if (ActiveBzone.inRange(k)) {
                boxes_[std::size_t(k)] = copy(std::as_const(ActiveBzone)[k]);
                if (gridBuilt_ && k >= 1) {
                    grid_.take(std::uint32_t(k));
                    grid_.put(std::uint32_t(k), boxes_[std::size_t(k)]);
                }
            }
        seen_ = ActiveBzone.writeCount();
    }
    // The slots 1..capacity whose box may meet one of the map rectangles, or null when the boxes
    // are copied again at every look (the grid would be too).
    const std::vector<std::uint32_t> *near(const std::vector<std::array<double, 4>> &rects) {
        get();
        if (!kept_) return nullptr;
        if (!gridBuilt_) {
            grid_.clear(boxes_.size());
            for (std::size_t k = 1; k < boxes_.size(); ++k) grid_.put(std::uint32_t(k), boxes_[k]);
            gridBuilt_ = true;
        }
        grid_.near(rects, found_);
        return &found_;
    }

private:
    static BorderBox copy(const Ref<zonetype> &r) {
        const zonetype *z = r.ptr();
        return z ? BorderBox{z->x1, z->y1, z->x2, z->y2, false} : BorderBox{0, 0, 0, 0, true};
    }
    void copyAll() {
        const Ref<zonetype> *refs = std::as_const(ActiveBzone).data();
        const std::size_t n = std::size_t(ActiveBzone.capacity()) + 1;
        boxes_.resize(n);
        records_.clear();
        for (std::size_t k = 0; k < n; ++k) {
            boxes_[k] = copy(refs[k]);
            if (refs[k]) records_.push_back(refs[k].ptr());
        }
        seen_ = ActiveBzone.writeCount();
        gridBuilt_ = false;
        // Two slots sharing one record: a write through one slot changes the other's box too,
        // which the copies would not follow, so they are then made again at every look.
        std::sort(records_.begin(), records_.end());
        kept_ = std::adjacent_find(records_.begin(), records_.end()) == records_.end();
    }

    std::vector<BorderBox> boxes_;
    std::vector<const zonetype *> records_;
    std::uint64_t seen_ = 0;
    bool kept_ = false;
    SlotGrid grid_;
    bool gridBuilt_ = false;
    std::vector<std::uint32_t> found_;
};
BorderBoxes borderBoxes;

} // namespace

const std::vector<BorderBox> &activeBorderBoxes() { return borderBoxes.get(); }

const std::vector<std::uint32_t> *activeBorderSlotsNear(const std::vector<std::array<double, 4>> &rects) {
    return borderBoxes.near(rects);
}

void borderBoxesWritten(std::uint64_t writesBefore, std::initializer_list<Integer> changed) {
    borderBoxes.written(writesBefore, changed);
}

bool zonesCoverPicture() { return wholePicture && Nzones == 1; }

void clearZones() {
    Nzones = 0;
    wholePicture = false;
    listed.clear();
}

void invalidatezone(Integer k) {
    if (zonesCoverPicture()) return;
    const zonetype &b = std::as_const(ActiveBzone)[k].get();
    invalidaterect(roundPixel(screenx(b.x1)) - kZoneMargin, roundPixel(screeny(b.y1)) - kZoneMargin,
                   roundPixel(screenx(b.x2)) + kZoneMargin, roundPixel(screeny(b.y2)) + kZoneMargin);
}

void invalidaterect(Integer x1, Integer y1, Integer x2, Integer y2) {
    if (zonesCoverPicture()) return;
    if (x2 < 0 || y2 < 0 || x1 > mapscreenwid || y1 > mapscreenht) return;
    if (x1 < 0) x1 = 0;
    if (y1 < 0) y1 = 0;
    if (x2 > mapscreenwid) x2 = mapscreenwid;
    if (y2 > mapscreenht) y2 = mapscreenht;
    if (listed.swallows(double(x1), double(y1), double(x2), double(y2))) return;
    if (Nzones >= kMaxZones) {
        // No room: the whole picture is dirty, which covers every rectangle of this step.
        wholePicture = true;
        Nzones = 1;
        setZone(1, 0, 0, mapscreenwid, mapscreenht);
        return;
    }
    ++Nzones;
    setZone(Nzones, x1, y1, x2, y2);
    listed.appended(double(x1), double(y1), double(x2), double(y2));
}

const std::array<double, 4> &borderEdges(Integer id) {
    static std::vector<std::array<double, 4>> edges;
    static std::vector<std::uint8_t> known;
    static std::uint64_t seen = 0;
    if (!bdrzone.inRange(id)) (void)std::as_const(bdrzone)[id]; // fails, naming the index
    const std::size_t n = std::size_t(bdrzone.capacity()) + 1;
    if (seen != bdrzone.writeCount() || known.size() != n) {
        edges.assign(n, {});
        known.assign(n, 0);
        seen = bdrzone.writeCount();
    }
    std::array<double, 4> &e = edges[std::size_t(id)];
    if (!known[std::size_t(id)]) {
        std::array<double, 4> read{0.0, 0.0, 0.0, 0.0};
        int k = 0;
        forEachPiece(std::as_const(bdrzone)[id], ' ', [&](std::string_view piece) {
            if (k < 4) read[std::size_t(k++)] = static_cast<double>(intval(piece));
        });
        e = read;
        known[std::size_t(id)] = 1;
    }
    return e;
}

} // namespace varn2a
