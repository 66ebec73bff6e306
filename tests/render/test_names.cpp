#include "tests/render/map_fixture.h"

#include "render/names.h"
#include "render/pixels.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>
#include <set>
#include <utility>

using namespace varn2a;
using namespace varntest;

namespace {

class Names : public MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        pictures(120, 80);
        p.fill(QColor::fromRgb(kGround.value));
        countrynameson = citieson = citynameson = true;
        maindate = 1500.0;
    }

    static Ref<placetype> namedPlace(const std::string &name, double x, double y, int size) {
        Ref<placetype> pl = addPlace(name);
        pl->xlab = x;
        pl->ylab = y;
        pl->fontsize = size;
        pl->active = true;
        return pl;
    }
    static Ref<citiestype> addCity(const std::string &name, double x, double y, Integer d1 = 10000,
                                   Integer d2 = 20030) {
        Integer k = 1;
        while (city[k]) ++k;
        city[k] = Ref<citiestype>::make();
        city[k]->name = name;
        city[k]->x = x;
        city[k]->y = y;
        city[k]->date1 = d1;
        city[k]->date2 = d2;
        return city[k];
    }
    // Pixels of p that are no longer ground.
    static std::set<std::pair<int, int>> ink(const QImage &img = p) {
        std::set<std::pair<int, int>> out;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (at(img, x, y) != kGround) out.insert({x, y});
        return out;
    }
    static bool inkIn(int xa, int xb, int ya, int yb) {
        for (const auto &[x, y] : ink())
            if (x >= xa && x <= xb && y >= ya && y <= yb) return true;
        return false;
    }
    static double advance(const std::string &s, int px) {
        QFont f(QStringLiteral("Times"));
        f.setPixelSize(px);
        return QFontMetricsF(f).horizontalAdvance(QString::fromStdString(s));
    }
};

TEST_F(Names, NothingWhenPlacesAndCitiesAreOff) {
    namedPlace("Avaria", 60, 40, 2);
    addCity("Orbis", 30, 30);
    countrynameson = citieson = false;
    citynameson = true;
    const QImage before = p.copy();
    displaymaptext(p, true);
    EXPECT_EQ(p, before);
}

TEST(NameRules, TextSizes) {
    EXPECT_EQ(placeTextSize(0.5, 2), 18);
    EXPECT_EQ(placeTextSize(0.26, 8), 36);
    EXPECT_EQ(placeTextSize(0.26, 1), 5);
    EXPECT_EQ(placeTextSize(0.26, 2), 9);
}

TEST(NameRules, MarkersOnTheMap) {
    using L = std::vector<std::string>;
    EXPECT_EQ(mapNameLines("A^B"), L{"A"});
    EXPECT_EQ(mapNameLines("^A"), L{"A"});
    EXPECT_EQ(mapNameLines(":A"), L{"A"});
    EXPECT_EQ(mapNameLines("^:A"), L{"A"});
    EXPECT_EQ(mapNameLines("^A^B"), L{"A"});
    EXPECT_EQ(mapNameLines(":^B"), L{""});
    EXPECT_EQ(mapNameLines("A]B"), (L{"A", "B"}));
    EXPECT_EQ(mapNameLines("A]B]C"), (L{"A", "B", "C"}));
    EXPECT_EQ(mapNameLines("A$B"), L{"A$B"});
    EXPECT_EQ(mapNameLines("Über]Ærø"), (L{"Über", "Ærø"}));
}

TEST(NameRules, CityCandidateChoice) {
    const int a[4] = {2, 1, 1, 0}, b[4] = {5, 3, 3, 4}, c[4] = {300, 280, 290, 260},
              d[4] = {1, 0, 0, 0}, e[4] = {0, 0, 5, 5};
    EXPECT_EQ(chooseCityCandidate(a), 4);
    EXPECT_EQ(chooseCityCandidate(b), 2);
    EXPECT_EQ(chooseCityCandidate(c), 1);
    EXPECT_EQ(chooseCityCandidate(d), 1);
    EXPECT_EQ(chooseCityCandidate(e), 1);
}

