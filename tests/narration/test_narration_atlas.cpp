// The narration on the generated atlas: the window follows jumps and steps in both directions
// across chapter starts, and command links clicked in it move the date, the view and the scheme.
#include "narration/htmlvu.h"
#include "narration/narrwin.h"
#include "narration/processcmd.h"

#include "app/desktop.h"
#include "evolution/rebuild.h"
#include "evolution/step.h"
#include "options/maindlg.h"
#include "services/services.h"
#include "tests/evolution/atlas_fixture.h"

#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using namespace varn2a;

// Fixture over the generated atlas. Each test gets a 400 by 300 map view and the desktop as seam,
// and every message box is caught in `messages` so a test can check that none appeared or exactly
// which one did.
class NarrationAtlasTest : public varntest::GeneratedAtlasTest {
protected:
    void SetUp() override {
        GeneratedAtlasTest::SetUp();
        // The calls below need the atlas, so they are skipped when the base set-up skipped the
        // test or failed.
        if (IsSkipped() || HasFatalFailure()) return;
        mapView(400, 300);
        desktop(); // made and installed as the seam and the routes, as the program does
        // The lambda holds `this`, which is why TearDown resets the services before the fixture
        // goes away.
        services().messageBox = [this](std::string_view t) { messages.emplace_back(t); };
        setSeam(&desktop());
    }
    void TearDown() override {
        // The tests may or may not have opened these windows. When one is not open,
        // `narrWinIfOpen` gives nullptr, and deleting nullptr does nothing.
        delete desktop().narrWinIfOpen();
        delete desktop().mainDlgIfOpen();
        resetServices();
        GeneratedAtlasTest::TearDown();
    }
    // A jump sets `maindate` outright and goes through `jumpdate`, unlike a step, which goes
    // through `gotodate`.
    static void jumpTo(double date) {
        maindate = date;
        jumpdate();
    }
    // Each step moves the date by 0.1 and records its direction in `timeforward` before `gotodate`
    // runs. For example, five forward steps from 1789.4 reach 1789.9, and the sixth reaches
    // 1790.0.
    static void step(bool forward) {
        maindate += forward ? 0.1 : -0.1;
        timeforward = forward;
        gotodate();
    }
    // The window shows `page` at the anchor `anchor` (as far down as the scroll bar goes).
    static void expectShown(const std::string &page, const std::string &anchor) {
        NarrWin *w = desktop().narrWinIfOpen();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->viewer().pageName(), page);
        // `anchorY` gives -1 for an unknown anchor, so the assertion stops the test before the
        // offset is compared.
        const int y = w->viewer().layout().anchorY(anchor);
        ASSERT_GE(y, 0) << anchor;
        // The view stands 3 pixels below the anchor unless the scroll bar cannot go that far. With
        // the anchor at 900 and a maximum of 850, the offset is 850.
        EXPECT_EQ(w->viewer().ybase, std::min(y + 3, w->scrollBar().maximum()))
            << "y " << y << " ytext " << w->viewer().ytext() << " h " << w->viewer().height()
            << " value " << w->scrollBar().value();
        EXPECT_EQ(w->scrollBar().value(), w->viewer().ybase);
    }
    std::vector<std::string> messages;
};

TEST_F(NarrationAtlasTest, FollowsJumpsBothWaysAcrossChapterStarts) {
    desktop().showNarration(false);
    // Each case pairs a date with the chapter page and anchor expected for it. The order goes
    // forward, back, far back to 1000.0, forward to 1830.9, and then back within the same page.
    // The cases 1789.5 and 1790.0 both expect t162.htm.
    const struct {
        double date;
        const char *page, *anchor;
    } cases[] = {{1789.4, "t161.htm", "17890"}, {1789.5, "t162.htm", "17900"},
                 {1790.0, "t162.htm", "17900"}, {1795.2, "t163.htm", "17950"},
                 {1789.4, "t161.htm", "17890"}, {1000.0, "t150.htm", "10000"},
                 {1830.9, "t165.htm", "18310"}, {1830.4, "t165.htm", "18300"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.date);
        jumpTo(c.date);
        expectShown(c.page, c.anchor);
    }
    // None of the jumps may raise a message box.
    EXPECT_TRUE(messages.empty());
}

TEST_F(NarrationAtlasTest, FollowsStepsBothWaysAcrossAChapterStart) {
    desktop().showNarration(false);
    jumpTo(1789.4);
    expectShown("t161.htm", "17890");
    for (int k = 0; k < 5; ++k) step(true); // to 1789.9: no new chapter
    // At 1789.9 only the page is checked, because the anchor in force within t161.htm is not part
    // of this case.
    EXPECT_EQ(desktop().narrWinIfOpen()->viewer().pageName(), "t161.htm");
    step(true); // 1790.0: the chapter of 1790 begins
    expectShown("t162.htm", "17900");
    step(false); // back to 1789.9: the chapter in force then
    EXPECT_EQ(desktop().narrWinIfOpen()->viewer().pageName(), "t161.htm");
    EXPECT_TRUE(messages.empty());
}

