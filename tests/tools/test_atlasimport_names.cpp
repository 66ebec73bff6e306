// The names of the real atlas as the names layer draws them at the opening view (1920 x 1080,
// zoom step 13): the main states are named, no two drawn names cover each other in any language,
// and a name stands on its own polity's land at the dates it is shown. Text boxes come from the
// platform's metrics of "Times", as the layer's own.
#include "tests/tools/test_atlasgen.h"

#include "tests/support.h"
#include "tools/atlasimport/names.h"
#include "tools/atlasimport/sources.h"

#include "evolution/rebuild.h"
#include "options/querylist.h"
#include "render/identify.h"
#include "render/colorscheme.h"
#include "render/displaymap.h"
#include "render/view.h"
#include "store/startup.h"
#include "store/state.h"

#include <QFont>
#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace atlasnames_test {

using namespace varn2a;

std::filesystem::path shippedResources() { return std::filesystem::path(VARNHOLT_BIN_DIR).parent_path() / "Resources"; }

struct Drawn {
    std::string name; // as shown, lines joined by a blank
    bool polity = false;
    QRectF box; // the text block on the screen: from the first line's top to the last line's bottom
};

class RealAtlasNames : public varntest::AtlasTest {
protected:
    void SetUp() override {
        varntest::AtlasTest::SetUp();
        atlasgentest::ensureGuiApp();
        load("en");
    }
    void load(const char *lang) { load(lang, kWidth, kHeight); }
    void load(const char *lang, int width, int height) {
        width_ = width, height_ = height;
        resetState();
        setResourceFolder(shippedResources());
        StartupHooks hooks;
        hooks.readSettings = [&] { LanguageTag = lang; };
        ASSERT_NO_THROW(startCore(hooks));
        scaleindex = kScaleStart;
        openMapView(width, height, width, height);
        useColorScheme(0);
        polityWords = std::string(lang) == "de" ? "Auf der Karte" : std::string(lang) == "el" ? "Στον χάρτη" : "On the map";
    }

    // Every place name the layer draws at a date in the current view, with its box.
    std::vector<Drawn> drawnAt(double date) {
        maindate = date;
        jumptodate();
        std::vector<Drawn> out;
        for (Integer k = 1; k < kMaxPlaces && place[k]; ++k) {
            const placetype &pl = *place[k];
            if (!pl.active) continue;
            const int c = std::min(36, int(std::lround(18.0 * scale * double(pl.fontsize))));
            if (c < 9) continue;
            std::string text = pl.name;
            if (const std::size_t cut = text.find('^', 1); cut != std::string::npos) text.resize(cut);
            if (!text.empty() && text[0] == '^') text.erase(0, 1);
            if (!text.empty() && text[0] == ':') text.erase(0, 1);
            QFont font(QStringLiteral("Times"));
            font.setPixelSize(c);
            const QFontMetricsF fm(font);
            const int h = int(fm.height());
            std::vector<std::string> lines{""};
            for (const char ch : text)
                if (ch == ']') lines.emplace_back();
                else lines.back() += ch;
            const double sx = screenxR(pl.xlab, pl.ylab), sy = screenyR(pl.xlab, pl.ylab);
            const double y = sy - double(int(lines.size()) - 1) * h / 2.0;
            double w = 0;
            Drawn d;
            for (const std::string &l : lines) {
                w = std::max(w, fm.horizontalAdvance(QString::fromStdString(l)));
                // Lines broken after a hyphen join without a blank.
                (d.name += d.name.empty() || d.name.back() == '-' ? "" : " ") += l;
            }
            d.box = QRectF(sx - w / 2, y - fm.ascent(), w, fm.ascent() + fm.descent() + double(lines.size() - 1) * h);
            if (!d.box.intersects(QRectF(0, 0, width_, height_))) continue;
            d.polity = pl.descriptor.find(polityWords) != std::string::npos;
            out.push_back(d);
        }
        return out;
    }

    // The click name of the colour the map shows at a map point (the most common palette colour
    // within a few pixels, as a river or a city may cover the point itself), at a close zoom.
    std::string clickNameAt(double x, double y) {
        scaleindex = 7;
        openMapView(400, 300, 400, 300);
        x0 = x;
        varn2a::y0 = y;
        displaymap(p, true);
        std::map<int, int> votes;
        const int cx = int(screenxR(x, y)), cy = int(screenyR(x, y));
        for (int dy = -4; dy <= 4; ++dy) {
            const auto *row = reinterpret_cast<const QRgb *>(p1.constScanLine(cy + dy));
            for (int dx = -4; dx <= 4; ++dx)
                for (int k = 1; k <= 256; ++k)
                    if ((clrlist[k].value & 0xFFFFFF) == (row[cx + dx] & 0xFFFFFF)) ++votes[k];
        }
        int best = 0, count = 0;
        for (const auto &[k, n] : votes)
            if (n > count) best = k, count = n;
        if (!best || !clicknames[best]) return "(no colour)";
        return clicknames[best]->name;
    }

    // The place whose name as the map shows it, its lines joined by a blank, is shown at the
    // current date.
    const placetype *shownNamed(const std::string &wanted) {
        const placetype *shown = nullptr;
        for (Integer k = 1; k < kMaxPlaces && place[k]; ++k) {
            std::string name = place[k]->name;
            if (const std::size_t cut = name.find('^', 1); cut != std::string::npos) name.resize(cut);
            if (!name.empty() && name[0] == '^') name.erase(0, 1);
            for (char &ch : name)
                if (ch == ']') ch = ' ';
            if (place[k]->active && name == wanted) shown = place[k].ptr();
        }
        return shown;
    }

    static constexpr int kWidth = 1920, kHeight = 1080;
    int width_ = kWidth, height_ = kHeight;
    std::string polityWords;
};

// Two names cover each other when their boxes share more than the blank space about the letters.
bool cover(const Drawn &a, const Drawn &b) {
    const QRectF both = a.box.adjusted(2, 2, -2, -2).intersected(b.box.adjusted(2, 2, -2, -2));
    return !both.isEmpty();
}

