#include "step.h"

#include "evolution/rebuild.h"
#include "render/clickname.h"
#include "render/headline.h"
#include "render/localrefresh.h"
#include "render/names.h"
#include "render/view.h"
#include "render/zones.h"
#include "store/seam.h"
#include "store/text.h"
#include "store/tokens.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace varn2a {

namespace {

StepTimes times;

double secondsSince(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

bool validPalette(Integer i) { return i >= 1 && i <= kPaletteSize; }

// The highest slot k in 1..count with match(values[k]), 0 when none. The count is checked against
// the array once; the scan then reads the slots directly.
template <typename T, typename Match>
Integer findFromTop(const CheckedArray<T> &values, Integer count, Match match) {
    if (count < 1) return 0;
    (void)values[count];
    const T *v = values.data();
    for (Integer k = count; k >= 1; --k)
        if (match(v[k])) return k;
    return 0;
}

// Where the ids of an active set stand, so that a busy step does not scan the whole set for every
// token. Keyed by id (borders: the id of either sign); for an id held by one slot it gives that
// slot, which is what the search from the top finds; an id held by several slots (which valid data
// never has) is left to the search. Built at the start of a step from the set as it is, and kept
// exact by the step's own additions and removals. A step that ends its tokens with the index exact
// keeps it for the next step, which goes on with it unless the set was written to in between (its
// write count or its size moved); otherwise the next busy step builds it again.
class SlotIndex {
public:
    explicit SlotIndex(Integer maxKey) : keys_(std::size_t(maxKey) + 1) {}

    // false (and not used this step) when a value lies outside the keys
    bool build(const CheckedArray<Integer> &values, Integer n, bool eitherSign) {
        ++generation_;
        eitherSign_ = eitherSign;
        live_ = false;
        if (n > 0) (void)values[n];
        const Integer *v = values.data();
        for (Integer k = 1; k <= n; ++k) {
            if (!added(key(v[k]), k)) return false;
        }
        live_ = true;
        return true;
    }
    bool live() const { return live_; }
    void stop() { live_ = false; }

    // The set as this step's tokens left it, with the index exact for it.
    void keepFor(const CheckedArray<Integer> &values, Integer n) {
        keptWrites_ = values.writeCount();
        keptCount_ = n;
        kept_ = true;
    }
    // Live again, without a build, when nothing has written to the set since it was kept.
    bool resume(const CheckedArray<Integer> &values, Integer n) {
        live_ = kept_ && values.writeCount() == keptWrites_ && n == keptCount_;
        kept_ = false;
        return live_;
    }

    // The slot that holds key alone: > 0 found, 0 not held, -1 ask the search.
    Integer slotOf(Integer k) const {
        if (k < 0 || k >= Integer(keys_.size())) return 0;
        const Key &e = keys_[std::size_t(k)];
        if (e.stamp != generation_ || e.count == 0) return 0;
        return e.count == 1 && e.top > 0 ? e.top : -1;
    }
    Integer key(Integer value) const { return eitherSign_ && value < 0 ? -value : value; }

    bool added(Integer k, Integer slot) {
        if (k < 0 || k >= Integer(keys_.size())) return false;
        Key &e = keys_[std::size_t(k)];
        if (e.stamp != generation_) {
            e.stamp = generation_;
            e.count = 0;
        }
        ++e.count;
        e.top = std::int32_t(slot); // the new slot is the highest one
        return true;
    }
    // Slot k (key gone) is freed and the last slot n (key moved) moves into it.
    void removed(Integer gone, Integer k, Integer moved, Integer n) {
        Key &g = keys_[std::size_t(gone)];
        --g.count;
        g.top = -1;
        if (k == n) return;
        Key &m = keys_[std::size_t(moved)];
        m.top = m.count == 1 ? std::int32_t(k) : -1;
    }

private:
    // Slots and counts stay within the capacity of an active set (at most 30000).
    struct Key {
        std::int32_t count = 0, top = 0;
        std::uint32_t stamp = 0;
    };
    std::vector<Key> keys_;
    std::uint32_t generation_ = 0;
    bool eitherSign_ = false;
    bool live_ = false;
    bool kept_ = false;
    std::uint64_t keptWrites_ = 0;
    Integer keptCount_ = 0;
};

SlotIndex &borderIndex() {
    static SlotIndex index(kMaxBorderId);
    return index;
}
SlotIndex &pointIndex() {
    static SlotIndex index(kMaxRegionId);
    return index;
}

// A slot with more tokens than this builds the indexes; fewer are cheaper to search.
constexpr Integer kIndexedStep = 8;

// The highest slot holding exactly signedId, 0 when none.
Integer findBorder(Integer signedId) {
    SlotIndex &index = borderIndex();
    if (index.live()) {
        const Integer k = index.slotOf(index.key(signedId));
        if (k >= 0) return k > 0 && ActiveBdr[k] == signedId ? k : 0;
    }
    return findFromTop(ActiveBdr, NActiveBdrs, [&](Integer v) { return v == signedId; });
}

// The same, either sign.
Integer findBorderEitherSign(Integer id) {
    SlotIndex &index = borderIndex();
    if (index.live()) {
        const Integer k = index.slotOf(id);
        if (k >= 0) return k;
    }
    return findFromTop(ActiveBdr, NActiveBdrs, [&](Integer v) { return v == id || v == -id; });
}

Integer findPoint(Integer id) {
    SlotIndex &index = pointIndex();
    if (index.live()) {
        const Integer k = index.slotOf(id);
        if (k >= 0) return k;
    }
    return findFromTop(ActivePt, NActivePts, [&](Integer v) { return v == id; });
}

// The tokens of one slot applied in one direction.
class Step {
public:
    Step(bool forward, Integer dateCode) : forward_(forward), dateCode_(dateCode) {}

    void apply(const ChangeToken &t) {
        const bool borderIdOk = t.id >= 0 && t.id <= kMaxBorderId;
        const bool regionIdOk = t.id >= 0 && t.id <= kMaxRegionId;
        const Integer chosen = forward_ ? t.newv : t.oldv; // pi, pc, zc: the value after the move
        switch (forward_ ? t.code : partner(t.code)) {
        case ChangeCode::bi: if (borderIdOk) addBorder(t.id); break;
        case ChangeCode::bs: if (borderIdOk) addBorder(-t.id); break;
        case ChangeCode::bo: if (borderIdOk) removeBorder(t.id); break;
        case ChangeCode::bk: if (borderIdOk) removeBorder(-t.id); break;
        case ChangeCode::bu: if (borderIdOk) makeThick(t.id); break;
        case ChangeCode::bd: if (borderIdOk) makeThin(t.id); break;
        case ChangeCode::pi: if (regionIdOk) addPoint(t.id, chosen); break;
        case ChangeCode::po: if (regionIdOk) removePoint(t.id); break;
        case ChangeCode::pc: if (regionIdOk) recolourPoint(t.id, chosen); break;
        case ChangeCode::ni: showPlaceName(t.id, true); break;
        case ChangeCode::no: showPlaceName(t.id, false); break;
        case ChangeCode::ei: setMembership(t.id, true); break;
        case ChangeCode::eo: setMembership(t.id, false); break;
        case ChangeCode::cc: localrefchanges = true; break;
        case ChangeCode::zc: setClickSource(t.id, chosen); break;
        case ChangeCode::hd: startHeadline(t.id); break;
        case ChangeCode::ha: moveNarration(t.arg); break;
        }
    }

private:
    // Going backward every paired code stands for its partner.
    static ChangeCode partner(ChangeCode c) {
        switch (c) {
        case ChangeCode::bi: return ChangeCode::bo;
        case ChangeCode::bo: return ChangeCode::bi;
        case ChangeCode::bs: return ChangeCode::bk;
        case ChangeCode::bk: return ChangeCode::bs;
        case ChangeCode::bu: return ChangeCode::bd;
        case ChangeCode::bd: return ChangeCode::bu;
        case ChangeCode::pi: return ChangeCode::po;
        case ChangeCode::po: return ChangeCode::pi;
        case ChangeCode::ni: return ChangeCode::no;
        case ChangeCode::no: return ChangeCode::ni;
        case ChangeCode::ei: return ChangeCode::eo;
        case ChangeCode::eo: return ChangeCode::ei;
        default: return c;
        }
    }

    // A set at its capacity refuses the addition, with the message once per step.
    static bool full(Integer count, Integer capacity, bool &reported, const char *message) {
        if (count < capacity) return false;
        if (!reported) seam().message(message);
        reported = true;
        return true;
    }

    void addBorder(Integer signedId) {
        if (full(NActiveBdrs, kMaxActiveBorders, bordersFull_, "Error: too many active borders."))
            return;
        const Integer n = ++NActiveBdrs;
        ActiveBdr[n] = signedId;
        if (borderIndex().live()) borderIndex().added(borderIndex().key(signedId), n);
        setActiveB(n, signedId);
        ActiveBdrawnow[n] = true;
        somebdraw = true;
    }

    void removeBorder(Integer signedId) {
        const Integer k = findBorder(signedId);
        if (k == 0) return;
        invalidatezone(k); // while slot k still holds the border
        // The last slot moves into slot k: value, box and mark.
        const Integer n = NActiveBdrs;
        SlotIndex &index = borderIndex();
        if (index.live()) index.removed(index.key(ActiveBdr[k]), k, index.key(ActiveBdr[n]), n);
        ActiveBdr[k] = ActiveBdr[n];
        ActiveBzone[k]->set(ActiveBzone[n]);
        ActiveBdrawnow[k] = ActiveBdrawnow[n];
        ActiveBdrawnow[n] = false;
        NActiveBdrs = n - 1;
    }

    void makeThick(Integer id) {
        const Integer k = findBorderEitherSign(id);
        if (k == 0) return;
        ActiveBdrawnow[k] = true;
        somebdraw = true;
        ActiveBdr[k] = -ActiveBdr[k];
    }

    void makeThin(Integer id) {
        const Integer k = findBorderEitherSign(id);
        if (k == 0) return;
        invalidatezone(k); // the zone erases the thick line
        ActiveBdr[k] = -ActiveBdr[k];
    }

    void addPoint(Integer id, Integer palette) {
        if (!validPalette(palette)) return;
        if (full(NActivePts, kMaxActivePoints, pointsFull_, "Error: too many active points."))
            return;
        const Integer n = ++NActivePts;
        ActivePt[n] = id;
        if (pointIndex().live()) pointIndex().added(id, n);
        ActiveClr[n] = palette;
        ActivePtnow[n] = true;
        somepaint = true;
    }

    void removePoint(Integer id) {
        const Integer k = findPoint(id);
        if (k == 0) return;
        // The region is left blank on the map, as a full drawing leaves it.
        blankRegion(id, shownColor(ActiveClr[k]));
        const Integer n = NActivePts;
        if (pointIndex().live()) pointIndex().removed(ActivePt[k], k, ActivePt[n], n);
        ActivePt[k] = ActivePt[n];
        ActiveClr[k] = ActiveClr[n];
        ActivePtnow[k] = ActivePtnow[n];
        ActivePtnow[n] = false;
        NActivePts = n - 1;
    }

    void recolourPoint(Integer id, Integer palette) {
        if (!validPalette(palette)) return;
        const Integer k = findPoint(id);
        if (k == 0) return;
        ActiveClr[k] = palette;
        ActivePtnow[k] = true;
        somepaint = true;
    }

    void showPlaceName(Integer number, bool shown) {
        if (number < 1 || !place.inRange(number) || !place[number]) return;
        placetype &pl = place[number].get();
        pl.active = shown;
        const double sx = screenx(pl.xlab), sy = screeny(pl.ylab);
        if (0.0 < sx && sx < double(p.width()) && 0.0 < sy && sy < double(p.height()))
            localrefchanges = true;
    }

    void setMembership(Integer index, bool member) {
        if (!validPalette(index) || !EUmem[index]) return;
        EUmem[index]->status = member;
        if (colorscheme != 5) return;
        colorsBefore_.push_back({index, clrlist[index]});
        clrlist[index] = member ? clrlist0[index] : clrlist2[index];
        for (Integer j = 1; j <= NActivePts; ++j) {
            if (ActiveClr[j] != index) continue;
            ActivePtnow[j] = true;
            somepaint = true;
        }
    }

    // The colour p1 shows for palette index i: its entry before this step changed it.
    Color shownColor(Integer i) const {
        for (const auto &[index, color] : colorsBefore_)
            if (index == i) return color;
        return clrlist[i];
    }

    static void setClickSource(Integer index, Integer source) {
        if (index < 1 || !clicknames.inRange(index) || !clicknames[index]) return;
        if (source > kMaxPlaces || source < -kMaxPeople) return;
        setclickname(index, source);
    }

    void moveNarration(std::string_view chapter) const {
        if (!NarrWinOpen || !validChapter(chapter)) return; // the loader's rule for the chapter
        std::string path;
        if (forward_) {
            path.append("t").append(chapter).append(".htm");
        } else {
            // Back out of a chapter's first tenth: the chapter in force at the new date.
            const Integer year = dateCode_ / 10;
            if (!anchorinfo.inRange(year) || anchorinfo[year].empty()) return;
            path.append(anchorinfo[year]);
        }
        path.append("#").append(dec(dateCode_));
        seam().narrationUpdate(path);
    }

    const bool forward_;
    const Integer dateCode_; // the date after the step
    bool bordersFull_ = false, pointsFull_ = false; // each capacity message once per step
    std::vector<std::pair<Integer, Color>> colorsBefore_;
};

// The displayed map p is p1 with the names. A step that changed little copies back onto p only
// what it changed in p1 and what the names covered at the last composition, and draws the names
// again; p is then what a whole copy and the names give. That holds while nothing else wrote to p
// since (its cache key is the one the composition left) and the map's size is the same; else p1
// is copied whole.
class Composition {
public:
    // Returns whether only the parts of p listed in areas changed (else p may have changed
    // anywhere).
    bool compose(std::vector<WindowSeam::MapArea> &areas) {
        areas.clear();
        const std::vector<PixelRect> changed = takeChangedArea();
        const int w = std::min({int(mapscreenwid), p.width(), p1.width()});
        const int h = std::min({int(mapscreenht), p.height(), p1.height()});
        if (w <= 0 || h <= 0 || p.format() != p1.format() || p.format() != QImage::Format_RGB32) {
            valid_ = false;
            return false;
        }
        const bool partly = valid_ && p.cacheKey() == key_ && w == w_ && h == h_;
        const auto note = [&](const PixelRect &r) {
            if (!r.empty()) areas.push_back({r.x1, r.y1, r.x2, r.y2});
        };
        // When the names would be drawn as before and nothing they cover or read changed, p is
        // already what they give outside the changed parts, and inside them p1 itself.
        planmaptext(p, false, planNow_);
        if (partly && planNow_.items == plan_.items && !meets(changed, plan_.reach)) {
            copyPixelRects(PixelSurface(p), PixelSurface(p1), changed, w, h);
            // The same parts are repainted as when the names are drawn again.
            for (const PixelRect &r : changed) note(r);
            for (const PixelRect &r : names_) note(r);
            key_ = p.cacheKey();
            return true;
        }
        std::swap(plan_, planNow_);
        if (partly) {
            std::vector<PixelRect> copied = changed;
            copied.insert(copied.end(), names_.begin(), names_.end());
            copyPixelRects(PixelSurface(p), PixelSurface(p1), copied, w, h);
            for (const PixelRect &r : copied) note(r);
        } else {
            copyPixelRects(PixelSurface(p), PixelSurface(p1), {{0, 0, w - 1, h - 1}}, w, h);
        }
        names_.clear();
        displaymaptext(p, false, &names_);
        for (const PixelRect &r : names_) note(r);
        key_ = p.cacheKey();
        w_ = w;
        h_ = h;
        valid_ = true;
        return partly;
    }

private:
    // Whether a rectangle of a meets one of b.
    static bool meets(const std::vector<PixelRect> &a, const std::vector<PixelRect> &b) {
        PixelRect all;
        for (const PixelRect &r : a) all.add(r.x1, r.y1, r.x2, r.y2);
        if (all.empty()) return false;
        const auto overlap = [](const PixelRect &q, const PixelRect &r) {
            return q.x1 <= r.x2 && r.x1 <= q.x2 && q.y1 <= r.y2 && r.y1 <= q.y2;
        };
        for (const PixelRect &r : b) {
            if (r.empty() || !overlap(all, r)) continue;
            for (const PixelRect &q : a)
                if (!q.empty() && overlap(q, r)) return true;
        }
        return false;
    }

    bool valid_ = false;
    qint64 key_ = 0;
    int w_ = 0, h_ = 0;
    std::vector<PixelRect> names_;
    NamesPlan plan_, planNow_; // the names of the last composition, and of this one
};
Composition composition;
std::vector<WindowSeam::MapArea> repaintAreas;

} // namespace

const StepTimes &lastStepTimes() { return times; }

Integer stepDateCode() {
    const Integer n = dateCodeOf(maindate);
    return timeforward ? n : n + 1;
}

void gotodate() {
    localrefchanges = false;
    const bool forward = timeforward;
    const Integer dateCode = dateCodeOf(maindate); // the date after the step
    const Integer slot = slotOf(stepDateCode());
    Step step(forward, dateCode);
    times = StepTimes{};
    auto t0 = std::chrono::steady_clock::now();
    if (DChanges.inRange(slot)) {
        const std::string &text = DChanges[slot];
        // The indexes serve this slot's tokens only, also when one of them fails.
        struct IndexesInUse {
            ~IndexesInUse() {
                borderIndex().stop();
                pointIndex().stop();
            }
        } inUse;
        const bool busy = Integer(std::count(text.begin(), text.end(), ' ')) > kIndexedStep;
        if (!borderIndex().resume(ActiveBdr, NActiveBdrs) && busy)
            borderIndex().build(ActiveBdr, NActiveBdrs, true);
        if (!pointIndex().resume(ActivePt, NActivePts) && busy)
            pointIndex().build(ActivePt, NActivePts, false);
        forEachChange(text, [&](const ChangeToken &t) {
            step.apply(t);
            ++times.tokenCount;
        });
        if (borderIndex().live()) borderIndex().keepFor(ActiveBdr, NActiveBdrs);
        if (pointIndex().live()) pointIndex().keepFor(ActivePt, NActivePts);
    }
    times.tokens = secondsSince(t0);
    t0 = std::chrono::steady_clock::now();
    localrefresh();
    times.redraw = secondsSince(t0);
    if (localrefchanges && !p.isNull()) {
        t0 = std::chrono::steady_clock::now();
        if (composition.compose(repaintAreas)) seam().repaintMapAreasNow(repaintAreas);
        else seam().repaintMapNow();
        times.compose = secondsSince(t0);
        times.changed = true;
    }
    showdate();
}

} // namespace varn2a
