#include "tests/texts/texts_support.h"
#include "tools/atlastexts/texts.h"
#include "tools/atlastexts/texts_pages.h"

#include "store/failure.h"

#include <QString>

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using atlasgen::Chapter;
using atlasgen::ChapterEvent;
using textstest::anchorsOf;
using textstest::linksOf;
using textstest::tagsOf;

// The chapter pages and the years each tells.
struct PageYears {
    int page, first, last;
};
const PageYears kPages[] = {
    {150, 1000, 1081}, {151, 1082, 1180}, {152, 1181, 1265}, {153, 1266, 1350}, {154, 1351, 1419},
    {155, 1420, 1473}, {156, 1474, 1518}, {157, 1519, 1581}, {158, 1582, 1643}, {159, 1644, 1685},
    {160, 1686, 1714}, {161, 1715, 1789}, {162, 1790, 1794}, {163, 1795, 1803}, {164, 1804, 1813},
    {165, 1814, 1833}, {166, 1834, 1857}, {167, 1858, 1886}, {168, 1887, 1915}, {169, 1916, 1920},
    {170, 1921, 1924}, {171, 1925, 1940}, {172, 1941, 1949}, {173, 1950, 1979}, {174, 1980, 1993},
    {175, 1994, 1996}, {176, 1997, 2005}};

const char *kKinds[] = {"conquest", "split",   "union", "newstate",
                        "eujoin",   "euleave", "city",  "end"};

ChapterEvent event(int dateCode, const char *kind, std::string actor, std::string target = {},
                   std::string place = {}) {
    ChapterEvent e;
    e.dateCode = dateCode;
    e.kind = kind;
    e.actor = std::move(actor);
    e.target = std::move(target);
    e.placeName = std::move(place);
    e.x1 = 1000;
    e.y1 = 2000;
    e.x2 = 1500;
    e.y2 = 2600;
    return e;
}

Chapter chapter(int number, int first, int last, std::vector<ChapterEvent> events = {}) {
    Chapter c;
    c.number = number;
    c.firstYear = first;
    c.lastYear = last;
    c.events = std::move(events);
    return c;
}

// A chapter with `perYear` events in every year, of every kind in turn.
Chapter busyChapter(const PageYears &p, int perYear) {
    Chapter c = chapter(p.page, p.first, p.last);
    int k = 0;
    for (int y = p.first; y <= p.last; ++y)
        for (int i = 0; i < perYear; ++i, ++k)
            c.events.push_back(event(y * 10 + i * 3 % 10, kKinds[k % 8],
                                     "Bravia " + std::to_string(k), k % 3 ? "Orvel" : "",
                                     k % 2 ? "Lunmark Heath" : ""));
    return c;
}

// Every tag of the subset, every year anchor present and first of its name, at most 100 anchors
// and 200 link pieces, no date key, command links only in the documented forms.
void expectSoundChapter(const std::string &page, const Chapter &c, const std::string &what) {
    for (const auto &t : tagsOf(page))
        EXPECT_TRUE(textstest::isSubsetTag(t.tag)) << what << ": <" << t.tag << ">";
    const std::vector<std::string> anchors = anchorsOf(page);
    EXPECT_LE(anchors.size(), 100u) << what;
    EXPECT_LE(textstest::linkPieceBound(page), 200) << what;
    for (int y = c.firstYear; y <= c.lastYear; ++y) {
        const std::string name = std::to_string(y * 10);
        const auto first = std::find(anchors.begin(), anchors.end(), name);
        ASSERT_NE(first, anchors.end()) << what << ": no anchor " << name;
    }
    const std::regex command(R"(cx:\d{5}(&vr=[1-9]\d*)?(&cs=[05])?)");
    std::set<std::string> firstTargets;
    for (const auto &l : linksOf(page)) {
        if (l.target.find("cx:") != std::string::npos) {
            EXPECT_TRUE(std::regex_match(l.target, command)) << what << ": " << l.target;
            // The first command link naming an anchor is the year's own link when it is a year.
            const std::string name = l.target.substr(3, 5);
            if (firstTargets.insert(name).second && name.back() == '0' &&
                std::stoi(name) / 10 >= c.firstYear && std::stoi(name) / 10 <= c.lastYear) {
                EXPECT_EQ(l.target, "cx:" + name) << what;
            }
        } else {
            EXPECT_TRUE(std::regex_match(l.target, std::regex(R"(t1[5-7]\d\.htm)")))
                << what << ": " << l.target;
        }
    }
    EXPECT_EQ(page.find("d="), std::string::npos) << what;
    EXPECT_EQ(QString::fromUtf8(page.data(), static_cast<qsizetype>(page.size())).toStdString(),
              page);
}