TEST_F(Names, ActivePlaceIsDrawnAroundItsLabelPoint) {
    scale = 0.5;
    namedPlace("MMMM", 120, 100, 2); // size 18 at (60, 50)
    displaymaptext(p, true);
    EXPECT_TRUE(inkIn(30, 59, 35, 50));
    EXPECT_TRUE(inkIn(61, 90, 35, 50));
    EXPECT_FALSE(inkIn(0, 20, 0, 79));
    EXPECT_FALSE(inkIn(0, 119, 55, 79)); // nothing below the baseline for capitals
    for (const auto &[x, y] : ink()) {
        const Color c = at(p, x, y);
        EXPECT_TRUE(c.red() == c.green() && c.green() == c.blue()) << x << "," << y;
    }
}

TEST_F(Names, InactiveOrSmallPlacesAreNotDrawn) {
    scale = 0.26;
    namedPlace("MMMM", 200, 150, 8)->active = false;
    namedPlace("WWWW", 200, 150, 1); // size 5: below 9
    displaymaptext(p, true);
    EXPECT_TRUE(ink().empty());
}

TEST_F(Names, LinesOfANameStackAroundTheLabelPoint) {
    scale = 0.5;
    namedPlace("MMM", 120, 80, 2);
    displaymaptext(p, true);
    EXPECT_FALSE(inkIn(0, 119, 42, 79));
    p.fill(QColor::fromRgb(kGround.value));
    place[1]->name = "MMM]MMM"; // baselines at 40 -/+ h/2
    displaymaptext(p, true);
    EXPECT_TRUE(inkIn(0, 119, 44, 79));
    EXPECT_TRUE(inkIn(0, 119, 20, 30));
}

TEST_F(Names, LinesOutsideTheClipBoxAreSkippedWhole) {
    scale = 1.0 / 18; // fontsize 18 gives size 18
    const double w = advance("MMMM", 18);
    // Right end exactly at x = 0: not drawn.
    namedPlace("MMMM", -w / 2 * 18, 40 * 18, 18);
    displaymaptext(p, true);
    EXPECT_TRUE(ink().empty());
    // Three pixels in: drawn, partly.
    place[1]->xlab = (-w / 2 + 3) * 18;
    displaymaptext(p, true);
    EXPECT_TRUE(inkIn(0, 3, 20, 40));
    // Baseline exactly at y = H: not drawn although the letters would reach into the picture.
    p.fill(QColor::fromRgb(kGround.value));
    place[1]->xlab = 60 * 18;
    place[1]->ylab = 80 * 18;
    displaymaptext(p, true);
    EXPECT_TRUE(ink().empty());
    place[1]->ylab = 79 * 18;
    displaymaptext(p, true);
    EXPECT_FALSE(ink().empty());
}

TEST_F(Names, WithoutTargetSizeTheMapSizeBounds) {
    scale = 0.5;
    mapscreenwid = 60;
    namedPlace("MM", 180, 80, 2); // at picture x 90
    displaymaptext(p, false);
    EXPECT_TRUE(ink().empty());
    displaymaptext(p, true);
    EXPECT_FALSE(ink().empty());
}

// ---- cities ---------------------------------------------------------------------------------

class Cities : public Names {
protected:
    void SetUp() override {
        Names::SetUp();
        countrynameson = false;
        citynameson = false;
        xc = 20.5;
        yc = 15.5;
    }
    // Place and city names both on at scale 0.5, map point (0, 0) at picture (x, y).
    static void allNamesAt(double x, double y) {
        scale = 0.5;
        countrynameson = true;
        citynameson = true;
        xc = x;
        yc = y;
    }
    static std::set<std::pair<int, int>> cross(int cx, int cy, int v) {
        std::set<std::pair<int, int>> s;
        for (int d = -v; d <= v; ++d) {
            s.insert({cx + d, cy});
            s.insert({cx, cy + d});
        }
        return s;
    }
};

TEST_F(Cities, CrossesByScale) {
    addCity("Orbis", 0, 0);
    scale = 0.099;
    displaymaptext(p, true);
    EXPECT_TRUE(ink().empty());
    scale = 0.1;
    displaymaptext(p, true);
    EXPECT_EQ(ink(), cross(20, 15, 1));
    p.fill(QColor::fromRgb(kGround.value));
    scale = 0.5;
    displaymaptext(p, true);
    EXPECT_EQ(ink(), cross(20, 15, 3));
    for (const auto &[x, y] : ink()) EXPECT_EQ(at(p, x, y), kCity);
}

