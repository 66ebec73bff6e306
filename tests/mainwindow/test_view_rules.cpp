// The view rules without a window, on the generated atlas: the zoom step within its limits, the
// one pan by pixels that keys, rose and drag share, the point moved to the middle, the palette
// switch of the double click, the colour set of each scheme, the names drawn again, and the
// date field's jump.
#include "tests/mainwindow/test_map_fixture.h"

#include "mainwindow/rollercanvas.h"
#include "mainwindow/timeplayer.h"
#include "mainwindow/viewrules.h"
#include "render/colorscheme.h"
#include "render/displaymap.h"
#include "render/view.h"
#include "store/strings.h"
#include "store/state.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace {

using namespace varn2a;
using varntest::kCanvasH;
using varntest::kCanvasW;

class ViewRulesTest : public varntest::MapCanvasTest {};

// Each case gives a start step, the `zoomStep` argument and the step expected: 1 widens by one, -1
// and 0 go closer, and a step at either limit stays put. Even a clamped step must keep `x0` and
// `y0`, draw once and invalidate the canvas once.
TEST_F(ViewRulesTest, TheZoomStepKeepsTheMiddleAndItsLimits) {
    struct Case {
        Integer start, wider, index;
    };
    const Case cases[] = {
        {13, 1, 14}, {13, -1, 12}, {scaleiwideview, 1, scaleiwideview},
        {scaleicloseup, -1, scaleicloseup}, {scaleicloseup, 1, scaleicloseup + 1},
        {scaleiwideview, 0, scaleiwideview - 1}, // 0 counts as closer
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " by " << c.wider);
        scaleindex = c.start;
        scale = scales[c.start];
        const double mx = x0, my = varn2a::y0;
        // Counts are taken per case, so a clamped step that changes nothing is still held to its
        // one drawing and one invalidation.
        const int drawn = drawings(), shown = seam.invalidates;
        zoomStep(c.wider);
        EXPECT_EQ(scaleindex, c.index);
        EXPECT_EQ(scale, scales[c.index]);
        EXPECT_EQ(x0, mx);
        EXPECT_EQ(varn2a::y0, my);
        EXPECT_EQ(drawings(), drawn + 1);
        EXPECT_EQ(seam.invalidates, shown + 1);
    }
    // The limits the cases use are checked against the named constants, so the cases test the real
    // bounds.
    EXPECT_EQ(scaleicloseup, kScaleCloseUp);
    EXPECT_EQ(scaleiwideview, kScaleWideView);
}

// Keys, rose and drag all move the view by pixels / scale: a positive pixel count shows more of
// the map to the right or below.
TEST_F(ViewRulesTest, OnePanByPixelsForKeysRoseAndDrag) {
    struct Case {
        const char *what;
        std::function<void()> move;
        double dx, dy; // in pixels
    };
    // Keys pan 25 pixels a press, the rose 20 on each axis of its sector, and `panByPixels`
    // exactly what it is given.
    const Case cases[] = {
        {"left key", [] { keyPan(-1, 0); }, -25, 0},
        {"down key", [] { keyPan(0, 1); }, 0, 25},
        {"rose sector 2 (lower right)", [] { rosePan(2); }, 20, 20},
        {"rose sector 5 (left)", [] { rosePan(5); }, -20, 0},
        {"pan by pixels", [] { panByPixels(-7, 13); }, -7, 13},
    };
    // Three zoom steps check the pixel-to-map conversion at different scales; for example, at
    // scale s the left key must move `x0` by -25 / s. `EXPECT_EQ` demands exactly the double
    // `start + dx / scale`, not a near value.
    for (const Integer index : {Integer(9), Integer(13), Integer(20)}) {
        scaleindex = index;
        scale = scales[index];
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << c.what << " at step " << index);
            const double startX = x0, startY = varn2a::y0;
            c.move();
            EXPECT_EQ(x0, startX + c.dx / scale);
            EXPECT_EQ(varn2a::y0, startY + c.dy / scale);
        }
    }
    // Resets the pending-drawing flag that the pans may have raised.
    setDrawingPending(false);
}

// No press comes first: the clock is advanced past the quarter second and the first `dragTo` sets
// the start. The pointer moves by (40, -10), so `x0` must change by -40 / scale and `y0` by +10 /
// scale; the map follows the pointer.
TEST_F(ViewRulesTest, TheDragPansByThePixelsThePointerMoved) {
    const double startX = x0, startY = varn2a::y0;
    now += 300000; // past the drag's quarter second
    canvas->dragTo(100, 100);
    canvas->dragTo(140, 90);
    canvas->release(140, 90);
    EXPECT_EQ(x0, startX + -40 / scale);
    EXPECT_EQ(varn2a::y0, startY + 10 / scale);
}

// The point at (-30, 900) lies off the canvas and must still become the middle. `mapx` and `mapy`
// take X + 20 and Y + 20 because the canvas shows the picture from its twentieth pixel.
TEST_F(ViewRulesTest, ThePointUnderThePixelBecomesTheMiddle) {
    const std::pair<int, int> points[] = {{0, 0}, {100, 50}, {kCanvasW - 1, kCanvasH - 1}, {-30, 900}};
    for (auto [X, Y] : points) {
        SCOPED_TRACE(testing::Message() << X << ", " << Y);
        const double mx = mapx(X + 20.0), my = mapy(Y + 20.0);
        const double s = scale;
        centreOn(X, Y);
        EXPECT_EQ(x0, mx);
        EXPECT_EQ(varn2a::y0, my);
        EXPECT_EQ(scale, s);
    }
}

