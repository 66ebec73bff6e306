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
#include <optional>
#include <random>
#include <set>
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
    // Every seed keeps 2.5 pixels from the lines a fill must not cross at every zoom that uses it,
    // but for the narrowest cells, kept because they alone show their polity, whose one seed of
    // size 1 is used from the opening zoom on.
    atlasgen::CheckOptions o;
    o.areas = false;
    o.seedClearance = 2.5;
    o.maxProblems = 1000;
    const atlasgen::CheckResult r = atlasgen::checkAtlas(files, o);
    EXPECT_GT(r.leastClearance, 0.5);
    EXPECT_LE(r.problems.size(), 30u);
    for (const std::string &problem : r.problems) EXPECT_NE(problem.find(",1 lies"), std::string::npos) << problem;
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

// The committed Natural Earth land and lakes, even-odd over their rings, in degrees.
bool naturalEarthLand(double lon, double lat) {
    static const auto rings = [] {
        const std::filesystem::path data = std::filesystem::path(VARNHOLT_SOURCE_DIR) / "tools" / "atlasimport" / "data";
        return std::pair{atlasimport::parseLines(atlasimport::readFile((data / "land.txt").string())),
                         atlasimport::parseLines(atlasimport::readFile((data / "lakes.txt").string()))};
    }();
    auto inside = [&](const std::vector<atlasimport::LonLatLine> &rs) {
        bool in = false;
        for (const auto &r : rs)
            for (std::size_t k = 0; k + 1 < r.size(); ++k) {
                const atlasimport::LonLat a = r[k], b = r[k + 1];
                if ((a.lat > lat) != (b.lat > lat) && lon < a.lon + (lat - a.lat) * (b.lon - a.lon) / (b.lat - a.lat)) in = !in;
            }
        return in;
    };
    return inside(rings.first) && !inside(rings.second);
}

// Land and sea north of 55 degrees and along the frame's edges, drawn whole at a wide zoom, agree
// with the committed land wherever the land does not change within a fifth of a degree (the
// raster and the coast lines blur that much); a few places are named.
TEST_F(RealAtlasMap, LandAndSeaInTheNorthAndAtTheFrameAgreeWithNaturalEarth) {
    load("en");
    scaleindex = 17; // 0.026
    openMapView(1000, 700, 1000, 700);
    x0 = 14150;
    varn2a::y0 = 14450;
    maindate = 2003.0;
    countrynameson = citieson = false;
    useColorScheme(0);
    jumptodate();
    displaymap(p, true);
    const std::uint32_t water = watercolor.value & 0xFFFFFFu;
    // True: every pixel around the point is water; false: none is; nothing when mixed.
    auto seaAt = [&](double lon, double lat) -> std::optional<bool> {
        const atlasimport::MapPoint m = atlasimport::project({lon, lat});
        const int cx = int(screenxR(m.x, m.y)), cy = int(screenyR(m.x, m.y));
        int wet = 0;
        for (int dy = -1; dy <= 1; ++dy) {
            const auto *row = reinterpret_cast<const std::uint32_t *>(p.constScanLine(cy + dy));
            for (int dx = -1; dx <= 1; ++dx) wet += (row[cx + dx] & 0xFFFFFFu) == water;
        }
        if (wet == 9) return true;
        if (wet == 0) return false;
        return std::nullopt;
    };
    struct Known {
        const char *where;
        double lon, lat;
        bool land;
    } const known[] = {
        {"Kiruna", 20.23, 67.86, true},     {"Murmansk", 33.08, 68.97, true},  {"Kola peninsula", 37.0, 67.5, true},
        {"Lapland", 26.0, 68.5, true},      {"Arkhangelsk", 40.5, 64.55, true}, {"Norwegian Sea", 2.0, 68.0, false},
        {"Barents Sea", 40.0, 71.5, false}, {"north of Iceland", -18.0, 68.5, false}, {"Greenland Sea", -5.0, 71.5, false},
        {"Pechora", 54.0, 66.0, true},      {"Tromsø", 19.5, 69.2, true},       {"Kara Sea", 65.0, 71.5, false},
    };
    for (const Known &k : known) {
        SCOPED_TRACE(k.where);
        EXPECT_EQ(naturalEarthLand(k.lon, k.lat), k.land);
        const std::optional<bool> sea = seaAt(k.lon, k.lat);
        ASSERT_TRUE(sea.has_value());
        EXPECT_EQ(*sea, !k.land);
    }
    std::vector<std::pair<double, double>> points;
    for (double lat = 55.2; lat < 71.9; lat += 0.7)
        for (double lon = -24.6; lon < 70; lon += 2.3) points.push_back({lon, lat});
    for (double t = 0; t <= 1.0; t += 0.02) {
        points.push_back({-24.7, 12.3 + 59.4 * t});
        points.push_back({69.7, 12.3 + 59.4 * t});
        points.push_back({-24.7 + 94.4 * t, 71.7});
        points.push_back({-24.7 + 94.4 * t, 12.3});
    }
    int compared = 0;
    for (const auto &[lon, lat] : points) {
        const bool land = naturalEarthLand(lon, lat);
        bool uniform = true;
        for (const auto &[dx, dy] : {std::pair{0.2, 0.0}, {-0.2, 0.0}, {0.0, 0.2}, {0.0, -0.2}})
            uniform = uniform && naturalEarthLand(std::clamp(lon + dx, -25.0, 70.0), std::clamp(lat + dy, 12.0, 72.0)) == land;
        const std::optional<bool> sea = seaAt(lon, lat);
        if (!uniform || !sea) continue;
        ++compared;
        EXPECT_EQ(*sea, !land) << lon << " " << lat;
    }
    EXPECT_GT(compared, 500);
}

