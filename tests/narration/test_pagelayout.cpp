// The page layout as a pure function: positions of words, rules, pictures, hot spots and anchors
// computed from the fonts' own measures, so the table holds on any machine's fonts.
#include "narration/pagelayout.h"

#include "tests/support.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using varn2a::PageItem;
using varn2a::PageLayout;

// The measures of the page font at a size and style.
struct Measures {
    // `H` and `A` are the font's height and ascent. `w` and `lineH` truncate toward zero, so
    // expected positions are built from the same integer measures as the layout's.
    QFontMetricsF fm;
    double H, A;
    explicit Measures(int size, bool bold = false, bool italic = false, bool underline = false)
        : fm(varn2a::pageFont(size, bold, italic, underline)), H(fm.height()), A(fm.ascent()) {}
    int w(const char *text) const {
        return static_cast<int>(std::trunc(fm.horizontalAdvance(QString::fromUtf8(text))));
    }
    int lineH() const { return static_cast<int>(std::trunc(H)); }
};

// Tests fill a Word by brace order (text, x, y, size, then styles and colour), so the defaults
// make a plain word in the normal colour.
struct Word {
    std::string text;
    int x, y, size;
    bool bold = false, italic = false, underline = false;
    QColor color = varn2a::kNormalColor;
};

// A word stores only an index into `l.fonts`, so its size and styles are read back from that font.
std::vector<Word> wordsOf(const PageLayout &l) {
    std::vector<Word> out;
    for (const PageItem &it : l.items) {
        if (it.kind != PageItem::Word) continue;
        const QFont &f = l.fonts[static_cast<std::size_t>(it.font)];
        out.push_back({it.text, it.x, it.y, f.pixelSize(), f.bold(), f.italic(),
                       f.underline(), it.color});
    }
    return out;
}

// Sizes are asserted first, so that a count mismatch does not index past the end. The trace names
// the index and text of each word.
void expectWords(const PageLayout &l, const std::vector<Word> &want) {
    const std::vector<Word> got = wordsOf(l);
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE("word " + std::to_string(i) + " '" + want[i].text + "'");
        EXPECT_EQ(got[i].text, want[i].text);
        EXPECT_EQ(got[i].x, want[i].x);
        EXPECT_EQ(got[i].y, want[i].y);
        EXPECT_EQ(got[i].size, want[i].size);
        EXPECT_EQ(got[i].bold, want[i].bold);
        EXPECT_EQ(got[i].italic, want[i].italic);
        EXPECT_EQ(got[i].underline, want[i].underline);
        EXPECT_EQ(got[i].color, want[i].color);
    }
}

// Truncation goes toward zero, unlike floor: -2.5 becomes -2. This matters for baselines that go
// negative.
int trunc(double v) { return static_cast<int>(std::trunc(v)); }

// The base font's measures, made once the application exists.
const Measures &base16() {
    // The function-local static is built on the first call, when the tests already run inside the
    // application that font metrics need.
    static const Measures m(16);
    return m;
}

PageLayout lay(const std::string &page, int width = 400) {
    // Every layout here uses a base size of 16 and a loader that knows only pic.png, a plain green
    // 50 by 20 picture. Any other name gets a null image.
    return varn2a::layoutPage(page, width, 16, [](std::string_view name) {
        if (name == "pic.png") {
            QImage img(50, 20, QImage::Format_RGB32);
            img.fill(QColor(0, 200, 0));
            return img;
        }
        return QImage();
    });
}

TEST(PageLayoutTest, EmptyPageIsGroundOnly) {
    const PageLayout l = lay("");
    EXPECT_TRUE(l.items.empty());
    EXPECT_TRUE(l.links.empty());
    EXPECT_TRUE(l.anchors.empty());
    EXPECT_EQ(l.ytext, 0);
    // Even an empty page reports the default ground colour.
    EXPECT_EQ(l.ground, QColor(240, 240, 240));
}