TEST_F(ViewRulesTest, TheDoubleClickSwitchesThePaletteEntryOfSchemesTwoAndFour) {
    struct Case {
        Integer scheme;
        bool takesPart;
    };
    const Case cases[] = {{0, false}, {2, true}, {4, true}, {5, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "scheme " << c.scheme);
        // The map is drawn again under each scheme so that `findRegion` reads that scheme's
        // colours from `p1`.
        useColorScheme(c.scheme);
        displaymap(p, true);
        int X = 0, Y = 0;
        Integer k = 0;
        ASSERT_TRUE(findRegion(X, Y, k));
        const Color before = clrlist[k];
        const int drawn = drawings();
        EXPECT_EQ(togglePaletteAt(X, Y), c.takesPart);
        if (!c.takesPart) {
            EXPECT_EQ(clrlist[k], before);
            EXPECT_EQ(drawings(), drawn);
            continue;
        }
        const Color scheme = c.scheme == 2 ? clrlist1[k] : clrlist2[k];
        // An entry already holding the scheme colour switches to its `clrlist0` colour; any other
        // entry switches to the scheme colour.
        EXPECT_EQ(clrlist[k], before == scheme ? clrlist0[k] : scheme);
        EXPECT_EQ(drawings(), drawn + 1);
        // The region now shows the switched colour; a second double click switches it back.
        Color shown;
        ASSERT_TRUE(pictureAt(X + 20, Y + 20, shown));
        EXPECT_EQ(shown, clrlist[k]);
        EXPECT_TRUE(togglePaletteAt(X, Y));
        EXPECT_EQ(clrlist[k], before);
    }
    // Scheme 0 is restored so that later tests start from the default palette.
    useColorScheme(0);
}

TEST_F(ViewRulesTest, TheColourSetOfEachScheme) {
    struct Case {
        Integer scheme;
        Color water, border;
        bool paletteKept;
    };
    // Only schemes -1 and 7 leave palette entry 1 alone. Scheme 0 and -1 take the `watercolor0` /
    // `bordercolor0` set; 2, 4, 5 and 7 take the `1` set.
    const Case cases[] = {
        {0, watercolor0, bordercolor0, false}, {2, watercolor1, bordercolor1, false},
        {4, watercolor1, bordercolor1, false}, {5, watercolor1, bordercolor1, false},
        {-1, watercolor0, bordercolor0, true}, {7, watercolor1, bordercolor1, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "scheme " << c.scheme);
        useColorScheme(0);
        // A marker colour in entry 1 shows whether `setColor` rewrote the palette.
        clrlist[1] = Color::hex(0x123456);
        colorscheme = c.scheme;
        const int drawn = drawings();
        setColor();
        EXPECT_EQ(watercolor, c.water);
        EXPECT_EQ(bordercolor, c.border);
        EXPECT_EQ(clrlist[1] == Color::hex(0x123456), c.paletteKept);
        EXPECT_EQ(drawings(), drawn + 1);
    }
    useColorScheme(0);
}

TEST_F(ViewRulesTest, TheNamesAreDrawnAgainOverTheMapWithoutNames) {
    countrynameson = true;
    displaymap(p, true);
    const auto sameRows = [] {
        // The rows are compared as four bytes a pixel across `mapscreenwid` pixels, that is the
        // whole map width of `p` against `p1`.
        const std::size_t bytes = std::size_t(mapscreenwid) * 4;
        for (int y = 0; y < int(mapscreenht); ++y)
            if (std::memcmp(p.constScanLine(y), p1.constScanLine(y), bytes) != 0) return false;
        return true;
    };
    ASSERT_FALSE(sameRows()) << "the map shows no names";
    // The cities setting is saved here and restored at the end, since the test turns it off to
    // make `p` match `p1`.
    const bool cities = citieson;
    countrynameson = false;
    citieson = false;
    const int shown = seam.invalidates;
    refreshMapText();
    EXPECT_TRUE(sameRows());
    EXPECT_EQ(seam.invalidates, shown + 1);
    countrynameson = true;
    refreshMapText();
    EXPECT_FALSE(sameRows());
    citieson = cities;
}

// Return in the date field jumps to any value more than a hundredth away, with no message; the
// jump button refuses the same tenth with its message.
TEST_F(ViewRulesTest, TheDateFieldsJumpAndTheJumpButtonsThreshold) {
    struct Case {
        double from, to;
        bool fieldJumps, buttonJumps;
        const char *typed;
    };
    // 1815.04 is more than a hundredth away but in the same tenth: the field jumps, while the
    // button refuses with its message.
    const Case cases[] = {
        {1815.0, 1815.0, false, false, "1815.0"},
        {1815.0, 1815.1, true, true, "1815.1"},
        {1815.0, 1814.9, true, true, "1814.9"},
        {1815.0, 1815.04, true, false, "1815.04"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        maindate = c.from;
        seam.messages.clear();
        const int drawn = drawings();
        EXPECT_EQ(jumpToFieldValue(dateValue(c.typed)), c.fieldJumps);
        EXPECT_EQ(drawings(), drawn + (c.fieldJumps ? 1 : 0));
        // The jump keeps the date on its tenth.
        EXPECT_NEAR(maindate, c.fieldJumps ? dateValue(c.typed) : c.from, 0.05);
        EXPECT_TRUE(seam.messages.empty());
        maindate = c.from;
        jumpToTyped(c.typed);
        EXPECT_EQ(seam.messages.size(), c.buttonJumps ? 0u : 1u);
        if (!c.buttonJumps) {
            EXPECT_EQ(seam.messages.front(), varnstring[kStrSameDateJump]);
        }
        // A button jump must land on `safeTarget` of the typed value; a refused one leaves the
        // date as it was.
        EXPECT_EQ(maindate, c.buttonJumps ? safeTarget(dateValue(c.typed)) : c.from);
    }
}

} // namespace
