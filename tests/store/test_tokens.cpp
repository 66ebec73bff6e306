/*
 * Checks how date-keyed change tokens are written into the DChanges slots and read back. Each
 * append turns a history string, such as "i17000" letter tokens or "15000,12" fill tokens, into
 * code-id tokens, each ended by a blank, in the slot of its date minus 10000. Dates without a slot
 * throw IndexFailure. ChangeBatch gathers the same tokens and writes them on flush, while
 * readSlot, readChangePiece and the history readers parse them back under one strict set of field
 * rules.
 */
#include "tests/support.h"

#include "store/datafile.h"
#include "store/tokens.h"

using namespace varn2a;

namespace {

class TokensTest : public varntest::AtlasTest {};

// slot index -> expected slot text
using Slots = std::vector<std::pair<std::int64_t, std::string>>;

void expectSlots(const Slots &want) {
    for (const auto &[slot, text] : want) EXPECT_EQ(DChanges[slot], text) << "slot " << slot;
}

TEST_F(TokensTest, WorkedExamples) {
    // Each letter token goes to the slot of its date minus 10000 as 'b', the letter and the id:
    // u17505 lands in slot 7505 as "bu42 ".
    appendBorderTokens(42, "i17000 u17505 k18000");
    expectSlots({{7000, "bi42 "}, {7505, "bu42 "}, {8000, "bk42 "}});
    // The fixture resets only around the whole test, so each example clears the slots itself.
    resetState();
    // A fill token names the palette from the previous token (0 at first) to this one: 0 to 12 is
    // "pi", 12 to 14 is "pc", and 14 to 0 is "po".
    appendFillTokens(9, "15000,12 16000,14 17000,0 18000,14");
    expectSlots({{5000, "pi9:0,12 "}, {6000, "pc9:12,14 "}, {7000, "po9:14,0 "},
                 {8000, "pi9:0,14 "}});
    resetState();
    appendPlaceNameTokens(12, "i15000 o16000");
    expectSlots({{5000, "ni12 "}, {6000, "no12 "}});
    resetState();
    appendEUToken(5, "i19580");
    expectSlots({{9580, "ei5 "}});
    resetState();
    // The city's second token goes one past its end date: 18000 gives slot 8001.
    appendCityTokens(3, 17000, 18000);
    expectSlots({{7000, "cc3 "}, {8001, "cc3 "}});
    resetState();
    appendHeadlineToken(17000, 305);
    expectSlots({{7000, "hd6 "}});
    resetState();
    appendNarrationToken(17000, " 12 ");
    expectSlots({{7000, "ha12 "}});
}

TEST_F(TokensTest, RegionHistoryOfTheLoaderExample) {
    appendFillTokens(5, "15000,7 15300,9 16000,0 16200,4 16300,4");
    expectSlots({{5000, "pi5:0,7 "}, {5300, "pc5:7,9 "}, {6000, "po5:9,0 "}, {6200, "pi5:0,4 "},
                 {6300, "pc5:4,4 "}});
}

TEST_F(TokensTest, FillHistoriesOutsideTheRulesYieldNoZeroFills) {
    appendFillTokens(3, "15000,0 15100,0 15200,6 15300,0 15400,0");
    // A change from 0 to 0 writes nothing, so the slots of those dates stay empty.
    expectSlots({{5000, ""}, {5100, ""}, {5200, "pi3:0,6 "}, {5300, "po3:6,0 "}, {5400, ""}});
}

TEST_F(TokensTest, ClickNameTokensCarryThePreviousSource) {
    // The source is read after skipping the byte that follows the comma, so "-12" gives 12, and
    // each token carries the previous source as its old value.
    appendClickNameTokens(4, "15000,x42 16000,y-7 17000,-12");
    expectSlots({{5000, "zc4:0,42 "}, {6000, "zc4:42,-7 "}, {7000, "zc4:-7,12 "}});
    appendClickNameTokens(5, "15000,a9");
    expectSlots({{5000, "zc4:0,42 zc5:0,9 "}});
}

// The rows trace where the two city tokens land: an end of 20329 still gets its token at slot
// 10330 while an end of 20330 gets none, and starts of 10000 and 20300 write nothing at slots 0
// and 10300.
TEST_F(TokensTest, CityBounds) {
    const struct {
        std::int64_t d1, d2;
        Slots want;
    } cases[] = {
        {10000, 10500, {{0, ""}, {501, "cc1 "}}},
        {20300, 20310, {{10300, ""}, {10311, "cc1 "}}},
        {15000, 20329, {{5000, "cc1 "}, {10330, "cc1 "}}},
        {15000, 20330, {{5000, "cc1 "}, {10331, ""}}},
        {10001, 10000, {{1, "cc1 "}, {0, ""}}},
        {16000, 16000, {{6000, "cc1 "}, {6001, "cc1 "}}},
    };
    for (const auto &c : cases) {
        resetState();
        appendCityTokens(1, c.d1, c.d2);
        expectSlots(c.want);
    }
}

TEST_F(TokensTest, AppendOutsideTheChangeListFails) {
    // Date 10000 maps to slot 0 and date 60000 to slot 50000, while 9999 and 60001 have no slot.
    EXPECT_THROW(appendChange(9999, "bi1"), IndexFailure);
    EXPECT_THROW(appendChange(60001, "bi1"), IndexFailure);
    EXPECT_NO_THROW(appendChange(60000, "bi1"));
    EXPECT_EQ(DChanges[50000], "bi1 ");
    // Two blanks in a row make an empty token, which is refused like a bad date.
    EXPECT_THROW(appendBorderTokens(1, "i17000  o18000"), IndexFailure) << "empty token";
    // a date code at the far end of the integers has no slot either (and no overflow)
    EXPECT_THROW(appendBorderTokens(1, "i-9223372036854774966"), IndexFailure);
    EXPECT_THROW(appendFillTokens(1, "-9223372036854775808,4"), IndexFailure);
}

// Border and fill histories gathered in a batch and written at once leave every slot as the
// tokens appended one by one do: same tokens, same order, after what the slots held before.
TEST_F(TokensTest, BatchedTokensReadAsTokensAppendedOneByOne) {
    const struct {
        bool border;
        std::int64_t id;
        const char *history;
    } cases[] = {
        {true, 42, "i17000 u17505 k18000"},
        {false, 9, "15000,12 16000,14 17000,0 18000,14"},
        {true, 7, "i15000 o17000"},
        {false, 5, "15000,7 15300,9 16000,0 16200,4 16300,4"},
        {false, 3, "15000,0 15100,0 15200,6 15300,0 15400,0"},
        {true, 50000, "s10000 d60000"},
        {false, 150000, "10000,256 60000,0"},
        {true, 1, ""},
    };
    // Builds the same slots twice from the same pre-filled start, once appending directly and once
    // through a ChangeBatch.
    const auto run = [&](bool batched) {
        resetState();
        appendChange(17000, "ni3"); // a slot that holds tokens already
        appendChange(15000, "cc1");
        ChangeBatch batch;
        std::vector<FillToken> tokens;
        for (const auto &c : cases) {
            if (!batched) {
                if (c.border) appendBorderTokens(c.id, c.history);
                else appendFillTokens(c.id, c.history);
            } else if (c.border) {
                batch.addBorder(c.id, c.history);
            } else {
                // addFill takes tokens already read, so each history is first checked whole by
                // readSoundFillHistory.
                ASSERT_TRUE(readSoundFillHistory(c.history, tokens)) << c.history;
                batch.addFill(c.id, tokens);
            }
        }
        EXPECT_EQ(batch.empty(), !batched);
        batch.flush();
        EXPECT_TRUE(batch.empty());
    };
    run(false);
    std::vector<std::string> oneByOne;
    for (std::int64_t i = 0; i <= DChanges.capacity(); ++i) oneByOne.push_back(DChanges[i]);
    run(true);
    for (std::int64_t i = 0; i <= DChanges.capacity(); ++i)
        ASSERT_EQ(DChanges[i], oneByOne[std::size_t(i)]) << "slot " << i;
    // Slot 7000 shows the order: what it held before, then the tokens in case order.
    EXPECT_EQ(DChanges[7000], "ni3 bi42 po9:14,0 bo7 ");
}

TEST_F(TokensTest, ABatchRefusesADateWithoutSlotAndKeepsTheTokensBefore) {
    ChangeBatch batch;
    batch.addBorder(4, "i17000");
    // The refused call still keeps the tokens read before the faulty one: o18000 lands in slot
    // 8000 while i9999 throws.
    EXPECT_THROW(batch.addBorder(5, "o18000 i9999"), IndexFailure);
    EXPECT_THROW(batch.addBorder(6, "d60001"), IndexFailure);
    EXPECT_THROW(batch.addBorder(6, "i-9223372036854774966"), IndexFailure);
    EXPECT_THROW(batch.addBorder(6, "i17000  o18000"), IndexFailure) << "empty token";
    std::vector<FillToken> tokens;
    // The faulty history still leaves its tokens in the vector, and addFill writes the good first
    // one before throwing on 16000,x.
    EXPECT_FALSE(readSoundFillHistory("15000,3 16000,x", tokens));
    EXPECT_THROW(batch.addFill(7, tokens), IndexFailure);
    batch.flush();
    expectSlots({{7000, "bi4 bi6 "}, {8000, "bo5 "}, {5000, "pi7:0,3 "}, {6000, ""}});
}

// The one reading of a fill history calls sound exactly the histories in which the loader's rules
// find no fault.
TEST_F(TokensTest, ASoundFillHistoryIsOneWithoutFault) {
    const char *histories[] = {"15000,12 16000,0", "15000,0", "", "15000,12  16000,0",
                               "15000,12 15000,4", "16000,3 15000,4", "15000,257", "15000,01",
                               "15000,-1", "9999,3", "60001,3", "15000", "15000,", " 15000,3",
                               "15000,3 ", "60000,256", "10000,1 10001,0 10002,256"};
    std::vector<FillToken> tokens;
    for (const char *h : histories) {
        const bool sound = readSoundFillHistory(h, tokens);
        // fillHistoryFault gives an empty text exactly when the history is sound, and a sound
        // history keeps one token per history token.
        EXPECT_EQ(sound, fillHistoryFault(h, true).empty()) << '"' << h << '"';
        if (sound) {
            EXPECT_EQ(tokens.size(), historyTokens(h).size()) << '"' << h << '"';
        }
    }
}

TEST_F(TokensTest, ReadingASlot) {
    // Pieces with an unknown code or no id ("xx5", "b", "e") are skipped, and "ha" keeps its
    // argument as text, leading zero included.
    const std::string slot = "bi42 pi9:0,12 xx5 ha012 zc3:-7,42 po4:12,0 b e hd6 ";
    const auto t = readSlot(slot);
    ASSERT_EQ(t.size(), 6u);
    EXPECT_EQ(t[0].code, ChangeCode::bi);
    EXPECT_EQ(t[0].id, 42);
    EXPECT_EQ(t[1].code, ChangeCode::pi);
    EXPECT_EQ(t[1].id, 9);
    EXPECT_EQ(t[1].oldv, 0);
    EXPECT_EQ(t[1].newv, 12);
    EXPECT_EQ(t[2].code, ChangeCode::ha);
    EXPECT_EQ(t[2].arg, "012");
    EXPECT_EQ(t[3].code, ChangeCode::zc);
    EXPECT_EQ(t[3].id, 3);
    EXPECT_EQ(t[3].oldv, -7);
    EXPECT_EQ(t[3].newv, 42);
    EXPECT_EQ(t[4].code, ChangeCode::po);
    EXPECT_EQ(t[4].id, 4);
    EXPECT_EQ(t[5].code, ChangeCode::hd);
    EXPECT_EQ(t[5].id, 6);
    EXPECT_TRUE(readSlot("").empty());
    EXPECT_EQ(readSlot("bi42 pi9:0,12 ").size(), 2u);
}

TEST_F(TokensTest, AllSeventeenCodesAreRead) {
    const char *codes[] = {"bi", "bo", "bs", "bk", "bu", "bd", "pi", "pc", "po",
                           "ei", "eo", "ni", "no", "cc", "zc", "hd", "ha"};
    for (const char *c : codes) {
        ChangeToken t;
        // Each code needs a number after it, and the parsed code must print back as the same two
        // letters.
        ASSERT_TRUE(readChangePiece(std::string(c) + "7", t)) << c;
        EXPECT_STREQ(changeCodeText(t.code), c);
    }
    ChangeToken t;
    EXPECT_FALSE(readChangePiece("bx7", t));
    EXPECT_FALSE(readChangePiece("bi", t));
}

TEST_F(TokensTest, HistoryReaders) {
    const LetterToken l = readLetterToken("u17505");
    EXPECT_EQ(l.letter, 'u');
    EXPECT_EQ(l.date, 17505);
    const FillToken f = readFillToken("17000,12");
    EXPECT_TRUE(f.hasComma);
    EXPECT_EQ(f.date, 17000);
    EXPECT_EQ(f.palette, "12");
    EXPECT_FALSE(readFillToken("17000").hasComma);
    const ClickToken c = readClickToken("17000,-42");
    EXPECT_EQ(c.date, 17000);
    // The source text drops the first byte after the comma, whatever it is, so "17000,x" leaves it
    // empty.
    EXPECT_EQ(c.source, "42") << "the byte after the comma is skipped, sign or not";
    EXPECT_EQ(readClickToken("17000,x").source, "");
    EXPECT_EQ(historyTokens("i1 o2").size(), 2u);
    EXPECT_TRUE(historyTokens("").empty());
}

// One strict reading of every field, for the loaders and the rebuild alike: a token that breaks
// it is not valid (the loaders refuse it; the rebuild applies nothing of it).
TEST_F(TokensTest, StrictFieldRules) {
    // The date must be all digits and 9999 is too early, while the palette must be a decimal from
    // 0 to 256 with no sign, blank or leading zero.
    const struct {
        const char *token;
        bool valid;
    } fills[] = {{"15000,0", true},   {"15000,256", true}, {"15000,1", true}, {"15000,00", false},
                 {"15000,-0", false}, {"15000,", false},   {"15000,7x", false}, {"15000,07", false},
                 {"15000,257", false}, {"1x15000,4", false}, {"9999,4", false}, {"15000, 4", false}};
    for (const auto &c : fills) EXPECT_EQ(readFillToken(c.token).valid, c.valid) << c.token;
    EXPECT_EQ(readFillToken("15000,256").paletteIndex, 256);

    const struct {
        const char *token;
        bool valid;
    } letters[] = {{"i15000", true}, {"i60000", true}, {"i60001", false}, {"i", false},
                   {"i1x16000", false}, {"i-15000", false}, {"i+15000", false}, {"", false}};
    for (const auto &c : letters) EXPECT_EQ(readLetterToken(c.token).valid, c.valid) << c.token;

    // Click sources may carry a sign after the skipped byte but must be whole numbers, and 10001
    // and -5001 fall outside the accepted range.
    const struct {
        const char *token;
        bool valid;
        std::int64_t source;
    } clicks[] = {{"16000,x42", true, 42}, {"16000,x-7", true, -7}, {"16000,+12", true, 12},
                  {"1x16000,x5", false, 0}, {"16000,x", false, 0}, {"16000,x4y2", false, 0},
                  {"16000,x10001", false, 0}, {"16000,x-5001", false, 0}, {"16000", false, 0}};
    for (const auto &c : clicks) {
        const ClickToken t = readClickToken(c.token);
        EXPECT_EQ(t.valid, c.valid) << c.token;
        if (c.valid) {
            EXPECT_EQ(t.sourceValue, c.source) << c.token;
        }
    }
    // A chapter is a non-empty run of digits, leading zero allowed, and ten digits are refused.
    EXPECT_TRUE(validChapter("160"));
    EXPECT_TRUE(validChapter("012"));
    EXPECT_FALSE(validChapter("160 bi7 pi3:0,9"));
    EXPECT_FALSE(validChapter(""));
    EXPECT_FALSE(validChapter("1234567890"));
}

} // namespace
