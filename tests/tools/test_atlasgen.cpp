/*
 * Tests the atlas generator. The build's resource folder must match the library's default atlas of
 * seed 1, and the large atlas must stay within the active-border limit. Separate runs must give
 * the same bytes for the same seed. Further tests check every resource path and the nine
 * compass-rose files, reading written files back through the program's resource reader, the
 * colours of the overview pictures, and the palette and chapter rules. Each test builds its atlas
 * with generate from a size and a seed.
 */
#include "tests/tools/test_atlasgen.h"

#include "tests/support.h"
#include "tools/atlasgen/checker.h"
#include "tools/atlasgen/palette.h"

#include "store/resources.h"
#include "store/state.h"
#include "store/text.h"

#include <QImage>

#include <cstdlib>
#include <filesystem>
#include <set>

using namespace atlasgen;
using atlasgentest::generate;
using atlasgentest::splitLines;

namespace {

// Decodes image bytes, with the format detected from their content, and converts them to RGB32 so
// that pixels read as 32-bit words.
QImage picture(const std::string &bytes) {
    return QImage::fromData(reinterpret_cast<const uchar *>(bytes.data()), int(bytes.size())).convertToFormat(QImage::Format_RGB32);
}

// Collects the raw 32-bit words, alpha included, so img must hold 32 bits per pixel, as picture
// makes it.
std::set<std::uint32_t> coloursOf(const QImage &img) {
    std::set<std::uint32_t> out;
    for (int y = 0; y < img.height(); ++y) {
        const auto *row = reinterpret_cast<const std::uint32_t *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) out.insert(row[x]);
    }
    return out;
}

} // namespace

// The build runs the program; the library gives the same bytes in this process: the atlas depends
// on size and seed alone, and the writer puts every file where the reader looks for it.
TEST(AtlasGen, TheBuildsAtlasIsTheDefaultAtlasOfSeedOne) {
    const Atlas atlas = generate(AtlasSize::Default, 1);
    const FileMap onDisk = readResourceFolder(atlasgentest::builtResources());
    // The folder holds exactly the resources plus the top-level files. The loops below require
    // each of them to have identical bytes.
    EXPECT_EQ(onDisk.size(), atlas.resources.size() + atlas.topFiles.size());
    for (const auto &[key, plain] : atlas.resources) {
        ASSERT_TRUE(onDisk.count(key)) << key;
        EXPECT_TRUE(onDisk.at(key) == plain) << key;
    }
    for (const auto &[name, bytes] : atlas.topFiles) {
        ASSERT_TRUE(onDisk.count(name)) << name;
        EXPECT_TRUE(onDisk.at(name) == bytes) << name;
    }
    // Rich enough to look like an atlas, within every limit.
    const AtlasStats &s = atlas.stats;
    EXPECT_GE(s.polities, 200);
    EXPECT_GE(s.borders, 2000);
    EXPECT_GE(s.regions, 1000);
    EXPECT_GE(s.places, 300);
    EXPECT_GE(s.cities, 200);
    EXPECT_GE(s.headlines, 200);
    EXPECT_LE(s.maxActiveBorders, 20000);
    EXPECT_LE(s.maxActivePoints, 30000);
}

// The large atlas comes close to the limit of active borders at its busiest dates, and stays
// within it at every step either way, a step's new borders counted before those it ends.
TEST(AtlasGen, TheLargeAtlasStaysWithinTheActiveBordersAtEveryStep) {
    // The large atlas must exceed 19000 active borders at its busiest step without passing the
    // program's limit.
    const Atlas atlas = generate(AtlasSize::Large, 1);
    EXPECT_GT(atlas.stats.maxActiveBorders, 19000);
    EXPECT_LE(atlas.stats.maxActiveBorders, int(varn2a::kMaxActiveBorders));
}

// Two runs of the program: text drawn with large fonts may differ between a first and a later
// drawing inside one process (glyph caches), never between runs.
TEST(AtlasGen, SameSeedGivesTheSameBytesAnotherSeedOthers) {
    varntest::TempDir a, b, c;
    // Runs the built tool three times into separate folders, twice with seed 5 and once with seed
    // 6. A nonzero exit status fails the test.
    const std::string tool = std::string(VARNHOLT_BIN_DIR) + "/varnholt-atlasgen --size small";
    for (const auto &[dir, seed] : {std::pair{&a, 5}, std::pair{&b, 5}, std::pair{&c, 6}})
        ASSERT_EQ(std::system((tool + " --seed " + std::to_string(seed) + " --out " +
                               dir->path.string() + " >/dev/null")
                                  .c_str()),
                  0);
    std::size_t files = 0;
    for (const auto &e : std::filesystem::recursive_directory_iterator(a.path)) {
        if (!e.is_regular_file()) continue;
        ++files;
        const auto rel = std::filesystem::relative(e.path(), a.path);
        EXPECT_TRUE(varntest::readFile(e.path()) == varntest::readFile(b.path / rel)) << rel;
    }
    // 134 resource files plus the 9 compass-rose files.
    EXPECT_EQ(files, 134u + 9u);
    // These sample files must change with the seed; the other files are not compared between seeds
    // 5 and 6.
    for (const char *key : {"bdr2.txt", "pt1.txt", "geo2.txt", "cnam1.txt", "en/places.mit", "im/vureg1.png"})
        EXPECT_TRUE(varntest::readFile(a.path / key) != varntest::readFile(c.path / key)) << key;
}

