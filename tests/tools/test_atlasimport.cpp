// The import of the real atlas on a small fixture: an island cut by two snapshots of two polities
// gives exactly three cells, two borders and the tokens of their changes.
#include "tests/tools/test_atlasgen.h"

#include "tests/support.h"
#include "tools/atlasimport/history.h"
#include "tools/atlasimport/importer.h"
#include "tools/common/segment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

// A ring of longitudes and latitudes in the sources' compact form (hundredths of a degree).
std::string ring(std::initializer_list<std::pair<int, int>> pts) {
    std::string s;
    int lx = 0, ly = 0;
    bool first = true;
    for (const auto &[x, y] : pts) {
        if (!first) s += ' ';
        s.append(std::to_string(first ? x : x - lx)).append(",").append(std::to_string(first ? y : y - ly));
        lx = x, ly = y, first = false;
    }
    return s + "\n";
}

std::string box(int x1, int y1, int x2, int y2) { return ring({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}}); }

// The last line of every record of `lines` lines in a data file (the histories of pt1.txt and
// bdr2.txt), sorted, as the order of the cells is the raster's.
std::vector<std::string> everyOther(const std::string &file, std::size_t lines) {
    const auto all = atlasgentest::splitLines(file);
    std::vector<std::string> out;
    for (std::size_t k = lines - 1; k < all.size(); k += lines) out.push_back(all[k]);
    std::sort(out.begin(), out.end());
    return out;
}

// An island from 9 to 11 degrees east and 50 to 51 north; Alpha holds the west and Beta the east,
// parted at 10 degrees in 1000 and at 10.5 degrees in 1100.
void writeFixture(const std::filesystem::path &dir) {
    varntest::writeFile(dir / "land.txt", box(900, 5000, 1100, 5100));
    varntest::writeFile(dir / "lakes.txt", "");
    varntest::writeFile(dir / "rivers.txt", "");
    varntest::writeFile(dir / "borders" / "1000.txt",
                        "F\tAlpha\tAlpha\n" + box(850, 4950, 1000, 5150) + "F\tBeta\tBeta\n" + box(1000, 4950, 1150, 5150));
    varntest::writeFile(dir / "borders" / "1100.txt",
                        "F\tAlpha\tAlpha\n" + box(850, 4950, 1050, 5150) + "F\tBeta\tBeta\n" + box(1050, 4950, 1150, 5150));
    varntest::writeFile(dir / "tables" / "polities.tsv", "Beta\t*\tBeta\tBeta\tΒήτα\t\n");
}

// The numbers of the place records of a polity in a list of places, its listed one first (a
// polity's further records begin with "^").
std::vector<std::string> placesNamed(const std::string &file, const std::string &name) {
    std::vector<std::string> out;
    for (const std::string &line : atlasgentest::splitLines(file)) {
        const std::size_t colon = line.find(':');
        if (colon == 0 || colon == std::string::npos || line.find_first_not_of("0123456789") != colon) continue;
        const std::string text = line.substr(colon + 1);
        if (text == name) out.insert(out.begin(), line.substr(0, colon));
        else if (text == "^" + name) out.push_back(line.substr(0, colon));
    }
    return out;
}

// The dates over which the names of the given place records stand at one point each ("from-to",
// in date order): records that follow each other at the same point are one span.
std::vector<std::string> nameSpans(const std::string &places, const std::vector<std::string> &dnam, const std::vector<std::string> &numbers) {
    const auto lines = atlasgentest::splitLines(places);
    struct Span {
        int from, to;
        std::string at;
    };
    std::vector<Span> spans;
    for (const std::string &n : numbers) {
        std::string at;
        for (std::size_t k = 0; k + 1 < lines.size(); ++k)
            if (lines[k].rfind(n + ":", 0) == 0) {
                std::istringstream in(lines[k + 1].substr(1));
                std::string x, y;
                in >> x >> y;
                at = x + "," + y;
                break;
            }
        for (const std::string &d : dnam)
            if (d.rfind(n + ": i", 0) == 0) {
                int from = 0, to = 0;
                if (std::sscanf(d.c_str() + n.size(), ": i%d o%d", &from, &to) == 2) spans.push_back({from, to, at});
            }
    }
    std::sort(spans.begin(), spans.end(), [](const Span &a, const Span &b) { return a.from < b.from; });
    std::vector<std::string> out;
    for (std::size_t k = 0; k < spans.size(); ++k) {
        int to = spans[k].to;
        const int from = spans[k].from;
        while (k + 1 < spans.size() && spans[k + 1].from == to && spans[k + 1].at == spans[k].at) to = spans[++k].to;
        out.push_back(std::to_string(from) + "-" + std::to_string(to));
    }
    return out;
}

