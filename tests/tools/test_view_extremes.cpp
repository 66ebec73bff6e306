// The drawing core under the views and boxes the render tool refuses: whatever the view transform
// gives, map-to-pixel conversions saturate rather than overflow (the sanitizer build checks every
// float-to-integer conversion), and the drawing, the names and the one-tenth steps run to their end.
#include "tests/small_atlas.h"
#include "tests/support.h"

#include "evolution/rebuild.h"
#include "evolution/step.h"
#include "render/displaymap.h"
#include "render/names.h"
#include "render/view.h"
#include "store/loaders.h"
#include "store/resources.h"
#include "store/startup.h"
#include "store/state.h"

#include <limits>

namespace {

using namespace varn2a;

class ExtremeViews : public varntest::AtlasTest {};

TEST_F(ExtremeViews, MapToPixelConversionsSaturate) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double x, y, s;
    } views[] = {
        {1e300, 12000, 0.064}, {-1e300, 12000, 0.064}, {nan, 12000, 0.064}, {100, -inf, 0.064},
        {100, inf, 0.064},     {100, 100, inf},        {100, 100, 1e300},   {100, 100, 1e-300},
        {100, 100, nan},       {1e18, -1e18, 1},
    };
    // Steps over 1500.0 add the border, region and name; over 1800.0 they remove them again.
    for (const double start : {1499.5, 1799.5})
    for (const auto &v : views) {
        SCOPED_TRACE(testing::Message() << start << ": " << v.x << " " << v.y << " " << v.s);
        resetState();
        varntest::installResources(varntest::smallAtlas());
        LanguageTag = "en";
        grandom = std::make_shared<RandomGenerator>(1);
        varn2a::gamma = 0.7;
        loadtextdata();
        loadmapdata();
        mindate = 1000.0;
        // A box at the ends of the integers, which the loader refuses, reaches the redraw here.
        bdrzone[4] = "-9223372036854775807 -9223372036854775807 9223372036854775807 5";
        openMapView(64, 48, 64, 48);
        x0 = v.x;
        varn2a::y0 = v.y;
        scale = v.s;
        maindate = start;
        jumptodate();
        displaymap(p, true);
        for (int i = 0; i < 10; ++i) {
            timeforward = true;
            maindate += 0.1;
            gotodate();
        }
        for (int i = 0; i < 10; ++i) {
            timeforward = false;
            maindate -= 0.1;
            gotodate();
        }
        displaymaptext(p, false);
        EXPECT_EQ(maindate, start);
    }
}

// The same on the generated atlas, whose busy dates put many borders, regions and names in the
// picture: one load, every view drawn whole and moved by steps both ways.
TEST_F(ExtremeViews, TheGeneratedAtlasUnderExtremeViews) {
    const std::filesystem::path atlas = std::filesystem::path(VARNHOLT_BIN_DIR) / ".." / "Resources-generated";
    if (!std::filesystem::exists(atlas / "bdr2.txt")) GTEST_SKIP() << "no generated atlas";
    constexpr double inf = std::numeric_limits<double>::infinity();
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    setResourceFolder(atlas);
    startCore();
    const struct {
        double x, y, s;
    } views[] = {{1e300, 12000, 0.064}, {nan, 12000, 0.064}, {10500, -inf, 0.064},
                 {10500, 12000, inf},   {10500, 12000, 1e300}, {10500, 12000, 1e-300},
                 {-1e300, 1e300, 1}};
    openMapView(320, 200, 320, 200);
    for (const auto &v : views) {
        SCOPED_TRACE(testing::Message() << v.x << " " << v.y << " " << v.s);
        x0 = v.x;
        varn2a::y0 = v.y;
        scale = v.s;
        maindate = 1914.0;
        jumptodate();
        displaymap(p, true);
        for (int i = 0; i < 8; ++i) {
            timeforward = i < 4;
            maindate += timeforward ? 0.1 : -0.1;
            gotodate();
        }
        EXPECT_EQ(maindate, 1914.0);
    }
    setResourceFolder({});
}

} // namespace
