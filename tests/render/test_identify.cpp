// The identification of a map click on a small hand-made map: colour to palette index and click
// name, the smallest place whose seed shows the colour, the city within 25 map units, the label's
// text rules, its picture and its place.
#include "tests/render/map_fixture.h"

#include "render/identify.h"
#include "render/pending.h"
#include "store/state.h"

#include <string>

namespace {

using namespace varn2a;
using varntest::political;

constexpr Color kBack = Color::hex(0x101010);
constexpr Color kFrame = Color::hex(0xB0B0B0);
constexpr Color kText = Color::hex(0xFDFDFD);

class IdentifyTest : public varntest::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        setDrawingPending(false);
        // Picture pixel = map unit: canvas point (X, Y) is map point (X + 20, Y + 20).
        pictures(400, 300);
        p1.fill(QColor::fromRgb(political(5).value));
        IDpic = QImage(500, 50, QImage::Format_RGB32);
        ctlbackcolor = kBack;
        ctlgrey1 = kFrame;
        ctlgrey2 = kText;
        maindate = 1500.0;
        for (Integer k : {5, 6, 7}) {
            clicknames[k] = Ref<clicknametype>::make();
            clicknames[k]->name = "Polity" + std::to_string(k);
        }
    }
    void TearDown() override {
        setDrawingPending(false);
        MapTest::TearDown();
    }
    static void paint(int x1, int y1, int x2, int y2, Color c) {
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                reinterpret_cast<std::uint32_t *>(p1.scanLine(y))[x] = c.value;
    }
    static Ref<placetype> box(const std::string &name, double x1, double y1, double x2, double y2,
                              double sx, double sy) {
        Ref<placetype> pl = addPlace(name);
        pl->active = true;
        pl->x1 = x1, pl->y1 = y1, pl->x2 = x2, pl->y2 = y2;
        pl->xseed = sx, pl->yseed = sy;
        return pl;
    }
    static void addCity(const std::string &name, double x, double y, Integer d1, Integer d2) {
        Integer k = 1;
        while (city[k]) ++k;
        city[k] = Ref<citiestype>::make();
        city[k]->name = name;
        city[k]->x = x, city[k]->y = y, city[k]->date1 = d1, city[k]->date2 = d2;
    }
};

TEST_F(IdentifyTest, SmallestBoxWhoseSeedShowsTheColourWins) {
    box("Large", 0, 0, 400, 300, 10, 10);   // area 120000
    box("Middle", 50, 50, 250, 250, 60, 60); // area 40000
    box("Small", 90, 90, 150, 150, 100, 100); // area 3600, seed on another polity
    box("Twin", 50, 50, 250, 250, 70, 70);  // same area as Middle, later record
    paint(95, 95, 105, 105, political(6));
    EXPECT_EQ(placeAt(120, 120, political(5)), "Middle");
    // Inside Small's own colour the small box is named.
    EXPECT_EQ(placeAt(120, 120, political(6)), "Small");
    // Outside Middle only Large holds the point.
    EXPECT_EQ(placeAt(300, 280, political(5)), "Large");
}

TEST_F(IdentifyTest, BoxEdgesAreOutsideAndInactivePlacesAndOffPictureSeedsDoNotCount) {
    box("Edge", 100, 100, 200, 200, 150, 150);
    box("Idle", 0, 0, 400, 300, 10, 10)->active = false;
    box("OffPicture", 0, 0, 1000, 1000, 900, 900);
    for (double x : {100.0, 200.0}) EXPECT_EQ(placeAt(x, 150, political(5)), "") << x;
    for (double y : {100.0, 200.0}) EXPECT_EQ(placeAt(150, y, political(5)), "") << y;
    EXPECT_EQ(placeAt(101, 199, political(5)), "Edge");
}

TEST_F(IdentifyTest, ABoxOfAThousandMillionSquareUnitsIsNeverChosen) {
    box("Huge", -100000, -100000, -100000 + 31623, -100000 + 31623, 10, 10); // area > 1e9
    EXPECT_EQ(placeAt(10, 10, political(5)), "");
}