TEST(ChapterPageTest, EveryChapterOfEveryLanguageHasAllYearAnchorsWithinTheViewerLimits) {
    for (const PageYears &p : kPages)
        for (const char *lang : atlasgen::kLanguages) {
            const Chapter c = busyChapter(p, 3);
            expectSoundChapter(atlasgen::chapterPage(lang, c), c,
                               std::string(lang) + " t" + std::to_string(p.page));
            Chapter quiet = c;
            quiet.events.clear();
            expectSoundChapter(atlasgen::chapterPage(lang, quiet), quiet,
                               std::string(lang) + " quiet t" + std::to_string(p.page));
        }
}

// Height of a page laid out at the narration window's width: about 38 characters a line, 24
// pixels a line and 50 a paragraph break (line breaks of the source are blanks).
int estimatedHeight(const std::string &page) {
    int height = 0, chars = 0;
    auto endParagraph = [&] {
        height += 50 + std::max(chars - 1, 0) / 38 * 24;
        chars = 0;
    };
    for (const auto &t : tagsOf(page)) {
        if (t.tag == "p" || t.tag == "br") endParagraph();
        chars += QString::fromUtf8(t.after.c_str()).size();
    }
    endParagraph();
    return height;
}

TEST(ChapterPageTest, BusyYearsAreSummedUpSoThePageFitsTheLayoutPicture) {
    const PageYears longest = kPages[1]; // 99 years
    const std::map<std::string, std::string> summary = {{"en", "more changes of borders."},
                                                        {"de", "weitere Grenzänderungen."},
                                                        {"el", "αλλαγές συνόρων."}};
    for (const char *lang : atlasgen::kLanguages) {
        const Chapter busy = busyChapter(longest, 12);
        const std::string page = atlasgen::chapterPage(lang, busy);
        expectSoundChapter(page, busy, lang);
        EXPECT_LE(estimatedHeight(page), 16300) << lang;
        EXPECT_NE(page.find(summary.at(lang)), std::string::npos) << lang;
    }
    // Three events a year still fit: every one is told.
    const Chapter c = busyChapter(longest, 3);
    const std::string page = atlasgen::chapterPage("en", c);
    auto tells = [&](const std::string &name) { // the name, not a longer number after it
        for (std::size_t at = page.find(name); at != std::string::npos;
             at = page.find(name, at + 1))
            if (!std::isdigit(static_cast<unsigned char>(page[at + name.size()]))) return true;
        return false;
    };
    for (const ChapterEvent &e : c.events) EXPECT_TRUE(tells(e.actor)) << e.actor;
    EXPECT_EQ(page.find("more change"), std::string::npos);
}