TEST(PageLayoutTest, WordsAfterALineBreakWithTheBlankBeforeATag) {
    const Measures &m16 = base16();
    // After `<br>` the first baseline is one line height down. Words start at the left margin of 6
    // and each carries one trailing blank.
    const int y = m16.lineH();
    const Measures bold(16, true);
    // "world" before `<b>` and "bold" before `</b>` each end in a blank. The "." after the closing
    // tag becomes its own word, so the bold width applies only to "bold ".
    const PageLayout l = lay("<br>Hello world<b>bold</b>. x");
    expectWords(l, {{"Hello ", 6, y, 16},
                    {"world ", 6 + m16.w("Hello "), y, 16},
                    {"bold ", 6 + m16.w("Hello ") + m16.w("world "), y, 16, true},
                    {". ", 6 + m16.w("Hello ") + m16.w("world ") + bold.w("bold "), y, 16},
                    {"x ", 6 + m16.w("Hello ") + m16.w("world ") + bold.w("bold ") + m16.w(". "),
                     y, 16}});
    EXPECT_EQ(l.ytext, y);
}

TEST(PageLayoutTest, TextBeforeTheFirstBreakStandsOnBaselineZero) {
    expectWords(lay("top"), {{"top ", 6, 0, 16}});
}

TEST(PageLayoutTest, WrapsWhenTheWordPassesTheRightMargin) {
    const Measures &m16 = base16();
    // The first two words end exactly at the right margin and still fit.
    const int width = 6 + m16.w("aaa ") + m16.w("bbb ") + 6;
    const int y1 = m16.lineH();
    const int y2 = trunc(y1 + 1.2 * m16.A);
    const PageLayout l = lay("<br>aaa bbb ccc", width);
    expectWords(l, {{"aaa ", 6, y1, 16}, {"bbb ", 6 + m16.w("aaa "), y1, 16}, {"ccc ", 6, y2, 16}});
    EXPECT_EQ(l.ytext, y2);
}

TEST(PageLayoutTest, SeveralBlanksCountAsOne) {
    const Measures &m16 = base16();
    const int y = m16.lineH();
    expectWords(lay("<br>a   b"), {{"a ", 6, y, 16}, {"b ", 6 + m16.w("a "), y, 16}});
}

TEST(PageLayoutTest, LinkSplitOverTwoLinesGivesTwoHotSpots) {
    const Measures &m16 = base16();
    // The width holds "x " and "aa " only, so "bb" wraps. The link stays open across the break and
    // gets one hot spot per line.
    const int width = 6 + m16.w("x ") + m16.w("aa ") + 6;
    const int y1 = m16.lineH();
    const int y2 = trunc(y1 + 1.2 * m16.A);
    const PageLayout l = lay("<br>x <A HREF=\"T151.htm#15000\">aa bb</a>", width);
    const QColor link = varn2a::kLinkColor;
    expectWords(l, {{"x ", 6, y1, 16},
                    {"aa ", 6 + m16.w("x "), y1, 16, false, false, true, link},
                    {"bb ", 6, y2, 16, false, false, true, link}});
    ASSERT_EQ(l.links.size(), 2u);
    // Link targets are lowercased: "T151.htm" is stored as "t151.htm".
    EXPECT_EQ(l.links[0].target, "t151.htm#15000");
    EXPECT_EQ(l.links[0].x1, 6 + m16.w("x "));
    // A hot spot runs from the baseline minus the font height plus 3 down to the baseline plus 3.
    EXPECT_EQ(l.links[0].y1, trunc(y1 - m16.H + 3));
    EXPECT_EQ(l.links[0].x2, 6 + m16.w("x ") + m16.w("aa "));
    EXPECT_EQ(l.links[0].y2, y1 + 3);
    EXPECT_EQ(l.links[1].target, "t151.htm#15000");
    EXPECT_EQ(l.links[1].x1, 6);
    EXPECT_EQ(l.links[1].y1, trunc(y2 - m16.H + 3));
    EXPECT_EQ(l.links[1].x2, 6 + m16.w("bb "));
    EXPECT_EQ(l.links[1].y2, y2 + 3);
}

