// Identification on the generated atlas: a click on a region, on a city and on a place names
// them in the label, which stands beside the pointer inside the canvas; clicks on the sea.
#include "tests/mainwindow/test_map_fixture.h"

#include "render/identify.h"
#include "render/view.h"
#include "store/state.h"

#include <QTest>

#include <cmath>

namespace {

using namespace varn2a;
using varntest::kCanvasH;
using varntest::kCanvasW;

class IdentifyAtlasTest : public varntest::MapCanvasTest {
protected:
    // The canvas point of a map point.
    static QPoint canvasPoint(double x, double y) {
        return QPoint(int(std::trunc(screenxR(x, y))) - 20, int(std::trunc(screenyR(x, y))) - 20);
    }
    static bool inside(QPoint at, int margin) {
        return at.x() >= margin && at.y() >= margin && at.x() < kCanvasW - margin &&
               at.y() < kCanvasH - margin;
    }
    static bool plain(const std::string &s) { return s.find_first_of("^]:$") == std::string::npos; }
    static bool cityNear(double x, double y, double reach) {
        for (Integer k = 1; k <= city.capacity() && city[k]; ++k) {
            const citiestype &c = *city[k];
            if (c.date1 <= 10 * maindate && 10 * maindate <= c.date2 &&
                std::abs(c.x - x) + std::abs(c.y - y) < reach)
                return true;
        }
        return false;
    }
};

TEST_F(IdentifyAtlasTest, AClickOnARegionShowsItsLabelBesideThePointer) {
    int X = 0, Y = 0;
    Integer k = 0;
    ASSERT_TRUE(findRegion(X, Y, k));
    QTest::mouseClick(canvas.get(), Qt::LeftButton, {}, QPoint(X, Y));
    EXPECT_EQ(IDfadeout, kLabelLife);
    ASSERT_TRUE(label->isVisibleTo(canvas.get()));
    EXPECT_EQ(label->height(), 22);
    const LabelPlace at = placeLabel(X, Y, label->width(), kCanvasW);
    EXPECT_EQ(label->place().left, at.left);
    EXPECT_EQ(label->place().top, at.top);
    EXPECT_EQ(label->pos(), QPoint(at.left - 20, at.top - 54));
    // The label names the polity: its click name, or the place text that already holds it.
    const std::string n = clicknames[k]->name;
    const Identification r = identifyClick(X, Y, varnstring[1], kCanvasW);
    EXPECT_NE(r.text.find(n.substr(0, 4)), std::string::npos) << r.text << " / " << n;
    // The label shows IDpic.
    const QImage shown = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(varntest::pixelAt(shown, 0, 0), ctlgrey1);
    EXPECT_EQ(varntest::pixelAt(shown, 3, 3), ctlbackcolor);
}

TEST_F(IdentifyAtlasTest, AClickNextToACityNamesTheCityFirst) {
    bool tried = false;
    for (Integer c = 1; c <= city.capacity() && city[c]; ++c) {
        const citiestype &ct = *city[c];
        if (!(ct.date1 <= 10 * maindate && 10 * maindate <= ct.date2) || !plain(ct.name)) continue;
        const QPoint at = canvasPoint(ct.x, ct.y);
        if (!inside(at, 30)) continue;
        // Alone within 60 units, and its own pixel shows a polity.
        int others = 0;
        for (Integer d = 1; d <= city.capacity() && city[d]; ++d)
            if (d != c && city[d]->date1 <= 10 * maindate && 10 * maindate <= city[d]->date2 &&
                std::abs(city[d]->x - ct.x) + std::abs(city[d]->y - ct.y) < 60)
                ++others;
        Color col;
        if (others > 0 || !pictureAt(at.x() + 20, at.y() + 20, col) || paletteOf(col) == 0) continue;
        if (std::abs(std::round(mapx(at.x() + 20.0)) - ct.x) +
                std::abs(std::round(mapy(at.y() + 20.0)) - ct.y) >= 25)
            continue;
        tried = true;
        const Identification r = identifyClick(at.x(), at.y(), varnstring[1], kCanvasW);
        ASSERT_EQ(r.outcome, Identification::Outcome::Shown);
        EXPECT_EQ(r.text.rfind(ct.name, 0), 0u) << r.text << " / " << ct.name;
        break;
    }
    EXPECT_TRUE(tried) << "no lone city on a polity in the start view";
}

TEST_F(IdentifyAtlasTest, AClickOnAPlacesSeedNamesTheSmallestPlace) {
    // The active place with the smallest box whose seed lies well inside its box, on the canvas,
    // on a polity's colour and away from cities: no other place can beat it there.
    Integer best = 0;
    double bestArea = 1e18;
    const double unit = 1 / scale; // map units a pixel
    for (Integer k = 1; k <= place.capacity() && place[k]; ++k) {
        const placetype &pl = *place[k];
        if (!pl.active || !plain(pl.name)) continue;
        if (!(pl.x1 + 2 * unit < pl.xseed && pl.xseed < pl.x2 - 2 * unit &&
              pl.y1 + 2 * unit < pl.yseed && pl.yseed < pl.y2 - 2 * unit))
            continue;
        const QPoint at = canvasPoint(pl.xseed, pl.yseed);
        Color col;
        if (!inside(at, 10) || !pictureAt(at.x() + 20, at.y() + 20, col) || paletteOf(col) == 0)
            continue;
        if (cityNear(pl.xseed, pl.yseed, 25 + 2 * unit)) continue;
        const double area = (pl.x2 - pl.x1) * (pl.y2 - pl.y1);
        if (area < bestArea) bestArea = area, best = k;
    }
    ASSERT_NE(best, 0) << "no place seed on the canvas";
    const placetype &pl = *place[best];
    const QPoint at = canvasPoint(pl.xseed, pl.yseed);
    const Identification r = identifyClick(at.x(), at.y(), varnstring[1], kCanvasW);
    ASSERT_EQ(r.outcome, Identification::Outcome::Shown);
    EXPECT_EQ(r.text.rfind(pl.name, 0), 0u) << r.text << " / " << pl.name;
}

TEST_F(IdentifyAtlasTest, LabelStaysInsideTheCanvas) {
    int X = 0, Y = 0;
    Integer k = 0;
    ASSERT_TRUE(findRegion(X, Y, k));
    // Pressed at the region's point, the label's place is clamped as if at the canvas's edges.
    const Identification r = identifyClick(X, Y, varnstring[1], kCanvasW);
    ASSERT_EQ(r.outcome, Identification::Outcome::Shown);
    const LabelPlace right = placeLabel(kCanvasW - 1, 0, r.width, kCanvasW);
    EXPECT_EQ(right.left + r.width, kCanvasW + 19);
    EXPECT_EQ(right.top, 55);
    label->showLabel(right, r.width);
    EXPECT_EQ(label->geometry().right(), kCanvasW - 2); // one pixel inside the right edge
    EXPECT_EQ(label->geometry().top(), 1);
}

TEST_F(IdentifyAtlasTest, AClickOnTheSeaShortensAHeldLabel) {
    // A sea pixel of the start view.
    QPoint sea(-1, -1);
    for (int y = 10; y < kCanvasH - 10 && sea.x() < 0; y += 5)
        for (int x = 10; x < kCanvasW - 10; x += 5) {
            Color c;
            if (pictureAt(x + 20, y + 20, c) && c == watercolor) {
                sea = QPoint(x, y);
                break;
            }
        }
    if (sea.x() < 0) GTEST_SKIP() << "no sea in the start view";
    int X = 0, Y = 0;
    Integer k = 0;
    ASSERT_TRUE(findRegion(X, Y, k));
    canvas->press(X, Y, {});
    ASSERT_EQ(IDfadeout, kLabelLife);
    canvas->press(sea.x(), sea.y(), {});
    EXPECT_EQ(IDfadeout, 10);
    EXPECT_TRUE(label->isVisibleTo(canvas.get()));
}

} // namespace