TEST(AtlasImport, FixtureGivesThreeCellsTwoBordersAndTheirTokens) {
    atlasgentest::ensureGuiApp();
    varntest::TempDir dir;
    writeFixture(dir.path);
    const atlasimport::ImportResult r = atlasimport::importAtlas(dir.path.string());
    const auto &res = r.atlas.resources;

    // The cells, west to east: Alpha throughout, Beta then Alpha, Beta throughout.
    ASSERT_EQ(r.map.cells.size(), 3u);
    EXPECT_EQ(everyOther(res.at("pt1.txt"), 2), (std::vector<std::string>{"10000,1", "10000,2", "10000,2 11000,1"}));

    // A border at 10 degrees, drawn until 1100, and one at 10.5 degrees, drawn from 1100.
    EXPECT_EQ(everyOther(res.at("bdr2.txt"), 4), (std::vector<std::string>{"s10000 k11000", "s11000"}));
    const auto bdr = atlasgentest::splitLines(res.at("bdr2.txt"));
    ASSERT_EQ(bdr.size(), 8u);
    // One coast around the island; no lakes, rivers or islands. Each border runs from coast to
    // coast and ends on points of the coast line itself.
    const auto geo = atlasgentest::splitLines(res.at("geo2.txt"));
    ASSERT_EQ(geo.size(), 3u);
    EXPECT_EQ(geo[0], "1,C");
    // A word between blanks, built by appending: GCC 12 at -O3 warns falsely on "x" + a temporary.
    const auto spaced = [](std::string_view word) { return std::string(" ").append(word).append(" "); };
    const std::string coast = spaced(geo[2]);
    for (std::size_t b : {2u, 6u}) {
        const std::string_view pts = bdr[b];
        EXPECT_NE(coast.find(spaced(pts.substr(0, pts.find(' ')))), std::string::npos) << pts;
        EXPECT_NE(coast.find(spaced(pts.substr(pts.rfind(' ') + 1))), std::string::npos) << pts;
    }

    // The click names follow the two polities; the unclaimed land is place 1.
    const auto cnam = atlasgentest::splitLines(res.at("cnam1.txt"));
    ASSERT_EQ(cnam.size(), 256u);
    const auto alpha = placesNamed(res.at("el\\places.mit"), "Alpha"), beta = placesNamed(res.at("el\\places.mit"), "Βήτα");
    ASSERT_FALSE(alpha.empty());
    ASSERT_FALSE(beta.empty());
    EXPECT_EQ(alpha.front(), "2");
    EXPECT_EQ(cnam[0], "1: 10000,p2");
    EXPECT_EQ(cnam[1], "2: 10000,p" + beta.front());
    EXPECT_EQ(cnam[2], "3: 10000,p1");

    // The checker finds no fill that crosses a drawn border at either date.
    atlasgen::CheckOptions o;
    o.scale = 0.26;
    const atlasgen::CheckResult check = atlasgen::checkAtlas(res, o);
    EXPECT_EQ(check.datesChecked, 2);
    for (const std::string &p : check.problems) EXPECT_EQ(p.find("share an area"), std::string::npos) << p;
}