TEST(PageLayoutTest, LinkRightBeforeABreakHasAFirstHotSpotOfNoWidth) {
    const Measures &m16 = base16();
    // Only "x " fits on the line, so the link opens at the line's end with a zero-width spot, and
    // "long" starts the second spot at the margin.
    const int width = 6 + m16.w("x ") + 6;
    const PageLayout l = lay("<br>x <a href=p.htm>long</a>", width);
    ASSERT_EQ(l.links.size(), 2u);
    EXPECT_EQ(l.links[0].x1, l.links[0].x2);
    EXPECT_EQ(l.links[1].x1, 6);
}

TEST(PageLayoutTest, AnchorsNamedAndFromCommandLinks) {
    const Measures &m16 = base16();
    const int y = m16.lineH();
    // Anchor names are lowercased and duplicates are kept. A command link also yields an anchor
    // named by the digits after "cx:", placed one font height above the baseline.
    const PageLayout l = lay("<br><a name=\"Top\">t <a href='cx:18150&vr=3&cs=5'>go</a>"
                             "<a name=top>again");
    ASSERT_EQ(l.anchors.size(), 3u);
    EXPECT_EQ(l.anchors[0].name, "top");
    EXPECT_EQ(l.anchors[0].y, y);
    EXPECT_EQ(l.anchors[1].name, "18150");
    EXPECT_EQ(l.anchors[1].y, trunc(y - m16.H));
    EXPECT_EQ(l.anchorY("top"), y); // the first of two anchors of one name counts
    EXPECT_EQ(l.anchorY("nowhere"), -1);
    ASSERT_EQ(l.links.size(), 1u);
    EXPECT_EQ(l.links[0].target, "cx:18150&vr=3&cs=5");
}

TEST(PageLayoutTest, SuperscriptJoinsTheWordBeforeRaisedAndSmaller) {
    const Measures &m16 = base16();
    const Measures m12(12);
    const int y = m16.lineH();
    // The superscript starts where the word before it ends, less one 16-pixel blank, and sits a
    // third of a line height higher. The word after it continues from the 12-pixel superscript's
    // width at the normal baseline.
    const int xs = trunc(6 + m16.w("word ") - m16.fm.horizontalAdvance(QLatin1Char(' ')));
    const int ys = y - m16.lineH() / 3;
    expectWords(lay("<br>word<sup>2</sup> next"),
                {{"word ", 6, y, 16}, {"2 ", xs, ys, 12}, {"next ", xs + m12.w("2 "), y, 16}});
}

TEST(PageLayoutTest, BigAndSmallChangeTheSizeByThree) {
    const Measures &m16 = base16();
    const Measures m19(19), m13(13), m15(15);
    const int y = m16.lineH();
    // `<big>` adds 3 and `<small>` takes 3 off, giving 19 and 13. Inside `<sup>`, which gives 12,
    // `<big>` raises "c" to 15.
    const int x2 = 6 + m19.w("a ");
    expectWords(lay("<br><big>a</big><small>b</small><sup><big>c</big></sup>"),
                {{"a ", 6, y, 19},
                 {"b ", x2, y, 13},
                 {"c ", trunc(x2 + m13.w("b ") - m16.fm.horizontalAdvance(QLatin1Char(' '))),
                  y - m16.lineH() / 3, 15}});
}

