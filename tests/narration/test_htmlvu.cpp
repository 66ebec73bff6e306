// The viewer: pages by name from the resource table with their anchors, no second layout of the
// page on show, the link dispatch through a recording browser, the link line's text, painting.
#include "narration/htmlvu.h"

#include "app/desktop.h"
#include "services/routes.h"
#include "services/services.h"
#include "tests/support.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The links a viewer follows: command links through the routes, web addresses through the
// services.
struct RecordingBrowser : varn2a::WindowRoutes {
    // web collects the URLs the fixture's openWebAddress hook receives; commands collects the
    // targets the viewer routes to runCommand.
    std::vector<std::string> web, commands;
    void runCommand(std::string_view target) override { commands.emplace_back(target); }
};

// Pages of at least ten bytes (shorter ones count as missing).
std::string pageA() {
    // The page has two named anchors, each followed by 60 filler paragraphs. This makes the page
    // long enough to scroll and puts "two" well below "one".
    std::string p = "<br><a name=one>one";
    for (int k = 0; k < 60; ++k) p += "<p>filler";
    p += "<a name=\"two\">two";
    for (int k = 0; k < 60; ++k) p += "<p>filler";
    return p;
}

// Each viewer is 300x200 with font size 16. The pages are installed under "en\" names but are
// requested without that prefix.
class HTMLvuTest : public varntest::AtlasTest {
protected:
    void SetUp() override {
        AtlasTest::SetUp();
        // The routes point at this fixture's browser and are cleared again in TearDown, before the
        // browser is destroyed.
        varn2a::setRoutes(&browser);
        varn2a::services().openWebAddress = [this](const QUrl &url) {
            browser.web.push_back(url.toString().toStdString());
        };
        // b.htm holds CR, LF and tab bytes for the control-byte test.
        varntest::installResources({{"en\\a.htm", pageA()},
                                    {"en\\b.htm", "<br>page\r\nb\tend <a name=b1>b1"},
                                    {"en\\help.htm", pageA()}});
        vu.resize(300, 200);
        vu.fontsize = 16;
    }
    void TearDown() override {
        varn2a::setRoutes(nullptr);
        varn2a::resetServices();
        AtlasTest::TearDown();
    }
    // The middle of link slot k, in viewer pixels.
    QPoint linkPoint(int k) const {
        const varn2a::PageLink &l = vu.layout().links[static_cast<std::size_t>(k)];
        // Link rectangles are in page coordinates. Subtracting ybase gives viewer pixels, so the
        // point hits the link whatever the scroll.
        return {(l.x1 + l.x2) / 2, (l.y1 + l.y2) / 2 - vu.ybase};
    }
    RecordingBrowser browser;
    varn2a::HTMLvu vu;
};

TEST_F(HTMLvuTest, LoadFromFileScrollsToTheAnchor) {
    // After the load, ybase is 3 pixels below the anchor's y and no anchor is left pending.
    EXPECT_TRUE(vu.LoadFromFile("a.htm#two"));
    EXPECT_EQ(vu.pageName(), "a.htm");
    EXPECT_EQ(vu.ybase, vu.layout().anchorY("two") + 3);
    EXPECT_TRUE(vu.pendingAnchor().empty());
    EXPECT_GT(vu.ytext(), vu.ybase);
    EXPECT_TRUE(seam.messages.empty());
}

// Loading the page on show again keeps its text and does not read the replaced resource. The name
// matches despite the different case ("A.HTM"), and only the anchor moves the view.
TEST_F(HTMLvuTest, ThePageOnShowIsNotLaidOutAgain) {
    vu.LoadFromFile("a.htm#two");
    const std::string shown = vu.pageText();
    varntest::installResources({{"en\\a.htm", "<br>a different page"}});
    vu.LoadFromFile("A.HTM#one");
    EXPECT_EQ(vu.pageText(), shown);
    EXPECT_EQ(vu.ybase, vu.layout().anchorY("one") + 3);
    // Without "#" nothing changes; an anchor the page lacks stays pending and moves nothing.
    vu.LoadFromFile("a.htm");
    EXPECT_EQ(vu.ybase, vu.layout().anchorY("one") + 3);
    // An anchor the page lacks is kept as pending and leaves ybase where it was.
    vu.LoadFromFile("a.htm#nowhere");
    EXPECT_EQ(vu.ybase, vu.layout().anchorY("one") + 3);
    EXPECT_EQ(vu.pendingAnchor(), "nowhere");
}

// From a file, CR, LF and tab each become a blank, so "page\r\nb\tend" reads "page  b end". A
// string page keeps its tab.
TEST_F(HTMLvuTest, FilePagesHaveControlBytesAsBlanksStringsKeepThem) {
    vu.LoadFromFile("b.htm");
    EXPECT_EQ(vu.pageText(), "<br>page  b end <a name=b1>b1");
    vu.LoadFromString("<br>x\ty");
    EXPECT_EQ(vu.pageText(), "<br>x\ty");
}