// The history between the snapshots on the same island: the middle cell passes to Alpha before
// the snapshot of 1100, an episode of Gamma holds the west cell from 1020 to 1030.5 and gives it
// back, and a correction gives the east cell to Alpha at the snapshot of 1100.
TEST(AtlasImport, DatedChangesEpisodesAndCorrectionsMoveTheCellsTheyChoose) {
    atlasgentest::ensureGuiApp();
    varntest::TempDir dir;
    writeFixture(dir.path);
    varntest::writeFile(dir.path / "tables" / "polities.tsv", "Beta\t*\tBeta\tBeta\tΒήτα\t\n+\t*\tGamma\tGamma\tΓάμμα\t\n");
    varntest::writeFile(dir.path / "tables" / "history.tsv",
                        "# date, to, held by, held next by, area, note\n"
                        "1040.3\tAlpha\tBeta\tAlpha\tat 10.25,50.5\tthe middle passes early\n"
                        "1020.0\tGamma\tAlpha\t*\tat 9.5,50.5\tan episode begins in the west\n"
                        "1030.5\t>\tGamma\t*\tbox 8,49,10.2,52\tand ends\n");
    varntest::writeFile(dir.path / "tables" / "fixes.tsv", "1100\tpoly 10.6,49 11.5,49 11.5,52 10.6,52\tAlpha\tBeta\tthe east was Alpha's\n");
    const atlasimport::ImportResult r = atlasimport::importAtlas(dir.path.string());
    const auto &res = r.atlas.resources;

    EXPECT_EQ(everyOther(res.at("pt1.txt"), 2),
              (std::vector<std::string>{"10000,1 10200,3 10305,1", "10000,2 10403,1", "10000,2 11000,1"}));
    EXPECT_EQ(everyOther(res.at("bdr2.txt"), 4), (std::vector<std::string>{"s10000 k10403", "s10403 k11000"}));

    // Gamma, on no snapshot, has its colour, its click name and its name from 1020 to 1030.5; Beta's
    // name ends when its last cell passes to Alpha.
    const auto cnam = atlasgentest::splitLines(res.at("cnam1.txt"));
    const auto gamma = placesNamed(res.at("el\\places.mit"), "Γάμμα"), beta = placesNamed(res.at("el\\places.mit"), "Βήτα");
    ASSERT_EQ(gamma.size(), 1u);
    ASSERT_FALSE(beta.empty());
    EXPECT_EQ(cnam[2], "3: 10000,p1 10200,p" + gamma.front());
    const auto dnam = atlasgentest::splitLines(res.at("dnam1.txt"));
    EXPECT_NE(std::find(dnam.begin(), dnam.end(), gamma.front() + ": i10200 o10305"), dnam.end());
    // Beta's name stands over the middle and the east cell, then over the east cell alone.
    // (Where its name gives way to another's for a while, the record is cut there but the name
    // stays where it is.)
    EXPECT_EQ(nameSpans(res.at("el\\places.mit"), dnam, beta), (std::vector<std::string>{"10000-10403", "10403-11000"}));

    atlasgen::CheckOptions o;
    o.scale = 0.26;
    const atlasgen::CheckResult check = atlasgen::checkAtlas(res, o);
    EXPECT_EQ(check.datesChecked, 5);
    for (const std::string &p : check.problems) EXPECT_EQ(p.find("share an area"), std::string::npos) << p;
}

// A cut parts the land along its edge even where no snapshot does, so that a row can move the
// part inside it alone: the west of Alpha's cell, west of 9.5 degrees, is Gamma's from 1050 to the
// snapshot of 1100. Gamma touches Alpha and Beta, so it takes the first colour clear of theirs,
// palette entry 11.
TEST(AtlasImport, ACutPartsACellSoThatARowMovesOnlyThePartInsideIt) {
    atlasgentest::ensureGuiApp();
    varntest::TempDir dir;
    writeFixture(dir.path);
    varntest::writeFile(dir.path / "tables" / "polities.tsv", "Beta\t*\tBeta\tBeta\tΒήτα\t\n+\t*\tGamma\tGamma\tΓάμμα\t\n");
    varntest::writeFile(dir.path / "tables" / "cuts.tsv", "# name, area, within\nWestend\tbox 8,49,9.5,52\t*\n");
    varntest::writeFile(dir.path / "tables" / "history.tsv", "1050.0\tGamma\tAlpha\t*\tcut Westend\tthe west end\n");
    const atlasimport::ImportResult r = atlasimport::importAtlas(dir.path.string());
    ASSERT_EQ(r.map.cells.size(), 4u);
    EXPECT_EQ(everyOther(r.atlas.resources.at("pt1.txt"), 2),
              (std::vector<std::string>{"10000,1", "10000,1 10500,11 11000,1", "10000,2", "10000,2 11000,1"}));
    // The cut's part is a cell of its own, west of 9.5 degrees.
    int west = 0;
    for (const atlasimport::Cell &c : r.map.cells)
        if (atlasimport::unproject({(c.box.x1 + c.box.x2) / 2.0, (c.box.y1 + c.box.y2) / 2.0}).lon < 9.5) ++west;
    EXPECT_EQ(west, 1);

    // An unknown cut, and a cut that is not made of boxes and polygons, stop the import.
    varntest::writeFile(dir.path / "tables" / "history.tsv", "1050.0\tGamma\tAlpha\t*\tcut Eastend\tno such cut\n");
    EXPECT_THROW(atlasimport::importAtlas(dir.path.string()), std::runtime_error);
    varntest::writeFile(dir.path / "tables" / "cuts.tsv", "Westend\tat 9.2,50.5\t*\n");
    EXPECT_THROW(atlasimport::importAtlas(dir.path.string()), std::runtime_error);

    // Within the land Alpha holds in 1000 (west of 10 degrees), a cut parts only Alpha's cells: its
    // edge at 9.5 degrees parts Alpha's west, and its box from 10.2 to 10.4 degrees parts nothing of
    // Beta's. The cut's narrow cell keeps its own.
    varntest::writeFile(dir.path / "tables" / "cuts.tsv", "Westend\tbox 8,49,9.5,52 | box 10.2,49,10.4,52\t1000 Alpha\n");
    varntest::writeFile(dir.path / "tables" / "history.tsv", "");
    EXPECT_EQ(atlasimport::importAtlas(dir.path.string()).map.cells.size(), 4u);
}

