// The loaders' line reader against GetLine, the descrambling of long texts, the splitting of
// texts into pieces and the digit runs the number readers take.
#include "tests/store/loader_support.h"
#include "tests/support.h"

#include "store/datafile.h"
#include "store/resources.h"
#include "store/text.h"

#include <string>
#include <utility>
#include <vector>

using namespace varn2a;

namespace {

class DataFileTest : public varntest::AtlasTest {};

// Every line of text with the end flag and the reader position after it, read by GetLine.
struct Step {
    std::string line;
    bool ended;
    Integer position;
    bool operator==(const Step &) const = default;
};

std::vector<Step> byGetLine(const std::string &text) {
    filestring = text;
    filereadpos = 0;
    std::vector<Step> out;
    do {
        std::string l = GetLine();
        out.push_back({l, fileEOF(), filereadpos});
    } while (!fileEOF() && out.size() < 50);
    return out;
}

// The same text as a data file: OpenThisFile needs 10 bytes at least, so the texts are padded
// at their front.
std::vector<Step> byDataFile(const std::string &text) {
    varntest::installResources({{"x.txt", text}});
    filereadpos = -1;
    std::vector<Step> out;
    DataFile f("x.txt", "", false);
    std::string_view l;
    while (f.next(l) && out.size() < 50) {
        out.push_back({std::string(l), fileEOF(), filereadpos});
        EXPECT_EQ(f.line(), Integer(out.size()));
    }
    return out;
}

TEST_F(DataFileTest, LinesAndPositionsAsGetLineGivesThem) {
    const std::string pad = "0123456789"; // at the front of every text
    const char *tails[] = {
        "",                // no line end at all
        "\r\n",            // a final CR LF ends the last line
        "\r\n\r\n",        // ... and one more gives one empty line
        "\r",              // a lone CR at the end of the text stays in the line
        "\r\r\n",          // CR CR LF: the first CR belongs to the line
        "\n",              // a lone LF too
        "\nb\n",           // LF-only lines are one line
        "\r\nb",           // a last line without CR LF
        "\rb\r\nc",        // a lone CR inside a line
        "\r\n\r",          // an empty-looking last line holding one CR
        "\r\n\r\n\r\nx",   // empty lines in the middle
        "\r\nx\r\n\r\n",   // an empty last line after CR LF
        "\r\n\n\r\n",      // a line of one LF
    };
    for (const char *tail : tails) {
        const std::string text = pad + tail;
        const std::vector<Step> expected = byGetLine(text);
        EXPECT_EQ(byDataFile(text), expected) << '"' << text << '"';
        EXPECT_TRUE(filestring.empty()) << "closed with the file";
    }
}

TEST_F(DataFileTest, NextLineOnShortTexts) {
    const struct {
        const char *text;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {""}},
        {"\r\n", {""}},
        {"\r", {"\r"}},
        {"a\r\n", {"a"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\r\n\r\n", {"", ""}},
        {"a\rb", {"a\rb"}},
    };
    for (const auto &c : cases) {
        std::vector<std::string> got;
        std::size_t from = 0;
        bool ended = false;
        while (!ended && got.size() < 10) got.emplace_back(nextLine(c.text, from, ended));
        EXPECT_EQ(got, c.lines) << '"' << c.text << '"';
    }
}

TEST_F(DataFileTest, AFileReadAfterAnotherStartsAtItsFirstLine) {
    varntest::installResources({{"a.txt", "first line\r\nsecond line\r\n"},
                                {"b.txt", "other file\r\nlast"}});
    {
        DataFile f("a.txt", "", false);
        std::string_view l;
        ASSERT_TRUE(f.next(l));
        EXPECT_EQ(l, "first line");
        ASSERT_TRUE(f.next(l));
        EXPECT_EQ(l, "second line");
        EXPECT_FALSE(f.next(l)) << "no restart at line 1";
        EXPECT_EQ(l, "second line") << "untouched at the end";
    }
    DataFile g("b.txt", "", false);
    std::string_view l;
    ASSERT_TRUE(g.nextTrimmed(l));
    EXPECT_EQ(l, "other file");
    ASSERT_TRUE(g.next(l));
    EXPECT_EQ(l, "last");
    EXPECT_TRUE(fileEOF());
}

// The plain per-byte rule: byte k XOR the low 8 bits of xmask(1 + k mod Nxmasks).
std::string byteByByte(std::string s) {
    for (std::size_t k = 0; k < s.size(); ++k)
        s[k] = char(static_cast<unsigned char>(s[k]) ^
                    static_cast<unsigned char>(xmask[Integer(k % std::size_t(Nxmasks)) + 1] & 0xFF));
    return s;
}

TEST_F(DataFileTest, DescramblingLongTextsByteForByte) {
    struct Mask {
        Integer count;
        std::vector<Integer> values;
    };
    const Mask masks[] = {
        {9, {0x5A, 0xC3, 0x17, 0x9E, 0x61, 0x2D, 0xB8, 0x44, 0xF0}},
        {5, {0x101, 0x7F, 0x80, 0xFF, 0x3C}}, // bits above the low 8 do not count
        {1, {0xA5}},
        {25, {}}, // the whole mask array
    };
    // around the sizes where whole blocks of mask periods end
    const std::size_t sizes[] = {10, 63, 64, 65, 575, 576, 577, 1151, 1152, 1153, 4099, 100003};
    for (const Mask &m : masks) {
        Nxmasks = m.count;
        for (Integer i = 1; i <= m.count; ++i)
            xmask[i] = i - 1 < Integer(m.values.size()) ? m.values[std::size_t(i - 1)] : i * 37 + 11;
        for (std::size_t n : sizes) {
            std::string stored(n, '\0');
            for (std::size_t k = 0; k < n; ++k) stored[k] = char((k * 131 + n) & 0xFF);
            cfilelist["x.txt"] = stored;
            OpenThisFile("x.txt", "", false, true);
            ASSERT_EQ(filestring, byteByByte(stored)) << "mask of " << m.count << ", " << n << " bytes";
        }
    }
}

TEST_F(DataFileTest, NumberFieldsTakeTheFirstFieldsAndCountAll) {
    varntest::installResources({{"x.txt", "0123456789"}});
    const DataFile f("x.txt", "", false);
    const auto three = numberFields<3>(f, 4, "1 -2 x3 40 50");
    EXPECT_EQ(three, (std::array<Integer, 3>{1, -2, 3}));
    const auto blanks = numberFields<3>(f, 4, "7  8");
    EXPECT_EQ(blanks, (std::array<Integer, 3>{7, 0, 8})) << "two blanks give an empty field";
    varntest::expectDataFailure([&] { numberFields<4>(f, 4, "1 2 3"); }, "x.txt", 4,
                                "4 numbers expected, 3 found");
}

TEST(PieceSplitTest, PiecesOfATextAtOneSeparator) {
    const struct {
        const char *text;
        std::vector<std::string> pieces;
    } cases[] = {
        {"", {""}},
        {" ", {"", ""}},
        {"a", {"a"}},
        {"a b", {"a", "b"}},
        {"a  b ", {"a", "", "b", ""}},
        {" a", {"", "a"}},
        {"bi42 pi9:0,12 ", {"bi42", "pi9:0,12", ""}},
    };
    for (const auto &c : cases) {
        std::vector<std::string> got;
        forEachPiece(c.text, ' ', [&](std::string_view p) { got.emplace_back(p); });
        EXPECT_EQ(got, c.pieces) << '"' << c.text << '"';
    }
    // a visitor that returns false stops the walk
    std::vector<std::string> firstTwo;
    forEachPiece("a b c d", ' ', [&](std::string_view p) {
        firstTwo.emplace_back(p);
        return firstTwo.size() < 2;
    });
    EXPECT_EQ(firstTwo, (std::vector<std::string>{"a", "b"}));
}

TEST(DigitRunTest, RunsAroundEighteenDigits) {
    const struct {
        const char *text;
        std::int64_t value;
        bool fits;
    } cases[] = {
        {"999999999999999999", 999999999999999999, true},     // 18 digits
        {"1000000000000000000", 1000000000000000000, true},   // 19
        {"9223372036854775807", INT64_MAX, true},
        {"9223372036854775808", INT64_MAX, false},
        {"00000000000000000000042", 42, true},                // leading zeros
        {"-000000000000000000000", 0, true},
        {"x12345678901234567", 12345678901234567, true},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(intval(c.text), c.value) << c.text;
        EXPECT_EQ(intvalFits(c.text), c.fits) << c.text;
    }
    std::int64_t v = 0;
    EXPECT_TRUE(plainNumber("999999999999999999", 0, INT64_MAX, v));
    EXPECT_EQ(v, 999999999999999999);
    EXPECT_FALSE(plainNumber("9223372036854775808", 0, INT64_MAX, v));
}

} // namespace

namespace {

// Which histories the checks take: the sound ones give no fault, every other one names its first
// fault (a table over the rules, the common case and each way out of it).
TEST(HistoryCheckTest, SoundAndFaultyHistories) {
    using M = LetterMoves;
    const struct {
        const char *history;
        M moves;
        bool sound;
    } letters[] = {
        {"i17000", M::any, true},
        {"i17000 o18000 i19000", M::toggle, true},
        {"o17000", M::toggle, false},            // leaves what was never in
        {"i17000 i18000", M::toggle, false},     // in twice
        {"x17000", M::toggle, false},            // neither i nor o
        {"x17000", M::border, true},             // a border letter that changes nothing
        {"x17000", M::any, true},
        {"i17000 u17505 d17600 k18000", M::border, false}, // k from thin
        {"i17000 u17505 k18000", M::border, true},
        {"s17000 d17100 o17200 s17300", M::border, true},
        {"i18000 o17000", M::any, false},        // dates fall
        {"i17000 o17000", M::any, false},        // one tenth twice
        {"i17000  o18000", M::any, false},       // a doubled blank
        {"i17000 ", M::any, false},              // a blank at the end
        {"i", M::any, false},                    // no date
        {"i9999", M::any, false},                // no slot
        {"i60000", M::any, true},                // the last slot
        {"i60001", M::any, false},
        {"i+17000", M::any, false},
        {"i1700a", M::any, false},
        {"i99999999999999999999", M::any, false},
    };
    for (const auto &c : letters) {
        EXPECT_EQ(letterHistoryFault(c.history, false, c.moves).empty(), c.sound)
            << '"' << c.history << "\" moves " << int(c.moves);
    }
    EXPECT_TRUE(letterHistoryFault("", false).empty());
    EXPECT_FALSE(letterHistoryFault("", true).empty());

    const struct {
        const char *history;
        bool sound;
    } fills[] = {
        {"15000,7 15300,9 16000,0 16200,4", true},
        {"15000,256", true},
        {"15000,257", false},
        {"15000,07", false},   // a leading zero
        {"15000,", false},
        {"15000", false},      // no ","
        {",7", false},
        {"15000,7 15000,8", false},
        {"16000,7 15000,8", false},
        {"15000,7  16000,8", false},
        {"15000,-1", false},
        {"15000,0 16000,0", true}, // no tokens for them, but sound
    };
    for (const auto &c : fills)
        EXPECT_EQ(fillHistoryFault(c.history).empty(), c.sound) << '"' << c.history << '"';
    EXPECT_FALSE(fillHistoryFault("", true).empty());
}

} // namespace
