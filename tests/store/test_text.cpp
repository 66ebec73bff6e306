/*
 * Pins down by example how the text helpers turn strings into 64-bit integers. intval reads
 * loosely and never fails, and intvalFits tells whether that reading stayed in range. plainNumber
 * reads strictly within given bounds and reports success, and leadingInt reads a number at the
 * start of the text. Magnitudes beyond 64 bits saturate rather than wrap.
 */
#include "store/text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>

using varn2a::intval;

namespace {

// The rows trace intval: it takes the digits that end the trimmed text and negates them only when
// that text starts with a minus, so "-3-4" gives -4, "x-7" gives 7, and "7-", which ends in no
// digit, gives 0.
TEST(IntvalTest, Table) {
    const struct {
        const char *text;
        std::int64_t value;
    } cases[] = {
        {"  42  ", 42}, {"-17", -17}, {"12a34", 34}, {"3,5", 5},  {"x-7", 7},
        {"-3-4", -4},   {"--5", -5},  {"+5", 5},     {"0012", 12}, {"7-", 0},
        {"-", 0},       {"", 0},      {" \t-8\r\n", -8}, {"abc", 0}, {"1 2", 2},
    };
    // The quoted text in the failure message tells which row broke.
    for (const auto &c : cases) EXPECT_EQ(intval(c.text), c.value) << '"' << c.text << '"';
}

// Beyond 63 bits the value saturates: no wrap onto a small id or slot.
TEST(IntvalTest, BeyondSixtyFourBitsSaturates) {
    EXPECT_EQ(intval("99999999999999999999999999999"), INT64_MAX);
    EXPECT_EQ(intval("-99999999999999999999999999999"), -INT64_MAX);
    // 2^64 - 1 read with a leading minus saturates to -INT64_MAX instead of wrapping.
    EXPECT_EQ(intval("-18446744073709551615"), -INT64_MAX);
    EXPECT_EQ(intval("9223372036854775807"), INT64_MAX);
    EXPECT_TRUE(varn2a::intvalFits("9223372036854775807"));
    EXPECT_FALSE(varn2a::intvalFits("9223372036854775808"));
    EXPECT_FALSE(varn2a::intvalFits("x-18446744073709551617"));
    EXPECT_EQ(varn2a::leadingInt("-18446744073709551615x"), -INT64_MAX);
}

// The most negative 64-bit value is representable: it comes back as written, while one more
// digit's worth saturates as any number beyond 64 bits does.
TEST(IntvalTest, TheMostNegativeValueComesBackAsWritten) {
    EXPECT_EQ(intval("-9223372036854775808"), INT64_MIN);
    EXPECT_EQ(intval(" -0009223372036854775808 "), INT64_MIN);
    EXPECT_TRUE(varn2a::intvalFits("-9223372036854775808"));
    EXPECT_EQ(intval("-9223372036854775807"), -INT64_MAX);
    // One past the minimum saturates to -INT64_MAX, not INT64_MIN.
    EXPECT_EQ(intval("-9223372036854775809"), -INT64_MAX);
    EXPECT_FALSE(varn2a::intvalFits("-9223372036854775809"));
    // Only a minus sign at the start makes the value negative: without it 2^63 is beyond 64 bits.
    EXPECT_EQ(intval("x-9223372036854775808"), INT64_MAX);
    EXPECT_FALSE(varn2a::intvalFits("x-9223372036854775808"));
    EXPECT_EQ(varn2a::leadingInt("-9223372036854775808x"), INT64_MIN);
    std::int64_t v = 0;
    EXPECT_TRUE(varn2a::plainNumber("-9223372036854775808", INT64_MIN, INT64_MAX, v));
    EXPECT_EQ(v, INT64_MIN);
    // A lower bound one above the minimum rejects the same text, so the bounds are inclusive.
    EXPECT_FALSE(varn2a::plainNumber("-9223372036854775808", INT64_MIN + 1, INT64_MAX, v));
}

// The rows show that plainNumber is strict: digits with an optional leading minus, leading zeros
// allowed, but no plus, blank or other character, and the value must lie within lo..hi inclusive.
TEST(PlainNumberTest, Table) {
    const struct {
        const char *text;
        std::int64_t lo, hi;
        bool ok;
        std::int64_t value;
    } cases[] = {
        {"15000", 10000, 60000, true, 15000}, {"0015000", 10000, 60000, true, 15000},
        {"9999", 10000, 60000, false, 0},     {"1x16000", 10000, 60000, false, 0},
        {"+15000", 10000, 60000, false, 0},   {" 15000", 10000, 60000, false, 0},
        {"", 0, 9, false, 0},                 {"-7", -5000, 10000, true, -7},       {"-", -5000, 10000, false, 0},
        {"-7", 0, 10000, false, 0},           {"18446744073709551617", 0, INT64_MAX, false, 0},
    };
    for (const auto &c : cases) {
        std::int64_t v = 0;
        const bool ok = varn2a::plainNumber(c.text, c.lo, c.hi, v);
        EXPECT_EQ(ok, c.ok) << '"' << c.text << '"';
        if (ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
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