TEST_F(RealAtlasNames, MainStatesAreNamedAtTheOpeningZoom) {
    struct Case {
        double date;
        const char *name;
        bool named;
    };
    const Case cases[] = {
        {1100, "France", true},        {1100, "Holy Roman Empire", true}, {1100, "Byzantine Empire", true},
        {1500, "France", true},        {1500, "Ottoman Empire", true},    {1500, "Grand Duchy of Moscow", true},
        {1815, "France", true},        {1815, "Russian Empire", true},    {1815, "Ottoman Empire", true},
        {1914, "German Empire", true}, {1914, "Austria-Hungary", true},   {1914, "Russian Empire", true},
        {1945, "Germany", true},       {1945, "Spain", true},             {1945, "Soviet Union", true},
        {2003, "Germany", true},       {2003, "Poland", true},            {2003, "France", true},
        {2003, "Luxembourg", false},   {2003, "Liechtenstein", false},
        // Sized by their own language's name, not by the longest of any language.
        {1914, "Greece", true},        {2003, "Greece", true},            {2003, "Portugal", true},
    };
    for (const Case &c : cases) {
        const std::vector<Drawn> drawn = drawnAt(c.date);
        bool found = false;
        for (const Drawn &d : drawn) found = found || d.name == c.name;
        EXPECT_EQ(found, c.named) << c.name << " at " << c.date;
    }
}

// The program's own opening window on a screen of 1600 x 1000 (its map canvas 920 x 715 pixels),
// smaller than the view above: the states of the years about
// the Second World War are named there too, in every language, and so are the states whose land
// is narrow for a long name (their names reach over the sea) and the large states that lie
// mostly beyond the window (their names stand within it).
TEST_F(RealAtlasNames, MainStatesAreNamedInTheOpeningWindow) {
    struct Case {
        double date;
        const char *name[3]; // en, de, el
    };
    const Case cases[] = {
        {1938.0, {"Soviet Union", "Sowjetunion", "Σοβιετική Ένωση"}},
        {1939.0, {"Soviet Union", "Sowjetunion", "Σοβιετική Ένωση"}},
        {1940.0, {"Soviet Union", "Sowjetunion", "Σοβιετική Ένωση"}},
        {1941.5, {"Soviet Union", "Sowjetunion", "Σοβιετική Ένωση"}},
        {1942.9, {"Soviet Union", "Sowjetunion", "Σοβιετική Ένωση"}},
        {1941.5, {"Independent State of Croatia", "Unabhängiger Staat Kroatien", "Ανεξάρτητο Κράτος της Κροατίας"}},
        {1942.9, {"Independent State of Croatia", "Unabhängiger Staat Kroatien", "Ανεξάρτητο Κράτος της Κροατίας"}},
        // Yugoslavia's short stretch beside the Independent State of Croatia gives way to its
        // name without moving it over the rest of the war.
        {1944.9, {"Independent State of Croatia", "Unabhängiger Staat Kroatien", "Ανεξάρτητο Κράτος της Κροατίας"}},
        {1944.9, {"Yugoslavia", "Jugoslawien", "Γιουγκοσλαβία"}},
        {1941.5, {"Serbia", "Serbien", "Σερβία"}},
        {1942.9, {"Serbia", "Serbien", "Σερβία"}},
        // The zones of Germany, by their zone alone where the whole name is too long ("|" parts
        // the names of which one is drawn).
        {1946.0, {"Germany (Soviet zone)|Soviet zone", "Sowjetische Zone", "Γερμανία (σοβιετική ζώνη)|Σοβιετική ζώνη"}},
        {1946.0, {"Germany (British zone)|British zone", "Britische Zone", "Βρετανική ζώνη"}},
        {1946.0, {"Germany (American zone)|American zone", "Amerikanische Zone", "Αμερικανική ζώνη"}},
        // Narrow land.
        {1648.0, {"Denmark-Norway", "Dänemark-Norwegen", "Δανία-Νορβηγία"}},
        {1914.0, {"Greece", "Griechenland", "Ελλάδα"}},
        {2003.0, {"Greece", "Griechenland", "Ελλάδα"}},
        {2003.0, {"Denmark", "Dänemark", "Δανία"}},
        {2003.0, {"Netherlands", "Niederlande", "Κάτω Χώρες"}},
        {2003.0, {"Portugal", "Portugal", "Πορτογαλία"}},
        // Small states named where their land has room for the name in a language, at the point
        // where it shows in the most languages.
        {1500.0, {"Republic of Venice", "Republik Venedig", nullptr}},
        {1815.0, {"Papal States", nullptr, "Παπικό Κράτος"}},
        {2003.0, {"Bosnia and Herzegovina", "Bosnien und Herzegowina", "Βοσνία-Ερζεγοβίνη"}},
        // A name of hyphened words alone, broken after its hyphen where that alone makes it show.
        {1992.5, {nullptr, nullptr, "Βοσνία-Ερζεγοβίνη"}},
        // Names that fit their land nowhere at the opening zoom's size, reaching over their
        // neighbours' land, their middles on their own.
        {1992.0, {"Slovenia", "Slowenien", "Σλοβενία"}},
        {2003.0, {"Slovenia", "Slowenien", "Σλοβενία"}},
        {1992.0, {"Moldova", "Moldau", "Μολδαβία"}},
        {2003.0, {"Moldova", "Moldau", "Μολδαβία"}},
        // Names that a neighbour's name would make too small, standing clear of it on their land.
        {1090.0, {"Duchy of Benevento", "Herzogtum Benevent", "Δουκάτο του Μπενεβέντο"}},
        {1290.0, {"Kingdom of Tlemcen", "Königreich Tlemcen", "Βασίλειο της Τλεμσέν"}},
        {1815.0, {"Grand Duchy of Tuscany", nullptr, nullptr}},
        {1815.0, {"Beylik of Tunis", "Beylik Tunis", "Μπεηλίκι της Τύνιδας"}},
        {1830.4, {"Regency of Algiers", "Regentschaft Algier", "Αντιβασιλεία του Αλγερίου"}},
        {1912.2, {"French Morocco", "Französisch-Marokko", "Γαλλικό Μαρόκο"}},
        {1912.9, {"Spanish Morocco", "Spanisch-Marokko", "Ισπανικό Μαρόκο"}},
        {1946.0, {"Netherlands", "Niederlande", "Κάτω Χώρες"}},
        {1946.0, {"Germany (French zone)|French zone", nullptr, nullptr}},
        // Mostly beyond the window.
        {1100.0, {"Almoravid Empire", "Almoravidenreich", "Αυτοκρατορία των Αλμοραβιδών"}},
        {2003.0, {"Algeria", "Algerien", "Αλγερία"}},
        {1815.0, {"Russian Empire", "Russisches Kaiserreich", "Ρωσική Αυτοκρατορία"}},
        {1815.0, {"Ottoman Empire", "Osmanisches Reich", "Οθωμανική Αυτοκρατορία"}},
        {1946.0, {"Soviet Union", "Sowjetunion", "Σοβιετική Ένωση"}},
        {2003.0, {"Russia", "Russland", "Ρωσία"}},
    };
    const char *langs[] = {"en", "de", "el"};
    for (int l = 0; l < 3; ++l) {
        load(langs[l], 920, 715);
        for (const Case &c : cases) {
            if (!c.name[l]) continue;
            bool found = false;
            std::string all;
            // Built by appending: GCC 12 sees a false overlap in "|" + std::string(...) at -O3.
            std::string wanted = "|";
            wanted.append(c.name[l]).append("|");
            for (const Drawn &d : drawnAt(c.date)) {
                std::string key = "|";
                key.append(d.name).append("|");
                found = found || wanted.find(key) != std::string::npos;
                all += " / " + d.name;
            }
            EXPECT_TRUE(found) << c.name[l] << " at " << c.date << ":" << all;
        }
    }
}

