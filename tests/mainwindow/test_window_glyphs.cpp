// The custom buttons' pictures, pixel by pixel: '#' is the glyph colour, '.' the ground.
#include "tests/render/map_fixture.h"

#include "mainwindow/glyphs.h"
#include "mainwindow/timeplayer.h"
#include "mainwindow/viewrules.h"
#include "render/view.h"

#include <string>
#include <vector>

using namespace varn2a;

namespace {

// The control colours are fixed here so every pixel comparison is exact. Lit glyphs are expected
// in pure kWhite.
constexpr Color kBack = Color::hex(0x101010);
constexpr Color kGrey1 = Color::hex(0xB0B0B0);
constexpr Color kWhite = Color::hex(0xFFFFFF);
constexpr Color kDarkRed = Color::hex(0x402020);

// SetUp overwrites the global control colours after the atlas fixture. ctlgrey2 is set near white
// but not equal to it, so a glyph drawn in ctlgrey2 instead of white would fail.
class Glyphs : public varntest::AtlasTest {
protected:
    void SetUp() override {
        AtlasTest::SetUp();
        ctlbackcolor = kBack;
        ctlgrey1 = kGrey1;
        ctlgrey2 = Color::hex(0xFDFDFD);
        ctldarkred = kDarkRed;
    }
    // Green matches none of the expected colours. expectArt wants every '.' to be kBack, so a draw
    // call that leaves any pixel unpainted fails.
    static QImage blank(int w, int h) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::green);
        return img;
    }
    // Every pixel of the picture against the art: '#' the glyph colour, '.' the ground.
    static void expectArt(const QImage &img, const std::vector<std::string> &art, Color glyph) {
        // The sizes are asserted first, so a short art row stops the test before it is indexed
        // past its end.
        ASSERT_EQ(static_cast<int>(art.size()), img.height());
        for (int y = 0; y < img.height(); ++y) {
            ASSERT_EQ(static_cast<int>(art[y].size()), img.width()) << "row " << y;
            for (int x = 0; x < img.width(); ++x) {
                // Any character other than '#' stands for the ground.
                const Color want = art[y][x] == '#' ? glyph : kBack;
                EXPECT_EQ(varntest::pixelAt(img, x, y).value, want.value)
                    << "pixel (" << x << ", " << y << ")";
            }
        }
    }
};

// The unlit jump arrow is an outline. Its shaft runs from column 2 to 14 on rows 6 and 8, and row
// 7 is open between the edges.
TEST_F(Glyphs, JumpArrowUnlitIsOpenBetweenItsEdges) {
    QImage img = blank(20, 12);
    drawJumpButton(img, false);
    expectArt(img, {"....................",
                    "....................",
                    "....................",
                    "....................",
                    "............#.......",
                    ".............#......",
                    "..#############.....",
                    "..#..........###....",
                    "..#############.....",
                    ".............#......",
                    "............#.......",
                    "...................."},
              kGrey1);
}

// The lit go arrow is solid: rows 6 to 8 start at column 1, and the tip reaches column 17 on row
// 7.
TEST_F(Glyphs, GoArrowLitIsFilledAndOnePixelLonger) {
    QImage img = blank(20, 12);
    drawGoButton(img, true);
    expectArt(img, {"....................",
                    "....................",
                    "....................",
                    "....................",
                    "..............#.....",
                    "...............#....",
                    ".################...",
                    ".#################..",
                    ".################...",
                    "...............#....",
                    "..............#.....",
                    "...................."},
              kWhite);
}

// Compared with the unlit art, the lit shaft spans columns 1 to 15 instead of 2 to 14, and the
// head moves one column right.
TEST_F(Glyphs, JumpArrowLitIsOnePixelLargerAtEachEnd) {
    QImage img = blank(20, 12);
    drawJumpButton(img, true);
    expectArt(img, {"....................",
                    "....................",
                    "....................",
                    "....................",
                    ".............#......",
                    "..............#.....",
                    ".###############....",
                    ".#............###...",
                    ".###############....",
                    "..............#.....",
                    ".............#......",
                    "...................."},
              kWhite);
}