TEST_F(IdentifyTest, CityWithinTwentyFiveUnitsOnItsDates) {
    addCity("Early", 100, 100, 14000, 14999); // over before the date
    addCity("Far", 112, 113, 15000, 15000);   // 12 + 13 = 25: not named
    addCity("Near", 112, 112, 15000, 15000);  // 24: named on its only tenth
    addCity("Later", 100, 100, 15000, 16000);
    EXPECT_EQ(cityAt(100, 100), "Near");
    maindate = 1500.1;
    EXPECT_EQ(cityAt(100, 100), "Later");
    maindate = 1399.9;
    EXPECT_EQ(cityAt(100, 100), "");
}

struct TextCase {
    const char *place, *city, *click, *expected;
};

TEST_F(IdentifyTest, LabelTextRules) {
    const TextCase cases[] = {
        {"Wessex", "", "Mercia", "Wessex (to Mercia)"},
        {"Wessex", "", "Wessexland", "Wessex"},             // "Wess" already in the text
        {"Mercia", "", "Me", "Mercia"},
        {"Wessex", "", "M", "Wessex"},                      // one character: no parentheses
        {"Achaea", "", "\xce\xa9", "Achaea"},               // one two-byte character
        {"Achaea", "", "\xce\xa9\xce\xbe", "Achaea (to \xce\xa9\xce\xbe)"},
        {"", "", "Mercia", "Mercia"},                       // the click name alone
        {"", "", "M", "M"},
        {"", "York", "Mercia", "York (to Mercia)"},
        {"Wessex", "York", "Mercia", "York, Wessex (to Mercia)"},
        {"Big]Land", "", "Ab", "Big Land (to Ab)"},
        {"Big]Land", "Old]Town", "Ab", "Old Town, Big Land (to Ab)"},
        {"^Inner^Outer", "", "Ab", "Inner (to Ab)"},
        {"Name^Extra", "", "Ab", "Name (to Ab)"},
        {"^Lead", "", "Ab", "Lead (to Ab)"},
        {"^Lead", "York", "Ab", "York,  (to Ab)"},          // cut before the place's "^"
        {"", "", "Kingdom$", "Kingdom"},
        {"Anglia", "", "Danelaw$", "Anglia (Danelaw)"},     // no label word
        {"Achaea", "", "$\xce\x98\xce\xae\xce\xb2\xce\xb1", "Achaea ($\xce\x98\xce\xae\xce\xb2)"},
        {"", "", ":Colon", "Colon"},
        {":Place", "", "Zz", "Place (to Zz)"},
        {"Place", ":City", "Zz", "City, Place (to Zz)"},
        {"Pl", "City", ":Ab", "City, Pl (to :Ab)"},         // ":" not first stays
        {"", "", "A]b^c", "A]b^c"},                         // no marker rules on the click name
        {"", "", "", ""},
        {"", "", "$", ""},
    };
    for (const TextCase &c : cases) {
        SCOPED_TRACE(std::string(c.place) + " | " + c.city + " | " + c.click);
        EXPECT_EQ(labelText(c.place, c.city, c.click, "to "), c.expected);
    }
}

TEST_F(IdentifyTest, DroppingTheLastCharacterKeepsWholeCharacters) {
    EXPECT_EQ(dropLastCharacter("ab$"), "ab");
    EXPECT_EQ(dropLastCharacter("a\xce\xb1"), "a");
    EXPECT_EQ(dropLastCharacter("a\xe2\x82\xac"), "a"); // three-byte euro sign
    EXPECT_EQ(dropLastCharacter("x"), "");
    EXPECT_EQ(dropLastCharacter(""), "");
    EXPECT_EQ(characterCount("\xce\xa9\xce\xbe"), 2u);
}

struct PlaceCase {
    int X, Y, width, canvasWidth, left, top;
};

TEST_F(IdentifyTest, LabelPlacementClamps) {
    const PlaceCase cases[] = {
        {100, 100, 80, 959, 122, 133}, // 2 right of the pointer, bottom row on its row
        {-10, 30, 80, 959, 21, 63},    // one pixel inside the left edge
        {950, 200, 80, 959, 898, 233}, // ends one pixel inside the right edge (978)
        {10, 10, 80, 959, 32, 55},     // top rows: Top 55
        {10, 22, 80, 959, 32, 55},
        {10, 23, 80, 959, 32, 56},
        {0, 0, 1000, 959, -22, 55},    // wider than the canvas: the right clamp wins
    };
    for (const PlaceCase &c : cases) {
        SCOPED_TRACE(c.X * 10000 + c.Y);
        const LabelPlace at = placeLabel(c.X, c.Y, c.width, c.canvasWidth);
        EXPECT_EQ(at.left, c.left);
        EXPECT_EQ(at.top, c.top);
    }
}