// A missing page gives one "Error 1: " message, an empty layout and the name kept. Loading the
// same name again adds no second message.
TEST_F(HTMLvuTest, MissingPageShowsTheReaderMessageOnce) {
    vu.LoadFromFile("gone.htm");
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_TRUE(seam.messages[0].starts_with("Error 1: ")) << seam.messages[0];
    EXPECT_TRUE(vu.layout().items.empty());
    EXPECT_EQ(vu.pageName(), "gone.htm");
    vu.LoadFromFile("gone.htm");
    EXPECT_EQ(seam.messages.size(), 1u);
}

// LoadFromString clears the page name. The link to b.htm then loads that page from the resource
// table and scrolls to b1.
TEST_F(HTMLvuTest, LoadFromStringForgetsThePageName) {
    vu.LoadFromFile("b.htm");
    vu.LoadFromString("<br>description <a href=b.htm#b1>more</a>");
    EXPECT_EQ(vu.pageName(), "");
    vu.followLink(linkPoint(0).x(), linkPoint(0).y());
    EXPECT_EQ(vu.pageName(), "b.htm");
    EXPECT_EQ(vu.pageText(), "<br>page  b end <a name=b1>b1");
    EXPECT_EQ(vu.ybase, vu.layout().anchorY("b1") + 3);
}

TEST_F(HTMLvuTest, LinksGoToTheBrowserTheAtlasOrThisViewer) {
    vu.LoadFromString("<br><a href=HTTPS://Example.org/Page>w1</a><br>"
                      "<a href='http://example.org/a?b=1'>w2</a><br>"
                      "<a href=\"http://\">w3</a><br>"
                      "<a href=http://exa mple.org>w4</a><br>"
                      "<a href=cx:18150&vr=3&cs=5>c1</a><br>"
                      "<a href=intro?cx:17000>c2</a><br>"
                      "<a href=b.htm#b1>p1</a>");
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(k);
        ASSERT_LT(static_cast<std::size_t>(k), vu.layout().links.size());
        vu.followLink(linkPoint(k).x(), linkPoint(k).y());
    }
    EXPECT_EQ(browser.web, (std::vector<std::string>{"https://example.org/page",
                                                     "http://example.org/a?b=1"}));
    EXPECT_EQ(browser.commands, (std::vector<std::string>{"cx:18150&vr=3&cs=5", "intro?cx:17000"}));
    EXPECT_EQ(vu.pageName(), "b.htm");
}

// Only link 0 is followed. Its file: address is looked up as a resource name: no browser call is
// made, it becomes the page name, and the missing-page message shows.
TEST_F(HTMLvuTest, OtherSchemesAreOnlyNamesOfTheResourceTable) {
    vu.LoadFromString("<br><a href=file:///etc/passwd>f</a> <a href=javascript:x()>j</a>");
    vu.followLink(linkPoint(0).x(), linkPoint(0).y());
    EXPECT_TRUE(browser.web.empty());
    EXPECT_EQ(vu.pageName(), "file:///etc/passwd");
    EXPECT_TRUE(vu.layout().items.empty());
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_TRUE(seam.messages[0].starts_with("Error 1: ")) << seam.messages[0];
}

// The rectangle's edges are outside the hot spot: a click on x1 or on y2 misses, while (x1 + 1, y1
// + 1) hits.
TEST_F(HTMLvuTest, AClickOnAHotSpotsEdgeFollowsNothing) {
    vu.LoadFromString("<br><a href=cx:18150>link</a>");
    const varn2a::PageLink l = vu.layout().links[0];
    vu.followLink(l.x1, (l.y1 + l.y2) / 2);
    vu.followLink((l.x1 + l.x2) / 2, l.y2);
    EXPECT_TRUE(browser.commands.empty());
    vu.followLink(l.x1 + 1, l.y1 + 1);
    EXPECT_EQ(browser.commands.size(), 1u);
}

// With ybase = y1 - 50 the link's middle lies at viewer row 50 plus half its height. Its unshifted
// page y misses.
TEST_F(HTMLvuTest, TheHitTestCountsTheScrollOffset) {
    vu.LoadFromString(pageA() + "<a href=cx:18150>late</a>");
    const varn2a::PageLink l = vu.layout().links[0];
    vu.ybase = l.y1 - 50;
    EXPECT_EQ(vu.GetLinkText((l.x1 + l.x2) / 2, 50 + (l.y2 - l.y1) / 2), "cx:18150");
    EXPECT_EQ(vu.GetLinkText((l.x1 + l.x2) / 2, (l.y1 + l.y2) / 2), "");
}

