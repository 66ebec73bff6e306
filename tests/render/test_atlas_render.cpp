// The generated atlas of the build tree drawn at sampled dates, zoom steps and views: no fill may
// leak into the sea or across a border.
#include "tests/render/map_fixture.h"

#include "evolution/rebuild.h"
#include "render/displaymap.h"
#include "render/geometry.h"
#include "render/view.h"
#include "store/startup.h"
#include "store/text.h"

#include <filesystem>

using namespace varn2a;

namespace {

std::filesystem::path atlasFolder() {
    return std::filesystem::path(VARNHOLT_BIN_DIR) / ".." / "Resources-generated";
}

class AtlasRender : public varntest::AtlasTest, public ::testing::WithParamInterface<double> {
protected:
    void SetUp() override {
        AtlasTest::SetUp();
        if (!std::filesystem::exists(atlasFolder() / "bdr2.txt"))
            GTEST_SKIP() << "no generated atlas in " << atlasFolder();
        setResourceFolder(atlasFolder());
        StartupHooks hooks;
        hooks.random = std::make_shared<RandomGenerator>(1);
        hooks.readSettings = [] { LanguageTag = "en"; };
        startCore(hooks);
        ASSERT_TRUE(seam.messages.empty()) << seam.messages.front();
        openMapView(640, 400, 600, 360);
        NarrWinOpen = false;
    }
};

struct SeaSample {
    int checked = 0, water = 0;
};

// Every sea seed on the picture: its pixel must not carry a political colour.
SeaSample checkSea(double date, Integer step) {
    SeaSample out;
    for (Integer m = 1; m <= wtinfo.capacity(); ++m) {
        const std::string &w = wtinfo[m];
        const std::size_t colon = w.find(':');
        if (w.size() < 2 || colon == std::string::npos) break;
        const std::vector<std::string_view> v = splitOn(std::string_view(w).substr(colon + 1), ',');
        if (v.size() < 3 || intval(v[2]) < 0) continue; // lakes
        const double sx = screenx(double(intval(v[0]))), sy = screeny(double(intval(v[1])));
        if (sx < 0 || sy < 0 || sx > p.width() - 1 || sy > p.height() - 1) continue;
        const Color c = varntest::pixelAt(p1, int(sx), int(sy));
        ++out.checked;
        if (c == watercolor) ++out.water;
        for (Integer n = 1; n <= kPaletteSize; ++n)
            if (c == clrlist[n] && c != blankgrey)
                ADD_FAILURE() << "sea seed " << m << " at (" << sx << ", " << sy
                              << ") has the colour of palette index " << n << " at " << date
                              << ", zoom step " << step;
    }
    return out;
}

// Every usable seed of an active region: after drawing it must carry its region's colour (a fill
// that leaked through a border would have been painted over by a neighbour of another colour, or
// the sea that leaked in would have kept the seed from filling) or, when it fell on a line, the
// line's colour.
int checkRegions(double date, Integer step) {
    int checked = 0;
    std::vector<FillSeed> seeds;
    for (Integer l = 1; l <= NActivePts; ++l) {
        const Color own = clrlist[ActiveClr[l]];
        seeds.clear();
        readSeeds(ptinfo[ActivePt[l]], seeds);
        for (const FillSeed &sd : seeds) {
            const double sx = screenx(double(sd.x)), sy = screeny(double(sd.y));
            if (sx < 0 || sy < 0 || sx > p.width() - 1 || sy > p.height() - 1) continue;
            if (!(double(sd.s) * scale > 0.05)) continue;
            const Color c = varntest::pixelAt(p1, int(sx), int(sy));
            ++checked;
            if (c != own && c != bordercolor && c != coastcolor && c != rivercolor)
                ADD_FAILURE() << "seed of region " << ActivePt[l] << " at (" << sx << ", " << sy
                              << ") is not of its colour at " << date << ", zoom step " << step
                              << (c == watercolor ? ": the sea came in" : "");
        }
    }
    return checked;
}

TEST_P(AtlasRender, NoFillLeaks) {
    const double date = GetParam();
    int checked = 0, water = 0, regions = 0;
    maindate = date;
    jumptodate();
    for (const Integer step : {22, 16, 13, 10, 7}) {
        scale = scales[step];
        // The view centres: the default view and the map's corners and middle.
        for (const auto &[vx, vy] : {std::pair{10500.0, 12000.0}, std::pair{3000.0, 3000.0},
                                     std::pair{20000.0, 20000.0}, std::pair{34000.0, 30000.0}}) {
            x0 = vx;
            varn2a::y0 = vy;
            displaymap(p, true);
            const SeaSample s = checkSea(date, step);
            regions += checkRegions(date, step);
            checked += s.checked;
            water += s.water;
        }
    }
    EXPECT_GT(checked, 0);
    EXPECT_GT(water, 0);
    EXPECT_GT(regions, 0);
}

INSTANTIATE_TEST_SUITE_P(Dates, AtlasRender,
                         ::testing::Values(1000.0, 1187.3, 1450.0, 1648.5, 1830.9, 1914.2, 1990.0,
                                           2003.0));

} // namespace