// A chapter of 85 years with three events in each: its map links use up the page's link room,
// the links to the chapters on either side keep theirs, and the map links are spread over the
// whole chapter rather than spent on its first years.
TEST(ChapterPageTest, ABusyChapterKeepsItsChapterLinksAndSpreadsItsMapLinks) {
    const PageYears &p = kPages[2]; // 1181-1265
    Chapter busy = busyChapter(p, 3);
    for (ChapterEvent &e : busy.events)
        if (e.kind == std::string("eujoin") || e.kind == std::string("euleave")) e.kind = "union";
    for (const char *lang : atlasgen::kLanguages) {
        const std::string page = atlasgen::chapterPage(lang, busy);
        expectSoundChapter(page, busy, lang);
        std::vector<std::string> targets;
        std::vector<int> mapYears; // of the map links past each year's own link
        std::set<std::string> seen;
        for (const auto &l : linksOf(page)) {
            targets.push_back(l.target);
            if (l.target.rfind("cx:", 0) == 0 && !seen.insert(l.target).second)
                mapYears.push_back(std::stoi(l.target.substr(3, 5)) / 10);
            else if (l.target.rfind("cx:", 0) == 0 && l.target.back() != '0')
                mapYears.push_back(std::stoi(l.target.substr(3, 5)) / 10);
        }
        EXPECT_NE(std::find(targets.begin(), targets.end(), "t151.htm"), targets.end()) << lang;
        EXPECT_NE(std::find(targets.begin(), targets.end(), "t153.htm"), targets.end()) << lang;
        ASSERT_GE(mapYears.size(), 5u) << lang; // what room is left still goes to map links
        EXPECT_LT(mapYears.front(), p.first + 15) << lang;
        EXPECT_GT(mapYears.back(), p.last - 15) << lang;
    }
}

TEST(ChapterPageTest, EventsAreToldWithCommandLinksToTheirDateRegionAndScheme) {
    Chapter c = chapter(165, 1814, 1833,
                        {event(18153, "conquest", "Bravia", "Orvel", "Lunmark"),
                         event(18250, "eujoin", "Kessany"),
                         event(18301, "city", "Tarnhold", "", "Lunmark")});
    c.events[1].x1 = 9000; // a box that no region holds: no region key
    c.events[1].x2 = 9500;
    const std::vector<atlasgen::RegionBox> regions = {
        {0, 0, 0, 0}, {0, 0, 5000, 5000}, {900, 1900, 1600, 2700}, {1200, 2200, 1300, 2300}};
    const std::string page = atlasgen::chapterPage("en", c, regions);
    expectSoundChapter(page, c, "en");
    std::vector<std::string> targets;
    for (const auto &l : linksOf(page)) targets.push_back(l.target);
    auto has = [&](const std::string &t) {
        return std::find(targets.begin(), targets.end(), t) != targets.end();
    };
    EXPECT_TRUE(has("cx:18153&vr=2"));
    EXPECT_TRUE(has("cx:18250&cs=5"));
    EXPECT_TRUE(has("cx:18250&cs=0")); // back to the political colours
    EXPECT_TRUE(has("cx:18301&vr=2"));
    EXPECT_TRUE(has("t164.htm"));
    EXPECT_TRUE(has("t166.htm"));
    for (const char *words : {"Bravia", "Orvel", "Lunmark", "Kessany joins the EU.", "Tarnhold"})
        EXPECT_NE(page.find(words), std::string::npos) << words;
    // Without regions the links carry the date alone.
    const std::string plain = atlasgen::chapterPage("en", c);
    for (const auto &l : linksOf(plain)) EXPECT_EQ(l.target.find("&vr="), std::string::npos);
}

TEST(ChapterPageTest, EachLanguageTellsInItsOwnWords) {
    const Chapter c = chapter(162, 1790, 1794, {event(17921, "conquest", "Bravia", "", "Lunmark")});
    EXPECT_NE(atlasgen::chapterPage("en", c).find("Bravia conquers Lunmark."), std::string::npos);
    EXPECT_NE(atlasgen::chapterPage("de", c).find("Bravia erobert Lunmark."), std::string::npos);
    EXPECT_NE(
        atlasgen::chapterPage("el", c).find("Το κράτος «Bravia» κατακτά την περιοχή «Lunmark»."),
        std::string::npos);
    EXPECT_THROW(atlasgen::chapterPage("it", c), varn2a::AtlasFailure);
}