// The size tags count on however deep they nest, but draw within 1..kLargestPageSize: the sizes
// of real pages stay as they are, the closing tags come back to the same sizes, and a page of
// thousands of them keeps a few fonts and a height of its own lines.
TEST(PageLayoutTest, NestedSizeTagsDrawWithinBounds) {
    const int top = varn2a::kLargestPageSize;
    // The bound must leave room for four nested big tags above 16.
    ASSERT_GE(top, 16 + 3 * 4) << "the bound leaves the sizes real pages use";
    std::string page = "<br>";
    std::vector<int> want;
    for (int k = 1; k <= 30; ++k) {
        page += "<big>w" + std::to_string(k) + " ";
        want.push_back(std::min(16 + 3 * k, top));
    }
    for (int k = 1; k <= 30; ++k) page += "</big>";
    page += "back ";
    for (int k = 1; k <= 30; ++k) page += "<small>";
    page += "tiny ";
    for (int k = 1; k <= 30; ++k) page += "</small>";
    page += "again";
    // The 30 closing tags bring the size back to 16. Thirty small tags would go to 16 - 90, so
    // "tiny" is drawn at the floor of 1.
    want.insert(want.end(), {16, 1, 16});
    const std::vector<Word> got = wordsOf(lay(page));
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i].size, want[i]) << got[i].text;

    // Beyond the bound more big tags change nothing: the same words at the same places.
    std::string deep = "<br>", level = "<br>";
    // Both pages start 25 big tags deep. The deep page adds one more before each of its 3000
    // words, while the level page adds none, so equal positions show that the extra tags change
    // nothing.
    for (int k = 0; k < 25; ++k) deep += "<big>", level += "<big>";
    for (int k = 0; k < 3000; ++k) {
        deep += "<big>w ";
        level += "w ";
    }
    const PageLayout d = lay(deep), l = lay(level);
    ASSERT_EQ(d.items.size(), 3000u);
    ASSERT_EQ(d.items.size(), l.items.size());
    for (std::size_t i = 0; i < d.items.size(); ++i) {
        ASSERT_EQ(d.items[i].x, l.items[i].x) << i;
        ASSERT_EQ(d.items[i].y, l.items[i].y) << i;
    }
    EXPECT_EQ(d.ytext, l.ytext);
    EXPECT_GT(d.ytext, 0);
    EXPECT_EQ(d.fonts.size(), l.fonts.size());
    // The font table stays small however many tags there are. For example, a bound of 40 allows at
    // most 8 + 2 = 10 fonts.
    EXPECT_LE(d.fonts.size(), std::size_t(top - 16) / 3 + 2);
}

// Superscripts left open raise the pen above the top: the page's height is then 0, never less.
TEST(PageLayoutTest, HeightIsNeverNegative) {
    std::string page;
    // Each unclosed `<sup>` raises the pen again, so the words climb above the top.
    for (int k = 0; k < 200; ++k) page += "<sup>x";
    const PageLayout l = lay(page);
    EXPECT_EQ(l.ytext, 0);
    EXPECT_LT(l.items.back().y, 0) << "the words themselves stand where the pen put them";
}

TEST(PageLayoutTest, PictureStandsInTheMiddleOfTheWholeWidth) {
    const Measures &m16 = base16();
    const int y = m16.lineH();
    // In a width of 301 the 50-wide picture goes at (301 - 50) / 2 = 125, 4 pixels below the
    // baseline. Text after it resumes on the baseline y + 4 + 20 + 24. none.png gets a null image
    // and adds nothing, so "c" stays on the same line as "b".
    const PageLayout l = lay("<br>a<img src=\"pic.png\">b<img src='none.png'>c", 301);
    std::vector<const PageItem *> pics;
    for (const auto &it : l.items)
        if (it.kind == PageItem::Picture) pics.push_back(&it);
    ASSERT_EQ(pics.size(), 1u);
    EXPECT_EQ(pics[0]->x, (301 - 50) / 2);
    EXPECT_EQ(pics[0]->y, y + 4);
    const int yb = y + 4 + 20 + 24;
    // A picture that cannot be had leaves no gap.
    expectWords(l, {{"a ", 6, y, 16}, {"b ", 6, yb, 16}, {"c ", 6 + m16.w("b "), yb, 16}});
}

TEST(PageLayoutTest, OverWideWordStandsAloneOnItsOwnLine) {
    const Measures &m16 = base16();
    const int y1 = m16.lineH();
    const int y2 = trunc(y1 + 1.2 * m16.A);
    const int y3 = trunc(y2 + 1.2 * m16.A);
    // In a width of 60 the long word cannot fit, so it moves to the second baseline alone and
    // leaves the first empty. "x" then wraps to the third.
    const PageLayout l = lay("<br>abcdefghijklmnopqrstuvwxyz x", 60);
    expectWords(l, {{"abcdefghijklmnopqrstuvwxyz ", 6, y2, 16}, {"x ", 6, y3, 16}});
}

