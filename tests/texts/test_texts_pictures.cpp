/*
 * Tests the generator's pictures: the compass-rose BMP files against the rose drawn in memory,
 * which pixels of the rose are lit, the rose's hover sectors, the splash picture in each language,
 * the page pictures of the resource folder and the time-control picture. Small helpers read
 * little-endian header fields and compare pixels with the alpha byte forced opaque, so images of
 * different formats compare by colour alone. Tests whose pictures hold text call ensureGui first.
 * The last test checks that roses need no application, while the splash picture throws when none
 * exists.
 */
#include "tests/texts/texts_support.h"
#include "tools/atlastexts/texts.h"
#include "tools/atlastexts/texts_draw.h"

#include "store/failure.h"
#include "store/resources.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

namespace {

namespace draw = atlasgen::draw;

// Reads four bytes from at onward as an unsigned little-endian value, the byte at at lowest; at +
// 3 must lie inside b. Each char goes through unsigned char first, so bytes of 0x80 and above do
// not sign-extend into the higher bits.
std::uint32_t le32(const std::string &b, std::size_t at) {
    return std::uint32_t(static_cast<unsigned char>(b[at])) |
           std::uint32_t(static_cast<unsigned char>(b[at + 1])) << 8 |
           std::uint32_t(static_cast<unsigned char>(b[at + 2])) << 16 |
           std::uint32_t(static_cast<unsigned char>(b[at + 3])) << 24;
}
// Two-byte form of le32, with the same cast and the same bounds rule.
unsigned le16(const std::string &b, std::size_t at) {
    return unsigned(static_cast<unsigned char>(b[at])) |
           unsigned(static_cast<unsigned char>(b[at + 1])) << 8;
}

// Reads pixel (x, y) as one 32-bit word, so img must hold 32 bits per pixel, as RGB32 does. OR-ing
// in 0xFF000000 sets the alpha byte, so two pixels compare equal whenever red, green and blue
// match.
QRgb pixelOf(const QImage &img, int x, int y) {
    return reinterpret_cast<const QRgb *>(img.constScanLine(y))[x] | 0xFF000000u;
}

// Puts every pixel into a set and returns its size, a cheap sign that a picture is not blank or
// flat.
int distinctColours(const QImage &img) {
    std::set<QRgb> seen;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) seen.insert(pixelOf(img, x, y));
    return static_cast<int>(seen.size());
}

// Checks each BMP header field: file size at offset 2, pixel data at 54, info header size 40 at
// 14, width and height 54 at 18 and 22, one plane, 24 bits per pixel and no compression. The total
// is 54 + 54 × 164 = 8910 bytes.
TEST(CompassRoseTest, BmpFilesAreTwentyFourBitAndLoadAsTheDrawnRose) {
    for (int k = 0; k <= 8; ++k) {
        const std::string bmp = atlasgen::compassRoseBmp(k);
        ASSERT_GE(bmp.size(), 54u);
        EXPECT_EQ(bmp.substr(0, 2), "BM");
        EXPECT_EQ(le32(bmp, 2), bmp.size());
        EXPECT_EQ(le32(bmp, 10), 54u);
        EXPECT_EQ(le32(bmp, 14), 40u);
        EXPECT_EQ(le32(bmp, 18), 54u);
        EXPECT_EQ(le32(bmp, 22), 54u);
        EXPECT_EQ(le16(bmp, 26), 1u);
        EXPECT_EQ(le16(bmp, 28), 24u);
        EXPECT_EQ(le32(bmp, 30), 0u);
        EXPECT_EQ(bmp.size(), 54u + 54u * 164u); // rows of 162 bytes padded to 164

        QImage loaded;
        ASSERT_TRUE(loaded.loadFromData(reinterpret_cast<const uchar *>(bmp.data()),
                                        static_cast<int>(bmp.size()), "BMP"))
            << k;
        ASSERT_EQ(loaded.size(), QSize(54, 54));
        const QImage drawn = draw::compassRose(k);
        // Qt may load a 24-bit BMP in another format; converting to RGB32 lets pixelOf read it as
        // 32-bit words.
        loaded = loaded.convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < 54; ++y)
            for (int x = 0; x < 54; ++x)
                ASSERT_EQ(pixelOf(loaded, x, y), pixelOf(drawn, x, y))
                    << k << " at " << x << "," << y;
    }
    // Only indices 0 to 8 are accepted; either side of that range throws.
    EXPECT_THROW(atlasgen::compassRoseBmp(9), varn2a::AtlasFailure);
    EXPECT_THROW(atlasgen::compassRoseBmp(-1), varn2a::AtlasFailure);
}

// For each pointer k, any pixel in a lit colour must lie in sector k. Pixels of other nonzero
// sectors may show only the unlit sector, arrow or ground colours. Sector 0 and sector k are not
// held to that second rule.
TEST(CompassRoseTest, OnlyTheSectorUnderThePointerIsLit) {
    for (int k = 0; k <= 8; ++k) {
        const QImage rose = draw::compassRose(k);
        int lit = 0;
        for (int y = 0; y < 54; ++y)
            for (int x = 0; x < 54; ++x) {
                const QRgb c = pixelOf(rose, x, y);
                const int sector = draw::roseSector(x, y);
                if (c == draw::kRoseLit || c == draw::kRoseLitArrow) {
                    EXPECT_EQ(sector, k) << k << " at " << x << "," << y;
                    ++lit;
                }
                if (sector != 0 && sector != k) {
                    EXPECT_TRUE(c == draw::kRoseSector || c == draw::kRoseArrow ||
                                c == draw::kRoseGround)
                        << k << " at " << x << "," << y;
                }
            }
        // k = 0 lights nothing. Any other k must light more than 60 pixels, so a sector lit only
        // as a sliver fails.
        if (k == 0)
            EXPECT_EQ(lit, 0);
        else
            EXPECT_GT(lit, 60) << k;
    }
}