TEST(AtlasGen, HoldsEveryResourceOfTheTableAndTheCompassRose) {
    const Atlas a = generate(AtlasSize::Small, 2);
    std::set<std::string> keys;
    for (const auto &[key, content] : a.resources) keys.insert(key);
    const auto &paths = varn2a::resourcePaths();
    EXPECT_EQ(keys, std::set<std::string>(paths.begin(), paths.end()));
    // The nine top-level files are btn0f.bmp to btn8f.bmp, one rose of 54 × 54 for each pointer
    // position.
    ASSERT_EQ(a.topFiles.size(), 9u);
    for (int k = 0; k <= 8; ++k) {
        const std::string name = "btn" + std::to_string(k) + "f.bmp";
        ASSERT_TRUE(a.topFiles.count(name)) << name;
        EXPECT_EQ(picture(a.topFiles.at(name)).size(), QSize(54, 54)) << name;
    }
    EXPECT_EQ(picture(a.resources.at("im\\quon-el-full.png")).size(), QSize(600, 245));
}

class AtlasGenOnDisk : public varntest::AtlasTest {};

// Written scrambled at the files of their resource paths, the compass rose plain: the resource
// reader of the program gives back every plain content.
TEST_F(AtlasGenOnDisk, TheResourceReaderOpensWhatWasWritten) {
    const Atlas a = generate(AtlasSize::Small, 3);
    varntest::TempDir dir;
    writeAtlas(a, dir.path);
    EXPECT_TRUE(varntest::readFile(dir.path / "bdr2.txt") != a.resources.at("bdr2.txt"));
    EXPECT_TRUE(varntest::readFile(dir.path / "btn3f.bmp") == a.topFiles.at("btn3f.bmp"));
    FileMap all = a.resources;
    all.insert(a.topFiles.begin(), a.topFiles.end());
    EXPECT_TRUE(readResourceFolder(dir.path) == all);
    // A folder of plain files (as the resource tool unpacks it) reads the same when not scrambled.
    varntest::TempDir plain;
    // resourceFile gives the path of a key below the folder. The false argument makes
    // readResourceFolder read the files unscrambled.
    for (const auto &[key, content] : a.resources) varntest::writeFile(varn2a::resourceFile(plain.path, key), content);
    EXPECT_TRUE(readResourceFolder(plain.path, false) == a.resources);

    varn2a::setResourceFolder(dir.path);
    varn2a::FillCfileList();
    for (const std::string &key : varn2a::resourcePaths()) {
        // Splits each key at its first backslash into the folder and file name that OpenThisFile
        // takes. A key with no backslash has an empty folder.
        const std::size_t slash = key.find('\\');
        const std::string folder = slash == std::string::npos ? "" : key.substr(0, slash);
        const std::string name = slash == std::string::npos ? key : key.substr(slash + 1);
        varn2a::OpenThisFile(name, folder, false, true);
        EXPECT_TRUE(varn2a::filestring == a.resources.at(key)) << key;
        varn2a::fileClose();
    }
    EXPECT_TRUE(seam.messages.empty());
    EXPECT_EQ(varn2a::GetPNGimage("vureg2.png").size(), QSize(250, 250));
    // GetLine returns the first line of the German places file, its title.
    varn2a::OpenThisFile("places.mit", "de", true, true);
    EXPECT_EQ(varn2a::GetLine(), "Orte des Atlas");
    varn2a::fileClose();
}

