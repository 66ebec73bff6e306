// The names of the real atlas as the names layer draws them at the opening view (1920 x 1080,
// zoom step 13): the main states are named, no two drawn names cover each other in any language,
// and a name stands on its own polity's land at the dates it is shown. Text boxes come from the
// platform's metrics of "Times", as the layer's own.
#include "tests/tools/test_atlasgen.h"

#include "tests/support.h"
#include "tools/atlasimport/names.h"
#include "tools/atlasimport/sources.h"

#include "evolution/rebuild.h"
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
    void load(const char *lang) {
        resetState();
        setResourceFolder(shippedResources());
        StartupHooks hooks;
        hooks.readSettings = [&] { LanguageTag = lang; };
        ASSERT_NO_THROW(startCore(hooks));
        scaleindex = kScaleStart;
        openMapView(kWidth, kHeight, kWidth, kHeight);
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
                (d.name += d.name.empty() ? "" : " ") += l;
            }
            d.box = QRectF(sx - w / 2, y - fm.ascent(), w, fm.ascent() + fm.descent() + double(lines.size() - 1) * h);
            if (!d.box.intersects(QRectF(0, 0, kWidth, kHeight))) continue;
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

    static constexpr int kWidth = 1920, kHeight = 1080;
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
    };
    for (const Case &c : cases) {
        const std::vector<Drawn> drawn = drawnAt(c.date);
        bool found = false;
        for (const Drawn &d : drawn) found = found || d.name == c.name;
        EXPECT_EQ(found, c.named) << c.name << " at " << c.date;
    }
}

TEST_F(RealAtlasNames, NamesDrawnAtTheOpeningZoomStayApartInEveryLanguage) {
    for (const char *lang : {"en", "de", "el"}) {
        load(lang);
        for (const double date : {1100.0, 1300.0, 1500.0, 1648.0, 1789.0, 1815.0, 1880.0, 1914.0, 1945.0, 1970.0, 2003.0}) {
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
    for (const Integer step : {Integer(11), Integer(9)}) {
        scaleindex = step;
        openMapView(kWidth, kHeight, kWidth, kHeight);
        x0 = 11500;
        varn2a::y0 = 11500;
        for (const double date : {1100.0, 1500.0, 1648.0, 1789.0, 1815.0, 1914.0, 1945.0, 2003.0}) {
            const std::vector<Drawn> drawn = drawnAt(date);
            for (std::size_t a = 0; a < drawn.size(); ++a)
                for (std::size_t b = a + 1; b < drawn.size(); ++b)
                    EXPECT_FALSE(cover(drawn[a], drawn[b])) << "\"" << drawn[a].name << "\" and \"" << drawn[b].name << "\" at " << date << ", zoom step " << step;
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
        const placetype *shown = nullptr;
        for (Integer k = 1; k < kMaxPlaces && place[k]; ++k) {
            std::string name = place[k]->name;
            if (!name.empty() && name[0] == '^') name.erase(0, 1);
            for (char &ch : name)
                if (ch == ']') ch = ' ';
            if (place[k]->active && name == c.name) shown = place[k].ptr();
        }
        ASSERT_NE(shown, nullptr) << c.name << " at " << c.date;
        EXPECT_EQ(clickNameAt(shown->xlab, shown->ylab), c.name) << c.date;
    }
}

} // namespace atlasnames_test