// A qualifier in brackets that keeps a name from the opening zoom is left off on the map alone:
// a click on the state's colour still gives its whole name.
TEST_F(RealAtlasNames, ANameShortenedOnTheMapKeepsItsWholeNameInAClick) {
    struct Case {
        const char *lang;
        double date;
        const char *map, *click;
    };
    const Case cases[] = {
        {"en", 1942.9, "Serbia", "Serbia (German occupation)"},
        {"de", 1942.9, "Serbien", "Serbien (deutsche Besatzung)"},
        {"el", 1942.9, "Σερβία", "Σερβία (γερμανική κατοχή)"},
        // A qualifier that tells a polity from another of the same shorter name stands alone.
        {"de", 1946.0, "Sowjetische Zone", "Deutschland (sowjetische Zone)"},
        {"el", 1946.0, "Βρετανική ζώνη", "Γερμανία (βρετανική ζώνη)"},
    };
    for (const Case &c : cases) {
        load(c.lang);
        maindate = c.date;
        jumptodate();
        const placetype *shown = shownNamed(c.map);
        ASSERT_NE(shown, nullptr) << c.map;
        EXPECT_EQ(clickNameAt(shown->xlab, shown->ylab), c.click);
    }
}

// A name the map breaks after its hyphen reads whole, without a blank, in the click label and in
// the place list; the record that carries it for them is never drawn.
TEST_F(RealAtlasNames, ANameBrokenAfterItsHyphenIsWholeInTheClickLabelAndTheList) {
    const std::string whole = "Βοσνία-Ερζεγοβίνη", broken = "Βοσνία-]Ερζεγοβίνη";
    load("el", 920, 715);
    for (const double date : {1992.5, 2003.0}) {
        maindate = date;
        jumptodate();
        const placetype *drawn = nullptr;
        for (Integer k = 1; k < kMaxPlaces && place[k]; ++k) {
            const placetype &pl = *place[k];
            if (pl.active && pl.name.find(broken) != std::string::npos) drawn = place[k].ptr();
            // The active record that holds the name whole is never drawn.
            if (pl.active && pl.name.find(whole) != std::string::npos) {
                EXPECT_EQ(pl.fontsize, 0) << pl.name;
            }
        }
        ASSERT_NE(drawn, nullptr) << date;
        ASSERT_GE(drawn->fontsize, atlasimport::kOpeningFont) << date;
        // A click on the name's own land, where it shows, at a close zoom.
        const double x = drawn->xseed, y = drawn->yseed;
        scaleindex = 7;
        openMapView(400, 300, 400, 300);
        x0 = x;
        varn2a::y0 = y;
        displaymap(p, true);
        Color c;
        ASSERT_TRUE(pictureColor(p1, std::int64_t(screenxR(x, y)), std::int64_t(screenyR(x, y)), c));
        const Integer k = paletteIndexOf(c);
        ASSERT_NE(k, 0) << date;
        EXPECT_EQ(clickNameOf(k), whole) << date;
        EXPECT_EQ(labelText(placeAt(x, y, c), "", clickNameOf(k), varnstring[1]), whole) << date;
        scaleindex = kScaleStart;
    }
    int listed = 0;
    for (const QueryRow &row : queryRows(kQueryPlaces)) {
        listed += row.name == whole;
        EXPECT_EQ(row.name.find("Βοσνία- "), std::string::npos) << row.name;
    }
    EXPECT_EQ(listed, 1);
}

TEST_F(RealAtlasNames, NamesDrawnAtTheOpeningZoomStayApartInEveryLanguage) {
    for (const char *lang : {"en", "de", "el"}) {
        load(lang);
        for (const double date : {1100.0, 1200.0, 1300.0, 1500.0, 1648.0, 1789.0, 1815.0, 1880.0, 1914.0, 1945.0, 1945.5, 1970.0, 2003.0}) {
            const std::vector<Drawn> drawn = drawnAt(date);
            int states = 0;
            for (const Drawn &d : drawn) states += d.polity;
            EXPECT_GE(states, 15) << lang << " " << date;
            for (std::size_t a = 0; a < drawn.size(); ++a)
                for (std::size_t b = a + 1; b < drawn.size(); ++b)
                    EXPECT_FALSE(cover(drawn[a], drawn[b])) << "\"" << drawn[a].name << "\" and \"" << drawn[b].name << "\" at " << date << " in " << lang;
        }
    }
}