// The plus is centred at (4, 3) with arms of two pixels, and the minus spans columns 2 to 6 on row
// 12.
TEST_F(Glyphs, StepButtonUnlit) {
    QImage img = blank(11, 22);
    drawStepButton(img, false);
    std::vector<std::string> art(22, "...........");
    for (int y = 1; y <= 5; ++y) art[y][4] = '#';
    for (int x = 2; x <= 6; ++x) art[3][x] = '#', art[12][x] = '#';
    expectArt(img, art, kGrey1);
}

// Lit, every arm grows by one pixel: the upright spans rows 0 to 6, and both bars span columns 1
// to 7.
TEST_F(Glyphs, StepButtonLitHasTheLargerSigns) {
    QImage img = blank(11, 22);
    drawStepButton(img, true);
    std::vector<std::string> art(22, "...........");
    for (int y = 0; y <= 6; ++y) art[y][4] = '#';
    for (int x = 1; x <= 7; ++x) art[3][x] = '#', art[12][x] = '#';
    expectArt(img, art, kWhite);
}

// The unlit swap button has two lines on rows 4 and 7, spanning columns 4 to 22, each with a hook
// at its opposite end.
TEST_F(Glyphs, SwapButtonUnlit) {
    QImage img = blank(28, 14);
    drawSwapButton(img, false);
    expectArt(img, {"............................",
                    "........##..................",
                    "......##....................",
                    ".....#......................",
                    "....###################.....",
                    "............................",
                    "............................",
                    "....###################.....",
                    "...................##.......",
                    "..................#.........",
                    ".................#..........",
                    "............................",
                    "............................",
                    "............................"},
              kGrey1);
}

// The help picture is 13 rows high, while the other two are 12. The art still ends in blank rows,
// so each glyph draws within its top-left 13 by 11 pixels.
TEST_F(Glyphs, WindowButtons) {
    QImage help = blank(16, 13);
    drawWindowButton(help, WindowGlyph::Help, false);
    expectArt(help, {"##..............",
                     "#############...",
                     "#...........#...",
                     "#.....#.....#...",
                     "#....#.#....#...",
                     "#......#....#...",
                     "#.....#.....#...",
                     "#...........#...",
                     "#.....#.....#...",
                     "#...........#...",
                     "#############...",
                     "................",
                     "................"},
              kGrey1);
    QImage dlg = blank(16, 12);
    drawWindowButton(dlg, WindowGlyph::Options, true);
    expectArt(dlg, {"#############...",
                    "#############...",
                    "#.....#.....#...",
                    "#.....#.....#...",
                    "#.....#.....#...",
                    "#############...",
                    "#.....#.....#...",
                    "#.....#.....#...",
                    "#.....#.....#...",
                    "#############...",
                    "................",
                    "................"},
              kWhite);
    QImage narr = blank(16, 12);
    drawWindowButton(narr, WindowGlyph::Narration, false);
    expectArt(narr, {"##..............",
                     "#############...",
                     "#...........#...",
                     "#.########..#...",
                     "#...........#...",
                     "#.#######...#...",
                     "#...........#...",
                     "#.########..#...",
                     "#...........#...",
                     "#############...",
                     "................",
                     "................"},
              kGrey1);
}

// These pairs follow x = 78 - 3 * index. The marker is two columns wide over rows 4 to 20. Rows 0
// and 24 are the control's top and bottom edges, so they are grey in the marker columns too.
TEST_F(Glyphs, ZoomMarkerFollowsTheIndex) {
    struct Row {
        Integer index;
        Integer zoomx;
    };
    for (const Row r : {Row{7, 57}, Row{13, 39}, Row{22, 12}}) {
        SCOPED_TRACE(r.index);
        QImage img = blank(68, 25);
        EXPECT_EQ(drawZoomCtl(img, false, r.index), r.zoomx);
        for (int y = 0; y < 25; ++y) {
            const bool marker = y >= 4 && y <= 20;
            for (int x : {int(r.zoomx), int(r.zoomx) + 1})
                EXPECT_EQ(varntest::pixelAt(img, x, y).value, (marker || y == 0 || y == 24 ? kGrey1 : kBack).value)
                    << x << "," << y;
        }
    }
}