TEST_F(Cities, ShownFromTheirFirstTenthToTheirLast) {
    scale = 0.5;
    maindate = 1500.0;
    addCity("A", 0, 0, 15000, 15500);       // begins now
    addCity("B", 40, 0, 14000, 14999);      // ended a tenth ago
    addCity("C", 80, 0, 15001, 16000);      // begins a tenth later
    addCity("D", 120, 0, 14000, 15000);     // ends now
    displaymaptext(p, true);
    EXPECT_EQ(ink().count({20, 15}), 1u);
    EXPECT_EQ(ink().count({40, 15}), 0u);
    EXPECT_EQ(ink().count({60, 15}), 0u);
    EXPECT_EQ(ink().count({80, 15}), 1u);
}

TEST_F(Cities, CitiesOfTheNewTenthAreDrawnDuringAStep) {
    // A step redraws the names before the date is rounded. Forward, 1024.1 + 0.1 computes to
    // 1024.1999..., ten times which lies below 10242; backward, 1024.2 - 0.1 computes to
    // 1024.1000...1, ten times which lies above 10241. The city of that tenth is drawn all the same.
    struct Case {
        double date;
        Integer date1, date2;
    };
    scale = 0.5;
    for (const Case c : {Case{1024.1 + 0.1, 10242, 10300}, Case{1024.2 - 0.1, 10200, 10241}}) {
        p.fill(QColor::fromRgb(kGround.value));
        maindate = c.date;
        ASSERT_NE(10 * maindate, std::round(10 * maindate));
        city[1] = nullptr;
        addCity("A", 0, 0, c.date1, c.date2);
        displaymaptext(p, true);
        EXPECT_EQ(ink(), cross(20, 15, 3)) << c.date1;
    }
}

TEST_F(Cities, NameStandsRightOfTheCrossOnAPlainGround) {
    scale = 0.5;
    citynameson = true;
    xc = 40.5;
    yc = 40.5;
    addCity("Orbis", 0, 0);
    displaymaptext(p, true);
    EXPECT_TRUE(inkIn(44, 80, 30, 45));
    EXPECT_FALSE(inkIn(0, 36, 0, 79));
    EXPECT_FALSE(inkIn(0, 119, 46, 79));
}

TEST_F(Cities, NameAvoidsBorders) {
    scale = 0.5;
    citynameson = true;
    xc = 80.5;
    yc = 40.5;
    // A border of two pixels just right of the cross: it lies under the names to the right, below
    // and above; only the left one is clear.
    surfline(p, 86, 0, 86, 79, kBlack);
    surfline(p, 87, 0, 87, 79, kBlack);
    addCity("Orbis", 0, 0);
    displaymaptext(p, true);
    EXPECT_TRUE(inkIn(30, 76, 30, 45));
    EXPECT_FALSE(inkIn(88, 119, 0, 79));
    EXPECT_FALSE(inkIn(0, 85, 47, 79));
    EXPECT_FALSE(inkIn(0, 85, 0, 32));
}

TEST_F(Cities, CitiesJustOffThePictureStillGetTheirNames) {
    scale = 0.5;
    citynameson = true;
    const std::string name = "Constantinopolis Magna Urbs Imperialis";
    ASSERT_GT(advance(name, 12), 180.0);
    xc = -150.0;
    yc = 40.5;
    addCity(name, 0, 0);
    displaymaptext(p, true);
    EXPECT_FALSE(ink().empty());
    p.fill(QColor::fromRgb(kGround.value));
    xc = -200.0;
    displaymaptext(p, true);
    EXPECT_TRUE(ink().empty());
}