// However many cuts there are, a cut's strip too shallow for a seed keeps apart from the cut beside
// it: 63 cuts over Beta's east come first, then Westend over Alpha's west and Coast, a strip a
// couple of pixels wide along Westend's coast. Coast stays a cell of its own, as it does when it is
// one of the first cuts.
TEST(AtlasImport, AShallowCutKeepsApartFromTheCutBesideItAfterManyCuts) {
    atlasgentest::ensureGuiApp();
    varntest::TempDir dir;
    writeFixture(dir.path);
    const std::string pair = "Westend\tbox 9,50,9.5,51\t*\nCoast\tbox 8.9,50,9.1,51\t*\n";
    auto westCells = [&](const std::string &cuts) {
        varntest::writeFile(dir.path / "tables" / "cuts.tsv", cuts);
        int n = 0;
        for (const atlasimport::Cell &c : atlasimport::importAtlas(dir.path.string()).map.cells)
            if (atlasimport::unproject({double(c.box.x2), (c.box.y1 + c.box.y2) / 2.0}).lon < 9.2) ++n;
        return n;
    };
    ASSERT_EQ(westCells(pair), 1);
    std::string many;
    for (int k = 0; k < 63; ++k) many += "East " + std::to_string(k) + "\tbox 10.5,50,11,51\t*\n";
    EXPECT_EQ(westCells(many + pair), 1);
}

// One cell held by 1, 2 and 3 at the snapshots of 1000, 1100 and 1200, and the changes of one row
// each: its date, its holder and the cell's holders that follow.
TEST(AtlasImport, ChangesToTheNextOrLastSnapshotOrBackToTheHolderBefore) {
    using atlasimport::CellChange;
    using atlasimport::Timeline;
    struct Case {
        std::vector<CellChange> changes;
        Timeline expected;
    } const cases[] = {
        {{}, {{10000, 1}, {11000, 2}, {12000, 3}}},
        {{{10500, atlasimport::kNextSnapshot, {}, {}, {}}}, {{10000, 1}, {10500, 2}, {12000, 3}}},
        {{{10500, 7, {}, {}, {}}, {10700, atlasimport::kLastSnapshot, {}, {}, {}}}, {{10000, 1}, {10500, 7}, {10700, 1}, {11000, 2}, {12000, 3}}},
        // The snapshot of 1100 held back to 1105, an episode of 7 from 1120 to 1140.
        {{{11000, atlasimport::kHeldBefore, {}, {}, {}}, {11050, atlasimport::kLastSnapshot, {}, {}, {}}, {11200, 7, {2}, {3}, {}},
          {11400, atlasimport::kNextSnapshot, {7}, {}, {}}},
         {{10000, 1}, {11050, 2}, {11200, 7}, {11400, 3}}},
        // Changes that choose by the holder before and at the next snapshot, or another cell.
        {{{10500, 7, {2}, {}, {}}, {10600, 7, {}, {3}, {}}, {10700, 7, {}, {}, {0}}}, {{10000, 1}, {11000, 2}, {12000, 3}}},
        {{{12500, 7, {3}, {}, {}}}, {{10000, 1}, {11000, 2}, {12000, 3}, {12500, 7}}},
    };
    for (const Case &c : cases) {
        std::vector<int> moved;
        const auto t = atlasimport::cellTimelines({{1, 2, 3}}, {1000, 1100, 1200}, c.changes, &moved);
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0], c.expected);
        EXPECT_EQ(atlasimport::holderAt(t[0], 11100), atlasimport::holderAt(c.expected, 11100));
    }
}