// Closer in, where the smaller states' names show too, around the middle of Europe.
TEST_F(RealAtlasNames, NamesDrawnCloserInStayApart) {
    for (const char *lang : {"en", "de", "el"}) {
        load(lang);
        for (const Integer step : {Integer(11), Integer(9)}) {
            scaleindex = step;
            openMapView(kWidth, kHeight, kWidth, kHeight);
            x0 = 11500;
            varn2a::y0 = 11500;
            for (const double date : {1100.0, 1500.0, 1648.0, 1789.0, 1815.0, 1914.0, 1945.0, 2003.0}) {
                const std::vector<Drawn> drawn = drawnAt(date);
                for (std::size_t a = 0; a < drawn.size(); ++a)
                    for (std::size_t b = a + 1; b < drawn.size(); ++b)
                        EXPECT_FALSE(cover(drawn[a], drawn[b]))
                            << "\"" << drawn[a].name << "\" and \"" << drawn[b].name << "\" at " << date << ", zoom step " << step << " in " << lang;
            }
        }
    }
}

// A name shown at a date stands on land its polity holds then: Prussia's name in 1789 is not
// printed over Greater Poland, which Prussia took only in 1793.
TEST_F(RealAtlasNames, ANameStandsOnItsPolitysLandAtTheDatesItIsShown) {
    struct Case {
        double date;
        const char *name;
    };
    const Case cases[] = {{1789, "Prussia"}, {1794, "Prussia"}, {1807.5, "Prussia"}, {1815, "Prussia"}, {1866, "Prussia"},
                          {1700, "Poland-Lithuania"}, {1815, "France"}, {1914, "Austria-Hungary"}, {2003, "Germany"}};
    for (const Case &c : cases) {
        maindate = c.date;
        jumptodate();
        const placetype *shown = shownNamed(c.name);
        ASSERT_NE(shown, nullptr) << c.name << " at " << c.date;
        EXPECT_EQ(clickNameAt(shown->xlab, shown->ylab), c.name) << c.date;
    }
}

// Each language's place list sizes a name by that language's text, while the lists keep the
// same records with the same dates and points (the name histories are shared): "Greece" fits
// Greece larger than "Griechenland" does.
TEST_F(RealAtlasNames, EachLanguageSizesItsOwnNames) {
    struct Record {
        double xlab, ylab;
        Integer fontsize, date1, date2;
    };
    auto records = [&] {
        std::vector<Record> out;
        for (Integer k = 1; k < kMaxPlaces && place[k]; ++k)
            out.push_back({place[k]->xlab, place[k]->ylab, place[k]->fontsize, place[k]->date1, place[k]->date2});
        return out;
    };
    auto sizeOf = [&](const std::string &name, double date) {
        maindate = date;
        jumptodate();
        const placetype *shown = shownNamed(name);
        return shown ? shown->fontsize : Integer(0);
    };
    const std::vector<Record> en = records();
    const Integer greeceEn = sizeOf("Greece", 2003);
    load("de");
    const std::vector<Record> de = records();
    const Integer greeceDe = sizeOf("Griechenland", 2003);
    ASSERT_EQ(en.size(), de.size());
    int differ = 0;
    for (std::size_t k = 0; k < en.size(); ++k) {
        EXPECT_EQ(en[k].date1, de[k].date1) << k + 1;
        EXPECT_EQ(en[k].date2, de[k].date2) << k + 1;
        EXPECT_EQ(en[k].xlab, de[k].xlab) << k + 1;
        EXPECT_EQ(en[k].ylab, de[k].ylab) << k + 1;
        differ += en[k].fontsize != de[k].fontsize;
    }
    EXPECT_GT(differ, 0);
    EXPECT_GT(greeceEn, greeceDe);
    EXPECT_GT(greeceDe, 0);
}

// The home land on a small map: a large island (left, 600 x 300), a mainland a third its size
// (below it), a cape between a fifth and a quarter of it (to the right of the mainland) and a far
// islet (right, a twentieth of the island), all held by one polity.
TEST(PlaceNamesHomeLand, TheHomeLandIsThePieceWithTheMostCitiesAmongTheLargeOnes) {
    using atlasimport::Box;
    using atlasimport::Pt;
    atlasimport::GeoMap map;
    const Box island{0, 0, 600, 300}, mainland{0, 400, 300, 600}, cape{350, 400, 470, 730}, islet{500, 450, 560, 600};
    for (const Box &b : {island, mainland, cape, islet}) {
        atlasimport::Cell c;
        c.box = b;
        c.pixels = (b.x2 - b.x1) * (b.y2 - b.y1) / 100;
        c.seeds.push_back({(b.x1 + b.x2) / 2, (b.y1 + b.y2) / 2, 1});
        map.cells.push_back(c);
    }
    map.extent = {0, 0, 600, 730};
    map.cellAt = [=](double x, double y) {
        int k = 0;
        for (const Box &b : {island, mainland, cape, islet}) {
            if (x >= b.x1 && x < b.x2 && y >= b.y1 && y < b.y2) return k;
            ++k;
        }
        return atlasimport::kSeaHere;
    };
    const std::vector<atlasimport::Timeline> timeline(4, atlasimport::Timeline{{10000, 1}});
    std::vector<atlasimport::NamePolity> polities(2);
    polities[1].held = {{10000, atlasimport::kOpenEnd}};
    polities[1].layouts = {{atlasimport::measureName("Land")}};

    const atlasimport::NameCity onIsland{{300, 150}}, onMainland{{150, 500}}, onIslet{{530, 520}}, onCape{{410, 560}}, goneFromMainland{{150, 500}, 0, 10000};
    struct Case {
        const char *what;
        std::vector<atlasimport::NameCity> cities;
        Box home;
    };
    const Case cases[] = {
        {"no cities: the largest piece", {}, island},
        {"a city on the mainland only", {onMainland}, mainland},
        {"more cities on the mainland", {onIsland, onMainland, onMainland}, mainland},
        {"as many cities: the larger piece", {onIsland, onMainland}, island},
        {"more cities on the island", {onIsland, onIsland, onMainland}, island},
        {"the islet is too small to count", {onIslet, onIslet, onIslet}, island},
        // Denmark without North Schleswig is not a quarter of Iceland, yet holds its towns.
        {"a cape under a quarter of the island counts", {onIsland, onCape, onCape}, cape},
        {"more cities on the mainland than the cape", {onCape, onMainland, onMainland}, mainland},
        {"a city that no longer stands", {goneFromMainland}, island},
    };
    for (const Case &c : cases) {
        const auto records = atlasimport::placeNames(map, timeline, polities, 10, c.cities);
        ASSERT_EQ(records[1].size(), 1u) << c.what;
        const Pt at = records[1][0].label;
        EXPECT_TRUE(at.x >= c.home.x1 && at.x < c.home.x2 && at.y >= c.home.y1 && at.y < c.home.y2)
            << c.what << ": the name stands at " << at.x << ", " << at.y;
    }
}