// Blank land in a view: pixels of the blank grey that the same view drawn with a wide margin
// around it (so that every region reaches seeds off the small picture) fills with a polity's
// colour, farther than `edge` pixels from the picture's edges (a sliver that the edge cuts off a
// region holds a fill seed only when it is wider than the seeds' spacing and clearance). Names are
// off; the margin's picture is the reference.
struct BlankLand {
    long long pixels = 0;
    int x = 0, y = 0; // one of them
};

BlankLand blankLandIn(int w, int h, int margin, int edge) {
    countrynameson = citieson = false;
    QImage small(w, h, QImage::Format_RGB32), big(w + 2 * margin, h + 2 * margin, QImage::Format_RGB32);
    xc = w / 2.0;
    yc = h / 2.0;
    displaymap(small, false);
    xc += margin;
    yc += margin;
    displaymap(big, false);
    std::set<std::uint32_t> political;
    for (Integer k = 1; k <= 256; ++k) political.insert(clrlist[k].value & 0xFFFFFFu);
    const std::uint32_t blank = blankgrey.value & 0xFFFFFFu;
    political.erase(blank);
    BlankLand r;
    for (int y = 0; y < h; ++y) {
        const auto *a = reinterpret_cast<const std::uint32_t *>(small.constScanLine(y));
        const auto *b = reinterpret_cast<const std::uint32_t *>(big.constScanLine(y + margin)) + margin;
        for (int x = 0; x < w; ++x)
            if (std::min({x, y, w - 1 - x, h - 1 - y}) >= edge && (a[x] & 0xFFFFFFu) == blank && political.count(b[x] & 0xFFFFFFu)) {
                if (!r.pixels) r.x = x, r.y = y;
                ++r.pixels;
            }
    }
    return r;
}

// Random views of the shipped atlas (sizes, zooms 7..22, middles over the frame, dates) leave next
// to no land blank that its polity holds. What remains: a cell too narrow for a fill seed used at
// that zoom takes its colour only from a neighbour of the same colour across a border not drawn,
// and that neighbour's seeds may all lie off the picture.
TEST_F(RealAtlasMap, RandomViewsLeaveNextToNoHeldLandBlank) {
    load("en");
    std::mt19937 rng(2003);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    int failed = 0;
    for (int view = 0; view < 40; ++view) {
        const int w = pick(450, 1400), h = pick(200, 900);
        scaleindex = pick(7, 22);
        openMapView(w + 600, h + 600, w, h);
        x0 = pick(-3000, 31000);
        varn2a::y0 = pick(3000, 25000);
        maindate = pick(10000, 20030) / 10.0;
        useColorScheme(0);
        jumptodate();
        const BlankLand b = blankLandIn(w, h, 300, 12);
        failed += b.pixels > 0;
        EXPECT_LT(double(b.pixels), 0.002 * w * h)
            << "view " << view << ": --date " << maindate << " --x0 " << x0 << " --y0 " << varn2a::y0 << " --zoom " << scaleindex
            << " --size " << w << "x" << h << ", e.g. at " << b.x << "," << b.y;
    }
    EXPECT_LE(failed, 6);
}

} // namespace
