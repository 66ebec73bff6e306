// Command links read field by field: the date, the "d", "vr" and "cs" keys and what is ignored.
#include "narration/processcmd.h"

#include "tests/support.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Val reads the number at the start of the text and gives 0 when none is there. Leading spaces are
// skipped and a sign is taken. Reading stops at the first character that cannot continue the
// number, so "1e" gives 1, "0x10" gives 0 from its leading zero, and "17894&vr" stops at the
// ampersand.
TEST(ValTest, TheNumberAtTheStartOfTheText) {
    const struct {
        const char *text;
        double value;
    } cases[] = {{"18150", 18150}, {"  12.5x", 12.5}, {"-2", -2},  {"+7", 7},    {"", 0},
                 {"abc", 0},       {"1e3", 1000},     {"1e", 1},   {".5", 0.5},  {"3=4", 3},
                 {"-", 0},         {"17894&vr", 17894}, {"0x10", 0}, {"7.", 7}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(varn2a::Val(c.text), c.value);
    }
}

// Three view regions for the cases below: 3 and 50 hold four numbers and 6 holds only two; the
// cases treat region 4 as empty.
class CommandLinkTest : public varntest::AtlasTest {
protected:
    void SetUp() override {
        AtlasTest::SetUp();
        varn2a::vregxy[3] = "100 200 300 400";
        varn2a::vregxy[50] = "1 2 3 4";
        varn2a::vregxy[6] = "5 6";
    }
};

// The date is the first number after "cx:" divided by ten (18150 gives 1815.0, 5000 gives 500.0),
// or 0 when there is none; each "d" key is counted and the last one sets the date. A "vr" index is
// truncated (3.9 reads region 3), and indexes 0, negative, 51 or more, or naming an empty region
// give no box. A region with two numbers gets zeros for the rest. A "cs" of 0 to 5 sets the
// scheme, also truncated. A later valid "vr" replaces the earlier one, but a later invalid "vr" or
// "cs" leaves it.
TEST_F(CommandLinkTest, EveryKey) {
    using Box = std::array<double, 4>;
    const struct {
        const char *target;
        double date;
        int dateKeys;
        std::optional<Box> box;
        std::optional<varn2a::Integer> scheme;
    } cases[] = {
        {"cx:17894", 1789.4, 0, {}, {}},
        {"cx:18150&vr=3&cs=5", 1815.0, 0, Box{100, 200, 300, 400}, 5},
        {"cx:18150&vr=50", 1815.0, 0, Box{1, 2, 3, 4}, {}},
        {"cx:18150&vr=3.9", 1815.0, 0, Box{100, 200, 300, 400}, {}},
        {"cx:18150&vr=6", 1815.0, 0, Box{5, 6, 0, 0}, {}},
        {"cx:18150&vr=0", 1815.0, 0, {}, {}},
        {"cx:18150&vr=-2", 1815.0, 0, {}, {}},
        {"cx:18150&vr=51", 1815.0, 0, {}, {}},
        {"cx:18150&vr=1e300", 1815.0, 0, {}, {}},
        {"cx:18150&vr=4", 1815.0, 0, {}, {}}, // an empty region
        {"cx:18150&vr=3&vr=50", 1815.0, 0, Box{1, 2, 3, 4}, {}},
        {"cx:18150&vr=3&vr=0", 1815.0, 0, Box{100, 200, 300, 400}, {}},
        {"cx:18150&d=17000", 1700.0, 1, {}, {}},
        {"cx:18150&d=17000&d=16000", 1600.0, 2, {}, {}},
        {"cx:18150&vr", 1815.0, 0, {}, {}},
        {"cx:18150&zoom=4", 1815.0, 0, {}, {}},
        {"cx:18150&vrx=3", 1815.0, 0, {}, {}},
        {"cx:18150&amp;vr=3", 1815.0, 0, {}, {}},
        {"cx:18150&cs=0", 1815.0, 0, {}, 0},
        {"cx:18150&cs=6", 1815.0, 0, {}, {}},
        {"cx:18150&cs=-1", 1815.0, 0, {}, {}},
        {"cx:18150&cs=2&cs=9", 1815.0, 0, {}, 2},
        {"cx:18150&cs=4.7", 1815.0, 0, {}, 4},
        {"cx:&vr=3", 0.0, 0, Box{100, 200, 300, 400}, {}},
        {"cx:", 0.0, 0, {}, {}},
        {"cx:5000", 500.0, 0, {}, {}},
        {"intro?cx:18150", 1815.0, 0, {}, {}},
        {"18150&cs=1", 1815.0, 0, {}, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.target);
        // Text before "cx:" is skipped, and a target without it is read from its start. "&amp;" is
        // no separator, and keys with no "=" or with an unknown name are ignored.
        const varn2a::CommandLink l = varn2a::readCommandLink(c.target);
        EXPECT_DOUBLE_EQ(l.date, c.date);
        EXPECT_EQ(l.dateKeys, c.dateKeys);
        EXPECT_EQ(l.box, c.box);
        EXPECT_EQ(l.scheme, c.scheme);
    }
}

} // namespace