// A varn link shows varnstring[33] followed by d divided by ten: 18155 gives "1815.5", 18150 gives
// "1815", and no d gives "0". Other links show their href as written.
TEST_F(HTMLvuTest, LinkLineText) {
    varn2a::varnstring[33] = "Go to ";
    vu.LoadFromString("<br><a href=varn?x&d=18155>a</a><br><a href=varn?d=18150>b</a><br>"
                      "<a href=varn?x>c</a><br><a href=t151.htm#15000>d</a><br>"
                      "<a href=http://example.org>e</a><br>plain");
    std::vector<std::string> got;
    for (int k = 0; k < 5; ++k) got.push_back(vu.GetLinkText(linkPoint(k).x(), linkPoint(k).y()));
    EXPECT_EQ(got, (std::vector<std::string>{"Go to 1815.5", "Go to 1815", "Go to 0",
                                             "t151.htm#15000", "http://example.org"}));
    // A point below the last link yields an empty text.
    const varn2a::PageLink last = vu.layout().links[4];
    EXPECT_EQ(vu.GetLinkText(10, last.y2 + 10 - vu.ybase), "");
}

// A press on a link follows it. released fires for every click, including one away from any link.
TEST_F(HTMLvuTest, APressFollowsTheLinkAndTheReleaseIsReported) {
    vu.LoadFromString("<br><a href=cx:17894>go</a>");
    QSignalSpy released(&vu, &varn2a::HTMLvu::released);
    QTest::mouseClick(&vu, Qt::LeftButton, {}, linkPoint(0));
    EXPECT_EQ(browser.commands, std::vector<std::string>{"cx:17894"});
    EXPECT_EQ(released.count(), 1);
    QTest::mouseClick(&vu, Qt::LeftButton, {}, QPoint(250, 150));
    EXPECT_EQ(browser.commands.size(), 1u);
    EXPECT_EQ(released.count(), 2);
}

// Before any page is laid out, the whole area is painted (240, 240, 240), as checked at both
// corners.
TEST_F(HTMLvuTest, BeforeTheFirstLayoutItPaintsTheGround) {
    const QImage img = vu.grab().toImage();
    EXPECT_EQ(img.pixelColor(0, 0), QColor(240, 240, 240));
    EXPECT_EQ(img.pixelColor(299, 199), QColor(240, 240, 240));
}

// The rule at page y ruleY appears at viewer row 10 when ybase is ruleY - 10. The row below it is
// (248, 248, 248).
TEST_F(HTMLvuTest, PaintsFromYbase) {
    vu.LoadFromString("<body><br><hr>");
    const int ruleY = vu.layout().items[0].y;
    vu.ybase = ruleY - 10;
    const QImage img = vu.grab().toImage();
    EXPECT_EQ(img.pixelColor(100, 10), varn2a::kNormalColor);
    EXPECT_EQ(img.pixelColor(100, 11), QColor(248, 248, 248));
}

// Loading help.htm in a separate viewer scrolls that viewer and opens no narration window.
TEST_F(HTMLvuTest, TheHelpPageInAnotherViewerLeavesTheNarrationAlone) {
    vu.LoadFromFile("help.htm#two");
    EXPECT_EQ(vu.ybase, vu.layout().anchorY("two") + 3);
    EXPECT_EQ(varn2a::desktop().narrWinIfOpen(), nullptr);
}

} // namespace

namespace {

// The viewer keeps its scroll bar: range 0 to ytext - height / 2 (never below 0), page step the
// height, value the offset; the bar moves the view; a click's end brings the bar along.
TEST_F(HTMLvuTest, TheViewerKeepsItsScrollBarInLine) {
    // The bar's maximum is ytext - height / 2, held at 0 for the short b.htm.
    QScrollBar bar(Qt::Vertical);
    vu.setScrollBar(&bar);
    struct Case {
        const char *page;
        bool shortPage;
    };
    for (const Case c : {Case{"b.htm", true}, Case{"a.htm#two", false}, Case{"b.htm#b1", true}}) {
        SCOPED_TRACE(c.page);
        vu.LoadFromFile(c.page);
        vu.updateArea();
        EXPECT_EQ(bar.minimum(), 0);
        EXPECT_EQ(bar.maximum(), c.shortPage ? 0 : vu.ytext() - vu.height() / 2);
        EXPECT_EQ(bar.pageStep(), vu.height());
        EXPECT_EQ(bar.singleStep(), 1);
        EXPECT_EQ(bar.value(), vu.ybase);
        EXPECT_GE(vu.ybase, 0);
    }
    vu.LoadFromFile("a.htm");
    vu.updateArea();
    // Setting the bar's value moves ybase at once.
    bar.setValue(40);
    EXPECT_EQ(vu.ybase, 40);
    // A link to an anchor of the page on show moves the view at the press, the bar at the release.
    vu.LoadFromFile("a.htm#two");
    EXPECT_EQ(bar.value(), 40);
    emit vu.released();
    EXPECT_EQ(bar.value(), vu.layout().anchorY("two") + 3);
    EXPECT_EQ(vu.ybase, bar.value());
}

} // namespace