TEST_F(IdentifyTest, LabelPictureHasFrameBackgroundAndText) {
    const int w = drawLabel("Wessex (to Mercia)");
    EXPECT_GT(w, 40);
    EXPECT_LT(w, 300);
    using varntest::pixelAt;
    EXPECT_EQ(pixelAt(IDpic, 0, 0), kFrame);
    EXPECT_EQ(pixelAt(IDpic, w - 1, 10), kFrame);
    EXPECT_EQ(pixelAt(IDpic, 5, 21), kFrame);
    EXPECT_EQ(pixelAt(IDpic, w, 10), kBack);
    EXPECT_EQ(pixelAt(IDpic, 3, 3), kBack);
    EXPECT_EQ(pixelAt(IDpic, 5, 30), kBack);
    // The text, smoothed at its edges, lies between the frame's sides.
    int inked = 0;
    for (int x = 9; x < w - 10; ++x)
        for (int y = 2; y < 20; ++y) inked += pixelAt(IDpic, x, y) != kBack;
    EXPECT_GT(inked, 100);
    // A longer text makes a wider label.
    EXPECT_GT(drawLabel("Wessex (to Mercia) and more"), w);
}

TEST_F(IdentifyTest, ClickShowsTheLabelBesideThePointer) {
    box("Wessex", 50, 50, 250, 250, 60, 60);
    addCity("Winchester", 122, 121, 14000, 16000);
    const Identification r = identifyClick(100, 100, "to ", 380);
    ASSERT_EQ(r.outcome, Identification::Outcome::Shown);
    EXPECT_EQ(r.text, "Winchester, Wessex (to Polity5)");
    EXPECT_EQ(r.place.left, 122);
    EXPECT_EQ(r.place.top, 133);
    EXPECT_EQ(IDfadeout, 150);
    EXPECT_EQ(varntest::pixelAt(IDpic, 0, 0), kFrame);
}

TEST_F(IdentifyTest, SeaLineAndNamelessClicks) {
    paint(0, 0, 50, 50, watercolor);
    paint(60, 60, 70, 70, Color::rgb(1, 2, 3)); // a line colour: in no palette entry
    IDpic.fill(Qt::red);
    for (Integer before : {150, 11, 10, 3, 0}) {
        IDfadeout = before;
        EXPECT_EQ(identifyClick(5, 5, "to ", 380).outcome, Identification::Outcome::Sea);
        EXPECT_EQ(IDfadeout, std::min<Integer>(before, 10));
    }
    IDfadeout = 77;
    EXPECT_EQ(identifyClick(45, 45, "to ", 380).outcome, Identification::Outcome::Unnamed);
    EXPECT_EQ(IDfadeout, 77);
    EXPECT_EQ(varntest::pixelAt(IDpic, 0, 0), Color::hex(0xFF0000)); // label unchanged
    // A polity with an empty click name and nothing else to name hides the label.
    paint(200, 200, 260, 260, political(9));
    EXPECT_EQ(identifyClick(200, 200, "to ", 380).outcome, Identification::Outcome::Hidden);
    EXPECT_EQ(IDfadeout, 0);
}

TEST_F(IdentifyTest, APendingDrawingIsDoneBeforeTheClickIsRead) {
    // After a wheel step the view is new while p1 still shows the old one: the click draws first.
    paint(0, 0, 400, 300, political(7));
    NActiveBdrs = 0;
    NActivePts = 0;
    setDrawingPending(true);
    TimeSinceWheel = 123.0;
    const Identification r = identifyClick(100, 100, "to ", 380);
    EXPECT_FALSE(drawingPending());
    EXPECT_EQ(TimeSinceWheel, 0.0);
    // The fresh drawing has no region of polity 7 any more: the blank ground names nothing.
    EXPECT_NE(r.text, "Polity7");
    EXPECT_NE(varntest::pixelAt(p1, 120, 120), political(7));
}

} // namespace