// The estimated width of a name is that of the platform's "Times" (the face the names layer draws
// with) or a little more, for Latin, Latin letters with marks and Greek alike.
TEST(PlaceNamesSizes, TheWidthOfANameIsThatOfTheFaceOrALittleMore) {
    atlasgentest::ensureGuiApp();
    QFont font(QStringLiteral("Times"));
    font.setPixelSize(1000);
    const QFontMetricsF fm(font);
    for (const char *name : {"Moldova", "Slowenien", "Österreich", "Französische Zone", "Türkei", "Σλοβενία", "Ελλάδα",
                             "Βοσνία-Ερζεγοβίνη", "Δημοκρατία της Βενετίας", "Σοβιετική Ένωση"}) {
        const double estimate = atlasimport::measureName(name).width * 1000.0;
        const double real = fm.horizontalAdvance(QString::fromUtf8(name));
        EXPECT_GE(estimate, real) << name;
        EXPECT_LE(estimate, real * 1.1) << name;
    }
}

// Each language gets the size its own text allows. A fixed name (a sea's) that the name would
// cover sends it elsewhere on its land at the same sizes; one that no place on the land keeps
// clear of makes the name smaller in the languages whose text covers it, and in those alone.
TEST(PlaceNamesSizes, EachLanguageHasItsOwnSizeAndGivesWayToFixedNamesAlone) {
    using atlasimport::Box;
    atlasimport::GeoMap map;
    atlasimport::Cell land;
    land.box = {0, 0, 600, 600};
    land.pixels = 3600;
    land.seeds.push_back({300, 300, 1});
    map.cells.push_back(land);
    map.extent = {0, 0, 600, 600};
    map.cellAt = [](double x, double y) { return x >= 0 && x < 600 && y >= 0 && y < 600 ? 0 : atlasimport::kSeaHere; };
    const std::vector<atlasimport::Timeline> timeline(1, atlasimport::Timeline{{10000, 1}});
    std::vector<atlasimport::NamePolity> polities(2);
    polities[1].held = {{10000, atlasimport::kOpenEnd}};
    polities[1].layouts = {{atlasimport::measureName("Ab")}, {atlasimport::measureName("Abcdefghijklmnopqrstu")}};

    const auto alone = atlasimport::placeNames(map, timeline, polities, 10);
    ASSERT_EQ(alone[1].size(), 1u);
    const atlasimport::NameRecord &a = alone[1][0];
    ASSERT_EQ(a.fonts.size(), 2u);
    EXPECT_GT(a.fonts[0], a.fonts[1]); // the short text is larger
    EXPECT_EQ(a.fontsize, a.fonts[1]);

    struct Case {
        const char *what;
        int dx, dy; // the sea's name from the name's point alone
        int font;
        const char *text;
        bool moves; // the name keeps its sizes elsewhere, else the long text is smaller
    } const cases[] = {
        // Level with the name at the land's right edge: the long text reaches it where it stands
        // alone, but there is room above and below.
        {"beside the end of the long text", 280, 0, 2, "X", true},
        // A band from the top of the land to its bottom near its right edge: the long text
        // covers it wherever it stands, the short one nowhere near the middle.
        {"a band the long text cannot avoid", 250, 0, 12, "X]X]X]X]X]X", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        atlasimport::FixedName sea{{a.label.x + c.dx, a.label.y + c.dy}, c.font, {atlasimport::measureName(c.text), atlasimport::measureName(c.text)}};
        const auto withSea = atlasimport::placeNames(map, timeline, polities, 10, {}, {sea});
        ASSERT_EQ(withSea[1].size(), 1u);
        const atlasimport::NameRecord &b = withSea[1][0];
        EXPECT_EQ(b.fonts[0], a.fonts[0]);
        if (c.moves) {
            EXPECT_EQ(b.fonts[1], a.fonts[1]);
            EXPECT_FALSE(b.label.x == a.label.x && b.label.y == a.label.y);
        } else {
            EXPECT_LT(b.fonts[1], a.fonts[1]);
        }
        EXPECT_EQ(b.fontsize, b.fonts[1]);
        for (std::size_t l = 0; l < 2; ++l) {
            const auto [w, h] = atlasimport::nameHalfSize(polities[1].layouts[l][0], b.fonts[l]);
            const auto [ws, hs] = atlasimport::nameHalfSize(sea.texts[l], sea.fontsize);
            EXPECT_TRUE(b.fonts[l] == atlasimport::kSmallestFont || std::abs(b.label.x - sea.at.x) >= w + ws || std::abs(b.label.y - sea.at.y) >= h + hs) << l;
        }
    }
}

// A state's name stands on its home land, the piece that holds its towns, even where a far
// island or colony is larger: Denmark's name is on Jutland and the islands, not on Iceland.
TEST_F(RealAtlasNames, ANameStandsOnItsHomeLand) {
    struct Case {
        double date;
        const char *name;
        double west, south, east, north; // degrees the label point lies within
    };
    const Case cases[] = {
        {1815.5, "Denmark", 7.5, 54.4, 13.0, 58.0},        {1930, "Denmark", 7.5, 54.4, 13.0, 58.0},
        // North Schleswig Prussian and Iceland Danish: Jutland and the islands are less than a
        // quarter of Iceland, and still the home land.
        {1865, "Denmark", 7.5, 54.4, 13.0, 58.0},          {1890, "Denmark", 7.5, 54.4, 13.0, 58.0},
        {1915, "Denmark", 7.5, 54.4, 13.0, 58.0},
        {1940, "Denmark", 7.5, 54.4, 13.0, 58.0},          {1815.5, "United Kingdom", -6.5, 50.0, 2.0, 59.0},
        {1900, "United Kingdom", -6.5, 50.0, 2.0, 59.0},   {1815.5, "Sweden-Norway", 5.0, 55.0, 31.0, 71.5},
        {1815.5, "Ottoman Empire", 26.0, 36.0, 45.0, 42.0}, {1815.5, "Russian Empire", 25.0, 50.0, 70.0, 70.0},
        {1914, "Russian Empire", 25.0, 50.0, 70.0, 70.0}, // east of Congress Poland
    };
    for (const Case &c : cases) {
        maindate = c.date;
        jumptodate();
        const placetype *shown = shownNamed(c.name);
        ASSERT_NE(shown, nullptr) << c.name << " at " << c.date;
        const atlasimport::LonLat at = atlasimport::unproject({shown->xlab, shown->ylab});
        EXPECT_TRUE(at.lon >= c.west && at.lon <= c.east && at.lat >= c.south && at.lat <= c.north)
            << c.name << " at " << c.date << " stands at " << at.lon << " E, " << at.lat << " N";
    }
}

} // namespace atlasnames_test