TEST_F(Cities, DrawnAfterThePlaceNames) {
    // City names keep clear of place names: a place name over the right side sends the city name
    // elsewhere.
    allNamesAt(60.5, 40.5);
    namedPlace("MMMMMMMM", 70, 4, 1); // size 9, centred right of the cross
    addCity("Orbis", 0, 0);
    const QImage placesOnly = [] {
        QImage img = p.copy();
        citieson = false;
        displaymaptext(img, true);
        citieson = true;
        return img;
    }();
    displaymaptext(p, true);
    // The city name left the place name's area right of the cross (candidate 1) untouched.
    bool moved = false, overPlace = false;
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 120; ++x) {
            if (at(p, x, y) == at(placesOnly, x, y)) continue;
            if (x >= 64 && y >= 30 && y <= 43) overPlace = true;
            else if (std::abs(x - 60) > 3 && std::abs(y - 40) > 3) moved = true;
        }
    EXPECT_TRUE(moved);
    EXPECT_FALSE(overPlace);
}

} // namespace

namespace {

TEST_F(Names, NamesAreDrawnAsTheirTextWouldBe) {
    // The layer keeps the shaped glyphs of a name; what it draws is what drawing the text at the
    // same point gives, at whole and fractional places, and left of the picture's origin.
    scale = 0.5;
    const std::string name = "Avalon Lyonesse";
    const double w = advance(name, 18);
    for (const double sx : {60.0, 61.3, 60.77, 2.0}) {
        SCOPED_TRACE(sx);
        place[1] = nullptr;
        namedPlace(name, 2 * sx, 2 * 40.6, 2); // size 18 at (sx, 40.6)
        p.fill(QColor::fromRgb(kGround.value));
        displaymaptext(p, true);
        QImage expected(p.size(), QImage::Format_RGB32);
        expected.fill(QColor::fromRgb(kGround.value));
        {
            QPainter g(&expected);
            QFont f(QStringLiteral("Times"));
            f.setPixelSize(18);
            g.setFont(f);
            g.setPen(QColor::fromRgb(placenamecolor.value));
            g.drawText(QPointF(sx - w / 2, 40.6), QString::fromStdString(name));
        }
        EXPECT_TRUE(p == expected);
        // Twice, from the kept glyphs.
        p.fill(QColor::fromRgb(kGround.value));
        displaymaptext(p, true);
        EXPECT_TRUE(p == expected);
    }
}

TEST_F(Cities, PlanHoldsWhatTheNamesDrawAndRead) {
    allNamesAt(40.5, 40.5);
    namedPlace("MMM", 170, 20, 1); // size 9 at (85, 10)
    addCity("Orbis", 0, 0);
    const QImage ground = p.copy();
    NamesPlan before;
    planmaptext(p, true, before);
    ASSERT_FALSE(before.reach.empty());
    displaymaptext(p, true);
    const QImage named = p.copy();
    // Every pixel the names drew lies in the reach.
    const auto inReach = [&](const NamesPlan &plan, int x, int y) {
        for (const PixelRect &r : plan.reach)
            if (r.holds(x, y)) return true;
        return false;
    };
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            if (at(named, x, y) != at(ground, x, y)) {
                EXPECT_TRUE(inReach(before, x, y)) << x << "," << y;
            }
    // A change outside the reach: the plan stays, and the names give the same pixels around it.
    int cx = -1, cy = -1;
    for (int y = 0; y + 5 < p.height() && cx < 0; ++y)
        for (int x = 0; x + 5 < p.width() && cx < 0; ++x) {
            bool clear = true;
            for (int v = y; v <= y + 5; ++v)
                for (int u = x; u <= x + 5; ++u) clear = clear && !inReach(before, u, v);
            if (clear) cx = x, cy = y;
        }
    ASSERT_GE(cx, 0);
    QImage changed = ground.copy();
    PixelSurface(changed).fillRect(cx, cy, cx + 6, cy + 6, Color::rgb(10, 200, 30));
    p = changed;
    NamesPlan after;
    planmaptext(p, true, after);
    EXPECT_EQ(after.items, before.items);
    displaymaptext(p, true);
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            const bool inside = x >= cx && x <= cx + 5 && y >= cy && y <= cy + 5;
            EXPECT_EQ(at(p, x, y), at(inside ? changed : named, x, y)) << x << "," << y;
        }
    // A border where the city's name would stand is read: it lies in the reach.
    EXPECT_TRUE(inReach(before, 50, 44));
    // A city of another tenth changes the plan.
    maindate = 2100.0;
    NamesPlan later;
    planmaptext(p, true, later);
    EXPECT_NE(later.items, before.items);
}

} // namespace