// A row that names an unknown polity, chooses no cell or has a malformed area stops the import
// with a message that names it.
TEST(AtlasImport, HistoryRowsThatCannotApplyStopTheImport) {
    atlasgentest::ensureGuiApp();
    struct Case {
        const char *table, *row, *message;
    } const cases[] = {
        {"history.tsv", "1050\tGamma\t*\t*\t*\n", "no polity named Gamma"},
        {"history.tsv", "1050\tBeta\tAlpha\t*\tat 10.8,50.5\n", "moves no cell"},
        {"history.tsv", "1050\tBeta\t*\t*\tbox 9,50,8,51\n", "an empty box"},
        {"history.tsv", "1050\tBeta\t*\t*\tpoly 9,50 10,51\n", "three points"},
        {"history.tsv", "1050\tBeta\t*\t*\taround 9,50\n", "unknown area"},
        {"history.tsv", "1050\tBeta\t*\t*\twas 1050 Alpha\n", "no snapshot of 1050"},
        {"history.tsv", "1050\tBeta\t*\t*\tat 9.5,5x\n", "bad point"},
        {"history.tsv", "2050\tBeta\t*\t*\t*\n", "outside the map's years"},
        {"fixes.tsv", "1000\tbox 10.6,49,11.5,52\tBeta\t*\n", "changes no cell"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        varntest::TempDir dir;
        writeFixture(dir.path);
        varntest::writeFile(dir.path / "tables" / c.table, c.row);
        try {
            atlasimport::importAtlas(dir.path.string());
            ADD_FAILURE() << "no failure";
        } catch (const std::runtime_error &e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// The data files (the pictures with text are the generator's, drawn the same in every process but
// not twice alike within one).
// A snapshot's border running beside a river leaves a strip between them too narrow for a fill
// seed that keeps 2.5 pixels from the lines at the opening zoom: the strip joins the neighbour
// across the border, so that the border moves onto the river, unless a city (or a point a history
// row names) lies in it or it is the deepest cell of its holder. Where a row chooses cells by the
// holder it would leave, it joins no neighbour of another holder then (here it joins the cell of
// the same holder across the river). Whatever it joins, the strip is filled: a cell that the river
// crosses holds a seed on each side of it.
TEST(AtlasImport, AStripBetweenABorderAndARiverJoinsTheNeighbourAcrossTheBorder) {
    atlasgentest::ensureGuiApp();
    struct Case {
        int border;           // hundredths of a degree east; the river runs at 10 degrees
        const char *city;     // a row of cities.tsv
        const char *history;  // history.tsv
        const char *holder;   // the strip's holder in 1000
        char joins;           // E the cell east of the border, W the one across the river, - none
    } const cases[] = {
        {1010, "", "", "Alpha", 'E'},
        // Deep enough for a seed 1.5 pixels from its lines at the opening zoom, not for 2.5.
        {1035, "", "", "Alpha", 'E'},
        {1010, "Strip\tStrip\tΛωρίδα\t50.5\t10.05\t-\t-\n", "", "Alpha", '-'},
        {1035, "", "1050\tBeta\t*\t*\twas 1000 Alpha\n", "Alpha", 'W'},
        // Gamma holds the strip alone in 1000: it keeps it, though it is narrow.
        {1035, "", "", "Gamma", '-'},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.border) + " " + c.city + c.history + c.holder);
        varntest::TempDir dir;
        writeFixture(dir.path);
        varntest::writeFile(dir.path / "rivers.txt", ring({{1000, 4980}, {1000, 5120}}));
        const std::string strip = std::string("F\t") + c.holder + "\t" + c.holder + "\n" + box(1000, 4950, c.border, 5150);
        for (const char *year : {"1000.txt", "1100.txt"})
            varntest::writeFile(dir.path / "borders" / year,
                                "F\tAlpha\tAlpha\n" + box(850, 4950, 1000, 5150) + (year[1] == '0' ? strip : "F\tAlpha\tAlpha\n" + box(1000, 4950, c.border, 5150)) +
                                    "F\tBeta\tBeta\n" + box(c.border, 4950, 1150, 5150));
        varntest::writeFile(dir.path / "tables" / "cities.tsv", c.city);
        varntest::writeFile(dir.path / "tables" / "history.tsv", c.history);
        const atlasimport::ImportResult r = atlasimport::importAtlas(dir.path.string());
        auto cellAt = [&](double lon, double lat) {
            const atlasimport::MapPoint m = atlasimport::project({lon, lat});
            return r.map.cellAt(m.x, m.y);
        };
        const int west = cellAt(9.5, 50.5), inStrip = cellAt((1000 + c.border) / 200.0, 50.5), east = cellAt(10.8, 50.5);
        ASSERT_GE(west, 0);
        ASSERT_GE(inStrip, 0);
        ASSERT_GE(east, 0);
        EXPECT_NE(west, east);
        EXPECT_EQ(inStrip == east, c.joins == 'E');
        EXPECT_EQ(inStrip == west, c.joins == 'W');
        EXPECT_EQ(r.map.cells.size(), c.joins == '-' ? 3u : 2u);
        for (const atlasimport::Cell &cell : r.map.cells) EXPECT_FALSE(cell.seeds.empty());
        const double river = atlasimport::project({10.0, 50.5}).x, border = atlasimport::project({c.border / 100.0, 50.5}).x;
        const auto &seeds = r.map.cells[std::size_t(inStrip)].seeds;
        EXPECT_TRUE(std::any_of(seeds.begin(), seeds.end(), [&](const atlasimport::Seed &s) {
            return s.x > river && (c.joins == 'E' || s.x < border);
        })) << "no seed between the river and the border";
    }
}

// A small holder's land that a river crosses, where the piece on one side is too narrow for a fill
// seed that keeps 2.5 pixels from the other cells at the opening zoom: a row chooses cells by that
// holder, so the piece joins the land across the river, not the neighbour around it, and the
// joined cell holds a seed on each side of the river (unseeded, the narrow piece showed blank land
// in every view).
TEST(AtlasImport, ACellThatARiverCrossesHoldsASeedOnEachSideOfIt) {
    atlasgentest::ensureGuiApp();
    varntest::TempDir dir;
    writeFixture(dir.path);
    varntest::writeFile(dir.path / "rivers.txt", ring({{920, 5050}, {1080, 5050}}));
    // Gamma: a wide piece north of the river and a piece about 8 x 11 raster pixels south of it.
    const std::string gamma = "F\tGamma\tGamma\n" +
                              ring({{1020, 5090}, {1080, 5090}, {1080, 5050}, {1065, 5050}, {1065, 5020}, {1030, 5020},
                                    {1030, 5050}, {1020, 5050}, {1020, 5090}});
    for (const char *year : {"1000.txt", "1100.txt"})
        varntest::writeFile(dir.path / "borders" / year,
                            "F\tAlpha\tAlpha\n" + box(850, 4950, 1000, 5150) + gamma + "F\tBeta\tBeta\n" + box(1000, 4950, 1150, 5150));
    varntest::writeFile(dir.path / "tables" / "history.tsv", "1050\tBeta\t*\t*\twas 1000 Gamma\n");
    const atlasimport::ImportResult r = atlasimport::importAtlas(dir.path.string());
    auto cellAt = [&](double lon, double lat) {
        const atlasimport::MapPoint m = atlasimport::project({lon, lat});
        return r.map.cellAt(m.x, m.y);
    };
    const int north = cellAt(10.5, 50.7), south = cellAt(10.475, 50.35);
    ASSERT_GE(north, 0);
    EXPECT_EQ(south, north);
    EXPECT_NE(cellAt(10.475, 50.1), north);
    const double river = atlasimport::project({10.475, 50.5}).y;
    int seedsNorth = 0, seedsSouth = 0;
    for (const atlasimport::Seed &s : r.map.cells[std::size_t(north)].seeds) {
        EXPECT_EQ(r.map.cellAt(s.x, s.y), north);
        (s.y < river ? seedsNorth : seedsSouth) += 1;
    }
    EXPECT_GE(seedsNorth, 1);
    EXPECT_GE(seedsSouth, 1);
}

// The distance from a map point to the nearest line drawn on the map (borders, coasts, lake
// shores and, unless left out, rivers).
double roomAt(const atlasimport::GeoMap &map, double x, double y, bool rivers = true) {
    double best = 1e18;
    auto add = [&](const std::vector<atlasimport::Pt> &pts) {
        for (std::size_t k = 1; k < pts.size(); ++k)
            best = std::min(best, varntool::distanceToSegment(x, y, pts[k - 1].x, pts[k - 1].y, pts[k].x, pts[k].y));
    };
    for (const atlasimport::CellBorder &b : map.borders) add(b.points);
    for (const atlasimport::GeoLineOut &l : map.geo)
        if (rivers || l.type != 'R') add(l.points);
    return best;
}

// Land between two rivers, one of them a border, about six raster pixels wide (narrower than the
// pixels' distances tell room for a seed a pixel and a half from its lines at the opening zoom),
// and a lake about three pixels wide: the drawn lines leave room for such a seed in the middle of
// each, so the strip fills and the lake shows its water where they are used. Every seed of the
// strip keeps that room from the lines a fill must not cross (a seed of size 1 along the lines may
// lie nearer the river inside the cell, beyond which it fills the cell's other side, or nothing).
TEST(AtlasImport, AStripBetweenRiversAndANarrowLakeGetSeedsWhereTheDrawnLinesLeaveRoom) {
    atlasgentest::ensureGuiApp();
    varntest::TempDir dir;
    writeFixture(dir.path);
    varntest::writeFile(dir.path / "rivers.txt", ring({{1000, 4980}, {1000, 5120}}) + ring({{1026, 4980}, {1026, 5120}}));
    varntest::writeFile(dir.path / "lakes.txt", box(920, 5021, 990, 5030));
    for (const char *year : {"1000.txt", "1100.txt"})
        varntest::writeFile(dir.path / "borders" / year,
                            "F\tAlpha\tAlpha\n" + box(850, 4950, 1000, 5150) + "F\tBeta\tBeta\n" + box(1000, 4950, 1150, 5150));
    const atlasimport::ImportResult r = atlasimport::importAtlas(dir.path.string());
    auto at = [&](double lon, double lat) { return atlasimport::project({lon, lat}); };
    const int strip = r.map.cellAt(at(10.13, 50.7).x, at(10.13, 50.7).y);
    ASSERT_GE(strip, 0);
    const double west = at(10.0, 50.7).x, east = at(10.26, 50.7).x;
    int inStrip = 0;
    for (const atlasimport::Seed &s : r.map.cells[std::size_t(strip)].seeds) {
        if (s.x < west || s.x > east || s.y > at(10.13, 50.2).y || s.y < at(10.13, 50.9).y) continue;
        EXPECT_GE(roomAt(r.map, s.x, s.y, false) * atlasgen::widestUse(s.size, 0.05), 1.5) << s.x << "," << s.y << "," << s.size;
        inStrip += roomAt(r.map, s.x, s.y) * atlasgen::widestUse(s.size, 0.05) >= 1.5;
    }
    EXPECT_GE(inStrip, 1) << "no seed between the rivers";
    int inLake = 0;
    for (const atlasimport::Seed &s : r.map.water) {
        if (r.map.cellAt(s.x, s.y) != atlasimport::kLakeHere) continue;
        ++inLake;
        EXPECT_LT(s.size, 0);
        EXPECT_GE(roomAt(r.map, s.x, s.y) * atlasgen::widestUse(-s.size, 0.1), 1.5) << s.x << "," << s.y << "," << s.size;
    }
    EXPECT_GE(inLake, 1) << "no water seed in the lake";
}

// Whether the step between two map points crosses a drawn line (borders, coasts, lake shores,
// rivers): a fill from one of them does not reach the other along it.
bool stepCrossesALine(const atlasimport::GeoMap &map, atlasimport::MapPoint a, atlasimport::MapPoint b) {
    auto side = [](double px, double py, double qx, double qy, double rx, double ry) {
        const double v = (qx - px) * (ry - py) - (qy - py) * (rx - px);
        return v > 0 ? 1 : v < 0 ? -1 : 0;
    };
    auto crosses = [&](const std::vector<atlasimport::Pt> &pts) {
        for (std::size_t k = 1; k < pts.size(); ++k) {
            const double x1 = pts[k - 1].x, y1 = pts[k - 1].y, x2 = pts[k].x, y2 = pts[k].y;
            if (side(a.x, a.y, b.x, b.y, x1, y1) * side(a.x, a.y, b.x, b.y, x2, y2) <= 0 &&
                side(x1, y1, x2, y2, a.x, a.y) * side(x1, y1, x2, y2, b.x, b.y) <= 0)
                return true;
        }
        return false;
    };
    for (const atlasimport::CellBorder &l : map.borders)
        if (crosses(l.points)) return true;
    for (const atlasimport::GeoLineOut &l : map.geo)
        if (crosses(l.points)) return true;
    return false;
}

// An arm of a river that leaves the border river and joins it again a pixel or two beside it
// closes off a strip of the cell across the border that no seed may fill: every point of it lies
// nearer the border than a seed may at the opening zoom. The map leaves that arm out, so the strip
// opens onto the rest of its cell (a fill from the cell's seeds reaches it); the border river is
// still drawn there.
TEST(AtlasImport, AnArmBesideABorderRiverThatClosesOffAnUnfillableStripIsNotDrawn) {
    atlasgentest::ensureGuiApp();
    varntest::TempDir dir;
    writeFixture(dir.path);
    // The border river at 10 degrees; the arm leaves it at 50.2 degrees, runs about 1.4 raster
    // pixels east of it from 50.25 to 50.75 degrees and joins it again at 50.8.
    varntest::writeFile(dir.path / "rivers.txt", ring({{1000, 4980}, {1000, 5120}}) +
                                                     ring({{1000, 5020}, {1006, 5025}, {1006, 5075}, {1000, 5080}}));
    for (const char *year : {"1000.txt", "1100.txt"})
        varntest::writeFile(dir.path / "borders" / year,
                            "F\tAlpha\tAlpha\n" + box(850, 4950, 1000, 5150) + "F\tBeta\tBeta\n" + box(1000, 4950, 1150, 5150));
    const atlasimport::ImportResult r = atlasimport::importAtlas(dir.path.string());
    auto at = [&](double lon, double lat) { return atlasimport::project({lon, lat}); };
    const int beta = r.map.cellAt(at(10.5, 50.5).x, at(10.5, 50.5).y);
    ASSERT_GE(beta, 0);
    EXPECT_EQ(r.map.cellAt(at(10.03, 50.5).x, at(10.03, 50.5).y), beta);
    EXPECT_GT(r.map.riverEdgesDropped, 0);
    // From the strip into the rest of Beta's land no drawn line stands in the way...
    EXPECT_FALSE(stepCrossesALine(r.map, at(10.03, 50.5), at(10.3, 50.5)));
    EXPECT_FALSE(stepCrossesALine(r.map, at(10.03, 50.3), at(10.3, 50.3)));
    // ...but the border river is still drawn between Alpha and Beta.
    EXPECT_TRUE(stepCrossesALine(r.map, at(9.9, 50.5), at(10.03, 50.5)));
    double nearest = 1e18;
    const atlasimport::MapPoint border = at(10.0, 50.5);
    for (const atlasimport::GeoLineOut &l : r.map.geo)
        for (std::size_t k = 1; l.type == 'R' && k < l.points.size(); ++k)
            nearest = std::min(nearest, varntool::distanceToSegment(border.x, border.y, l.points[k - 1].x, l.points[k - 1].y,
                                                                    l.points[k].x, l.points[k].y));
    EXPECT_LT(nearest, 15.0) << "the border river is not drawn at the strip";
}

// A wide bay whose seeds lie where it is deepest: a picture whose edge cuts across the bay near
// its end shows the end as water only if the end holds a water seed of its own. Its last few
// raster pixels hold such seeds, inside the drawn shore and clear of it where they are used.
TEST(AtlasImport, TheEndOfAWideBayHoldsWaterSeeds) {
    atlasgentest::ensureGuiApp();
    varntest::TempDir dir;
    writeFixture(dir.path);
    // Land from 8 to 12 degrees east and 49 to 52 north with a bay from the north coast, 1.4 degrees
    // (about 33 raster pixels) wide, whose end lies at 50 degrees north.
    varntest::writeFile(dir.path / "land.txt",
                        ring({{800, 4900}, {1200, 4900}, {1200, 5200}, {1070, 5200}, {1070, 5000}, {930, 5000}, {930, 5200},
                              {800, 5200}, {800, 4900}}));
    for (const char *year : {"1000.txt", "1100.txt"})
        varntest::writeFile(dir.path / "borders" / year,
                            "F\tAlpha\tAlpha\n" + box(750, 4850, 1000, 5250) + "F\tBeta\tBeta\n" + box(1000, 4850, 1250, 5250));
    const atlasimport::ImportResult r = atlasimport::importAtlas(dir.path.string());
    auto at = [&](double lon, double lat) { return atlasimport::project({lon, lat}); };
    ASSERT_EQ(r.map.cellAt(at(10.0, 50.1).x, at(10.0, 50.1).y), atlasimport::kSeaHere);
    // The last 0.08 degrees of the bay (about three raster pixels).
    const double endY = at(10.0, 50.0).y, cutY = at(10.0, 50.08).y;
    int atTheEnd = 0;
    for (const atlasimport::Seed &s : r.map.water) {
        if (s.y > endY || s.y < cutY || s.x < at(9.3, 50.1).x || s.x > at(10.7, 50.1).x) continue;
        EXPECT_EQ(r.map.cellAt(s.x, s.y), atlasimport::kSeaHere) << s.x << "," << s.y;
        EXPECT_GE(roomAt(r.map, s.x, s.y) * atlasgen::widestUse(s.size, 0.1), 1.5) << s.x << "," << s.y << "," << s.size;
        ++atTheEnd;
    }
    EXPECT_GE(atTheEnd, 2);
}

TEST(AtlasImport, SameSourcesGiveTheSameDataFiles) {
    atlasgentest::ensureGuiApp();
    varntest::TempDir dir;
    writeFixture(dir.path);
    const atlasimport::ImportResult a = atlasimport::importAtlas(dir.path.string());
    const atlasimport::ImportResult b = atlasimport::importAtlas(dir.path.string());
    ASSERT_EQ(a.atlas.resources.size(), b.atlas.resources.size());
    for (const auto &[key, bytes] : a.atlas.resources) {
        if (key.rfind("im\\", 0) == 0) continue;
        EXPECT_TRUE(b.atlas.resources.at(key) == bytes) << key;
    }
}

TEST(AtlasImport, ProjectionPutsCentralEuropeAtTheOpeningViewAndTheFrameInRange) {
    const atlasimport::MapPoint centre = atlasimport::project({10.0, 51.0});
    EXPECT_NEAR(centre.x, 10500.0, 1e-6);
    EXPECT_NEAR(centre.y, 12000.0, 1e-6);
    for (double lon = -25; lon <= 70; lon += 5)
        for (double lat : {12.0, 72.0}) {
            const atlasimport::MapPoint m = atlasimport::project({lon, lat});
            EXPECT_GE(m.x, -5000.0);
            EXPECT_LE(m.x, 37000.0);
            EXPECT_GE(m.y, -1000.0);
            EXPECT_LE(m.y, 37000.0);
            const atlasimport::LonLat back = atlasimport::unproject(m);
            EXPECT_NEAR(back.lon, lon, 1e-9);
            EXPECT_NEAR(back.lat, lat, 1e-9);
        }
}

} // namespace
