// The real atlas the build imported (Resources beside bin/, the atlas the program ships): it passes the checker, loads in
// every language without a message, and known facts hold on the drawn map.
#include "tests/tools/test_atlasgen.h"

#include "tests/support.h"
#include "tools/atlasimport/sources.h"

#include "evolution/rebuild.h"
#include "render/colorscheme.h"
#include "render/displaymap.h"
#include "render/view.h"
#include "store/startup.h"
#include "store/state.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace varn2a;

std::filesystem::path realResources() {
    return std::filesystem::path(VARNHOLT_BIN_DIR).parent_path() / "Resources";
}

TEST(RealAtlas, PassesTheCheckerAtTheOpeningAndTheCloseZoom) {
    const atlasgen::FileMap files = atlasgen::readResourceFolder(realResources());
    for (const double scale : {0.064, 0.13}) {
        SCOPED_TRACE(scale);
        atlasgen::CheckOptions o;
        o.scale = scale;
        const atlasgen::CheckResult r = atlasgen::checkAtlas(files, o);
        EXPECT_TRUE(r.ok()) << atlasgen::describe(r);
        EXPECT_GT(r.datesChecked, 25);
        EXPECT_GT(r.regions, 1000);
    }
    // The help page names the sources of the real atlas, not an invented world.
    for (const char *lang : {"en", "de", "el"}) {
        const std::string &help = files.at(std::string(lang) + "\\help.htm");
        EXPECT_NE(help.find("historical-basemaps"), std::string::npos) << lang;
        EXPECT_NE(help.find("Natural Earth"), std::string::npos) << lang;
    }
}

class RealAtlasMap : public varntest::AtlasTest {
protected:
    void load(const char *lang) {
        atlasgentest::ensureGuiApp();
        resetState();
        setResourceFolder(realResources());
        StartupHooks hooks;
        hooks.readSettings = [&] { LanguageTag = lang; };
        ASSERT_NO_THROW(startCore(hooks));
    }
    // The click name of the colour the map shows at a place and date (the most common palette
    // colour within a few pixels, as a river or a city may cover the place itself).
    std::string clickNameAt(double lon, double lat, double date) {
        const atlasimport::MapPoint m = atlasimport::project({lon, lat});
        scaleindex = 7;
        openMapView(400, 300, 400, 300);
        x0 = m.x;
        varn2a::y0 = m.y;
        maindate = date;
        useColorScheme(0);
        jumptodate();
        displaymap(p, true);
        std::map<int, int> votes;
        const int cx = int(screenxR(m.x, m.y)), cy = int(screenyR(m.x, m.y));
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx) {
                const QRgb c = p1.pixel(cx + dx, cy + dy);
                for (int k = 1; k <= 256; ++k)
                    if ((clrlist[k].value & 0xFFFFFF) == (c & 0xFFFFFF)) ++votes[k];
            }
        int best = 0, count = 0;
        for (const auto &[k, n] : votes)
            if (n > count) best = k, count = n;
        if (!best || !clicknames[best]) return "(no colour)";
        return clicknames[best]->name;
    }
};

TEST_F(RealAtlasMap, LoadsInEveryLanguageWithoutAMessage) {
    for (const char *lang : {"en", "de", "el"}) {
        SCOPED_TRACE(lang);
        load(lang);
        EXPECT_TRUE(seam.messages.empty()) << seam.messages.front();
        EXPECT_GT(place[300] ? 1 : 0, 0);
        EXPECT_TRUE(city[150]);
        EXPECT_TRUE(people[70]);
        EXPECT_TRUE(events[70]);
    }
}

TEST_F(RealAtlasMap, KnownFactsOnTheMap) {
    load("en");
    struct Fact {
        const char *where;
        double lon, lat, date;
        const char *name;
    } const facts[] = {
        {"Vienna", 16.37, 48.21, 1815.0, "Austrian Empire"},
        {"Constantinople", 28.98, 41.01, 1500.0, "Ottoman Empire"},
        {"Paris", 2.35, 48.86, 1100.0, "France"},
        {"Córdoba", -4.78, 37.88, 1000.0, "Caliphate of Córdoba"},
        {"Warsaw", 21.01, 52.23, 1700.0, "Poland-Lithuania"},
        {"Sarajevo", 18.41, 43.86, 1914.0, "Austria-Hungary"},
        {"Berlin", 13.40, 52.52, 1945.0, "Germany (Soviet zone)"},
        {"Bonn", 7.10, 50.73, 1949.2, "Germany (British zone)"},
        {"Bonn", 7.10, 50.73, 1949.3, "West Germany"},
        {"Leipzig", 12.37, 51.34, 1990.6, "East Germany"},
        {"Leipzig", 12.37, 51.34, 1990.7, "Germany"},
        {"Kiev", 30.52, 50.45, 1991.8, "Soviet Union"},
        {"Kiev", 30.52, 50.45, 1991.9, "Ukraine"},
        {"Bern", 7.45, 46.95, 2003.0, "Switzerland"},
        {"Brussels", 4.35, 50.85, 1815.0, "United Kingdom of the Netherlands"},
        {"London", -0.13, 51.51, 1600.0, "England"},
        {"Cairo", 31.24, 30.04, 1300.0, "Mamluk Sultanate"},
    };
    for (const Fact &f : facts) {
        SCOPED_TRACE(std::string(f.where) + " " + std::to_string(f.date));
        EXPECT_EQ(clickNameAt(f.lon, f.lat, f.date), f.name);
    }
    // Germany in 2003 is one polity: one colour from the Rhine to the Oder.
    const std::string germany = clickNameAt(13.40, 52.52, 2003.0);
    EXPECT_EQ(germany, "Germany");
    for (const auto &[lon, lat] : {std::pair{7.10, 50.73}, {11.58, 48.14}, {13.74, 51.05}, {10.0, 53.55}})
        EXPECT_EQ(clickNameAt(lon, lat, 2003.0), germany);
}

TEST_F(RealAtlasMap, ConstantinopleIsACityOfTheOttomanColourIn1500) {
    load("en");
    const atlasimport::MapPoint m = atlasimport::project({28.98, 41.01});
    bool found = false;
    for (Integer k = 1; k <= city.capacity() && city[k]; ++k) {
        const citiestype &c = *city[k];
        if (c.name != "Constantinople") continue;
        found = true;
        EXPECT_LE(c.date1, 15000);
        EXPECT_GT(c.date2, 15000);
        EXPECT_NEAR(double(c.x), m.x, 1.0);
        EXPECT_NEAR(double(c.y), m.y, 1.0);
    }
    EXPECT_TRUE(found);
    EXPECT_EQ(clickNameAt(28.98, 41.01, 1500.0), "Ottoman Empire");
}

} // namespace