TEST_F(Glyphs, ZoomSignsUnlitAndLit) {
    QImage img = blank(68, 25);
    // Index 30 puts the marker at 78 - 90 = -12, so only the signs and edges remain to check.
    drawZoomCtl(img, false, 30); // marker beyond the left edge
    // Unlit: minus 1..5 and plus 63..67 with its upright 11..15, on row 13.
    for (int x = 0; x < 68; ++x) {
        const bool sign = (x >= 1 && x <= 5) || (x >= 63 && x <= 67);
        EXPECT_EQ(varntest::pixelAt(img, x, 13).value, (sign ? kGrey1 : kBack).value) << x;
    }
    for (int y = 1; y < 24; ++y)
        EXPECT_EQ(varntest::pixelAt(img, 65, y).value, (y >= 11 && y <= 15 ? kGrey1 : kBack).value) << y;
    // Lit, each sign grows one pixel in every direction: the minus reaches columns 0 and 6, and
    // the upright reaches rows 10 and 16. The top edge at row 0 is white too.
    drawZoomCtl(img, true, 30);
    EXPECT_EQ(varntest::pixelAt(img, 0, 13).value, kWhite.value);
    EXPECT_EQ(varntest::pixelAt(img, 6, 13).value, kWhite.value);
    EXPECT_EQ(varntest::pixelAt(img, 65, 10).value, kWhite.value);
    EXPECT_EQ(varntest::pixelAt(img, 65, 16).value, kWhite.value);
    EXPECT_EQ(varntest::pixelAt(img, 5, 0).value, kWhite.value);
}

// Column x of the time control, rows 0..24, as a string: '#' glyph, 'g' grey bar, 'r' dark red.
std::string column(const QImage &img, int x, Color glyph) {
    // Each pixel becomes one character, and an unexpected colour becomes '?', so a failure prints
    // the whole column as readable art.
    std::string s;
    for (int y = 0; y < img.height(); ++y) {
        const Color c = varntest::pixelAt(img, x, y);
        // The glyph colour is tested first, so a pixel in that colour reads '#' even if the colour
        // matches one of the others.
        s += c == glyph ? '#' : c == kGrey1 ? 'g' : c == kDarkRed ? 'r' : c == kBack ? '.' : '?';
    }
    return s;
}

// The later tests read the fields as lit, running, forward and speed, so this is a lit, stopped,
// forward control at speed 4. White edges border every column. The nine-pixel uprights and the
// dotted or three-pixel columns form the end and middle symbols. Columns 15 and 57 are bars, dark
// red over rows 10 to 14 because the control is stopped.
TEST_F(Glyphs, TimeControlGlyphColumns) {
    QImage img = blank(101, 25);
    drawTimeCtl(img, {true, false, true, 4});
    struct Col {
        int x;
        const char *pixels;
    };
    const Col cols[] = {
        {0, "#.......#########.......#"},  {1, "#...........#...........#"},
        {2, "#..........###..........#"},  {5, "#.......#########.......#"},
        {6, "#.......................#"},  {8, "#...........#...........#"},
        {9, "#..........###..........#"},  {12, "#.......#########.......#"},
        {47, "#.......#########.......#"}, {49, "#.......................#"},
        {53, "#.......#########.......#"}, {88, "#.......#########.......#"},
        {92, "#...........#...........#"}, {99, "#...........#...........#"},
        {100, "#.......#########.......#"}, {15, "#.........rrrrr.........#"},
        {57, "#.........rrrrr.........#"}, {86, "#.......................#"},
    };
    for (const Col &c : cols) EXPECT_EQ(column(img, c.x, kWhite), c.pixels) << "column " << c.x;
}

