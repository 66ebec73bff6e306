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
#include <vector>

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
        EXPECT_TRUE(city[300]);
        EXPECT_TRUE(people[300]);
        EXPECT_TRUE(events[300]);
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

// A query jumps to an event's first date and fits the map to its place: every event lies within
// the atlas's years (1000.0 to 2003.0) and the map's frame, and the languages agree on both.
TEST_F(RealAtlasMap, EveryEventLiesWithinTheAtlasYearsAndTheMapInEveryLanguage) {
    struct Ev {
        Integer place, date1, date2;
        bool operator==(const Ev &) const = default;
    };
    std::vector<Ev> english;
    for (const char *lang : {"en", "de", "el"}) {
        SCOPED_TRACE(lang);
        load(lang);
        std::vector<Ev> seen;
        for (Integer k = 1; k <= events.capacity() && events[k]; ++k) {
            const eventtype &e = *events[k];
            SCOPED_TRACE(e.name);
            EXPECT_GE(e.date1, 10000);
            EXPECT_LE(e.date1, e.date2);
            EXPECT_LE(e.date2, 20030);
            ASSERT_TRUE(e.placeID >= 1 && e.placeID <= place.capacity() && place[e.placeID]);
            const placetype &p = *place[e.placeID];
            const atlasimport::LonLat at = atlasimport::unproject({p.xlab, p.ylab});
            EXPECT_TRUE(atlasimport::insideFrame(at)) << at.lon << " " << at.lat;
            seen.push_back({e.placeID, e.date1, e.date2});
        }
        EXPECT_GT(seen.size(), 250u);
        if (english.empty()) english = seen;
        EXPECT_EQ(seen, english);
    }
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
