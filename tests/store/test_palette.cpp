#include "tests/support.h"

#include "store/loaders.h"
#include "tests/store/loader_support.h"

#include <set>

using namespace varn2a;
using varntest::crlfText;
using varntest::installResources;
using varntest::ScriptedRandom;

namespace {

constexpr Color kWhite = Color::hex(0xFFFFFF);
constexpr Color kBlack = Color::hex(0x000000);

class PaletteTest : public varntest::AtlasTest {
protected:
    // Builds the palettes from these clrs.txt lines with scripted draws.
    void load(const std::vector<std::string> &lines, std::deque<std::int64_t> draws = {},
              double g = 0.7) {
        installResources({{"clrs.txt", crlfText(lines)}});
        rng = std::make_shared<ScriptedRandom>(std::move(draws));
        grandom = rng;
        varn2a::gamma = g;
        loadPalettes();
    }
    std::shared_ptr<ScriptedRandom> rng;
};

TEST_F(PaletteTest, GammaCorrection) {
    const struct {
        double gamma;
        Integer r, g, b;
        Color want;
    } cases[] = {
        {0.7, 255, 255, 255, kWhite},
        {0.7, 0, 0, 0, kBlack},
        {0.3, 255, 255, 255, kWhite},
        {0.7, 200, 100, 50, Color::rgb(180, 66, 24)},
        {0.7, 128, 10, 5, Color::rgb(95, 2, 0)},
        {0.7, 117, 115, 120, Color::rgb(83, 81, 86)},
        // within 0.001 of 1: unchanged; beyond it: corrected (truncated, not rounded)
        {1.0005, 128, 10, 5, Color::rgb(128, 10, 5)},
        {0.9995, 128, 10, 5, Color::rgb(128, 10, 5)},
        {0.998, 128, 10, 254, Color::rgb(127, 9, 253)},
        // channels outside 0..255 are clamped before the correction
        {0.7, -5, 300, 128, Color::rgb(0, 255, 95)},
    };
    for (const auto &c : cases) {
        varn2a::gamma = c.gamma;
        EXPECT_EQ(RGBgamma(c.r, c.g, c.b), c.want)
            << c.gamma << " " << c.r << "," << c.g << "," << c.b;
    }
}

TEST_F(PaletteTest, ColourSetsAndSingleColours) {
    load({"1: 10,20,30", "2: 40,50,60", "end"});
    const struct {
        const char *name;
        Color got, want;
    } cases[] = {
        {"watercolor0", watercolor0, Color::rgb(23, 78, 131)},
        {"watercolor1", watercolor1, Color::rgb(163, 163, 170)},
        {"lakecolor0", lakecolor0, Color::rgb(59, 95, 162)},
        {"lakecolor1", lakecolor1, Color::rgb(195, 195, 198)},
        {"coastcolor0", coastcolor0, Color::rgb(13, 35, 95)},
        {"coastcolor1", coastcolor1, Color::rgb(59, 59, 60)},
        {"rivercolor0", rivercolor0, Color::rgb(13, 48, 131)},
        {"rivercolor1", rivercolor1, Color::rgb(59, 59, 60)},
        {"bordercolor0", bordercolor0, kBlack},
        {"bordercolor1", bordercolor1, kBlack},
        {"watercolor", watercolor, watercolor0},
        {"lakecolor", lakecolor, lakecolor0},
        {"coastcolor", coastcolor, coastcolor0},
        {"rivercolor", rivercolor, rivercolor0},
        {"bordercolor", bordercolor, kBlack},
        {"placenamecolor", placenamecolor, kBlack},
        {"citynamecolor", citynamecolor, Color::rgb(13, 13, 13)},
    };
    for (const auto &c : cases) EXPECT_EQ(c.got, c.want) << c.name;
}

TEST_F(PaletteTest, CurrentPaletteIsThePoliticalOneAndBlankGreyItsSeventhEntry) {
    std::vector<std::string> lines;
    for (int l = 1; l <= 256; ++l)
        lines.push_back(std::to_string(l) + ": " + std::to_string(l % 200) + "," +
                        std::to_string((l * 7) % 256) + "," + std::to_string((l * 13) % 256));
    load(lines);
    for (Integer n = 1; n <= 256; ++n) EXPECT_EQ(clrlist[n], clrlist0[n]) << n;
    EXPECT_EQ(clrlist0[7], RGBgamma(7, 49, 91));
    EXPECT_EQ(blankgrey, clrlist0[7]);
    EXPECT_EQ(clrlist0[256], RGBgamma(56, 0, 0)); // a full table needs no stop line
}

TEST_F(PaletteTest, GreyOfLineTwelveWithItsDraws) {
    // Eleven white lines draw nothing, so line 12 takes the first three draws.
    std::vector<std::string> lines(11, "255,255,255");
    lines.push_back("12: 200,100,50");
    lines.push_back("stop");
    load(lines, {1, -2, 3});
    EXPECT_EQ(clrlist0[12], Color::rgb(180, 66, 24));
    EXPECT_EQ(clrlist1[12], Color::rgb(83, 81, 86));
    for (Integer l = 1; l <= 11; ++l) {
        EXPECT_EQ(clrlist0[l], kWhite);
        EXPECT_EQ(clrlist1[l], kWhite);
    }
}

TEST_F(PaletteTest, GreyChannelsAreClampedAfterTheirSums) {
    // gamma 1: the grey entry shows the clamped channels themselves
    const struct {
        const char *line;
        std::deque<std::int64_t> draws;
        Color political, grey;
    } cases[] = {
        // G and B are formed from the unclamped R = 257
        {"254,254,254", {3, -1, -5}, Color::rgb(254, 254, 254), Color::rgb(255, 255, 252)},
        // R = -2 clamps to 0; G = -2 + 3, B = -2 + 1
        {"1,1,1", {-3, 3, 1}, Color::rgb(1, 1, 1), Color::rgb(0, 1, 0)},
        // channels outside 0..255 are clamped on reading: 255,0,128 with average 127
        {"300,-20,128", {0, 0, 0}, Color::rgb(255, 0, 128), Color::rgb(127, 127, 127)},
        // clamped to white: white in both palettes
        {"400,300,256", {}, kWhite, kWhite},
        // label and further fields ignored
        {"x: 10 , 20, 30, 99", {2, 0, 1}, Color::rgb(10, 20, 30), Color::rgb(22, 22, 23)},
    };
    for (const auto &c : cases) {
        resetState();
        load({c.line, "stop"}, c.draws, 1.0);
        EXPECT_EQ(clrlist0[1], c.political) << c.line;
        EXPECT_EQ(clrlist1[1], c.grey) << c.line;
    }
}

TEST_F(PaletteTest, WhiteLineConsumesNoDraw) {
    load({"255,255,255", "100,100,100", "stop"}, {1, 2, 3}, 1.0);
    EXPECT_EQ(clrlist1[1], kWhite);
    EXPECT_EQ(clrlist1[2], Color::rgb(101, 103, 104));
}

TEST_F(PaletteTest, TableEndsAtStopLineOrEndOfFile) {
    const struct {
        int colourLines;
        bool stopLine;
    } cases[] = {{199, true}, {199, false}, {3, false}, {0, true}};
    for (const auto &c : cases) {
        resetState();
        std::vector<std::string> lines;
        for (int l = 1; l <= c.colourLines; ++l) lines.push_back("10,20," + std::to_string(l));
        if (c.stopLine) {
            lines.push_back("end of table");
            lines.push_back("7,7,7"); // after the stop: never read
        }
        load(lines);
        const Integer end = c.colourLines + 1;
        for (Integer l = 1; l < end; ++l) ASSERT_EQ(clrlist0[l], RGBgamma(10, 20, l)) << l;
        // the entry of the stop (or of the end of the file) is white in both palettes
        EXPECT_EQ(clrlist0[end], kWhite) << c.colourLines;
        EXPECT_EQ(clrlist1[end], kWhite) << c.colourLines;
        // the entries after it keep black: the file is not read again from its first line
        for (Integer l = end + 1; l <= 256; ++l) ASSERT_EQ(clrlist0[l], kBlack) << l;
    }
}

TEST_F(PaletteTest, MissingTableReportsAndLeavesEntryOneWhite) {
    installResources({});
    grandom = std::make_shared<RandomGenerator>(7);
    varn2a::gamma = 0.7;
    loadPalettes();
    ASSERT_EQ(seam.messages, std::vector<std::string>{"Error 1: (clrs.txt is missing or empty)"});
    EXPECT_EQ(clrlist0[1], kWhite);
    EXPECT_EQ(clrlist1[1], kWhite);
    EXPECT_EQ(clrlist0[2], kBlack);
    EXPECT_EQ(clrlist2[1], Color::rgb(229, 229, 229));
    EXPECT_EQ(watercolor, Color::rgb(23, 78, 131));
}

TEST_F(PaletteTest, LineWithTooFewChannelsFails) {
    installResources({{"clrs.txt", crlfText({"1: 10,20,30", "2: 40,50"})}});
    grandom = std::make_shared<RandomGenerator>(1);
    varn2a::gamma = 0.7;
    varntest::expectDataFailure([] { loadPalettes(); }, "clrs.txt", 2, "3 colour channels");
}

TEST_F(PaletteTest, DuplicateGreysAreJitteredAgainstTheCurrentValues) {
    // Three lines with the grey 100 (draws 0); entries after the stop are black and are jittered
    // by the draws left (0), after these three.
    load({"100,100,100", "99,100,101", "102,98,100", "stop"},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, // the three greys
          1, 0, 0,                   // pass 1, z = 1: entry 2 -> 101,100,100
          1, 0, 0,                   // z = 1: entry 3 -> 101,100,100
          0, 1, 0},                  // z = 2: entry 3 equals the new entry 2 -> 101,101,100
         1.0);
    EXPECT_EQ(clrlist1[1], Color::rgb(100, 100, 100));
    EXPECT_EQ(clrlist1[2], Color::rgb(101, 100, 100));
    EXPECT_EQ(clrlist1[3], Color::rgb(101, 101, 100));
    EXPECT_EQ(clrlist1[4], kWhite);
    EXPECT_EQ(rng->left(), 0u);
}