// Reads the scheme colours from clrs.txt, with r, g and b after the ':', and the member indices
// from eus.txt. Every pixel of overview pictures 1 and 3 must be a fill of its scheme, its water
// or lake colour, or the blank colour.
TEST(AtlasGen, OverviewPicturesUseTheColoursOfTheirSchemes) {
    const Atlas a = generate(AtlasSize::Small, 4);
    std::vector<Rgb> clrs(257);
    int k = 0;
    for (const std::string &l : splitLines(a.resources.at("clrs.txt"))) {
        const auto f = varn2a::splitOn(std::string_view(l).substr(l.find(':') + 1), ',');
        // k counts lines from 1, so line n fills clrs[n] and index 0 stays unused.
        clrs[std::size_t(++k)] = {int(varn2a::intval(f[0])), int(varn2a::intval(f[1])), int(varn2a::intval(f[2]))};
    }
    std::set<int> eu;
    for (const std::string &l : splitLines(a.resources.at("eus.txt"))) eu.insert(int(varn2a::intval(l.substr(0, l.find(':')))));
    ASSERT_FALSE(eu.empty());
    const std::uint32_t blank = gammaColor(clrs[kBlankIndex]).argb();
    std::set<std::uint32_t> political, pale, members;
    for (int i = 1; i <= 256; ++i) {
        political.insert(gammaColor(clrs[std::size_t(i)]).argb());
        pale.insert(nearWhite(i).argb());
        if (eu.count(i)) members.insert(gammaColor(clrs[std::size_t(i)]).argb());
    }
    const std::uint32_t water0 = gammaColor({48, 112, 160}).argb(), lake0 = gammaColor({92, 128, 186}).argb();
    const std::uint32_t water1 = gammaColor({187, 187, 192}).argb(), lake1 = gammaColor({212, 212, 214}).argb();
    struct Case {
        int group;
        const std::set<std::uint32_t> *fills;
        std::uint32_t water, lake;
    };
    for (const Case &c : {Case{1, &political, water0, lake0}, Case{3, &pale, water1, lake1}}) {
        const QImage img = picture(a.resources.at("im\\vureg" + std::to_string(c.group) + ".png"));
        ASSERT_EQ(img.size(), QSize(250, 250));
        // The top-left pixel must be sea. The alpha byte is forced on the expected colour so it
        // matches the RGB32 pixel.
        EXPECT_EQ(reinterpret_cast<const std::uint32_t *>(img.constScanLine(0))[0], c.water | 0xFF000000u);
        for (std::uint32_t colour : coloursOf(img))
            EXPECT_TRUE(c.fills->count(colour) || colour == c.water || colour == c.lake || colour == blank)
                << "vureg" << c.group << " colour " << std::hex << colour;
    }
    // The EU scheme: political colours for members only, pale ones for the rest.
    const std::set<std::uint32_t> eus = coloursOf(picture(a.resources.at("im\\vureg4.png")));
    // Records whether any member colour appears, so a picture that is all pale fails.
    bool member = false;
    for (std::uint32_t colour : eus) {
        member = member || members.count(colour);
        EXPECT_TRUE(members.count(colour) || pale.count(colour) || colour == water1 || colour == lake1 || colour == blank)
            << std::hex << colour;
    }
    EXPECT_TRUE(member);
}

// gammaChannel maps 0 and 255 to themselves and darkens middle and low values: 128 becomes 95, 10
// becomes 2 and 5 drops to 0. Each nearWhite case stays within five steps of 229 in every channel,
// while neighbouring indices still give different colours.
TEST(AtlasGenPalette, GammaAndNearWhiteFollowTheMapsRules) {
    EXPECT_EQ(gammaChannel(255), 255);
    EXPECT_EQ(gammaChannel(0), 0);
    EXPECT_EQ(gammaChannel(128), 95);
    EXPECT_EQ(gammaChannel(10), 2);
    EXPECT_EQ(gammaChannel(5), 0);
    EXPECT_EQ(gammaColor({200, 100, 50}), varn2a::Color::rgb(180, 66, 24));
    EXPECT_EQ(nearWhite(1), varn2a::Color::rgb(229, 229, 229));
    EXPECT_EQ(nearWhite(2), varn2a::Color::rgb(229, 229, 230));
    EXPECT_EQ(nearWhite(8), varn2a::Color::rgb(229, 230, 229));
    EXPECT_EQ(nearWhite(50), varn2a::Color::rgb(230, 229, 229));
    EXPECT_EQ(nearWhite(256), varn2a::Color::rgb(234, 230, 232));
}

// 27 chapters are numbered 150 to 176, the first spanning 1000 to 1081. Line i of hta1.txt holds
// the first year of chapter i times ten and the chapter number, so 1082 for chapter 151 gives
// "10820,151".
TEST(AtlasGen, ChaptersFollowTheBoundaryYearsOfTheNarration) {
    const std::vector<ChapterSpan> spans = chapterSpans();
    ASSERT_EQ(spans.size(), 27u);
    struct Case {
        std::size_t index;
        int number, first, last;
    };
    for (const Case &c : {Case{0, 150, 1000, 1081}, Case{1, 151, 1082, 1180}, Case{3, 153, 1266, 1350},
                          Case{12, 162, 1790, 1794}, Case{18, 168, 1887, 1915}, Case{26, 176, 1997, 2005}}) {
        EXPECT_EQ(spans[c.index].number, c.number);
        EXPECT_EQ(spans[c.index].first, c.first);
        EXPECT_EQ(spans[c.index].last, c.last);
    }
    const Atlas a = generate(AtlasSize::Small, 2);
    const auto hta = splitLines(a.resources.at("hta1.txt"));
    ASSERT_EQ(hta.size(), 27u);
    EXPECT_EQ(hta[0], "10000,150");
    EXPECT_EQ(hta[1], "10820,151");
    EXPECT_EQ(hta[26], "19970,176");
}