TEST_F(NarrationAtlasTest, AClosedNarrationIsNotCreatedByJumps) {
    // Marking the narration as closed means a jump must not create the window.
    NarrWinOpen = false;
    jumpTo(1815.0);
    EXPECT_EQ(desktop().narrWinIfOpen(), nullptr);
}

TEST_F(NarrationAtlasTest, HelpPageUntilTheNextJump) {
    // The help page opens the window on "home". It stays until a jump replaces it with the chapter
    // of the new date.
    desktop().showHelp();
    EXPECT_TRUE(NarrWinOpen);
    expectShown("help.htm", "home");
    jumpTo(1815.0);
    expectShown("t165.htm", "18150");
}

TEST_F(NarrationAtlasTest, ACommandLinkClickedInTheNarrationMovesTheDate) {
    desktop().showNarration(false);
    jumpTo(1790.0);
    HTMLvu &vu = desktop().narrWinIfOpen()->viewer();
    // Link positions are page coordinates taken from the layout, not from the widget.
    const auto &links = vu.layout().links;
    const auto it = std::find_if(links.begin(), links.end(),
                                 [](const PageLink &l) { return l.target == "cx:17920"; });
    ASSERT_NE(it, links.end());
    // Bring the link into view, then click it.
    desktop().narrWinIfOpen()->scrollBar().setValue(std::max(0, it->y1 - 100));
    // Subtracting `ybase` turns page coordinates into widget coordinates. For example, a link
    // spanning y 900..920 with ybase 800 is clicked at y 110.
    const QPoint at((it->x1 + it->x2) / 2, (it->y1 + it->y2) / 2 - vu.ybase);
    QTest::mouseClick(&vu, Qt::LeftButton, {}, at);
    EXPECT_DOUBLE_EQ(maindate, 1792.0);
    expectShown("t162.htm", "17920");
    EXPECT_TRUE(messages.empty());
}

TEST_F(NarrationAtlasTest, CommandLinkKeys) {
    // A command may carry several keys after `&`. Scheme 2 must copy palette entries
    // 1..kPaletteSize and the water colour from the scheme-1 tables.
    ProcessCMD("cx:18150&cs=2");
    EXPECT_DOUBLE_EQ(maindate, 1815.0);
    EXPECT_EQ(colorscheme, 2);
    for (Integer n = 1; n <= kPaletteSize; ++n) ASSERT_EQ(clrlist[n], clrlist1[n]) << n;
    EXPECT_EQ(watercolor, watercolor1);
    ProcessCMD("cx:18150&cs=0");
    for (Integer n = 1; n <= kPaletteSize; ++n) ASSERT_EQ(clrlist[n], clrlist0[n]) << n;
    EXPECT_EQ(bordercolor, bordercolor0);
    // An unknown scheme number leaves `colorscheme` at 0 here.
    ProcessCMD("cx:18150&cs=9");
    EXPECT_EQ(colorscheme, 0);
    EXPECT_TRUE(messages.empty());

    // An unknown key still lets the date take effect, but it raises exactly one message naming the
    // key.
    ProcessCMD("cx:18150&d=17000");
    EXPECT_DOUBLE_EQ(maindate, 1700.0);
    EXPECT_EQ(messages, std::vector<std::string>{"Anomaly in ProcessCMD -- 'd' found."});

    // Dates outside the atlas clamp to `mindate` and `maxdate`.
    ProcessCMD("cx:5000");
    EXPECT_DOUBLE_EQ(maindate, mindate);
    ProcessCMD("cx:30000");
    EXPECT_DOUBLE_EQ(maindate, maxdate);
    // A command after a page name and `?` is still found.
    ProcessCMD("intro?cx:17894");
    EXPECT_DOUBLE_EQ(maindate, 1789.4);
}

TEST_F(NarrationAtlasTest, ACommandLinkDrawsTheMapOnce) {
    // Filling `p` with black first means any non-black pixel afterwards proves that the map was
    // drawn.
    p.fill(Qt::black);
    ProcessCMD("cx:17894");
    EXPECT_DOUBLE_EQ(maindate, 1789.4);
    // The full drawing painted the map picture.
    bool drawn = false;
    // Only every seventh pixel in each direction is sampled, and the loops stop at the first hit.
    for (int y = 0; y < p.height() && !drawn; y += 7)
        for (int x = 0; x < p.width() && !drawn; x += 7) drawn = p.pixelColor(x, y) != Qt::black;
    EXPECT_TRUE(drawn);
}

} // namespace
