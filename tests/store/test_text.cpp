#include "store/text.h"

#include <gtest/gtest.h>

using varn2a::intval;

namespace {

TEST(IntvalTest, Table) {
    const struct {
        const char *text;
        std::int64_t value;
    } cases[] = {
        {"  42  ", 42}, {"-17", -17}, {"12a34", 34}, {"3,5", 5},  {"x-7", 7},
        {"-3-4", -4},   {"--5", -5},  {"+5", 5},     {"0012", 12}, {"7-", 0},
        {"-", 0},       {"", 0},      {" \t-8\r\n", -8}, {"abc", 0}, {"1 2", 2},
    };
    for (const auto &c : cases) EXPECT_EQ(intval(c.text), c.value) << '"' << c.text << '"';
}

TEST(IntvalTest, BeyondSixtyFourBitsDoesNotFail) {
    (void)intval("99999999999999999999999999999");
    (void)intval("-99999999999999999999999999999");
}

TEST(LeadingIntTest, Table) {
    EXPECT_EQ(varn2a::leadingInt("19580"), 19580);
    EXPECT_EQ(varn2a::leadingInt("-7x"), -7);
    EXPECT_EQ(varn2a::leadingInt("x7"), 0);
    EXPECT_EQ(varn2a::leadingInt(""), 0);
}

TEST(TrimTest, RemovesWhiteSpaceAtBothEnds) {
    EXPECT_EQ(varn2a::trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(varn2a::trim("   "), "");
}

} // namespace
