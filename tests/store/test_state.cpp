/*
 * Exercises the global state: the capacity of each CheckedArray, bounds-checked indexing that
 * throws IndexFailure, the highWater and writeCount tracking, the initial values and resetState,
 * zonetype::set, the failure on using an empty record, and Color's channels.
 */
#include "tests/support.h"

#include "store/state.h"

#include <utility>

using namespace varn2a;

namespace {

// One row per array: its name for the failure message, the expected capacity and the capacity read
// back.
struct CapacityCase {
    const char *name;
    std::int64_t capacity;
    std::int64_t actual;
};

class StateTest : public varntest::AtlasTest {};

// Capacity is the highest valid index: index 0 and the capacity itself are both usable (see
// IndexOutsideCapacityThrowsNamingArrayAndIndex).
TEST_F(StateTest, ArraysHaveTheirCapacities) {
    const CapacityCase cases[] = {
        {"bdrdata", 50000, bdrdata.capacity()},   {"bdract", 50000, bdract.capacity()},
        {"ptinfo", 150000, ptinfo.capacity()},    {"wtinfo", 10000, wtinfo.capacity()},
        {"geodata", 5000, geodata.capacity()},    {"EUmem", 256, EUmem.capacity()},
        {"varnstring", 1000, varnstring.capacity()}, {"place", 10000, place.capacity()},
        {"people", 5000, people.capacity()},      {"city", 5000, city.capacity()},
        {"headline", 5000, headline.capacity()},  {"clicknames", 1000, clicknames.capacity()},
        {"anchorinfo", 2100, anchorinfo.capacity()}, {"vregname", 50, vregname.capacity()},
        {"DChanges", 50000, DChanges.capacity()}, {"ActiveBdr", 20000, ActiveBdr.capacity()},
        {"ActiveBzone", 25000, ActiveBzone.capacity()},
        {"ActiveBdrawnow", 20000, ActiveBdrawnow.capacity()},
        {"ActivePt", 30000, ActivePt.capacity()}, {"ActivePtnow", 30000, ActivePtnow.capacity()},
        {"zone", 10000, zone.capacity()},         {"scales", 30, scales.capacity()},
        {"clrlist", 256, clrlist.capacity()},     {"headcolor", 10, headcolor.capacity()},
        {"xmask", 25, xmask.capacity()},
    };
    for (const auto &c : cases) EXPECT_EQ(c.actual, c.capacity) << c.name;
}

// One past the capacity and -1 both throw. The failure carries the array's name and the index, and
// its text shows both.
TEST_F(StateTest, IndexOutsideCapacityThrowsNamingArrayAndIndex) {
    EXPECT_NO_THROW(DChanges[50000]);
    EXPECT_NO_THROW(DChanges[0]);
    try {
        DChanges[50001] = "x";
        FAIL() << "no failure";
    } catch (const IndexFailure &f) {
        EXPECT_EQ(f.array(), "DChanges");
        EXPECT_EQ(f.index(), 50001);
        EXPECT_NE(std::string(f.what()).find("DChanges"), std::string::npos);
        EXPECT_NE(std::string(f.what()).find("50001"), std::string::npos);
    }
    EXPECT_THROW(ActiveBdr[-1], IndexFailure);
    EXPECT_THROW(place[10001], IndexFailure);
    EXPECT_THROW(EUmem[257], IndexFailure);
}

// highWater is the highest index handed out for writing, or -1 when there is none. Const reads and
// writes at lower indices leave it as it is. clear resets it to -1 and empties the values, and
// non-const data() sets it to the capacity, 10, because the whole array is exposed.
TEST_F(StateTest, HighWaterFollowsWritesOnly) {
    CheckedArray<std::string> a{"a", 10};
    EXPECT_EQ(a.highWater(), -1);
    a[4] = "x";
    (void)std::as_const(a)[9]; // reading leaves it
    EXPECT_EQ(a.highWater(), 4);
    a[2] = "y";
    EXPECT_EQ(a.highWater(), 4);
    a.clear();
    EXPECT_EQ(a.highWater(), -1);
    EXPECT_EQ(std::as_const(a)[4], "");
    (void)a.data();
    EXPECT_EQ(a.highWater(), 10);
}

// writeCount moves on each non-const element access, even one that only changes a character, on
// clear and on non-const data(). Const access leaves it, and so does an index that throws.
TEST_F(StateTest, WriteCountMovesOnEveryHandingOutForWriting) {
    CheckedArray<std::string> a{"a", 10};
    std::uint64_t last = a.writeCount();
    const auto moved = [&] {
        const bool m = a.writeCount() != last;
        last = a.writeCount();
        return m;
    };
    (void)std::as_const(a)[3];
    (void)std::as_const(a).data();
    EXPECT_FALSE(moved());
    a[3] = "x";
    EXPECT_TRUE(moved());
    a[3][0] = 'y';
    EXPECT_TRUE(moved());
    a.clear();
    EXPECT_TRUE(moved());
    (void)a.data();
    EXPECT_TRUE(moved());
    EXPECT_THROW(a[11], IndexFailure);
    EXPECT_FALSE(moved());
}

// The values every test starts from, before anything is loaded.
TEST_F(StateTest, ModuleInitialisationValues) {
    EXPECT_EQ(LanguageTag, "en");
    EXPECT_EQ(cosR, 1.0);
    EXPECT_EQ(sinR, 0.0);
    EXPECT_EQ(lakecolor, Color::hex(0x000000));
    EXPECT_EQ(colorscheme, 0);
    EXPECT_EQ(targetdate, 0.0);
    EXPECT_EQ(Nzones, 0);
    EXPECT_TRUE(place[0].isNull());
    EXPECT_TRUE(EUmem[0].isNull());
    EXPECT_EQ(headcolor[0], Color::hex(0));
    EXPECT_EQ(scales[0], 0.0);
    EXPECT_EQ(filereadpos, 0);
}

// resetState puts strings, numbers, array elements, records, colours and images back to their
// starting values.
TEST_F(StateTest, ResetRestoresInitialValues) {
    maindate = 1500.0;
    LanguageTag = "de";
    DChanges[7] = "bi1 ";
    place[3] = Ref<placetype>::make();
    clrlist[5] = Color::rgb(1, 2, 3);
    p = QImage(4, 4, QImage::Format_RGB32);
    resetState();
    EXPECT_EQ(maindate, 0.0);
    EXPECT_EQ(LanguageTag, "en");
    EXPECT_EQ(DChanges[7], "");
    EXPECT_TRUE(place[3].isNull());
    EXPECT_EQ(clrlist[5], Color{});
    EXPECT_TRUE(p.isNull());
}

// set copies the four edges and leaves the source untouched. Setting a zone from itself keeps its
// values, and a null source throws NullRecordFailure.
TEST_F(StateTest, ZoneSetCopiesEdgesAndLeavesSource) {
    auto a = Ref<zonetype>::make();
    auto b = Ref<zonetype>::make();
    *b = zonetype{1.5, 2.5, 3.5, 4.5};
    a->set(b);
    EXPECT_EQ(a->x1, 1.5);
    EXPECT_EQ(a->y1, 2.5);
    EXPECT_EQ(a->x2, 3.5);
    EXPECT_EQ(a->y2, 4.5);
    EXPECT_EQ(b->x1, 1.5);
    a->set(a);
    EXPECT_EQ(a->y2, 4.5);
    EXPECT_THROW(a->set(Ref<zonetype>()), NullRecordFailure);
}

TEST_F(StateTest, EmptyRecordUsedAsObjectFails) {
    // Elements of place start null, and reaching a field through -> throws NullRecordFailure.
    EXPECT_THROW((void)place[1]->name, NullRecordFailure);
}

TEST(ColorTest, ChannelsAndEquality) {
    const Color c = Color::rgb(180, 66, 24);
    EXPECT_EQ(c.red(), 180);
    EXPECT_EQ(c.green(), 66);
    EXPECT_EQ(c.blue(), 24);
    EXPECT_EQ(c, Color::hex(0xB44218));
    // argb includes a fully opaque alpha byte of 0xFF.
    EXPECT_EQ(c.argb(), 0xFFB44218u);
}

} // namespace
