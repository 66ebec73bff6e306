// The query list headless: which records are kept, their cells, the two sorts, the
// principal-dates text and the date Location Date jumps to.
#include "options/querylist.h"
#include "tests/support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace varn2a;

class QueryListTest : public varntest::AtlasTest {
protected:
    void SetUp() override {
        AtlasTest::SetUp();
        // Dates in the records are tenths of a year, so 15000 is 1500.0. The keep rules compare
        // them with these bounds.
        mindate = 1000.0;
        maxdate = 2003.0;
    }
    static Ref<placetype> addPlace(Integer k, const std::string &name, double x1, double y1,
                                   double x2, double y2, Integer d1 = 15000, Integer d2 = 16000) {
        auto r = Ref<placetype>::make();
        r->name = name;
        r->x1 = x1, r->y1 = y1, r->x2 = x2, r->y2 = y2;
        r->date1 = d1, r->date2 = d2;
        r->descriptor = "<b>" + name + "</b>";
        place[k] = r;
        return r;
    }
    static void addPerson(Integer k, const std::string &name, Integer placeID, Integer d1,
                          Integer d2) {
        auto r = Ref<peopletype>::make();
        r->name = name, r->placeID = placeID, r->date1 = d1, r->date2 = d2;
        r->descriptor = "about " + name;
        people[k] = r;
    }
    static void addEvent(Integer k, const std::string &name, Integer placeID, Integer d1,
                         Integer d2) {
        auto r = Ref<eventtype>::make();
        r->name = name, r->placeID = placeID, r->date1 = d1, r->date2 = d2;
        events[k] = r;
    }
    static void addCity(Integer k, const std::string &name, double x, double y, Integer d1 = 0,
                        Integer d2 = 0) {
        auto r = Ref<citiestype>::make();
        r->name = name, r->x = x, r->y = y, r->date1 = d1, r->date2 = d2;
        city[k] = r;
    }
    static std::vector<std::string> names(const std::vector<QueryRow> &rows) {
        std::vector<std::string> out;
        for (const auto &r : rows) out.push_back(r.name);
        return out;
    }
};

// An item ending at mindate (10000) or starting at maxdate (20030) is dropped, while one tenth
// inside either bound is kept. A name starting with '^' is hidden, and an empty name is kept.
TEST_F(QueryListTest, KeepRulesOfDatedItems) {
    struct Case {
        const char *name;
        Integer d1, d2;
        bool listed;
    } cases[] = {
        {"Ends at the first date", 15000, 10000, false},
        {"Ends a tenth after it", 15000, 10001, true},
        {"Starts at the last date", 20030, 20099, false},
        {"Starts a tenth before it", 20029, 20099, true},
        {"^Hidden", 15000, 16000, false},
        {"", 15000, 16000, true},
    };
    Integer k = 1;
    for (const auto &c : cases) addPerson(k++, c.name, 0, c.d1, c.d2);
    const auto rows = queryRows(kQueryPeople);
    std::vector<std::string> expected;
    for (const auto &c : cases)
        if (c.listed) expected.push_back(c.name);
    EXPECT_EQ(names(rows), expected);
}

// The ']' and '^' markers inside a name show as blanks, while ':' and '$' stay as written. Slot 3
// is empty, so the pass stops there and never reaches slot 4.
TEST_F(QueryListTest, MarkersShowAsBlanksAndAGapEndsThePass) {
    addEvent(1, "Peace]of^Paris", 0, 15000, 16000);
    addEvent(2, "Second:$", 0, 15000, 16000);
    addEvent(4, "After the gap", 0, 15000, 16000);
    EXPECT_EQ(names(queryRows(kQueryEvents)),
              (std::vector<std::string>{"Peace of Paris", "Second:$"}));
}

// Box cells truncate toward zero (100.9 → 100, −12.7 → −12). A city's box is its point ±5, so
// 1000.9 gives 995..1005. Cities are listed after the places, and here one is kept even though it
// starts at 2050, after maxdate. An unknown query kind (7) gives no rows.
TEST_F(QueryListTest, CellsOfPeoplePlacesAndCities) {
    addPlace(1, "Land", 100.9, 200.2, 300.5, 400.99);
    addPlace(2, "West", -12.7, 5, 20, 30);
    addPerson(1, "Someone", 1, 17895, 18150);
    addCity(1, "Town", 1000.9, 2000.2);
    addCity(2, "Late town", 50, 60, 20500, 20600);

    const auto persons = queryRows(kQueryPeople);
    ASSERT_EQ(persons.size(), 1u);
    EXPECT_EQ(persons[0].start, "17895");
    EXPECT_EQ(persons[0].end, "18150");
    EXPECT_EQ(persons[0].box, "100 200 300 400");
    EXPECT_EQ(persons[0].description, "about Someone");

    const auto placesAndCities = queryRows(kQueryPlaces);
    EXPECT_EQ(names(placesAndCities),
              (std::vector<std::string>{"Land", "West", "Town", "Late town"}));
    EXPECT_EQ(placesAndCities[0].box, "100 200 300 400");
    EXPECT_EQ(placesAndCities[1].box, "-12 5 20 30");
    EXPECT_EQ(placesAndCities[2].box, "995 1995 1005 2005");
    EXPECT_EQ(placesAndCities[3].start, "20500");
    EXPECT_TRUE(queryRows(7).empty());
}