namespace atlasnames_test {

// A small map of vertical bands side by side, each a cell of its own, from x = 0 rightwards; a band
// of polity -1 is sea. Every band runs from y = 0 to y = 1000.
struct Bands {
    atlasimport::GeoMap map;
    std::vector<atlasimport::Timeline> timeline;
    Bands(const std::vector<std::pair<int, int>> &bands) { // (width, polity)
        std::vector<std::pair<int, int>> spans; // (x1, x2) of each cell; -1 for sea
        std::vector<int> cellOf;
        int x = 0;
        for (const auto &[w, polity] : bands) {
            if (polity >= 0) {
                atlasimport::Cell c;
                c.box = {x, 0, x + w, 1000};
                c.pixels = w * 1000 / 100;
                c.seeds.push_back({x + w / 2, 500, 1});
                cellOf.push_back(int(map.cells.size()));
                map.cells.push_back(c);
                timeline.push_back(atlasimport::Timeline{{10000, polity}});
            } else {
                cellOf.push_back(atlasimport::kSeaHere);
            }
            spans.push_back({x, x + w});
            x += w;
        }
        map.extent = {0, 0, x, 1000};
        map.cellAt = [spans, cellOf](double px, double py) {
            if (py < 0 || py >= 1000) return atlasimport::kOutside;
            for (std::size_t k = 0; k < spans.size(); ++k)
                if (px >= spans[k].first && px < spans[k].second) return cellOf[k];
            return atlasimport::kOutside;
        };
    }
};

// A name that its land alone fits only too small for the opening zoom may reach over water up to
// that size, standing on its land where the water lets it be largest; over another state's land
// only where no water lets it reach that size, and not where that would make the other state's
// name smaller.
TEST(PlaceNamesWater, ANameTooWideForItsLandReachesOverWaterBeforeANeighboursLand) {
    constexpr int kSea = -1, kOwn = 1, kOther = 2, kThird = 3;
    struct Case {
        const char *what;
        std::vector<std::pair<int, int>> bands;
        const char *otherName; // the name of kOther (none when empty)
        bool opening;          // shown from the opening zoom
        bool overOther;        // the name, less its spare, may reach over another state
    };
    const char *filling = "Abcd]Abcd]Abcd]Abcd]Abcd"; // a name that fills its land's height
    const Case cases[] = {
        {"sea on both sides", {{400, kSea}, {100, kOwn}, {400, kSea}}, "", true, false},
        {"sea on one side", {{400, kSea}, {100, kOwn}, {400, kOther}}, "", true, false},
        {"a lake on one side, another state on the other", {{400, kOther}, {100, kOwn}, {400, kSea}, {400, kThird}}, "", true, false},
        {"other states on both sides", {{400, kOther}, {100, kOwn}, {400, kThird}}, "", true, true},
        {"other states on both sides, one's name along the border", {{400, kOther}, {100, kOwn}, {400, kThird}}, filling, false, false},
    };
    for (const Case &c : cases) {
        const Bands b(c.bands);
        std::vector<atlasimport::NamePolity> polities(4);
        polities[kOwn].held = polities[kOther].held = polities[kThird].held = {{10000, atlasimport::kOpenEnd}};
        polities[kOwn].layouts = {{atlasimport::measureName("Ab")}};
        if (*c.otherName) polities[kOther].layouts = {{atlasimport::measureName(c.otherName)}};
        const auto records = atlasimport::placeNames(b.map, b.timeline, polities, 10);
        ASSERT_EQ(records[kOwn].size(), 1u) << c.what;
        const atlasimport::NameRecord &r = records[kOwn][0];
        EXPECT_EQ(r.fontsize >= atlasimport::kOpeningFont, c.opening) << c.what << ": size " << r.fontsize;
        EXPECT_LE(r.fontsize, atlasimport::kOpeningFont) << c.what; // no larger than the land alone or that
        // The point is on the state's own band, and the name, less its spare, covers no other state
        // (to the middle of a raster pixel of 10 map units).
        const auto polityAt = [&](double x) {
            const int cell = b.map.cellAt(x, r.label.y);
            return cell < 0 ? kSea : b.timeline[std::size_t(cell)][0].second;
        };
        EXPECT_EQ(polityAt(r.label.x), kOwn) << c.what << ": the name stands at " << r.label.x;
        const auto [hw, hh] = atlasimport::nameHalfSize(polities[kOwn].layouts[0][0], r.fontsize);
        for (const double x : {r.label.x - hw / 1.2 + 5, r.label.x + hw / 1.2 - 5}) {
            if (c.overOther) continue;
            EXPECT_TRUE(polityAt(x) == kOwn || polityAt(x) == kSea) << c.what << ": the name stands at " << r.label.x << " and reaches " << x;
        }
        if (*c.otherName) {
            ASSERT_EQ(records[kOther].size(), 1u) << c.what;
            EXPECT_GE(records[kOther][0].fontsize, atlasimport::kOpeningFont) << c.what;
        }
    }
}

// The name of an area that reaches into the frame of the opening view, and whose deepest point
// lies beyond it, stands within the frame when it shows there from the opening zoom.
TEST(PlaceNamesFrame, AnAreaReachingIntoTheOpeningViewIsNamedWithinIt) {
    const Bands b({{3000, 1}});
    std::vector<atlasimport::NamePolity> polities(2);
    polities[1].held = {{10000, atlasimport::kOpenEnd}};
    polities[1].layouts = {{atlasimport::measureName("Land")}};
    const auto plain = atlasimport::placeNames(b.map, b.timeline, polities, 10);
    ASSERT_EQ(plain[1].size(), 1u);
    const atlasimport::Pt middle = plain[1][0].label;
    struct Case {
        const char *what;
        atlasimport::Box frame;
        bool within; // the name stands wholly within the frame (else where it stands without one)
    };
    const Case cases[] = {
        {"the frame holds the whole area", {-500, -500, 3500, 1500}, true},
        {"the frame holds the area's right third", {2000, -500, 5000, 1500}, true},
        {"the frame holds its lower right corner", {2000, 600, 5000, 1500}, true},
        {"the frame holds only a sliver of it", {2980, -500, 5000, 1500}, false},
        {"the frame lies beside it", {3200, -500, 5000, 1500}, false},
    };
    for (const Case &c : cases) {
        const auto records = atlasimport::placeNames(b.map, b.timeline, polities, 10, {}, {}, c.frame);
        ASSERT_EQ(records[1].size(), 1u) << c.what;
        const atlasimport::NameRecord &r = records[1][0];
        const auto [hw, hh] = atlasimport::nameHalfSize(polities[1].layouts[0][0], r.fontsize);
        if (c.within) {
            EXPECT_GE(r.fontsize, atlasimport::kOpeningFont) << c.what;
            EXPECT_TRUE(r.label.x - hw >= c.frame.x1 && r.label.x + hw <= c.frame.x2 && r.label.y - hh >= c.frame.y1 && r.label.y + hh <= c.frame.y2)
                << c.what << ": the name stands at " << r.label.x << ", " << r.label.y;
        } else {
            EXPECT_EQ(r.label, middle) << c.what;
            EXPECT_EQ(r.fontsize, plain[1][0].fontsize) << c.what;
        }
    }
}

// A narrow state beside a wider one whose name reaches over their border: where the narrow state's
// land has room for its name clear of the neighbour's (above or below it), the name stands there at
// the size its land gives it; where the neighbour's name fills the border's whole length, the
// narrow state's name is made smaller instead. The neighbour's name keeps its place and size.
TEST(PlaceNamesNeighbours, ANameMovesOffANeighboursNameBeforeItIsMadeSmaller) {
    constexpr int kNarrow = 1, kWide = 2;
    struct Case {
        const char *what;
        const char *wideName;
        bool opening; // the narrow state's name shows from the opening zoom
    };
    const Case cases[] = {
        {"room above and below the neighbour's name", "Abcd", true},
        {"the neighbour's name fills the border", "Abcd]Abcd]Abcd]Abcd]Abcd", false},
    };
    const Bands b({{170, kNarrow}, {400, kWide}});
    for (const Case &c : cases) {
        std::vector<atlasimport::NamePolity> polities(3);
        polities[kNarrow].held = polities[kWide].held = {{10000, atlasimport::kOpenEnd}};
        polities[kNarrow].layouts = {{atlasimport::measureName("Ab")}};
        // Alone, the narrow state's name shows from the opening zoom in the middle of its land.
        const auto alone = atlasimport::placeNames(b.map, b.timeline, polities, 10);
        ASSERT_EQ(alone[kNarrow].size(), 1u) << c.what;
        ASSERT_GE(alone[kNarrow][0].fontsize, atlasimport::kOpeningFont) << c.what;
        polities[kWide].layouts = {{atlasimport::measureName(c.wideName)}};
        const auto wideAlone = atlasimport::placeNames(b.map, b.timeline, {polities[0], {}, polities[kWide]}, 10);
        const auto records = atlasimport::placeNames(b.map, b.timeline, polities, 10);
        ASSERT_EQ(records[kNarrow].size(), 1u) << c.what;
        ASSERT_EQ(records[kWide].size(), 1u) << c.what;
        const atlasimport::NameRecord &n = records[kNarrow][0], &w = records[kWide][0];
        EXPECT_EQ(w.label, wideAlone[kWide][0].label) << c.what;
        EXPECT_EQ(w.fontsize, wideAlone[kWide][0].fontsize) << c.what;
        EXPECT_EQ(n.fontsize >= atlasimport::kOpeningFont, c.opening) << c.what << ": size " << n.fontsize;
        EXPECT_LE(n.fontsize, alone[kNarrow][0].fontsize) << c.what;
        EXPECT_LT(n.label.x, 170) << c.what; // on its own land
        // The two names apart.
        const auto [nw, nh] = atlasimport::nameHalfSize(polities[kNarrow].layouts[0][0], n.fontsize);
        const auto [ww, wh] = atlasimport::nameHalfSize(polities[kWide].layouts[0][0], w.fontsize);
        EXPECT_TRUE(std::abs(n.label.x - w.label.x) >= nw + ww || std::abs(n.label.y - w.label.y) >= nh + wh)
            << c.what << ": " << n.label.x << ", " << n.label.y << " at " << n.fontsize << " and " << w.label.x << ", " << w.label.y
            << " at " << w.fontsize;
    }
}

// Names first placed by an earlier call are taken over only for the polities whose held dates and
// layouts are those of that call: the records are those of a call on its own, also where the names
// taken over give way to a name placed anew.
TEST(PlaceNamesFirstPlacings, ACallReusingAnEarlierOnesPlacingsPlacesAsACallOnItsOwn) {
    constexpr int kNarrow = 1, kWide = 2;
    const Bands b({{170, kNarrow}, {400, kWide}, {300, -1}, {250, 3}});
    auto polities = [](const char *wideName, int narrowFrom) {
        std::vector<atlasimport::NamePolity> p(4);
        p[kNarrow].held = {{narrowFrom, atlasimport::kOpenEnd}};
        p[kWide].held = p[3].held = {{10000, atlasimport::kOpenEnd}};
        p[kNarrow].layouts = {{atlasimport::measureName("Ab")}, {atlasimport::measureName("Abc")}};
        p[kWide].layouts = {{atlasimport::measureName(wideName)}, {atlasimport::measureName("Abcd")}};
        p[3].layouts = {{atlasimport::measureName("Abcdefgh-]Abcdefgh")}, {atlasimport::measureName("Abcdefgh")}};
        return p;
    };
    auto describe = [](const std::vector<std::vector<atlasimport::NameRecord>> &records) {
        std::string s;
        for (std::size_t pi = 0; pi < records.size(); ++pi)
            for (const atlasimport::NameRecord &r : records[pi]) {
                s += std::to_string(pi) + ": " + std::to_string(r.from) + "-" + std::to_string(r.to) + " at " + std::to_string(r.label.x) +
                     "," + std::to_string(r.label.y) + " box " + std::to_string(r.box.x1) + "," + std::to_string(r.box.y1) + "," +
                     std::to_string(r.box.x2) + "," + std::to_string(r.box.y2) + " pixels " + std::to_string(r.pixels) + " size " +
                     std::to_string(r.fontsize) + (r.shown ? " shown" : "") + " fonts";
                for (const int f : r.fonts) (s += ' ') += std::to_string(f);
                s += " ways";
                for (const int w : r.layout) (s += ' ') += std::to_string(w);
                s += "\n";
            }
        return s;
    };
    struct Case {
        const char *what;
        const char *firstWide, *wide; // the wide state's name in the earlier call and in this one
        int firstFrom, from;          // the narrow state's first date in both
    };
    const Case cases[] = {
        {"the same names", "Abcd", "Abcd", 10000, 10000},
        {"the wide state's name fills the border now", "Abcd", "Abcd]Abcd]Abcd]Abcd]Abcd", 10000, 10000},
        {"the wide state's name no longer fills it", "Abcd]Abcd]Abcd]Abcd]Abcd", "Abcd", 10000, 10000},
        {"the narrow state holds its land from a later date", "Abcd", "Abcd", 10000, 10500},
    };
    for (const Case &c : cases)
        for (const bool neighbours : {false, true}) {
            atlasimport::FirstPlacings first;
            atlasimport::placeNames(b.map, b.timeline, polities(c.firstWide, c.firstFrom), 10, {}, {}, {}, false, &first);
            const auto reused = atlasimport::placeNames(b.map, b.timeline, polities(c.wide, c.from), 10, {}, {}, {}, neighbours, &first);
            const auto alone = atlasimport::placeNames(b.map, b.timeline, polities(c.wide, c.from), 10, {}, {}, {}, neighbours);
            EXPECT_EQ(describe(reused), describe(alone)) << c.what << (neighbours ? ", reaching over neighbours" : "");
        }
}

// A name of hyphened words may be set broken after its hyphen, but only where that alone makes it
// show from the opening zoom: where the usual way shows from there too, or where neither does, the
// usual way stays, even when the broken one would be larger.
TEST(PlaceNamesLayouts, ANameBreaksAfterItsHyphenOnlyWhereThatAloneMakesItShow) {
    const atlasimport::NameText whole = atlasimport::measureName("Abcdefgh-Abcdefgh"), broken = atlasimport::measureName("Abcdefgh-]Abcdefgh");
    ASSERT_FALSE(whole.afterHyphen);
    ASSERT_TRUE(broken.afterHyphen);
    auto sizeWith = [](const Bands &b, std::vector<atlasimport::NameText> ways, int &way) {
        std::vector<atlasimport::NamePolity> polities(2);
        polities[1].held = {{10000, atlasimport::kOpenEnd}};
        polities[1].layouts = {std::move(ways)};
        const auto records = atlasimport::placeNames(b.map, b.timeline, polities, 10);
        EXPECT_EQ(records[1].size(), 1u);
        if (records[1].empty() || !records[1][0].shown) return way = 0;
        way = records[1][0].layout.at(0);
        return records[1][0].fonts.at(0);
    };
    int seen[3] = {}; // the usual way shows; only the broken one does; neither does
    for (int width = 180; width <= 1200; width += 60) {
        const Bands b({{width, 1}});
        int way = 0;
        const int usual = sizeWith(b, {whole}, way), alone = sizeWith(b, {broken}, way);
        const int both = sizeWith(b, {whole, broken}, way);
        const bool breaks = usual < atlasimport::kOpeningFont && alone >= atlasimport::kOpeningFont;
        ++seen[usual >= atlasimport::kOpeningFont ? 0 : breaks ? 1 : 2];
        EXPECT_EQ(way, breaks ? 1 : 0) << "a land " << width << " wide: sizes " << usual << " and " << alone;
        // Where either way shows from the opening zoom, the name does.
        EXPECT_EQ(both >= atlasimport::kOpeningFont, usual >= atlasimport::kOpeningFont || breaks) << "a land " << width << " wide: size " << both;
    }
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[2], 0);
}

} // namespace atlasnames_test