TEST(ChapterPageTest, NamesAreCleanedOfMarkersAndCannotOpenTags) {
    const Chapter c = chapter(150, 1000, 1081,
                              {event(10005, "newstate", "^Old Realm^New", "", "A<b>B"),
                               event(10015, "end", ":Kor]Tal$")});
    const std::string page = atlasgen::chapterPage("en", c);
    for (const auto &t : tagsOf(page)) EXPECT_TRUE(textstest::isSubsetTag(t.tag)) << t.tag;
    EXPECT_NE(page.find("A\xE2\x80\xB9"
                        "b\xE2\x80\xBA"
                        "B"),
              std::string::npos);
    EXPECT_NE(page.find("A new state arises in A\xE2\x80\xB9"
                        "b\xE2\x80\xBA"
                        "B: Old Realm."),
              std::string::npos);
    EXPECT_EQ(page.find("New"), std::string::npos);
    EXPECT_NE(page.find("Kor Tal ceases to exist."), std::string::npos);
    EXPECT_EQ(page.find('$'), std::string::npos);
}

TEST(ChapterPageTest, EventsOutsideTheChapterAreLeftOut) {
    Chapter c = chapter(170, 1921, 1924,
                        {event(19209, "conquest", "Early"), event(19221, "conquest", "Inside"),
                         event(19250, "conquest", "Late")});
    const std::string page = atlasgen::chapterPage("en", c);
    EXPECT_EQ(page.find("Early"), std::string::npos);
    EXPECT_NE(page.find("Inside"), std::string::npos);
    EXPECT_EQ(page.find("Late"), std::string::npos);
}

// Years without events are told as quiet only where the map stays as it is: a run of them is
// parted where the map starts or stops changing, and the years it changes in say so.
TEST(ChapterPageTest, YearsWithoutEventsWhoseMapChangesAreNotToldAsQuiet) {
    // The paragraphs of a page's years, each as its years and its text.
    auto paragraphs = [](const std::string &page) {
        std::map<std::string, std::string> told;
        const std::regex paragraph(R"(<p><b>(.*?)</b> ([^<\r\n]*))"), year(R"(>(\d{4})<)");
        for (auto m = std::sregex_iterator(page.begin(), page.end(), paragraph); m != std::sregex_iterator(); ++m) {
            std::string years;
            const std::string links = (*m)[1].str();
            for (auto y = std::sregex_iterator(links.begin(), links.end(), year); y != std::sregex_iterator(); ++y)
                (years += years.empty() ? "" : " ") += (*y)[1].str();
            told[years] = (*m)[2].str();
        }
        return told;
    };
    auto isQuiet = [](const std::string &t) { return t == "No great changes." || t == "The borders hold."; };
    Chapter c = chapter(170, 1921, 1931, {event(19241, "conquest", "Inside")});
    c.mapYears = {1900, 1922, 1923, 1928, 1950};
    const std::string page = atlasgen::chapterPage("en", c);
    std::map<std::string, std::string> told = paragraphs(page);
    EXPECT_EQ(told.size(), 6u) << page;
    EXPECT_TRUE(isQuiet(told["1921"])) << page;
    EXPECT_EQ(told["1922 1923"], "The map changes.");
    EXPECT_NE(told["1924"].find("Inside"), std::string::npos) << page;
    EXPECT_TRUE(isQuiet(told["1925 1926 1927"])) << page;
    EXPECT_EQ(told["1928"], "The map changes.");
    EXPECT_TRUE(isQuiet(told["1929 1930 1931"])) << page;
    // Without map years every run of years without events is quiet, as before.
    c.mapYears.clear();
    told = paragraphs(atlasgen::chapterPage("en", c));
    EXPECT_EQ(told.size(), 3u);
    EXPECT_TRUE(isQuiet(told["1921 1922 1923"]));
    EXPECT_TRUE(isQuiet(told["1925 1926 1927 1928 1929 1930 1931"]));
}

TEST(ChapterPageTest, ImpossibleYearRangesFail) {
    EXPECT_THROW(atlasgen::chapterPage("en", chapter(170, 1900, 1899)), varn2a::AtlasFailure);
    // 101 years: more anchors than the viewer keeps.
    EXPECT_THROW(atlasgen::chapterPage("en", chapter(150, 1000, 1100)), varn2a::AtlasFailure);
}

