#include "tests/support.h"
#include "tools/atlastexts/texts.h"
#include "tools/atlastexts/texts_strings.h"

#include "store/failure.h"
#include "store/loaders.h"
#include "store/state.h"

#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every entry number the program reads: label word (1), options dialog (2-8, 10-23, 25, 42-45),
// export messages, caption and file name (26-28, 46), link line (33), open-ended dates (34),
// refused jump and go (39, 40), menus (21-23, 47-53, 55-63), language switch (64).
const std::vector<int> kReadNumbers = {1,  2,  3,  4,  5,  6,  7,  8,  10, 11, 12, 13, 14,
                                       15, 16, 17, 18, 19, 20, 21, 22, 23, 25, 26, 27, 28,
                                       33, 34, 39, 40, 42, 43, 44, 45, 46, 47, 48, 49, 50,
                                       51, 52, 53, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64};

class StringTableTest : public varntest::AtlasTest {
  protected:
    // The string table of lang as the program's text loader stores it (the other files of the
    // language are missing and give empty lists). Index 0 stays empty.
    std::vector<std::string> load(const std::string &lang) {
        varn2a::resetState();
        varntest::installResources({{lang + "\\varnstr.mit", atlasgen::stringTable(lang)}});
        varn2a::LanguageTag = lang;
        varn2a::loadtextdata();
        std::vector<std::string> entries;
        for (int n = 0; n <= varn2a::kMaxStrings; ++n) entries.push_back(varn2a::varnstring[n]);
        return entries;
    }
};

TEST_F(StringTableTest, EveryNumberTheProgramReadsHasText) {
    for (const char *lang : atlasgen::kLanguages) {
        const std::vector<std::string> e = load(lang);
        for (int n : kReadNumbers) {
            ASSERT_LT(static_cast<std::size_t>(n), e.size()) << lang;
            EXPECT_FALSE(e[n].empty()) << lang << " entry " << n;
        }
    }
}

TEST_F(StringTableTest, LoadedEntriesAreTheIntendedTexts) {
    for (const char *lang : atlasgen::kLanguages) {
        const std::vector<std::string> e = load(lang);
        for (int n = 1; n < static_cast<int>(e.size()); ++n)
            EXPECT_EQ(e[n], atlasgen::uiString(lang, n)) << lang << " entry " << n;
    }
}

TEST_F(StringTableTest, BlanksAtTheEndsOfEntriesSurviveLoading) {
    // The label word, the link-line prefix and the export caption end in a blank; the suffix of
    // open-ended dates begins with one.
    for (const char *lang : atlasgen::kLanguages) {
        const std::vector<std::string> e = load(lang);
        for (int n : {1, 33, 46}) EXPECT_EQ(e[n].back(), ' ') << lang << " entry " << n;
        EXPECT_EQ(e[34].front(), ' ') << lang;
        EXPECT_NE(e[1].front(), ' ') << lang; // the fix-up took the extra leading blank
    }
    EXPECT_EQ(load("de")[1], "zu ");
    EXPECT_EQ(load("el")[1], "κράτος: ");
}

TEST_F(StringTableTest, FileIsNumberedCrLfLinesOfValidUtf8WithinTheLimit) {
    for (const char *lang : atlasgen::kLanguages) {
        const std::string table = atlasgen::stringTable(lang);
        EXPECT_EQ(
            QString::fromUtf8(table.data(), static_cast<qsizetype>(table.size())).toStdString(),
            table)
            << lang;
        std::size_t lines = 0, start = 0;
        while (start < table.size()) {
            const std::size_t end = table.find("\r\n", start);
            ASSERT_NE(end, std::string::npos) << lang << ": last line without CR LF";
            const std::string line = table.substr(start, end - start);
            ++lines;
            EXPECT_EQ(line.rfind(std::to_string(lines) + "@\"", 0), 0u) << lang << ": " << line;
            EXPECT_EQ(line.back(), '"') << lang << ": " << line;
            EXPECT_EQ(line.find('\n'), std::string::npos);
            start = end + 2;
        }
        EXPECT_LE(lines, 1000u) << lang;
        EXPECT_GE(lines, 64u) << lang;
    }
}

TEST(StringTableLanguages, TheThreeLanguagesDifferAndOthersFail) {
    EXPECT_NE(atlasgen::stringTable("en"), atlasgen::stringTable("de"));
    EXPECT_NE(atlasgen::stringTable("de"), atlasgen::stringTable("el"));
    EXPECT_THROW(atlasgen::stringTable("fr"), varn2a::AtlasFailure);
    EXPECT_THROW(atlasgen::stringTable("EN"), varn2a::AtlasFailure);
}

} // namespace