TEST_F(PaletteTest, DeduplicationStopsAfterAPassWithoutReplacement) {
    // A full table of distinct greys 0..254 and white: one pass, no draw beyond the greys' own.
    std::vector<std::string> lines;
    for (int v = 0; v <= 255; ++v)
        lines.push_back(std::to_string(v) + "," + std::to_string(v) + "," + std::to_string(v));
    load(lines, {}, 1.0);
    EXPECT_EQ(rng->asked, 3 * 255);
    // white entries never take part: two white lines stay white, equal as they are
    resetState();
    lines[0] = lines[1] = "255,255,255";
    load(lines, {}, 1.0);
    EXPECT_EQ(rng->asked, 3 * 253);
    EXPECT_EQ(clrlist1[1], kWhite);
    EXPECT_EQ(clrlist1[2], kWhite);
}

TEST_F(PaletteTest, DeduplicationRunsAtMostSixPasses) {
    // 255 equal black entries after the stop: every pass replaces (zero jitter), six passes.
    load({"stop"}, {}, 1.0);
    const int perPass = 255 * 254 / 2; // pairs among entries 2..256, all black
    EXPECT_EQ(rng->asked, 6 * 3 * perPass);
}

TEST_F(PaletteTest, NearWhitePalette) {
    load({"stop"});
    const struct {
        Integer k;
        Color want;
    } cases[] = {{1, Color::rgb(229, 229, 229)},
                 {2, Color::rgb(229, 229, 230)},
                 {8, Color::rgb(229, 230, 229)},
                 {50, Color::rgb(230, 229, 229)},
                 {256, Color::rgb(234, 230, 232)}};
    for (const auto &c : cases) EXPECT_EQ(clrlist2[c.k], c.want) << c.k;
    std::set<std::uint32_t> seen;
    for (Integer k = 1; k <= 256; ++k) seen.insert(clrlist2[k].argb());
    EXPECT_EQ(seen.size(), 256u);
    EXPECT_EQ(clrlist2[0], kBlack);
}

} // namespace