TEST(RegionForEventTest, SmallestRegionHoldingTheBoxElseItsMiddle) {
    const std::vector<atlasgen::RegionBox> regions = {
        {0, 0, 100000, 100000}, // the title row: never chosen
        {0, 0, 10000, 10000},
        {1000, 1000, 3000, 3000},
        {2000, 2000, 2600, 2600},
        {5000, 5000, 5000, 9000}}; // no area
    const struct {
        int x1, y1, x2, y2, region;
    } cases[] = {
        {1500, 1500, 2500, 2500, 2},   // inside 1 and 2: the smaller
        {2100, 2100, 2500, 2500, 3},   // inside all three
        {2500, 2500, 2100, 2100, 3},   // corners given the other way round
        {2900, 2900, 3500, 3500, 1},   // only region 1 holds it whole
        {9000, 9000, 10800, 10800, 1}, // none holds it whole, region 1 holds its middle 9900
        {9500, 9500, 11000, 11000, 0}, // middle 10250 outside every region
        {0, 0, 0, 0, 0},               // no box
    };
    for (const auto &k : cases) {
        ChapterEvent e;
        e.x1 = k.x1;
        e.y1 = k.y1;
        e.x2 = k.x2;
        e.y2 = k.y2;
        EXPECT_EQ(atlasgen::regionForEvent(regions, e), k.region) << k.x1 << "," << k.y1;
    }
}

// ---- the help page ----

TEST(HelpPageTest, HomeAnchorSubsetTagsAndWorkingLinks) {
    for (const char *lang : atlasgen::kLanguages) {
        const std::string page = atlasgen::helpPage(lang);
        for (const auto &t : tagsOf(page))
            EXPECT_TRUE(textstest::isSubsetTag(t.tag)) << lang << " <" << t.tag << ">";
        const std::vector<std::string> anchors = anchorsOf(page);
        ASSERT_FALSE(anchors.empty());
        EXPECT_EQ(anchors.front(), "home") << lang;
        EXPECT_LE(anchors.size(), 100u);
        EXPECT_LE(textstest::linkPieceBound(page), 200);
        for (const auto &l : linksOf(page)) {
            if (l.target.rfind("help.htm#", 0) == 0)
                EXPECT_NE(std::find(anchors.begin(), anchors.end(), l.target.substr(9)),
                          anchors.end())
                    << lang << ": " << l.target;
            else
                EXPECT_EQ(l.target, "t150.htm#10000") << lang;
        }
        EXPECT_EQ(QString::fromUtf8(page.data(), static_cast<qsizetype>(page.size())).toStdString(),
                  page);
    }
}

TEST(HelpPageTest, ShowsEveryPagePictureAndOnlyThose) {
    textstest::ensureGui();
    std::set<std::string> pictures;
    for (const auto &[name, img] : atlasgen::pagePictures()) pictures.insert(name);
    for (const char *lang : atlasgen::kLanguages) {
        std::set<std::string> shown;
        for (const auto &t : tagsOf(atlasgen::helpPage(lang)))
            if (t.tag.rfind("img src=", 0) == 0)
                shown.insert(textstest::withoutQuotes(t.tag.substr(8)));
        EXPECT_EQ(shown, pictures) << lang;
    }
}

// The layout puts a blank at the end of the text before every tag, so a tag followed directly by
// punctuation would show a blank before it.
TEST(PageTextTest, NoPunctuationDirectlyAfterATag) {
    Chapter c = busyChapter(kPages[16], 2);
    for (const char *lang : atlasgen::kLanguages)
        for (const std::string &page : {atlasgen::helpPage(lang), atlasgen::chapterPage(lang, c)})
            for (const auto &t : tagsOf(page))
                for (const char *mark : {".", ",", ";", ":", "!", "?", ")", "»", "“", "”", "·"})
                    EXPECT_NE(t.after.rfind(mark, 0), 0u)
                        << lang << " <" << t.tag << ">" << t.after.substr(0, 20);
}

} // namespace