// Samples roseSector across the 54 × 54 rose. The centre (27,27) up to (33,27) and the corner
// (0,0) give 0, and (34,27) gives 1. Sectors 1 to 8 run clockwise on screen from the right: 3
// below, 5 left, 7 above, 8 up-right. Next to (50,27), which gives 1, the point (50,30) gives 0.
TEST(CompassRoseTest, SectorsFollowTheHoverGeometry) {
    const struct {
        int x, y, sector;
    } cases[] = {{27, 27, 0}, {33, 27, 0}, {0, 0, 0},   {34, 27, 1}, {50, 27, 1},
                 {50, 30, 0}, {46, 19, 8}, {27, 4, 7},  {4, 27, 5},  {27, 50, 3},
                 {43, 43, 2}, {11, 43, 4}, {11, 11, 6}, {43, 11, 8}};
    for (const auto &c : cases)
        EXPECT_EQ(draw::roseSector(c.x, c.y), c.sector) << c.x << "," << c.y;
}

// In every language the splash is 600 × 245 RGB32 with more than 20 colours. An unknown language
// tag throws.
TEST(SplashPictureTest, SixHundredByTwoHundredFortyFiveInEachLanguage) {
    textstest::ensureGui();
    std::set<std::string> seen;
    for (const char *lang : atlasgen::kLanguages) {
        const QImage img = atlasgen::splashPicture(lang);
        EXPECT_EQ(img.size(), QSize(600, 245)) << lang;
        EXPECT_EQ(img.format(), QImage::Format_RGB32);
        EXPECT_GT(distinctColours(img), 20) << lang;
        // Copies the whole pixel buffer, scanline padding included, as a string, so byte-identical
        // pictures collapse into one set entry.
        seen.insert(std::string(reinterpret_cast<const char *>(img.constBits()),
                                static_cast<std::size_t>(img.sizeInBytes())));
    }
    EXPECT_EQ(seen.size(), 3u); // the words differ
    EXPECT_THROW(atlasgen::splashPicture("xx"), varn2a::AtlasFailure);
}

// Expects exactly one page picture for each resource path under "im\\" that holds neither "quon-"
// nor "vureg". The name is that path without its three-character prefix.
TEST(PagePicturesTest, TheNamedPicturesOfTheResourceFolderFitTheNarrationWindow) {
    textstest::ensureGui();
    std::set<std::string> expected;
    for (const std::string &path : varn2a::resourcePaths())
        if (path.rfind("im\\", 0) == 0 && path.find("quon-") == std::string::npos &&
            path.find("vureg") == std::string::npos)
            expected.insert(path.substr(3));
    std::set<std::string> names;
    for (const auto &[name, img] : atlasgen::pagePictures()) {
        names.insert(name);
        EXPECT_FALSE(img.isNull()) << name;
        EXPECT_EQ(img.format(), QImage::Format_RGB32) << name;
        EXPECT_LE(img.width(), 444) << name; // the narration viewer's line
        EXPECT_GE(img.width(), 100) << name;
        EXPECT_GE(distinctColours(img), 3) << name; // not a blank picture
    }
    EXPECT_EQ(names, expected);
}

TEST(PagePicturesTest, TimeControlIsDrawnWithTheControlsGlyphs) {
    textstest::ensureGui();
    QImage timectl;
    for (const auto &[name, img] : atlasgen::pagePictures())
        if (name == "timectl.png") timectl = img;
    // The picture is drawn at three times scale, 101 × 25 logical points. at(x, y) reads the
    // centre of the 3 × 3 block of point (x, y), so at(47, 12) reads device pixel (142, 37).
    ASSERT_EQ(timectl.size(), QSize(303, 75));
    auto at = [&](int x, int y) { return pixelOf(timectl, x * 3 + 1, y * 3 + 1); };
    EXPECT_EQ(at(47, 12), draw::kCtlGrey1); // stop glyph
    EXPECT_EQ(at(50, 12), draw::kCtlBack);
    EXPECT_EQ(at(0, 8), draw::kCtlGrey1);     // to start
    EXPECT_EQ(at(56, 10), draw::kCtlGrey1);   // forward bar 1, lit
    EXPECT_EQ(at(68, 14), draw::kCtlGrey1);   // forward bar 4, lit
    EXPECT_EQ(at(72, 12), draw::kCtlDarkRed); // forward bar 5, unlit
    EXPECT_EQ(at(43, 12), draw::kCtlDarkRed); // backward bar 1
    EXPECT_EQ(at(50, 0), draw::kCtlGrey1);    // top edge
}

TEST(PicturesTest, TextNeedsAGuiApplication) {
    // Compass roses are pixels only; they need no application.
    EXPECT_FALSE(atlasgen::compassRoseBmp(3).empty());
    // The throw can be checked only in a process with no application yet. Once an earlier test has
    // called ensureGui, that application stays for the whole process.
    if (QCoreApplication::instance()) GTEST_SKIP() << "an application exists already";
    EXPECT_THROW(atlasgen::splashPicture("en"), varn2a::AtlasFailure);
}

} // namespace
