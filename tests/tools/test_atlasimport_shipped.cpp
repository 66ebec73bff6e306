// The real atlas the build imported (Resources beside bin/, the atlas the program ships): it passes the checker, loads in
// every language without a message, and known facts hold on the drawn map.
#include "tests/tools/test_atlasgen.h"

#include "tests/support.h"
#include "tools/atlasimport/importer.h"
#include "tools/atlasimport/sources.h"

#include "evolution/rebuild.h"
#include "render/colorscheme.h"
#include "render/displaymap.h"
#include "render/view.h"
#include "store/startup.h"
#include "store/state.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string_view>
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
    // Every seed keeps 2.5 pixels from the lines a fill must not cross at every zoom that uses it
    // and draws thick strokes, and 1.5 at the wider zooms, whose lines are all thin; but for the
    // seeds that let cells, strips between rivers and lakes too small for 2.5 pixels fill where
    // the drawn lines leave them 1.5 pixels, for the seeds of sizes 1 and 2 along the lines, which
    // keep 1.5 pixels at the widest zoom that uses them and fill the band next to the lines closer
    // in, and for the cells too narrow even for that at the opening zoom, whose one seed of size 1
    // is used from the opening zoom on (a seed on a stroke fills nothing, as no seed would), and
    // for the water seeds of size 1 at the ends of bays, which keep 1.5 pixels at the widest zoom
    // that uses them and fill the water next to the shore closer in.
    atlasgen::CheckOptions o;
    o.areas = false;
    o.seedClearance = 2.5;
    o.thinClearance = 1.5;
    o.maxProblems = 100000;
    const atlasgen::CheckResult r = atlasgen::checkAtlas(files, o);
    EXPECT_GT(r.leastClearance, 0.5);
    ASSERT_LT(r.problems.size(), std::size_t(o.maxProblems)) << "every seed nearer than 2.5 pixels is listed";
    std::size_t narrow = 0, alongLines = 0, nearLand = 0, nearWater = 0, bayEnds = 0;
    for (const std::string &problem : r.problems) {
        const std::size_t at = problem.find(" lies ");
        ASSERT_NE(at, std::string::npos) << problem;
        const double pixels = std::stod(problem.substr(at + 6));
        const bool water = problem.rfind("water seed", 0) == 0;
        if (!water && problem.find(",1 lies") != std::string::npos && pixels < 1.5) {
            ++narrow;
            continue;
        }
        EXPECT_GE(pixels, 1.5) << problem;
        const bool size1 = problem.find(",1 lies") != std::string::npos;
        if (!water && (size1 || problem.find(",2 lies") != std::string::npos)) ++alongLines;
        else if (water && (size1 || problem.find(",-1 lies") != std::string::npos)) ++bayEnds;
        else ++(water ? nearWater : nearLand);
    }
    std::cout << narrow << " narrow cells' seeds of size 1 nearer than 1.5 pixels; nearer than 2.5: " << alongLines
              << " seeds of sizes 1 and 2, " << nearLand << " other fill seeds, " << bayEnds << " water seeds of size 1, "
              << nearWater << " other water seeds; the nearest "
              << r.leastClearance << " pixels\n";
    // The narrow cells include those the history keeps apart on purpose: the Gaza Strip, the
    // crusaders' coast at Acre, the zones of occupied France between the Rhône and the Swiss border,
    // the strips the dated changes of Anatolia, Transylvania, Algeria and Arabia part off, and the
    // strip of the duchy of Bremen along the Elbe that parts Stade from Hamburg.
    EXPECT_LE(narrow, 21u);
    EXPECT_LE(nearLand, 60u);
    EXPECT_LE(nearWater, 60u);
    EXPECT_LE(bayEnds, 1000u);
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
    // A place's polity at a date, read as a click reads it; "|" parts names that are all right.
    struct Fact {
        const char *where;
        double lon, lat, date;
        const char *names;
    } const facts[] = {
        {"Vienna", 16.37, 48.21, 1815.0, "Austrian Empire"},
        {"Constantinople", 28.98, 41.01, 1500.0, "Ottoman Empire"},
        {"Paris", 2.35, 48.86, 1100.0, "France"},
        {"Córdoba", -4.78, 37.88, 1000.0, "Caliphate of Córdoba"},
        {"Warsaw", 21.01, 52.23, 1700.0, "Poland-Lithuania"},
        {"Sarajevo", 18.41, 43.86, 1914.0, "Austria-Hungary"},
        {"Berlin", 13.40, 52.52, 1945.5, "Germany (Soviet zone)"},
        {"Bonn", 7.10, 50.73, 1949.2, "Germany (British zone)"},
        {"Bonn", 7.10, 50.73, 1949.3, "West Germany"},
        {"Leipzig", 12.37, 51.34, 1990.6, "East Germany"},
        {"Leipzig", 12.37, 51.34, 1990.7, "Germany"},
        {"Kiev", 30.52, 50.45, 1991.8, "Soviet Union"},
        {"Kiev", 30.52, 50.45, 1991.9, "Ukraine"},
        {"Bern", 7.45, 46.95, 2003.0, "Switzerland"},
        {"Brussels", 4.35, 50.85, 1815.0, "United Kingdom of the Netherlands"},
        {"London", -0.13, 51.51, 1600.0, "England"},
        {"Brussels", 4.35, 50.85, 1650.0, "Spanish Netherlands"},
        {"Brussels", 4.35, 50.85, 1713.0, "Spanish Netherlands"},
        {"Brussels", 4.35, 50.85, 1714.2, "Austrian Netherlands"},
        {"Cairo", 31.24, 30.04, 1300.0, "Mamluk Sultanate"},
        // 1000-1300: the Normans, the crusader states, the Fourth Crusade, the Reconquista.
        {"Bari", 16.87, 41.12, 1100.0, "Duchy of Apulia"},
        {"Iași", 27.6, 47.16, 1100.0, "Cumans"},
        {"Bari", 16.87, 41.12, 1150.0, "Kingdom of Sicily"},
        {"Palermo", 13.36, 38.12, 1200.0, "Kingdom of Sicily"},
        {"Prague", 14.42, 50.08, 1100.0, "Holy Roman Empire"},
        {"Prague", 14.42, 50.08, 1200.0, "Holy Roman Empire"},
        {"Konya", 32.48, 37.87, 1150.0, "Sultanate of Rum"},
        {"Sofia", 23.32, 42.70, 1150.0, "Byzantine Empire"},
        {"Sofia", 23.32, 42.70, 1190.0, "Bulgaria"},
        {"Jerusalem", 35.21, 31.77, 1098.0, "Fatimid Caliphate"},
        {"Jerusalem", 35.21, 31.77, 1100.0, "Kingdom of Jerusalem"},
        {"Jerusalem", 35.21, 31.77, 1190.0, "Ayyubid Sultanate"},
        {"Cairo", 31.24, 30.04, 1180.0, "Ayyubid Sultanate"},
        {"Cairo", 31.24, 30.04, 1255.0, "Mamluk Sultanate"},
        {"Antioch", 36.16, 36.20, 1150.0, "Principality of Antioch"},
        {"Antioch", 36.16, 36.20, 1270.0, "Mamluk Sultanate"},
        {"Tripoli (Lebanon)", 35.84, 34.43, 1285.0, "County of Tripoli"},
        {"Tripoli (Lebanon)", 35.84, 34.43, 1290.0, "Mamluk Sultanate"},
        {"Baghdad", 44.36, 33.31, 1200.0, "Abbasid Caliphate"},
        {"Baghdad", 44.36, 33.31, 1260.0, "Ilkhanate"},
        {"Constantinople", 28.98, 41.01, 1210.0, "Latin Empire"},
        {"Constantinople", 28.98, 41.01, 1262.0, "Byzantine Empire"},
        {"Nicaea", 29.72, 40.43, 1210.0, "Empire of Nicaea"},
        {"Trabzon", 39.72, 41.00, 1210.0, "Empire of Trebizond"},
        {"Trabzon", 39.72, 41.00, 1470.0, "Ottoman Empire"},
        {"Thessaloniki", 22.94, 40.64, 1230.0, "Despotate of Epirus"},
        {"Thessaloniki", 22.94, 40.64, 1250.0, "Empire of Nicaea"},
        {"Athens", 23.73, 37.98, 1210.0, "Latin Empire"},
        {"Córdoba", -4.78, 37.88, 1230.0, "Emirate of Ibn Hud"},
        {"Seville", -5.98, 37.39, 1250.0, "Castile"},
        {"Valencia", -0.38, 39.47, 1240.0, "Aragon"},
        {"Valencia", -0.38, 39.47, 1238.5, "Taifa of Valencia"},
        {"Lleida", 0.62, 41.62, 1210.0, "Aragon"},
        {"Madrid", -3.70, 40.42, 1210.0, "Castile"},
        {"Toledo", -4.02, 39.86, 1210.0, "Castile"},
        {"Zaragoza", -0.88, 41.65, 1210.0, "Aragon"},
        {"Valencia", -0.38, 39.47, 1230.0, "Taifa of Valencia"},
        {"Seville", -5.98, 37.39, 1247.0, "Almohad Caliphate"},
        {"Seville", -5.98, 37.39, 1249.0, "Castile"},
        {"Córdoba", -4.78, 37.88, 1210.0, "Almohad Caliphate"},
        {"Palma", 2.65, 39.57, 1229.5, "Almohad Caliphate"},
        {"Palma", 2.65, 39.57, 1230.5, "Aragon"},
        {"Faro", -7.93, 37.02, 1248.0, "Almohad Caliphate"},
        {"Faro", -7.93, 37.02, 1250.0, "Portugal"},
        {"Granada", -3.60, 37.18, 1240.0, "Emirate of Granada"},
        {"Rabat", -6.84, 34.02, 1275.0, "Marinid Sultanate"},
        {"Kiev", 30.52, 50.45, 1279.0, "Rus' principalities"},
        {"Bilär", 49.96, 54.97, 1236.5, "Volga Bulgaria"},
        {"Bilär", 49.96, 54.97, 1237.0, "Golden Horde"},
        {"León", -5.57, 42.60, 1230.5, "León"},
        {"León", -5.57, 42.60, 1231.0, "Castile"},
        {"Bursa", 29.06, 40.19, 1330.0, "Ottoman Empire"},
        {"Kraków", 19.94, 50.06, 1390.0, "Poland-Lithuania"},
        {"Stockholm", 18.07, 59.33, 1398.0, "Kalmar Union"},
        {"Amsterdam", 4.90, 52.37, 1582.0, "Dutch Republic"},
        {"Strasbourg", 7.75, 48.58, 1690.0, "France"},
        {"Brussels", 4.35, 50.85, 1714.5, "Austrian Netherlands"},
        {"Wrocław", 17.04, 51.11, 1743.0, "Prussia"},
        {"Simferopol", 34.10, 44.95, 1783.1, "Crimean Khanate"},
        {"Simferopol", 34.10, 44.95, 1783.5, "Russian Empire"},
        // 1450-1530 and the Ottoman advance and retreat.
        {"Constantinople", 28.98, 41.01, 1420.0, "Byzantine Empire"},
        {"Constantinople", 28.98, 41.01, 1453.3, "Byzantine Empire"},
        {"Constantinople", 28.98, 41.01, 1453.5, "Ottoman Empire"},
        {"Edirne", 26.56, 41.68, 1420.0, "Ottoman Empire"},
        {"Novgorod", 31.27, 58.52, 1470.0, "Novgorod Republic"},
        {"Königsberg", 20.51, 54.71, 1524.0, "State of the Teutonic Order"},
        {"Königsberg", 20.51, 54.71, 1526.0, "Prussia"},
        {"Pamplona", -1.64, 42.82, 1512.0, "Navarre"},
        {"Pamplona", -1.64, 42.82, 1513.0, "Castile"},
        {"Košice", 21.26, 48.72, 1526.5, "Hungary"},
        {"Košice", 21.26, 48.72, 1527.0, "Habsburg Monarchy"},
        {"Granada", -3.60, 37.18, 1491.9, "Emirate of Granada"},
        {"Granada", -3.60, 37.18, 1492.1, "Castile"},
        {"Novgorod", 31.27, 58.52, 1485.0, "Grand Duchy of Moscow"},
        {"Pskov", 28.33, 57.82, 1505.0, "Pskov Republic"},
        {"Pskov", 28.33, 57.82, 1515.0, "Grand Duchy of Moscow"},
        {"Moscow", 37.62, 55.75, 1540.0, "Grand Duchy of Moscow"},
        {"Moscow", 37.62, 55.75, 1550.0, "Tsardom of Russia"},
        {"Belgrade", 20.46, 44.82, 1500.0, "Hungary"},
        {"Belgrade", 20.46, 44.82, 1525.0, "Ottoman Empire"},
        {"Belgrade", 20.46, 44.82, 1720.0, "Habsburg Monarchy"},
        {"Belgrade", 20.46, 44.82, 1740.0, "Ottoman Empire"},
        {"Buda", 19.04, 47.50, 1535.0, "Hungary"},
        {"Buda", 19.04, 47.50, 1545.0, "Ottoman Empire"},
        {"Buda", 19.04, 47.50, 1690.0, "Habsburg Monarchy"},
        {"Baghdad", 44.36, 33.31, 1520.0, "Safavid Empire"},
        {"Baghdad", 44.36, 33.31, 1536.0, "Ottoman Empire"},
        {"Baghdad", 44.36, 33.31, 1630.0, "Safavid Empire"},
        {"Baghdad", 44.36, 33.31, 1640.0, "Ottoman Empire"},
        {"Hamadan", 48.51, 34.80, 1530.0, "Safavid Empire"},
        {"Hamadan", 48.51, 34.80, 1560.0, "Safavid Empire"},
        {"Basra", 47.78, 30.51, 1530.0, "Safavid Empire"},
        {"Basra", 47.78, 30.51, 1560.0, "Ottoman Empire"},
        {"Tabriz", 46.29, 38.08, 1560.0, "Safavid Empire"},
        {"Tabriz", 46.29, 38.08, 1595.0, "Ottoman Empire"},
        {"Tabriz", 46.29, 38.08, 1603.7, "Ottoman Empire"},
        {"Tabriz", 46.29, 38.08, 1604.0, "Safavid Empire"},
        {"Tabriz", 46.29, 38.08, 1650.0, "Safavid Empire"},
        {"Tabriz", 46.29, 38.08, 1700.0, "Safavid Empire"},
        {"Yerevan", 44.51, 40.18, 1660.0, "Safavid Empire"},
        {"Baghdad", 44.36, 33.31, 1700.0, "Ottoman Empire"},
        {"Erzurum", 41.27, 39.90, 1520.0, "Ottoman Empire"},
        {"Fez", -5.00, 34.03, 1500.0, "Wattasid Morocco"},
        {"Fez", -5.00, 34.03, 1620.0, "Saadi Sultanate"},
        // The partitions of Poland; Russia in the Caucasus; Egypt in Syria.
        {"Warsaw", 21.01, 52.23, 1794.0, "Poland"},
        {"Warsaw", 21.01, 52.23, 1796.0, "Prussia"},
        {"Poznań", 16.93, 52.41, 1794.0, "Prussia"},
        {"Vilnius", 25.28, 54.69, 1796.0, "Russian Empire"},
        {"Tbilisi", 44.79, 41.72, 1850.0, "Russian Empire"},
        {"Baku", 49.87, 40.41, 1850.0, "Russian Empire"},
        {"Damascus", 36.29, 33.51, 1835.0, "Egypt"},
        {"Damascus", 36.29, 33.51, 1845.0, "Ottoman Empire"},
        {"Helsinki", 24.94, 60.17, 1808.0, "Sweden"},
        {"Helsinki", 24.94, 60.17, 1810.0, "Russian Empire"},
        {"Nicosia", 33.36, 35.17, 1530.0, "Republic of Venice"},
        {"Nicosia", 33.36, 35.17, 1575.0, "Ottoman Empire"},
        {"Smolensk", 32.05, 54.78, 1520.0, "Grand Duchy of Moscow"},
        {"Smolensk", 32.05, 54.78, 1630.0, "Poland-Lithuania"},
        {"Smolensk", 32.05, 54.78, 1660.0, "Tsardom of Russia"},
        {"Amsterdam", 4.90, 52.37, 1811.0, "France"},
        {"Amsterdam", 4.90, 52.37, 1806.0, "Batavian Republic"},
        {"Amsterdam", 4.90, 52.37, 1807.0, "Kingdom of Holland"},
        {"Rome", 12.50, 41.90, 1811.0, "France"},
        {"Turin", 7.68, 45.07, 1805.0, "France"},
        {"Asmara", 38.93, 15.32, 1937.0, "Italian East Africa"},
        {"Tripoli", 13.19, 32.89, 1944.0, "Tripolitania (British administration)"},
        {"Constanța", 28.63, 44.17, 1939.0, "Romania"},
        {"Jerusalem", 35.21, 31.77, 1235.0, "Kingdom of Jerusalem"},
        {"Jerusalem", 35.21, 31.77, 1245.0, "Ayyubid Sultanate"},
        {"Tabriz", 46.29, 38.08, 1502.0, "Safavid Empire"},
        {"Tabriz", 46.29, 38.08, 1530.0, "Safavid Empire"},
        {"Damascus", 36.29, 33.51, 1516.5, "Mamluk Sultanate"},
        {"Damascus", 36.29, 33.51, 1516.8, "Ottoman Empire"},
        {"Cairo", 31.24, 30.04, 1516.8, "Mamluk Sultanate"},
        {"Cairo", 31.24, 30.04, 1517.2, "Ottoman Empire"},
        {"Madrid", -3.70, 40.42, 1520.0, "Spain"},
        {"Kazan", 49.10, 55.79, 1540.0, "Khanate of Kazan"},
        {"Kazan", 49.10, 55.79, 1553.0, "Tsardom of Russia"},
        {"Khartoum", 32.53, 15.50, 1890.0, "Mahdist State"},
        {"Khartoum", 32.53, 15.50, 1900.0, "Anglo-Egyptian Sudan"},
        {"Tripoli", 13.19, 32.89, 1850.0, "Ottoman Empire"},
        {"Tashkent", 69.24, 41.30, 1870.0, "Russian Empire"},
        {"Nicosia", 33.36, 35.17, 1890.0, "United Kingdom"},
        {"Reykjavík", -21.94, 64.15, 1919.0, "Iceland"},
        {"Reykjavík", -21.94, 64.15, 1938.5, "Iceland"},
        {"Reykjavík", -21.94, 64.15, 1942.9, "Iceland"},
        {"Akureyri", -18.09, 65.68, 1942.9, "Iceland"},
        {"Vilnius", 25.28, 54.69, 1925.0, "Poland"},
        {"Vilnius", 25.28, 54.69, 1940.0, "Lithuania"},
        {"Vilnius", 25.28, 54.69, 1941.0, "Soviet Union"},
        {"Moscow", 37.62, 55.75, 1453.5, "Grand Duchy of Moscow"},
        {"Ryazan", 39.74, 54.63, 1453.5, "Principality of Ryazan"},
        {"Tabriz", 46.29, 38.08, 1470.0, "Aq Qoyunlu"},
        {"Stockholm", 18.07, 59.33, 1520.0, "Kalmar Union"},
        {"Stockholm", 18.07, 59.33, 1525.0, "Sweden"},
        {"Riga", 24.10, 56.95, 1712.0, "Tsardom of Russia"},
        {"Riga", 24.10, 56.95, 1783.0, "Russian Empire"},
        {"Oslo", 10.75, 59.91, 1816.0, "Sweden-Norway"},
        {"Copenhagen", 12.57, 55.68, 1816.0, "Denmark"},
        {"Edinburgh", -3.19, 55.95, 1710.0, "Great Britain"},
        {"Dublin", -6.26, 53.35, 1802.0, "United Kingdom"},
        {"Coimbra", -8.43, 40.20, 1600.0, "Spain"},
        {"Coimbra", -8.43, 40.20, 1641.0, "Portugal"},
        {"Brussels", 4.35, 50.85, 1800.0, "France"},
        {"Cologne", 6.96, 50.94, 1800.0, "France"},
        {"Cologne", 6.96, 50.94, 1816.0, "Prussia"},
        {"Venice", 12.33, 45.44, 1798.0, "Venetia"},
        {"Cairo", 31.24, 30.04, 1800.0, "France"},
        {"Cairo", 31.24, 30.04, 1802.0, "Ottoman Empire"},
        {"Tunis", 10.18, 36.80, 1530.0, "Hafsid Sultanate"},
        {"Tunis", 10.18, 36.80, 1575.0, "Ottoman Empire"},
        // The Napoleonic map.
        {"Warsaw", 21.01, 52.23, 1810.0, "Duchy of Warsaw"},
        {"Warsaw", 21.01, 52.23, 1806.0, "Prussia"},
        {"Kassel", 9.48, 51.31, 1810.0, "Kingdom of Westphalia"},
        {"Ljubljana", 14.50, 46.05, 1811.0, "Illyrian Provinces"},
        {"Ljubljana", 14.50, 46.05, 1808.0, "Austrian Empire"},
        {"Milan", 9.19, 45.46, 1808.0, "Kingdom of Italy (1805–1814)"},
        // The left bank of the Rhine, Belgium and Luxembourg were French until 1814.
        {"Krefeld", 6.56, 51.33, 1796.0, "Prussia"},
        {"Krefeld", 6.56, 51.33, 1800.0, "France"},
        {"Krefeld", 6.56, 51.33, 1811.0, "France"},
        {"Krefeld", 6.56, 51.33, 1814.5, "Prussia"},
        {"Cologne", 6.96, 50.94, 1811.0, "France"},
        {"Kleve", 6.14, 51.79, 1811.0, "France"},
        {"Trier", 6.64, 49.75, 1811.0, "France"},
        {"Kaiserslautern", 7.77, 49.44, 1811.0, "France"},
        {"Luxembourg", 6.13, 49.61, 1811.0, "France"},
        {"Lille", 3.06, 50.63, 1811.0, "France"},
        {"Bruges", 3.22, 51.21, 1811.0, "France"},
        // Italy and Switzerland in 1811: France to the Tiber, the Kingdom of Italy to the Adriatic.
        {"Chambéry", 5.92, 45.57, 1795.0, "France"},
        {"Chambéry", 5.92, 45.57, 1811.0, "France"},
        {"Nice", 7.27, 43.70, 1811.0, "France"},
        {"Turin", 7.68, 45.07, 1811.0, "France"},
        {"Alessandria", 8.62, 44.91, 1801.0, "Kingdom of Sardinia"},
        {"Alessandria", 8.62, 44.91, 1811.0, "France"},
        {"Genoa", 8.93, 44.41, 1790.0, "Republic of Genoa"},
        {"Genoa", 8.93, 44.41, 1800.0, "Ligurian Republic"},
        {"Genoa", 8.93, 44.41, 1811.0, "France"},
        {"Genoa", 8.93, 44.41, 1814.5, "Republic of Genoa"},
        {"Parma", 10.33, 44.80, 1811.0, "France"},
        {"Florence", 11.25, 43.77, 1803.0, "Kingdom of Etruria"},
        {"Florence", 11.25, 43.77, 1811.0, "France"},
        {"Florence", 11.25, 43.77, 1814.5, "Grand Duchy of Tuscany"},
        {"Perugia", 12.39, 43.11, 1811.0, "France"},
        {"Modena", 10.93, 44.65, 1811.0, "Kingdom of Italy (1805–1814)"},
        {"Bologna", 11.34, 44.49, 1811.0, "Kingdom of Italy (1805–1814)"},
        {"Ancona", 13.52, 43.62, 1807.0, "Papal States"},
        {"Ancona", 13.52, 43.62, 1811.0, "Kingdom of Italy (1805–1814)"},
        {"Bern", 7.45, 46.95, 1802.0, "Helvetic Republic"},
        {"Bern", 7.45, 46.95, 1811.0, "Swiss Confederacy"},
        // 1815-1914, state by state.
        {"Strasbourg", 7.75, 48.58, 1800.0, "France"},
        {"Strasbourg", 7.75, 48.58, 1871.5, "German Empire"},
        {"Strasbourg", 7.75, 48.58, 1870.0, "France"},
        {"Brussels", 4.35, 50.85, 1831.0, "Belgium"},
        {"Amsterdam", 4.90, 52.37, 1831.0, "Netherlands"},
        {"Athens", 23.73, 37.98, 1835.0, "Greece"},
        {"Athens", 23.73, 37.98, 1825.0, "Ottoman Empire"},
        {"Algiers", 3.06, 36.75, 1850.0, "French Algeria"},
        {"Algiers", 3.06, 36.75, 1825.0, "Regency of Algiers"},
        {"Kraków", 19.94, 50.06, 1847.0, "Austrian Empire"},
        {"Milan", 9.19, 45.46, 1860.0, "Kingdom of Sardinia"},
        {"Milan", 9.19, 45.46, 1858.0, "Lombardy–Venetia"},
        {"Florence", 11.25, 43.77, 1860.5, "Kingdom of Sardinia"},
        {"Florence", 11.25, 43.77, 1859.0, "Grand Duchy of Tuscany"},
        // Naples and Sicily two kingdoms under one king until the Two Sicilies of December 1816.
        {"Naples", 14.25, 40.85, 1783.5, "Kingdom of Naples"},
        {"Palermo", 13.36, 38.12, 1783.5, "Kingdom of Sicily"},
        {"Palermo", 13.36, 38.12, 1810.0, "Kingdom of Sicily"},
        {"Naples", 14.25, 40.85, 1816.8, "Kingdom of Naples"},
        {"Palermo", 13.36, 38.12, 1817.0, "Kingdom of the Two Sicilies"},
        {"Naples", 14.25, 40.85, 1860.5, "Kingdom of the Two Sicilies"},
        {"Naples", 14.25, 40.85, 1861.5, "Italy"},
        {"Turin", 7.68, 45.07, 1861.5, "Italy"},
        {"Venice", 12.33, 45.44, 1866.0, "Lombardy–Venetia"},
        {"Venice", 12.33, 45.44, 1867.0, "Italy"},
        {"Rome", 12.50, 41.90, 1870.5, "Papal States"},
        {"Rome", 12.50, 41.90, 1871.0, "Italy"},
        // The Second Vienna Award: northern Transylvania to Hungary, the Banat and the south Romanian.
        {"Cluj", 23.60, 46.77, 1940.8, "Hungary"},
        {"Oradea", 21.92, 47.07, 1940.8, "Hungary"},
        {"Timișoara", 21.23, 45.75, 1940.8, "Romania"},
        {"Sibiu", 24.15, 45.79, 1940.8, "Romania"},
        {"Brașov", 25.60, 45.65, 1940.8, "Romania"},
        {"Târgu Mureș", 24.56, 46.54, 1940.8, "Hungary"},
        // What the Pope kept in 1860 (a cut parts it from the Marche and Umbria).
        {"Perugia", 12.39, 43.11, 1860.7, "Papal States"},
        {"Perugia", 12.39, 43.11, 1865.0, "Italy"},
        {"Ancona", 13.51, 43.62, 1865.0, "Italy"},
        {"Viterbo", 12.10, 42.42, 1865.0, "Papal States"},
        {"Rome", 12.50, 41.90, 1865.0, "Papal States"},
        {"Annecy", 6.13, 45.90, 1880.0, "France"},
        {"Nice", 7.27, 43.70, 1900.0, "France"},
        {"Hanover", 9.73, 52.37, 1865.0, "Hanover"},
        {"Hanover", 9.73, 52.37, 1867.0, "Prussia"},
        {"Munich", 11.58, 48.14, 1870.0, "Bavaria"},
        {"Munich", 11.58, 48.14, 1871.5, "German Empire"},
        {"Budapest", 19.04, 47.50, 1870.0, "Austria-Hungary"},
        {"Sofia", 23.32, 42.70, 1877.0, "Ottoman Empire"},
        {"Sofia", 23.32, 42.70, 1879.0, "Bulgaria"},
        {"Thessaloniki", 22.94, 40.64, 1880.0, "Ottoman Empire"},
        {"Thessaloniki", 22.94, 40.64, 1913.5, "Greece"},
        // Greece of 1832 ends at the line from the Gulf of Arta to the Gulf of Lamia; Thessaly and
        // Arta come in 1881, Epirus in 1913; the Congress of Berlin leaves Macedonia Ottoman.
        {"Larissa", 22.42, 39.64, 1870.0, "Ottoman Empire"},
        {"Larissa", 22.42, 39.64, 1881.4, "Ottoman Empire"},
        {"Larissa", 22.42, 39.64, 1881.5, "Greece"},
        {"Volos", 22.94, 39.36, 1885.0, "Greece"},
        {"Ioannina", 20.85, 39.67, 1835.0, "Ottoman Empire"},
        {"Ioannina", 20.85, 39.67, 1900.0, "Ottoman Empire"},
        {"Ioannina", 20.85, 39.67, 1914.0, "Greece"},
        {"Thebes", 23.32, 38.32, 1835.0, "Greece"},
        {"Skopje", 21.43, 42.00, 1882.0, "Ottoman Empire"},
        {"Skopje", 21.43, 42.00, 1890.0, "Ottoman Empire"},
        {"Tirana", 19.82, 41.33, 1913.0, "Albania"},
        {"Tunis", 10.18, 36.80, 1880.0, "Beylik of Tunis"},
        {"Tunis", 10.18, 36.80, 1882.0, "French Tunisia"},
        {"Oslo", 10.75, 59.91, 1905.0, "Sweden-Norway"},
        {"Oslo", 10.75, 59.91, 1906.0, "Norway"},
        {"Sarajevo", 18.41, 43.86, 1909.0, "Austria-Hungary"},
        {"Tripoli", 13.19, 32.89, 1912.0, "Italian Libya"},
        {"Fez", -5.00, 34.03, 1912.5, "French Morocco"},
        {"Reykjavík", -21.94, 64.15, 1900.0, "Denmark"},
        // 1530-2003, seventh pass
        // Wallachia and Moldavia the Sultan's tributaries under their own princes from 1530 on;
        // Bessarabia Moldavian until the Treaty of Bucharest (1812), Bukovina until Austria took it
        // (1775), the Dobruja Ottoman; Oltenia Austrian from Passarowitz (1718) to Belgrade (1739).
        {"Bucharest", 26.10, 44.43, 1530.0, "Wallachia"},
        {"Bucharest", 26.10, 44.43, 1650.0, "Wallachia"},
        {"Bucharest", 26.10, 44.43, 1800.0, "Wallachia"},
        {"Iași", 27.59, 47.16, 1530.0, "Moldavia"},
        {"Iași", 27.59, 47.16, 1700.0, "Moldavia"},
        {"Iași", 27.59, 47.16, 1815.0, "Moldavia"},
        {"Suceava", 26.25, 47.65, 1600.0, "Moldavia"},
        {"Chernivtsi", 25.94, 48.29, 1650.0, "Moldavia"},
        {"Chernivtsi", 25.94, 48.29, 1715.0, "Moldavia"},
        {"Chernivtsi", 25.94, 48.29, 1775.2, "Moldavia"},
        {"Chernivtsi", 25.94, 48.29, 1775.3, "Habsburg Monarchy"},
        {"Chișinău", 28.86, 47.00, 1600.0, "Moldavia"},
        {"Chișinău", 28.86, 47.00, 1812.3, "Moldavia"},
        {"Chișinău", 28.86, 47.00, 1812.4, "Russian Empire"},
        {"Constanța", 28.65, 44.17, 1700.0, "Ottoman Empire"},
        {"Craiova", 23.80, 44.32, 1718.4, "Wallachia"},
        {"Craiova", 23.80, 44.32, 1718.5, "Habsburg Monarchy"},
        {"Craiova", 23.80, 44.32, 1739.6, "Habsburg Monarchy"},
        {"Craiova", 23.80, 44.32, 1739.7, "Wallachia"},
        // Buda Ottoman from August 1541; Transylvania the Eastern Hungarian Kingdom of Queen Isabella and
        // John Sigismund, then the Principality of Transylvania from the Treaty of Speyer (1570), the
        // Habsburgs' from the Treaty of Karlowitz (1699); the lower Mureș with Arad Ottoman.
        {"Buda", 19.04, 47.50, 1541.5, "Hungary"},
        {"Buda", 19.04, 47.50, 1541.6, "Ottoman Empire"},
        {"Cluj", 23.60, 46.77, 1541.6, "Eastern Hungarian Kingdom"},
        {"Alba Iulia", 23.57, 46.07, 1560.0, "Eastern Hungarian Kingdom"},
        {"Cluj", 23.60, 46.77, 1570.5, "Eastern Hungarian Kingdom"},
        {"Cluj", 23.60, 46.77, 1570.6, "Principality of Transylvania"},
        {"Alba Iulia", 23.57, 46.07, 1600.0, "Principality of Transylvania"},
        {"Sibiu", 24.15, 45.79, 1650.0, "Principality of Transylvania"},
        {"Brașov", 25.59, 45.65, 1650.0, "Principality of Transylvania"},
        {"Cluj", 23.60, 46.77, 1698.9, "Principality of Transylvania"},
        {"Cluj", 23.60, 46.77, 1699.0, "Habsburg Monarchy"},
        {"Arad", 21.31, 46.18, 1650.0, "Ottoman Empire"},
        {"Ruma", 19.82, 45.01, 1815.0, "Austrian Empire"},
        {"Novi Sad", 19.84, 45.25, 1800.0, "Habsburg Monarchy"},
        {"Novi Sad", 19.84, 45.25, 1850.0, "Austrian Empire"},
        {"Lucca", 10.50, 43.84, 1847.6, "Duchy of Lucca"},
        {"Lucca", 10.50, 43.84, 1847.7, "Grand Duchy of Tuscany"},
        // Frankfurt a free city of the German Confederation until Prussia annexed it in 1866.
        {"Frankfurt", 8.68, 50.11, 1850.0, "Frankfurt"},
        {"Frankfurt", 8.68, 50.11, 1866.6, "Frankfurt"},
        {"Frankfurt", 8.68, 50.11, 1866.7, "Prussia"},
        {"Darmstadt", 8.65, 49.87, 1850.0, "Grand Duchy of Hesse"},
        // Vilnius Soviet from January 1919, Polish from April 1919, Soviet again in July 1920 and handed
        // to Lithuania in August, until Żeligowski's coup in October.
        {"Vilnius", 25.28, 54.69, 1918.9, "Lithuania"},
        {"Vilnius", 25.28, 54.69, 1919.0, "Soviet Russia"},
        {"Vilnius", 25.28, 54.69, 1919.3, "Poland"},
        {"Vilnius", 25.28, 54.69, 1920.0, "Poland"},
        {"Vilnius", 25.28, 54.69, 1920.5, "Soviet Russia"},
        {"Kaunas", 23.90, 54.90, 1919.5, "Lithuania"},
        // The Kingdom of Poland that Germany and Austria proclaimed in occupied Russian Poland (5 November
        // 1916) until its regency handed power to Piłsudski (11 November 1918).
        {"Warsaw", 21.01, 52.23, 1916.8, "Kingdom of Poland (1916–1918)"},
        {"Warsaw", 21.01, 52.23, 1918.0, "Kingdom of Poland (1916–1918)"},
        {"Lublin", 22.57, 51.25, 1917.5, "Kingdom of Poland (1916–1918)"},
        // Congress Poland with Łódź and Częstochowa Russian up to its border with Prussian Upper Silesia.
        {"Łódź", 19.46, 51.76, 1880.0, "Russian Empire"},
        {"Łódź", 19.46, 51.76, 1914.0, "Russian Empire"},
        {"Częstochowa", 19.12, 50.81, 1914.0, "Russian Empire"},
        {"Łódź", 19.46, 51.76, 1920.5, "Poland"},
        {"Katowice", 19.02, 50.26, 1914.0, "German Empire"},
        // Iraq independent on 3 October 1932, Lebanon on 22 November 1943; southern Dobruja Bulgarian
        // by the Treaty of Craiova, 7 September 1940.
        {"Baghdad", 44.36, 33.31, 1932.6, "Iraq (British mandate)"},
        {"Baghdad", 44.36, 33.31, 1932.7, "Iraq"},
        {"Beirut", 35.50, 33.89, 1943.7, "Syria (French mandate)"},
        {"Beirut", 35.50, 33.89, 1943.8, "Lebanon"},
        {"Dobrich", 27.83, 43.57, 1940.6, "Bulgaria"},
        // The Moscow Peace of 13 March 1940.
        {"Vyborg", 28.73, 60.71, 1940.1, "Soviet Union"},
        // France annexes Piedmont (11 September 1802); the Treaty of Bardo (12 May 1881); the Mahdi takes
        // Khartoum (26 January 1885).
        {"Turin", 7.68, 45.07, 1802.6, "France"},
        {"Tunis", 10.18, 36.80, 1881.3, "French Tunisia"},
        {"Khartoum", 32.53, 15.50, 1885.0, "Mahdist State"},
        // Dates to the tenth: Bosnia annexed on 6 October 1908, Georgia independent on 26 May 1918,
        // Yugoslavia so named on 3 October 1929, the Anschluss on 12 March 1938, Italy in Albania on
        // 7 April 1939, Bessarabia and northern Bukovina Soviet from 28 June 1940, the Baltic states
        // annexed on 3-6 August 1940, Yugoslavia invaded and parted between 6 and 17 April 1941,
        // Tripoli taken on 23 January 1943.
        {"Sarajevo", 18.41, 43.86, 1908.7, "Austria-Hungary"},
        {"Tbilisi", 44.79, 41.72, 1918.3, "Georgia"},
        {"Belgrade", 20.46, 44.82, 1929.7, "Yugoslavia"},
        {"Vienna", 16.37, 48.21, 1938.1, "Germany"},
        {"Tirana", 19.82, 41.33, 1939.2, "Italy"},
        {"Chișinău", 28.86, 47.00, 1940.4, "Soviet Union"},
        {"Riga", 24.10, 56.95, 1940.4, "Latvia"},
        {"Riga", 24.10, 56.95, 1940.5, "Soviet Union"},
        {"Zagreb", 15.98, 45.81, 1941.2, "Independent State of Croatia"},
        {"Belgrade", 20.46, 44.82, 1941.2, "Serbia (German occupation)"},
        {"Tripoli", 13.19, 32.89, 1943.0, "Tripolitania (British administration)"},
        // The Arab Republic of Egypt from September 1971.
        {"Cairo", 31.24, 30.04, 1971.5, "United Arab Republic"},
        {"Cairo", 31.24, 30.04, 1971.6, "Egypt"},
        // Poznań held by the Greater Poland uprising from January 1919, a year before the Treaty of Versailles
        // came into force; Bydgoszcz German until then.
        {"Poznań", 16.93, 52.41, 1918.9, "Germany"},
        {"Poznań", 16.93, 52.41, 1919.0, "Poland"},
        {"Poznań", 16.93, 52.41, 1919.5, "Poland"},
        {"Bydgoszcz", 18.0, 53.12, 1919.5, "Germany"},
        // France's conquest of Algeria: Algiers (July 1830), Oran (January 1831), Bône (March 1832),
        // Constantine (October 1837).
        {"Algiers", 3.06, 36.75, 1830.5, "French Algeria"},
        {"Oran", -0.63, 35.70, 1831.0, "French Algeria"},
        {"Annaba", 7.77, 36.90, 1832.2, "French Algeria"},
        {"Constantine", 6.61, 36.36, 1837.7, "French Algeria"},
        // The Greek islands: Euboea, the Sporades and the Cyclades Greek from 1830; Lemnos, Ikaria,
        // Samothrace and Thasos from the First Balkan War, and Greek still after Lausanne; the
        // Venetian Ionian Islands, Kythira and Tinos until the Republic's fall, French from 1797.
        {"Chalcis", 23.60, 38.46, 1829.9, "Ottoman Empire"},
        {"Chalcis", 23.60, 38.46, 1830.0, "Greece"},
        {"Naxos", 25.38, 37.10, 1850.0, "Greece"},
        {"Naxos", 25.38, 37.10, 1935.0, "Greece"},
        {"Skopelos", 23.70, 39.14, 1850.0, "Greece"},
        {"Lemnos", 25.20, 39.88, 1914.0, "Greece"},
        {"Lemnos", 25.20, 39.88, 1994.0, "Greece"},
        {"Ikaria", 26.13, 37.60, 1960.0, "Greece"},
        {"Thasos", 24.70, 40.65, 1914.0, "Greece"},
        {"Zakynthos", 20.90, 37.78, 1600.0, "Republic of Venice"},
        {"Kythira", 22.98, 36.25, 1700.0, "Republic of Venice"},
        {"Lefkada", 20.65, 38.70, 1650.0, "Ottoman Empire"},
        {"Lefkada", 20.65, 38.70, 1700.0, "Republic of Venice"},
        {"Corfu", 19.85, 39.60, 1783.0, "Republic of Venice"},
        {"Corfu", 19.85, 39.60, 1797.4, "France"},
        {"Corfu", 19.85, 39.60, 1798.9, "France"},
        {"Tinos", 25.15, 37.58, 1700.0, "Republic of Venice"},
        // The Crimean Khanate the Sultan's vassal under its own khans until 1774; Caffa Ottoman.
        {"Bakhchysarai", 33.86, 44.75, 1650.0, "Crimean Khanate"},
        {"Bakhchysarai", 33.86, 44.75, 1750.0, "Crimean Khanate"},
        {"Caffa", 35.30, 45.05, 1700.0, "Ottoman Empire"},
        // 1530-2003, sixth pass
        // Mesopotamia, Palestine and Syria under military occupation until the mandates of San Remo
        // (April 1920); Faisal's Arab Kingdom of Syria from March 1920 until Maysalun (July 1920),
        // Transjordan under the British mandate until Abdullah's emirate (April 1921).
        {"Basra", 47.78, 30.51, 1914.7, "Ottoman Empire"},
        {"Basra", 47.78, 30.51, 1914.8, "Mesopotamia (British occupation)"},
        {"Baghdad", 44.36, 33.31, 1917.0, "Ottoman Empire"},
        {"Baghdad", 44.36, 33.31, 1920.2, "Mesopotamia (British occupation)"},
        {"Baghdad", 44.36, 33.31, 1920.3, "Iraq (British mandate)"},
        {"Mosul", 43.13, 36.34, 1920.0, "Mesopotamia (British occupation)"},
        {"Jerusalem", 35.21, 31.77, 1917.8, "Ottoman Empire"},
        {"Jerusalem", 35.21, 31.77, 1917.9, "Palestine (British occupation)"},
        {"Haifa", 34.99, 32.79, 1919.0, "Palestine (British occupation)"},
        {"Jerusalem", 35.21, 31.77, 1920.2, "Palestine (British occupation)"},
        {"Jerusalem", 35.21, 31.77, 1920.3, "Mandatory Palestine"},
        {"Damascus", 36.29, 33.51, 1918.7, "Ottoman Empire"},
        {"Damascus", 36.29, 33.51, 1920.0, "Syria (Allied occupation)"},
        {"Damascus", 36.29, 33.51, 1920.1, "Arab Kingdom of Syria"},
        {"Aleppo", 37.16, 36.20, 1920.4, "Arab Kingdom of Syria"},
        {"Damascus", 36.29, 33.51, 1920.4, "Arab Kingdom of Syria"},
        {"Damascus", 36.29, 33.51, 1920.5, "Syria (French mandate)"},
        {"Beirut", 35.50, 33.89, 1920.2, "Syria (Allied occupation)"},
        {"Beirut", 35.50, 33.89, 1920.3, "Syria (French mandate)"},
        {"Amman", 35.93, 31.95, 1920.1, "Arab Kingdom of Syria"},
        {"Amman", 35.93, 31.95, 1920.5, "Mandatory Palestine"},
        {"Amman", 35.93, 31.95, 1921.1, "Mandatory Palestine"},
        {"Amman", 35.93, 31.95, 1921.2, "Transjordan"},
        // Kartli-Kakheti a Georgian kingdom until Russia annexes it (1801); the khanates of the eastern
        // Caucasus the Shah's vassals until the Treaty of Gulistan (1813), Ganja taken in 1804, Erivan and Nakhchivan until
        // the Treaty of Turkmenchay (1828).
        {"Tbilisi", 44.79, 41.72, 1800.0, "Georgia"},
        {"Tbilisi", 44.79, 41.72, 1801.7, "Russian Empire"},
        {"Ganja", 46.36, 40.68, 1800.0, "Persia"},
        {"Ganja", 46.36, 40.68, 1803.9, "Persia"},
        {"Ganja", 46.36, 40.68, 1804.0, "Russian Empire"},
        {"Shusha", 46.75, 39.76, 1800.0, "Persia"},
        {"Shusha", 46.75, 39.76, 1813.7, "Persia"},
        {"Shusha", 46.75, 39.76, 1813.8, "Russian Empire"},
        {"Shusha", 46.75, 39.76, 1815.0, "Russian Empire"},
        {"Baku", 49.87, 40.41, 1800.0, "Persia"},
        {"Baku", 49.87, 40.41, 1806.8, "Russian Empire"},
        {"Yerevan", 44.51, 40.18, 1800.0, "Persia"},
        {"Yerevan", 44.51, 40.18, 1815.0, "Persia"},
        {"Nakhchivan", 45.41, 39.21, 1827.0, "Persia"},
        {"Nakhchivan", 45.41, 39.21, 1828.1, "Russian Empire"},
        {"Sevan", 45.00, 40.50, 1850.0, "Russian Empire"},
        // The Caucasus north of the Aras Russian from Gulistan (1813) and Turkmenchay (1828); the province
        // of Kars Russian from 1878 to 1918, Van and Mush Ottoman; Lake Sevan Armenian in 1918-1920.
        {"Shusha", 46.75, 39.76, 1880.0, "Russian Empire"},
        {"Nakhchivan", 45.41, 39.21, 1900.0, "Russian Empire"},
        {"Derbent", 47.90, 42.00, 1900.0, "Russian Empire"},
        {"Kutaisi", 42.70, 42.27, 1900.0, "Russian Empire"},
        {"Van", 43.38, 38.50, 1880.0, "Ottoman Empire"},
        {"Van", 43.38, 38.50, 1914.0, "Ottoman Empire"},
        {"Van", 43.38, 38.50, 1919.5, "Ottoman Empire"},
        {"Van", 43.38, 38.50, 1920.5, "Ottoman Empire"},
        {"Mush", 41.49, 38.75, 1900.0, "Ottoman Empire"},
        {"Sevan", 45.00, 40.50, 1919.5, "Armenia"},
        // Italy's armistice (September 1943): Dalmatia to the Independent State of Croatia, Montenegro
        // and Albania under German occupation; the Partisans free the Bačka, Skopje, Dalmatia and
        // Montenegro in the autumn of 1944.
        {"Split", 16.44, 43.51, 1943.5, "Italy"},
        {"Split", 16.44, 43.51, 1943.6, "Independent State of Croatia"},
        {"Split", 16.44, 43.51, 1944.8, "Yugoslavia"},
        {"Cetinje", 18.92, 42.39, 1943.5, "Italy"},
        {"Cetinje", 18.92, 42.39, 1943.6, "Montenegro (German occupation)"},
        {"Cetinje", 18.92, 42.39, 1944.8, "Montenegro (German occupation)"},
        {"Cetinje", 18.92, 42.39, 1944.9, "Yugoslavia"},
        {"Tirana", 19.82, 41.33, 1943.5, "Italy"},
        {"Tirana", 19.82, 41.33, 1943.6, "Albania (German occupation)"},
        {"Tirana", 19.82, 41.33, 1944.8, "Albania"},
        {"Novi Sad", 19.84, 45.25, 1944.7, "Hungary"},
        {"Novi Sad", 19.84, 45.25, 1944.8, "Yugoslavia"},
        {"Skopje", 21.43, 42.00, 1944.7, "Bulgaria"},
        {"Skopje", 21.43, 42.00, 1944.8, "Yugoslavia"},
        // The Burgenland, German Western Hungary, Hungarian until Austria takes it over at the end of
        // 1921; Sopron stays Hungarian after its plebiscite.
        {"Eisenstadt", 16.52, 47.85, 1919.0, "Hungary"},
        {"Eisenstadt", 16.52, 47.85, 1921.8, "Hungary"},
        {"Eisenstadt", 16.52, 47.85, 1921.9, "Austria"},
        {"Oberwart", 16.20, 47.29, 1920.5, "Hungary"},
        {"Oberwart", 16.20, 47.29, 1922.0, "Austria"},
        {"Güssing", 16.32, 47.06, 1921.8, "Hungary"},
        {"Güssing", 16.32, 47.06, 1930.0, "Austria"},
        {"Sopron", 16.65, 47.68, 1922.0, "Hungary"},
        // The Hatay State from September 1938 until Turkey annexes it in 1939; Cyrenaica British from
        // the last fall of Benghazi (November 1942).
        {"Antioch", 36.16, 36.20, 1938.5, "Syria (French mandate)"},
        {"Antioch", 36.16, 36.20, 1938.6, "Hatay State"},
        {"Antioch", 36.16, 36.20, 1939.5, "Turkey"},
        {"Aleppo", 37.16, 36.20, 1939.0, "Syria (French mandate)"},
        {"Benghazi", 20.07, 32.12, 1942.7, "Italian Libya"},
        {"Benghazi", 20.07, 32.12, 1942.8, "Cyrenaica (British administration)"},
        {"Tripoli", 13.19, 32.89, 1942.8, "Italian Libya"},
        // Persia takes the name Iran in March 1935.
        {"Tehran", 51.39, 35.69, 1925.0, "Persia"},
        {"Tehran", 51.39, 35.69, 1935.1, "Persia"},
        {"Tehran", 51.39, 35.69, 1935.2, "Iran"},
        // The Republic of Macedonia from its independence (September 1991) to its admission to the
        // United Nations under a provisional name (April 1993).
        {"Skopje", 21.43, 42.00, 1991.5, "Yugoslavia"},
        {"Skopje", 21.43, 42.00, 1993.1, "Republic of Macedonia"},
        {"Skopje", 21.43, 42.00, 1993.2, "Macedonia (FYROM)"},
        // Bahrain: Persian from 1602 to 1717, the Al Khalifa's from 1783.
        {"Bahrain", 50.55, 26.15, 1700.0, "Safavid Empire"},
        {"Bahrain", 50.55, 26.15, 1850.0, "Bahrain"},
        {"Bahrain", 50.55, 26.15, 1935.0, "Bahrain"},
        {"Bahrain", 50.55, 26.15, 1990.0, "Bahrain"},
        // 1530-2003, fifth pass.
        // Wallachia and Moldavia under their own princes through the Treaty of Adrianople, united in
        // 1859, Romania from 1862; Dobruja Ottoman until the Congress of Berlin, Transylvania Austrian.
        {"Bucharest", 26.10, 44.43, 1829.6, "Wallachia"},
        {"Bucharest", 26.10, 44.43, 1829.7, "Wallachia"},
        {"Iași", 27.59, 47.16, 1829.6, "Moldavia"},
        {"Iași", 27.59, 47.16, 1829.7, "Moldavia"},
        {"Galați", 28.05, 45.43, 1850.0, "Moldavia"},
        {"Craiova", 23.80, 44.32, 1850.0, "Wallachia"},
        {"Bucharest", 26.10, 44.43, 1858.9, "Wallachia"},
        {"Bucharest", 26.10, 44.43, 1859.0, "United Principalities"},
        {"Iași", 27.59, 47.16, 1859.0, "United Principalities"},
        {"Iași", 27.59, 47.16, 1861.9, "United Principalities"},
        {"Iași", 27.59, 47.16, 1862.0, "Romania"},
        {"Bucharest", 26.10, 44.43, 1862.0, "Romania"},
        {"Constanța", 28.65, 44.17, 1870.0, "Ottoman Empire"},
        {"Constanța", 28.65, 44.17, 1878.5, "Romania"},
        {"Brașov", 25.59, 45.65, 1850.0, "Austrian Empire"},
        {"Chișinău", 28.86, 47.00, 1850.0, "Russian Empire"},
        // Southern Bessarabia Russian from 1812; Cahul Moldavian from the Peace of Paris (1856) to the
        // Congress of Berlin.
        {"Izmail", 28.84, 45.35, 1850.0, "Russian Empire"},
        {"Akkerman", 30.20, 46.20, 1850.0, "Russian Empire"},
        {"Cahul", 28.19, 45.90, 1856.1, "Russian Empire"},
        {"Cahul", 28.19, 45.90, 1856.2, "Moldavia"},
        {"Cahul", 28.19, 45.90, 1878.4, "Romania"},
        {"Cahul", 28.19, 45.90, 1878.5, "Russian Empire"},
        {"Izmail", 28.84, 45.35, 1900.0, "Russian Empire"},
        {"Akkerman", 30.20, 46.20, 1918.2, "Romania"},
        // Serbia an autonomous principality from 1830, Niš Ottoman until the Congress of Berlin.
        {"Belgrade", 20.46, 44.82, 1830.8, "Ottoman Empire"},
        {"Belgrade", 20.46, 44.82, 1830.9, "Serbia"},
        {"Kragujevac", 20.92, 44.02, 1850.0, "Serbia"},
        {"Belgrade", 20.46, 44.82, 1870.0, "Serbia"},
        {"Niš", 21.90, 43.32, 1850.0, "Ottoman Empire"},
        {"Niš", 21.90, 43.32, 1878.4, "Ottoman Empire"},
        {"Niš", 21.90, 43.32, 1878.5, "Serbia"},
        // Old Montenegro never Ottoman; Podgorica Montenegrin from the Congress of Berlin.
        {"Cetinje", 18.92, 42.39, 1790.0, "Montenegro"},
        {"Cetinje", 18.92, 42.39, 1815.0, "Montenegro"},
        {"Cetinje", 18.92, 42.39, 1850.0, "Montenegro"},
        {"Podgorica", 19.26, 42.44, 1878.4, "Ottoman Empire"},
        {"Podgorica", 19.26, 42.44, 1878.5, "Montenegro"},
        // Lübeck a free city to the German Empire.
        {"Lübeck", 10.69, 53.87, 1790.0, "Lübeck"},
        {"Lübeck", 10.69, 53.87, 1815.0, "Lübeck"},
        {"Lübeck", 10.69, 53.87, 1850.0, "Lübeck"},
        {"Lübeck", 10.69, 53.87, 1870.9, "Lübeck"},
        {"Lübeck", 10.69, 53.87, 1871.0, "German Empire"},
        // Rhodes and the Dodecanese Italian from 1912, Greek from the Peace of Paris.
        {"Rhodes", 28.00, 36.20, 1912.2, "Ottoman Empire"},
        {"Rhodes", 28.00, 36.20, 1912.3, "Italy"},
        {"Rhodes", 28.00, 36.20, 1930.0, "Italy"},
        {"Kos", 27.09, 36.78, 1930.0, "Italy"},
        {"Rhodes", 28.00, 36.20, 1947.1, "Dodecanese (British administration)"},
        {"Rhodes", 28.00, 36.20, 1947.7, "Greece"},
        {"Kos", 27.09, 36.78, 1960.0, "Greece"},
        {"Rhodes", 28.00, 36.20, 2003.0, "Greece"},
        // Eastern Rumelia an Ottoman province from the Congress of Berlin, Bulgarian from 1885; the
        // Cretan State from 1898, Greek from 1913; North Schleswig given up by Denmark in 1864,
        // Prussian from 1867, Danish again from 1920.
        {"Plovdiv", 24.75, 42.15, 1878.5, "Ottoman Empire"},
        {"Stara Zagora", 25.63, 42.43, 1880.0, "Ottoman Empire"},
        {"Sofia", 23.32, 42.70, 1880.0, "Bulgaria"},
        {"Gabrovo", 25.32, 42.87, 1880.0, "Bulgaria"},
        {"Plovdiv", 24.75, 42.15, 1885.6, "Ottoman Empire"},
        {"Plovdiv", 24.75, 42.15, 1885.7, "Bulgaria"},
        {"Burgas", 27.47, 42.50, 1900.0, "Bulgaria"},
        {"Kardzhali", 25.38, 41.65, 1910.0, "Ottoman Empire"},
        {"Heraklion", 25.13, 35.34, 1898.8, "Ottoman Empire"},
        {"Heraklion", 25.13, 35.34, 1898.9, "Cretan State"},
        {"Heraklion", 25.13, 35.34, 1913.3, "Cretan State"},
        {"Heraklion", 25.13, 35.34, 1913.4, "Greece"},
        {"Aabenraa", 9.42, 55.04, 1864.7, "Denmark"},
        {"Aabenraa", 9.42, 55.04, 1864.8, "Schleswig"},
        {"Aabenraa", 9.42, 55.04, 1867.0, "Prussia"},
        {"Aabenraa", 9.42, 55.04, 1900.0, "German Empire"},
        {"Aabenraa", 9.42, 55.04, 1920.3, "Germany"},
        {"Aabenraa", 9.42, 55.04, 1920.4, "Denmark"},
        {"Sønderborg", 9.79, 54.91, 1910.0, "German Empire"},
        {"Kolding", 9.47, 55.49, 1890.0, "Denmark"},
        // The Ionian Islands a state of their own under British protection until they join Greece.
        {"Corfu", 19.85, 39.52, 1850.0, "United States of the Ionian Islands"},
        {"Corfu", 19.85, 39.52, 1864.3, "United States of the Ionian Islands"},
        {"Corfu", 19.85, 39.52, 1864.4, "Greece"},
        {"Corfu", 19.85, 39.52, 1890.0, "Greece"},
        {"Kefalonia", 20.55, 38.12, 1850.0, "United States of the Ionian Islands"},
        {"Kefalonia", 20.55, 38.12, 1870.0, "Greece"},
        {"Zakynthos", 20.79, 37.70, 1840.0, "United States of the Ionian Islands"},
        // The Saar under the League of Nations, Danzig a free city, the Memel Territory under the
        // Allies until Lithuania took it.
        {"Saarbrücken", 7.00, 49.23, 1919.9, "Germany"},
        {"Saarbrücken", 7.00, 49.23, 1920.0, "Territory of the Saar Basin"},
        {"Saarbrücken", 7.00, 49.23, 1935.0, "Territory of the Saar Basin"},
        {"Saarbrücken", 7.00, 49.23, 1935.1, "Germany"},
        {"Saarbrücken", 7.00, 49.23, 1945.3, "Germany (French zone)"},
        {"Saarbrücken", 7.00, 49.23, 1947.9, "Saar Protectorate"},
        {"Metz", 6.17, 49.12, 1930.0, "France"},
        {"Danzig", 18.65, 54.35, 1919.9, "Germany"},
        {"Danzig", 18.65, 54.35, 1920.0, "Free City of Danzig"},
        {"Danzig", 18.65, 54.35, 1939.5, "Free City of Danzig"},
        {"Danzig", 18.65, 54.35, 1939.6, "Germany"},
        {"Gdynia", 18.53, 54.52, 1930.0, "Poland"},
        {"Klaipėda", 21.13, 55.71, 1920.0, "Memel Territory"},
        {"Klaipėda", 21.13, 55.71, 1922.9, "Memel Territory"},
        {"Klaipėda", 21.13, 55.71, 1923.0, "Lithuania"},
        // Katowice Prussian, then German until the partition of Upper Silesia.
        {"Katowice", 19.02, 50.26, 1850.0, "Prussia"},
        {"Katowice", 19.02, 50.26, 1900.0, "German Empire"},
        {"Katowice", 19.02, 50.26, 1922.3, "Germany"},
        {"Katowice", 19.02, 50.26, 1922.4, "Poland"},
        // Kars Russian from the Congress of Berlin, Ottoman after Brest-Litovsk, Armenian from 1919
        // until the Turkish army took it in 1920.
        {"Kars", 43.10, 40.60, 1870.0, "Ottoman Empire"},
        {"Kars", 43.10, 40.60, 1878.5, "Russian Empire"},
        {"Kars", 43.10, 40.60, 1914.0, "Russian Empire"},
        {"Kars", 43.10, 40.60, 1918.2, "Soviet Russia"},
        {"Kars", 43.10, 40.60, 1918.3, "Ottoman Empire"},
        {"Kars", 43.10, 40.60, 1919.3, "Armenia"},
        {"Kars", 43.10, 40.60, 1920.7, "Armenia"},
        {"Kars", 43.10, 40.60, 1920.8, "Ottoman Empire"},
        {"Kars", 43.10, 40.60, 1923.0, "Turkey"},
        {"Ardahan", 42.70, 41.10, 1900.0, "Russian Empire"},
        // Spanish Morocco to 1956; French West and Equatorial Africa until their states'
        // independence in 1960, the Mali Federation from June to August; Dahomey Benin from 1975;
        // Malta independent in 1964.
        {"Tetouan", -5.37, 35.57, 1930.0, "Spanish Morocco"},
        {"Tetouan", -5.37, 35.57, 1956.1, "Spanish Morocco"},
        {"Tetouan", -5.37, 35.57, 1956.2, "Morocco"},
        {"Rabat", -6.84, 34.02, 1956.0, "French Morocco"},
        {"Rabat", -6.84, 34.02, 1956.1, "Morocco"},
        {"Dakar", -17.45, 14.69, 1960.3, "French West Africa"},
        {"Dakar", -17.45, 14.69, 1960.4, "Mali Federation"},
        {"Dakar", -17.45, 14.69, 1960.6, "Senegal"},
        {"Bamako", -8.00, 12.65, 1960.6, "Mali Federation"},
        {"Bamako", -8.00, 12.65, 1960.7, "Mali"},
        {"Niamey", 2.11, 13.51, 1960.4, "French West Africa"},
        {"Niamey", 2.11, 13.51, 1960.5, "Niger"},
        {"Ouagadougou", -1.52, 12.37, 1960.5, "Upper Volta"},
        {"N'Djamena", 15.04, 12.11, 1960.5, "French Equatorial Africa"},
        {"N'Djamena", 15.04, 12.11, 1960.6, "Chad"},
        {"Nouakchott", -15.98, 18.08, 1960.8, "French West Africa"},
        {"Nouakchott", -15.98, 18.08, 1960.9, "Mauritania"},
        {"Karimama", 3.18, 12.07, 1960.5, "Dahomey"},
        {"Karimama", 3.18, 12.07, 1975.8, "Dahomey"},
        {"Karimama", 3.18, 12.07, 1975.9, "Benin"},
        {"Valletta", 14.51, 35.90, 1964.6, "United Kingdom"},
        {"Valletta", 14.51, 35.90, 1964.7, "Malta"},
        // Trieste: Italian to the Peace of Paris, the Free Territory to the London Memorandum, then
        // Italian again; Istria Yugoslav from 1947 and Croatian from 1991.
        {"Trieste", 13.80, 45.65, 1947.6, "Italy"},
        {"Trieste", 13.80, 45.65, 1947.7, "Free Territory of Trieste"},
        {"Trieste", 13.80, 45.65, 1954.6, "Free Territory of Trieste"},
        {"Trieste", 13.80, 45.65, 1954.7, "Italy"},
        {"Trieste", 13.80, 45.65, 1970.0, "Italy"},
        {"Trieste", 13.80, 45.65, 1995.0, "Italy"},
        {"Pula", 13.85, 44.87, 1947.6, "Italy"},
        {"Pula", 13.85, 44.87, 1947.7, "Yugoslavia"},
        {"Pula", 13.85, 44.87, 1991.4, "Croatia"},
        {"Postojna", 14.21, 45.78, 1947.7, "Yugoslavia"},
        {"Postojna", 14.21, 45.78, 1995.0, "Slovenia"},
        {"Udine", 13.23, 46.06, 1950.0, "Italy"},
        // 1914-1923.
        {"Baghdad", 44.36, 33.31, 1917.5, "Mesopotamia (British occupation)"},
        {"Baghdad", 44.36, 33.31, 1916.0, "Ottoman Empire"},
        {"Jerusalem", 35.21, 31.77, 1918.0, "Palestine (British occupation)"},
        {"Helsinki", 24.94, 60.17, 1917.0, "Russian Empire"},
        {"Helsinki", 24.94, 60.17, 1918.0, "Finland"},
        {"Moscow", 37.62, 55.75, 1918.0, "Soviet Russia"},
        {"Moscow", 37.62, 55.75, 1925.0, "Soviet Union"},
        {"Kiev", 30.52, 50.45, 1925.0, "Soviet Union"},
        {"Kiev", 30.52, 50.45, 1918.5, "Ukraine"},
        {"Tbilisi", 44.79, 41.72, 1919.5, "Georgia"},
        {"Riga", 24.10, 56.95, 1919.0, "Latvia"},
        {"Tallinn", 24.75, 59.44, 1918.5, "Estonia"},
        {"Warsaw", 21.01, 52.23, 1919.0, "Poland"},
        {"Prague", 14.42, 50.08, 1919.0, "Czechoslovakia"},
        {"Prague", 14.42, 50.08, 1918.5, "Austria-Hungary"},
        {"Zagreb", 15.98, 45.81, 1925.0, "Kingdom of Serbs, Croats and Slovenes"},
        {"Belgrade", 20.46, 44.82, 1919.0, "Kingdom of Serbs, Croats and Slovenes"},
        {"Belgrade", 20.46, 44.82, 1930.0, "Yugoslavia"},
        {"Strasbourg", 7.75, 48.58, 1919.0, "France"},
        {"Strasbourg", 7.75, 48.58, 1925.0, "France"},
        {"Berlin", 13.40, 52.52, 1919.0, "Germany"},
        {"Ankara", 32.85, 39.93, 1923.9, "Turkey"},
        {"Ankara", 32.85, 39.93, 1921.0, "Ottoman Empire"},
        {"Smyrna", 27.14, 38.42, 1930.0, "Turkey"},
        {"Konya", 32.48, 37.87, 1930.0, "Turkey"},
        {"Erzurum", 41.27, 39.90, 1930.0, "Turkey"},
        {"Dublin", -6.26, 53.35, 1923.0, "Ireland"},
        {"Dublin", -6.26, 53.35, 1930.0, "Ireland"},
        {"Dublin", -6.26, 53.35, 1921.0, "United Kingdom"},
        {"Baghdad", 44.36, 33.31, 1935.0, "Iraq"},
        {"Baghdad", 44.36, 33.31, 1940.0, "Iraq"},
        {"Amman", 35.93, 31.95, 1935.0, "Transjordan"},
        // 1936-1947.
        {"Vienna", 16.37, 48.21, 1938.0, "Austria"},
        {"Vienna", 16.37, 48.21, 1938.5, "Germany"},
        {"Vienna", 16.37, 48.21, 1946.0, "Austria"},
        {"Prague", 14.42, 50.08, 1939.5, "Germany"},
        {"Bratislava", 17.11, 48.15, 1940.0, "Slovakia"},
        {"Tirana", 19.82, 41.33, 1940.0, "Italy"},
        {"Warsaw", 21.01, 52.23, 1939.7, "Germany"},
        {"Warsaw", 21.01, 52.23, 1940.0, "General Government"},
        {"Warsaw", 21.01, 52.23, 1945.5, "Poland"},
        {"Kraków", 19.94, 50.06, 1941.0, "General Government"},
        {"Lublin", 22.57, 51.25, 1941.0, "General Government"},
        {"Łódź", 19.46, 51.76, 1941.0, "Germany"},
        {"Poznań", 16.93, 52.41, 1941.0, "Germany"},
        {"Lviv", 24.03, 49.84, 1940.0, "Soviet Union"},
        {"Riga", 24.10, 56.95, 1941.0, "Soviet Union"},
        {"Chișinău", 28.86, 47.00, 1941.0, "Soviet Union"},
        {"Strasbourg", 7.75, 48.58, 1942.9, "Germany"},
        {"Zagreb", 15.98, 45.81, 1942.9, "Independent State of Croatia"},
        {"Belgrade", 20.46, 44.82, 1942.9, "Serbia (German occupation)"},
        {"Skopje", 21.43, 42.00, 1942.9, "Bulgaria"},
        {"Ljubljana", 14.50, 46.05, 1942.9, "Italy"},
        {"Berlin", 13.40, 52.52, 1945.0, "Germany"},
        {"Prague", 14.42, 50.08, 1938.5, "Czechoslovakia"},
        {"Karlovy Vary", 12.87, 50.23, 1938.5, "Czechoslovakia"},
        {"Karlovy Vary", 12.87, 50.23, 1938.9, "Germany"},
        {"Liberec", 15.06, 50.77, 1938.6, "Czechoslovakia"},
        {"Liberec", 15.06, 50.77, 1939.0, "Germany"},
        {"Košice", 21.26, 48.72, 1938.7, "Czechoslovakia"},
        {"Košice", 21.26, 48.72, 1939.0, "Hungary"},
        {"Košice", 21.26, 48.72, 1946.0, "Czechoslovakia"},
        {"Uzhhorod", 22.29, 48.62, 1939.5, "Hungary"},
        {"Klaipėda", 21.13, 55.71, 1939.1, "Lithuania"},
        {"Klaipėda", 21.13, 55.71, 1939.5, "Germany"},
        {"Cluj", 23.60, 46.77, 1940.5, "Romania"},
        {"Cluj", 23.60, 46.77, 1941.0, "Hungary"},
        {"Cluj", 23.60, 46.77, 1946.0, "Romania"},
        {"Târgu Mureș", 24.56, 46.54, 1942.9, "Hungary"},
        {"Brașov", 25.60, 45.65, 1942.9, "Romania"},
        {"Timișoara", 21.23, 45.75, 1942.9, "Romania"},
        {"Arad", 21.31, 46.19, 1942.9, "Romania"},
        {"Oradea", 21.92, 47.07, 1942.9, "Hungary"},
        {"Satu Mare", 22.88, 47.79, 1942.9, "Hungary"},
        {"Sibiu", 24.15, 45.79, 1942.9, "Romania"},
        {"Maribor", 15.65, 46.55, 1942.9, "Germany"},
        {"Maribor", 15.65, 46.55, 1941.0, "Yugoslavia"},
        {"Pristina", 21.16, 42.66, 1942.9, "Italy"},
        {"Pristina", 21.16, 42.66, 1946.0, "Yugoslavia"},
        {"Beirut", 35.50, 33.89, 1944.5, "Lebanon"},
        {"Antioch", 36.16, 36.20, 1940.0, "Turkey"},
        // Arabia: the Saudis' Nejd takes al-Hasa, Ha'il and the Hejaz.
        {"Hofuf", 49.59, 25.38, 1913.0, "Ottoman Empire"},
        {"Hofuf", 49.59, 25.38, 1914.0, "Nejd"},
        {"Riyadh", 46.72, 24.69, 1925.0, "Nejd"},
        {"Riyadh", 46.72, 24.69, 1935.0, "Saudi Arabia"},
        {"Ha'il", 41.69, 27.52, 1921.5, "Emirate of Ha'il"},
        {"Ha'il", 41.69, 27.52, 1922.0, "Nejd"},
        {"Mecca", 39.83, 21.42, 1924.5, "Kingdom of Hejaz"},
        {"Mecca", 39.83, 21.42, 1926.0, "Nejd"},
        {"Medina", 39.61, 24.47, 1925.5, "Kingdom of Hejaz"},
        {"Mecca", 39.83, 21.42, 1925.0, "Nejd"},
        {"Jeddah", 39.17, 21.49, 1925.5, "Kingdom of Hejaz"},
        {"Medina", 39.61, 24.47, 1918.0, "Ottoman Empire"},
        {"Jeddah", 39.17, 21.49, 1926.0, "Nejd"},
        {"Jeddah", 39.17, 21.49, 1933.0, "Saudi Arabia"},
        // 1000-1530, seventh pass
        {"Kastamonu", 33.77, 41.37, 1279.0, "Sultanate of Rum"},
        {"Eskişehir", 30.52, 39.78, 1279.0, "Sultanate of Rum"},
        {"Smyrna", 27.14, 38.42, 1279.0, "Byzantine Empire"},
        {"Bursa", 29.06, 40.19, 1300.0, "Byzantine Empire"},
        {"Eskişehir", 30.52, 39.78, 1300.0, "Anatolian beyliks"},
        {"Kütahya", 29.98, 39.42, 1300.0, "Anatolian beyliks"},
        {"Smyrna", 27.14, 38.42, 1300.0, "Anatolian beyliks"},
        {"Denizli", 29.09, 37.78, 1300.0, "Anatolian beyliks"},
        {"Balıkesir", 27.88, 39.65, 1300.0, "Anatolian beyliks"},
        {"Konya", 32.48, 37.87, 1279.0, "Sultanate of Rum"},
        {"Konya", 32.48, 37.87, 1300.0, "Anatolian beyliks"},
        {"Antalya", 30.70, 36.90, 1350.0, "Anatolian beyliks"},
        {"Kayseri", 35.48, 38.73, 1300.0, "Ilkhanate"},
        {"Sivas", 37.02, 39.75, 1300.0, "Ilkhanate"},
        {"Ankara", 32.86, 39.93, 1300.0, "Ilkhanate"},
        {"Kayseri", 35.48, 38.73, 1335.9, "Ilkhanate successor states"},
        {"Bursa", 29.06, 40.19, 1326.1, "Byzantine Empire"},
        {"Bursa", 29.06, 40.19, 1326.2, "Ottoman Empire"},
        {"İznik", 29.72, 40.43, 1326.2, "Byzantine Empire"},
        {"İznik", 29.72, 40.43, 1331.0, "Byzantine Empire"},
        {"İznik", 29.72, 40.43, 1331.1, "Ottoman Empire"},
        {"İzmit", 29.92, 40.77, 1340.0, "Ottoman Empire"},
        {"Smyrna", 27.14, 38.42, 1400.0, "Ottoman Empire"},
        {"Smyrna", 27.14, 38.42, 1402.4, "Ottoman Empire"},
        {"Smyrna", 27.14, 38.42, 1402.5, "Beylik of Aydın"},
        {"Smyrna", 27.14, 38.42, 1424.9, "Beylik of Aydın"},
        {"Smyrna", 27.14, 38.42, 1425.0, "Ottoman Empire"},
        {"Denizli", 29.09, 37.78, 1400.0, "Ottoman Empire"},
        {"Denizli", 29.09, 37.78, 1402.5, "Anatolian beyliks"},
        {"Denizli", 29.09, 37.78, 1424.9, "Anatolian beyliks"},
        {"Denizli", 29.09, 37.78, 1425.0, "Ottoman Empire"},
        {"Konya", 32.48, 37.87, 1400.0, "Ottoman Empire"},
        {"Konya", 32.48, 37.87, 1402.4, "Ottoman Empire"},
        {"Konya", 32.48, 37.87, 1402.5, "Beylik of Karaman"},
        {"Karaman", 33.22, 37.18, 1450.0, "Beylik of Karaman"},
        {"Konya", 32.48, 37.87, 1468.4, "Beylik of Karaman"},
        {"Konya", 32.48, 37.87, 1468.5, "Ottoman Empire"},
        {"Karaman", 33.22, 37.18, 1480.0, "Ottoman Empire"},
        {"Aral steppe", 62.00, 45.00, 1510.0, "Kazakh Khanate"},
        {"Sivas", 37.02, 39.75, 1400.0, "Ottoman Empire"},
        {"Bursa", 29.06, 40.19, 1403.0, "Ottoman Empire"},
        {"Olympia", 21.63, 37.64, 1261.4, "Latin Empire"},
        {"Olympia", 21.63, 37.64, 1261.5, "Principality of Achaea"},
        {"Olympia", 21.63, 37.64, 1300.0, "Principality of Achaea"},
        {"Olympia", 21.63, 37.64, 1400.0, "Principality of Achaea"},
        {"Olympia", 21.63, 37.64, 1429.9, "Principality of Achaea"},
        {"Olympia", 21.63, 37.64, 1430.0, "Byzantine Empire"},
        {"Kalamata", 22.11, 37.04, 1350.0, "Principality of Achaea"},
        {"Mystras", 22.37, 37.07, 1261.5, "Byzantine Empire"},
        {"Mystras", 22.37, 37.07, 1300.0, "Byzantine Empire"},
        {"Monemvasia", 23.04, 36.69, 1400.0, "Byzantine Empire"},
        {"Tirana", 19.82, 41.33, 1400.0, "Albanian principalities"},
        {"Krujë", 19.79, 41.51, 1460.0, "Albanian principalities"},
        {"Krujë", 19.79, 41.51, 1478.3, "Albanian principalities"},
        {"Krujë", 19.79, 41.51, 1478.4, "Ottoman Empire"},
        {"Bruges", 3.22, 51.21, 1300.0, "France"},
        {"Ypres", 2.88, 50.85, 1400.0, "France"},
        {"Arras", 2.78, 50.29, 1400.0, "France"},
        {"Lille", 3.06, 50.63, 1500.0, "France"},
        {"Calais", 1.86, 50.95, 1300.0, "France"},
        {"Bruges", 3.22, 51.21, 1529.4, "France"},
        {"Bruges", 3.22, 51.21, 1529.5, "Habsburg Netherlands"},
        {"Arras", 2.78, 50.29, 1529.5, "Habsburg Netherlands"},
        {"Isfahan", 51.67, 32.65, 1194.1, "Seljuk Empire"},
        {"Isfahan", 51.67, 32.65, 1194.2, "Khwarazmian Empire"},
        {"Baghdad", 44.36, 33.31, 1194.2, "Abbasid Caliphate"},
        {"Herat", 62.20, 34.35, 1507.3, "Timurid Empire"},
        {"Herat", 62.20, 34.35, 1507.4, "Khanate of Bukhara"},
        {"Herat", 62.20, 34.35, 1510.9, "Safavid Empire"},
        {"Samarkand", 66.96, 39.65, 1507.4, "Khanate of Bukhara"},
        {"Samarkand", 66.96, 39.65, 1520.0, "Khanate of Bukhara"},
        {"Kabul", 69.17, 34.53, 1520.0, "Timurid Empire"},
        {"Kabul", 69.17, 34.53, 1526.3, "Mughal Empire"},
        {"Sarai", 47.00, 47.50, 1400.0, "Golden Horde"},
        {"Sarai", 47.00, 47.50, 1475.0, "Golden Horde"},
        {"Emba steppe", 55.00, 48.00, 1400.0, "Golden Horde"},
        {"Emba steppe", 55.00, 48.00, 1492.0, "Nogai Horde"},
        {"Emba steppe", 55.00, 48.00, 1500.0, "Nogai Horde"},
        {"Tunis", 10.18, 36.80, 1100.0, "Zirid emirate"},
        {"Kairouan", 10.10, 35.68, 1148.3, "Zirid emirate"},
        {"Mahdia", 11.06, 35.50, 1148.4, "Kingdom of Sicily"},
        {"Béjaïa", 5.08, 36.75, 1100.0, "Hammadid emirate"},
        {"Constantine", 6.61, 36.36, 1151.9, "Hammadid emirate"},
        {"Constantine", 6.61, 36.36, 1152.0, "Almohad Caliphate"},
        {"Cairo", 31.24, 30.04, 1100.0, "Fatimid Caliphate"},
        {"Tlemcen", -1.32, 34.88, 1269.7, "Kingdom of Tlemcen"},
        {"Tlemcen", -1.32, 34.88, 1300.0, "Kingdom of Tlemcen"},
        {"Tlemcen", -1.32, 34.88, 1400.0, "Kingdom of Tlemcen"},
        {"Taza", -4.00, 34.21, 1279.0, "Marinid Sultanate"},
        {"Fez", -5.00, 34.03, 1350.0, "Marinid Sultanate"},
        {"Fez", -5.00, 34.03, 1400.0, "Marinid Sultanate"},
        {"Podgorica", 19.26, 42.44, 1400.0, "Zeta"},
        {"Cetinje", 18.92, 42.39, 1480.0, "Zeta"},
        {"Shkodër", 19.51, 42.07, 1400.0, "Republic of Venice"},
        {"Shkodër", 19.51, 42.07, 1478.9, "Republic of Venice"},
        {"Shkodër", 19.51, 42.07, 1479.0, "Ottoman Empire"},
        {"Kiev", 30.52, 50.45, 1386.0, "Rus' principalities"},
        {"Kiev", 30.52, 50.45, 1386.1, "Poland-Lithuania"},
        {"Lviv", 24.03, 49.84, 1390.0, "Poland-Lithuania"},
        {"Minsk", 27.56, 53.90, 1390.0, "Poland-Lithuania"},
        {"Vitebsk", 30.20, 55.19, 1390.0, "Poland-Lithuania"},
        {"Smolensk", 32.05, 54.78, 1390.0, "Rus' principalities"},
        {"Aleppo", 37.16, 36.20, 1200.0, "Ayyubid Sultanate"},
        {"Aleppo", 37.16, 36.20, 1250.0, "Ayyubid Sultanate"},
        {"Aleppo", 37.16, 36.20, 1260.7, "Mamluk Sultanate"},
        {"Aleppo", 37.16, 36.20, 1300.0, "Mamluk Sultanate"},
        {"Aleppo", 37.16, 36.20, 1400.0, "Mamluk Sultanate"},
        {"Aleppo", 37.16, 36.20, 1450.0, "Mamluk Sultanate"},
        {"Adana", 35.32, 37.00, 1250.0, "Armenian Kingdom of Cilicia"},
        {"Sis", 35.82, 37.58, 1375.1, "Armenian Kingdom of Cilicia"},
        {"Sis", 35.82, 37.58, 1375.2, "Mamluk Sultanate"},
        {"Tarsus", 34.90, 36.92, 1300.0, "Armenian Kingdom of Cilicia"},
        {"Adana", 35.32, 37.00, 1400.0, "Mamluk Sultanate"},
        {"Adana", 35.32, 37.00, 1500.0, "Mamluk Sultanate"},
        {"Adana", 35.32, 37.00, 1517.0, "Ottoman Empire"},
        {"Karaman", 33.22, 37.18, 1300.0, "Anatolian beyliks"},
        {"Karaman", 33.22, 37.18, 1402.5, "Beylik of Karaman"},
        {"Antioch", 36.16, 36.20, 1300.0, "Mamluk Sultanate"},
        {"Antioch", 36.16, 36.20, 1400.0, "Mamluk Sultanate"},
        // 1000-1530, sixth pass
        {"Toledo", -4.02, 39.86, 1031.8, "Caliphate of Córdoba"},
        {"Toledo", -4.02, 39.86, 1031.9, "Taifa of Toledo"},
        {"Toledo", -4.02, 39.86, 1085.2, "Taifa of Toledo"},
        {"Toledo", -4.02, 39.86, 1085.3, "Castile"},
        {"Toledo", -4.02, 39.86, 1100.0, "Castile"},
        {"Toledo", -4.02, 39.86, 1150.0, "Castile"},
        {"Madrid", -3.70, 40.42, 1120.0, "Castile"},
        {"Córdoba", -4.78, 37.88, 1031.9, "Taifa kingdoms"},
        {"Córdoba", -4.78, 37.88, 1091.5, "Taifa kingdoms"},
        {"Córdoba", -4.78, 37.88, 1091.6, "Almoravid Empire"},
        {"Córdoba", -4.78, 37.88, 1147.3, "Almohad Caliphate"},
        {"Seville", -5.98, 37.39, 1091.6, "Almoravid Empire"},
        {"Zaragoza", -0.88, 41.65, 1050.0, "Taifa of Zaragoza"},
        {"Zaragoza", -0.88, 41.65, 1100.0, "Taifa of Zaragoza"},
        {"Zaragoza", -0.88, 41.65, 1110.3, "Taifa of Zaragoza"},
        {"Zaragoza", -0.88, 41.65, 1110.4, "Almoravid Empire"},
        {"Zaragoza", -0.88, 41.65, 1118.8, "Almoravid Empire"},
        {"Zaragoza", -0.88, 41.65, 1118.9, "Aragon"},
        {"Coimbra", -8.43, 40.20, 1064.4, "Taifa kingdoms"},
        {"Coimbra", -8.43, 40.20, 1064.5, "León"},
        {"Coimbra", -8.43, 40.20, 1100.0, "León"},
        {"Coimbra", -8.43, 40.20, 1143.6, "León"},
        {"Coimbra", -8.43, 40.20, 1143.7, "Portugal"},
        {"Porto", -8.61, 41.15, 1143.7, "Portugal"},
        {"Lisbon", -9.14, 38.72, 1100.0, "Almoravid Empire"},
        {"Lisbon", -9.14, 38.72, 1147.7, "Almohad Caliphate"},
        {"Lisbon", -9.14, 38.72, 1147.8, "Portugal"},
        {"Lleida", 0.62, 41.61, 1149.7, "Almohad Caliphate"},
        {"Lleida", 0.62, 41.61, 1149.8, "Aragon"},
        {"Fez", -5.00, 34.03, 1031.9, "Zenata emirates"},
        {"Marrakesh", -7.99, 31.63, 1147.2, "Almoravid Empire"},
        {"Marrakesh", -7.99, 31.63, 1147.3, "Almohad Caliphate"},
        {"Jerusalem", 35.21, 31.77, 1187.6, "Kingdom of Jerusalem"},
        {"Jerusalem", 35.21, 31.77, 1187.7, "Ayyubid Sultanate"},
        {"Calais", 1.86, 50.95, 1347.5, "England"},
        {"Calais", 1.86, 50.95, 1400.0, "England"},
        {"Calais", 1.86, 50.95, 1500.0, "England"},
        {"Calais", 1.86, 50.95, 1530.0, "England"},
        {"Calais", 1.86, 50.95, 1557.9, "England"},
        {"Calais", 1.86, 50.95, 1558.0, "France"},
        {"Calais", 1.86, 50.95, 1600.0, "France"},
        {"Calais", 1.86, 50.95, 1650.0, "France"},
        {"Dunkirk", 2.38, 51.03, 1400.0, "France"},
        {"Dunkirk", 2.38, 51.03, 1530.0, "Habsburg Netherlands"},
        {"Otranto", 18.49, 40.15, 1480.5, "Kingdom of Naples"},
        {"Otranto", 18.49, 40.15, 1480.6, "Ottoman Empire"},
        {"Otranto", 18.49, 40.15, 1481.5, "Ottoman Empire"},
        {"Otranto", 18.49, 40.15, 1481.6, "Kingdom of Naples"},
        {"Lecce", 18.17, 40.35, 1481.0, "Kingdom of Naples"},
        {"Ronda", -5.17, 36.74, 1485.2, "Emirate of Granada"},
        {"Ronda", -5.17, 36.74, 1485.3, "Castile"},
        {"Málaga", -4.42, 36.72, 1485.3, "Emirate of Granada"},
        {"Málaga", -4.42, 36.72, 1487.5, "Emirate of Granada"},
        {"Málaga", -4.42, 36.72, 1487.6, "Castile"},
        {"Granada", -3.60, 37.18, 1487.6, "Emirate of Granada"},
        {"Granada", -3.60, 37.18, 1492.0, "Castile"},
        {"Athens", 23.73, 37.98, 1210.0, "Latin Empire"},
        {"Athens", 23.73, 37.98, 1261.5, "Duchy of Athens"},
        {"Athens", 23.73, 37.98, 1300.0, "Duchy of Athens"},
        {"Athens", 23.73, 37.98, 1400.0, "Duchy of Athens"},
        {"Athens", 23.73, 37.98, 1453.4, "Duchy of Athens"},
        {"Athens", 23.73, 37.98, 1456.3, "Duchy of Athens"},
        {"Athens", 23.73, 37.98, 1456.4, "Ottoman Empire"},
        {"Thebes", 23.32, 38.43, 1350.0, "Duchy of Athens"},
        {"Tripoli_Morea", 22.37, 37.51, 1350.0, "Byzantine Empire"},
        {"Tripoli_Morea", 22.37, 37.51, 1453.4, "Despotate of the Morea"},
        {"Corinth", 22.93, 37.94, 1453.4, "Despotate of the Morea"},
        {"Negroponte", 24.0, 38.5, 1400.0, "Republic of Venice"},
        {"Edessa", 38.79, 37.16, 1098.0, "Buyid Emirate"},
        {"Edessa", 38.79, 37.16, 1098.1, "County of Edessa"},
        {"Edessa", 38.79, 37.16, 1120.0, "County of Edessa"},
        {"Edessa", 38.79, 37.16, 1144.8, "County of Edessa"},
        {"Edessa", 38.79, 37.16, 1144.9, "Seljuk Empire"},
        {"Antioch", 36.16, 36.20, 1098.3, "Byzantine Empire"},
        {"Antioch", 36.16, 36.20, 1098.4, "Principality of Antioch"},
        {"Tripoli", 35.84, 34.43, 1109.4, "Fatimid Caliphate"},
        {"Tripoli", 35.84, 34.43, 1109.5, "County of Tripoli"},
        {"Jaffa", 34.75, 32.05, 1099.4, "Fatimid Caliphate"},
        {"Jaffa", 34.75, 32.05, 1099.5, "Kingdom of Jerusalem"},
        {"Jaffa", 34.75, 32.05, 1150.0, "Kingdom of Jerusalem"},
        {"Damascus", 36.30, 33.51, 1150.0, "Seljuk Empire"},
        {"Damascus", 36.30, 33.51, 1174.7, "Seljuk Empire"},
        {"Damascus", 36.30, 33.51, 1174.8, "Ayyubid Sultanate"},
        {"Homs", 36.72, 34.73, 1150.0, "Seljuk Empire"},
        {"Aleppo", 37.16, 36.20, 1150.0, "Seljuk Empire"},
        {"Aleppo", 37.16, 36.20, 1183.3, "Seljuk Empire"},
        {"Aleppo", 37.16, 36.20, 1183.4, "Ayyubid Sultanate"},
        {"Cairo", 31.24, 30.04, 1171.6, "Fatimid Caliphate"},
        {"Cairo", 31.24, 30.04, 1171.7, "Ayyubid Sultanate"},
        {"Tallinn", 24.75, 59.44, 1346.5, "Denmark"},
        {"Tallinn", 24.75, 59.44, 1346.6, "State of the Teutonic Order"},
        {"Chernihiv", 31.30, 51.50, 1503.1, "Poland-Lithuania"},
        {"Chernihiv", 31.30, 51.50, 1503.2, "Grand Duchy of Moscow"},
        {"Chernihiv", 31.30, 51.50, 1530.0, "Grand Duchy of Moscow"},
        {"Chernihiv", 31.30, 51.50, 1600.0, "Tsardom of Russia"},
        {"Chernihiv", 31.30, 51.50, 1618.8, "Tsardom of Russia"},
        {"Chernihiv", 31.30, 51.50, 1618.9, "Poland-Lithuania"},
        {"Novhorod-Siverskyi", 33.26, 52.00, 1530.0, "Grand Duchy of Moscow"},
        {"Starodub", 32.80, 52.58, 1530.0, "Grand Duchy of Moscow"},
        {"Buda", 19.04, 47.50, 1527.5, "Hungary"},
        {"Buda", 19.04, 47.50, 1527.6, "Habsburg Monarchy"},
        {"Buda", 19.04, 47.50, 1529.5, "Habsburg Monarchy"},
        {"Buda", 19.04, 47.50, 1529.6, "Hungary"},
        {"Buda", 19.04, 47.50, 1530.0, "Hungary"},
        {"Jaffa", 34.78, 32.05, 1187.6, "Kingdom of Jerusalem"},
        {"Jaffa", 34.78, 32.05, 1187.7, "Ayyubid Sultanate"},
        {"Nablus", 35.26, 32.22, 1190.0, "Ayyubid Sultanate"},
        {"Acre", 35.08, 32.93, 1250.0, "Kingdom of Jerusalem"},
        {"Aral steppe", 62.00, 45.00, 1220.1, "Qara Khitai"},
        {"Aral steppe", 62.00, 45.00, 1220.2, "Mongol Empire"},
        {"Khiva", 60.40, 41.40, 1221.1, "Qara Khitai"},
        {"Khiva", 60.40, 41.40, 1221.2, "Mongol Empire"},
        {"Merv", 61.83, 37.60, 1221.1, "Ghurid Sultanate"},
        {"Merv", 61.83, 37.60, 1221.2, "Mongol Empire"},
        {"Aswan", 32.90, 24.10, 1250.2, "Ayyubid Sultanate"},
        {"Aswan", 32.90, 24.10, 1250.3, "Mamluk Sultanate"},
        {"Cyrenaica", 22.00, 30.00, 1516.9, "Mamluk Sultanate"},
        {"Cyrenaica", 22.00, 30.00, 1517.0, "Unclaimed land"},
        {"Tunis", 10.18, 36.80, 1159.9, "Zirid emirate"},
        {"Tunis", 10.18, 36.80, 1160.0, "Almohad Caliphate"},
        {"Tunis", 10.18, 36.80, 1172.0, "Almohad Caliphate"},
        {"Béjaïa", 5.08, 36.75, 1172.0, "Almohad Caliphate"},
        // 1000-1530, fifth pass
        {"Danzig", 18.65, 54.35, 1250.0, "Duchy of Pomerelia"},
        {"Danzig", 18.65, 54.35, 1294.8, "Duchy of Pomerelia"},
        {"Danzig", 18.65, 54.35, 1294.9, "Poland"},
        {"Danzig", 18.65, 54.35, 1308.7, "Poland"},
        {"Danzig", 18.65, 54.35, 1308.8, "State of the Teutonic Order"},
        {"Danzig", 18.65, 54.35, 1400.0, "State of the Teutonic Order"},
        {"Danzig", 18.65, 54.35, 1454.0, "State of the Teutonic Order"},
        {"Danzig", 18.65, 54.35, 1454.1, "Poland-Lithuania"},
        {"Toruń", 18.60, 53.01, 1233.8, "Poland"},
        {"Toruń", 18.60, 53.01, 1233.9, "State of the Teutonic Order"},
        {"Toruń", 18.60, 53.01, 1279.0, "State of the Teutonic Order"},
        {"Toruń", 18.60, 53.01, 1400.0, "State of the Teutonic Order"},
        {"Toruń", 18.60, 53.01, 1454.1, "Poland-Lithuania"},
        {"Chojnice", 17.56, 53.70, 1279.0, "Duchy of Pomerelia"},
        {"Chojnice", 17.56, 53.70, 1300.0, "Poland"},
        {"Chojnice", 17.56, 53.70, 1350.0, "State of the Teutonic Order"},
        {"Chojnice", 17.56, 53.70, 1400.0, "State of the Teutonic Order"},
        {"Chojnice", 17.56, 53.70, 1466.7, "State of the Teutonic Order"},
        {"Chojnice", 17.56, 53.70, 1466.8, "Poland-Lithuania"},
        {"Elbląg", 19.40, 54.16, 1500.0, "Poland-Lithuania"},
        {"Marienburg", 19.03, 54.04, 1500.0, "Poland-Lithuania"},
        {"Königsberg", 20.51, 54.71, 1500.0, "State of the Teutonic Order"},
        {"Larissa", 22.42, 39.64, 1210.0, "Latin Empire"},
        {"Larissa", 22.42, 39.64, 1230.0, "Despotate of Epirus"},
        {"Larissa", 22.42, 39.64, 1347.0, "Byzantine Empire"},
        {"Larissa", 22.42, 39.64, 1348.0, "Serbia"},
        {"Larissa", 22.42, 39.64, 1392.9, "Serbia"},
        {"Larissa", 22.42, 39.64, 1393.0, "Ottoman Empire"},
        {"Larissa", 22.42, 39.64, 1420.0, "Ottoman Empire"},
        {"Ioannina", 20.85, 39.66, 1210.0, "Despotate of Epirus"},
        {"Ioannina", 20.85, 39.66, 1350.0, "Serbia"},
        {"Ioannina", 20.85, 39.66, 1420.0, "Despotate of Epirus"},
        {"Ioannina", 20.85, 39.66, 1430.7, "Ottoman Empire"},
        {"Skopje", 21.43, 42.00, 1350.0, "Serbia"},
        {"Skopje", 21.43, 42.00, 1392.0, "Ottoman Empire"},
        {"Thessaloniki", 22.94, 40.64, 1350.0, "Byzantine Empire"},
        {"Thessaloniki", 22.94, 40.64, 1387.3, "Ottoman Empire"},
        {"Thessaloniki", 22.94, 40.64, 1400.0, "Ottoman Empire"},
        {"Thessaloniki", 22.94, 40.64, 1403.1, "Byzantine Empire"},
        {"Thessaloniki", 22.94, 40.64, 1425.0, "Republic of Venice"},
        {"Thessaloniki", 22.94, 40.64, 1430.2, "Ottoman Empire"},
        {"Serres", 23.55, 41.09, 1345.6, "Byzantine Empire"},
        {"Serres", 23.55, 41.09, 1345.7, "Serbia"},
        {"Serres", 23.55, 41.09, 1383.7, "Ottoman Empire"},
        {"Edirne", 26.56, 41.68, 1210.0, "Latin Empire"},
        {"Plovdiv", 24.75, 42.15, 1210.0, "Latin Empire|Bulgaria"},
        {"Nicaea", 29.72, 40.43, 1210.0, "Empire of Nicaea"},
        {"Heraklion", 25.13, 35.34, 1205.0, "Republic of Venice"},
        {"Naples", 14.27, 40.85, 1282.5, "Kingdom of Sicily"},
        {"Naples", 14.27, 40.85, 1282.6, "Kingdom of Naples"},
        {"Palermo", 13.36, 38.12, 1282.6, "Kingdom of Sicily"},
        {"Palermo", 13.36, 38.12, 1300.0, "Kingdom of Sicily"},
        {"Naples", 14.27, 40.85, 1300.0, "Kingdom of Naples"},
        {"Naples", 14.27, 40.85, 1400.0, "Kingdom of Naples"},
        {"Naples", 14.27, 40.85, 1450.0, "Kingdom of Naples"},
        {"Naples", 14.27, 40.85, 1500.0, "Kingdom of Naples"},
        {"Palermo", 13.36, 38.12, 1500.0, "Kingdom of Sicily"},
        {"Naples", 14.27, 40.85, 1501.4, "Kingdom of Naples"},
        {"Naples", 14.27, 40.85, 1501.5, "France"},
        {"Bari", 16.87, 41.12, 1502.0, "Kingdom of Naples"},
        {"Naples", 14.27, 40.85, 1503.3, "Kingdom of Naples"},
        {"Kiev", 30.52, 50.45, 1240.8, "Principality of Kiev"},
        {"Kiev", 30.52, 50.45, 1240.9, "Rus' principalities"},
        {"Vladimir", 40.41, 56.13, 1238.0, "Vladimir-Suzdal"},
        {"Vladimir", 40.41, 56.13, 1238.1, "Rus' principalities"},
        {"Ryazan", 39.74, 54.63, 1200.0, "Rus' principalities"},
        {"Sarai", 47.00, 47.50, 1240.9, "Golden Horde"},
        {"Crimea", 34.10, 45.20, 1241.0, "Golden Horde"},
        {"Hamadan", 48.51, 34.80, 1200.0, "Khwarazmian Empire"},
        {"Hamadan", 48.51, 34.80, 1231.5, "Khwarazmian Empire"},
        {"Hamadan", 48.51, 34.80, 1231.6, "Mongol Empire"},
        {"Hamadan", 48.51, 34.80, 1256.9, "Ilkhanate"},
        {"Samarkand", 66.96, 39.65, 1220.1, "Qara Khitai"},
        {"Samarkand", 66.96, 39.65, 1220.2, "Mongol Empire"},
        {"Tabriz", 46.29, 38.08, 1240.0, "Mongol Empire"},
        {"Baghdad", 44.36, 33.31, 1257.0, "Abbasid Caliphate"},
        {"Chilia", 29.30, 45.42, 1484.4, "Moldavia"},
        {"Chilia", 29.30, 45.42, 1484.5, "Ottoman Empire"},
        {"Stockholm", 18.07, 59.33, 1471.6, "Kalmar Union"},
        {"Stockholm", 18.07, 59.33, 1471.7, "Sweden"},
        {"Copenhagen", 12.57, 55.68, 1471.7, "Denmark-Norway"},
        {"Stockholm", 18.07, 59.33, 1497.6, "Sweden"},
        {"Stockholm", 18.07, 59.33, 1497.7, "Kalmar Union"},
        {"Pskov", 28.35, 57.81, 1400.0, "Pskov Republic"},
        {"Jerez", -6.14, 36.69, 1300.0, "Castile"},
        {"Cádiz", -6.20, 36.60, 1400.0, "Castile"},
        {"Almería", -2.46, 36.84, 1300.0, "Emirate of Granada"},
        {"Almería", -2.46, 36.84, 1489.8, "Emirate of Granada"},
        {"Almería", -2.46, 36.84, 1489.9, "Castile"},
        {"Guadix", -3.14, 37.30, 1450.0, "Emirate of Granada"},
        {"Jaén", -3.79, 37.77, 1400.0, "Castile"},
        {"Rouen", 1.10, 49.44, 1418.9, "France"},
        {"Rouen", 1.10, 49.44, 1419.0, "England"},
        {"Rouen", 1.10, 49.44, 1450.5, "England"},
        {"Rouen", 1.10, 49.44, 1450.6, "France"},
        {"Corfu", 19.80, 39.65, 1400.0, "Republic of Venice"},
        {"Edirne", 26.56, 41.68, 1230.0, "Latin Empire"},
        {"Edirne", 26.56, 41.68, 1230.1, "Bulgaria"},
        {"Serres", 23.55, 41.09, 1230.1, "Bulgaria"},
        {"Skopje", 21.43, 42.00, 1246.8, "Bulgaria"},
        {"Skopje", 21.43, 42.00, 1246.9, "Empire of Nicaea"},
        {"Plovdiv", 24.75, 42.15, 1262.0, "Bulgaria"},
        {"Vienna", 16.37, 48.21, 1485.3, "Holy Roman Empire"},
        {"Vienna", 16.37, 48.21, 1485.4, "Hungary"},
        {"Vienna", 16.37, 48.21, 1490.6, "Holy Roman Empire"},
        {"Heraklion", 25.13, 35.34, 1300.0, "Republic of Venice"},
        {"Baghdad", 44.36, 33.31, 1335.8, "Ilkhanate"},
        {"Baghdad", 44.36, 33.31, 1335.9, "Ilkhanate successor states"},
        {"Tabriz", 46.29, 38.08, 1350.0, "Ilkhanate successor states"},
        {"Ioannina", 20.85, 39.66, 1200.0, "Byzantine Empire"},
        {"Durrës", 19.46, 41.32, 1210.0, "Despotate of Epirus"},
        {"Marienburg", 19.03, 54.04, 1457.3, "State of the Teutonic Order"},
        {"Marienburg", 19.03, 54.04, 1457.4, "Poland-Lithuania"},
        {"Marienburg", 19.03, 54.04, 1530.0, "Poland-Lithuania"},
        {"Olsztyn", 20.48, 53.78, 1400.0, "State of the Teutonic Order"},
        {"Olsztyn", 20.48, 53.78, 1466.8, "Poland-Lithuania"},
        {"Olsztyn", 20.48, 53.78, 1530.0, "Poland-Lithuania"},
        {"Königsberg", 20.51, 54.71, 1530.0, "Prussia"},
        {"Bordeaux", -0.58, 44.84, 1453.6, "England"},
        {"Bordeaux", -0.58, 44.84, 1453.7, "France"},
        {"Chalkida", 23.60, 38.46, 1420.0, "Republic of Venice"},
        {"Chalkida", 23.60, 38.46, 1470.4, "Republic of Venice"},
        {"Chalkida", 23.60, 38.46, 1470.5, "Ottoman Empire"},
        {"Milan", 9.19, 45.46, 1499.5, "Duchy of Milan"},
        {"Milan", 9.19, 45.46, 1499.6, "France"},
        {"Milan", 9.19, 45.46, 1505.0, "France"},
        {"Milan", 9.19, 45.46, 1512.4, "Duchy of Milan"},
        {"Milan", 9.19, 45.46, 1515.7, "France"},
        {"Milan", 9.19, 45.46, 1521.8, "Duchy of Milan"},
        {"Milan", 9.19, 45.46, 1524.8, "France"},
        {"Milan", 9.19, 45.46, 1525.1, "Duchy of Milan"},
        {"Milan", 9.19, 45.46, 1530.0, "Duchy of Milan"},
        {"Sarai", 47.00, 47.50, 1502.3, "Golden Horde"},
        {"Sarai", 47.00, 47.50, 1502.4, "Khanate of Astrakhan"},
        {"Tunis", 10.18, 36.80, 1200.0, "Almohad Caliphate"},
        {"Tunis", 10.18, 36.80, 1229.0, "Hafsid Sultanate"},
        {"Konya", 32.48, 37.87, 1210.0, "Sultanate of Rum"},
        {"Kayseri", 35.48, 38.73, 1210.0, "Sultanate of Rum"},
        {"Sivas", 37.02, 39.75, 1250.0, "Sultanate of Rum"},
        {"Kraljevo", 20.69, 43.72, 1210.0, "Serbia"},
        {"Rouen", 1.10, 49.44, 1204.3, "Angevin Empire"},
        {"Rouen", 1.10, 49.44, 1204.4, "France"},
        {"London", -0.13, 51.51, 1204.4, "England"},
        {"Limoges", 1.26, 45.83, 1259.9, "England"},
        {"Toulouse", 1.44, 43.60, 1271.5, "County of Toulouse"},
        {"Toulouse", 1.44, 43.60, 1271.6, "France"},
        {"Nicaea", 29.72, 40.43, 1250.0, "Empire of Nicaea"},
        {"Skopje", 21.43, 42.00, 1300.0, "Serbia"},
        {"Skopje", 21.43, 42.00, 1346.2, "Serbia"},
        {"Gallipoli", 26.50, 40.30, 1354.0, "Byzantine Empire"},
        {"Gallipoli", 26.50, 40.30, 1354.1, "Ottoman Empire"},
        {"Trabzon", 39.72, 41.00, 1461.5, "Empire of Trebizond"},
        {"Trabzon", 39.72, 41.00, 1461.6, "Ottoman Empire"},
        {"Cairo", 31.24, 30.04, 1517.0, "Ottoman Empire"},
        {"Stockholm", 18.07, 59.33, 1523.3, "Kalmar Union"},
        {"Stockholm", 18.07, 59.33, 1523.4, "Sweden"},
        {"Constantinople", 28.98, 41.01, 1204.2, "Latin Empire"},
        // Between the snapshots, each change seen just before and after its date.
        {"Constantinople", 28.98, 41.01, 1204.1, "Byzantine Empire"},
        {"Constantinople", 28.98, 41.01, 1204.4, "Latin Empire"},
        {"Constantinople", 28.98, 41.01, 1261.4, "Latin Empire"},
        {"Constantinople", 28.98, 41.01, 1261.6, "Byzantine Empire"},
        {"Nicaea", 29.72, 40.43, 1204.0, "Byzantine Empire"},
        {"Nicaea", 29.72, 40.43, 1261.6, "Byzantine Empire"},
        {"Thessaloniki", 22.94, 40.64, 1224.8, "Latin Empire"},
        {"Córdoba", -4.78, 37.88, 1236.3, "Emirate of Ibn Hud"},
        {"Córdoba", -4.78, 37.88, 1236.6, "Castile"},
        {"Granada", -3.60, 37.18, 1238.3, "Almohad Caliphate"},
        {"Marrakesh", -7.99, 31.63, 1269.5, "Almohad Caliphate"},
        {"Marrakesh", -7.99, 31.63, 1269.8, "Marinid Sultanate"},
        {"Baghdad", 44.36, 33.31, 1258.0, "Abbasid Caliphate"},
        {"Damascus", 36.29, 33.51, 1260.5, "Ilkhanate"},
        {"Damascus", 36.29, 33.51, 1260.8, "Mamluk Sultanate"},
        {"Jerusalem", 35.21, 31.77, 1229.0, "Ayyubid Sultanate"},
        {"Mystras", 22.37, 37.07, 1460.0, "Despotate of the Morea"},
        {"Mystras", 22.37, 37.07, 1461.0, "Ottoman Empire"},
        {"Sarajevo", 18.41, 43.86, 1463.0, "Kingdom of Bosnia"},
        {"Sarajevo", 18.41, 43.86, 1464.0, "Ottoman Empire"},
        {"Ryazan", 39.74, 54.63, 1522.0, "Grand Duchy of Moscow"},
        {"Aleppo", 37.16, 36.20, 1516.5, "Mamluk Sultanate"},
        {"Aleppo", 37.16, 36.20, 1516.8, "Ottoman Empire"},
        {"Jerusalem", 35.21, 31.77, 1517.5, "Ottoman Empire"},
        {"Vienna", 16.37, 48.21, 1804.0, "Habsburg Monarchy"},
        {"Vienna", 16.37, 48.21, 1805.0, "Austrian Empire"},
        {"Vienna", 16.37, 48.21, 1867.0, "Austrian Empire"},
        {"Vienna", 16.37, 48.21, 1867.3, "Austria-Hungary"},
        {"Venice", 12.33, 45.44, 1806.5, "Kingdom of Italy (1805–1814)"},
        {"Stuttgart", 9.18, 48.78, 1805.0, "Württemberg"},
        {"Stuttgart", 9.18, 48.78, 1807.0, "Württemberg"},
        {"Kassel", 9.48, 51.31, 1814.0, "Electorate of Hesse"},
        {"Ljubljana", 14.50, 46.05, 1814.0, "Austrian Empire"},
        {"Milan", 9.19, 45.46, 1814.5, "Lombardy–Venetia"},
        {"Brussels", 4.35, 50.85, 1830.5, "United Kingdom of the Netherlands"},
        {"Algiers", 3.06, 36.75, 1830.4, "Regency of Algiers"},
        {"Algiers", 3.06, 36.75, 1830.6, "French Algeria"},
        {"Kraków", 19.94, 50.06, 1846.5, "Free City of Kraków"},
        {"Milan", 9.19, 45.46, 1859.4, "Lombardy–Venetia"},
        {"Milan", 9.19, 45.46, 1859.6, "Kingdom of Sardinia"},
        {"Nice", 7.27, 43.70, 1860.3, "Kingdom of Sardinia"},
        {"Nice", 7.27, 43.70, 1860.5, "France"},
        // Bremen and Hamburg were free cities of the German Confederation.
        {"Bremen", 8.80, 53.08, 1830.0, "Bremen"},
        {"Hamburg", 9.95, 53.58, 1830.0, "Hamburg"},
        {"Hanover", 9.70, 52.37, 1830.0, "Hanover"},
        // The County of Nice, east of the Var, was Sardinian; Provence and the Dauphiné stayed French.
        {"Nice", 7.27, 43.70, 1830.0, "Kingdom of Sardinia"},
        {"Annecy", 6.13, 45.90, 1830.0, "Kingdom of Sardinia"},
        {"Grenoble", 5.72, 45.19, 1830.0, "France"},
        {"Gap", 6.08, 44.56, 1830.0, "France"},
        {"Grasse", 6.92, 43.66, 1830.0, "France"},
        {"Bologna", 11.34, 44.49, 1860.1, "Papal States"},
        {"Bologna", 11.34, 44.49, 1860.3, "Kingdom of Sardinia"},
        {"Palermo", 13.36, 38.12, 1860.9, "Kingdom of Sardinia"},
        {"Stuttgart", 9.18, 48.78, 1870.9, "Württemberg"},
        {"Stuttgart", 9.18, 48.78, 1871.1, "German Empire"},
        {"Dresden", 13.74, 51.05, 1871.1, "German Empire"},
        {"Metz", 6.18, 49.12, 1871.2, "France"},
        {"Metz", 6.18, 49.12, 1871.5, "German Empire"},
        {"Metz", 6.18, 49.12, 1919.0, "France"},
        {"Colmar", 7.36, 48.08, 1900.0, "German Empire"},
        {"Nancy", 6.18, 48.69, 1900.0, "France"},
        {"Metz", 6.18, 49.12, 1900.0, "German Empire"},
        {"Mulhouse", 7.34, 47.75, 1910.0, "German Empire"},
        {"Belfort", 6.86, 47.64, 1900.0, "France"},
        {"Saverne", 7.36, 48.74, 1900.0, "German Empire"},
        {"Sarajevo", 18.41, 43.86, 1908.5, "Bosnia and Herzegovina"},
        {"Tripoli", 13.19, 32.89, 1911.7, "Ottoman Empire"},
        {"Rabat", -6.84, 34.02, 1912.0, "Morocco"},
        {"Tetouan", -5.37, 35.57, 1913.0, "Spanish Morocco"},
        {"Tirana", 19.82, 41.33, 1912.5, "Ottoman Empire"},
        {"Skopje", 21.43, 42.00, 1913.5, "Serbia"},
        {"Basra", 47.78, 30.51, 1914.7, "Ottoman Empire"},
        {"Basra", 47.78, 30.51, 1915.0, "Mesopotamia (British occupation)"},
        {"Mecca", 39.83, 21.42, 1916.3, "Ottoman Empire"},
        {"Mecca", 39.83, 21.42, 1916.6, "Kingdom of Hejaz"},
        {"Medina", 39.61, 24.47, 1919.1, "Kingdom of Hejaz"},
        {"Damascus", 36.29, 33.51, 1919.0, "Syria (Allied occupation)"},
        {"Lviv", 24.03, 49.84, 1919.0, "Poland"},
        {"Minsk", 27.56, 53.90, 1919.5, "Belarus"},
        {"Baku", 49.87, 40.41, 1919.0, "Azerbaijan"},
        {"Chișinău", 28.86, 47.00, 1918.5, "Romania"},
        {"Zagreb", 15.98, 45.81, 1918.95, "Kingdom of Serbs, Croats and Slovenes"},
        {"Smyrna", 27.14, 38.42, 1923.0, "Turkey"},
        {"Edirne", 26.56, 41.68, 1922.7, "Greece"},
        {"Edirne", 26.56, 41.68, 1923.0, "Turkey"},
        // The walk through 1800-1880, 1910-1925 and 1988-1993: each change at its tenth.
        {"Cairo", 31.24, 30.04, 1801.5, "France"},
        {"Cairo", 31.24, 30.04, 1801.6, "Ottoman Empire"},
        {"Ljubljana", 14.50, 46.05, 1809.6, "Austrian Empire"},
        {"Ljubljana", 14.50, 46.05, 1809.7, "Illyrian Provinces"},
        {"Amsterdam", 4.90, 52.37, 1813.7, "France"},
        {"Amsterdam", 4.90, 52.37, 1813.8, "United Kingdom of the Netherlands"},
        {"Athens", 23.73, 37.98, 1829.9, "Ottoman Empire"},
        {"Athens", 23.73, 37.98, 1830.0, "Greece"},
        {"Brussels", 4.35, 50.85, 1830.6, "United Kingdom of the Netherlands"},
        {"Brussels", 4.35, 50.85, 1830.7, "Belgium"},
        {"Kraków", 19.94, 50.06, 1846.7, "Free City of Kraków"},
        {"Kraków", 19.94, 50.06, 1846.8, "Austrian Empire"},
        {"Ancona", 13.51, 43.62, 1860.7, "Papal States"},
        {"Ancona", 13.51, 43.62, 1860.8, "Kingdom of Sardinia"},
        {"Tashkent", 69.24, 41.30, 1865.4, "Russian Empire"},
        {"Hanover", 9.73, 52.37, 1866.6, "Hanover"},
        {"Hanover", 9.73, 52.37, 1866.7, "Prussia"},
        {"Kiel", 10.13, 54.32, 1866.9, "Holstein"},
        {"Kiel", 10.13, 54.32, 1867.0, "Prussia"},
        {"Samarkand", 66.96, 39.65, 1868.3, "Russian Empire"},
        {"Metz", 6.18, 49.12, 1871.3, "German Empire"},
        {"Sibiu", 24.15, 45.79, 1800.0, "Habsburg Monarchy"},
        {"Sibiu", 24.15, 45.79, 1850.0, "Austrian Empire"},
        {"Brașov", 25.59, 45.65, 1850.0, "Austrian Empire"},
        {"Brașov", 25.59, 45.65, 1900.0, "Austria-Hungary"},
        {"Făgăraș", 24.97, 45.84, 1914.0, "Austria-Hungary"},
        {"Sibiu", 24.15, 45.79, 1918.7, "Austria-Hungary"},
        {"Sibiu", 24.15, 45.79, 1918.8, "Hungary"},
        {"Sibiu", 24.15, 45.79, 1918.9, "Romania"},
        {"Pitești", 24.87, 44.86, 1900.0, "Romania"},
        {"Belgrade", 20.46, 44.82, 1880.0, "Serbia"},
        {"Belgrade", 20.46, 44.82, 1900.0, "Serbia"},
        {"Belgrade", 20.46, 44.82, 1913.0, "Serbia"},
        {"Dobrich", 27.83, 43.57, 1880.0, "Bulgaria"},
        {"Dobrich", 27.83, 43.57, 1913.5, "Bulgaria"},
        {"Dobrich", 27.83, 43.57, 1913.6, "Romania"},
        {"Dobrich", 27.83, 43.57, 1914.0, "Romania"},
        {"Novi Pazar", 20.52, 43.14, 1880.0, "Ottoman Empire"},
        {"Novi Pazar", 20.52, 43.14, 1910.0, "Ottoman Empire"},
        {"Novi Pazar", 20.52, 43.14, 1913.4, "Serbia"},
        {"Pristina", 21.16, 42.66, 1900.0, "Ottoman Empire"},
        {"Pristina", 21.16, 42.66, 1913.4, "Serbia"},
        {"Kraljevo", 20.69, 43.72, 1900.0, "Serbia"},
        {"Edirne", 26.56, 41.68, 1913.1, "Ottoman Empire"},
        {"Edirne", 26.56, 41.68, 1913.4, "Bulgaria"},
        {"Edirne", 26.56, 41.68, 1913.5, "Ottoman Empire"},
        {"Edirne", 26.56, 41.68, 1914.0, "Ottoman Empire"},
        {"Edirne", 26.56, 41.68, 1920.4, "Ottoman Empire"},
        {"Edirne", 26.56, 41.68, 1920.5, "Greece"},
        {"Kırklareli", 27.22, 41.73, 1914.0, "Ottoman Empire"},
        {"Plovdiv", 24.75, 42.15, 1914.0, "Bulgaria"},
        {"Diyarbakır", 40.22, 37.91, 1920.0, "Ottoman Empire"},
        {"Diyarbakır", 40.22, 37.91, 1925.0, "Turkey"},
        {"Mardin", 40.73, 37.31, 1935.0, "Turkey"},
        {"Urfa", 38.79, 37.16, 1930.0, "Turkey"},
        {"Gaziantep", 37.38, 37.07, 1938.0, "Turkey"},
        {"Antioch", 36.16, 36.20, 1925.0, "Syria (French mandate)"},
        {"Antioch", 36.16, 36.20, 1938.0, "Syria (French mandate)"},
        {"Aleppo", 37.16, 36.20, 1925.0, "Syria (French mandate)"},
        {"Amman", 35.93, 31.95, 1918.7, "Ottoman Empire"},
        {"Amman", 35.93, 31.95, 1918.8, "Syria (Allied occupation)"},
        {"Hakkari", 43.74, 37.57, 1925.0, "Turkey"},
        {"Yerevan", 44.51, 40.18, 1918.4, "Armenia"},
        {"Yerevan", 44.51, 40.18, 1920.5, "Armenia"},
        {"Yerevan", 44.51, 40.18, 1922.9, "Soviet Union"},
        {"Gyumri", 43.85, 40.79, 1919.0, "Armenia"},
        {"Baku", 49.87, 40.41, 1920.0, "Azerbaijan"},
        {"Mosul", 43.13, 36.34, 1917.5, "Ottoman Empire"},
        {"Mosul", 43.13, 36.34, 1918.7, "Ottoman Empire"},
        {"Mosul", 43.13, 36.34, 1918.8, "Mesopotamia (British occupation)"},
        {"Fez", -5.00, 34.03, 1912.1, "Morocco"},
        {"Fez", -5.00, 34.03, 1912.2, "French Morocco"},
        {"Baghdad", 44.36, 33.31, 1917.0, "Ottoman Empire"},
        {"Baghdad", 44.36, 33.31, 1917.1, "Mesopotamia (British occupation)"},
        {"Kiev", 30.52, 50.45, 1917.9, "Soviet Russia"},
        {"Kiev", 30.52, 50.45, 1918.0, "Ukraine"},
        {"Tallinn", 24.75, 59.44, 1918.0, "Soviet Russia"},
        {"Tallinn", 24.75, 59.44, 1918.1, "Estonia"},
        {"Chișinău", 28.86, 47.00, 1918.1, "Soviet Russia"},
        {"Chișinău", 28.86, 47.00, 1918.2, "Romania"},
        {"Riga", 24.10, 56.95, 1918.7, "Latvia (German occupation)"},
        {"Riga", 24.10, 56.95, 1918.8, "Latvia"},
        {"Warsaw", 21.01, 52.23, 1918.8, "Poland"},
        {"Berlin", 13.40, 52.52, 1918.7, "German Empire"},
        {"Berlin", 13.40, 52.52, 1918.8, "Germany"},
        {"Strasbourg", 7.75, 48.58, 1918.8, "France"},
        {"Smyrna", 27.14, 38.42, 1919.2, "Ottoman Empire"},
        {"Smyrna", 27.14, 38.42, 1919.3, "Greece"},
        {"Vilnius", 25.28, 54.69, 1920.6, "Lithuania"},
        {"Vilnius", 25.28, 54.69, 1920.7, "Poland"},
        {"Simferopol", 34.10, 44.95, 1920.7, "South Russia (White Army)"},
        {"Simferopol", 34.10, 44.95, 1920.8, "Soviet Russia"},
        {"Smyrna", 27.14, 38.42, 1922.5, "Greece"},
        {"Smyrna", 27.14, 38.42, 1922.6, "Ottoman Empire"},
        {"Kuwait", 47.98, 29.37, 1990.4, "Kuwait"},
        {"Kuwait", 47.98, 29.37, 1990.5, "Iraq"},
        {"Kuwait", 47.98, 29.37, 1991.0, "Iraq"},
        {"Kuwait", 47.98, 29.37, 1991.1, "Kuwait"},
        {"Antioch", 36.16, 36.20, 1939.3, "Hatay State"},
        {"Vyborg", 28.73, 60.71, 1940.0, "Finland"},
        {"Vyborg", 28.73, 60.71, 1940.3, "Soviet Union"},
        {"Chernivtsi", 25.94, 48.29, 1940.3, "Romania"},
        {"Chernivtsi", 25.94, 48.29, 1940.4, "Soviet Union"},
        {"Chernivtsi", 25.94, 48.29, 1940.6, "Soviet Union"},
        {"Tallinn", 24.75, 59.44, 1940.4, "Estonia"},
        {"Tallinn", 24.75, 59.44, 1940.7, "Soviet Union"},
        {"Kaunas", 23.90, 54.90, 1940.7, "Soviet Union"},
        {"Dobrich", 27.83, 43.57, 1940.5, "Romania"},
        {"Dobrich", 27.83, 43.57, 1940.8, "Bulgaria"},
        {"Split", 16.44, 43.51, 1942.9, "Italy"},
        {"Podgorica", 19.26, 42.44, 1942.9, "Italy"},
        {"Novi Sad", 19.84, 45.25, 1942.9, "Hungary"},
        {"Sarajevo", 18.41, 43.86, 1942.9, "Independent State of Croatia"},
        {"Kavala", 24.41, 40.94, 1942.9, "Bulgaria"},
        {"Kavala", 24.41, 40.94, 1946.0, "Greece"},
        {"Beirut", 35.50, 33.89, 1943.5, "Syria (French mandate)"},
        {"Damascus", 36.29, 33.51, 1943.5, "Syria (French mandate)"},
        {"Damascus", 36.29, 33.51, 1944.5, "Syria"},
        {"Königsberg", 20.51, 54.71, 1945.0, "Germany"},
        {"Königsberg", 20.51, 54.71, 1945.5, "Soviet Union"},
        {"Wrocław", 17.04, 51.11, 1945.5, "Poland"},
        {"Lviv", 24.03, 49.84, 1946.0, "Soviet Union"},
        {"Amman", 35.93, 31.95, 1946.0, "Transjordan"},
        {"Amman", 35.93, 31.95, 1946.5, "Jordan"},
        {"Tel Aviv", 34.78, 32.08, 1948.0, "Mandatory Palestine"},
        {"Tel Aviv", 34.78, 32.08, 1948.5, "Israel"},
        // The West Bank: in the mandate until 1948, Jordanian to the Six-Day War, Israeli after it;
        // the Golan Syrian until then and Israeli after, also on the snapshots of the 1990s.
        {"Nablus", 35.26, 32.22, 1947.0, "Mandatory Palestine"},
        {"Nablus", 35.26, 32.22, 1948.5, "Jordan"},
        {"Nablus", 35.26, 32.22, 1960.0, "Jordan"},
        {"Nablus", 35.26, 32.22, 1967.3, "Jordan"},
        {"Nablus", 35.26, 32.22, 1967.5, "Israel"},
        {"Hebron", 35.10, 31.53, 1950.0, "Jordan"},
        {"Hebron", 35.10, 31.53, 1970.0, "Israel"},
        {"Jericho", 35.44, 31.86, 1955.0, "Jordan"},
        {"Beersheba", 34.79, 31.25, 1950.0, "Israel"},
        {"Haifa", 34.99, 32.79, 1960.0, "Israel"},
        {"Quneitra", 35.82, 33.13, 1967.3, "Syria"},
        {"Quneitra", 35.82, 33.13, 1967.5, "Israel"},
        {"Quneitra", 35.82, 33.13, 1995.0, "Israel"},
        {"Quneitra", 35.82, 33.13, 2003.0, "Israel"},
        {"Damascus", 36.29, 33.51, 1995.0, "Syria"},
        {"Tripoli", 13.19, 32.89, 1952.0, "Libya"},
        {"Khartoum", 32.53, 15.50, 1956.5, "Sudan"},
        {"Tunis", 10.18, 36.80, 1956.5, "Tunisia"},
        {"Rabat", -6.84, 34.02, 1956.5, "Morocco"},
        {"Dubai", 55.30, 25.27, 1972.0, "United Arab Emirates"},
        {"Laayoune", -13.20, 27.15, 1976.5, "Western Sahara"},
        {"Kyrenia", 33.32, 35.34, 1975.0, "Northern Cyprus"},
        {"Ljubljana", 14.50, 46.05, 1991.3, "Yugoslavia"},
        {"Ljubljana", 14.50, 46.05, 1991.5, "Slovenia"},
        {"Zagreb", 15.98, 45.81, 1991.5, "Croatia"},
        {"Skopje", 21.43, 42.00, 1991.7, "Republic of Macedonia"},
        {"Sarajevo", 18.41, 43.86, 1992.1, "Yugoslavia"},
        {"Sarajevo", 18.41, 43.86, 1992.3, "Bosnia and Herzegovina"},
        {"Belgrade", 20.46, 44.82, 1992.5, "FR Yugoslavia"},
        {"Tallinn", 24.75, 59.44, 1991.5, "Soviet Union"},
        {"Tallinn", 24.75, 59.44, 1991.7, "Estonia"},
        {"Vilnius", 25.28, 54.69, 1991.7, "Lithuania"},
        {"Riga", 24.10, 56.95, 1991.7, "Latvia"},
        {"Minsk", 27.56, 53.90, 1991.95, "Belarus"},
        {"Tbilisi", 44.79, 41.72, 1992.0, "Georgia"},
        {"Chișinău", 28.86, 47.00, 1992.0, "Moldova"},
        {"Yerevan", 44.51, 40.18, 1992.0, "Armenia"},
        {"Prague", 14.42, 50.08, 1993.1, "Czech Republic"},
        {"Berlin", 13.40, 52.52, 1990.5, "East Germany"},
        {"Berlin", 13.40, 52.52, 1990.8, "Germany"},
        {"Asmara", 38.93, 15.32, 1993.0, "Ethiopia"},
        {"Asmara", 38.93, 15.32, 1993.5, "Eritrea"},
        // 1948-2003.
        {"Saarbrücken", 6.99, 49.24, 1950.0, "Saar Protectorate"},
        {"Saarbrücken", 6.99, 49.24, 1958.0, "West Germany"},
        {"Smyrna", 27.14, 38.42, 1919.5, "Greece"},
        {"Asmara", 38.93, 15.32, 1953.0, "Ethiopia"},
        {"Cairo", 31.24, 30.04, 1959.0, "United Arab Republic"},
        {"Damascus", 36.29, 33.51, 1959.0, "United Arab Republic"},
        {"Damascus", 36.29, 33.51, 1962.0, "Syria"},
        {"Cairo", 31.24, 30.04, 1970.0, "United Arab Republic"},
        {"Cairo", 31.24, 30.04, 1972.0, "Egypt"},
        {"Sinai", 33.80, 29.50, 1970.0, "Israel"},
        {"Sinai", 33.80, 29.50, 1983.0, "Egypt"},
        {"Kuwait", 47.98, 29.37, 1990.9, "Iraq"},
        {"Aden", 45.03, 12.80, 1950.0, "Aden (British)"},
        {"Aden", 45.03, 12.80, 1967.5, "Aden (British)"},
        {"Aden", 45.03, 12.80, 1970.0, "South Yemen"},
        {"Aden", 45.03, 12.80, 1990.5, "Yemen"},
        {"Mukalla", 49.12, 14.54, 1980.0, "South Yemen"},
        {"Sanaa", 44.21, 15.35, 1980.0, "Yemen"},
        {"Kuwait", 47.98, 29.37, 1991.5, "Kuwait"},
        {"Nicosia", 33.36, 35.17, 1955.0, "United Kingdom"},
        {"Nicosia", 33.36, 35.17, 1961.0, "Cyprus"},
        {"Algiers", 3.06, 36.75, 1960.0, "French Algeria"},
        {"Algiers", 3.06, 36.75, 1963.0, "Algeria"},
        {"Moscow", 37.62, 55.75, 1992.0, "Russia"},
        {"Bratislava", 17.11, 48.15, 1992.5, "Czechoslovakia"},
        // 1100-1460: the crusaders' coast, Murcia, Rhodes, the Balkans and Anatolia before and after 1453.
        {"Acre", 35.08, 32.93, 1150.0, "Kingdom of Jerusalem"},
        {"Acre", 35.08, 32.93, 1188.0, "Ayyubid Sultanate"},
        {"Acre", 35.08, 32.93, 1192.0, "Kingdom of Jerusalem"},
        {"Acre", 35.08, 32.93, 1250.0, "Kingdom of Jerusalem"},
        {"Acre", 35.08, 32.93, 1291.2, "Kingdom of Jerusalem"},
        {"Acre", 35.08, 32.93, 1291.3, "Mamluk Sultanate"},
        {"Murcia", -1.13, 37.98, 1243.3, "Castile"},
        {"Murcia", -1.13, 37.98, 1279.0, "Castile"},
        {"Murcia", -1.13, 37.98, 1300.0, "Aragon"},
        {"Murcia", -1.13, 37.98, 1304.6, "Castile"},
        {"Murcia", -1.13, 37.98, 1450.0, "Castile"},
        {"Murcia", -1.13, 37.98, 1510.0, "Castile"},
        {"Rhodes", 28.00, 36.20, 1300.0, "Byzantine Empire"},
        {"Rhodes", 28.00, 36.20, 1310.0, "Knights Hospitaller"},
        {"Rhodes", 28.00, 36.20, 1500.0, "Knights Hospitaller"},
        {"Rhodes", 28.00, 36.20, 1522.8, "Knights Hospitaller"},
        {"Rhodes", 28.00, 36.20, 1522.9, "Ottoman Empire"},
        {"Vidin", 22.87, 43.99, 1396.7, "Ottoman Empire"},
        {"Vidin", 22.87, 43.99, 1453.5, "Ottoman Empire"},
        {"Aydın", 27.84, 37.85, 1420.0, "Beylik of Aydın"},
        {"Aydın", 27.84, 37.85, 1425.0, "Ottoman Empire"},
        {"Smederevo", 20.93, 44.66, 1453.5, "Serbia"},
        {"Smederevo", 20.93, 44.66, 1459.4, "Ottoman Empire"},
        {"Belgrade", 20.46, 44.82, 1420.0, "Serbia"},
        {"Belgrade", 20.46, 44.82, 1453.5, "Hungary"},
        {"Mystras", 22.37, 37.07, 1453.5, "Despotate of the Morea"},
        {"Mystras", 22.37, 37.07, 1460.4, "Ottoman Empire"},
        {"Ioannina", 20.85, 39.66, 1453.5, "Ottoman Empire"},
        {"Stettin", 14.55, 53.43, 1250.0, "Holy Roman Empire"},
        {"Riga", 24.10, 56.95, 1240.0, "State of the Teutonic Order"},
        {"Tartu", 26.72, 58.38, 1240.0, "State of the Teutonic Order"},
        {"Tallinn", 24.75, 59.44, 1240.0, "Denmark"},
        {"Königsberg", 20.51, 54.71, 1250.0, "State of the Teutonic Order"},
        {"Kaunas", 23.90, 54.90, 1254.0, "Grand Duchy of Lithuania"},
        {"Tver", 35.90, 56.86, 1460.0, "Principality of Tver"},
        {"Tver", 35.90, 56.86, 1485.6, "Principality of Tver"},
        {"Tver", 35.90, 56.86, 1485.7, "Grand Duchy of Moscow"},
        {"Caffa", 35.30, 45.05, 1450.0, "Republic of Genoa"},
        {"Caffa", 35.30, 45.05, 1475.3, "Republic of Genoa"},
        {"Caffa", 35.30, 45.05, 1475.4, "Ottoman Empire"},
        {"Caffa", 35.30, 45.05, 1550.0, "Ottoman Empire"},
        {"Simferopol", 34.10, 44.95, 1550.0, "Crimean Khanate"},
        {"Caffa", 35.30, 45.05, 1774.5, "Crimean Khanate"},
        {"Caffa", 35.30, 45.05, 1783.3, "Russian Empire"},
        // 1806-1814: Berg, the Tyrol, the left bank of the Rhine and the North Sea coast under Napoleon.
        {"Cologne", 6.96, 50.94, 1805.0, "France"},
        {"Cologne", 6.96, 50.94, 1811.0, "France"},
        {"Bonn", 7.07, 50.72, 1811.0, "France"},
        {"Koblenz", 7.56, 50.35, 1811.0, "France"},
        {"Mainz", 8.25, 49.99, 1805.0, "France"},
        {"Mainz", 8.25, 49.99, 1813.0, "France"},
        {"Düsseldorf", 6.78, 51.23, 1806.2, "Grand Duchy of Berg"},
        {"Elberfeld", 7.15, 51.26, 1810.0, "Grand Duchy of Berg"},
        {"Elberfeld", 7.15, 51.26, 1815.0, "Prussia"},
        {"Innsbruck", 11.40, 47.27, 1805.9, "Austrian Empire"},
        {"Innsbruck", 11.40, 47.27, 1806.0, "Bavaria"},
        {"Innsbruck", 11.40, 47.27, 1814.3, "Bavaria"},
        {"Innsbruck", 11.40, 47.27, 1814.4, "Austrian Empire"},
        {"Trento", 11.12, 46.07, 1808.0, "Bavaria"},
        {"Trento", 11.12, 46.07, 1810.1, "Kingdom of Italy (1805–1814)"},
        {"Bolzano", 11.35, 46.50, 1812.0, "Kingdom of Italy (1805–1814)"},
        {"Trento", 11.12, 46.07, 1815.0, "Austrian Empire"},
        {"Oldenburg", 8.21, 53.14, 1810.8, "Oldenburg"},
        {"Oldenburg", 8.21, 53.14, 1810.9, "France"},
        {"Bremen", 8.80, 53.08, 1811.0, "France"},
        {"Hamburg", 10.00, 53.55, 1811.0, "France"},
        {"Hamburg", 10.00, 53.55, 1814.3, "France"},
        {"Lübeck", 10.69, 53.87, 1811.0, "France"},
        // 1940-1945: the zones the armistices and partitions fixed, and Germany's civil administrations.
        {"Paris", 2.35, 48.86, 1940.3, "France"},
        {"Paris", 2.35, 48.86, 1940.4, "France (German occupation)"},
        {"Paris", 2.35, 48.86, 1944.6, "France"},
        {"Bordeaux", -0.58, 44.84, 1941.0, "France (German occupation)"},
        {"Vichy", 3.43, 46.13, 1940.5, "Vichy France"},
        {"Lyon", 4.84, 45.76, 1941.0, "Vichy France"},
        {"Lyon", 4.84, 45.76, 1943.0, "France (German occupation)"},
        {"Toulouse", 1.44, 43.60, 1942.7, "Vichy France"},
        {"Toulouse", 1.44, 43.60, 1942.8, "France (German occupation)"},
        {"Marseille", 5.37, 43.30, 1944.0, "France (German occupation)"},
        {"Nice", 7.27, 43.70, 1943.0, "France (Italian occupation)"},
        {"Nice", 7.27, 43.70, 1944.0, "France (German occupation)"},
        {"Grenoble", 5.72, 45.19, 1943.0, "France (Italian occupation)"},
        {"Ajaccio", 8.74, 41.92, 1943.0, "France (Italian occupation)"},
        {"Ajaccio", 8.74, 41.92, 1944.0, "France"},
        {"Oslo", 10.75, 59.91, 1940.1, "Norway"},
        {"Oslo", 10.75, 59.91, 1940.2, "Norway (German occupation)"},
        {"Oslo", 10.75, 59.91, 1945.3, "Norway"},
        {"Tromsø", 18.96, 69.65, 1940.3, "Norway"},
        {"Tromsø", 18.96, 69.65, 1940.4, "Norway (German occupation)"},
        {"Amsterdam", 4.90, 52.37, 1940.2, "Netherlands"},
        {"Amsterdam", 4.90, 52.37, 1940.3, "Netherlands (German occupation)"},
        {"Amsterdam", 4.90, 52.37, 1945.3, "Netherlands"},
        {"Brussels", 4.35, 50.85, 1940.3, "Belgium"},
        {"Brussels", 4.35, 50.85, 1940.4, "Belgium (German occupation)"},
        {"Brussels", 4.35, 50.85, 1944.6, "Belgium"},
        {"Luxembourg", 6.13, 49.61, 1940.3, "Luxembourg (German occupation)"},
        {"Luxembourg", 6.13, 49.61, 1942.6, "Germany"},
        {"Luxembourg", 6.13, 49.61, 1944.6, "Luxembourg"},
        {"Copenhagen", 12.57, 55.68, 1942.0, "Denmark"},
        {"Thessaloniki", 22.94, 40.64, 1941.1, "Greece"},
        {"Thessaloniki", 22.94, 40.64, 1941.2, "Greece (German occupation)"},
        {"Thessaloniki", 22.94, 40.64, 1942.0, "Greece (German occupation)"},
        {"Thessaloniki", 22.94, 40.64, 1944.7, "Greece (German occupation)"},
        {"Thessaloniki", 22.94, 40.64, 1944.8, "Greece"},
        {"Larissa", 22.42, 39.64, 1942.0, "Greece (Italian occupation)"},
        {"Larissa", 22.42, 39.64, 1943.7, "Greece (German occupation)"},
        {"Ioannina", 20.85, 39.66, 1942.0, "Greece (Italian occupation)"},
        {"Corfu", 19.92, 39.62, 1942.0, "Greece (Italian occupation)"},
        {"Mytilene", 26.55, 39.10, 1942.0, "Greece (German occupation)"},
        {"Heraklion", 25.13, 35.34, 1941.3, "Greece"},
        {"Heraklion", 25.13, 35.34, 1941.4, "Greece (German occupation)"},
        {"Athens", 23.73, 37.98, 1944.7, "Greece"},
        {"Belgrade", 20.46, 44.82, 1944.7, "Serbia (German occupation)"},
        {"Belgrade", 20.46, 44.82, 1944.8, "Yugoslavia"},
        {"Tirana", 19.82, 41.33, 1944.7, "Albania (German occupation)"},
        {"Tirana", 19.82, 41.33, 1944.8, "Albania"},
        {"Klaipėda", 21.13, 55.71, 1944.9, "Germany"},
        {"Klaipėda", 21.13, 55.71, 1945.0, "Soviet Union"},
        {"Cluj", 23.60, 46.77, 1945.0, "Hungary"},
        {"Cluj", 23.60, 46.77, 1945.1, "Romania"},
        {"Königsberg", 20.51, 54.71, 1945.1, "Germany"},
        {"Königsberg", 20.51, 54.71, 1945.2, "Soviet Union"},
        {"Chișinău", 28.86, 47.00, 1941.5, "Romania"},
        {"Chișinău", 28.86, 47.00, 1944.6, "Soviet Union"},
        {"Lviv", 24.03, 49.84, 1941.5, "General Government"},
        {"Lviv", 24.03, 49.84, 1944.5, "Soviet Union"},
        {"Lublin", 22.57, 51.25, 1944.5, "Poland"},
        {"Warsaw", 21.01, 52.23, 1944.9, "General Government"},
        {"Kraków", 19.94, 50.06, 1945.0, "Poland"},
        {"Białystok", 23.16, 53.13, 1941.5, "Germany"},
        {"Białystok", 23.16, 53.13, 1944.5, "Poland"},
        {"Kaunas", 23.90, 54.90, 1941.5, "Reichskommissariat Ostland"},
        {"Minsk", 27.56, 53.90, 1942.0, "Reichskommissariat Ostland"},
        {"Minsk", 27.56, 53.90, 1944.5, "Soviet Union"},
        {"Riga", 24.10, 56.95, 1942.0, "Reichskommissariat Ostland"},
        {"Riga", 24.10, 56.95, 1944.7, "Soviet Union"},
        {"Tallinn", 24.75, 59.44, 1941.8, "Soviet Union"},
        {"Tallinn", 24.75, 59.44, 1941.9, "Reichskommissariat Ostland"},
        {"Tallinn", 24.75, 59.44, 1944.7, "Soviet Union"},
        {"Liepāja", 21.01, 56.51, 1944.9, "Reichskommissariat Ostland"},
        {"Rivne", 26.25, 50.62, 1941.6, "Reichskommissariat Ukraine"},
        {"Kiev", 30.52, 50.45, 1941.7, "Soviet Union"},
        {"Kiev", 30.52, 50.45, 1941.8, "Reichskommissariat Ukraine"},
        {"Kiev", 30.52, 50.45, 1943.8, "Soviet Union"},
        {"Vinnytsia", 28.47, 49.23, 1942.0, "Reichskommissariat Ukraine"},
        {"Vinnytsia", 28.47, 49.23, 1944.2, "Soviet Union"},
        {"Brest", 23.70, 52.10, 1944.3, "Reichskommissariat Ukraine"},
        {"Brest", 23.70, 52.10, 1944.5, "Soviet Union"},
        {"Vyborg", 28.73, 60.71, 1941.6, "Finland"},
        {"Vyborg", 28.73, 60.71, 1944.7, "Soviet Union"},
        {"Khan Yunis", 34.31, 31.34, 1950.0, "Egypt"},
        {"Khan Yunis", 34.31, 31.34, 1960.0, "United Arab Republic"},
        {"Khan Yunis", 34.31, 31.34, 1967.3, "United Arab Republic"},
        {"Khan Yunis", 34.31, 31.34, 1967.4, "Israel"},
        {"Bratislava", 17.11, 48.15, 1993.5, "Slovakia"},
        // The Rashidis' Emirate of Ha'il, 1880-1921.
        {"Ha'il", 41.69, 27.52, 1880.0, "Emirate of Ha'il"},
        {"Riyadh", 46.72, 24.69, 1890.9, "Nejd"},
        {"Riyadh", 46.72, 24.69, 1891.0, "Emirate of Ha'il"},
        {"Riyadh", 46.72, 24.69, 1901.9, "Emirate of Ha'il"},
        {"Riyadh", 46.72, 24.69, 1902.0, "Nejd"},
        {"Ha'il", 41.69, 27.52, 1914.0, "Emirate of Ha'il"},
        {"Ha'il", 41.69, 27.52, 1921.7, "Emirate of Ha'il"},
        {"Ha'il", 41.69, 27.52, 1921.8, "Nejd"},
        {"al-Jawf", 39.87, 29.81, 1920.5, "Emirate of Ha'il"},
        {"al-Jawf", 39.87, 29.81, 1930.0, "Nejd"},
        // Venetian Istria and Dalmatia, and Korčula, to 1815.
        {"Zadar", 15.23, 44.12, 1750.0, "Republic of Venice"},
        {"Pula", 13.85, 44.87, 1750.0, "Republic of Venice"},
        {"Šibenik", 15.89, 43.73, 1790.0, "Republic of Venice"},
        {"Šibenik", 15.89, 43.73, 1797.9, "Habsburg Monarchy"},
        {"Zadar", 15.23, 44.12, 1805.9, "Austrian Empire"},
        {"Šibenik", 15.89, 43.73, 1806.0, "Kingdom of Italy (1805–1814)"},
        {"Šibenik", 15.89, 43.73, 1809.7, "Illyrian Provinces"},
        {"Split", 16.44, 43.51, 1812.0, "Illyrian Provinces"},
        {"Split", 16.44, 43.51, 1816.0, "Austrian Empire"},
        {"Korčula", 17.0, 42.95, 1600.0, "Republic of Venice"},
        {"Korčula", 17.0, 42.95, 1798.0, "Habsburg Monarchy"},
        {"Korčula", 17.0, 42.95, 1815.0, "Austrian Empire"},
        // eighth pass
        // John Zápolya, the Sultan's vassal, holds Hungary east of the Tisza and Transylvania from Buda
        // until the Ottomans take Buda (1541); his widow and son keep the east as the Eastern Hungarian
        // Kingdom.
        {"Debrecen", 21.63, 47.53, 1530.0, "Hungary"},
        {"Cluj", 23.60, 46.77, 1535.0, "Hungary"},
        {"Oradea", 21.92, 47.07, 1541.5, "Hungary"},
        {"Debrecen", 21.63, 47.53, 1541.6, "Eastern Hungarian Kingdom"},
        {"Oradea", 21.92, 47.07, 1541.6, "Eastern Hungarian Kingdom"},
        // The Regency of Algiers ends with the Dey's surrender (July 1830); the interior, Abd al-Qadir's
        // emirate and the Bey of Constantine's, is named by the land until Abd al-Qadir surrenders
        // (December 1847).
        {"Médéa", 2.75, 36.27, 1830.4, "Regency of Algiers"},
        {"Médéa", 2.75, 36.27, 1830.5, "Algerian interior"},
        {"Tlemcen", -1.32, 34.88, 1840.0, "Algerian interior"},
        {"Médéa", 2.75, 36.27, 1847.8, "Algerian interior"},
        {"Médéa", 2.75, 36.27, 1847.9, "French Algeria"},
        // The Riviera by Ventimiglia and Sanremo Genoese, not land of no state, in 1700 and 1715.
        {"Ventimiglia", 7.63, 43.80, 1700.5, "Republic of Genoa"},
        {"Ventimiglia", 7.63, 43.80, 1715.5, "Republic of Genoa"},
        {"Ventimiglia", 7.63, 43.80, 1783.5, "Republic of Genoa"},
        // Orkney and Shetland Norse, under the crown that holds Norway, on the map of 1000 too.
        {"Lerwick", -1.15, 60.15, 1000.5, "Denmark-Norway"},
        {"Kirkwall", -2.96, 58.98, 1050.0, "Denmark-Norway"},
        // ninth pass, 1000-1530
        // Terra Mariana: Bishop Albert's Livonia a principality of the Empire (February 1207), the
        // Sword Brothers' and the bishops' land until the Order joins the Teutonic Order (May 1237);
        // northern Estonia Danish from Lyndanisse (June 1219), the Sword Brothers' from 1227 and Danish
        // again from Stensby (June 1238); Saaremaa no state's until the crusaders take it (1227).
        {"Riga", 24.10, 56.95, 1206.9, "Unclaimed land"},
        {"Riga", 24.10, 56.95, 1207.0, "Livonian Brothers of the Sword"},
        {"Cēsis", 25.27, 57.31, 1215.0, "Livonian Brothers of the Sword"},
        {"Riga", 24.10, 56.95, 1237.2, "Livonian Brothers of the Sword"},
        {"Riga", 24.10, 56.95, 1237.3, "State of the Teutonic Order"},
        {"Tartu", 26.72, 58.38, 1224.5, "Unclaimed land"},
        {"Tartu", 26.72, 58.38, 1224.6, "Livonian Brothers of the Sword"},
        {"Tallinn", 24.75, 59.44, 1219.3, "Unclaimed land"},
        {"Tallinn", 24.75, 59.44, 1219.4, "Denmark"},
        {"Tallinn", 24.75, 59.44, 1226.9, "Denmark"},
        {"Tallinn", 24.75, 59.44, 1227.0, "Livonian Brothers of the Sword"},
        {"Tallinn", 24.75, 59.44, 1237.3, "State of the Teutonic Order"},
        {"Tallinn", 24.75, 59.44, 1238.3, "State of the Teutonic Order"},
        {"Tallinn", 24.75, 59.44, 1238.4, "Denmark"},
        {"Saaremaa", 22.50, 58.40, 1150.0, "Unclaimed land"},
        {"Saaremaa", 22.50, 58.40, 1226.9, "Unclaimed land"},
        {"Saaremaa", 22.50, 58.40, 1227.0, "Livonian Brothers of the Sword"},
        {"Saaremaa", 22.50, 58.40, 1237.3, "State of the Teutonic Order"},
        // The Reconquista: Córdoba surrenders on 29 June 1236, Valencia on 28 September 1238.
        {"Córdoba", -4.78, 37.88, 1236.4, "Castile"},
        {"Valencia", -0.38, 39.47, 1238.6, "Taifa of Valencia"},
        {"Valencia", -0.38, 39.47, 1238.7, "Aragon"},
        // The khanates parted from the Golden Horde: Kazan (Ulugh Muhammad, 1438) and the Crimea
        // (Hacı I Giray, 1441), known by the year alone and so from its start; Caffa Genoese until 1475.
        {"Kazan", 49.10, 55.79, 1437.9, "Golden Horde"},
        {"Kazan", 49.10, 55.79, 1438.0, "Khanate of Kazan"},
        {"Kazan", 49.10, 55.79, 1492.5, "Khanate of Kazan"},
        {"Kazan", 49.10, 55.79, 1500.5, "Khanate of Kazan"},
        {"Bakhchysarai", 33.86, 44.75, 1440.9, "Golden Horde"},
        {"Bakhchysarai", 33.86, 44.75, 1441.0, "Crimean Khanate"},
        {"Simferopol", 34.10, 44.95, 1470.0, "Crimean Khanate"},
        {"Caffa", 35.30, 45.05, 1441.0, "Republic of Genoa"},
        {"Sarai", 47.00, 47.50, 1441.0, "Golden Horde"},
        // The walk through 1450-1530: each change at its tenth.
        {"Novgorod", 31.27, 58.52, 1477.9, "Novgorod Republic"},
        {"Novgorod", 31.27, 58.52, 1478.0, "Grand Duchy of Moscow"},
        {"Mystras", 22.37, 37.07, 1460.3, "Despotate of the Morea"},
        {"Pamplona", -1.64, 42.82, 1512.4, "Navarre"},
        {"Pamplona", -1.64, 42.82, 1512.5, "Castile"},
        {"Belgrade", 20.46, 44.82, 1521.5, "Hungary"},
        {"Belgrade", 20.46, 44.82, 1521.6, "Ottoman Empire"},
        {"Cairo", 31.24, 30.04, 1516.9, "Mamluk Sultanate"},
        {"Seville", -5.98, 37.39, 1248.7, "Almohad Caliphate"},
        {"Seville", -5.98, 37.39, 1248.8, "Castile"},
        // Antioch falls on 18 May 1268, Smolensk on 31 July 1514; Jahan Shah falls against Uzun
        // Hasan in November 1467; Ferdinand of Aragon dies on 23 January 1516.
        {"Antioch", 36.16, 36.20, 1268.2, "Principality of Antioch"},
        {"Antioch", 36.16, 36.20, 1268.3, "Mamluk Sultanate"},
        {"Smolensk", 32.05, 54.78, 1514.4, "Poland-Lithuania"},
        {"Smolensk", 32.05, 54.78, 1514.5, "Grand Duchy of Moscow"},
        {"Tabriz", 46.29, 38.08, 1467.8, "Aq Qoyunlu"},
        {"Madrid", -3.70, 40.42, 1515.9, "Castile"},
        {"Madrid", -3.70, 40.42, 1516.0, "Spain"},
        // Venice's mainland state: Padua, Vicenza and Verona (Padua falls in November 1405), Friuli
        // (Udine, June 1420), Brescia and Bergamo (the Peace of Ferrara, April 1428).
        {"Padua", 11.88, 45.41, 1405.7, "Holy Roman Empire"},
        {"Padua", 11.88, 45.41, 1405.8, "Republic of Venice"},
        {"Verona", 10.99, 45.44, 1450.0, "Republic of Venice"},
        {"Treviso", 12.24, 45.67, 1450.0, "Republic of Venice"},
        {"Udine", 13.24, 46.06, 1420.3, "Holy Roman Empire"},
        {"Udine", 13.24, 46.06, 1420.4, "Republic of Venice"},
        {"Brescia", 10.21, 45.54, 1428.2, "Duchy of Milan"},
        {"Brescia", 10.21, 45.54, 1428.3, "Republic of Venice"},
        {"Bergamo", 9.67, 45.70, 1470.0, "Republic of Venice"},
        // Euboea Byzantine until the Fourth Crusade, not land of no state.
        {"Chalcis", 23.60, 38.46, 1100.0, "Byzantine Empire"},
        {"Chalcis", 23.60, 38.46, 1204.1, "Byzantine Empire"},
        {"Chalcis", 23.60, 38.46, 1204.2, "Latin Empire"},
        // Wallachia and Moldavia under their own princes on the maps of 1492 and 1500 too, not
        // Ottoman and Polish; Transylvania Hungarian.
        {"Bucharest", 26.10, 44.43, 1492.0, "Wallachia"},
        {"Bucharest", 26.10, 44.43, 1500.5, "Wallachia"},
        {"Iași", 27.59, 47.16, 1492.0, "Moldavia"},
        {"Iași", 27.59, 47.16, 1500.5, "Moldavia"},
        {"Chișinău", 28.86, 47.0, 1495.0, "Moldavia"},
        {"Suceava", 26.25, 47.65, 1495.0, "Moldavia"},
        {"Sibiu", 24.15, 45.79, 1495.0, "Hungary"},
        {"Sibiu", 24.15, 45.79, 1500.5, "Hungary"},
        // Morocco the Wattasids' from their taking of Fez (1472, known by the year alone).
        {"Fez", -5.00, 34.03, 1471.9, "Marinid Sultanate"},
        {"Fez", -5.00, 34.03, 1472.0, "Wattasid Morocco"},
        // Adriatic pass
        // The coast from Makarska past the Neretva to Dubrovnik apart from Bosnia: Venetian from
        // Karlowitz, Ragusa a state of its own from the Peace of Zadar until the French end it,
        // Croatian at the end.
        {"Dubrovnik", 18.11, 42.67, 1300.0, "Republic of Venice"},
        {"Dubrovnik", 18.11, 42.67, 1358.0, "Republic of Venice"},
        {"Dubrovnik", 18.11, 42.67, 1358.1, "Republic of Ragusa"},
        {"Dubrovnik", 18.11, 42.67, 1500.5, "Republic of Ragusa"},
        {"Ston", 17.72, 42.84, 1700.5, "Republic of Ragusa"},
        {"Cavtat", 18.3, 42.6, 1783.5, "Republic of Ragusa"},
        {"Dubrovnik", 18.11, 42.67, 1800.5, "Republic of Ragusa"},
        {"Dubrovnik", 18.11, 42.67, 1807.9, "Republic of Ragusa"},
        {"Dubrovnik", 18.11, 42.67, 1808.0, "Kingdom of Italy (1805–1814)"},
        {"Dubrovnik", 18.11, 42.67, 1809.6, "Kingdom of Italy (1805–1814)"},
        {"Dubrovnik", 18.11, 42.67, 1809.7, "Illyrian Provinces"},
        {"Dubrovnik", 18.11, 42.67, 1815.5, "Austrian Empire"},
        {"Dubrovnik", 18.11, 42.67, 1880.5, "Austria-Hungary"},
        {"Dubrovnik", 18.11, 42.67, 1900.5, "Austria-Hungary"},
        {"Dubrovnik", 18.11, 42.67, 1942.5, "Independent State of Croatia"},
        {"Makarska littoral", 17.25, 43.17, 1942.5, "Independent State of Croatia"},
        {"Dubrovnik", 18.11, 42.67, 1944.8, "Yugoslavia"},
        {"Dubrovnik", 18.11, 42.67, 1994.5, "Croatia"},
        {"Pelješac", 17.4, 42.95, 2000.5, "Croatia"},
        {"Dubrovnik", 18.11, 42.67, 2003.0, "Croatia"},
        {"Makarska littoral", 17.25, 43.17, 1698.9, "Ottoman Empire"},
        {"Makarska littoral", 17.25, 43.17, 1699.0, "Republic of Venice"},
        {"Opuzen", 17.56, 43.0, 1783.5, "Republic of Venice"},
        {"Opuzen", 17.56, 43.0, 1797.7, "Republic of Venice"},
        {"Opuzen", 17.56, 43.0, 1797.8, "Habsburg Monarchy"},
        {"Makarska littoral", 17.25, 43.17, 1806.0, "Kingdom of Italy (1805–1814)"},
        {"Makarska littoral", 17.25, 43.17, 1809.7, "Illyrian Provinces"},
        {"Makarska littoral", 17.25, 43.17, 1815.5, "Austrian Empire"},
        {"Makarska littoral", 17.25, 43.17, 1994.5, "Croatia"},
        {"Opuzen", 17.56, 43.0, 2003.0, "Croatia"},
        {"Neum", 17.62, 42.92, 2003.0, "Bosnia and Herzegovina"},
        {"Hvar", 16.65, 43.15, 1500.5, "Republic of Venice"},
        {"Brač", 16.65, 43.32, 1500.5, "Republic of Venice"},
        {"Korčula", 17.0, 42.95, 1500.5, "Republic of Venice"},
        {"Hvar", 16.65, 43.15, 1600.5, "Republic of Venice"},
        {"Korčula", 17.0, 42.95, 1880.5, "Austria-Hungary"},
        {"Korčula", 17.0, 42.95, 1994.5, "Croatia"},
        {"Korčula", 17.0, 42.95, 2003.0, "Croatia"},
        // The Bay of Kotor Venetian from 1420 until Campo Formio, then Austrian like Dalmatia.
        {"Kotor", 18.77, 42.42, 1420.0, "Republic of Venice"},
        {"Kotor", 18.77, 42.42, 1500.5, "Republic of Venice"},
        {"Kotor", 18.77, 42.42, 1715.5, "Republic of Venice"},
        {"Kotor", 18.77, 42.42, 1797.7, "Republic of Venice"},
        {"Kotor", 18.77, 42.42, 1797.8, "Habsburg Monarchy"},
        {"Kotor", 18.77, 42.42, 1815.5, "Austrian Empire"},
        {"Kotor", 18.77, 42.42, 1880.5, "Austria-Hungary"},
        {"Kotor", 18.77, 42.42, 1914.5, "Austria-Hungary"},
        {"Cetinje", 18.92, 42.39, 1715.5, "Montenegro"},
        // tenth pass, 1530-2003
        // The Ionian Islands the Septinsular Republic from the Convention of Constantinople (March 1800),
        // French after Tilsit (August 1807), taken by the British from October 1809 (Corfu only in June
        // 1814), and a state under British protection from the Treaty of Paris (November 1815).
        {"Corfu", 19.85, 39.60, 1800.1, "Ottoman Empire"},
        {"Corfu", 19.85, 39.60, 1800.2, "Septinsular Republic"},
        {"Corfu", 19.85, 39.60, 1807.5, "Septinsular Republic"},
        {"Corfu", 19.85, 39.60, 1807.6, "France"},
        {"Corfu", 19.85, 39.60, 1814.3, "France"},
        {"Corfu", 19.85, 39.60, 1814.4, "United Kingdom"},
        {"Corfu", 19.85, 39.60, 1815.7, "United Kingdom"},
        {"Corfu", 19.85, 39.60, 1815.8, "United States of the Ionian Islands"},
        {"Kefalonia", 20.55, 38.20, 1805.0, "Septinsular Republic"},
        {"Kefalonia", 20.55, 38.20, 1809.6, "France"},
        {"Kefalonia", 20.55, 38.20, 1809.7, "United Kingdom"},
        {"Ithaca", 20.69, 38.42, 1812.0, "United Kingdom"},
        {"Zakynthos", 20.85, 37.78, 1809.6, "France"},
        {"Zakynthos", 20.85, 37.78, 1815.0, "United Kingdom"},
        {"Lefkada", 20.65, 38.70, 1803.0, "Septinsular Republic"},
        {"Lefkada", 20.65, 38.70, 1810.1, "France"},
        {"Lefkada", 20.65, 38.70, 1810.2, "United Kingdom"},
        {"Kythira", 22.98, 36.25, 1809.7, "United Kingdom"},
        {"Kythira", 22.98, 36.25, 1815.8, "United States of the Ionian Islands"},
        // Malta the Knights Hospitaller's from 1530 (it showed Sicily's and Naples'), French from
        // June 1798, British from the surrender of Valletta (September 1800).
        {"Valletta", 14.45, 35.90, 1530.7, "Kingdom of Sicily"},
        {"Valletta", 14.45, 35.90, 1530.8, "Knights Hospitaller"},
        {"Valletta", 14.45, 35.90, 1783.0, "Knights Hospitaller"},
        {"Valletta", 14.45, 35.90, 1798.3, "Knights Hospitaller"},
        {"Valletta", 14.45, 35.90, 1798.4, "France"},
        {"Valletta", 14.45, 35.90, 1800.5, "France"},
        {"Valletta", 14.45, 35.90, 1800.6, "Great Britain"},
        {"Valletta", 14.45, 35.90, 1801.0, "United Kingdom"},
        // Batumi and Adjara Ottoman until the Congress of Berlin (they showed Russian from 1783);
        // Akhaltsikhe Ottoman until the Treaty of Adrianople (1829) and Russian after (it showed
        // Persian on the maps of 1880 and 1900).
        {"Batumi", 41.64, 41.64, 1815.0, "Ottoman Empire"},
        {"Batumi", 41.64, 41.64, 1878.4, "Ottoman Empire"},
        {"Batumi", 41.64, 41.64, 1878.5, "Russian Empire"},
        {"Akhaltsikhe", 42.98, 41.64, 1783.0, "Ottoman Empire"},
        {"Akhaltsikhe", 42.98, 41.64, 1829.6, "Ottoman Empire"},
        {"Akhaltsikhe", 42.98, 41.64, 1829.7, "Russian Empire"},
        {"Akhaltsikhe", 42.98, 41.64, 1890.0, "Russian Empire"},
        // Transylvania Hungarian from Austria-Hungary's fall until the assembly at Alba Iulia votes for
        // union with Romania (1 December 1918); the South Slavs of Austria-Hungary the State of
        // Slovenes, Croats and Serbs (29 October 1918) until it joins Serbia in the Kingdom of Serbs,
        // Croats and Slovenes, while the Serbian army holds the Bačka and the Banat; Syrmia
        // Austria-Hungary's on the map of 1914 (it showed Serbian).
        {"Cluj", 23.60, 46.77, 1918.8, "Hungary"},
        {"Cluj", 23.60, 46.77, 1918.9, "Romania"},
        {"Brașov", 25.60, 45.65, 1918.8, "Hungary"},
        {"Brașov", 25.60, 45.65, 1918.9, "Romania"},
        {"Oradea", 21.92, 47.07, 1918.9, "Romania"},
        {"Ploiești", 26.02, 44.94, 1918.8, "Romania"},
        {"Zagreb", 15.98, 45.81, 1918.7, "Austria-Hungary"},
        {"Zagreb", 15.98, 45.81, 1918.8, "State of Slovenes, Croats and Serbs"},
        {"Zagreb", 15.98, 45.81, 1918.9, "Kingdom of Serbs, Croats and Slovenes"},
        {"Sarajevo", 18.41, 43.86, 1918.8, "State of Slovenes, Croats and Serbs"},
        {"Ljubljana", 14.50, 46.05, 1918.8, "State of Slovenes, Croats and Serbs"},
        {"Subotica", 19.67, 46.10, 1918.8, "Serbia"},
        {"Pančevo", 20.64, 44.87, 1918.8, "Serbia"},
        {"Subotica", 19.67, 46.10, 1918.9, "Kingdom of Serbs, Croats and Slovenes"},
        {"Sremska Mitrovica", 19.61, 44.97, 1914.0, "Austria-Hungary"},
        {"Sremska Mitrovica", 19.61, 44.97, 1918.7, "Austria-Hungary"},
        {"Sremska Mitrovica", 19.61, 44.97, 1918.8, "State of Slovenes, Croats and Serbs"},
        // Confirmed on the walk through 1988-1993.
        {"Tallinn", 24.75, 59.44, 1991.5, "Soviet Union"},
        {"Tallinn", 24.75, 59.44, 1991.6, "Estonia"},
        {"Riga", 24.10, 56.95, 1991.6, "Latvia"},
        {"Minsk", 27.56, 53.90, 1991.8, "Soviet Union"},
        {"Minsk", 27.56, 53.90, 1991.9, "Belarus"},
        {"Tbilisi", 44.79, 41.72, 1991.9, "Georgia"},
        {"Yerevan", 44.51, 40.18, 1991.9, "Armenia"},
        {"Baku", 49.87, 40.41, 1991.9, "Azerbaijan"},
        {"Moscow", 37.62, 55.75, 1991.9, "Russia"},
        {"Zagreb", 15.98, 45.81, 1991.3, "Yugoslavia"},
        {"Zagreb", 15.98, 45.81, 1991.4, "Croatia"},
        {"Skopje", 21.43, 42.00, 1991.5, "Yugoslavia"},
        {"Skopje", 21.43, 42.00, 1991.6, "Republic of Macedonia"},
        {"Sarajevo", 18.41, 43.86, 1992.1, "Yugoslavia"},
        {"Sarajevo", 18.41, 43.86, 1992.2, "Bosnia and Herzegovina"},
        {"Podgorica", 19.26, 42.44, 1992.3, "FR Yugoslavia"},
        {"Prague", 14.42, 50.08, 1992.9, "Czechoslovakia"},
        {"Prague", 14.42, 50.08, 1993.0, "Czech Republic"},
        {"Bratislava", 17.10, 48.15, 1993.0, "Slovakia"},
        {"Aden", 45.03, 12.80, 1990.2, "South Yemen"},
        {"Aden", 45.03, 12.80, 1990.3, "Yemen"},
        {"Kuwait", 47.98, 29.37, 1990.5, "Iraq"},
        {"Kuwait", 47.98, 29.37, 1991.1, "Kuwait"},
        // Confirmed on the walk through 1800-1880 and 1910-1925.
        {"Warsaw", 21.01, 52.23, 1807.5, "Duchy of Warsaw"},
        {"Milan", 9.19, 45.46, 1859.4, "Lombardy–Venetia"},
        {"Milan", 9.19, 45.46, 1859.5, "Kingdom of Sardinia"},
        {"Venice", 12.33, 45.44, 1866.8, "Italy"},
        {"Rome", 12.50, 41.90, 1870.6, "Papal States"},
        {"Rome", 12.50, 41.90, 1870.7, "Italy"},
        {"Hanover", 9.73, 52.37, 1866.6, "Hanover"},
        {"Hanover", 9.73, 52.37, 1866.7, "Prussia"},
        {"Strasbourg", 7.75, 48.58, 1871.3, "German Empire"},
        {"Nafplio", 22.80, 37.57, 1829.9, "Ottoman Empire"},
        {"Nafplio", 22.80, 37.57, 1830.0, "Greece"},
        {"Brussels", 4.35, 50.85, 1830.6, "United Kingdom of the Netherlands"},
        {"Brussels", 4.35, 50.85, 1830.7, "Belgium"},
        {"Plovdiv", 24.75, 42.15, 1885.6, "Ottoman Empire"},
        {"Plovdiv", 24.75, 42.15, 1885.7, "Bulgaria"},
        {"Edirne", 26.55, 41.68, 1913.4, "Bulgaria"},
        {"Edirne", 26.55, 41.68, 1913.5, "Ottoman Empire"},
        {"Balchik", 28.16, 43.41, 1913.6, "Romania"},
        // Petsamo Finnish from the Treaty of Tartu (October 1920; it showed Soviet until 1938) and
        // after the Moscow Peace too, until the Moscow Armistice (1944).
        {"Petsamo", 31.10, 69.50, 1920.6, "Soviet Russia"},
        {"Petsamo", 31.10, 69.50, 1920.7, "Finland"},
        {"Petsamo", 31.10, 69.50, 1930.0, "Finland"},
        {"Petsamo", 31.10, 69.50, 1940.5, "Finland"},
        {"Petsamo", 31.10, 69.50, 1944.7, "Soviet Union"},
        // Serres, Drama and Kavala Bulgarian from the Treaty of London until the Greek army takes
        // them in the Second Balkan War (July 1913); they showed Greek from May.
        {"Kavala", 24.40, 40.94, 1912.7, "Ottoman Empire"},
        {"Kavala", 24.40, 40.94, 1913.4, "Bulgaria"},
        {"Serres", 23.55, 41.09, 1913.4, "Bulgaria"},
        {"Serres", 23.55, 41.09, 1913.5, "Greece"},
        {"Drama", 24.15, 41.15, 1913.6, "Greece"},
        {"Thessaloniki", 22.94, 40.64, 1913.4, "Greece"},
        // Hanover named Hanover on the maps of 1783 and 1800 (the source calls its land
        // Mecklenburg-Strelitz), Bremen a free city; the small states of Hesse and Franconia the
        // Empire's (they showed Bavarian in 1783 and the Swabian Circle's in 1800) until it ends.
        {"Hanover", 9.73, 52.37, 1783.0, "Hanover"},
        {"Lüneburg", 10.41, 53.25, 1800.0, "Hanover"},
        {"Hanover", 9.73, 52.37, 1806.0, "Hanover"},
        {"Bremen", 8.80, 53.08, 1790.0, "Bremen"},
        {"Würzburg", 9.93, 49.79, 1783.0, "Holy Roman Empire"},
        {"Kassel", 9.50, 51.30, 1800.0, "Holy Roman Empire"},
        {"Kassel", 9.50, 51.30, 1806.4, "Holy Roman Empire"},
        {"Munich", 11.58, 48.14, 1783.0, "Bavaria"},
        // The east bank of the Jordan south of the Yarmouk stays Jordan's when Israel takes the West
        // Bank (the snapshots' border there runs a little east of the river).
        {"Jordan's east bank", 35.623, 32.247, 1970.0, "Jordan"},
        {"Jordan's east bank", 35.560, 32.080, 1990.0, "Jordan"},
        {"Jericho", 35.44, 31.86, 1970.0, "Israel"},
        // eleventh pass
        // Danzig a free city from the Peace of Tilsit (July 1807) until its French garrison
        // surrenders to the Russo-Prussian siege (January 1814), then Prussian again; Elbing beside
        // it stays Prussian.
        {"Danzig", 18.65, 54.35, 1800.0, "Prussia"},
        {"Danzig", 18.65, 54.35, 1807.4, "Prussia"},
        {"Danzig", 18.65, 54.35, 1807.5, "Free City of Danzig"},
        {"Danzig", 18.65, 54.35, 1810.0, "Free City of Danzig"},
        {"Danzig", 18.65, 54.35, 1813.9, "Free City of Danzig"},
        {"Danzig", 18.65, 54.35, 1814.0, "Prussia"},
        {"Danzig", 18.65, 54.35, 1815.5, "Prussia"},
        {"Elbing", 19.40, 54.16, 1810.0, "Prussia"},
        // Catalonia annexed to the French Empire by the decree of January 1812 until the French
        // evacuate Barcelona (May 1814); Aragon and Valencia beside it stay Spanish.
        {"Barcelona", 2.17, 41.38, 1811.9, "Spain"},
        {"Barcelona", 2.17, 41.38, 1812.0, "France"},
        {"Barcelona", 2.17, 41.38, 1814.3, "France"},
        {"Barcelona", 2.17, 41.38, 1814.4, "Spain"},
        {"Girona", 2.82, 41.98, 1813.0, "France"},
        {"Lleida", 0.62, 41.62, 1813.0, "France"},
        {"Tarragona", 1.25, 41.12, 1813.0, "France"},
        {"Tortosa", 0.52, 40.81, 1813.0, "France"},
        {"Lleida", 0.62, 41.62, 1815.5, "Spain"},
        {"Zaragoza", -0.88, 41.65, 1813.0, "Spain"},
        {"Fraga", 0.35, 41.52, 1813.0, "Spain"},
        {"Valencia", -0.38, 39.47, 1813.0, "Spain"},
        // geometry, eleventh pass
        // The Banat of Temesvár, parted from Arad along the Mureș: Ottoman from the fall of Temesvár
        // (July 1552), still Ottoman after Karlowitz, Habsburg from Eugene's taking of Temesvár
        // (October 1716); Arad, north of the river, Habsburg from Karlowitz (1699).
        {"Timișoara", 21.23, 45.75, 1552.4, "Eastern Hungarian Kingdom"},
        {"Timișoara", 21.23, 45.75, 1552.5, "Ottoman Empire"},
        {"Timișoara", 21.23, 45.75, 1700.0, "Ottoman Empire"},
        {"Timișoara", 21.23, 45.75, 1716.6, "Ottoman Empire"},
        {"Timișoara", 21.23, 45.75, 1717.0, "Habsburg Monarchy"},
        {"Pančevo", 20.64, 44.87, 1710.0, "Ottoman Empire"},
        {"By Golubac, on the Danube's south bank", 21.66, 44.673, 1710.0, "Ottoman Empire"},
        {"Arad", 21.31, 46.18, 1700.0, "Habsburg Monarchy"},
        {"Arad", 21.31, 46.18, 1716.0, "Habsburg Monarchy"},
        {"Szeged", 20.15, 46.25, 1700.0, "Habsburg Monarchy"},
        {"Timișoara", 21.23, 45.75, 1930.0, "Romania"},
        {"Arad", 21.31, 46.18, 1930.0, "Romania"},
        {"Makó", 20.48, 46.22, 1930.0, "Hungary"},
        // The strip on the Sea of Galilee's north-east shore, north of the Yarmouk, follows the
        // Golan around it: Syrian (in the United Arab Republic from 1958 to 1961) until the Six-Day
        // War, Israeli after; Irbid south of the Yarmouk stays Jordan's.
        {"Sea of Galilee, east shore", 35.64, 32.80, 1950.0, "Syria"},
        {"Sea of Galilee, east shore", 35.64, 32.80, 1960.0, "United Arab Republic"},
        {"Sea of Galilee, east shore", 35.64, 32.80, 1965.0, "Syria"},
        {"Sea of Galilee, east shore", 35.64, 32.80, 1970.0, "Israel"},
        {"Irbid", 35.85, 32.56, 1970.0, "Jordan"},
        // thirteenth pass
        // The Almoravids take Morocco from the Zenata emirs: Sijilmasa (1055) with the western Sahara,
        // Aghmat (1058), Fez and Taza (by 1075), Tlemcen and Oran (by 1082), Ceuta and the north (by
        // 1084).
        {"Sijilmasa", -4.27, 31.28, 1054.9, "Unclaimed land"},
        {"Sijilmasa", -4.27, 31.28, 1055.0, "Almoravid Empire"},
        {"Marrakesh", -7.99, 31.63, 1057.9, "Zenata emirates"},
        {"Marrakesh", -7.99, 31.63, 1058.0, "Almoravid Empire"},
        {"Fez", -5.00, 34.03, 1074.9, "Zenata emirates"},
        {"Fez", -5.00, 34.03, 1075.0, "Almoravid Empire"},
        {"Midelt", -4.73, 32.68, 1075.0, "Almoravid Empire"},
        {"Taza", -4.01, 34.21, 1075.0, "Almoravid Empire"},
        {"Tlemcen", -1.32, 34.88, 1081.9, "Zenata emirates"},
        {"Tlemcen", -1.32, 34.88, 1082.0, "Almoravid Empire"},
        {"Oran", -0.64, 35.70, 1082.0, "Almoravid Empire"},
        {"Ceuta", -5.32, 35.89, 1083.9, "Zenata emirates"},
        {"Ceuta", -5.32, 35.89, 1084.0, "Almoravid Empire"},
        {"Tangier", -5.80, 35.77, 1084.0, "Almoravid Empire"},
        {"Melilla", -2.95, 35.25, 1084.0, "Almoravid Empire"},
        // The Normans in the south: Bari, the last Byzantine city in Italy (April 1071), and Palermo
        // (January 1072), which stand for Apulia with Calabria and for Sicily.
        {"Bari", 16.87, 41.12, 1071.1, "Byzantine Empire"},
        {"Bari", 16.87, 41.12, 1071.2, "Duchy of Apulia"},
        {"Reggio Calabria", 15.65, 38.11, 1071.2, "Duchy of Apulia"},
        {"Palermo", 13.36, 38.12, 1071.9, "Emirate of Sicily"},
        {"Palermo", 13.36, 38.12, 1072.0, "Duchy of Apulia"},
        {"Syracuse", 15.29, 37.07, 1080.0, "Duchy of Apulia"},
        {"London", -0.13, 51.51, 1066.9, "England"},
        {"Antioch", 36.16, 36.20, 1098.4, "Principality of Antioch"},
        {"Jerusalem", 35.21, 31.77, 1099.4, "Fatimid Caliphate"},
        {"Jerusalem", 35.21, 31.77, 1099.5, "Kingdom of Jerusalem"},
        {"Acre", 35.08, 32.93, 1191.4, "Ayyubid Sultanate"},
        {"Acre", 35.08, 32.93, 1191.5, "Kingdom of Jerusalem"},
        // Almería Castilian from October 1147 until the Almohads retake it (1157); Tortosa Aragonese
        // from December 1148.
        {"Almería", -2.46, 36.84, 1147.7, "Castile"},
        {"Almería", -2.46, 36.84, 1157.5, "Castile"},
        {"Almería", -2.46, 36.84, 1157.6, "Almohad Caliphate"},
        {"Tortosa", 0.52, 40.81, 1148.9, "Aragon"},
        // Sweden on the eastern Baltic: Narva (1581), Ingria and Kexholm Russian from Teusina (1595)
        // to Stolbovo (February 1617), Riga (1621), Dorpat (1625), Livonia at Altmark (1629); Peter I's
        // conquests of 1703-1710, ceded at Nystad (1721).
        {"Narva", 28.19, 59.38, 1581.5, "Tsardom of Russia"},
        {"Narva", 28.19, 59.38, 1581.6, "Sweden"},
        {"Narva", 28.19, 59.38, 1600.0, "Sweden"},
        {"Koporye", 29.03, 59.71, 1600.0, "Tsardom of Russia"},
        {"Koporye", 29.03, 59.71, 1617.0, "Tsardom of Russia"},
        {"Koporye", 29.03, 59.71, 1617.1, "Sweden"},
        {"Nyenskans", 30.40, 59.95, 1617.0, "Tsardom of Russia"},
        {"Nyenskans", 30.40, 59.95, 1617.1, "Sweden"},
        {"Kexholm", 30.12, 61.03, 1617.0, "Tsardom of Russia"},
        {"Kexholm", 30.12, 61.03, 1617.1, "Sweden"},
        {"Riga", 24.10, 56.95, 1621.6, "Poland-Lithuania"},
        {"Riga", 24.10, 56.95, 1621.7, "Sweden"},
        {"Tartu", 26.72, 58.38, 1625.5, "Poland-Lithuania"},
        {"Tartu", 26.72, 58.38, 1625.6, "Sweden"},
        {"Cēsis", 25.27, 57.31, 1629.6, "Poland-Lithuania"},
        {"Cēsis", 25.27, 57.31, 1629.7, "Sweden"},
        {"Nyenskans", 30.40, 59.95, 1703.2, "Sweden"},
        {"Nyenskans", 30.40, 59.95, 1703.3, "Tsardom of Russia"},
        {"Koporye", 29.03, 59.71, 1703.3, "Tsardom of Russia"},
        {"Tartu", 26.72, 58.38, 1704.4, "Sweden"},
        {"Tartu", 26.72, 58.38, 1704.5, "Tsardom of Russia"},
        {"Narva", 28.19, 59.38, 1704.5, "Sweden"},
        {"Narva", 28.19, 59.38, 1704.6, "Tsardom of Russia"},
        {"Vyborg", 28.73, 60.71, 1710.3, "Sweden"},
        {"Vyborg", 28.73, 60.71, 1710.4, "Tsardom of Russia"},
        {"Cēsis", 25.27, 57.31, 1710.6, "Sweden"},
        {"Cēsis", 25.27, 57.31, 1710.7, "Tsardom of Russia"},
        {"Kexholm", 30.12, 61.03, 1710.7, "Tsardom of Russia"},
        {"Kuressaare", 22.50, 58.30, 1710.7, "Tsardom of Russia"},
        {"Cēsis", 25.27, 57.31, 1715.0, "Tsardom of Russia"},
        {"Narva", 28.19, 59.38, 1715.0, "Tsardom of Russia"},
        {"Vyborg", 28.73, 60.71, 1721.6, "Tsardom of Russia"},
        {"Terijoki", 29.70, 60.19, 1710.3, "Sweden"},
        {"Terijoki", 29.70, 60.19, 1710.4, "Tsardom of Russia"},
        {"Pskov", 28.33, 57.82, 1715.0, "Tsardom of Russia"},
        {"Helsinki", 24.94, 60.17, 1721.6, "Sweden"},
        // Denmark's losses: Brömsebro (August 1645: Gotland, Saaremaa, Halland), Roskilde (February
        // 1658: Scania, Blekinge, Bohuslän); Bremen-Verden Swedish from Westphalia (1648).
        {"Visby", 18.30, 57.64, 1645.5, "Denmark-Norway"},
        {"Visby", 18.30, 57.64, 1645.6, "Sweden"},
        {"Kuressaare", 22.50, 58.30, 1645.5, "Denmark-Norway"},
        {"Kuressaare", 22.50, 58.30, 1645.6, "Sweden"},
        {"Åre", 13.08, 63.40, 1645.5, "Denmark-Norway"},
        {"Åre", 13.08, 63.40, 1645.6, "Sweden"},
        {"Funäsdalen", 12.55, 62.54, 1645.5, "Denmark-Norway"},
        {"Funäsdalen", 12.55, 62.54, 1645.6, "Sweden"},
        {"Halmstad", 12.86, 56.67, 1645.5, "Denmark-Norway"},
        {"Halmstad", 12.86, 56.67, 1645.6, "Sweden"},
        {"Halmstad", 12.86, 56.67, 1650.0, "Sweden"},
        {"Malmö", 13.00, 55.60, 1658.0, "Denmark-Norway"},
        {"Malmö", 13.00, 55.60, 1658.1, "Sweden"},
        {"Karlskrona", 15.59, 56.16, 1658.1, "Sweden"},
        {"Uddevalla", 11.94, 58.35, 1658.1, "Sweden"},
        {"Stade", 9.48, 53.60, 1648.7, "Holy Roman Empire"},
        {"Stade", 9.48, 53.60, 1648.8, "Sweden"},
        {"Stade", 9.48, 53.60, 1650.0, "Sweden"},
        {"Stralsund", 13.09, 54.31, 1648.8, "Sweden"},
        {"Stettin", 14.55, 53.43, 1648.8, "Sweden"},
        // Poland-Lithuania and Russia: Andrusovo (January 1667) gives Russia Kiev and the left bank; the
        // first partition (August 1772) Polotsk, Vitebsk and Mogilev, while Danzig stays the Polish
        // crown's until 1793.
        {"Kiev", 30.52, 50.45, 1666.9, "Poland-Lithuania"},
        {"Kiev", 30.52, 50.45, 1667.0, "Tsardom of Russia"},
        {"Chernigov", 31.30, 51.50, 1667.0, "Tsardom of Russia"},
        {"Poltava", 34.55, 49.59, 1667.0, "Tsardom of Russia"},
        {"Bila Tserkva", 30.11, 49.80, 1667.0, "Poland-Lithuania"},
        {"Vitebsk", 30.20, 55.19, 1772.5, "Poland-Lithuania"},
        {"Vitebsk", 30.20, 55.19, 1772.6, "Russian Empire"},
        {"Mogilev", 30.33, 53.90, 1772.6, "Russian Empire"},
        {"Polotsk", 28.80, 55.49, 1783.0, "Russian Empire"},
        {"Minsk", 27.56, 53.90, 1783.0, "Poland"},
        {"Bobruisk", 29.22, 53.14, 1783.0, "Poland"},
        {"Lviv", 24.03, 49.84, 1772.5, "Poland-Lithuania"},
        {"Lviv", 24.03, 49.84, 1772.6, "Habsburg Monarchy"},
        {"Elbing", 19.40, 54.16, 1772.6, "Prussia"},
        {"Danzig", 18.65, 54.35, 1772.6, "Poland"},
        {"Danzig", 18.65, 54.35, 1783.0, "Poland"},
        {"Danzig", 18.65, 54.35, 1793.1, "Prussia"},
        {"Minsk", 27.56, 53.90, 1793.0, "Poland"},
        {"Minsk", 27.56, 53.90, 1793.1, "Russian Empire"},
        {"Vilnius", 25.28, 54.69, 1795.7, "Poland"},
        {"Vilnius", 25.28, 54.69, 1795.8, "Russian Empire"},
        {"Kraków", 19.94, 50.06, 1795.8, "Habsburg Monarchy"},
        {"Warsaw", 21.01, 52.23, 1795.7, "Poland"},
        {"Warsaw", 21.01, 52.23, 1795.8, "Prussia"},
        // The Ottomans and their neighbours: Crete (Chania 1645, Candia September 1669), Podolia
        // (1672-1699), Azov (1696, 1711, 1739), Belgrade (1717-1739), the land between the Bug and the
        // Dniester (Jassy, January 1792).
        {"Chania", 24.02, 35.51, 1645.5, "Republic of Venice"},
        {"Chania", 24.02, 35.51, 1645.6, "Ottoman Empire"},
        {"Chania", 24.02, 35.51, 1660.0, "Ottoman Empire"},
        {"Heraklion", 25.13, 35.34, 1669.6, "Republic of Venice"},
        {"Heraklion", 25.13, 35.34, 1669.7, "Ottoman Empire"},
        {"Kamianets", 26.58, 48.68, 1650.0, "Poland-Lithuania"},
        {"Kamianets", 26.58, 48.68, 1672.5, "Poland-Lithuania"},
        {"Kamianets", 26.58, 48.68, 1672.6, "Ottoman Empire"},
        {"Bar", 27.67, 49.07, 1680.0, "Ottoman Empire"},
        {"Kamianets", 26.58, 48.68, 1698.9, "Ottoman Empire"},
        {"Kamianets", 26.58, 48.68, 1699.0, "Poland-Lithuania"},
        {"Kamianets", 26.58, 48.68, 1783.0, "Poland"},
        {"Azov", 39.42, 47.11, 1650.0, "Ottoman Empire"},
        {"Azov", 39.42, 47.11, 1696.4, "Ottoman Empire"},
        {"Azov", 39.42, 47.11, 1696.5, "Tsardom of Russia"},
        {"Taganrog", 38.90, 47.20, 1700.0, "Tsardom of Russia"},
        {"Azov", 39.42, 47.11, 1711.4, "Tsardom of Russia"},
        {"Azov", 39.42, 47.11, 1711.5, "Ottoman Empire"},
        {"Azov", 39.42, 47.11, 1739.6, "Ottoman Empire"},
        {"Azov", 39.42, 47.11, 1739.7, "Russian Empire"},
        {"Belgrade", 20.46, 44.82, 1717.5, "Ottoman Empire"},
        {"Belgrade", 20.46, 44.82, 1717.6, "Habsburg Monarchy"},
        {"Belgrade", 20.46, 44.82, 1739.6, "Habsburg Monarchy"},
        {"Belgrade", 20.46, 44.82, 1739.7, "Ottoman Empire"},
        {"Odessa", 30.73, 46.48, 1783.0, "Ottoman Empire"},
        {"Odessa", 30.73, 46.48, 1791.9, "Ottoman Empire"},
        {"Odessa", 30.73, 46.48, 1792.0, "Russian Empire"},
        {"Balta", 29.62, 47.94, 1791.9, "Ottoman Empire"},
        {"Balta", 29.62, 47.94, 1792.0, "Russian Empire"},
        {"Kherson", 32.62, 46.64, 1783.0, "Russian Empire"},
        // Spanish Oran (1509-1708 and 1732-1792) and British Menorca (1708-1756, 1763-1782,
        // 1798-1802).
        {"Oran", -0.64, 35.70, 1509.2, "Kingdom of Tlemcen"},
        {"Oran", -0.64, 35.70, 1509.3, "Castile"},
        {"Oran", -0.64, 35.70, 1600.0, "Spain"},
        {"Oran", -0.64, 35.70, 1707.9, "Spain"},
        {"Oran", -0.64, 35.70, 1708.0, "Ottoman Empire"},
        {"Oran", -0.64, 35.70, 1732.4, "Regency of Algiers"},
        {"Oran", -0.64, 35.70, 1732.5, "Spain"},
        {"Oran", -0.64, 35.70, 1783.0, "Spain"},
        {"Oran", -0.64, 35.70, 1791.9, "Spain"},
        {"Oran", -0.64, 35.70, 1792.0, "Regency of Algiers"},
        {"Mahón", 4.27, 39.89, 1708.6, "Spain"},
        {"Mahón", 4.27, 39.89, 1708.7, "Great Britain"},
        {"Mahón", 4.27, 39.89, 1756.3, "Great Britain"},
        {"Mahón", 4.27, 39.89, 1756.4, "France"},
        {"Mahón", 4.27, 39.89, 1763.1, "Great Britain"},
        {"Mahón", 4.27, 39.89, 1781.9, "Great Britain"},
        {"Mahón", 4.27, 39.89, 1782.0, "Spain"},
        {"Mahón", 4.27, 39.89, 1798.8, "Great Britain"},
        {"Mahón", 4.27, 39.89, 1800.0, "Great Britain"},
        {"Mahón", 4.27, 39.89, 1801.5, "United Kingdom"},
        {"Mahón", 4.27, 39.89, 1802.2, "Spain"},
        // France's gains: Roussillon and Artois (November 1659), Lille (May 1668), Franche-Comté
        // (September 1678), Corsica (May 1768).
        {"Perpignan", 2.90, 42.70, 1659.7, "Spain"},
        {"Perpignan", 2.90, 42.70, 1659.8, "France"},
        {"Arras", 2.78, 50.29, 1659.7, "Spanish Netherlands"},
        {"Arras", 2.78, 50.29, 1659.8, "France"},
        {"Lille", 3.06, 50.63, 1668.2, "Spanish Netherlands"},
        {"Lille", 3.06, 50.63, 1668.3, "France"},
        {"Lille", 3.06, 50.63, 1700.0, "France"},
        {"Besançon", 6.02, 47.24, 1678.6, "Franche-Comté"},
        {"Besançon", 6.02, 47.24, 1678.7, "France"},
        {"Besançon", 6.02, 47.24, 1700.0, "France"},
        {"Ajaccio", 8.80, 41.95, 1600.0, "Republic of Genoa"},
        {"Ajaccio", 8.80, 41.95, 1768.2, "Republic of Genoa"},
        {"Ajaccio", 8.80, 41.95, 1768.3, "France"},
        {"Bastia", 9.45, 42.70, 1715.0, "Republic of Genoa"},
        {"Bastia", 9.45, 42.70, 1768.3, "France"},
        // Other changes of 1530-1800 the map already shows at their dates.
        {"Astrakhan", 48.03, 46.35, 1556.6, "Tsardom of Russia"},
        {"Lisbon", -9.14, 38.72, 1580.6, "Portugal"},
        {"Lisbon", -9.14, 38.72, 1580.7, "Spain"},
        {"Lisbon", -9.14, 38.72, 1640.8, "Spain"},
        {"Lisbon", -9.14, 38.72, 1640.9, "Portugal"},
        {"Wrocław", 17.04, 51.11, 1742.4, "Habsburg Monarchy"},
        {"Wrocław", 17.04, 51.11, 1742.5, "Prussia"},
        {"Chernivtsi", 25.94, 48.29, 1775.3, "Habsburg Monarchy"},
        {"Turku", 22.27, 60.45, 1809.6, "Sweden"},
        {"Turku", 22.27, 60.45, 1809.7, "Russian Empire"},
        // twelfth pass, 1228-1491
        // al-Andalus: Ibn Hud proclaimed in Murcia (1228) and recognised in Seville, Córdoba, Granada,
        // Almería and Málaga as al-Ma'mun leaves for Morocco (1229) until his murder (January 1238);
        // Zayyan ibn Mardanish's Valencia from 1229 until James I takes it (September 1238); Majorca
        // Almohad until James I takes it (December 1229); the Algarve and Morocco stay Almohad. Vera
        // and Mojácar, east of Almería, Ibn Hud's and then Nasrid until they surrender (June 1488).
        {"Murcia", -1.13, 37.98, 1227.9, "Almohad Caliphate"},
        {"Murcia", -1.13, 37.98, 1228.0, "Emirate of Ibn Hud"},
        {"Seville", -5.98, 37.39, 1228.9, "Almohad Caliphate"},
        {"Seville", -5.98, 37.39, 1229.0, "Emirate of Ibn Hud"},
        {"Seville", -5.98, 37.39, 1237.9, "Emirate of Ibn Hud"},
        {"Seville", -5.98, 37.39, 1238.0, "Almohad Caliphate"},
        {"Córdoba", -4.78, 37.88, 1229.0, "Emirate of Ibn Hud"},
        {"Granada", -3.60, 37.18, 1229.0, "Emirate of Ibn Hud"},
        {"Granada", -3.60, 37.18, 1237.9, "Emirate of Ibn Hud"},
        {"Granada", -3.60, 37.18, 1238.4, "Emirate of Granada"},
        {"Almería", -2.46, 36.84, 1233.0, "Emirate of Ibn Hud"},
        {"Málaga", -4.42, 36.72, 1233.0, "Emirate of Ibn Hud"},
        {"Murcia", -1.13, 37.98, 1237.9, "Emirate of Ibn Hud"},
        {"Valencia", -0.38, 39.47, 1228.9, "Almohad Caliphate"},
        {"Valencia", -0.38, 39.47, 1229.0, "Taifa of Valencia"},
        {"Palma", 2.65, 39.57, 1229.8, "Almohad Caliphate"},
        {"Vera", -1.88, 37.25, 1228.9, "Almohad Caliphate"},
        {"Vera", -1.88, 37.25, 1230.0, "Emirate of Ibn Hud"},
        {"Vera", -1.88, 37.25, 1300.0, "Emirate of Granada"},
        {"Vera", -1.88, 37.25, 1488.3, "Emirate of Granada"},
        {"Vera", -1.88, 37.25, 1488.4, "Castile"},
        {"Vera", -1.88, 37.25, 1495.0, "Castile"},
        {"Faro", -7.93, 37.02, 1233.0, "Almohad Caliphate"},
        {"Marrakesh", -7.99, 31.63, 1233.0, "Almohad Caliphate"},
        // Western Persia and Iraq: the Qara Qoyunlu in Tabriz and Azerbaijan from Sardrud (April
        // 1408), in Baghdad and Iraq from 1411, in Isfahan, Fars and Kerman from 1453, until Uzun
        // Hasan of the Aq Qoyunlu defeats Jahan Shah (November 1467); Herat stays Timurid.
        {"Tabriz", 46.29, 38.08, 1408.2, "Timurid Empire"},
        {"Tabriz", 46.29, 38.08, 1408.3, "Qara Qoyunlu"},
        {"Tabriz", 46.29, 38.08, 1450.0, "Qara Qoyunlu"},
        {"Tabriz", 46.29, 38.08, 1467.7, "Qara Qoyunlu"},
        {"Van", 43.38, 38.50, 1420.0, "Qara Qoyunlu"},
        {"Baghdad", 44.36, 33.31, 1410.9, "Timurid Empire"},
        {"Baghdad", 44.36, 33.31, 1411.0, "Qara Qoyunlu"},
        {"Basra", 47.78, 30.51, 1430.0, "Qara Qoyunlu"},
        {"Mosul", 43.13, 36.34, 1430.0, "Qara Qoyunlu"},
        {"Baghdad", 44.36, 33.31, 1467.8, "Aq Qoyunlu"},
        {"Isfahan", 51.67, 32.65, 1452.9, "Timurid Empire"},
        {"Isfahan", 51.67, 32.65, 1453.0, "Qara Qoyunlu"},
        {"Shiraz", 52.54, 29.59, 1460.0, "Qara Qoyunlu"},
        {"Hamadan", 48.50, 34.80, 1460.0, "Qara Qoyunlu"},
        {"Isfahan", 51.67, 32.65, 1467.8, "Aq Qoyunlu"},
        {"Herat", 62.20, 34.35, 1460.0, "Timurid Empire"},
        // Northern Italy, 1400-1500: the Duchy of Milan, the Republics of Florence and Genoa and
        // Savoy as states of their own; Pisa Milanese (Gian Galeazzo Visconti's) until Florence takes
        // it (October 1406), a republic again from its revolt (November 1494) to June 1509; Genoa
        // French (1396-1409, May 1458 - March 1461), Milanese (November 1421 - December 1435,
        // April 1464 - August 1478, 1487-88 - 1499), French again from 1499; Brescia Milanese until
        // the Peace of Ferrara (1428); Savoy a duchy from February 1416.
        {"Milan", 9.19, 45.46, 1400.0, "Duchy of Milan"},
        {"Milan", 9.19, 45.46, 1450.2, "Duchy of Milan"},
        {"Milan", 9.19, 45.46, 1492.0, "Duchy of Milan"},
        {"Pavia", 9.16, 45.19, 1470.0, "Duchy of Milan"},
        {"Cremona", 10.02, 45.13, 1470.0, "Duchy of Milan"},
        {"Alessandria", 8.61, 44.91, 1470.0, "Duchy of Milan"},
        {"Parma", 10.33, 44.80, 1470.0, "Duchy of Milan"},
        {"Brescia", 10.21, 45.54, 1400.0, "Duchy of Milan"},
        {"Florence", 11.25, 43.77, 1400.0, "Republic of Florence"},
        {"Florence", 11.25, 43.77, 1470.0, "Republic of Florence"},
        {"Florence", 11.25, 43.77, 1495.0, "Republic of Florence"},
        {"Pisa", 10.40, 43.72, 1400.0, "Duchy of Milan"},
        {"Pisa", 10.40, 43.72, 1406.6, "Duchy of Milan"},
        {"Pisa", 10.40, 43.72, 1406.7, "Republic of Florence"},
        {"Pisa", 10.40, 43.72, 1492.0, "Republic of Florence"},
        {"Pisa", 10.40, 43.72, 1494.7, "Republic of Florence"},
        {"Pisa", 10.40, 43.72, 1494.8, "Republic of Pisa"},
        {"Pisa", 10.40, 43.72, 1500.0, "Republic of Pisa"},
        {"Pisa", 10.40, 43.72, 1509.3, "Republic of Pisa"},
        {"Pisa", 10.40, 43.72, 1509.4, "Republic of Florence"},
        // Siena Visconti until 1404, then a republic; Mantua the Gonzaga's, Modena the Este's,
        // Bologna and Ferrara the Pope's; Bellinzona and Lugano Milanese until 1499, French until
        // the Swiss drive the French from Milan (1512).
        {"Siena", 11.33, 43.32, 1400.0, "Duchy of Milan"},
        {"Siena", 11.33, 43.32, 1403.9, "Duchy of Milan"},
        {"Siena", 11.33, 43.32, 1404.0, "Republic of Siena"},
        {"Siena", 11.33, 43.32, 1492.0, "Republic of Siena"},
        {"Grosseto", 11.11, 42.76, 1450.0, "Republic of Siena"},
        {"Montalcino", 11.49, 43.06, 1500.0, "Republic of Siena"},
        {"Volterra", 10.86, 43.40, 1450.0, "Republic of Florence"},
        {"Arezzo", 11.88, 43.46, 1450.0, "Republic of Florence"},
        {"Mantua", 10.79, 45.16, 1450.0, "Mantua"},
        {"Mantua", 10.79, 45.16, 1495.0, "Mantua"},
        {"Modena", 10.93, 44.65, 1450.0, "Modena"},
        {"Bologna", 11.34, 44.49, 1400.0, "Papal States"},
        {"Ferrara", 11.62, 44.84, 1450.0, "Papal States"},
        {"Bellinzona", 9.02, 46.19, 1450.0, "Duchy of Milan"},
        {"Bellinzona", 9.02, 46.19, 1499.6, "France"},
        {"Bellinzona", 9.02, 46.19, 1512.3, "France"},
        {"Lugano", 8.95, 46.00, 1512.4, "Swiss Confederacy"},
        {"Genoa", 8.93, 44.41, 1400.0, "France"},
        {"Genoa", 8.93, 44.41, 1409.5, "France"},
        {"Genoa", 8.93, 44.41, 1409.6, "Republic of Genoa"},
        {"Genoa", 8.93, 44.41, 1421.7, "Republic of Genoa"},
        {"Genoa", 8.93, 44.41, 1421.8, "Duchy of Milan"},
        {"Genoa", 8.93, 44.41, 1435.8, "Duchy of Milan"},
        {"Genoa", 8.93, 44.41, 1435.9, "Republic of Genoa"},
        {"Genoa", 8.93, 44.41, 1458.2, "Republic of Genoa"},
        {"Genoa", 8.93, 44.41, 1458.3, "France"},
        {"Genoa", 8.93, 44.41, 1461.1, "Republic of Genoa"},
        {"Genoa", 8.93, 44.41, 1464.1, "Republic of Genoa"},
        {"Genoa", 8.93, 44.41, 1464.2, "Duchy of Milan"},
        {"Genoa", 8.93, 44.41, 1478.5, "Duchy of Milan"},
        {"Genoa", 8.93, 44.41, 1478.6, "Republic of Genoa"},
        {"Genoa", 8.93, 44.41, 1492.0, "Duchy of Milan"},
        {"Genoa", 8.93, 44.41, 1499.6, "France"},
        {"Genoa", 8.93, 44.41, 1500.0, "France"},
        {"Turin", 7.69, 45.07, 1400.0, "County of Savoy"},
        {"Chambéry", 5.92, 45.57, 1416.0, "County of Savoy"},
        {"Chambéry", 5.92, 45.57, 1416.1, "Duchy of Savoy"},
        {"Turin", 7.69, 45.07, 1492.0, "Duchy of Savoy"},
        {"Nice", 7.28, 43.75, 1450.0, "Duchy of Savoy"},
        {"Lausanne", 6.63, 46.52, 1450.0, "Duchy of Savoy"},
        // The Swiss Confederacy apart from the Empire from the map of 1400: the eight cantons with
        // their allies; the Aargau theirs from 1415, the Thurgau from 1460, Fribourg from the
        // Compact of Stans (December 1481).
        {"Bern", 7.45, 46.95, 1400.0, "Swiss Confederacy"},
        {"Zürich", 8.54, 47.37, 1400.0, "Swiss Confederacy"},
        {"Lucerne", 8.31, 47.05, 1450.0, "Swiss Confederacy"},
        {"Altdorf", 8.64, 46.88, 1400.0, "Swiss Confederacy"},
        {"Aarau", 8.05, 47.39, 1415.2, "Holy Roman Empire"},
        {"Aarau", 8.05, 47.39, 1415.3, "Swiss Confederacy"},
        {"Baden", 8.31, 47.47, 1415.3, "Swiss Confederacy"},
        {"Frauenfeld", 8.90, 47.56, 1460.7, "Holy Roman Empire"},
        {"Frauenfeld", 8.90, 47.56, 1460.8, "Swiss Confederacy"},
        {"Fribourg", 7.16, 46.80, 1481.8, "Holy Roman Empire"},
        {"Fribourg", 7.16, 46.80, 1481.9, "Swiss Confederacy"},
        {"Basel", 7.59, 47.56, 1450.0, "Holy Roman Empire"},
        // fourteenth pass
        // The Zirid governors break with the Fatimids: Hammad in the central Maghreb (1015), al-Mu'izz
        // in Ifriqiya (1048).
        {"Qal'at Bani Hammad", 4.78, 35.82, 1014.9, "Fatimid Caliphate"},
        {"Qal'at Bani Hammad", 4.78, 35.82, 1015.0, "Hammadid emirate"},
        {"Algiers", 3.06, 36.75, 1050.0, "Hammadid emirate"},
        {"Algiers", 3.06, 36.75, 1151.9, "Hammadid emirate"},
        {"Algiers", 3.06, 36.75, 1152.0, "Almohad Caliphate"},
        {"Kairouan", 10.10, 35.68, 1047.9, "Fatimid Caliphate"},
        {"Kairouan", 10.10, 35.68, 1048.0, "Zirid emirate"},
        {"Tunis", 10.18, 36.80, 1048.0, "Zirid emirate"},
        // The crusaders' coast: Acre (May 1104), Tripoli (July 1109); Tyre Fatimid until July 1124.
        {"Acre", 35.08, 32.93, 1104.3, "Fatimid Caliphate"},
        {"Acre", 35.08, 32.93, 1104.4, "Kingdom of Jerusalem"},
        {"Tyre", 35.20, 33.27, 1104.4, "Fatimid Caliphate"},
        {"Tyre", 35.20, 33.27, 1124.4, "Fatimid Caliphate"},
        {"Tyre", 35.20, 33.27, 1124.5, "Kingdom of Jerusalem"},
        // Tyre holds out against Saladin in 1187, when Acre falls.
        {"Tyre", 35.20, 33.27, 1188.0, "Kingdom of Jerusalem"},
        {"Acre", 35.08, 32.93, 1187.5, "Ayyubid Sultanate"},
        {"Sidon", 35.37, 33.56, 1105.0, "Fatimid Caliphate"},
        {"Beirut", 35.50, 33.89, 1105.0, "Fatimid Caliphate"},
        {"Tripoli (Lebanon)", 35.84, 34.43, 1109.4, "Fatimid Caliphate"},
        {"Tripoli (Lebanon)", 35.84, 34.43, 1109.5, "County of Tripoli"},
        // Cyprus: Byzantine from 965 until Isaac Komnenos seized it (1184); the Lusignans' kingdom
        // from 1192.
        {"Nicosia", 33.36, 35.17, 1000.5, "Byzantine Empire"},
        {"Nicosia", 33.36, 35.17, 1100.5, "Byzantine Empire"},
        {"Nicosia", 33.36, 35.17, 1183.9, "Byzantine Empire"},
        {"Nicosia", 33.36, 35.17, 1184.0, "Cyprus"},
        {"Limassol", 33.04, 34.68, 1186.0, "Cyprus"},
        {"Nicosia", 33.36, 35.17, 1250.0, "Cyprus"},
        // Corsica Genoese under the Bank of San Giorgio (1453-1562), also while Genoa itself was
        // Milan's or France's.
        {"Bastia", 9.45, 42.70, 1495.0, "Republic of Genoa"},
        {"Ajaccio", 8.74, 41.93, 1510.0, "Republic of Genoa"},
        {"Bastia", 9.45, 42.70, 1530.0, "Republic of Genoa"},
        // geometry, twelfth pass
        // The crusaders' coast apart from Jaffa's land: Arsuf and Caesarea Fatimid until the spring
        // of 1101, Ascalon until 22 August 1153; Beirut (13 May 1110) and Sidon (4 December 1110) the
        // Kingdom of Jerusalem's, not Tripoli's or Tyre's; Beirut Saladin's from August 1187 until the
        // crusaders took it back in October 1197.
        {"Arsuf", 34.82, 32.19, 1101.2, "Fatimid Caliphate"},
        {"Arsuf", 34.82, 32.19, 1101.3, "Kingdom of Jerusalem"},
        {"Caesarea", 34.90, 32.50, 1100.0, "Fatimid Caliphate"},
        {"Caesarea", 34.90, 32.50, 1101.2, "Fatimid Caliphate"},
        {"Caesarea", 34.90, 32.50, 1101.3, "Kingdom of Jerusalem"},
        {"Caesarea", 34.90, 32.50, 1187.8, "Ayyubid Sultanate"},
        {"Jaffa", 34.78, 32.05, 1100.0, "Kingdom of Jerusalem"},
        {"Ascalon", 34.57, 31.67, 1100.0, "Fatimid Caliphate"},
        {"Ascalon", 34.57, 31.67, 1153.5, "Fatimid Caliphate"},
        {"Ascalon", 34.57, 31.67, 1153.6, "Kingdom of Jerusalem"},
        {"Ascalon", 34.57, 31.67, 1187.8, "Ayyubid Sultanate"},
        {"Beirut", 35.50, 33.89, 1110.2, "Fatimid Caliphate"},
        {"Beirut", 35.50, 33.89, 1110.3, "Kingdom of Jerusalem"},
        {"Beirut", 35.50, 33.89, 1150.0, "Kingdom of Jerusalem"},
        {"Beirut", 35.50, 33.89, 1187.4, "Kingdom of Jerusalem"},
        {"Beirut", 35.50, 33.89, 1187.5, "Ayyubid Sultanate"},
        {"Beirut", 35.50, 33.89, 1197.7, "Ayyubid Sultanate"},
        {"Beirut", 35.50, 33.89, 1197.8, "Kingdom of Jerusalem"},
        {"Beirut", 35.50, 33.89, 1250.0, "Kingdom of Jerusalem"},
        {"Beirut", 35.50, 33.89, 1300.0, "Mamluk Sultanate"},
        {"Beirut", 35.50, 33.89, 1520.0, "Ottoman Empire"},
        {"Tripoli (Lebanon)", 35.84, 34.43, 1150.0, "County of Tripoli"},
        {"Sidon", 35.37, 33.56, 1110.8, "Fatimid Caliphate"},
        {"Sidon", 35.37, 33.56, 1110.9, "Kingdom of Jerusalem"},
        {"Sidon", 35.37, 33.56, 1187.5, "Ayyubid Sultanate"},
        {"Tyre", 35.20, 33.27, 1115.0, "Fatimid Caliphate"},
        // Lower Galilee and the Jordan valley, parted from Jaffa by the coast of Arsuf, stay the
        // crusaders' from 1099.
        {"Beisan", 35.50, 32.50, 1099.4, "Fatimid Caliphate"},
        {"Beisan", 35.50, 32.50, 1099.5, "Kingdom of Jerusalem"},
        {"Nazareth", 35.30, 32.70, 1150.0, "Kingdom of Jerusalem"},
        {"Tiberias", 35.53, 32.79, 1150.0, "Kingdom of Jerusalem"},
        // Tunis under its own lords while the Normans held the coast of Mahdia, Sousse and Sfax
        // (1148-1160); the Almohads take both.
        {"Tunis", 10.18, 36.80, 1148.4, "Zirid emirate"},
        {"Bizerte", 9.87, 37.27, 1150.0, "Zirid emirate"},
        {"Sousse", 10.64, 35.83, 1148.4, "Kingdom of Sicily"},
        {"Sousse", 10.64, 35.83, 1159.9, "Kingdom of Sicily"},
        {"Sousse", 10.64, 35.83, 1160.0, "Almohad Caliphate"},
        {"Kairouan", 10.10, 35.68, 1100.0, "Zirid emirate"},
        {"Kairouan", 10.10, 35.68, 1530.0, "Hafsid Sultanate"},
        // Habsburg Serbia: the land south of the Sava and the Danube to about the West Morava from the
        // Treaty of Passarowitz (21 July 1718) to the Treaty of Belgrade (18 September 1739); Belgrade
        // Ottoman from 1690 until Eugene of Savoy took it (16 August 1717).
        {"Kragujevac", 20.91, 44.01, 1718.4, "Ottoman Empire"},
        {"Kragujevac", 20.91, 44.01, 1718.5, "Habsburg Monarchy"},
        {"Kragujevac", 20.91, 44.01, 1739.6, "Habsburg Monarchy"},
        {"Kragujevac", 20.91, 44.01, 1739.7, "Ottoman Empire"},
        {"Šabac", 19.69, 44.75, 1720.0, "Habsburg Monarchy"},
        {"Valjevo", 19.89, 44.27, 1720.0, "Habsburg Monarchy"},
        {"Smederevo", 20.93, 44.66, 1730.0, "Habsburg Monarchy"},
        {"Požarevac", 21.19, 44.62, 1720.0, "Habsburg Monarchy"},
        {"Požarevac", 21.19, 44.62, 1740.0, "Ottoman Empire"},
        {"Kruševac", 21.33, 43.58, 1720.0, "Ottoman Empire"},
        {"Niš", 21.90, 43.32, 1720.0, "Ottoman Empire"},
        {"Belgrade", 20.46, 44.82, 1700.0, "Ottoman Empire"},
        {"Belgrade", 20.46, 44.82, 1717.5, "Ottoman Empire"},
        {"Belgrade", 20.46, 44.82, 1717.6, "Habsburg Monarchy"},
        {"Belgrade", 20.46, 44.82, 1739.7, "Ottoman Empire"},
        {"Craiova", 23.80, 44.32, 1730.0, "Habsburg Monarchy"},
        // Syrmia east of the line of Karlowitz Habsburg from Passarowitz, and after the Treaty of Belgrade.
        {"Ruma", 19.82, 45.00, 1718.4, "Ottoman Empire"},
        {"Ruma", 19.82, 45.00, 1718.5, "Habsburg Monarchy"},
        {"Ruma", 19.82, 45.00, 1740.0, "Habsburg Monarchy"},
        // geometry, thirteenth pass
        // Avignon, bought by the Pope in 1348, and the Comtat Venaissin until France annexes them
        // (September 1791); Orange beside them a principality of its own, French from 1713.
        {"Avignon", 4.81, 43.95, 1348.4, "Papal States"},
        {"Avignon", 4.81, 43.95, 1500.0, "Papal States"},
        {"Carpentras", 5.05, 44.06, 1700.0, "Papal States"},
        {"Cavaillon", 5.04, 43.84, 1600.0, "Papal States"},
        {"Avignon", 4.81, 43.95, 1791.6, "Papal States"},
        {"Avignon", 4.81, 43.95, 1791.7, "France"},
        {"Carpentras", 5.05, 44.06, 1791.7, "France"},
        {"Orange", 4.81, 44.14, 1715.0, "France"},
        // Wismar with Poel, Swedish from Westphalia (1648) until pledged to Mecklenburg-Schwerin
        // (June 1803); Schwerin the duke's.
        {"Wismar", 11.46, 53.89, 1648.8, "Sweden"},
        {"Wismar", 11.46, 53.89, 1700.0, "Sweden"},
        {"Poel", 11.45, 54.00, 1750.0, "Sweden"},
        {"Wismar", 11.46, 53.89, 1803.3, "Sweden"},
        {"Wismar", 11.46, 53.89, 1803.4, "Mecklenburg-Schwerin"},
        {"Schwerin", 11.41, 53.63, 1783.0, "Mecklenburg-Schwerin"},
        // Lucca a republic of its own from 1369 until Tuscany takes its duchy (1847); Pisa and
        // Livorno Florentine, then the grand duke's.
        {"Lucca", 10.50, 43.84, 1369.2, "Republic of Lucca"},
        {"Lucca", 10.50, 43.84, 1400.0, "Republic of Lucca"},
        {"Lucca", 10.50, 43.84, 1530.0, "Republic of Lucca"},
        {"Viareggio", 10.25, 43.87, 1600.0, "Republic of Lucca"},
        {"Lucca", 10.50, 43.84, 1815.0, "Austrian Empire"},
        {"Lucca", 10.50, 43.84, 1847.7, "Grand Duchy of Tuscany"},
        {"Pisa", 10.40, 43.72, 1700.0, "Grand Duchy of Tuscany"},
        {"Pisa", 10.40, 43.72, 1800.0, "Grand Duchy of Tuscany"},
        {"Pisa", 10.40, 43.72, 1815.0, "Grand Duchy of Tuscany"},
        {"Livorno", 10.31, 43.55, 1783.0, "Grand Duchy of Tuscany"},
        // Ceuta Portuguese from August 1415, Spanish from 1580 and still in 1640, when Portugal
        // breaks away; Tetouan Moroccan but for the Spanish occupation of 1860-1862.
        {"Ceuta", -5.31, 35.89, 1415.5, "Marinid Sultanate"},
        {"Ceuta", -5.31, 35.89, 1415.6, "Portugal"},
        {"Ceuta", -5.31, 35.89, 1500.0, "Portugal"},
        {"Ceuta", -5.31, 35.89, 1640.9, "Spain"},
        {"Lisbon", -9.14, 38.72, 1640.9, "Portugal"},
        {"Ceuta", -5.31, 35.89, 1700.0, "Spain"},
        {"Ceuta", -5.31, 35.89, 1930.0, "Spain"},
        {"Ceuta", -5.31, 35.89, 2000.0, "Spain"},
        {"Tetouan", -5.37, 35.57, 1700.0, "Morocco"},
        {"Tetouan", -5.37, 35.57, 1860.1, "Spain"},
        {"Tetouan", -5.37, 35.57, 1862.2, "Spain"},
        {"Tetouan", -5.37, 35.57, 1862.3, "Morocco"},
        {"Tetouan", -5.37, 35.57, 1930.0, "Spanish Morocco"},
        // Eupen and Malmedy Prussian from 1815 and German until Versailles gives them to Belgium;
        // Verviers Belgian.
        {"Eupen", 6.03, 50.63, 1816.0, "Prussia"},
        {"Eupen", 6.03, 50.63, 1900.0, "German Empire"},
        {"Malmedy", 6.03, 50.43, 1880.0, "German Empire"},
        {"St. Vith", 6.13, 50.28, 1914.0, "German Empire"},
        {"Eupen", 6.03, 50.63, 1920.0, "Belgium"},
        {"Verviers", 5.86, 50.59, 1900.0, "Belgium"},
        // Göttingen Hanoverian (Jérôme's Westphalia from 1807 to 1813) until Prussia annexes
        // Hanover (1866).
        {"Göttingen", 9.93, 51.53, 1783.0, "Hanover"},
        {"Göttingen", 9.93, 51.53, 1810.0, "Kingdom of Westphalia"},
        {"Göttingen", 9.93, 51.53, 1850.0, "Hanover"},
        // Greece of the London Protocol ends at the Spercheios, Lamia beyond it Ottoman until the
        // Treaty of Constantinople; Domokos, north of the line of 1832, until 1881.
        {"Lamia", 22.43, 38.90, 1829.0, "Ottoman Empire"},
        {"Lamia", 22.43, 38.90, 1831.0, "Ottoman Empire"},
        {"Lamia", 22.43, 38.90, 1832.5, "Ottoman Empire"},
        {"Lamia", 22.43, 38.90, 1832.6, "Greece"},
        {"Lamia", 22.43, 38.90, 1850.0, "Greece"},
        {"Agrinio", 21.41, 38.62, 1831.0, "Greece"},
        {"Missolonghi", 21.43, 38.39, 1831.0, "Greece"},
        {"Amfissa", 22.38, 38.53, 1831.0, "Greece"},
        {"Domokos", 22.30, 39.13, 1850.0, "Ottoman Empire"},
        {"Domokos", 22.30, 39.13, 1882.0, "Greece"},
        // Gorizia and Monfalcone Habsburg until 1918 and Italian after 1947; Tolmin and Nova Gorica
        // across the line of 1947 Yugoslav.
        {"Gorizia", 13.62, 45.94, 1790.0, "Habsburg Monarchy"},
        {"Gorizia", 13.62, 45.94, 1810.0, "Illyrian Provinces"},
        {"Gorizia", 13.62, 45.94, 1850.0, "Austrian Empire"},
        {"Gorizia", 13.62, 45.94, 1900.0, "Austria-Hungary"},
        {"Gorizia", 13.62, 45.94, 1925.0, "Italy"},
        {"Gorizia", 13.62, 45.94, 1947.7, "Italy"},
        {"Gorizia", 13.62, 45.94, 1995.0, "Italy"},
        {"Monfalcone", 13.53, 45.81, 1900.0, "Austria-Hungary"},
        {"Monfalcone", 13.53, 45.81, 1950.0, "Italy"},
        {"Tolmin", 13.73, 46.18, 1900.0, "Austria-Hungary"},
        {"Tolmin", 13.73, 46.18, 1925.0, "Italy"},
        {"Tolmin", 13.73, 46.18, 1950.0, "Yugoslavia"},
        {"Nova Gorica", 13.70, 45.95, 1950.0, "Yugoslavia"},
        {"Nova Gorica", 13.70, 45.95, 1995.0, "Slovenia"},
        // Zara an Italian enclave from Rapallo until the Partisans take it, Biograd and Šibenik
        // beside it Yugoslav; Koper, Piran and Buje the Free Territory's until the London Memorandum,
        // Pula Yugoslav from the Peace of Paris.
        {"Zadar", 15.23, 44.12, 1920.8, "Kingdom of Serbs, Croats and Slovenes"},
        {"Zadar", 15.23, 44.12, 1920.9, "Italy"},
        {"Zadar", 15.23, 44.12, 1935.0, "Italy"},
        {"Zadar", 15.23, 44.12, 1943.7, "Italian Social Republic"},
        {"Zadar", 15.23, 44.12, 1944.8, "Yugoslavia"},
        {"Biograd", 15.40, 43.96, 1925.0, "Kingdom of Serbs, Croats and Slovenes"},
        {"Biograd", 15.40, 43.96, 1935.0, "Yugoslavia"},
        {"Šibenik", 15.89, 43.73, 1925.0, "Kingdom of Serbs, Croats and Slovenes"},
        {"Koper", 13.73, 45.55, 1947.6, "Italy"},
        {"Koper", 13.73, 45.55, 1947.7, "Free Territory of Trieste"},
        {"Koper", 13.73, 45.55, 1954.6, "Free Territory of Trieste"},
        {"Koper", 13.73, 45.55, 1954.7, "Yugoslavia"},
        {"Piran", 13.56, 45.50, 1950.0, "Free Territory of Trieste"},
        {"Buje", 13.66, 45.41, 1950.0, "Free Territory of Trieste"},
        {"Buje", 13.66, 45.41, 1955.0, "Yugoslavia"},
        {"Pula", 13.85, 44.87, 1950.0, "Yugoslavia"},
        // Strumica Bulgarian from the Balkan Wars until Neuilly, Štip Serbian; Ulcinj Ottoman until
        // November 1880, Bar Montenegrin from the Congress of Berlin.
        {"Strumica", 22.64, 41.44, 1912.0, "Ottoman Empire"},
        {"Strumica", 22.64, 41.44, 1913.4, "Bulgaria"},
        {"Strumica", 22.64, 41.44, 1916.0, "Bulgaria"},
        {"Strumica", 22.64, 41.44, 1919.8, "Bulgaria"},
        {"Strumica", 22.64, 41.44, 1919.9, "Kingdom of Serbs, Croats and Slovenes"},
        {"Štip", 22.19, 41.74, 1913.4, "Serbia"},
        {"Štip", 22.19, 41.74, 1916.0, "Serbia (Bulgarian occupation)"},
        {"Ulcinj", 19.21, 41.93, 1879.0, "Ottoman Empire"},
        {"Ulcinj", 19.21, 41.93, 1880.8, "Ottoman Empire"},
        {"Ulcinj", 19.21, 41.93, 1880.9, "Montenegro"},
        {"Bar", 19.10, 42.09, 1877.0, "Ottoman Empire"},
        {"Bar", 19.10, 42.09, 1879.0, "Montenegro"},
        {"Bar", 19.10, 42.09, 1880.8, "Montenegro"},
        {"Göttingen", 9.93, 51.53, 1866.7, "Prussia"},
        // fifteenth pass
        // Siena a republic until it falls to the Emperor's army (April 1555), Spanish until Philip II grants
        // it to Cosimo I (July 1557); Mantua the Gonzaga's until 1708, Modena and Reggio the Este's.
        {"Siena", 11.33, 43.32, 1530.0, "Republic of Siena"},
        {"Siena", 11.33, 43.32, 1555.1, "Republic of Siena"},
        {"Siena", 11.33, 43.32, 1555.2, "Spain"},
        {"Siena", 11.33, 43.32, 1557.4, "Spain"},
        {"Siena", 11.33, 43.32, 1557.5, "Duchy of Florence"},
        {"Florence", 11.25, 43.77, 1530.0, "Republic of Florence"},
        {"Mantua", 10.79, 45.16, 1530.0, "Mantua"},
        {"Mantua", 10.79, 45.16, 1600.0, "Mantua"},
        {"Mantua", 10.79, 45.16, 1650.0, "Mantua"},
        {"Mantua", 10.79, 45.16, 1700.0, "Mantua"},
        {"Mantua", 10.79, 45.16, 1708.3, "Mantua"},
        {"Mantua", 10.79, 45.16, 1708.4, "Lombardy"},
        {"Modena", 10.93, 44.65, 1530.0, "Modena"},
        {"Modena", 10.93, 44.65, 1600.0, "Modena"},
        {"Reggio Emilia", 10.63, 44.70, 1530.0, "Modena"},
        // Stade Danish from its surrender (September 1712), Hanover's from the sale of Bremen-Verden (1715);
        // Holstein and Mecklenburg lands of the Empire, Lübeck a free city, on the map of 1715.
        {"Stade", 9.48, 53.60, 1712.5, "Sweden"},
        {"Stade", 9.48, 53.60, 1712.6, "Denmark-Norway"},
        {"Stade", 9.48, 53.60, 1715.0, "Denmark-Norway"},
        {"Stade", 9.48, 53.60, 1715.3, "Denmark-Norway"},
        {"Stade", 9.48, 53.60, 1715.4, "Hanover"},
        {"Stade", 9.48, 53.60, 1783.0, "Hanover"},
        {"Stade", 9.48, 53.60, 1800.0, "Hanover"},
        {"Stade", 9.48, 53.60, 1815.0, "Hanover"},
        {"Kiel", 10.13, 54.32, 1715.0, "Holy Roman Empire"},
        {"Schwerin", 11.41, 53.63, 1715.0, "Holy Roman Empire"},
        {"Lübeck", 10.69, 53.87, 1715.0, "Lübeck"},
        // The rest of the duchy of Bremen with Stade; the city of Bremen free.
        {"Bremervörde", 9.14, 53.48, 1712.5, "Sweden"},
        {"Bremervörde", 9.14, 53.48, 1712.6, "Denmark-Norway"},
        {"Bremervörde", 9.14, 53.48, 1715.0, "Denmark-Norway"},
        {"Bremervörde", 9.14, 53.48, 1715.4, "Hanover"},
        {"Bremen", 8.80, 53.08, 1716.0, "Bremen"},
        // Genoa a republic apart from France 1512-1515 and under the Adorno 1522-1527; Doria's from 1528.
        {"Genoa", 8.93, 44.41, 1512.3, "France"},
        {"Genoa", 8.93, 44.41, 1512.4, "Republic of Genoa"},
        {"Genoa", 8.93, 44.41, 1515.5, "Republic of Genoa"},
        {"Genoa", 8.93, 44.41, 1515.6, "France"},
        {"Genoa", 8.93, 44.41, 1522.3, "France"},
        {"Genoa", 8.93, 44.41, 1522.4, "Republic of Genoa"},
        {"Genoa", 8.93, 44.41, 1527.5, "Republic of Genoa"},
        {"Genoa", 8.93, 44.41, 1527.6, "France"},
        {"Genoa", 8.93, 44.41, 1528.5, "France"},
        {"Genoa", 8.93, 44.41, 1528.6, "Republic of Genoa"},
        // Tbilisi an emirate until David IV takes it (February 1122).
        {"Tbilisi", 44.79, 41.72, 1000.0, "Emirate of Tbilisi"},
        {"Tbilisi", 44.79, 41.72, 1100.0, "Emirate of Tbilisi"},
        {"Tbilisi", 44.79, 41.72, 1122.0, "Emirate of Tbilisi"},
        {"Tbilisi", 44.79, 41.72, 1122.1, "Georgia"},
        // and Georgian through Timur's invasions and the Turkmen states after him.
        {"Tbilisi", 44.79, 41.72, 1400.0, "Georgia"},
        {"Tbilisi", 44.79, 41.72, 1450.0, "Georgia"},
        {"Tbilisi", 44.79, 41.72, 1480.0, "Georgia"},
        {"Tbilisi", 44.79, 41.72, 1500.0, "Georgia"},
        // Cyprus Richard I's from his conquest (May 1191) until he sells it to Guy of Lusignan (May 1192).
        {"Nicosia", 33.36, 35.17, 1191.3, "Cyprus"},
        {"Nicosia", 33.36, 35.17, 1191.4, "England"},
        {"Nicosia", 33.36, 35.17, 1192.2, "England"},
        {"Nicosia", 33.36, 35.17, 1192.3, "Cyprus"},
        // Bona and the oases north of Touggourt Hammadid; Bona Norman 1153-1160.
        {"Annaba", 7.70, 36.85, 1100.0, "Hammadid emirate"},
        {"Annaba", 7.70, 36.85, 1152.5, "Hammadid emirate"},
        {"Annaba", 7.70, 36.85, 1153.0, "Kingdom of Sicily"},
        {"Annaba", 7.70, 36.85, 1159.9, "Kingdom of Sicily"},
        {"Annaba", 7.70, 36.85, 1160.0, "Almohad Caliphate"},
        {"Touggourt", 6.07, 33.10, 1100.0, "Hammadid emirate"},
        {"Touggourt", 6.07, 33.10, 1151.9, "Hammadid emirate"},
        {"Touggourt", 6.07, 33.10, 1152.0, "Almohad Caliphate"},
        // Dublin the English king's from Henry II's landing (October 1171); the rest of Ireland not yet.
        {"Dublin", -6.26, 53.35, 1170.8, "Celtic kingdoms"},
        {"Dublin", -6.26, 53.35, 1171.6, "Celtic kingdoms"},
        {"Dublin", -6.26, 53.35, 1171.7, "England"},
        {"Dublin", -6.26, 53.35, 1200.0, "Angevin Empire"},
        {"Dublin", -6.26, 53.35, 1204.4, "England"},
        {"Drogheda", -6.35, 53.72, 1200.0, "Celtic kingdoms"},
        {"Kildare", -6.91, 53.16, 1190.0, "Celtic kingdoms"},
        // Hamburg across the Elbe from Stade, never Swedish.
        {"Hamburg", 9.99, 53.55, 1650.0, "Holy Roman Empire"},
        {"Hamburg", 9.99, 53.55, 1700.0, "Holy Roman Empire"},
        {"Hamburg", 9.99, 53.55, 1710.0, "Holy Roman Empire"},
        // After Timur: the Shirvanshahs in Shirvan (1405-1538), the Aq Qoyunlu in Diyarbakır; Ayntab and
        // the Euphrates lands north of Aleppo the Mamluks'.
        {"Shamakhi", 48.64, 40.63, 1405.0, "Timurid Empire"},
        {"Shamakhi", 48.64, 40.63, 1405.1, "Shirvan"},
        {"Shamakhi", 48.64, 40.63, 1450.0, "Shirvan"},
        {"Shamakhi", 48.64, 40.63, 1480.0, "Shirvan"},
        {"Shamakhi", 48.64, 40.63, 1500.0, "Shirvan"},
        {"Shamakhi", 48.64, 40.63, 1537.9, "Shirvan"},
        {"Shamakhi", 48.64, 40.63, 1538.0, "Safavid Empire"},
        {"Derbent", 48.29, 42.06, 1450.0, "Shirvan"},
        {"Derbent", 48.29, 42.06, 1492.0, "Shirvan"},
        {"Baku", 49.87, 40.41, 1480.0, "Shirvan"},
        {"Diyarbakır", 40.22, 37.91, 1405.0, "Timurid Empire"},
        {"Diyarbakır", 40.22, 37.91, 1405.1, "Aq Qoyunlu"},
        {"Diyarbakır", 40.22, 37.91, 1450.0, "Aq Qoyunlu"},
        {"Gaziantep", 37.38, 37.07, 1400.0, "Mamluk Sultanate"},
        {"Gaziantep", 37.38, 37.07, 1450.0, "Mamluk Sultanate"},
        // sixteenth pass
        // Florence a duchy from the constitution of 27 April 1532, the Grand Duchy of Tuscany from
        // Pius V's bull of 27 August 1569.
        {"Florence", 11.25, 43.77, 1532.2, "Republic of Florence"},
        {"Florence", 11.25, 43.77, 1532.3, "Duchy of Florence"},
        {"Florence", 11.25, 43.77, 1569.5, "Duchy of Florence"},
        {"Florence", 11.25, 43.77, 1569.6, "Grand Duchy of Tuscany"},
        {"Florence", 11.25, 43.77, 1600.0, "Grand Duchy of Tuscany"},
        {"Florence", 11.25, 43.77, 1620.0, "Grand Duchy of Tuscany"},
        {"Pisa", 10.40, 43.72, 1545.0, "Duchy of Florence"},
        {"Siena", 11.33, 43.32, 1600.0, "Grand Duchy of Tuscany"},
        // The Eichsfeld and Erfurt Prussian from the Congress of Vienna, the Eichsfeld Westphalian
        // from Tilsit until Leipzig; Weimar and Jena stay the Thuringian states'.
        {"Heiligenstadt", 10.14, 51.38, 1810.0, "Kingdom of Westphalia"},
        {"Heiligenstadt", 10.14, 51.38, 1815.5, "Prussia"},
        {"Heiligenstadt", 10.14, 51.38, 1850.0, "Prussia"},
        {"Worbis", 10.37, 51.42, 1850.0, "Prussia"},
        {"Erfurt", 11.03, 50.98, 1815.5, "Prussia"},
        {"Erfurt", 11.03, 50.98, 1850.0, "Prussia"},
        {"Weimar", 11.33, 50.98, 1850.0, "Thuringian states"},
        {"Jena", 11.59, 50.93, 1850.0, "Thuringian states"},
        {"Gotha", 10.70, 50.95, 1850.0, "Thuringian states"},
        {"Göttingen", 9.93, 51.53, 1850.0, "Hanover"},
        // Tilsit gives Jérôme's Westphalia Prussia's land west of the Elbe (the Altmark, Magdeburg,
        // Halberstadt, Paderborn, Halle, Nordhausen) until Leipzig, East Frisia goes to Holland by
        // the Treaty of Fontainebleau (November 1807) and with it to France; Erfurt is the
        // Emperor's from its capitulation after Jena to the surrender of the Petersberg (May 1814).
        // The land east of the Elbe, Saxony (but for Mansfeld), Anhalt and Berg stay as they were.
        {"Magdeburg", 11.63, 52.13, 1807.5, "Prussia"},
        {"Magdeburg", 11.63, 52.13, 1807.6, "Kingdom of Westphalia"},
        {"Magdeburg", 11.63, 52.13, 1813.7, "Kingdom of Westphalia"},
        {"Magdeburg", 11.63, 52.13, 1813.8, "Prussia"},
        {"Stendal", 11.86, 52.60, 1810.0, "Kingdom of Westphalia"},
        {"Halberstadt", 11.05, 51.90, 1810.0, "Kingdom of Westphalia"},
        {"Paderborn", 8.75, 51.72, 1803.0, "Prussia"},
        {"Paderborn", 8.75, 51.72, 1807.6, "Kingdom of Westphalia"},
        {"Paderborn", 8.75, 51.72, 1813.8, "Prussia"},
        {"Warburg", 9.14, 51.49, 1810.0, "Kingdom of Westphalia"},
        {"Halle", 11.97, 51.48, 1800.0, "Prussia"},
        {"Halle", 11.97, 51.48, 1807.5, "Prussia"},
        {"Halle", 11.97, 51.48, 1807.6, "Kingdom of Westphalia"},
        {"Halle", 11.97, 51.48, 1813.8, "Prussia"},
        {"Nordhausen", 10.79, 51.50, 1810.0, "Kingdom of Westphalia"},
        {"Nordhausen", 10.79, 51.50, 1815.5, "Prussia"},
        {"Burg", 11.85, 52.27, 1810.0, "Prussia"},
        {"Brandenburg an der Havel", 12.55, 52.41, 1810.0, "Prussia"},
        {"Leipzig", 12.37, 51.34, 1810.0, "Saxony"},
        {"Merseburg", 12.00, 51.36, 1810.0, "Saxony"},
        {"Bernburg", 11.74, 51.79, 1810.0, "Anhalt"},
        {"Detmold", 8.88, 51.94, 1810.0, "Lippe"},
        {"Düsseldorf", 6.78, 51.23, 1810.0, "Grand Duchy of Berg"},
        {"Münster", 7.63, 51.96, 1806.0, "Prussia"},
        {"Bielefeld", 8.53, 52.02, 1806.0, "Prussia"},
        {"Emden", 7.20, 53.37, 1790.0, "Prussia"},
        {"Emden", 7.20, 53.37, 1807.8, "Kingdom of Holland"},
        {"Aurich", 7.48, 53.47, 1808.0, "Kingdom of Holland"},
        {"Emden", 7.20, 53.37, 1811.0, "France"},
        {"Emden", 7.20, 53.37, 1815.5, "Hanover"},
        {"Oldenburg", 8.21, 53.14, 1808.0, "Oldenburg"},
        {"Erfurt", 11.03, 50.98, 1806.6, "Prussia"},
        {"Erfurt", 11.03, 50.98, 1806.7, "France"},
        {"Erfurt", 11.03, 50.98, 1810.0, "France"},
        {"Erfurt", 11.03, 50.98, 1814.2, "France"},
        {"Erfurt", 11.03, 50.98, 1814.3, "Prussia"},
        {"Weimar", 11.33, 50.98, 1810.0, "Thuringian states"},
        {"Gotha", 10.70, 50.95, 1810.0, "Thuringian states"},
        // Prussia's cessions in Westphalia go to Berg (January 1808): Münster, Tecklenburg, Lingen,
        // the Mark with Hamm and Dortmund; the annexation of December 1810 takes Münster and the land
        // north of the line from the mouth of the Lippe by Haltern to the Ems above Telgte for
        // France, while the Mark stays with Berg; Detmold stays Lippe's, Ravensberg with Bielefeld
        // is Westphalian from 1807, the Duchy of Westphalia with Arnsberg Hesse-Darmstadt's (shown
        // from the Empire's end) until 1816. Hanover, Prussia's from April 1806 until Jena, stays
        // Hanover's under French occupation beyond Göttingen and Osnabrück until it joins
        // Westphalia (March 1810); Stade and Verden then go to France with the coast. The County of
        // Mansfeld is Westphalian from 1807, Sangerhausen Saxon.
        {"Münster", 7.63, 51.96, 1807.9, "Prussia"},
        {"Münster", 7.63, 51.96, 1808.0, "Grand Duchy of Berg"},
        {"Münster", 7.63, 51.96, 1810.8, "Grand Duchy of Berg"},
        {"Münster", 7.63, 51.96, 1810.9, "France"},
        {"Münster", 7.63, 51.96, 1813.8, "Prussia"},
        {"Tecklenburg", 7.81, 52.22, 1809.0, "Grand Duchy of Berg"},
        {"Tecklenburg", 7.81, 52.22, 1811.5, "France"},
        {"Bocholt", 6.60, 51.83, 1811.5, "France"},
        {"Lingen", 7.32, 52.52, 1807.9, "Hanover"},
        {"Lingen", 7.32, 52.52, 1808.0, "Grand Duchy of Berg"},
        {"Lingen", 7.32, 52.52, 1810.9, "France"},
        {"Nordhorn", 7.07, 52.43, 1809.0, "Grand Duchy of Berg"},
        {"Lingen", 7.32, 52.52, 1815.5, "Hanover"},
        {"Hamm", 7.82, 51.68, 1807.9, "Prussia"},
        {"Hamm", 7.82, 51.68, 1808.0, "Grand Duchy of Berg"},
        {"Hamm", 7.82, 51.68, 1811.5, "Grand Duchy of Berg"},
        {"Hamm", 7.82, 51.68, 1813.8, "Prussia"},
        {"Dortmund", 7.47, 51.51, 1811.5, "Grand Duchy of Berg"},
        {"Iserlohn", 7.70, 51.38, 1809.0, "Grand Duchy of Berg"},
        {"Soest", 8.11, 51.57, 1809.0, "Grand Duchy of Berg"},
        {"Elberfeld", 7.15, 51.26, 1811.5, "Grand Duchy of Berg"},
        {"Detmold", 8.88, 51.94, 1811.5, "Lippe"},
        {"Arnsberg", 8.06, 51.40, 1806.4, "Prussia"},
        {"Arnsberg", 8.06, 51.40, 1806.5, "Grand Duchy of Hesse"},
        {"Brilon", 8.57, 51.40, 1811.5, "Grand Duchy of Hesse"},
        {"Arnsberg", 8.06, 51.40, 1816.4, "Grand Duchy of Hesse"},
        {"Arnsberg", 8.06, 51.40, 1816.5, "Prussia"},
        {"Darmstadt", 8.65, 49.87, 1806.5, "Grand Duchy of Hesse"},
        {"Bielefeld", 8.53, 52.02, 1807.6, "Kingdom of Westphalia"},
        {"Bielefeld", 8.53, 52.02, 1811.5, "Kingdom of Westphalia"},
        {"Bielefeld", 8.53, 52.02, 1813.8, "Prussia"},
        {"Lippstadt", 8.35, 51.67, 1809.0, "Grand Duchy of Berg"},
        {"Hanover", 9.73, 52.37, 1806.1, "Hanover"},
        {"Hanover", 9.73, 52.37, 1806.2, "Prussia"},
        {"Hanover", 9.73, 52.37, 1806.7, "Prussia"},
        {"Hanover", 9.73, 52.37, 1806.8, "Hanover"},
        {"Stade", 9.48, 53.60, 1806.5, "Prussia"},
        {"Göttingen", 9.93, 51.53, 1806.5, "Prussia"},
        {"Göttingen", 9.93, 51.53, 1807.5, "Hanover"},
        {"Hanover", 9.73, 52.37, 1807.6, "Hanover"},
        {"Hanover", 9.73, 52.37, 1810.0, "Hanover"},
        {"Hanover", 9.73, 52.37, 1810.1, "Kingdom of Westphalia"},
        {"Hanover", 9.73, 52.37, 1811.5, "Kingdom of Westphalia"},
        {"Hanover", 9.73, 52.37, 1813.8, "Hanover"},
        {"Celle", 10.08, 52.62, 1809.0, "Hanover"},
        {"Celle", 10.08, 52.62, 1811.5, "Kingdom of Westphalia"},
        {"Göttingen", 9.93, 51.53, 1807.6, "Kingdom of Westphalia"},
        {"Hildesheim", 9.95, 52.15, 1809.0, "Kingdom of Westphalia"},
        {"Osnabrück", 8.05, 52.28, 1807.5, "Hanover"},
        {"Osnabrück", 8.05, 52.28, 1807.6, "Kingdom of Westphalia"},
        {"Osnabrück", 8.05, 52.28, 1810.9, "France"},
        {"Stade", 9.48, 53.60, 1810.0, "Hanover"},
        {"Stade", 9.48, 53.60, 1810.1, "Kingdom of Westphalia"},
        {"Stade", 9.48, 53.60, 1810.9, "France"},
        {"Verden", 9.23, 52.92, 1810.5, "Kingdom of Westphalia"},
        {"Verden", 9.23, 52.92, 1811.5, "France"},
        {"Eisleben", 11.55, 51.53, 1807.5, "Saxony"},
        {"Eisleben", 11.55, 51.53, 1807.6, "Kingdom of Westphalia"},
        {"Mansfeld", 11.45, 51.60, 1810.0, "Kingdom of Westphalia"},
        {"Eisleben", 11.55, 51.53, 1813.8, "Prussia"},
        {"Sangerhausen", 11.30, 51.47, 1810.0, "Saxony"},
        {"Sangerhausen", 11.30, 51.47, 1815.5, "Prussia"},
        // Lucca a republic until Napoleon makes it Elisa's principality with Piombino (June 1805),
        // the Bourbon duchy from the Congress of Vienna; Pisa stays Tuscan, then French.
        {"Lucca", 10.50, 43.84, 1805.3, "Republic of Lucca"},
        {"Lucca", 10.50, 43.84, 1805.4, "Principality of Lucca and Piombino"},
        {"Viareggio", 10.25, 43.87, 1810.0, "Principality of Lucca and Piombino"},
        {"Lucca", 10.50, 43.84, 1815.5, "Duchy of Lucca"},
        {"Pisa", 10.40, 43.72, 1810.0, "France"},
        // Gaza the Templars' from Baldwin III's castle (winter 1149-50) until Saladin (1187), beside
        // Fatimid Ascalon (until 1153) and El Arish; Nablus crusader from 1099; the land east of the
        // Jordan and the Golan Damascus's, not the Fatimids', until Saladin took Damascus (1174).
        {"Gaza", 34.47, 31.50, 1100.0, "Fatimid Caliphate"},
        {"Gaza", 34.47, 31.50, 1149.9, "Fatimid Caliphate"},
        {"Gaza", 34.47, 31.50, 1150.0, "Kingdom of Jerusalem"},
        {"Gaza", 34.47, 31.50, 1170.5, "Kingdom of Jerusalem"},
        {"Gaza", 34.47, 31.50, 1187.6, "Kingdom of Jerusalem"},
        {"Gaza", 34.47, 31.50, 1187.8, "Ayyubid Sultanate"},
        {"Ascalon", 34.57, 31.67, 1150.5, "Fatimid Caliphate"},
        {"El Arish", 33.80, 31.13, 1150.5, "Fatimid Caliphate"},
        {"Nablus", 35.26, 32.22, 1099.4, "Fatimid Caliphate"},
        {"Nablus", 35.26, 32.22, 1099.5, "Kingdom of Jerusalem"},
        {"Nablus", 35.26, 32.22, 1150.5, "Kingdom of Jerusalem"},
        {"Nablus", 35.26, 32.22, 1180.0, "Kingdom of Jerusalem"},
        {"Nablus", 35.26, 32.22, 1187.8, "Ayyubid Sultanate"},
        {"Amman", 35.93, 31.95, 1105.5, "Seljuk Empire"},
        {"Kerak", 35.70, 31.18, 1105.5, "Seljuk Empire"},
        {"Kerak", 35.70, 31.18, 1174.7, "Seljuk Empire"},
        {"Kerak", 35.70, 31.18, 1174.8, "Ayyubid Sultanate"},
        {"Irbid", 35.85, 32.55, 1150.5, "Seljuk Empire"},
        {"Golan", 35.77, 33.00, 1105.5, "Seljuk Empire"},
        {"Jericho", 35.44, 31.86, 1105.5, "Kingdom of Jerusalem"},
        // The Normans held only the towns of the coast of Ifriqiya (1148-1160): Kairouan and the land
        // inland stay with their own lords; Tripoli Norman from June 1146, Misrata and Zuwara not.
        {"Kairouan", 10.10, 35.68, 1148.4, "Zirid emirate"},
        {"Kairouan", 10.10, 35.68, 1159.9, "Zirid emirate"},
        {"Kairouan", 10.10, 35.68, 1160.0, "Almohad Caliphate"},
        {"Gafsa", 8.78, 34.42, 1150.5, "Zirid emirate"},
        {"Tébessa", 8.12, 35.40, 1150.5, "Zirid emirate"},
        {"Sfax", 10.70, 34.76, 1148.3, "Zirid emirate"},
        {"Sfax", 10.70, 34.76, 1150.5, "Kingdom of Sicily"},
        {"Monastir", 10.80, 35.75, 1150.5, "Kingdom of Sicily"},
        {"Gabès", 10.10, 33.88, 1150.5, "Kingdom of Sicily"},
        {"Gabès", 10.10, 33.88, 1160.0, "Almohad Caliphate"},
        {"Tripoli", 13.19, 32.89, 1146.3, "Fatimid Caliphate"},
        {"Tripoli", 13.19, 32.89, 1146.4, "Kingdom of Sicily"},
        {"Tripoli", 13.19, 32.89, 1159.9, "Kingdom of Sicily"},
        {"Tripoli", 13.19, 32.89, 1160.0, "Almohad Caliphate"},
        {"Misrata", 15.09, 32.38, 1150.5, "Fatimid Caliphate"},
        {"Zuwara", 12.08, 32.93, 1150.5, "Fatimid Caliphate"},
        // The Dagestan highlands of the Avar khans, the shamkhals of Kazi-Kumukh and the Lezgins of the
        // Samur, Timur's after his campaign of 1395, no state's on the map from his death; the Kumyk
        // plain stays the Horde's.
        {"Khunzakh", 46.71, 42.54, 1400.5, "Timurid Empire"},
        {"Khunzakh", 46.71, 42.54, 1405.0, "Timurid Empire"},
        {"Khunzakh", 46.71, 42.54, 1405.1, "Unclaimed land"},
        {"Khunzakh", 46.71, 42.54, 1460.5, "Unclaimed land"},
        {"Khunzakh", 46.71, 42.54, 1492.0, "Unclaimed land"},
        {"Khunzakh", 46.71, 42.54, 1530.0, "Unclaimed land"},
        {"Gunib", 46.96, 42.39, 1450.0, "Unclaimed land"},
        {"Kumukh", 47.12, 42.17, 1450.0, "Unclaimed land"},
        {"Kumukh", 47.12, 42.17, 1500.0, "Unclaimed land"},
        {"Derbent", 48.29, 42.06, 1405.1, "Shirvan"},
        {"Tarki", 47.50, 42.98, 1450.0, "Golden Horde"},
        {"Botlikh", 46.22, 42.67, 1450.0, "Golden Horde"},
        {"Akhty", 47.68, 41.73, 1405.0, "Timurid Empire"},
        {"Akhty", 47.68, 41.73, 1405.1, "Unclaimed land"},
        {"Akhty", 47.68, 41.73, 1492.0, "Unclaimed land"},
        // Tusheti, in the highlands of Kakheti, Georgian with Tbilisi.
        {"Tusheti", 45.55, 42.21, 1400.5, "Georgia"},
        {"Tusheti", 45.55, 42.21, 1460.5, "Georgia"},
        {"Tusheti", 45.55, 42.21, 1492.0, "Georgia"},
        {"Tusheti", 45.55, 42.21, 1500.0, "Georgia"},
        // seventeenth pass
        // Trøndelag Swedish from the Treaty of Roskilde to the Treaty of Copenhagen; Jämtland and
        // Härjedalen Norwegian until the Peace of Brömsebro, Medelpad Swedish throughout.
        {"Trondheim", 10.40, 63.43, 1657.0, "Denmark-Norway"},
        {"Trondheim", 10.40, 63.43, 1658.5, "Sweden"},
        {"Trondheim", 10.40, 63.43, 1660.6, "Denmark-Norway"},
        {"Steinkjer", 11.50, 64.01, 1659.0, "Sweden"},
        {"Bergen", 5.32, 60.39, 1659.0, "Denmark-Norway"},
        {"Östersund", 14.64, 63.18, 1600.0, "Denmark-Norway"},
        {"Östersund", 14.64, 63.18, 1645.5, "Denmark-Norway"},
        {"Östersund", 14.64, 63.18, 1646.0, "Sweden"},
        {"Östersund", 14.64, 63.18, 1659.0, "Sweden"},
        {"Sveg", 14.36, 62.03, 1600.0, "Denmark-Norway"},
        {"Sveg", 14.36, 62.03, 1646.0, "Sweden"},
        {"Sundsvall", 17.31, 62.39, 1600.0, "Sweden"},
        {"Östersund", 14.64, 63.18, 1492.0, "Denmark-Norway"},
        // Bornholm Swedish from Roskilde until its islanders rose in December 1658.
        {"Rønne", 14.70, 55.10, 1657.0, "Denmark-Norway"},
        {"Rønne", 14.70, 55.10, 1658.5, "Sweden"},
        {"Rønne", 14.70, 55.10, 1659.5, "Denmark-Norway"},
        // Latgale Russian from the first partition of Poland; Courland stays the Commonwealth's vassal.
        {"Rēzekne", 27.33, 56.51, 1771.0, "Poland-Lithuania"},
        {"Rēzekne", 27.33, 56.51, 1773.0, "Russian Empire"},
        {"Rēzekne", 27.33, 56.51, 1790.0, "Russian Empire"},
        {"Ludza", 27.72, 56.55, 1780.0, "Russian Empire"},
        {"Preiļi", 26.72, 56.29, 1780.0, "Russian Empire"},
        {"Varakļāni", 26.75, 56.61, 1700.0, "Poland-Lithuania"},
        {"Varakļāni", 26.75, 56.61, 1780.0, "Russian Empire"},
        {"Jelgava", 23.72, 56.65, 1780.0, "Poland"},
        {"Riga", 24.10, 56.95, 1650.0, "Sweden"},
        {"Madona", 26.22, 56.85, 1700.0, "Sweden"},
        {"Madona", 26.22, 56.85, 1780.0, "Russian Empire"},
        // Nöteborg Swedish from the Treaty of Stolbovo until Peter I takes it in October 1702, half a
        // year before Nyenskans at the mouth of the Neva.
        {"Nöteborg", 31.03, 59.95, 1616.0, "Tsardom of Russia"},
        {"Nöteborg", 31.03, 59.95, 1618.0, "Sweden"},
        {"Nöteborg", 31.03, 59.95, 1702.5, "Sweden"},
        {"Nöteborg", 31.03, 59.95, 1703.0, "Tsardom of Russia"},
        {"Nyenskans", 30.40, 59.95, 1703.0, "Sweden"},
        {"Nyenskans", 30.40, 59.95, 1703.5, "Tsardom of Russia"},
        // Jaén Nasrid until 1246, Córdoba and Baeza Castilian before.
        {"Jaén", -3.79, 37.77, 1240.0, "Emirate of Granada"},
        {"Jaén", -3.79, 37.77, 1246.5, "Castile"},
        {"Córdoba", -4.78, 37.88, 1240.0, "Castile"},
        {"Baeza", -3.47, 37.99, 1240.0, "Castile"},
        // Montferrat the Gonzagas' from 1536, Savoy's from 1708; Alessandria Milan's, Asti Savoy's,
        // Ovada Genoa's.
        {"Casale Monferrato", 8.45, 45.13, 1537.0, "Mantua"},
        {"Casale Monferrato", 8.45, 45.13, 1600.0, "Mantua"},
        {"Casale Monferrato", 8.45, 45.13, 1700.0, "Mantua"},
        {"Casale Monferrato", 8.45, 45.13, 1709.0, "Savoy-Piedmont"},
        {"Alessandria", 8.61, 44.91, 1600.0, "Duchy of Milan"},
        {"Asti", 8.21, 44.90, 1600.0, "Duchy of Savoy"},
        {"Acqui", 8.47, 44.68, 1600.0, "Mantua"},
        {"Acqui", 8.47, 44.68, 1720.0, "Savoy-Piedmont"},
        {"Ovada", 8.64, 44.64, 1600.0, "Republic of Genoa"},
        // Before the Gonzagas Montferrat was the Palaiologoi's until the last of them died (April 1533),
        // then held by the Emperor; Asti French until the Peace of Cambrai (August 1529), then the
        // Emperor's; Turin Savoy's, Alessandria Milan's and Ovada Genoa's beside them.
        {"Casale Monferrato", 8.45, 45.13, 1500.0, "Marquisate of Montferrat"},
        {"Casale Monferrato", 8.45, 45.13, 1520.0, "Marquisate of Montferrat"},
        {"Casale Monferrato", 8.45, 45.13, 1530.0, "Marquisate of Montferrat"},
        {"Casale Monferrato", 8.45, 45.13, 1533.2, "Marquisate of Montferrat"},
        {"Casale Monferrato", 8.45, 45.13, 1533.3, "Holy Roman Empire"},
        {"Casale Monferrato", 8.45, 45.13, 1536.7, "Holy Roman Empire"},
        {"Casale Monferrato", 8.45, 45.13, 1536.8, "Mantua"},
        {"Moncalvo", 8.27, 45.05, 1520.0, "Marquisate of Montferrat"},
        {"Acqui", 8.47, 44.68, 1500.0, "Marquisate of Montferrat"},
        {"Acqui", 8.47, 44.68, 1530.0, "Marquisate of Montferrat"},
        {"Acqui", 8.47, 44.68, 1535.0, "Holy Roman Empire"},
        {"Asti", 8.21, 44.90, 1500.0, "France"},
        {"Asti", 8.21, 44.90, 1520.0, "France"},
        {"Asti", 8.21, 44.90, 1529.4, "France"},
        {"Asti", 8.21, 44.90, 1529.5, "Holy Roman Empire"},
        {"Turin", 7.68, 45.07, 1520.0, "Duchy of Savoy"},
        {"Alessandria", 8.61, 44.91, 1530.0, "Duchy of Milan"},
        {"Ovada", 8.64, 44.64, 1530.0, "Republic of Genoa"},
        // Modena the Pope's from August 1510 until the Este took it back in June 1527, Reggio until
        // September 1523; Mantua the Gonzagas' and Bologna the Pope's beside them.
        {"Modena", 10.93, 44.65, 1510.5, "Modena"},
        {"Modena", 10.93, 44.65, 1510.6, "Papal States"},
        {"Modena", 10.93, 44.65, 1516.0, "Papal States"},
        {"Modena", 10.93, 44.65, 1525.0, "Papal States"},
        {"Modena", 10.93, 44.65, 1527.3, "Papal States"},
        {"Modena", 10.93, 44.65, 1527.4, "Modena"},
        {"Reggio Emilia", 10.63, 44.70, 1500.0, "Modena"},
        {"Reggio Emilia", 10.63, 44.70, 1516.0, "Papal States"},
        {"Reggio Emilia", 10.63, 44.70, 1523.6, "Papal States"},
        {"Reggio Emilia", 10.63, 44.70, 1523.7, "Modena"},
        {"Reggio Emilia", 10.63, 44.70, 1525.0, "Modena"},
        {"Mantua", 10.79, 45.16, 1520.0, "Mantua"},
        {"Bologna", 11.34, 44.49, 1520.0, "Papal States"},
        // Ferrara the Este's duchy from April 1471 until Clement VIII took it in January 1598, with
        // Comacchio; Bologna and Cento beside it the Pope's. Parma and Piacenza French until June
        // 1512, the Pope's until Marignano, French again until November 1521, the Pope's until Paul
        // III made them the Farnese's duchy in August 1545.
        {"Ferrara", 11.62, 44.84, 1450.0, "Papal States"},
        {"Ferrara", 11.62, 44.84, 1471.1, "Papal States"},
        {"Ferrara", 11.62, 44.84, 1471.2, "Modena"},
        {"Ferrara", 11.62, 44.84, 1492.5, "Modena"},
        {"Ferrara", 11.62, 44.84, 1500.0, "Modena"},
        {"Ferrara", 11.62, 44.84, 1520.0, "Modena"},
        {"Ferrara", 11.62, 44.84, 1550.0, "Modena"},
        {"Ferrara", 11.62, 44.84, 1597.9, "Modena"},
        {"Ferrara", 11.62, 44.84, 1598.0, "Papal States"},
        {"Ferrara", 11.62, 44.84, 1600.0, "Papal States"},
        {"Comacchio", 12.18, 44.69, 1520.0, "Modena"},
        {"Comacchio", 12.18, 44.69, 1600.0, "Papal States"},
        {"Bologna", 11.34, 44.49, 1500.0, "Papal States"},
        {"Bologna", 11.34, 44.49, 1550.0, "Papal States"},
        {"Cento", 11.29, 44.73, 1520.0, "Papal States"},
        {"Parma", 10.33, 44.80, 1510.0, "France"},
        {"Parma", 10.33, 44.80, 1512.4, "Papal States"},
        {"Parma", 10.33, 44.80, 1515.6, "Papal States"},
        {"Parma", 10.33, 44.80, 1515.7, "France"},
        {"Parma", 10.33, 44.80, 1521.7, "France"},
        {"Parma", 10.33, 44.80, 1521.8, "Papal States"},
        {"Parma", 10.33, 44.80, 1525.0, "Papal States"},
        {"Parma", 10.33, 44.80, 1530.0, "Papal States"},
        {"Parma", 10.33, 44.80, 1545.5, "Papal States"},
        {"Parma", 10.33, 44.80, 1545.6, "Parma"},
        {"Parma", 10.33, 44.80, 1600.0, "Parma"},
        {"Piacenza", 9.69, 45.05, 1513.0, "Papal States"},
        {"Piacenza", 9.69, 45.05, 1518.0, "France"},
        {"Piacenza", 9.69, 45.05, 1540.0, "Papal States"},
        {"Piacenza", 9.69, 45.05, 1600.0, "Parma"},
        // Piacenza held for the Emperor from Pier Luigi Farnese's murder (September 1547) until the
        // Treaty of Ghent gave it back to Ottavio Farnese (September 1556); Parma and Fidenza stayed
        // the Farnese's.
        {"Piacenza", 9.69, 45.05, 1470.0, "Duchy of Milan"},
        {"Piacenza", 9.69, 45.05, 1500.0, "France"},
        {"Piacenza", 9.69, 45.05, 1547.5, "Parma"},
        {"Piacenza", 9.69, 45.05, 1547.6, "Duchy of Milan"},
        {"Piacenza", 9.69, 45.05, 1550.0, "Duchy of Milan"},
        {"Piacenza", 9.69, 45.05, 1556.6, "Duchy of Milan"},
        {"Piacenza", 9.69, 45.05, 1556.7, "Parma"},
        {"Piacenza", 9.69, 45.05, 1700.0, "Parma"},
        {"Castell'Arquato", 9.87, 44.85, 1550.0, "Duchy of Milan"},
        {"Bobbio", 9.39, 44.77, 1550.0, "Duchy of Milan"},
        {"Parma", 10.33, 44.80, 1550.0, "Parma"},
        {"Fidenza", 10.06, 44.87, 1550.0, "Parma"},
        {"Milan", 9.19, 45.46, 1513.0, "Duchy of Milan"},
        {"Milan", 9.19, 45.46, 1530.0, "Duchy of Milan"},
        {"Modena", 10.93, 44.65, 1600.0, "Modena"},
        {"Reggio Emilia", 10.63, 44.70, 1550.0, "Modena"},
        {"Mantua", 10.79, 45.16, 1550.0, "Mantua"},
        // The Banat beside the Tisza Ottoman until 1716 and in occupied Serbia from 1941, the Bačka
        // across the river Habsburg from Karlowitz and Hungarian from 1941.
        {"Novi Kneževac", 20.10, 46.05, 1710.0, "Ottoman Empire"},
        {"Novi Kneževac", 20.10, 46.05, 1717.0, "Habsburg Monarchy"},
        {"Novi Kneževac", 20.10, 46.05, 1942.0, "Serbia (German occupation)"},
        {"Bačka Topola", 19.63, 45.81, 1710.0, "Habsburg Monarchy"},
        {"Bačka Topola", 19.63, 45.81, 1942.0, "Hungary"},
        {"Zrenjanin", 20.39, 45.38, 1942.0, "Serbia (German occupation)"},
        {"Kikinda", 20.46, 45.83, 1942.0, "Serbia (German occupation)"},
        {"Zrenjanin", 20.39, 45.38, 1946.0, "Yugoslavia"},
        {"Novi Sad", 19.84, 45.25, 1942.0, "Hungary"},
        // Erzincan and Bayburt, Timur's vassal Mutahharten's in 1400 (Bayezid I held Erzincan only in
        // 1401-1402), the Qara Qoyunlu's with Erzurum and Mush from Sardrud, then the Aq Qoyunlu's and
        // the Safavids', and Ottoman only after Chaldiran; Sivas Ottoman, Trebizond its own until 1461.
        {"Erzincan", 39.49, 39.75, 1400.5, "Timurid Empire"},
        {"Erzincan", 39.49, 39.75, 1408.2, "Timurid Empire"},
        {"Erzincan", 39.49, 39.75, 1408.3, "Qara Qoyunlu"},
        {"Erzincan", 39.49, 39.75, 1460.5, "Qara Qoyunlu"},
        {"Erzincan", 39.49, 39.75, 1480.5, "Aq Qoyunlu"},
        {"Bayburt", 40.23, 40.26, 1420.5, "Qara Qoyunlu"},
        {"Bayburt", 40.23, 40.26, 1492.0, "Aq Qoyunlu"},
        {"Bayburt", 40.23, 40.26, 1500.0, "Aq Qoyunlu"},
        {"İspir", 40.99, 40.48, 1460.5, "Qara Qoyunlu"},
        {"İspir", 40.99, 40.48, 1500.0, "Aq Qoyunlu"},
        {"Erzincan", 39.49, 39.75, 1510.0, "Safavid Empire"},
        {"Erzincan", 39.49, 39.75, 1514.5, "Safavid Empire"},
        {"Erzincan", 39.49, 39.75, 1514.6, "Ottoman Empire"},
        {"Erzurum", 41.27, 39.90, 1408.2, "Timurid Empire"},
        {"Erzurum", 41.27, 39.90, 1408.3, "Qara Qoyunlu"},
        {"Mush", 41.49, 38.75, 1460.5, "Qara Qoyunlu"},
        {"Erzurum", 41.27, 39.90, 1467.8, "Aq Qoyunlu"},
        {"Sivas", 37.02, 39.75, 1460.5, "Ottoman Empire"},
        {"Trabzon", 39.72, 41.00, 1460.5, "Empire of Trebizond"},
        {"Diyarbakır", 40.22, 37.91, 1460.5, "Aq Qoyunlu"},
        // Kartli with Gori, Kakheti with the Iori plateau and Hereti by Zaqatala, and Samtskhe with Tao and
        // Ardahan Georgian from Timur to Chaldiran; Ganja, Erivan and Kars the Turkmens'.
        {"Sighnaghi", 45.92, 41.62, 1400.5, "Georgia"},
        {"Sighnaghi", 45.92, 41.62, 1460.5, "Georgia"},
        {"Sighnaghi", 45.92, 41.62, 1492.0, "Georgia"},
        {"Iori plateau", 45.64, 41.60, 1400.5, "Georgia"},
        {"Iori plateau", 45.64, 41.60, 1460.5, "Georgia"},
        {"Iori plateau", 45.64, 41.60, 1500.0, "Georgia"},
        {"Zaqatala", 46.62, 41.67, 1420.5, "Georgia"},
        {"Zaqatala", 46.62, 41.67, 1460.5, "Georgia"},
        {"Zaqatala", 46.62, 41.67, 1510.0, "Georgia"},
        {"Gori", 44.11, 41.98, 1480.5, "Georgia"},
        {"Gori", 44.11, 41.98, 1492.0, "Georgia"},
        {"Gori", 44.11, 41.98, 1516.5, "Georgia"},
        {"Akhaltsikhe", 42.98, 41.64, 1400.5, "Georgia"},
        {"Akhaltsikhe", 42.98, 41.64, 1492.0, "Georgia"},
        {"Akhaltsikhe", 42.98, 41.64, 1530.0, "Georgia"},
        {"Telavi", 45.47, 41.92, 1460.5, "Georgia"},
        {"Oltu", 41.99, 40.54, 1400.5, "Georgia"},
        {"Oltu", 41.99, 40.54, 1460.5, "Georgia"},
        {"Oltu", 41.99, 40.54, 1500.0, "Georgia"},
        {"Ardahan", 42.70, 41.11, 1460.5, "Georgia"},
        {"Ardahan", 42.70, 41.11, 1492.0, "Georgia"},
        {"Shavsheti", 42.17, 41.41, 1460.5, "Georgia"},
        {"Batumi", 41.64, 41.64, 1460.5, "Georgia"},
        {"Kars", 43.09, 40.60, 1492.0, "Aq Qoyunlu"},
        {"Ganja", 46.36, 40.68, 1460.5, "Qara Qoyunlu"},
        {"Ganja", 46.36, 40.68, 1492.0, "Aq Qoyunlu"},
        {"Yerevan", 44.51, 40.18, 1460.5, "Qara Qoyunlu"},
        // The Kumyk plain by Tarki the shamkhals', neither the Aq Qoyunlu's nor, before 1578, the Ottomans'.
        {"Tarki", 47.50, 42.98, 1491.9, "Golden Horde"},
        {"Tarki", 47.50, 42.98, 1492.0, "Unclaimed land"},
        {"Tarki", 47.50, 42.98, 1510.0, "Unclaimed land"},
        {"Tarki", 47.50, 42.98, 1516.5, "Unclaimed land"},
        {"Tarki", 47.50, 42.98, 1530.0, "Unclaimed land"},
        {"Derbent", 48.29, 42.06, 1516.5, "Shirvan"},
        // Djerba and Kerkennah Zirid, not Fatimid, then Norman with the coast of Ifriqiya and Almohad from 1160.
        {"Djerba", 10.88, 33.80, 1100.0, "Zirid emirate"},
        {"Djerba", 10.88, 33.80, 1140.0, "Zirid emirate"},
        {"Djerba", 10.88, 33.80, 1148.4, "Kingdom of Sicily"},
        {"Djerba", 10.88, 33.80, 1159.9, "Kingdom of Sicily"},
        {"Djerba", 10.88, 33.80, 1160.0, "Almohad Caliphate"},
        {"Gabès", 10.10, 33.88, 1100.0, "Zirid emirate"},
        {"Kerkennah", 11.22, 34.76, 1100.0, "Zirid emirate"},
        {"Kerkennah", 11.22, 34.76, 1150.5, "Kingdom of Sicily"},
        {"Kerkennah", 11.22, 34.76, 1160.0, "Almohad Caliphate"},
        // Georgia's kingdoms between the Safavids and the Ottomans: Georgian on the maps of 1530 to
        // 1783 (Imereti too, which the map of 1530 gave the Khanate of Astrakhan), Ottoman from the
        // Treaty of Constantinople (1590) on the map of 1600.
        {"Tbilisi", 44.79, 41.72, 1530.0, "Georgia"},
        {"Kutaisi", 42.70, 42.27, 1530.0, "Georgia"},
        {"Batumi", 41.64, 41.64, 1530.0, "Georgia"},
        {"Sighnaghi", 45.92, 41.62, 1530.0, "Georgia"},
        {"Tusheti", 45.55, 42.21, 1530.0, "Georgia"},
        {"Iori plateau", 45.64, 41.60, 1530.0, "Georgia"},
        {"Iori plateau", 45.64, 41.60, 1783.5, "Georgia"},
        {"Tusheti", 45.55, 42.21, 1700.0, "Georgia"},
        {"Tusheti", 45.55, 42.21, 1783.5, "Georgia"},
        {"Tbilisi", 44.79, 41.72, 1590.1, "Georgia"},
        {"Tbilisi", 44.79, 41.72, 1590.2, "Ottoman Empire"},
        {"Kutaisi", 42.70, 42.27, 1620.0, "Georgia"},
        {"Tbilisi", 44.79, 41.72, 1660.0, "Georgia"},
        {"Kutaisi", 42.70, 42.27, 1700.0, "Georgia"},
        {"Tbilisi", 44.79, 41.72, 1783.5, "Georgia"},
        {"Kutaisi", 42.70, 42.27, 1783.5, "Georgia"},
        {"Yerevan", 44.51, 40.18, 1530.0, "Safavid Empire"},
        {"Derbent", 48.29, 42.06, 1530.0, "Shirvan"},
        // The lower Volga and the North Caucasus: the khanate of Astrakhan on the Volga until Muscovy
        // took it (1556), the Circassians, Kabardians and Ossetians under no state; the neighbours keep
        // their holders.
        {"Astrakhan", 48.03, 46.35, 1530.5, "Khanate of Astrakhan"},
        {"Astrakhan", 48.03, 46.35, 1556.5, "Khanate of Astrakhan"},
        {"Astrakhan", 48.03, 46.35, 1600.5, "Tsardom of Russia"},
        {"Elista", 44.27, 46.31, 1530.5, "Nogai Horde"},
        {"Krasnodar", 38.98, 45.04, 1492.5, "Unclaimed land"},
        {"Krasnodar", 38.98, 45.04, 1530.5, "Unclaimed land"},
        {"Maykop", 40.10, 44.61, 1500.5, "Unclaimed land"},
        {"Maykop", 40.10, 44.61, 1550.5, "Unclaimed land"},
        {"Sukhumi", 41.02, 43.00, 1500.5, "Unclaimed land"},
        {"Sochi", 39.73, 43.60, 1530.5, "Unclaimed land"},
        {"Stavropol", 41.97, 45.04, 1530.5, "Unclaimed land"},
        {"Nalchik", 43.61, 43.49, 1492.5, "Unclaimed land"},
        {"Nalchik", 43.61, 43.49, 1530.5, "Unclaimed land"},
        {"Vladikavkaz", 44.68, 43.02, 1500.5, "Unclaimed land"},
        {"Pyatigorsk", 43.06, 44.04, 1560.5, "Unclaimed land"},
        {"Grozny", 45.69, 43.32, 1530.5, "Unclaimed land"},
        {"Kizlyar", 46.71, 43.85, 1550.5, "Unclaimed land"},
        {"Anapa", 37.32, 44.89, 1530.5, "Crimean Khanate"},
        {"Azov", 39.42, 47.11, 1530.5, "Ottoman Empire"},
        {"Kazan", 49.10, 55.79, 1530.5, "Khanate of Kazan"},
        {"Derbent", 48.29, 42.06, 1500.5, "Shirvan"},
        {"Derbent", 48.29, 42.06, 1550.5, "Safavid Empire"},
        {"Kutaisi", 42.70, 42.27, 1500.5, "Georgia"},
        {"Kutaisi", 42.70, 42.27, 1560.5, "Georgia"},
        {"Tbilisi", 44.79, 41.72, 1550.5, "Georgia"},
        // The Duchy of Brunswick-Wolfenbüttel a state of its own, Westphalian from 1807 to 1813,
        // a member of the German Empire from 1871; Prussian Magdeburg and Halberstadt to the
        // east and Hanoverian land to the west and north keep their holders.
        {"Brunswick", 10.52, 52.27, 1715.0, "Brunswick"},
        {"Brunswick", 10.52, 52.27, 1790.0, "Brunswick"},
        {"Wolfenbüttel", 10.54, 52.16, 1800.0, "Brunswick"},
        {"Brunswick", 10.52, 52.27, 1807.5, "Brunswick"},
        {"Brunswick", 10.52, 52.27, 1807.6, "Kingdom of Westphalia"},
        {"Helmstedt", 11.01, 52.23, 1813.7, "Kingdom of Westphalia"},
        {"Helmstedt", 11.01, 52.23, 1813.8, "Brunswick"},
        {"Brunswick", 10.52, 52.27, 1815.0, "Brunswick"},
        {"Wolfenbüttel", 10.54, 52.16, 1850.0, "Brunswick"},
        {"Brunswick", 10.52, 52.27, 1870.9, "Brunswick"},
        {"Brunswick", 10.52, 52.27, 1871.0, "German Empire"},
        {"Magdeburg", 11.63, 52.13, 1800.0, "Prussia"},
        {"Magdeburg", 11.63, 52.13, 1850.0, "Prussia"},
        {"Halberstadt", 11.05, 51.90, 1790.0, "Prussia"},
        {"Halberstadt", 11.05, 51.90, 1850.0, "Prussia"},
        {"Peine", 10.23, 52.32, 1850.0, "Hanover"},
        {"Gifhorn", 10.55, 52.48, 1850.0, "Hanover"},
        {"Hanover", 9.73, 52.37, 1850.0, "Hanover"},
        // Western Georgia after Russia annexed Kartli-Kakheti (1801): Mingrelia Georgian under the
        // Dadiani until Russian protection (December 1803), Imereti until Solomon II is deposed and
        // Guria until the Gurieli swears to Russia (February 1810); Kakheti east of the Alazani goes
        // with Tbilisi; Ottoman Akhaltsikhe and Batumi keep their holder.
        {"Kutaisi", 42.70, 42.27, 1800.0, "Georgia"},
        {"Kutaisi", 42.70, 42.27, 1801.7, "Georgia"},
        {"Kutaisi", 42.70, 42.27, 1810.0, "Georgia"},
        {"Kutaisi", 42.70, 42.27, 1810.1, "Russian Empire"},
        {"Sachkhere", 43.40, 42.35, 1801.7, "Georgia"},
        {"Sachkhere", 43.40, 42.35, 1810.1, "Russian Empire"},
        {"Zugdidi", 41.87, 42.51, 1700.0, "Georgia"},
        {"Zugdidi", 41.87, 42.51, 1800.0, "Georgia"},
        {"Zugdidi", 41.87, 42.51, 1801.7, "Georgia"},
        {"Zugdidi", 41.87, 42.51, 1803.8, "Georgia"},
        {"Zugdidi", 41.87, 42.51, 1803.9, "Russian Empire"},
        {"Senaki", 42.07, 42.27, 1803.8, "Georgia"},
        {"Senaki", 42.07, 42.27, 1803.9, "Russian Empire"},
        {"Martvili", 42.38, 42.38, 1803.9, "Russian Empire"},
        {"Ozurgeti", 42.01, 41.92, 1620.0, "Georgia"},
        {"Ozurgeti", 42.01, 41.92, 1800.0, "Georgia"},
        {"Ozurgeti", 42.01, 41.92, 1803.9, "Georgia"},
        {"Ozurgeti", 42.01, 41.92, 1810.0, "Georgia"},
        {"Ozurgeti", 42.01, 41.92, 1810.1, "Russian Empire"},
        {"Lanchkhuti", 42.03, 42.09, 1810.0, "Georgia"},
        {"Lanchkhuti", 42.03, 42.09, 1815.0, "Russian Empire"},
        {"Gori", 44.11, 41.98, 1801.6, "Georgia"},
        {"Gori", 44.11, 41.98, 1801.7, "Russian Empire"},
        {"Telavi", 45.47, 41.92, 1801.7, "Russian Empire"},
        {"Sighnaghi", 45.92, 41.62, 1800.0, "Georgia"},
        {"Sighnaghi", 45.92, 41.62, 1801.6, "Georgia"},
        {"Sighnaghi", 45.92, 41.62, 1801.7, "Russian Empire"},
        {"Tusheti", 45.55, 42.21, 1800.5, "Georgia"},
        {"Tusheti", 45.55, 42.21, 1801.7, "Russian Empire"},
        {"Akhaltsikhe", 42.98, 41.64, 1803.9, "Ottoman Empire"},
        {"Akhaltsikhe", 42.98, 41.64, 1810.1, "Ottoman Empire"},
        {"Batumi", 41.64, 41.64, 1810.1, "Ottoman Empire"},
        // Kemah with Erzincan: Mutahharten's under Timur, the Qara Qoyunlu's from Sardrud, the Aq
        // Qoyunlu's and the Safavids', Ottoman only when Selim I takes it (May 1515); Sivas Ottoman.
        {"Kemah", 38.48, 39.60, 1400.0, "Timurid Empire"},
        {"Kemah", 38.48, 39.60, 1408.2, "Timurid Empire"},
        {"Kemah", 38.48, 39.60, 1408.3, "Qara Qoyunlu"},
        {"Kemah", 38.48, 39.60, 1460.5, "Qara Qoyunlu"},
        {"Kemah", 38.48, 39.60, 1480.0, "Aq Qoyunlu"},
        {"Kemah", 38.48, 39.60, 1500.0, "Aq Qoyunlu"},
        {"Kemah", 38.48, 39.60, 1510.0, "Safavid Empire"},
        {"Kemah", 38.48, 39.60, 1514.6, "Safavid Empire"},
        {"Kemah", 38.48, 39.60, 1515.2, "Safavid Empire"},
        {"Kemah", 38.48, 39.60, 1515.3, "Ottoman Empire"},
        {"Kemah", 38.48, 39.60, 1530.0, "Ottoman Empire"},
        {"Refahiye", 38.77, 39.90, 1450.0, "Qara Qoyunlu"},
        {"Sivas", 37.02, 39.75, 1405.5, "Ottoman Empire"},
        {"Sivas", 37.02, 39.75, 1492.0, "Ottoman Empire"},
        {"Sivas", 37.02, 39.75, 1510.0, "Ottoman Empire"},
        // The Volga delta with Astrakhan the khans of Astrakhan's on the maps of 1492 and 1500, while
        // the Great Horde holds the steppe up the river by Sarai and west of the delta by Elista.
        {"Astrakhan", 48.03, 46.35, 1400.0, "Golden Horde"},
        {"Astrakhan", 48.03, 46.35, 1492.0, "Khanate of Astrakhan"},
        {"Astrakhan", 48.03, 46.35, 1500.0, "Khanate of Astrakhan"},
        {"Astrakhan", 48.03, 46.35, 1502.3, "Khanate of Astrakhan"},
        {"Volga delta", 47.50, 46.00, 1495.0, "Khanate of Astrakhan"},
        {"Volga delta", 47.50, 46.00, 1530.5, "Khanate of Astrakhan"},
        {"Volga delta", 47.50, 46.00, 1556.6, "Tsardom of Russia"},
        {"Sarai", 47.00, 47.50, 1492.0, "Golden Horde"},
        {"Sarai", 47.00, 47.50, 1500.0, "Golden Horde"},
        {"Elista", 44.27, 46.31, 1495.0, "Golden Horde"},
        {"Lagan", 47.37, 45.39, 1495.0, "Golden Horde"},
        // Hanover north of the annexation line of December 1810, from Stolzenau on the Weser to the
        // Elbe above Lauenburg, French with the coast; Hanover, Celle and Uelzen to the south stay
        // Westphalian. Minden Prussian, Westphalian from Tilsit and French with the line; Hildesheim
        // and Goslar Prussian from 1802, Westphalian, Prussian again after Leipzig and Hanoverian
        // by the treaty of May 1815; Meppen the Duke of Arenberg's from the Imperial Recess until
        // the annexation.
        {"Lüneburg", 10.41, 53.25, 1810.0, "Hanover"},
        {"Lüneburg", 10.41, 53.25, 1810.1, "Kingdom of Westphalia"},
        {"Lüneburg", 10.41, 53.25, 1810.8, "Kingdom of Westphalia"},
        {"Lüneburg", 10.41, 53.25, 1810.9, "France"},
        {"Lüneburg", 10.41, 53.25, 1813.7, "France"},
        {"Lüneburg", 10.41, 53.25, 1813.8, "Hanover"},
        {"Lauenburg", 10.56, 53.37, 1810.9, "France"},
        {"Lauenburg", 10.56, 53.37, 1812.5, "France"},
        {"Lauenburg", 10.56, 53.37, 1814.0, "Hanover"},
        {"Nienburg", 9.21, 52.64, 1811.5, "France"},
        {"Harburg", 9.98, 53.46, 1811.5, "France"},
        {"Hanover", 9.73, 52.37, 1812.0, "Kingdom of Westphalia"},
        {"Celle", 10.08, 52.62, 1812.0, "Kingdom of Westphalia"},
        {"Uelzen", 10.56, 52.97, 1812.0, "Kingdom of Westphalia"},
        {"Hamburg", 10.00, 53.55, 1812.0, "France"},
        {"Hamburg", 10.00, 53.55, 1814.0, "France"},
        {"Hamburg", 10.00, 53.55, 1816.0, "Hamburg"},
        {"Minden", 8.92, 52.29, 1800.0, "Prussia"},
        {"Minden", 8.92, 52.29, 1807.5, "Prussia"},
        {"Minden", 8.92, 52.29, 1807.6, "Kingdom of Westphalia"},
        {"Minden", 8.92, 52.29, 1810.8, "Kingdom of Westphalia"},
        {"Minden", 8.92, 52.29, 1810.9, "France"},
        {"Minden", 8.92, 52.29, 1813.8, "Prussia"},
        {"Minden", 8.92, 52.29, 1850.0, "Prussia"},
        {"Hildesheim", 9.95, 52.15, 1802.6, "Prussia"},
        {"Hildesheim", 9.95, 52.15, 1807.5, "Prussia"},
        {"Hildesheim", 9.95, 52.15, 1807.6, "Kingdom of Westphalia"},
        {"Hildesheim", 9.95, 52.15, 1812.0, "Kingdom of Westphalia"},
        {"Hildesheim", 9.95, 52.15, 1813.8, "Prussia"},
        {"Hildesheim", 9.95, 52.15, 1815.3, "Prussia"},
        {"Hildesheim", 9.95, 52.15, 1815.4, "Hanover"},
        {"Hildesheim", 9.95, 52.15, 1850.0, "Hanover"},
        {"Goslar", 10.43, 51.91, 1803.5, "Prussia"},
        {"Goslar", 10.43, 51.91, 1811.5, "Kingdom of Westphalia"},
        {"Goslar", 10.43, 51.91, 1816.0, "Hanover"},
        {"Meppen", 7.29, 52.69, 1803.2, "Duchy of Arenberg"},
        {"Meppen", 7.29, 52.69, 1810.8, "Duchy of Arenberg"},
        {"Meppen", 7.29, 52.69, 1810.9, "France"},
        {"Meppen", 7.29, 52.69, 1815.5, "Hanover"},
        {"Papenburg", 7.40, 53.08, 1806.0, "Duchy of Arenberg"},
        {"Haselünne", 7.48, 52.67, 1808.0, "Duchy of Arenberg"},
        {"Osnabrück", 8.05, 52.28, 1808.0, "Kingdom of Westphalia"},
        {"Lingen", 7.32, 52.52, 1809.0, "Grand Duchy of Berg"},
        // Lucca under an Austrian provisional government from Elisa's flight (March 1814) until the
        // Congress of Vienna makes it a duchy for Maria Luisa of Bourbon (June 1815).
        {"Lucca", 10.50, 43.84, 1814.1, "Principality of Lucca and Piombino"},
        {"Lucca", 10.50, 43.84, 1814.2, "Austrian Empire"},
        {"Lucca", 10.50, 43.84, 1815.3, "Austrian Empire"},
        {"Lucca", 10.50, 43.84, 1815.4, "Duchy of Lucca"},
        {"Viareggio", 10.25, 43.87, 1814.5, "Austrian Empire"},
        {"Pisa", 10.40, 43.72, 1816.0, "Grand Duchy of Tuscany"},
        {"Aleppo", 37.16, 36.20, 1259.9, "Ayyubid Sultanate"},
        {"Aleppo", 37.16, 36.20, 1260.0, "Ilkhanate"},
        {"Damascus", 36.29, 33.51, 1260.0, "Ayyubid Sultanate"},
        {"Damascus", 36.29, 33.51, 1260.1, "Ilkhanate"},
        {"Damascus", 36.29, 33.51, 1260.6, "Ilkhanate"},
        {"Damascus", 36.29, 33.51, 1260.7, "Mamluk Sultanate"},
        {"Aleppo", 37.16, 36.20, 1260.7, "Mamluk Sultanate"},
        {"Caesarea", 34.90, 32.50, 1191.5, "Ayyubid Sultanate"},
        {"Caesarea", 34.90, 32.50, 1191.6, "Kingdom of Jerusalem"},
        {"Caesarea", 34.90, 32.50, 1250.0, "Kingdom of Jerusalem"},
        {"Caesarea", 34.90, 32.50, 1265.2, "Kingdom of Jerusalem"},
        {"Caesarea", 34.90, 32.50, 1265.3, "Mamluk Sultanate"},
        {"Arsuf", 34.82, 32.19, 1200.0, "Kingdom of Jerusalem"},
        {"Jaffa", 34.78, 32.05, 1191.6, "Kingdom of Jerusalem"},
        {"Jaffa", 34.78, 32.05, 1197.6, "Ayyubid Sultanate"},
        {"Jaffa", 34.78, 32.05, 1200.0, "Ayyubid Sultanate"},
        {"Jaffa", 34.78, 32.05, 1204.7, "Kingdom of Jerusalem"},
        {"Jaffa", 34.78, 32.05, 1250.0, "Kingdom of Jerusalem"},
        {"Jaffa", 34.78, 32.05, 1268.0, "Kingdom of Jerusalem"},
        {"Jaffa", 34.78, 32.05, 1268.1, "Mamluk Sultanate"},
        {"Murcia", -1.13, 37.98, 1238.0, "Emirate of Ibn Hud"},
        {"Murcia", -1.13, 37.98, 1243.2, "Emirate of Ibn Hud"},
        {"Murcia", -1.13, 37.98, 1243.3, "Castile"},
        {"Seville", -5.98, 37.39, 1238.0, "Almohad Caliphate"},
        {"Suceava", 26.25, 47.65, 1400.0, "Moldavia"},
        {"Suceava", 26.25, 47.65, 1460.0, "Moldavia"},
        {"Suceava", 26.25, 47.65, 1484.6, "Moldavia"},
        {"Chernivtsi", 25.94, 48.29, 1480.0, "Moldavia"},
        {"Tripoli (Libya)", 13.18, 32.89, 1492.0, "Hafsid Sultanate"},
        {"Tripoli (Libya)", 13.18, 32.89, 1510.4, "Hafsid Sultanate"},
        {"Tripoli (Libya)", 13.18, 32.89, 1510.5, "Aragon"},
        {"Tripoli (Libya)", 13.18, 32.89, 1520.0, "Spain"},
        {"Tripoli (Libya)", 13.18, 32.89, 1530.8, "Knights Hospitaller"},
        {"Tripoli (Libya)", 13.18, 32.89, 1551.6, "Ottoman Empire"},
        {"Misrata", 15.09, 32.38, 1520.0, "Hafsid Sultanate"},
        {"Sirte", 16.59, 31.21, 1500.0, "Hafsid Sultanate"},
        {"Benghazi", 20.07, 32.12, 1500.0, "Mamluk Sultanate"},
        {"Benghazi", 20.07, 32.12, 1520.0, "Ottoman Empire"},
        {"Misrata", 15.09, 32.38, 1560.0, "Ottoman Empire"},
        {"Ravenna", 12.20, 44.42, 1441.0, "Papal States"},
        {"Ravenna", 12.20, 44.42, 1441.1, "Republic of Venice"},
        {"Ravenna", 12.20, 44.42, 1500.0, "Republic of Venice"},
        {"Ravenna", 12.20, 44.42, 1509.4, "Papal States"},
        {"Forlì", 12.04, 44.22, 1470.0, "Papal States"},
        {"Bologna", 11.34, 44.49, 1470.0, "Papal States"},
        {"Tunis", 10.17, 36.80, 1520.0, "Hafsid Sultanate"},
        {"Tripoli (Libya)", 13.18, 32.89, 1229.0, "Hafsid Sultanate"},
        {"Tripoli (Libya)", 13.18, 32.89, 1265.0, "Hafsid Sultanate"},
        {"Tripoli (Libya)", 13.18, 32.89, 1300.0, "Hafsid Sultanate"},
        {"Benghazi", 20.07, 32.12, 1265.0, "Mamluk Sultanate"},
        {"Zadar", 15.23, 44.12, 1202.7, "Croatia"},
        {"Zadar", 15.23, 44.12, 1202.8, "Republic of Venice"},
        {"Zadar", 15.23, 44.12, 1300.0, "Republic of Venice"},
        {"Zadar", 15.23, 44.12, 1358.1, "Hungary"},
        {"Zadar", 15.23, 44.12, 1409.4, "Hungary"},
        {"Zadar", 15.23, 44.12, 1409.5, "Republic of Venice"},
        {"Zadar", 15.23, 44.12, 1492.0, "Republic of Venice"},
        {"Zadar", 15.23, 44.12, 1530.0, "Republic of Venice"},
        {"Zadar", 15.23, 44.12, 1650.0, "Republic of Venice"},
        {"Šibenik", 15.89, 43.73, 1412.7, "Hungary"},
        {"Šibenik", 15.89, 43.73, 1412.8, "Republic of Venice"},
        {"Šibenik", 15.89, 43.73, 1600.0, "Republic of Venice"},
        {"Split", 16.44, 43.51, 1420.3, "Hungary"},
        {"Split", 16.44, 43.51, 1420.4, "Republic of Venice"},
        {"Split", 16.44, 43.51, 1530.0, "Republic of Venice"},
        {"Trogir", 16.25, 43.52, 1450.0, "Republic of Venice"},
        {"Knin", 16.20, 44.04, 1500.0, "Hungary"},
        {"Naxos", 25.45, 37.05, 1250.0, "Latin Empire"},
        {"Naxos", 25.45, 37.05, 1261.5, "Duchy of the Archipelago"},
        {"Naxos", 25.45, 37.05, 1400.0, "Duchy of the Archipelago"},
        {"Naxos", 25.45, 37.05, 1530.0, "Duchy of the Archipelago"},
        {"Naxos", 25.45, 37.05, 1566.3, "Ottoman Empire"},
        {"Paros", 25.15, 37.05, 1450.0, "Duchy of the Archipelago"},
        {"Milos", 24.45, 36.70, 1450.0, "Duchy of the Archipelago"},
        {"Mytilene", 26.55, 39.10, 1355.4, "Byzantine Empire"},
        {"Mytilene", 26.55, 39.10, 1355.5, "Lordship of Lesbos"},
        {"Mytilene", 26.55, 39.10, 1450.0, "Lordship of Lesbos"},
        {"Mytilene", 26.55, 39.10, 1462.6, "Lordship of Lesbos"},
        {"Mytilene", 26.55, 39.10, 1462.7, "Ottoman Empire"},
        {"Argostoli", 20.49, 38.18, 1200.0, "County Palatine of Cephalonia"},
        {"Argostoli", 20.49, 38.18, 1300.0, "County Palatine of Cephalonia"},
        {"Argostoli", 20.49, 38.18, 1479.5, "County Palatine of Cephalonia"},
        {"Argostoli", 20.49, 38.18, 1479.6, "Ottoman Empire"},
        {"Argostoli", 20.49, 38.18, 1500.8, "Ottoman Empire"},
        {"Argostoli", 20.49, 38.18, 1500.9, "Republic of Venice"},
        {"Zakynthos", 20.90, 37.78, 1400.0, "County Palatine of Cephalonia"},
        {"Zakynthos", 20.90, 37.78, 1492.0, "Republic of Venice"},
        {"Lefkada", 20.65, 38.70, 1450.0, "County Palatine of Cephalonia"},
        {"Lefkada", 20.65, 38.70, 1480.0, "Ottoman Empire"},
        {"Murzuq", 13.92, 25.92, 1530.0, "Unclaimed land"},
        {"Sinop", 35.10, 41.95, 1400.0, "Beylik of Candar"},
        {"Kastamonu", 33.78, 41.38, 1400.0, "Ottoman Empire"},
        {"Kastamonu", 33.78, 41.38, 1402.6, "Beylik of Candar"},
        {"Sinop", 35.10, 41.95, 1450.0, "Beylik of Candar"},
        {"Kastamonu", 33.78, 41.38, 1461.4, "Beylik of Candar"},
        {"Kastamonu", 33.78, 41.38, 1461.5, "Ottoman Empire"},
        {"Sinop", 35.10, 41.95, 1461.5, "Ottoman Empire"},
        {"Samsun", 36.33, 41.29, 1450.0, "Ottoman Empire"},
        {"Ankara", 32.85, 39.93, 1450.0, "Ottoman Empire"},
        {"Kastamonu", 33.78, 41.38, 1300.0, "Anatolian beyliks"},
        {"Sinop", 35.10, 41.95, 1279.0, "Sultanate of Rum"},
        {"Methoni", 21.72, 36.90, 1300.0, "Republic of Venice"},
        {"Methoni", 21.72, 36.90, 1450.0, "Republic of Venice"},
        {"Methoni", 21.72, 36.90, 1500.5, "Republic of Venice"},
        {"Methoni", 21.72, 36.90, 1500.6, "Ottoman Empire"},
        {"Koroni", 21.93, 36.85, 1492.0, "Republic of Venice"},
        {"Durrës", 19.47, 41.33, 1400.0, "Republic of Venice"},
        {"Durrës", 19.47, 41.33, 1501.5, "Republic of Venice"},
        {"Durrës", 19.47, 41.33, 1501.6, "Ottoman Empire"},
        {"Ulcinj", 19.21, 41.93, 1520.0, "Republic of Venice"},
        {"Ulcinj", 19.21, 41.93, 1571.6, "Ottoman Empire"},
        {"Kerak", 35.70, 31.18, 1262.0, "Ayyubid Sultanate"},
        {"Kerak", 35.70, 31.18, 1263.3, "Mamluk Sultanate"},
        {"Kerak", 35.70, 31.18, 1255.0, "Ayyubid Sultanate"},
        // The Imperial Recess gives Oldenburg the Münster Ämter of Vechta and Cloppenburg and Hanover's
        // Wildeshausen; French with the rest of the duchy from December 1810 until Leipzig.
        // Hanoverian Diepholz and Osnabrück's Quakenbrück beside them keep their own holders.
        {"Wildeshausen", 8.43, 52.90, 1803.1, "Hanover"},
        {"Wildeshausen", 8.43, 52.90, 1803.2, "Oldenburg"},
        {"Vechta", 8.29, 52.73, 1803.2, "Oldenburg"},
        {"Vechta", 8.29, 52.73, 1808.0, "Oldenburg"},
        {"Vechta", 8.29, 52.73, 1810.8, "Oldenburg"},
        {"Vechta", 8.29, 52.73, 1810.9, "France"},
        {"Vechta", 8.29, 52.73, 1813.7, "France"},
        {"Vechta", 8.29, 52.73, 1813.8, "Oldenburg"},
        {"Vechta", 8.29, 52.73, 1850.0, "Oldenburg"},
        {"Cloppenburg", 8.04, 52.85, 1803.5, "Oldenburg"},
        {"Cloppenburg", 8.04, 52.85, 1810.8, "Oldenburg"},
        {"Cloppenburg", 8.04, 52.85, 1811.5, "France"},
        {"Cloppenburg", 8.04, 52.85, 1814.0, "Oldenburg"},
        {"Cloppenburg", 8.04, 52.85, 1850.0, "Oldenburg"},
        {"Friesoythe", 7.86, 53.02, 1808.0, "Oldenburg"},
        {"Diepholz", 8.37, 52.61, 1808.0, "Hanover"},
        {"Diepholz", 8.37, 52.61, 1810.5, "Kingdom of Westphalia"},
        {"Diepholz", 8.37, 52.61, 1816.0, "Hanover"},
        {"Quakenbrück", 7.96, 52.68, 1808.0, "Kingdom of Westphalia"},
        {"Quakenbrück", 7.96, 52.68, 1850.0, "Hanover"},
        {"Lüneburg", 10.41, 53.25, 1808.0, "Hanover"},
        // Lübbecke lay north of the annexation line of December 1810, from the Ems above Telgte to
        // the mouth of the Werre in the Weser; Bielefeld and Herford to the south stayed Westphalian.
        {"Lübbecke", 8.62, 52.30, 1807.5, "Prussia"},
        {"Lübbecke", 8.62, 52.30, 1807.6, "Kingdom of Westphalia"},
        {"Lübbecke", 8.62, 52.30, 1810.8, "Kingdom of Westphalia"},
        {"Lübbecke", 8.62, 52.30, 1810.9, "France"},
        {"Lübbecke", 8.62, 52.30, 1813.7, "France"},
        {"Lübbecke", 8.62, 52.30, 1813.8, "Prussia"},
        {"Bielefeld", 8.53, 52.02, 1811.5, "Kingdom of Westphalia"},
        {"Herford", 8.67, 52.11, 1812.0, "Kingdom of Westphalia"},
        // Land Hadeln went with Hanover: Prussian in 1806, occupied again after Jena, Westphalian from
        // 1810 and French with the coast from December 1810.
        {"Otterndorf", 8.90, 53.81, 1806.0, "Hanover"},
        {"Otterndorf", 8.90, 53.81, 1806.5, "Prussia"},
        {"Otterndorf", 8.90, 53.81, 1807.0, "Hanover"},
        {"Otterndorf", 8.90, 53.81, 1810.0, "Hanover"},
        {"Otterndorf", 8.90, 53.81, 1810.1, "Kingdom of Westphalia"},
        {"Otterndorf", 8.90, 53.81, 1810.8, "Kingdom of Westphalia"},
        {"Otterndorf", 8.90, 53.81, 1810.9, "France"},
        {"Otterndorf", 8.90, 53.81, 1813.8, "Hanover"},
        {"Stade", 9.48, 53.60, 1810.5, "Kingdom of Westphalia"},
        // Abkhazia the Sultan's through its princes and the garrison of Sukhum-Kale until Russian
        // troops take the fortress (July 1810); the Circassian coast and Mingrelia keep their holders.
        {"Sukhumi", 41.02, 43.00, 1783.0, "Ottoman Empire"},
        {"Sukhumi", 41.02, 43.00, 1800.0, "Ottoman Empire"},
        {"Sukhumi", 41.02, 43.00, 1810.4, "Ottoman Empire"},
        {"Sukhumi", 41.02, 43.00, 1810.5, "Russian Empire"},
        {"Sukhumi", 41.02, 43.00, 1815.0, "Russian Empire"},
        {"Gagra", 40.27, 43.28, 1800.0, "Ottoman Empire"},
        {"Gagra", 40.27, 43.28, 1810.5, "Russian Empire"},
        {"Gudauta", 40.62, 43.11, 1790.0, "Ottoman Empire"},
        {"Tsebelda", 41.27, 43.20, 1800.0, "Ottoman Empire"},
        {"Sochi", 39.73, 43.60, 1815.0, "Unclaimed land"},
        {"Ochamchire", 41.47, 42.71, 1800.0, "Georgia"},
        {"Ochamchire", 41.47, 42.71, 1803.9, "Russian Empire"},
        // The pashalik of Akhaltsikhe Ottoman until the Treaty of Adrianople (1829.7), with Javakheti,
        // Adigeni and Abastumani; Adjara and Shavsheti until the Congress of Berlin; Kartli Georgian.
        {"Akhalkalaki", 43.48, 41.41, 1650.0, "Ottoman Empire"},
        {"Akhalkalaki", 43.48, 41.41, 1783.0, "Ottoman Empire"},
        {"Akhalkalaki", 43.48, 41.41, 1801.7, "Ottoman Empire"},
        {"Akhalkalaki", 43.48, 41.41, 1815.0, "Ottoman Empire"},
        {"Akhalkalaki", 43.48, 41.41, 1829.6, "Ottoman Empire"},
        {"Akhalkalaki", 43.48, 41.41, 1829.7, "Russian Empire"},
        {"Ninotsminda", 43.59, 41.26, 1800.0, "Ottoman Empire"},
        {"Ninotsminda", 43.59, 41.26, 1830.0, "Russian Empire"},
        {"Aspindza", 43.25, 41.57, 1800.0, "Ottoman Empire"},
        {"Atskuri", 43.18, 41.73, 1815.0, "Ottoman Empire"},
        {"Adigeni", 42.70, 41.68, 1700.0, "Ottoman Empire"},
        {"Adigeni", 42.70, 41.68, 1800.0, "Ottoman Empire"},
        {"Adigeni", 42.70, 41.68, 1829.6, "Ottoman Empire"},
        {"Adigeni", 42.70, 41.68, 1829.7, "Russian Empire"},
        {"Abastumani", 42.83, 41.77, 1800.0, "Ottoman Empire"},
        {"Abastumani", 42.83, 41.77, 1829.7, "Russian Empire"},
        {"Keda", 41.94, 41.60, 1783.0, "Ottoman Empire"},
        {"Keda", 41.94, 41.60, 1815.0, "Ottoman Empire"},
        {"Keda", 41.94, 41.60, 1878.4, "Ottoman Empire"},
        {"Keda", 41.94, 41.60, 1878.5, "Russian Empire"},
        {"Shavsheti", 42.20, 41.55, 1800.0, "Ottoman Empire"},
        {"Shavsheti", 42.20, 41.55, 1830.0, "Ottoman Empire"},
        {"Khulo", 42.31, 41.64, 1783.0, "Ottoman Empire"},
        {"Batumi", 41.64, 41.64, 1700.0, "Ottoman Empire"},
        {"Batumi", 41.64, 41.64, 1783.0, "Ottoman Empire"},
        {"Batumi", 41.64, 41.64, 1878.5, "Russian Empire"},
        {"Posof", 42.73, 41.51, 1815.0, "Ottoman Empire"},
        {"Tbilisi", 44.79, 41.72, 1800.0, "Georgia"},
        {"Rustavi", 45.00, 41.55, 1800.0, "Georgia"},
        {"Tsalka", 44.09, 41.60, 1783.0, "Georgia"},
        {"Tsalka", 44.09, 41.60, 1801.7, "Russian Empire"},
        {"Borjomi", 43.39, 41.84, 1800.0, "Georgia"},
        // Dvaleti on the upper Ardon Kartli-Kakheti's until 1801, not Russian; Alagir beyond it Russian.
        {"Dvaleti", 44.00, 42.65, 1783.0, "Georgia"},
        {"Dvaleti", 44.00, 42.65, 1800.0, "Georgia"},
        {"Dvaleti", 44.00, 42.65, 1801.6, "Georgia"},
        {"Dvaleti", 44.00, 42.65, 1801.7, "Russian Empire"},
        {"Alagir", 44.20, 43.00, 1800.0, "Russian Empire"},
        {"Java", 43.93, 42.40, 1800.0, "Georgia"},
        // The free communities of Jar and Belokani no state's until they submit to Russia (April 1803).
        {"Zaqatala", 46.65, 41.63, 1783.0, "Unclaimed land"},
        {"Zaqatala", 46.65, 41.63, 1800.0, "Unclaimed land"},
        {"Zaqatala", 46.65, 41.63, 1803.2, "Unclaimed land"},
        {"Zaqatala", 46.65, 41.63, 1803.3, "Russian Empire"},
        {"Belokani", 46.40, 41.73, 1801.7, "Unclaimed land"},
        {"Belokani", 46.40, 41.73, 1812.0, "Russian Empire"},
        {"Sheki", 47.17, 41.20, 1803.5, "Persia"},
        // Divriği a Mamluk border fortress from Bayezid I's defeat at Ankara until Selim I takes
        // Syria (1516); Sivas and Kangal Ottoman.
        {"Divriği", 38.12, 39.37, 1402.5, "Mamluk Sultanate"},
        {"Divriği", 38.12, 39.37, 1450.0, "Mamluk Sultanate"},
        {"Divriği", 38.12, 39.37, 1492.0, "Mamluk Sultanate"},
        {"Divriği", 38.12, 39.37, 1500.0, "Mamluk Sultanate"},
        {"Divriği", 38.12, 39.37, 1516.6, "Mamluk Sultanate"},
        {"Divriği", 38.12, 39.37, 1516.7, "Ottoman Empire"},
        {"Divriği", 38.12, 39.37, 1530.0, "Ottoman Empire"},
        {"Sivas", 37.02, 39.75, 1450.0, "Ottoman Empire"},
        {"Kangal", 37.39, 39.23, 1500.0, "Ottoman Empire"},
        {"Milan", 9.19, 45.46, 1801.0, "Cisalpine Republic"},
        {"Milan", 9.19, 45.46, 1802.1, "Italian Republic (1802–1805)"},
        {"Bologna", 11.34, 44.49, 1803.0, "Italian Republic (1802–1805)"},
        {"Milan", 9.19, 45.46, 1805.2, "Kingdom of Italy (1805–1814)"},
        {"Sion", 7.36, 46.23, 1802.5, "Helvetic Republic"},
        {"Sion", 7.36, 46.23, 1802.6, "Valais"},
        {"Martigny", 7.07, 46.10, 1805.0, "Valais"},
        {"Sion", 7.36, 46.23, 1810.7, "Valais"},
        {"Sion", 7.36, 46.23, 1810.8, "France"},
        {"Sion", 7.36, 46.23, 1813.9, "France"},
        {"Sion", 7.36, 46.23, 1814.0, "Valais"},
        {"Sion", 7.36, 46.23, 1815.5, "Valais"},
        {"Sion", 7.36, 46.23, 1815.6, "Switzerland"},
        {"Lausanne", 6.63, 46.52, 1805.0, "Swiss Confederacy"},
        {"Lublin", 22.57, 51.25, 1800.0, "Habsburg Monarchy"},
        {"Lublin", 22.57, 51.25, 1808.0, "Austrian Empire"},
        {"Lublin", 22.57, 51.25, 1809.6, "Austrian Empire"},
        {"Lublin", 22.57, 51.25, 1809.7, "Duchy of Warsaw"},
        {"Radom", 21.15, 51.40, 1800.0, "Habsburg Monarchy"},
        {"Radom", 21.15, 51.40, 1808.0, "Austrian Empire"},
        {"Radom", 21.15, 51.40, 1810.0, "Duchy of Warsaw"},
        {"Kielce", 20.63, 50.87, 1808.0, "Austrian Empire"},
        {"Siedlce", 22.26, 52.17, 1808.0, "Austrian Empire"},
        {"Warsaw", 21.01, 52.23, 1800.0, "Prussia"},
        {"Częstochowa", 19.12, 50.81, 1808.0, "Duchy of Warsaw"},
        {"Białystok", 23.16, 53.13, 1800.0, "Prussia"},
        {"Białystok", 23.16, 53.13, 1807.4, "Prussia"},
        {"Białystok", 23.16, 53.13, 1807.5, "Russian Empire"},
        {"Białystok", 23.16, 53.13, 1815.0, "Russian Empire"},
        {"Łomża", 22.07, 53.18, 1800.0, "Prussia"},
        {"Łomża", 22.07, 53.18, 1807.5, "Duchy of Warsaw"},
        {"Suwałki", 22.93, 54.10, 1800.0, "Prussia"},
        {"Suwałki", 22.93, 54.10, 1807.5, "Duchy of Warsaw"},
        {"Marijampolė", 23.35, 54.56, 1810.0, "Duchy of Warsaw"},
        {"Kaunas", 23.90, 54.90, 1810.0, "Russian Empire"},
        {"Grodno", 23.83, 53.68, 1810.0, "Russian Empire"},
        {"Adana", 35.32, 37.00, 1833.2, "Ottoman Empire"},
        {"Adana", 35.32, 37.00, 1833.3, "Egypt"},
        {"Adana", 35.32, 37.00, 1840.9, "Ottoman Empire"},
        {"Aden", 45.0, 12.85, 1838.9, "Yemen"},
        {"Aden", 45.0, 12.85, 1839.0, "Aden (British)"},
        {"Aden", 45.0, 12.85, 1880.0, "Aden (British)"},
        {"Neuchâtel", 6.93, 46.99, 1800.0, "Prussia"},
        {"Neuchâtel", 6.93, 46.99, 1806.1, "Prussia"},
        {"Neuchâtel", 6.93, 46.99, 1806.2, "Principality of Neuchâtel"},
        {"La Chaux-de-Fonds", 6.83, 47.10, 1810.0, "Principality of Neuchâtel"},
        {"Neuchâtel", 6.93, 46.99, 1814.3, "Principality of Neuchâtel"},
        {"Neuchâtel", 6.93, 46.99, 1814.4, "Prussia"},
        {"Neuchâtel", 6.93, 46.99, 1815.0, "Switzerland"},
        {"Yverdon", 6.64, 46.78, 1810.0, "Swiss Confederacy"},
        {"Tarnopol", 25.59, 49.55, 1809.6, "Austrian Empire"},
        {"Tarnopol", 25.59, 49.55, 1809.7, "Russian Empire"},
        {"Chortkiv", 25.80, 49.02, 1810.0, "Russian Empire"},
        {"Tarnopol", 25.59, 49.55, 1815.0, "Austrian Empire"},
        {"Lviv", 24.03, 49.84, 1810.0, "Austrian Empire"},
        {"Brody", 25.15, 50.08, 1810.0, "Austrian Empire"},
        {"Vranje", 21.90, 42.55, 1878.4, "Ottoman Empire"},
        {"Vranje", 21.90, 42.55, 1878.5, "Serbia"},
        {"Vranje", 21.90, 42.55, 1880.0, "Serbia"},
        {"Vranje", 21.90, 42.55, 1900.0, "Serbia"},
        {"Bujanovac", 21.77, 42.46, 1880.0, "Ottoman Empire"},
        {"Preševo", 21.65, 42.31, 1880.0, "Ottoman Empire"},
        {"Elba", 10.31, 42.81, 1814.2, "France"},
        {"Elba", 10.31, 42.81, 1814.3, "Principality of Elba"},
        {"Elba", 10.31, 42.81, 1815.0, "Principality of Elba"},
        {"Elba", 10.31, 42.81, 1815.1, "Grand Duchy of Tuscany"},
        {"Sanaa", 44.21, 15.35, 1815.0, "Yemen"},
        {"Sanaa", 44.21, 15.35, 1872.2, "Yemen"},
        {"Sanaa", 44.21, 15.35, 1872.3, "Ottoman Empire"},
        {"Taiz", 44.02, 13.58, 1872.2, "Yemen"},
        {"Taiz", 44.02, 13.58, 1872.3, "Ottoman Empire"},
        {"Aden", 45.0, 12.85, 1872.3, "Aden (British)"},
        // The First Balkan War as it was fought: the allies hold their conquests from the autumn of
        // 1912, Ioannina and Adrianople from their fall in March 1913, Shkodër Ottoman until April.
        {"Thessaloniki", 22.94, 40.64, 1912.7, "Ottoman Empire"},
        {"Thessaloniki", 22.94, 40.64, 1912.8, "Greece"},
        {"Skopje", 21.43, 42.00, 1912.8, "Serbia"},
        {"Kavala", 24.40, 40.94, 1912.8, "Bulgaria"},
        {"Ioannina", 20.85, 39.67, 1913.0, "Ottoman Empire"},
        {"Ioannina", 20.85, 39.67, 1913.1, "Greece"},
        {"Edirne", 26.56, 41.68, 1913.2, "Bulgaria"},
        {"Shkodër", 19.51, 42.07, 1900.0, "Ottoman Empire"},
        {"Shkodër", 19.51, 42.07, 1913.3, "Ottoman Empire"},
        {"Shkodër", 19.51, 42.07, 1913.4, "Albania"},
        // The occupations of 1914-1918.
        {"Brussels", 4.35, 50.85, 1914.5, "Belgium"},
        {"Brussels", 4.35, 50.85, 1914.6, "Belgium (German occupation)"},
        {"Brussels", 4.35, 50.85, 1918.8, "Belgium"},
        {"Belgrade", 20.46, 44.82, 1915.7, "Serbia"},
        {"Belgrade", 20.46, 44.82, 1915.8, "Serbia (Austro-Hungarian occupation)"},
        {"Belgrade", 20.46, 44.82, 1918.8, "Serbia"},
        {"Niš", 21.90, 43.32, 1916.0, "Serbia (Bulgarian occupation)"},
        {"Niš", 21.90, 43.32, 1918.7, "Serbia"},
        {"Cetinje", 18.92, 42.39, 1916.0, "Montenegro (Austro-Hungarian occupation)"},
        {"Cetinje", 18.92, 42.39, 1918.8, "Montenegro"},
        {"Dobrich", 27.83, 43.57, 1916.7, "Bulgaria"},
        {"Dobrich", 27.83, 43.57, 1918.9, "Romania"},
        {"Bucharest", 26.10, 44.43, 1916.8, "Romania"},
        {"Bucharest", 26.10, 44.43, 1916.9, "Romania (German occupation)"},
        {"Bucharest", 26.10, 44.43, 1918.8, "Romania"},
        {"Iași", 27.59, 47.16, 1917.0, "Romania"},
        // Batumi and Ardahan between the Ottomans and Georgia.
        {"Batumi", 41.66, 41.62, 1918.3, "Ottoman Empire"},
        {"Batumi", 41.66, 41.62, 1918.9, "Georgia"},
        {"Ardahan", 42.70, 41.11, 1919.3, "Georgia"},
        {"Ardahan", 42.70, 41.11, 1921.1, "Ottoman Empire"},
        // Transnistria under Romania, 1941-1944.
        {"Tiraspol", 29.64, 46.84, 1941.5, "Soviet Union"},
        {"Tiraspol", 29.64, 46.84, 1941.6, "Transnistria Governorate"},
        {"Odesa", 30.73, 46.48, 1941.6, "Soviet Union"},
        {"Odesa", 30.73, 46.48, 1941.7, "Transnistria Governorate"},
        {"Tiraspol", 29.64, 46.84, 1944.2, "Soviet Union"},
        // The German advance in the east: Russian Poland from August 1915, Lithuania from
        // September, Riga from September 1917, Latvia and Belarus from February 1918.
        {"Warsaw", 21.01, 52.23, 1915.4, "Russian Empire"},
        {"Warsaw", 21.01, 52.23, 1915.5, "Poland (Central Powers' occupation)"},
        {"Białystok", 23.16, 53.13, 1918.5, "Poland (Central Powers' occupation)"},
        {"Kaunas", 23.90, 54.90, 1915.6, "Russian Empire"},
        {"Kaunas", 23.90, 54.90, 1915.7, "Lithuania (German occupation)"},
        {"Riga", 24.10, 56.95, 1917.5, "Russian Empire"},
        {"Riga", 24.10, 56.95, 1917.6, "Latvia (German occupation)"},
        {"Daugavpils", 26.53, 55.87, 1918.1, "Latvia (German occupation)"},
        {"Minsk", 27.56, 53.90, 1918.0, "Soviet Russia"},
        {"Minsk", 27.56, 53.90, 1918.1, "Belarus (German occupation)"},
        {"Minsk", 27.56, 53.90, 1918.9, "Soviet Russia"},
        {"Vitebsk", 30.20, 55.19, 1918.5, "Soviet Russia"},
        {"Grodno", 23.83, 53.68, 1919.0, "Belarus (German occupation)"},
        {"Grodno", 23.83, 53.68, 1919.1, "Poland"},
        {"Lutsk", 25.33, 50.75, 1918.5, "Ukraine"},
        // The Italian Social Republic behind the front, from September 1943 to April 1945.
        {"Milan", 9.19, 45.46, 1943.6, "Italy"},
        {"Milan", 9.19, 45.46, 1943.7, "Italian Social Republic"},
        {"Milan", 9.19, 45.46, 1945.2, "Italian Social Republic"},
        {"Milan", 9.19, 45.46, 1945.3, "Italy"},
        {"Naples", 14.27, 40.85, 1943.7, "Italy"},
        {"Rome", 12.50, 41.90, 1944.3, "Italian Social Republic"},
        {"Rome", 12.50, 41.90, 1944.4, "Italy"},
        {"Florence", 11.25, 43.77, 1944.5, "Italian Social Republic"},
        {"Florence", 11.25, 43.77, 1944.6, "Italy"},
        {"Bologna", 11.34, 44.49, 1944.8, "Italian Social Republic"},
        {"Cagliari", 9.11, 39.22, 1944.0, "Italy"},
        // The land east of the Dniester above Tiraspol is Moldova's, not Ukraine's.
        {"Transnistria by Tiraspol", 29.60, 47.05, 1991.8, "Soviet Union"},
        {"Transnistria by Tiraspol", 29.60, 47.05, 1992.0, "Moldova"},
        // The fronts of the Spanish Civil War: the rebels' zone from July 1936, the north taken in
        // 1937, Catalonia in January 1939, Madrid and Valencia at the end in March 1939.
        {"Burgos", -3.70, 42.34, 1936.4, "Spain"},
        {"Burgos", -3.70, 42.34, 1936.5, "Nationalist Spain"},
        {"Seville", -5.98, 37.39, 1936.5, "Nationalist Spain"},
        {"Córdoba", -4.78, 37.88, 1936.5, "Nationalist Spain"},
        {"Ávila", -4.70, 40.66, 1936.5, "Nationalist Spain"},
        {"Madrid", -3.70, 40.42, 1936.5, "Spain"},
        {"Badajoz", -6.97, 38.88, 1936.5, "Spain"},
        {"Badajoz", -6.97, 38.88, 1936.6, "Nationalist Spain"},
        {"San Sebastián", -1.98, 43.32, 1936.6, "Spain"},
        {"San Sebastián", -1.98, 43.32, 1936.7, "Nationalist Spain"},
        {"Málaga", -4.42, 36.72, 1937.0, "Spain"},
        {"Málaga", -4.42, 36.72, 1937.1, "Nationalist Spain"},
        {"Bilbao", -2.93, 43.26, 1937.3, "Spain"},
        {"Bilbao", -2.93, 43.26, 1937.4, "Nationalist Spain"},
        {"Oviedo", -5.85, 43.36, 1937.7, "Spain"},
        {"Oviedo", -5.85, 43.36, 1937.8, "Nationalist Spain"},
        {"Burgos", -3.70, 42.34, 1938.0, "Nationalist Spain"},
        {"Barcelona", 2.17, 41.39, 1938.9, "Spain"},
        {"Barcelona", 2.17, 41.39, 1939.0, "Nationalist Spain"},
        {"Valencia", -0.38, 39.47, 1939.1, "Spain"},
        {"Burgos", -3.70, 42.34, 1939.2, "Spain"},
        // The Western Front: Lille and the north-east behind the German lines from October 1914
        // to the Armistice; Dunkirk, Arras, Reims and Verdun on the French side.
        {"Lille", 3.06, 50.63, 1914.6, "France"},
        {"Lille", 3.06, 50.63, 1914.7, "France (German occupation)"},
        {"Lille", 3.06, 50.63, 1918.8, "France"},
        {"Sedan", 4.94, 49.70, 1916.0, "France (German occupation)"},
        {"Saint-Quentin", 3.29, 49.85, 1916.0, "France (German occupation)"},
        {"Dunkirk", 2.38, 51.03, 1916.0, "France"},
        {"Arras", 2.78, 50.29, 1916.0, "France"},
        {"Reims", 4.03, 49.26, 1916.0, "France"},
        {"Verdun", 5.38, 49.16, 1916.0, "France"},
        {"Dunkirk", 2.38, 51.03, 1670.0, "France"},
        {"Lille", 3.06, 50.63, 1670.0, "France"},
        // Friuli behind the Austro-Hungarian lines from Caporetto to Vittorio Veneto.
        {"Udine", 13.23, 46.06, 1917.7, "Italy"},
        {"Udine", 13.23, 46.06, 1917.8, "Italy (Austro-Hungarian occupation)"},
        {"Udine", 13.23, 46.06, 1918.8, "Italy"},
        {"Treviso", 12.24, 45.67, 1918.0, "Italy"},
        // Malatya Ottoman from Bayezid I's conquest (1399), the Mamluks' from his defeat at Ankara until
        // Selim I takes Syria (1516); Elbistan, Darende and Harput keep their holders.
        {"Malatya", 38.31, 38.35, 1400.0, "Ottoman Empire"},
        {"Malatya", 38.31, 38.35, 1402.4, "Ottoman Empire"},
        {"Malatya", 38.31, 38.35, 1402.5, "Mamluk Sultanate"},
        {"Malatya", 38.31, 38.35, 1450.0, "Mamluk Sultanate"},
        {"Malatya", 38.31, 38.35, 1492.0, "Mamluk Sultanate"},
        {"Malatya", 38.31, 38.35, 1500.0, "Mamluk Sultanate"},
        {"Malatya", 38.31, 38.35, 1516.6, "Mamluk Sultanate"},
        {"Malatya", 38.31, 38.35, 1516.7, "Ottoman Empire"},
        {"Malatya", 38.31, 38.35, 1530.0, "Ottoman Empire"},
        {"Akçadağ", 37.97, 38.34, 1500.0, "Mamluk Sultanate"},
        {"Elbistan", 37.19, 38.20, 1500.0, "Ottoman Empire"},
        {"Darende", 37.50, 38.55, 1450.0, "Ottoman Empire"},
        {"Harput", 39.22, 38.70, 1400.0, "Timurid Empire"},
        {"Harput", 39.22, 38.70, 1500.0, "Aq Qoyunlu"},
        {"Adıyaman", 38.28, 37.76, 1500.0, "Mamluk Sultanate"},
        // The khanates of the eastern Caucasus on the map of 1783 under their own name; the khanates
        // of Central Asia keep theirs.
        {"Shamakhi", 48.64, 40.63, 1783.0, "Caucasian khanates"},
        {"Baku", 49.87, 40.41, 1783.0, "Caucasian khanates"},
        {"Ganja", 46.36, 40.68, 1783.0, "Caucasian khanates"},
        {"Yerevan", 44.51, 40.18, 1783.0, "Caucasian khanates"},
        {"Shusha", 46.75, 39.76, 1783.0, "Caucasian khanates"},
        {"Quba", 48.51, 41.36, 1783.0, "Caucasian khanates"},
        {"Derbent", 48.29, 42.06, 1783.0, "Caucasian khanates"},
        {"Shamakhi", 48.64, 40.63, 1800.0, "Persia"},
        {"Tbilisi", 44.79, 41.72, 1783.0, "Georgia"},
        {"Khiva", 60.36, 41.38, 1783.0, "Central Asian khanates"},
        {"Bukhara", 64.42, 39.77, 1783.0, "Central Asian khanates"},
        {"Nukus", 59.60, 42.46, 1783.0, "Central Asian khanates"},
        // Dvaleti Kartli's on the maps of the seventeenth century; Java and Tiflis Georgian with it.
        {"Dvaleti", 44.00, 42.65, 1650.0, "Georgia"},
        {"Dvaleti", 44.00, 42.65, 1700.0, "Georgia"},
        {"Dvaleti", 44.00, 42.65, 1715.0, "Georgia"},
        {"Java", 43.93, 42.40, 1700.0, "Georgia"},
        {"Alagir", 44.20, 43.00, 1700.0, "Unclaimed land"},
        // The Circassian coast and the land south of the Kuban no state's until the Treaty of
        // Adrianople (1829.7); the Russian bank of the Kuban and Abkhazia keep their holders.
        {"Sochi", 39.73, 43.60, 1783.0, "Unclaimed land"},
        {"Sochi", 39.73, 43.60, 1800.0, "Unclaimed land"},
        {"Sochi", 39.73, 43.60, 1829.6, "Unclaimed land"},
        {"Sochi", 39.73, 43.60, 1829.7, "Russian Empire"},
        {"Sochi", 39.73, 43.60, 1880.0, "Russian Empire"},
        {"Krasnaya Polyana", 40.20, 43.68, 1800.0, "Unclaimed land"},
        {"Tuapse", 39.07, 44.10, 1815.0, "Unclaimed land"},
        {"Tuapse", 39.07, 44.10, 1829.7, "Russian Empire"},
        {"Maykop", 40.10, 44.61, 1800.0, "Unclaimed land"},
        {"Maykop", 40.10, 44.61, 1830.0, "Russian Empire"},
        {"Krasnodar", 38.98, 45.04, 1800.0, "Russian Empire"},
        {"Kropotkin", 40.57, 45.44, 1815.0, "Russian Empire"},
        {"Gagra", 40.27, 43.28, 1800.0, "Ottoman Empire"},
        {"Gomel", 30.98, 52.44, 1503.1, "Poland-Lithuania"},
        {"Gomel", 30.98, 52.44, 1503.2, "Grand Duchy of Moscow"},
        {"Gomel", 30.98, 52.44, 1520.0, "Grand Duchy of Moscow"},
        {"Gomel", 30.98, 52.44, 1535.4, "Grand Duchy of Moscow"},
        {"Gomel", 30.98, 52.44, 1535.5, "Poland-Lithuania"},
        {"Gomel", 30.98, 52.44, 1600.0, "Poland-Lithuania"},
        {"Rechytsa", 30.39, 52.36, 1520.0, "Poland-Lithuania"},
        {"Mogilev", 30.33, 53.90, 1520.0, "Poland-Lithuania"},
        {"Orihuela", -0.94, 38.08, 1240.0, "Emirate of Ibn Hud"},
        {"Orihuela", -0.94, 38.08, 1243.2, "Emirate of Ibn Hud"},
        {"Orihuela", -0.94, 38.08, 1243.3, "Castile"},
        {"Orihuela", -0.94, 38.08, 1279.0, "Castile"},
        {"Orihuela", -0.94, 38.08, 1296.2, "Castile"},
        {"Orihuela", -0.94, 38.08, 1296.3, "Aragon"},
        {"Orihuela", -0.94, 38.08, 1310.0, "Aragon"},
        {"Alicante", -0.48, 38.35, 1260.0, "Castile"},
        {"Alicante", -0.48, 38.35, 1310.0, "Aragon"},
        {"Murcia", -1.13, 37.98, 1310.0, "Castile"},
        {"Valencia", -0.38, 39.47, 1260.0, "Aragon"},
        {"Alcoy", -0.47, 38.70, 1260.0, "Aragon"},
        {"Nafplio", 22.80, 37.57, 1380.0, "Principality of Achaea"},
        {"Nafplio", 22.80, 37.57, 1388.8, "Principality of Achaea"},
        {"Nafplio", 22.80, 37.57, 1388.9, "Republic of Venice"},
        {"Nafplio", 22.80, 37.57, 1450.0, "Republic of Venice"},
        {"Nafplio", 22.80, 37.57, 1530.0, "Republic of Venice"},
        {"Nafplio", 22.80, 37.57, 1540.7, "Republic of Venice"},
        {"Nafplio", 22.80, 37.57, 1540.8, "Ottoman Empire"},
        {"Argos", 22.73, 37.63, 1500.0, "Ottoman Empire"},
        {"Tripoli (Morea)", 22.37, 37.51, 1450.0, "Byzantine Empire"},
        {"Nafpaktos", 21.83, 38.39, 1406.9, "Ottoman Empire"},
        {"Nafpaktos", 21.83, 38.39, 1407.0, "Republic of Venice"},
        {"Nafpaktos", 21.83, 38.39, 1492.0, "Republic of Venice"},
        {"Nafpaktos", 21.83, 38.39, 1499.5, "Republic of Venice"},
        {"Nafpaktos", 21.83, 38.39, 1499.6, "Ottoman Empire"},
        {"Patras", 21.73, 38.25, 1450.0, "Byzantine Empire"},
        {"Agrinio", 21.41, 38.62, 1450.0, "Ottoman Empire"},
        {"Béjaïa", 5.08, 36.75, 1300.0, "Hafsid Sultanate"},
        {"Béjaïa", 5.08, 36.75, 1510.0, "Castile"},
        {"Béjaïa", 5.08, 36.75, 1530.0, "Spain"},
        {"Béjaïa", 5.08, 36.75, 1555.6, "Spain"},
        {"Béjaïa", 5.08, 36.75, 1555.7, "Ottoman Empire"},
        {"Jijel", 5.77, 36.82, 1555.7, "Ottoman Empire"},
        {"Tangier", -5.80, 35.78, 1471.5, "Marinid Sultanate"},
        {"Tangier", -5.80, 35.78, 1471.6, "Portugal"},
        {"Tangier", -5.80, 35.78, 1530.0, "Portugal"},
        {"Tangier", -5.80, 35.78, 1580.7, "Spain"},
        {"Tangier", -5.80, 35.78, 1650.0, "Portugal"},
        {"Tangier", -5.80, 35.78, 1661.9, "Portugal"},
        {"Tangier", -5.80, 35.78, 1662.0, "England"},
        {"Tangier", -5.80, 35.78, 1684.0, "England"},
        {"Tangier", -5.80, 35.78, 1684.1, "Morocco"},
        {"Tetouan", -5.37, 35.57, 1500.0, "Wattasid Morocco"},
        {"Ceuta", -5.32, 35.89, 1500.0, "Portugal"},
        // Eastern Anatolia behind the Russian Caucasus front from Erzurum (1916) to the Russian
        // army's collapse (1918), the Russian Empire's own Kars and the Ottoman west untouched.
        {"Erzurum", 41.27, 39.90, 1916.0, "Ottoman Empire"},
        {"Erzurum", 41.27, 39.90, 1916.1, "Eastern Anatolia (Russian occupation)"},
        {"Erzurum", 41.27, 39.90, 1918.0, "Eastern Anatolia (Russian occupation)"},
        {"Erzurum", 41.27, 39.90, 1918.1, "Ottoman Empire"},
        {"Trabzon", 39.72, 41.00, 1916.1, "Ottoman Empire"},
        {"Trabzon", 39.72, 41.00, 1916.2, "Eastern Anatolia (Russian occupation)"},
        {"Trabzon", 39.72, 41.00, 1918.1, "Ottoman Empire"},
        {"Erzincan", 39.49, 39.75, 1916.4, "Ottoman Empire"},
        {"Erzincan", 39.49, 39.75, 1916.5, "Eastern Anatolia (Russian occupation)"},
        {"Van", 43.38, 38.50, 1918.1, "Eastern Anatolia (Russian occupation)"},
        {"Van", 43.38, 38.50, 1918.2, "Ottoman Empire"},
        {"Sivas", 37.01, 39.75, 1917.0, "Ottoman Empire"},
        {"Diyarbakır", 40.22, 37.92, 1917.0, "Ottoman Empire"},
        {"Kars", 43.09, 40.60, 1917.0, "Russian Empire"},
        // The French in Cilicia from the armistice to the evacuation that followed the Ankara
        // agreement, and in Antep from the British handover; the Taurus, Maraş and Syria apart.
        {"Adana", 35.32, 37.00, 1918.8, "Ottoman Empire"},
        {"Adana", 35.32, 37.00, 1918.9, "Cilicia (French occupation)"},
        {"Adana", 35.32, 37.00, 1921.9, "Cilicia (French occupation)"},
        {"Adana", 35.32, 37.00, 1922.0, "Ottoman Empire"},
        {"Tarsus", 34.90, 36.92, 1921.0, "Cilicia (French occupation)"},
        {"Mersin", 34.64, 36.80, 1920.5, "Cilicia (French occupation)"},
        {"Osmaniye", 36.25, 37.07, 1920.5, "Cilicia (French occupation)"},
        {"Gaziantep", 37.38, 37.07, 1919.7, "Ottoman Empire"},
        {"Gaziantep", 37.38, 37.07, 1919.8, "Cilicia (French occupation)"},
        {"Gaziantep", 37.38, 37.07, 1921.8, "Cilicia (French occupation)"},
        {"Gaziantep", 37.38, 37.07, 1921.9, "Ottoman Empire"},
        {"Niğde", 34.68, 37.97, 1920.5, "Ottoman Empire"},
        {"Konya", 32.48, 37.87, 1920.5, "Ottoman Empire"},
        {"Kahramanmaraş", 36.93, 37.58, 1919.7, "Ottoman Empire"},
        {"Kahramanmaraş", 36.93, 37.58, 1920.0, "Cilicia (French occupation)"},
        {"Kahramanmaraş", 36.93, 37.58, 1920.1, "Ottoman Empire"},
        {"Gaziantep", 37.38, 37.07, 1920.5, "Cilicia (French occupation)"},
        {"Osmaniye", 36.25, 37.07, 1922.0, "Ottoman Empire"},
        {"Aleppo", 37.16, 36.20, 1921.0, "Syria (French mandate)"},
        {"Antioch", 36.16, 36.20, 1921.0, "Syria (French mandate)"},
        {"İskenderun", 36.17, 36.58, 1921.0, "Syria (French mandate)"},
        {"İskenderun", 36.17, 36.58, 1925.0, "Syria (French mandate)"},
        {"İslahiye", 36.63, 37.03, 1921.0, "Cilicia (French occupation)"},
        {"İslahiye", 36.63, 37.03, 1922.5, "Ottoman Empire"},
        {"Dörtyol", 36.22, 36.84, 1922.5, "Ottoman Empire"},
        // The Dodecanese: German after Italy's armistice (Rhodes in September 1943, Kos in
        // October, the rest with Leros in November), British from the surrender of May 1945,
        // Greek from March 1947; Crete and the Turkish coast across the water untouched.
        {"Rhodes", 27.92, 36.12, 1943.5, "Italy"},
        {"Rhodes", 27.92, 36.12, 1943.6, "Dodecanese (German occupation)"},
        {"Kos", 27.09, 36.78, 1943.6, "Italy"},
        {"Kos", 27.09, 36.78, 1943.7, "Dodecanese (German occupation)"},
        {"Kalymnos", 26.99, 36.96, 1943.7, "Italy"},
        {"Kalymnos", 26.99, 36.96, 1943.8, "Dodecanese (German occupation)"},
        {"Karpathos", 27.14, 35.52, 1944.5, "Dodecanese (German occupation)"},
        {"Rhodes", 27.92, 36.12, 1945.2, "Dodecanese (German occupation)"},
        {"Rhodes", 27.92, 36.12, 1945.3, "Dodecanese (British administration)"},
        {"Kos", 27.09, 36.78, 1946.5, "Dodecanese (British administration)"},
        {"Rhodes", 27.92, 36.12, 1947.1, "Dodecanese (British administration)"},
        {"Rhodes", 27.92, 36.12, 1947.2, "Greece"},
        {"Kos", 27.09, 36.78, 1950.0, "Greece"},
        {"Heraklion", 25.13, 35.34, 1944.0, "Greece (German occupation)"},
        {"Marmaris", 28.27, 36.85, 1944.0, "Turkey"},
        {"Bodrum", 27.43, 37.04, 1946.0, "Turkey"},
        // Lombardy 1797-1801: the Cisalpine Republic from its proclamation (July 1797), Austrian again
        // from the fall of Milan (April 1799) and of Mantua (July 1799), Cisalpine again from
        // Bonaparte's return (June 1800), Mantua only from its surrender (early 1801); Genoa, Venice
        // and Parma beside it keep their own dates.
        {"Milan", 9.19, 45.46, 1797.4, "Duchy of Milan"},
        {"Milan", 9.19, 45.46, 1797.6, "Cisalpine Republic"},
        {"Pavia", 9.16, 45.19, 1798.0, "Cisalpine Republic"},
        {"Mantua", 10.79, 45.16, 1797.6, "Cisalpine Republic"},
        {"Milan", 9.19, 45.46, 1799.2, "Cisalpine Republic"},
        {"Milan", 9.19, 45.46, 1799.4, "Duchy of Milan"},
        {"Mantua", 10.79, 45.16, 1799.5, "Cisalpine Republic"},
        {"Mantua", 10.79, 45.16, 1799.7, "Duchy of Milan"},
        {"Milan", 9.19, 45.46, 1800.0, "Duchy of Milan"},
        {"Cremona", 10.02, 45.13, 1800.0, "Duchy of Milan"},
        {"Milan", 9.19, 45.46, 1800.3, "Duchy of Milan"},
        {"Milan", 9.19, 45.46, 1800.5, "Cisalpine Republic"},
        {"Como", 9.09, 45.81, 1800.9, "Cisalpine Republic"},
        {"Mantua", 10.79, 45.16, 1800.9, "Duchy of Milan"},
        {"Mantua", 10.79, 45.16, 1801.3, "Cisalpine Republic"},
        {"Genoa", 8.93, 44.41, 1799.5, "Ligurian Republic"},
        {"Venice", 12.33, 45.44, 1799.5, "Venetia"},
        {"Parma", 10.33, 44.80, 1799.5, "Parma"},
        // Neuchâtel the King of Prussia's from the Estates' choice of Frederick I (November 1707),
        // all through the eighteenth century; the Vaud, Biel and Pontarlier beside it not.
        {"Neuchâtel", 6.93, 46.99, 1707.7, "Swiss Confederacy"},
        {"Neuchâtel", 6.93, 46.99, 1707.9, "Prussia"},
        {"Neuchâtel", 6.93, 46.99, 1715.0, "Prussia"},
        {"La Chaux-de-Fonds", 6.83, 47.10, 1750.0, "Prussia"},
        {"Neuchâtel", 6.93, 46.99, 1783.0, "Prussia"},
        {"Neuchâtel", 6.93, 46.99, 1799.0, "Prussia"},
        {"Le Locle", 6.75, 47.06, 1799.0, "Prussia"},
        {"Pontarlier", 6.35, 46.90, 1750.0, "France"},
        {"Pontarlier", 6.35, 46.90, 1799.0, "France"},
        {"Biel", 7.25, 47.14, 1750.0, "Swiss Confederacy"},
        {"Yverdon", 6.64, 46.78, 1799.0, "Swiss Confederacy"},
        {"Bern", 7.45, 46.95, 1799.0, "Swiss Confederacy"},
        // Southern Württemberg and Hohenzollern, with Tübingen their capital, in the French zone
        // until the Federal Republic; Stuttgart, Ulm and Bavaria east of the Iller American.
        {"Tübingen", 9.06, 48.52, 1945.6, "Germany (French zone)"},
        {"Tübingen", 9.06, 48.52, 1946.0, "Germany (French zone)"},
        {"Tübingen", 9.06, 48.52, 1949.2, "Germany (French zone)"},
        {"Tübingen", 9.06, 48.52, 1949.3, "West Germany"},
        {"Reutlingen", 9.21, 48.49, 1946.0, "Germany (French zone)"},
        {"Calw", 8.74, 48.71, 1946.0, "Germany (French zone)"},
        {"Sigmaringen", 9.22, 48.09, 1946.0, "Germany (French zone)"},
        {"Ravensburg", 9.61, 47.78, 1946.0, "Germany (French zone)"},
        {"Lindenberg", 9.82, 47.58, 1946.0, "Germany (French zone)"},
        {"Freiburg", 7.85, 47.99, 1946.0, "Germany (French zone)"},
        {"Stuttgart", 9.18, 48.78, 1946.0, "Germany (American zone)"},
        {"Nürtingen", 9.34, 48.63, 1946.0, "Germany (American zone)"},
        {"Ulm", 9.99, 48.40, 1946.0, "Germany (American zone)"},
        {"Pforzheim", 8.70, 48.89, 1946.0, "Germany (American zone)"},
        {"Memmingen", 10.18, 47.99, 1946.0, "Germany (American zone)"},
        {"Augsburg", 10.90, 48.37, 1946.0, "Germany (American zone)"},
        // Preševo and Bujanovac Serbian from the First Balkan War.
        {"Preševo", 21.65, 42.31, 1912.7, "Ottoman Empire"},
        {"Preševo", 21.65, 42.31, 1912.8, "Serbia"},
        {"Preševo", 21.65, 42.31, 1913.5, "Serbia"},
        {"Preševo", 21.65, 42.31, 1914.0, "Serbia"},
        {"Bujanovac", 21.77, 42.46, 1914.0, "Serbia"},
        {"Kumanovo", 21.71, 42.13, 1914.0, "Serbia"},
        {"Preševo", 21.65, 42.31, 1920.0, "Kingdom of Serbs, Croats and Slovenes"},
        // Aden British between the wars.
        {"Aden", 45.03, 12.79, 1920.0, "Aden (British)"},
        {"Aden", 45.03, 12.79, 1930.0, "Aden (British)"},
        {"Aden", 45.03, 12.79, 1938.0, "Aden (British)"},
        // Venice's Lombard mainland (Bergamo, Brescia, Crema) and the Valtellina, which the map of
        // 1783 calls Lombardy: Venetian and the Grisons' until Campo Formio, then Cisalpine, Austrian
        // from April 1799 to June 1800 as Milan is.
        {"Bergamo", 9.67, 45.70, 1790.0, "Republic of Venice"},
        {"Brescia", 10.22, 45.54, 1797.7, "Republic of Venice"},
        {"Brescia", 10.22, 45.54, 1797.8, "Cisalpine Republic"},
        {"Bergamo", 9.67, 45.70, 1799.2, "Cisalpine Republic"},
        {"Bergamo", 9.67, 45.70, 1799.3, "Duchy of Milan"},
        {"Brescia", 10.22, 45.54, 1800.0, "Duchy of Milan"},
        {"Brescia", 10.22, 45.54, 1800.4, "Cisalpine Republic"},
        {"Sondrio", 9.87, 46.17, 1790.0, "Swiss Confederacy"},
        {"Sondrio", 9.87, 46.17, 1797.8, "Cisalpine Republic"},
        {"Milan", 9.19, 45.46, 1790.0, "Duchy of Milan"},
        {"Verona", 10.99, 45.44, 1790.0, "Republic of Venice"},
        {"Verona", 10.99, 45.44, 1798.0, "Venetia"},
        {"Lugano", 8.95, 46.00, 1790.0, "Swiss Confederacy"},
    };
    int wrong = 0;
    for (const Fact &f : facts) {
        SCOPED_TRACE(std::string(f.where) + " " + std::to_string(f.date));
        const std::string seen = clickNameAt(f.lon, f.lat, f.date);
        bool ok = false;
        for (std::string_view names = f.names; !ok;) {
            const std::size_t bar = names.find('|');
            ok = names.substr(0, bar) == seen;
            if (bar == std::string_view::npos) break;
            names.remove_prefix(bar + 1);
        }
        wrong += !ok;
        EXPECT_TRUE(ok) << "shows " << seen << ", expected " << f.names;
    }
    EXPECT_EQ(wrong, 0) << "of " << std::size(facts);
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

// Islands take their holder: the snapshot's ring, the table of island holders or the nearest held
// coast across the water.
TEST_F(RealAtlasMap, IslandsTakeTheirHolders) {
    load("en");
    struct Island {
        const char *where;
        double lon, lat, date;
        const char *name;
    } const islands[] = {
        {"Lesbos", 26.27, 39.2, 1700.0, "Ottoman Empire"},
        {"Lesbos", 26.27, 39.2, 1950.0, "Greece"},
        {"Chios", 26.0, 38.38, 1990.0, "Greece"},
        {"Samos", 26.75, 37.73, 1914.0, "Greece"},
        {"Corfu", 19.85, 39.6, 1600.0, "Republic of Venice"},
        {"Corfu", 19.85, 39.6, 1950.0, "Greece"},
        {"Kefalonia", 20.55, 38.2, 1600.0, "Republic of Venice"},
        {"Kefalonia", 20.55, 38.2, 1990.0, "Greece"},
        {"Crete", 24.9, 35.2, 1500.0, "Republic of Venice"},
        {"Majorca", 2.95, 39.6, 1400.0, "Aragon"},
        {"Majorca", 2.95, 39.6, 1800.0, "Spain"},
        {"Minorca", 4.05, 39.95, 1900.0, "Spain"},
        {"Gotland", 18.5, 57.45, 1960.0, "Sweden"},
        {"Öland", 16.6, 56.7, 1990.0, "Sweden"},
        {"Bornholm", 14.9, 55.12, 1960.0, "Denmark"},
        {"Funen", 10.35, 55.3, 1960.0, "Denmark"},
        {"Isle of Man", -4.5, 54.22, 1900.0, "United Kingdom"},
        {"Lewis", -6.6, 58.2, 1960.0, "United Kingdom"},
        {"Djerba", 10.88, 33.8, 1960.0, "Tunisia"},
        {"Corsica", 9.1, 42.15, 1790.0, "France"},
        {"Sardinia", 9.0, 40.0, 1790.0, "Kingdom of Sardinia"},
        {"Malta", 14.42, 35.89, 1900.0, "United Kingdom"},
        {"Malta", 14.42, 35.89, 1994.0, "Malta"},
        // Too far from any coast for the nearest one, or nearer another holder's coast.
        {"Jan Mayen", -8.3, 71.0, 1942.9, "Norway"},
        {"Jan Mayen", -8.3, 71.0, 2003.0, "Norway"},
        {"Faroe Islands", -6.9, 62.0, 1700.0, "Denmark-Norway"},
        {"Iceland", -18.5, 64.9, 1650.0, "Denmark-Norway"},
        {"Iceland", -18.5, 64.9, 1715.0, "Denmark-Norway"},
        {"Faroe Islands", -6.9, 62.0, 1815.0, "Denmark"},
        {"Faroe Islands", -6.9, 62.0, 2003.0, "Denmark"},
        {"Shetland", -1.3, 60.3, 1500.0, "Scotland"},
        {"Shetland", -1.3, 60.3, 1914.0, "United Kingdom"},
        {"Orkney", -3.1, 59.0, 1500.0, "Scotland"},
        {"Orkney", -3.1, 59.0, 1200.0, "Norway"},
        {"Shetland", -1.3, 60.3, 1200.0, "Norway"},
        {"Åland", 19.95, 60.2, 1815.0, "Russian Empire"},
        {"Åland", 19.95, 60.2, 2003.0, "Finland"},
        {"Rhodes", 28.0, 36.2, 1914.0, "Italy"},
        {"Rhodes", 28.0, 36.2, 1942.9, "Italy"},
        {"Rhodes", 28.0, 36.2, 1950.0, "Greece"},
        {"Kos", 27.15, 36.85, 1930.0, "Italy"},
        {"Corfu", 19.85, 39.6, 1815.8, "United States of the Ionian Islands"},
        {"Zakynthos", 20.8, 37.78, 1815.8, "United States of the Ionian Islands"},
        {"Euboea", 23.8, 38.6, 1945.5, "Greece"},
        // Novaya Zemlya's south end inside the frame, which two snapshots leave half to no one.
        {"Novaya Zemlya", 53.0, 71.0, 1815.0, "Russian Empire"},
        {"Novaya Zemlya", 53.0, 71.0, 1938.5, "Soviet Union"},
        // Cyprus whole, not only the ring around Nicosia: Venetian 1489-1571, British from 1878.
        {"Limassol", 33.04, 34.68, 1500.0, "Republic of Venice"},
        {"Paphos", 32.42, 34.77, 1530.0, "Republic of Venice"},
        {"Paphos", 32.42, 34.77, 1572.0, "Ottoman Empire"},
        {"Limassol", 33.04, 34.68, 1880.0, "United Kingdom"},
        // Chios Genoese from 1346 to 1566, at the snapshots between too.
        {"Chios", 26.1, 38.37, 1340.0, "Byzantine Empire"},
        {"Chios", 26.1, 38.37, 1400.0, "Republic of Genoa"},
        {"Chios", 26.1, 38.37, 1530.0, "Republic of Genoa"},
        {"Chios", 26.1, 38.37, 1566.3, "Ottoman Empire"},
    };
    for (const Island &i : islands) {
        SCOPED_TRACE(std::string(i.where) + " " + std::to_string(i.date));
        EXPECT_EQ(clickNameAt(i.lon, i.lat, i.date), i.name);
    }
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

// The cells of the shipped atlas on the importer's raster (written beside Resources/): the region
// of every raster pixel, 0 for water, the land outside the frame and land never held, -1 for a
// held cell too small for a fill seed.
struct CellRaster {
    double x0 = 0, y0 = 0;
    int pixel = 1, w = 0, h = 0;
    std::vector<int> value;
    int at(double x, double y) const {
        const int i = int(std::floor((x - x0) / pixel)), j = int(std::floor((y - y0) / pixel));
        return i < 0 || j < 0 || i >= w || j >= h ? 0 : value[std::size_t(j) * std::size_t(w) + std::size_t(i)];
    }
};

const CellRaster &shippedCells() {
    static const CellRaster raster = [] {
        CellRaster r;
        std::ifstream f(std::filesystem::path(VARNHOLT_BIN_DIR).parent_path() / "atlas-cells.txt");
        f >> r.x0 >> r.y0 >> r.pixel >> r.w >> r.h;
        r.value.reserve(std::size_t(r.w) * std::size_t(r.h));
        std::string line;
        std::getline(f, line);
        while (std::getline(f, line)) {
            std::istringstream runs(line);
            int v = 0, n = 0;
            char comma = 0;
            while (runs >> v >> comma >> n) r.value.insert(r.value.end(), std::size_t(n), v);
        }
        return r;
    }();
    return raster;
}

// Blank land of a view as drawn at the current date: pixels of the blank grey whose cell a polity
// holds (the region is active), at least `inside` pixels from every other cell, water and the
// land outside the frame (the lines between them are drawn there, and the raster's steps lie
// up to a pixel off the smoothed lines at the closest zoom); and blank water, as far inside a
// lake or the sea.
struct BlankLand {
    long long pixels = 0, seedless = 0; // seedless: blank in a held cell without a fill seed
    long long water = 0;                // blank in a lake or the sea
    long long nearEdge = 0;             // of the pixels, those within 12 pixels of the picture's edges
    int x = 0, y = 0;                   // one of them
    int region = 0;
    // The region with the most of them: region, pixels, one of them.
    struct Worst {
        int region = 0, pixels = 0, x = 0, y = 0;
    };
    std::vector<Worst> worst;
    std::vector<std::array<int, 3>> all; // x, y, region of each, when asked for
};

BlankLand blankLandIn(int w, int h, int inside, bool listAll = false) {
    countrynameson = citieson = false;
    QImage img(w, h, QImage::Format_RGB32);
    xc = w / 2.0;
    yc = h / 2.0;
    displaymap(img, false);
    const CellRaster &cells = shippedCells();
    std::vector<int> colourOf;
    for (Integer l = 1; l <= NActivePts; ++l) {
        const auto id = std::size_t(ActivePt[l]);
        if (colourOf.size() <= id) colourOf.resize(id + 1, 0);
        colourOf[id] = int(ActiveClr[l]);
    }
    // The region under the middle of every pixel, with a margin of `inside` pixels.
    const int mw = w + 2 * inside, mh = h + 2 * inside;
    std::vector<int> region(std::size_t(mw) * std::size_t(mh));
    for (int y = 0; y < mh; ++y)
        for (int x = 0; x < mw; ++x) region[std::size_t(y) * std::size_t(mw) + std::size_t(x)] = cells.at(mapx(x - inside + 0.5), mapy(y - inside + 0.5));
    auto at = [&](int x, int y) { return region[std::size_t(y + inside) * std::size_t(mw) + std::size_t(x + inside)]; };
    const std::uint32_t blank = blankgrey.value & 0xFFFFFFu;
    BlankLand r;
    for (int y = 0; y < h; ++y) {
        const auto *row = reinterpret_cast<const std::uint32_t *>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            if ((row[x] & 0xFFFFFFu) != blank) continue;
            const int id = at(x, y);
            if (id == 0 || (id > 0 && (std::size_t(id) >= colourOf.size() || colourOf[std::size_t(id)] == 0))) continue;
            bool interior = true;
            for (int dy = -inside; dy <= inside && interior; dy += inside)
                for (int dx = -inside; dx <= inside && interior; dx += inside) interior = at(x + dx, y + dy) == id;
            if (!interior) continue;
            if (id == atlasimport::kSeaHere || id == atlasimport::kLakeHere) {
                ++r.water;
                continue;
            }
            if (id < 0) {
                ++r.seedless;
                continue;
            }
            if (!r.pixels) r.x = x, r.y = y, r.region = id;
            ++r.pixels;
            if (listAll) r.all.push_back({x, y, id});
            auto most = std::find_if(r.worst.begin(), r.worst.end(), [&](const BlankLand::Worst &b) { return b.region == id; });
            if (most == r.worst.end()) most = r.worst.insert(r.worst.end(), {id, 0, x, y});
            ++most->pixels;
            r.nearEdge += std::min({x, y, w - 1 - x, h - 1 - y}) < 12;
        }
    }
    std::sort(r.worst.begin(), r.worst.end(), [](const BlankLand::Worst &a, const BlankLand::Worst &b) { return a.pixels > b.pixels; });
    if (r.worst.size() > 1) r.worst.resize(1);
    return r;
}

// Blank land of one view drawn whole: a canvas of w x h pixels at zoom index `zoom` about the map
// point (x, y), at a date.
BlankLand blankLandOfView(Integer zoom, int w, int h, int x, int y, double date) {
    scaleindex = zoom;
    openMapView(w, h, w, h);
    x0 = x;
    varn2a::y0 = y;
    maindate = date;
    useColorScheme(0);
    jumptodate();
    return blankLandIn(w, h, 3);
}

// Random views of the shipped atlas (sizes from 450 x 200 to 3840 x 2160, zooms 7..22, middles
// over the frame, dates) show next to no blank land where a polity holds the cell, and next to no
// blank water; every view that shows some is listed. What remains: parts of a cell that rivers
// close off and that border another cell across a river (a delta's branches), too narrow for a
// seed a pixel and a half from the drawn lines at the widest zoom that uses it, and a cell's lobe
// whose seeds all lie beyond a neck that the lines close at that zoom, and slivers that the
// picture's edge cuts off narrower than the seeds' spacing. The environment's
// VARNHOLT_RANDOM_VIEWS sets how many views (the longer run: 400).
TEST_F(RealAtlasMap, RandomViewsLeaveNextToNoHeldLandBlank) {
    load("en");
    ASSERT_GT(shippedCells().w, 1000);
    ASSERT_EQ(shippedCells().value.size(), std::size_t(shippedCells().w) * std::size_t(shippedCells().h));
    const char *count = std::getenv("VARNHOLT_RANDOM_VIEWS");
    const int views = count ? std::atoi(count) : 40;
    // VARNHOLT_BLANK_LIST names a file that gets every blank pixel of land: view, date, zoom, size,
    // middle, pixel, map point, region.
    std::ofstream dump;
    if (const char *list = std::getenv("VARNHOLT_BLANK_LIST")) dump.open(list);
    std::mt19937 rng(2003);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    long long seedless = 0, blank = 0, blankWater = 0, shown = 0;
    int blankViews = 0;
    for (int view = 0; view < views; ++view) {
        // Mostly window-sized canvases, one in eight up to the largest screen.
        const bool large = pick(0, 7) == 0;
        const int w = large ? pick(1400, 3840) : pick(450, 1400), h = large ? pick(800, 2160) : pick(200, 900);
        scaleindex = pick(7, 22);
        openMapView(w, h, w, h);
        x0 = pick(-4500, 32800);
        varn2a::y0 = pick(2000, 26900);
        maindate = pick(10000, 20030) / 10.0;
        useColorScheme(0);
        jumptodate();
        const BlankLand b = blankLandIn(w, h, 3, dump.is_open());
        for (const auto &[px, py, id] : b.all)
            dump << view << ' ' << maindate << ' ' << scaleindex << ' ' << w << ' ' << h << ' ' << x0 << ' ' << varn2a::y0 << ' ' << px << ' ' << py
                 << ' ' << mapx(px + 0.5) << ' ' << mapy(py + 0.5) << ' ' << id << '\n';
        seedless += b.seedless;
        blank += b.pixels;
        blankWater += b.water;
        shown += (long long)w * h;
        blankViews += b.pixels > 0;
        if (b.pixels)
            std::cout << b.pixels << " blank pixels in view " << view << ": --date " << maindate << " --x0 " << x0 << " --y0 "
                      << varn2a::y0 << " --zoom " << scaleindex << " --size " << w << "x" << h << ", e.g. at " << b.x << ","
                      << b.y << " (region " << b.region << "), " << b.nearEdge << " of them near the picture's edge; most in region "
                      << b.worst.front().region << " (" << b.worst.front().pixels << " at " << b.worst.front().x << ","
                      << b.worst.front().y << ")\n";
        if (b.water)
            std::cout << b.water << " blank pixels of water in view " << view << "\n";
        // A sliver that the picture's edge cuts off a region holds a seed only when it is wider
        // than the seeds' spacing (a few pixels, about 10 at the closest zoom).
        EXPECT_LE(double(b.pixels - b.nearEdge), 0.001 * w * h) << "view " << view;
    }
    std::cout << blank << " blank pixels of " << shown << " in " << blankViews << " of " << views
              << " views; in held cells without a fill seed: " << seedless << "; of water: " << blankWater << "\n";
    EXPECT_LE(double(blank), 0.000004 * double(shown));
    // Water seeds lie farther apart (capacity allows fewer): a picture's edge may cut off more of
    // a lake or bay from them.
    EXPECT_LE(double(blankWater), 0.00002 * double(shown));
    EXPECT_LE(blankViews, views * 3 / 10);
    EXPECT_EQ(seedless, 0);
}

// The bank inside a river's bend that the picture's bottom edge cuts off from the rest of its cell
// (east of Syktyvkar at the closest zoom; 58 pixels showed blank) holds a seed of its own.
TEST_F(RealAtlasMap, ABendOfARiverAtThePicturesEdgeIsFilled) {
    load("en");
    const BlankLand b = blankLandOfView(7, 790, 763, 17809, 5064, 1532.9);
    EXPECT_EQ(b.pixels, 0) << "e.g. at " << b.x << "," << b.y;
}

// Lakes a few raster pixels wide show their water, not the blank grey, at the zooms at which they
// are several screen pixels wide: about a point in the lake, no pixel is blank (Balaton on both
// sides of the narrows at Tihany, which close at the wider of these zooms).
TEST_F(RealAtlasMap, SmallLakesShowTheirWater) {
    load("en");
    struct Case {
        const char *name;
        double lon, lat;
    } const cases[] = {{"Balaton, west", 17.42, 46.776}, {"Balaton, east", 18.0, 47.0}, {"Vättern", 14.55, 58.4}, {"Vänern", 13.3, 58.95}};
    const std::uint32_t blank = blankgrey.value & 0xFFFFFFu, lake = lakecolor.value & 0xFFFFFFu;
    for (const Case &c : cases)
        for (const Integer zoom : {7, 8, 9, 10}) {
            SCOPED_TRACE(std::string(c.name) + " at zoom " + std::to_string(zoom));
            const atlasimport::MapPoint m = atlasimport::project({c.lon, c.lat});
            scaleindex = zoom;
            openMapView(400, 300, 400, 300);
            x0 = m.x;
            varn2a::y0 = m.y;
            maindate = 1914.5;
            useColorScheme(0);
            jumptodate();
            countrynameson = citieson = false;
            displaymap(p, false);
            const int cx = int(screenxR(m.x, m.y)), cy = int(screenyR(m.x, m.y));
            int water = 0, blanks = 0;
            for (int y = cy - 1; y <= cy + 1; ++y) {
                const auto *row = reinterpret_cast<const std::uint32_t *>(p.constScanLine(y));
                for (int x = cx - 1; x <= cx + 1; ++x) {
                    water += (row[x] & 0xFFFFFFu) == lake;
                    blanks += (row[x] & 0xFFFFFFu) == blank;
                }
            }
            EXPECT_GT(water, 0);
            EXPECT_EQ(blanks, 0);
        }
}

// Land that a snapshot's border and a river beside it close off (north of the Po by Parma, east of
// the Jordan below the Sea of Galilee) shows its holder's colour at the closer zooms: no pixel
// about a point of it is blank. A narrow island that the picture's bottom edge cuts shows its
// colour up to the edge (a view that showed blank land there).
TEST_F(RealAtlasMap, StripsBesideRiversAndNarrowIslandsAreFilled) {
    load("en");
    struct Strip {
        const char *name;
        double date;
        int x, y; // map units
    } const strips[] = {{"Po by Parma", 1830.0, 10259, 14054},
                        {"Jordan", 1955.0, 17962, 17741},
                        // East of the Jordan south of the Yarmouk, where the snapshots' border runs a
                        // little east of the river: Jordan's while Israel holds the West Bank.
                        {"Jordan's east bank", 1970.0, 18004, 17885},
                        {"Jordan's east bank", 1990.0, 18002, 17950}};
    const std::uint32_t blank = blankgrey.value & 0xFFFFFFu;
    for (const Strip &c : strips)
        for (const Integer zoom : {7, 8, 9, 10}) {
            SCOPED_TRACE(std::string(c.name) + " at zoom " + std::to_string(zoom));
            scaleindex = zoom;
            openMapView(200, 150, 200, 150);
            x0 = c.x;
            varn2a::y0 = c.y;
            maindate = c.date;
            useColorScheme(0);
            jumptodate();
            countrynameson = citieson = false;
            displaymap(p, false);
            const int cx = int(screenxR(c.x, c.y)), cy = int(screenyR(c.x, c.y));
            int blanks = 0;
            for (int y = cy - 2; y <= cy + 2; ++y) {
                const auto *row = reinterpret_cast<const std::uint32_t *>(p.constScanLine(y));
                for (int x = cx - 2; x <= cx + 2; ++x) blanks += (row[x] & 0xFFFFFFu) == blank;
            }
            EXPECT_EQ(blanks, 0);
        }
    SCOPED_TRACE("island at the picture's edge");
    EXPECT_EQ(blankLandOfView(11, 1258, 361, 11921, 16669, 1609.5).pixels, 0);
}

// The grey scheme shows a region in the grey of its colour: every colour of the palette stays
// clear of the sea's and the lakes' greys, and of the lines' grey, so that land and sea differ
// and a river inside the land does not look like a coast.
TEST_F(RealAtlasMap, TheGreySchemeTellsLandFromSeaAndRiversFromCoasts) {
    load("en");
    auto grey = [](Color c) { return (c.red() + c.green() + c.blue()) / 3; };
    const int sea = grey(watercolor1), lake = grey(lakecolor1), lines = grey(coastcolor1);
    for (Integer k = 1; k <= 256; ++k) {
        if (k == 7 || (clrlist1[k].value & 0xFFFFFFu) == 0xFFFFFFu) continue;
        const int g = grey(clrlist1[k]);
        EXPECT_GE(std::abs(g - sea), 30) << k;
        EXPECT_GE(std::abs(g - lake), 30) << k;
        EXPECT_GE(std::abs(g - lines), 20) << k;
    }
}

// Neighbouring states never read as one: at the opening view, the colours of two states that meet
// at a border, or face each other across a strip of sea narrower than about 70 km (the Ionian Sea,
// the Adriatic), lie clearly apart. The import aims for kNeighbourColourDistance; where the palette
// has no entry that far, they stay at least the floor apart.
TEST_F(RealAtlasMap, NeighboursColoursStayClearlyApart) {
    load("en");
    useColorScheme(0);
    constexpr int kW = 1400, kH = 850, kGap = 15; // pixels of border, coast or sea between the two
    scaleindex = kScaleStart;
    openMapView(kW, kH, kW, kH);
    std::map<std::uint32_t, Integer> indexOf;
    for (Integer k = 1; k <= 256; ++k)
        if (k != 7) indexOf[clrlist[k].value & 0xFFFFFFu] = k;
    for (const double date : {1100.0, 1500.0, 1815.5, 1880.0, 1923.9, 1938.9, 1942.9, 1970.0, 2003.0}) {
        maindate = date;
        jumptodate();
        displaymap(p, true);
        std::set<std::pair<Integer, Integer>> pairs;
        auto look = [&](int x, int y, int dx, int dy) {
            auto at = [&](int px, int py) -> Integer {
                const auto it = indexOf.find(reinterpret_cast<const QRgb *>(p1.constScanLine(py))[px] & 0xFFFFFFu);
                return it == indexOf.end() ? 0 : it->second;
            };
            const Integer a = at(x, y);
            if (!a) return;
            for (int s = 1; s <= kGap + 1; ++s) {
                const int px = x + s * dx, py = y + s * dy;
                if (px >= kW || py >= kH) return;
                const Integer b = at(px, py);
                if (b == a) return;
                if (b) {
                    pairs.insert(std::minmax(a, b));
                    return;
                }
            }
        };
        for (int y = 0; y < kH; y += 2)
            for (int x = 0; x < kW; ++x) look(x, y, 1, 0);
        for (int x = 0; x < kW; x += 2)
            for (int y = 0; y < kH; ++y) look(x, y, 0, 1);
        EXPECT_GT(pairs.size(), 30u) << date;
        for (const auto &[a, b] : pairs) {
            const double d = atlasimport::colourDistance(clrlist[a], clrlist[b]);
            EXPECT_GE(d, atlasimport::kNeighbourColourFloor)
                << (clicknames[a] ? clicknames[a]->name : "?") << " and " << (clicknames[b] ? clicknames[b]->name : "?") << " at " << date;
        }
    }
}

// The distance is the CIELAB one: nothing from a colour to itself, about 100 from black to white.
TEST(ColourDistance, MeasuresHowFarApartColoursLook) {
    EXPECT_EQ(atlasimport::colourDistance(Color::rgb(120, 40, 200), Color::rgb(120, 40, 200)), 0.0);
    EXPECT_NEAR(atlasimport::colourDistance(Color::rgb(0, 0, 0), Color::rgb(255, 255, 255)), 100.0, 0.01);
    EXPECT_NEAR(atlasimport::colourDistance(Color::rgb(255, 0, 0), Color::rgb(0, 0, 255)), 176.3, 0.5);
    EXPECT_LT(atlasimport::colourDistance(Color::rgb(200, 100, 120), Color::rgb(205, 100, 120)), 5.0);
}

} // namespace