// A place ID of 0, one past the last place, or out of range still lists the item, but with an
// empty box cell that parseBox rejects.
TEST_F(QueryListTest, AnItemWhosePlaceIsMissingIsListedWithoutABox) {
    addPlace(1, "Land", 10, 20, 30, 40);
    addPerson(1, "No place", 0, 15000, 16000);
    addPerson(2, "Beyond the places", 2, 15000, 16000);
    addPerson(3, "Out of range", 10001, 15000, 16000);
    addPerson(4, "Placed", 1, 15000, 16000);
    const auto rows = queryRows(kQueryPeople);
    ASSERT_EQ(rows.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(rows[i].box, "") << rows[i].name;
        EXPECT_FALSE(parseBox(rows[i].box));
    }
    EXPECT_EQ(rows[3].box, "10 20 30 40");
}

// Names compare without regard to case, and the sort is stable. "Alpha" (a place) therefore stays
// ahead of "alpha" (a city) in both directions, because only non-tied rows are reversed.
TEST_F(QueryListTest, SortByNameIgnoresCaseAndKeepsTiesInOrder) {
    addPlace(1, "beta", 0, 0, 1, 1);
    addPlace(2, "Alpha", 0, 0, 1, 1);
    addCity(1, "alpha", 5, 5);
    addCity(2, "Gamma", 5, 5);
    auto rows = queryRows(kQueryPlaces);
    sortQueryRows(rows, kSortByName, false);
    EXPECT_EQ(names(rows), (std::vector<std::string>{"Alpha", "alpha", "beta", "Gamma"}));
    sortQueryRows(rows, kSortByName, true);
    EXPECT_EQ(names(rows), (std::vector<std::string>{"Gamma", "beta", "Alpha", "alpha"}));
}

// Dates compare as numbers: 9995 sorts before 15000 even though it would sort after it as text.
TEST_F(QueryListTest, SortByDateComparesNumbers) {
    addEvent(1, "Year 2000", 0, 20000, 20010);
    addEvent(2, "Year 999", 0, 9995, 20010);
    addEvent(3, "Year 1500", 0, 15000, 20010);
    auto rows = queryRows(kQueryEvents);
    sortQueryRows(rows, kSortByDate, false);
    EXPECT_EQ(names(rows), (std::vector<std::string>{"Year 999", "Year 1500", "Year 2000"}));
    sortQueryRows(rows, kSortByDate, true);
    EXPECT_EQ(names(rows), (std::vector<std::string>{"Year 2000", "Year 1500", "Year 999"}));
}

TEST_F(QueryListTest, PrincipalDatesText) {
    // Slot 34 of the strings supplies the suffix used when a span runs to the end of time.
    varnstring[34] = " onward";
    struct Case {
        Integer d1, d2;
        const char *text;
    } cases[] = {
        {17895, 18150, "1789 - 1815"}, {17895, 17899, "1789"},     {10000, 15000, "1500"},
        {10000, 10009, ""},            {10000, 20099, "---"},      {17000, 20099, "1700 onward"},
        {17000, 20098, "1700 - 2009"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.d1) + " " + std::to_string(c.d2));
        EXPECT_EQ(priDatesText(c.d1, c.d2), c.text);
    }
}

TEST_F(QueryListTest, LocationDateTargets) {
    // A span covering all dates has no target. Otherwise the target is the midpoint in years:
    // 20000 and 20099 give (2000 + 2009.9) / 2 = 2004.95, which is not clamped to maxdate.
    EXPECT_FALSE(locationDate("10000", "20099"));
    EXPECT_DOUBLE_EQ(*locationDate("10001", "20099"), (1000.1 + 2009.9) / 2);
    EXPECT_DOUBLE_EQ(*locationDate("10000", "20098"), (1000.0 + 2009.8) / 2);
    EXPECT_DOUBLE_EQ(*locationDate("20000", "20099"), 2004.95);
}

TEST_F(QueryListTest, BoxCellsReadAsNumbers) {
    // Four fields are required. A field that is not a number reads as 0, and three fields or an
    // empty cell give no box.
    EXPECT_EQ(*parseBox("1 -2 3 4"), (MapBox{1, -2, 3, 4}));
    EXPECT_EQ(*parseBox("1 x 3 4"), (MapBox{1, 0, 3, 4}));
    EXPECT_FALSE(parseBox("1 2 3"));
    EXPECT_FALSE(parseBox(""));
}

} // namespace