TEST(PageLayoutTest, UnknownTagsAndAttributeTagsDoNothing) {
    const Measures &m16 = base16();
    const int y = m16.lineH();
    // Unknown tags are ignored and title text is drawn like any word at baseline 0. `<body>` with
    // an attribute neither wipes the page nor changes the ground, `<br/>` and `<br />` do not
    // break, and `&amp;` stays literal.
    const PageLayout l =
        lay("<html><head><title>T</title></head><br><foo>a<body bgcolor='#ffffff'>b<br/>c<br />d"
            "</p>e &amp;");
    EXPECT_EQ(l.ground, QColor(240, 240, 240));
    int x = 6;
    std::vector<Word> want = {{"T ", 6, 0, 16}};
    for (const char *w : {"a ", "b ", "c ", "d ", "e ", "&amp; "}) {
        want.push_back({w, x, y, 16});
        x += m16.w(w);
    }
    expectWords(l, want);
}

TEST(PageLayoutTest, BodyTagWipesWhatWasDrawnBefore) {
    // A bare `<body>` drops every earlier item, sets the ground to 248 grey and brings back the
    // normal colour, although `<sx>` was still open.
    const PageLayout l = lay("gone<hr><sx>red<body>kept");
    EXPECT_EQ(l.ground, QColor(248, 248, 248));
    ASSERT_EQ(l.items.size(), 1u);
    EXPECT_EQ(l.items[0].text, "kept ");
    EXPECT_EQ(l.items[0].color, varn2a::kNormalColor);
}

TEST(PageLayoutTest, RuleParagraphAndColourTags) {
    const Measures &m16 = base16();
    const int y1 = m16.lineH();
    // The rule sits one font height below the first baseline and spans the margins, 6 to 200 - 6 =
    // 194. The next text comes 1.5 heights lower, and `<p>` adds 2 heights. `<sx>` draws red.
    const int yr = trunc(y1 + m16.H);
    const int ya = trunc(yr + 1.5 * m16.H);
    const int yp = trunc(ya + 2 * m16.H);
    const PageLayout l = lay("<BR><hr><I>a</i><p><sx>r</sx><u>u</u>", 200);
    const PageItem *rule = nullptr;
    for (const auto &it : l.items)
        if (it.kind == PageItem::Rule) rule = &it;
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->y, yr);
    EXPECT_EQ(rule->x, 6);
    EXPECT_EQ(rule->x2, 194);
    expectWords(l, {{"a ", 6, ya, 16, false, true},
                    {"r ", 6, yp, 16, false, false, false, QColor(255, 0, 0)},
                    {"u ", 6 + m16.w("r "), yp, 16, false, false, true}});
}

TEST(PageLayoutTest, ATagWithoutItsEndEndsThePage) {
    // An unterminated tag ends the layout, so "<br" alone yields no words.
    expectWords(lay("a <b x"), {{"a ", 6, 0, 16}});
    expectWords(lay("<br"), {});
    // A lone ">" is text.
    expectWords(lay("a>b"), {{"a>b ", 6, 0, 16}});
}

TEST(PageLayoutTest, ALinkLeftOpenIsClosedAtTheEndOfThePage) {
    const Measures &m16 = base16();
    const int y = m16.lineH();
    // A link still open at the end closes at the last word's end, its spot reaching the baseline
    // plus 3.
    const PageLayout l = lay("<br><a href=p.htm>open");
    ASSERT_EQ(l.links.size(), 1u);
    EXPECT_EQ(l.links[0].x2, 6 + m16.w("open "));
    EXPECT_EQ(l.links[0].y2, y + 3);
}

TEST(PageLayoutTest, EveryLayoutStartsPlainWithNoLinkOpen) {
    const Measures &m16 = base16();
    (void)lay("<a href=p.htm><b><i><big>open");
    const int y = m16.lineH();
    const int y2 = trunc(y + 1.2 * m16.A);
    const PageLayout l = lay("<br>plain longword", 6 + m16.w("plain ") + 6);
    EXPECT_TRUE(l.links.empty());
    expectWords(l, {{"plain ", 6, y, 16}, {"longword ", 6, y2, 16}});
}

