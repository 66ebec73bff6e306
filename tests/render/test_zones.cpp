// Dirty zones: the picture rectangle of a border box with its margin, dropped off the picture or
// strictly inside a listed one, clamped, and the whole picture once the list is full.
#include "tests/support.h"

#include "render/zones.h"
#include "store/state.h"

#include <array>
#include <cmath>
#include <random>
#include <utility>
#include <vector>

namespace {

using namespace varn2a;

class ZoneTest : public varntest::AtlasTest {
protected:
    void SetUp() override {
        AtlasTest::SetUp();
        for (Integer k = 0; k <= zone.capacity(); ++k) zone[k] = Ref<zonetype>::make();
        for (Integer k = 0; k <= 3; ++k) ActiveBzone[k] = Ref<zonetype>::make();
        varn2a::x0 = varn2a::y0 = xc = yc = 0.0; // picture pixel = map unit x scale
        scale = 1.0;
        mapscreenwid = 400;
        mapscreenht = 300;
    }
    // Slot 1 gets the box and is listed.
    static void invalidateBox(double x1, double y1, double x2, double y2) {
        zonetype &b = *ActiveBzone[1];
        b.x1 = x1;
        b.y1 = y1;
        b.x2 = x2;
        b.y2 = y2;
        invalidatezone(1);
    }
    struct Rect {
        double x1, y1, x2, y2;
        bool operator==(const Rect &) const = default;
    };
    static Rect listed(Integer i) { return {zone[i]->x1, zone[i]->y1, zone[i]->x2, zone[i]->y2}; }
};

TEST_F(ZoneTest, BoxToRectangle) {
    struct Case {
        double x1, y1, x2, y2;
        bool added;
        Rect rect;
    };
    const Case cases[] = {
        {100.4, 50.2, 180.6, 60.7, true, {95, 45, 186, 66}},
        {-30, 10, -5.4, 20, true, {0, 5, 0, 25}},      // Round(-5.4) + 5 = 0: one column
        {-30, 10, -5.6, 20, false, {}},                // Round(-5.6) + 5 = -1: off
        {10, -30, 20, -5.6, false, {}},
        {395, 250, 900, 700, true, {390, 245, 400, 300}}, // clamped one past the last pixel
        {405, 10, 500, 20, true, {400, 5, 400, 25}},   // left edge at the width still passes
        {405.6, 10, 500, 20, false, {}},
        {10, 305.6, 20, 400, false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.x1);
        Nzones = 0;
        invalidateBox(c.x1, c.y1, c.x2, c.y2);
        ASSERT_EQ(Nzones, c.added ? 1 : 0);
        if (c.added) {
            EXPECT_EQ(listed(1), c.rect);
        }
    }
}

TEST_F(ZoneTest, ViewAtTheMomentOfTheCall) {
    varn2a::x0 = 1000;
    varn2a::y0 = 2000;
    xc = 200;
    yc = 150;
    scale = 0.1;
    invalidateBox(1000, 2000, 1100, 2100); // picture 200..210 x 150..160
    EXPECT_EQ(listed(1), (Rect{195, 145, 215, 165}));
}

TEST_F(ZoneTest, ContainmentNeedsAPixelToSpareOnEverySide) {
    invalidateBox(100, 100, 200, 200); // 95..205
    invalidateBox(100, 100, 200, 200); // identical: not strictly inside
    EXPECT_EQ(Nzones, 2);
    invalidateBox(101, 101, 199, 199); // 96..204: strictly inside
    EXPECT_EQ(Nzones, 2);
    invalidateBox(100, 101, 199, 199); // left edge touches from inside
    EXPECT_EQ(Nzones, 3);
    invalidateBox(0, 0, 500, 500); // covers the others: added, nothing merged
    invalidateBox(2, 2, 20, 20);   // clamped to x1 = 0: never strictly inside
    EXPECT_EQ(Nzones, 5);
    EXPECT_EQ(listed(1), (Rect{95, 95, 205, 205}));
    EXPECT_EQ(listed(5), (Rect{0, 0, 25, 25}));
}

TEST_F(ZoneTest, FullListMakesTheWholePictureDirty) {
    for (Integer i = 0; i < kMaxZones; ++i)
        invalidateBox(double(i % 50) * 8, 10, double(i % 50) * 8, 10);
    ASSERT_EQ(Nzones, kMaxZones);
    EXPECT_FALSE(zonesCoverPicture());
    invalidateBox(7, 7, 9, 9);
    EXPECT_EQ(Nzones, 1);
    EXPECT_TRUE(zonesCoverPicture());
    EXPECT_EQ(listed(1), (Rect{0, 0, 400, 300}));
    invalidateBox(0, 0, 3, 3); // nothing more to add
    EXPECT_EQ(Nzones, 1);
    clearZones();
    EXPECT_EQ(Nzones, 0);
    EXPECT_FALSE(zonesCoverPicture());
    invalidateBox(0, 0, 3, 3); // the next step starts at slot 1 again
    EXPECT_EQ(listed(1), (Rect{0, 0, 8, 8}));
}

TEST_F(ZoneTest, LongListsFollowTheRuleAlsoWhenWrittenDirectly) {
    // Thousands of rectangles, small and large, some with their edges the wrong way round, against
    // the rule itself; halfway the list is cut short and its last rectangle moved by hand, as a
    // caller that writes the list itself would.
    std::mt19937 random(7);
    const auto number = [&](int from, int to) {
        return std::uniform_int_distribution<int>(from, to)(random);
    };
    const auto ruleSwallows = [](const Rect &r) {
        for (Integer i = 1; i <= Nzones; ++i) {
            const Rect z = listed(i);
            if (z.x1 < r.x1 && z.x2 > r.x2 && z.y1 < r.y1 && z.y2 > r.y2) return true;
        }
        return false;
    };
    for (int n = 0; n < 3000; ++n) {
        if (n == 1500) {
            Nzones = 700;
            zone[700]->x1 = 0;
            zone[700]->y1 = 0;
            zone[700]->x2 = 400;
            zone[700]->y2 = 300;
        }
        const double x = number(-20, 420), y = number(-20, 320);
        const bool big = number(0, 9) == 0, inverted = number(0, 19) == 0;
        double w = number(0, big ? 300 : 30), h = number(0, big ? 200 : 30);
        if (inverted) w = h = -number(12, 40);
        Rect r{std::round(x) - 5, std::round(y) - 5, std::round(x + w) + 5, std::round(y + h) + 5};
        const bool off = r.x2 < 0 || r.y2 < 0 || r.x1 > 400 || r.y1 > 300;
        r = {std::max(r.x1, 0.0), std::max(r.y1, 0.0), std::min(r.x2, 400.0), std::min(r.y2, 300.0)};
        const bool expected = !off && !ruleSwallows(r);
        const Integer before = Nzones;
        invalidateBox(x, y, x + w, y + h);
        ASSERT_EQ(Nzones, before + (expected ? 1 : 0)) << n;
        if (expected) {
            ASSERT_EQ(listed(Nzones), r) << n;
        }
    }
}

TEST_F(ZoneTest, SlotsNearMapRectanglesHoldEveryBoxThatMeetsThem) {
    // Boxes from a point to most of the map, some beyond the map's extent, some the wrong way
    // round, some not plain numbers, some slots without a record; written through the records with
    // the copies told, directly, and whole again; each look against the rule itself.
    std::mt19937 random(11);
    const auto number = [&](double from, double to) {
        return std::uniform_real_distribution<double>(from, to)(random);
    };
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    constexpr Integer kSlots = 3000;
    const auto randomBox = [&](zonetype &b) {
        const double sizes[] = {0.0, 40.0, 300.0, 1500.0, 6000.0, 30000.0, 80000.0};
        const double w = std::round(number(0, sizes[pick(7)])), h = std::round(number(0, sizes[pick(7)]));
        b.x1 = std::round(number(-9000, 50000));
        b.y1 = std::round(number(-9000, 50000));
        b.x2 = b.x1 + w;
        b.y2 = b.y1 + h;
        if (pick(20) == 0) std::swap(b.x1, b.x2);
        if (pick(50) == 0) b.y2 = std::nan("");
        if (pick(80) == 0) b.x1 = -INFINITY;
    };
    for (Integer k = 1; k <= kSlots; ++k)
        if (pick(100) != 0) {
            ActiveBzone[k] = Ref<zonetype>::make();
            randomBox(*ActiveBzone[k]);
        }
    const auto meets = [](const zonetype &b, const std::array<double, 4> &r) {
        return b.x2 >= r[0] && b.y2 >= r[1] && b.x1 <= r[2] && b.y1 <= r[3];
    };
    for (int look = 0; look < 60; ++look) {
        SCOPED_TRACE(look);
        std::vector<std::array<double, 4>> rects;
        for (int i = 0, n = 1 + pick(look % 3 == 0 ? 40 : 4); i < n; ++i) {
            const double x = number(-12000, 52000), y = number(-12000, 52000);
            const double w = number(0, pick(4) == 0 ? 20000 : 600), h = number(0, 600);
            rects.push_back({x, y, x + w, y + h});
        }
        const std::vector<std::uint32_t> *near = activeBorderSlotsNear(rects);
        ASSERT_NE(near, nullptr);
        std::vector<int> times(std::size_t(ActiveBzone.capacity()) + 1, 0);
        for (const std::uint32_t k : *near) {
            ASSERT_GE(k, 1u);
            ASSERT_LE(Integer(k), ActiveBzone.capacity());
            ++times[k];
        }
        for (Integer k = 1; k <= ActiveBzone.capacity(); ++k) {
            EXPECT_LE(times[std::size_t(k)], 1) << k;
            const zonetype *b = std::as_const(ActiveBzone)[k].ptr();
            bool wanted = b == nullptr || !std::isfinite(b->x1) || !std::isfinite(b->y1) ||
                          !std::isfinite(b->x2) || !std::isfinite(b->y2);
            for (const auto &r : rects) wanted = wanted || (b != nullptr && meets(*b, r));
            if (wanted) {
                EXPECT_EQ(times[std::size_t(k)], 1) << k;
            }
        }
        // Between looks: boxes written as a step writes them, or directly, or a slot emptied.
        const int how = look % 4;
        for (int i = 0; i < 200; ++i) {
            const Integer k = 1 + pick(int(kSlots));
            if (!std::as_const(ActiveBzone)[k]) continue;
            const std::uint64_t writes = ActiveBzone.writeCount();
            randomBox(*ActiveBzone[k]);
            if (how != 3) borderBoxesWritten(writes, {k});
        }
        if (how == 2) ActiveBzone[1 + pick(int(kSlots))] = Ref<zonetype>{};
    }
}

} // namespace