TEST_F(Glyphs, TimeControlBarsShowSpeedAndDirectionWhileRunning) {
    QImage img = blank(101, 25);
    // Running forward at speed 3: forward bars 1..3 grey (columns 56..67), the rest dark.
    EXPECT_EQ(drawTimeCtl(img, {false, true, true, 3}), 64);
    for (int k = 1; k <= 8; ++k) {
        const char want = k <= 3 ? 'g' : 'r';
        for (int b : {52 + 4 * k, 53 + 4 * k}) EXPECT_EQ(column(img, b, kWhite)[12], want) << b;
        for (int b : {47 - 4 * k, 48 - 4 * k}) EXPECT_EQ(column(img, b, kWhite)[12], 'r') << b;
    }
    // Running backward at speed 8: every backward bar grey; the band is bar 8's left column.
    EXPECT_EQ(drawTimeCtl(img, {false, true, false, 8}), 15);
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(column(img, 47 - 4 * k, kWhite).substr(10, 5), "ggggg");
        EXPECT_EQ(column(img, 52 + 4 * k, kWhite).substr(10, 5), "rrrrr");
    }
    // Stopped: all dark, whatever the speed.
    EXPECT_EQ(drawTimeCtl(img, {false, false, true, 5}), 72);
    for (int k = 1; k <= 8; ++k) EXPECT_EQ(column(img, 52 + 4 * k, kWhite)[10], 'r');
    // The edges take the glyph colour, unlit grey.
    EXPECT_EQ(column(img, 30, kWhite)[0], 'g');
    EXPECT_EQ(column(img, 30, kWhite)[24], 'g');
}

} // namespace

namespace {

// The press rules read the same columns the pictures show: a release one column left of the
// drawn zoom marker widens, one on it closes in; the speed band is the left column of the bar
// drawn for the current speed.
TEST_F(Glyphs, TheHitGeometryIsWhatIsDrawn) {
    // For both widths and three indexes, the returned marker matches zoomMarkerX and is drawn grey
    // on row 12 with ground just left of it. zoomDirectionAt gives 1 (wider) for that left column
    // and -1 (closer) on the marker, matching the window test's releases.
    for (const int width : {68, 98})
        for (const Integer index : {Integer(7), Integer(13), Integer(22)}) {
            SCOPED_TRACE(testing::Message() << "width " << width << " step " << index);
            QImage img = blank(width, 25);
            const Integer marker = drawZoomCtl(img, false, index);
            EXPECT_EQ(marker, zoomMarkerX(width, index));
            EXPECT_EQ(varntest::pixelAt(img, int(marker), 12), kGrey1);
            EXPECT_EQ(varntest::pixelAt(img, int(marker) - 1, 12), kBack);
            EXPECT_EQ(zoomDirectionAt(int(marker) - 1, width, index), 1);
            EXPECT_EQ(zoomDirectionAt(int(marker), width, index), -1);
        }
    // For each direction and speed 1 to 8, the band speedBandX reports is the left column of the
    // grey two-column bar. The column before it is never grey, so the press rule and the picture
    // agree on every speed.
    for (const bool forward : {true, false})
        for (Integer speed = 1; speed <= 8; ++speed) {
            SCOPED_TRACE(testing::Message() << (forward ? "forward " : "backward ") << speed);
            QImage img = blank(101, 25);
            const Integer band = drawTimeCtl(img, {false, true, forward, speed});
            EXPECT_EQ(band, speedBandX(forward, speed));
            // The band's column and the one after it are the lit bar; the column before is not.
            EXPECT_EQ(varntest::pixelAt(img, int(band), 12), kGrey1);
            EXPECT_EQ(varntest::pixelAt(img, int(band) + 1, 12), kGrey1);
            EXPECT_NE(varntest::pixelAt(img, int(band) - 1, 12), kGrey1);
        }
}

} // namespace