TEST(PageLayoutTest, LinksAndAnchorsBeyondTheOldTablesAreAllKept) {
    std::string page = "<br>";
    for (int k = 1; k <= 300; ++k)
        page += "<a name=a" + std::to_string(k) + "><a href=p" + std::to_string(k) + ".htm>x</a>";
    // The huge width keeps all 300 links on one line, so only their count is under test.
    const PageLayout l = lay(page, 100000);
    ASSERT_EQ(l.links.size(), 300u);
    ASSERT_EQ(l.anchors.size(), 300u);
    EXPECT_EQ(l.links[299].target, "p300.htm");
    EXPECT_EQ(l.anchors[299].name, "a300");
}

TEST(PageLayoutTest, NoHeightLimit) {
    std::string page;
    for (int k = 0; k < 1000; ++k) page += "<p>";
    page += "far";
    const PageLayout l = lay(page, 100);
    // A thousand paragraphs push the word far down, and the layout keeps the full height.
    EXPECT_GT(l.ytext, 16300);
    ASSERT_EQ(l.items.size(), 1u);
    EXPECT_EQ(l.items[0].y, l.ytext);
    // Painted from just above it, the word shows in the text colour's neighbourhood.
    QImage img(100, 40, QImage::Format_RGB32);
    QPainter painter(&img);
    // Painting from 30 pixels above the word into a 40-pixel band must put ink somewhere.
    varn2a::paintPage(l, painter, l.ytext - 30, 100, 40);
    painter.end();
    bool inked = false;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 100; ++x) inked |= img.pixelColor(x, y) != QColor(240, 240, 240);
    EXPECT_TRUE(inked);
}

TEST(PageLayoutTest, PaintingShowsTheBandFromYbase) {
    const Measures &m16 = base16();
    const PageLayout l = lay("<br><img src=pic.png><hr>", 200);
    const int picTop = m16.lineH() + 4;
    const int ruleY = trunc(picTop + 20 + 24 + m16.H);
    QImage img(200, 30, QImage::Format_RGB32);
    QPainter painter(&img);
    // The band starts 5 above the picture top, so the picture begins on row 5. Horizontally it
    // covers (200 - 50) / 2 = 75 up to 124.
    varn2a::paintPage(l, painter, picTop - 5, 200, 30);
    painter.end();
    EXPECT_EQ(img.pixelColor(100, 4), QColor(240, 240, 240));
    EXPECT_EQ(img.pixelColor(100, 5), QColor(0, 200, 0));
    EXPECT_EQ(img.pixelColor(75, 10), QColor(0, 200, 0));
    EXPECT_EQ(img.pixelColor(74, 10), QColor(240, 240, 240));
    EXPECT_EQ(img.pixelColor(125, 10), QColor(240, 240, 240));
    QImage band(200, 10, QImage::Format_RGB32);
    QPainter p2(&band);
    // The rule lies on row 5 in the text colour and starts at the margin, which leaves x 3 as
    // ground.
    varn2a::paintPage(l, p2, ruleY - 5, 200, 10);
    p2.end();
    EXPECT_EQ(band.pixelColor(100, 5), varn2a::kNormalColor);
    EXPECT_EQ(band.pixelColor(100, 4), QColor(240, 240, 240));
    EXPECT_EQ(band.pixelColor(3, 5), QColor(240, 240, 240));
}

// Pictures by name come from the folder im of the resource table and nowhere else.
class PageLayoutResourcesTest : public varntest::AtlasTest {};

TEST_F(PageLayoutResourcesTest, PicturesOnlyFromTheResourceTable) {
    QImage img(8, 6, QImage::Format_RGB32);
    img.fill(Qt::blue);
    QByteArray png;
    {
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        img.save(&buf, "PNG");
    }
    varntest::installResources({{"im\\dot.png", png.toStdString()}});
    // Names are matched without regard to case, so DOT.png finds im\dot.png. A relative path is
    // not found, and it reports one "Error 1: " message through the seam.
    const PageLayout l = varn2a::layoutPage("<img src=DOT.png><img src=../im/dot.png>", 100, 16);
    int pictures = 0;
    for (const auto &it : l.items) pictures += it.kind == PageItem::Picture;
    EXPECT_EQ(pictures, 1);
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_TRUE(seam.messages[0].starts_with("Error 1: ")) << seam.messages[0];
}

} // namespace
