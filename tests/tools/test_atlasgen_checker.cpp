#include "tests/tools/test_atlasgen.h"

#include "tests/support.h"
#include "tools/atlasgen/checker.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

using namespace atlasgen;
using atlasgentest::splitLines;

namespace {

bool mentions(const CheckResult &r, const std::string &what) {
    for (const std::string &p : r.problems)
        if (p.find(what) != std::string::npos) return true;
    return false;
}

std::string problems(const CheckResult &r) { return describe(r); }

// Applies fn to the lines of one file.
void editLines(FileMap &files, const std::string &key, const std::function<void(std::vector<std::string> &)> &fn) {
    std::vector<std::string> lines = splitLines(files.at(key));
    fn(lines);
    files[key] = varntest::crlfText(lines);
}

// Line index of the history of the border with the most thick beginnings.
std::size_t busiestThickBorder(const std::vector<std::string> &bdr) {
    std::size_t best = 3;
    long most = -1;
    for (std::size_t k = 3; k < bdr.size(); k += 4) {
        long n = 0;
        for (std::size_t at = bdr[k].find('s'); at != std::string::npos; at = bdr[k].find('s', at + 1)) ++n;
        if (n > most) most = n, best = k;
    }
    return best;
}

struct Fault {
    const char *name;
    std::function<void(FileMap &)> apply;
    const char *reported;
};

const Fault kFaults[] = {
    {"border letters out of turn", [](FileMap &f) { editLines(f, "bdr2.txt", [](auto &l) { l[3] = "i10000 i10010"; }); },
     "letter i at state 1"},
    {"border dates not ascending", [](FileMap &f) { editLines(f, "bdr2.txt", [](auto &l) { l[3] = "i10010 o10000"; }); },
     "dates not ascending"},
    {"border box off its polyline", [](FileMap &f) { editLines(f, "bdr2.txt", [](auto &l) { l[1] = "0 0 1 1"; }); },
     "not the bounds"},
    {"region begins unfilled", [](FileMap &f) { editLines(f, "pt1.txt", [](auto &l) { l[1] = "10000,0 10010,3"; }); },
     "begins unfilled"},
    {"region unfilled twice", [](FileMap &f) { editLines(f, "pt1.txt", [](auto &l) { l[1] = "10000,3 10010,0 10020,0"; }); },
     "unfilled twice"},
    {"region in the blank land's colour", [](FileMap &f) { editLines(f, "pt1.txt", [](auto &l) { l[1] = "10000,7"; }); },
     "blank land's colour"},
    {"water seeds with a gap", [](FileMap &f) { editLines(f, "wt1.txt", [](auto &l) { l[1] = "3" + l[1].substr(l[1].find(':')); }); },
     "not water seed 2"},
    {"a thick border dropped",
     [](FileMap &f) { editLines(f, "bdr2.txt", [](auto &l) { l[busiestThickBorder(l)] = ""; }); }, "share"},
    {"the coast of the continent dropped",
     [](FileMap &f) { editLines(f, "geo2.txt", [](auto &l) { l.erase(l.begin(), l.begin() + 3); }); }, "water"},
    {"place name letter", [](FileMap &f) { editLines(f, "dnam1.txt", [](auto &l) { l[0] = "2: x10000"; }); }, "bad token"},
    {"click name of nothing", [](FileMap &f) { editLines(f, "cnam1.txt", [](auto &l) { l[0] = "1: 10000,p9999"; }); },
     "names nothing"},
    {"membership on two lines", [](FileMap &f) { editLines(f, "eus.txt", [](auto &l) { l.push_back(l[0]); }); }, "two lines"},
    {"languages with different places",
     [](FileMap &f) { editLines(f, "de\\places.mit", [](auto &l) { l.resize(l.size() - 3); }); }, "different numbers of places"},
    {"two equal colours", [](FileMap &f) { editLines(f, "clrs.txt", [](auto &l) { l[1] = "2:" + l[0].substr(l[0].find(':') + 1); }); },
     "equal after gamma"},
    {"line feeds alone",
     [](FileMap &f) {
         std::string &s = f.at("en\\vreg.mit");
         for (std::size_t at = s.find("\r\n"); at != std::string::npos; at = s.find("\r\n", at)) s.erase(at, 1);
     },
     "line end"},
    {"headline without its text", [](FileMap &f) { editLines(f, "head1.txt", [](auto &l) { l[0] = "10010:9999"; }); }, "head1.txt"},
    {"chapter without a year's anchor",
     [](FileMap &f) {
         std::string &s = f.at("en\\t150.htm");
         // erase and insert: GCC 12 warns falsely (-Wrestrict) on replace with a literal here.
         for (std::size_t at = s.find("10500"); at != std::string::npos; at = s.find("10500")) {
             s.erase(at, 5);
             s.insert(at, 1, 'x');
         }
     },
     "no anchor of the year 1050"},
    {"a resource missing", [](FileMap &f) { f.erase("el\\vreg.mit"); }, "missing resource el\\vreg.mit"},
};

void PrintTo(const Fault &fault, std::ostream *os) { *os << fault.name; }

class CheckerFaults : public ::testing::TestWithParam<Fault> {};

TEST(AtlasChecker, FindsNoProblemInTheBuildsAtlas) {
    const CheckResult r = checkAtlas(readResourceFolder(atlasgentest::builtResources()));
    EXPECT_TRUE(r.ok()) << problems(r);
    EXPECT_GT(r.datesChecked, 1000);
    EXPECT_GT(r.areas, r.regions / 2);
    EXPECT_LE(r.maxActiveBorders, 20000);
    EXPECT_LE(r.maxActivePoints, 30000);
}

// The widest zoom of the zoom controls and the zoom the program opens at: no fill runs into
// another region, though at the widest zoom the smallest regions are not filled at all.
TEST(AtlasChecker, NoFillRunsOverAtTheWidestAndTheOpeningZoom) {
    const FileMap files = readResourceFolder(atlasgentest::builtResources());
    for (double scale : {0.0064, 0.064}) {
        CheckOptions options;
        options.scale = scale;
        const CheckResult r = checkAtlas(files, options);
        EXPECT_TRUE(r.ok()) << scale << "\n" << problems(r);
        EXPECT_EQ(r.scale, scale);
        if (scale > 0.05) {
            EXPECT_EQ(r.unseeded, 0);
        }
    }
}

// The zooms at which the checker measures a seed's clearance: the widest that draws it (size ×
// scale above 0.05 for fill seeds, 0.1 for water seeds), and the widest that draws thick strokes,
// 0.033, the closest at which a seed whose widest zoom is thin comes to them.
TEST(AtlasChecker, MeasuresSeedsAtTheWidestZoomsThatUseThem) {
    struct Case {
        long long size;
        double threshold, widest;
    } const cases[] = {{1, 0.05, 0.064}, {2, 0.05, 0.026}, {5, 0.05, 0.013}, {64, 0.05, 0.0013}, {1, 0.1, 0.13}, {2, 0.1, 0.064}, {4, 0.1, 0.026}};
    for (const Case &c : cases) EXPECT_NEAR(widestUse(c.size, c.threshold), c.widest, 1e-12) << c.size << " " << c.threshold;
    EXPECT_NEAR(widestThickZoom(), 0.033, 1e-12);
    EXPECT_GT(widestThickZoom(), kThickStrokesAbove);
}

TEST_P(CheckerFaults, IsReported) {
    const Atlas atlas = atlasgentest::generate(AtlasSize::Small, 9);
    FileMap files = atlas.resources;
    files.insert(atlas.topFiles.begin(), atlas.topFiles.end());
    ASSERT_TRUE(checkAtlas(files).ok());
    GetParam().apply(files);
    const CheckResult r = checkAtlas(files);
    EXPECT_TRUE(mentions(r, GetParam().reported)) << problems(r);
}

INSTANTIATE_TEST_SUITE_P(AtlasChecker, CheckerFaults, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<Fault> &param) {
                             std::string n;
                             for (const char *c = param.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) n += *c;
                             return n;
                         });

} // namespace
