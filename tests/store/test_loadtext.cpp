#include "tests/support.h"

#include "store/loaders.h"
#include "tests/store/loader_support.h"

#include <algorithm>

using namespace varn2a;
using varntest::crlfText;
using varntest::filledSlots;
using varntest::installResources;

namespace {

using Files = std::map<std::string, std::string>;

class LoadTextTest : public varntest::AtlasTest {
protected:
    void load(const Files &files, const std::string &lang = "en") {
        installResources(files);
        LanguageTag = lang;
        loadtextdata();
    }
};

// Three lines of a place: name line, eleven numbers, description.
std::vector<std::string> placeRecord(const std::string &name, const std::string &numbers,
                                     const std::string &descr = "a place") {
    return {name, numbers, descr};
}

std::string lines(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto &p : parts) all.insert(all.end(), p.begin(), p.end());
    return crlfText(all);
}

const std::string kPlaceNumbers = "1 2 3 4 5 6 7 8 9 10 11";

// ---- String table ----------------------------------------------------------------------------

TEST_F(LoadTextTest, StringTableEntriesAndTheFixUpOfEntryOne) {
    const std::string longEntry = "\"x" + std::string(150, 'a') + "\"";
    const struct {
        const char *lang;
        std::vector<std::string> file;
        std::vector<std::string> want; // entries from 1
    } cases[] = {
        // English: entry 1 is "to " whatever the file holds
        {"en",
         {"\"zu \"", "  12@\"after the at\"  ", "\"no at sign\"", "ab", "", "\"q\"", "a@b@\"c\""},
         {"to ", "after the at", "no at sign", "", "", "q", "@\"c"}},
        // another language: entry 1 loses one more leading character
        {"de", {"\"_zu \"", "\"Ende\""}, {"zu ", "Ende"}},
        // characters, not bytes: the Greek quotes and letters stay whole
        {"el", {"«_στο »", "«Τέλος»"}, {"στο ", "Τέλος"}},
        // entry 1 is cut to 99 characters after its first is dropped
        {"de", {longEntry, "\"two\""}, {std::string(99, 'a'), "two"}},
    };
    for (const auto &c : cases) {
        resetState();
        load({{std::string(c.lang) + "\\varnstr.mit", crlfText(c.file)}}, c.lang);
        for (std::size_t i = 0; i < c.want.size(); ++i)
            EXPECT_EQ(varnstring[Integer(i) + 1], c.want[i]) << c.lang << " entry " << i + 1;
        EXPECT_EQ(varnstring[Integer(c.want.size()) + 1], "");
    }
}

// ---- Places ----------------------------------------------------------------------------------

TEST_F(LoadTextTest, PlacesFieldsAndCoordinateRule) {
    load({{"en\\places.mit",
           lines({{"1: looks like a record"},
                  placeRecord("17: ^Gaul ", "120 240 -24 48 0 24 4800 2400 3 10500 11000",
                              "  <b>Gaul</b> "),
                  placeRecord("3:Rome", ": 120 240 -24 48 0 24 4800 2400 3 10500 11000"),
                  placeRecord("no colon here", ":1 2 3 4 5 6 7 8 9 10 11")})}});
    const double k = 175.0 / 24.0;
    ASSERT_FALSE(place[1].isNull());
    const placetype &a = *place[1];
    EXPECT_EQ(a.name, "^Gaul");
    EXPECT_EQ(a.xlab, 875.0);
    EXPECT_EQ(a.ylab, 1750.0);
    EXPECT_EQ(a.xseed, -24 * k);
    EXPECT_EQ(a.yseed, 48 * k);
    EXPECT_EQ(a.x1, 0.0);
    EXPECT_EQ(a.y1, 24 * k);
    EXPECT_EQ(a.x2, 4800 * k);
    EXPECT_EQ(a.y2, 2400 * k);
    EXPECT_EQ(a.fontsize, 3);
    EXPECT_EQ(a.date1, 10500);
    EXPECT_EQ(a.date2, 11000);
    EXPECT_EQ(a.descriptor, "<b>Gaul</b>");
    EXPECT_FALSE(a.active);
    EXPECT_EQ(a.evodata, "");
    // ":" form: map units; after the ":" a blank makes an empty first field that shifts the rest
    const placetype &b = *place[2];
    EXPECT_EQ(b.name, "Rome");
    EXPECT_EQ(b.xlab, 0.0);
    EXPECT_EQ(b.ylab, 120.0);
    EXPECT_EQ(b.date2, 10500);
    const placetype &c = *place[3];
    EXPECT_EQ(c.name, "no colon here");
    EXPECT_EQ(c.xlab, 1.0);
    EXPECT_EQ(c.ylab, 2.0);
    EXPECT_EQ(c.xseed, 3.0);
    EXPECT_EQ(c.y2, 8.0);
    EXPECT_EQ(c.fontsize, 9);
    EXPECT_TRUE(place[0].isNull());
    EXPECT_TRUE(place[4].isNull());
}

TEST_F(LoadTextTest, ListsEndAtAShortFirstLine) {
    // places measure the stop line in characters, the other lists in bytes
    const struct {
        const char *firstLine;
        Integer want;
    } cases[] = {{" é ", 1}, {"", 1}, {"x", 1}, {"éé", 3}, {"ab", 3}};
    for (const auto &c : cases) {
        resetState();
        load({{"en\\places.mit", lines({{"header"}, placeRecord("1:A", kPlaceNumbers),
                                        placeRecord(c.firstLine, kPlaceNumbers),
                                        placeRecord("2:B", kPlaceNumbers)})}});
        Integer n = 0;
        while (n < kMaxPlaces && !place[n + 1].isNull()) ++n;
        EXPECT_EQ(n, c.want) << c.firstLine;
    }
    // a one-byte-two-character line would not stop people: "é" is two bytes
    resetState();
    load({{"en\\people.mit", crlfText({"1:A", "1 2 3", "d", "é", "4 5 6", "e", "x"})}});
    ASSERT_FALSE(people[2].isNull());
    EXPECT_EQ(people[2]->name, "é");
    EXPECT_TRUE(people[3].isNull());
}

TEST_F(LoadTextTest, PeopleAndEventsReduceDoubledBlanks) {
    const struct {
        const char *numbers;
        Integer placeID, date1, date2;
    } cases[] = {
        {"12 15000 16000", 12, 15000, 16000},
        {"12  15000  16000", 12, 15000, 16000},     // two blanks become one
        {"12   15000 16000", 12, 0, 15000},         // three become two: an empty field shifts
        {"  7 15000 16000  ", 7, 15000, 16000},     // trimmed first
        {"12 15000 16000 99", 12, 15000, 16000},    // further fields ignored
    };
    for (const auto &c : cases) {
        resetState();
        load({{"en\\people.mit", crlfText({"9: ]Caesar$", c.numbers, " descr "})},
              {"en\\events.mit", crlfText({c.numbers, " Battle ", "descr"})}});
        ASSERT_FALSE(people[1].isNull()) << c.numbers;
        EXPECT_EQ(people[1]->name, "]Caesar$");
        EXPECT_EQ(people[1]->descriptor, "descr");
        ASSERT_FALSE(events[1].isNull()) << c.numbers;
        EXPECT_EQ(events[1]->name, "Battle");
        EXPECT_EQ(people[1]->placeID, c.placeID) << c.numbers;
        EXPECT_EQ(people[1]->date1, c.date1) << c.numbers;
        EXPECT_EQ(people[1]->date2, c.date2) << c.numbers;
        EXPECT_EQ(events[1]->placeID, c.placeID) << c.numbers;
        EXPECT_EQ(events[1]->date1, c.date1) << c.numbers;
        EXPECT_EQ(events[1]->date2, c.date2) << c.numbers;
    }
}

TEST_F(LoadTextTest, HeadlinesCitiesAndViewRegions) {
    load({{"en\\headstr.mit", crlfText({"300: The first ", "no colon at all", "x", "after"})},
          {"en\\cities.mit", crlfText({"120 240 15000 16000", " Lutetia ", " city ",
                                       ":120 240 10000 20330", "Roma", "d",
                                       "16000 1 20299 20329", "Late", "d", "", "Never", "d"})},
          {"en\\vreg.mit", crlfText({"View regions", "0 0 0 0", "Europe ", " 1 2 3 4 ", "", "x"})}});
    EXPECT_EQ(headline[1], "The first");
    EXPECT_EQ(headline[2], "no colon at all");
    EXPECT_EQ(headline[3], "");
    ASSERT_FALSE(city[1].isNull());
    EXPECT_EQ(city[1]->x, 875.0);
    EXPECT_EQ(city[1]->y, 1750.0);
    EXPECT_EQ(city[1]->date1, 15000);
    EXPECT_EQ(city[1]->date2, 16000);
    EXPECT_EQ(city[1]->name, "Lutetia");
    EXPECT_EQ(city[1]->descriptor, "city");
    EXPECT_EQ(city[2]->x, 120.0);
    EXPECT_EQ(city[2]->y, 240.0);
    EXPECT_TRUE(city[4].isNull());
    EXPECT_EQ(vregname[0], "View regions");
    EXPECT_EQ(vregxy[0], "0 0 0 0");
    EXPECT_EQ(vregname[1], "Europe");
    EXPECT_EQ(vregxy[1], "1 2 3 4");
    EXPECT_EQ(vregname[2], "");
    // each city's tokens in city order: first date, then the tenth after the last
    const std::map<Integer, std::string> want = {
        {5000, "cc1 "}, {6001, "cc1 "}, {10299, "cc3 "}, {10330, "cc3 "}};
    EXPECT_EQ(filledSlots(), want);
}

// ---- Histories -------------------------------------------------------------------------------

TEST_F(LoadTextTest, ClickNamesAndTheirTokens) {
    load({{"cnam1.txt", crlfText({"41: 15000,x42 16000,y-7 ", "15000,a9",
                                  "3:17000,+12 17500,-3"})}});
    ASSERT_FALSE(clicknames[3].isNull());
    EXPECT_EQ(clicknames[1]->evodata, "15000,x42 16000,y-7");
    EXPECT_EQ(clicknames[1]->name, "");
    EXPECT_EQ(clicknames[2]->evodata, "15000,a9");
    EXPECT_EQ(clicknames[3]->evodata, "17000,+12 17500,-3");
    EXPECT_TRUE(clicknames[0].isNull());
    EXPECT_TRUE(clicknames[4].isNull());
    // the byte after "," is skipped whatever it is; every line starts from source 0
    const std::map<Integer, std::string> want = {{5000, "zc1:0,42 zc2:0,9 "},
                                                 {6000, "zc1:42,-7 "},
                                                 {7000, "zc3:0,12 "},
                                                 {7500, "zc3:12,3 "}};
    EXPECT_EQ(filledSlots(), want);
}

TEST_F(LoadTextTest, PlaceNamesHeadlinesAndNarration) {
    load({{"en\\places.mit", lines({{"header"}, placeRecord("1:A", kPlaceNumbers),
                                    placeRecord("2:B", kPlaceNumbers),
                                    placeRecord("3:C", kPlaceNumbers)})},
          {"dnam1.txt", crlfText({"2: i15000 o16000 ", "1:i15000 o15500 i15600"})},
          {"head1.txt", crlfText({"15000:305", "15000:300"})},
          {"hta1.txt", crlfText({"15000, 012 ", "16000,153"})}});
    EXPECT_EQ(place[1]->evodata, "i15000 o15500 i15600");
    EXPECT_EQ(place[2]->evodata, "i15000 o16000");
    EXPECT_EQ(place[3]->evodata, "");
    const std::map<Integer, std::string> want = {{5000, "ni2 ni1 hd6 hd1 ha012 "},
                                                 {5500, "no1 "},
                                                 {5600, "ni1 "},
                                                 {6000, "no2 ha153 "}};
    EXPECT_EQ(filledSlots(), want);
}

TEST_F(LoadTextTest, TextTokensOfOneSlotInLoaderOrder) {
    load({{"en\\places.mit", lines({{"header"}, placeRecord("1:A", kPlaceNumbers),
                                    placeRecord("2:B", kPlaceNumbers)})},
          {"en\\cities.mit", crlfText({"1 1 17000 18000", "City one", "d", "2 2 16000 16999",
                                       "City two", "d"})},
          {"cnam1.txt", crlfText({"1:17000,x5", "2:16000,x1 17000,x2"})},
          {"dnam1.txt", crlfText({"2:i16000 o17000", "1:i17000"})},
          {"head1.txt", crlfText({"17000:301", "17000:300"})},
          {"hta1.txt", crlfText({"17000,160", "17000,161"})}});
    EXPECT_EQ(DChanges[7000], "cc1 cc2 zc1:0,5 zc2:1,2 no2 ni1 hd2 hd1 ha160 ha161 ");
}

TEST_F(LoadTextTest, HistoryFilesEndAtAShortLine) {
    load({{"cnam1.txt", crlfText({"1:15000,x1", "x", "1:15000,x2"})},
          {"head1.txt", crlfText({"15000:300", "", "15000:301"})},
          {"hta1.txt", crlfText({"15000,1", " 5 ", "15000,2"})}});
    EXPECT_EQ(DChanges[5000], "zc1:0,1 hd1 ha1 ");
    EXPECT_TRUE(clicknames[2].isNull());
}

TEST_F(LoadTextTest, YearToPageTable) {
    installResources({});
    fillAnchorInfo();
    const struct {
        Integer year;
        const char *page;
    } cases[] = {{999, ""},           {1000, "t150.htm"}, {1081, "t150.htm"},
                 {1082, "t151.htm"},  {1349, "t153.htm"}, {1350, "t153.htm"},
                 {1351, "t154.htm"},  {1518, "t156.htm"}, {1519, "t157.htm"},
                 {1794, "t162.htm"},  {1795, "t163.htm"}, {1886, "t167.htm"},
                 {1887, "t168.htm"},  {1979, "t173.htm"}, {1980, "t174.htm"},
                 {2003, "t176.htm"},  {2005, "t176.htm"}, {2006, "t177.htm"},
                 {2033, "t181.htm"},  {2034, ""},         {0, ""},
                 {2100, ""}};
    for (const auto &c : cases) EXPECT_EQ(anchorinfo[c.year], c.page) << c.year;
    // every page starts the year after its boundary
    const Integer firstYears[] = {1000, 1082, 1181, 1266, 1351, 1420, 1474, 1519, 1582, 1644, 1686,
                                  1715, 1790, 1795, 1804, 1814, 1834, 1858, 1887, 1916, 1921, 1925,
                                  1941, 1950, 1980, 1994, 1997, 2006, 2016, 2021, 2026, 2031};
    for (int i = 0; i < 32; ++i) {
        // Built by appending: GCC 12 warns falsely (-Wrestrict) on "t" + std::string here.
        std::string page = "t";
        page += std::to_string(150 + i);
        page += ".htm";
        EXPECT_EQ(anchorinfo[firstYears[i]], page);
        if (i > 0) {
            EXPECT_NE(anchorinfo[firstYears[i] - 1], page) << firstYears[i];
        }
    }
}

// ---- Missing files and the end of a file inside a record --------------------------------------

TEST_F(LoadTextTest, MissingFilesReportAndLeaveEmptyLists) {
    cfilelist["en\\people.mit"] = "short"; // below 10 bytes: reported with its content
    load({});
    std::vector<std::string> want;
    for (const char *f : {"en\\varnstr.mit", "en\\places.mit", "en\\people.mit", "en\\events.mit",
                          "en\\headstr.mit", "en\\cities.mit", "en\\vreg.mit", "cnam1.txt",
                          "dnam1.txt", "head1.txt", "hta1.txt"})
        want.push_back(std::string("Error 1: (") + f + " is missing or empty)");
    want[2] = "Error 1: short (en\\people.mit holds only 5 bytes)";
    EXPECT_EQ(seam.messages, want);
    EXPECT_EQ(varnstring[1], "to ");
    EXPECT_TRUE(place[1].isNull());
    EXPECT_TRUE(people[1].isNull());
    EXPECT_TRUE(city[1].isNull());
    EXPECT_EQ(vregname[0], "");
    EXPECT_TRUE(clicknames[1].isNull());
    EXPECT_EQ(anchorinfo[1500], "t156.htm");
    EXPECT_TRUE(filledSlots().empty());
}

// A missing or empty place list has been reported by the reader: the place-name histories that
// refer into it are left out without a further message, and the start-up goes on. A history
// line that is itself malformed stays a fault of its own file.
TEST_F(LoadTextTest, PlaceNamesOfAMissingPlaceListAreLeftOut) {
    const std::string names = crlfText({"2:i15000 o16000", "1:i15500"});
    const struct {
        const char *name;
        Files files;
        const char *message; // the end of the reader's message on the list
    } cases[] = {
        {"missing", {{"dnam1.txt", names}}, "(en\\places.mit is missing or empty)"},
        {"shorter than 10 bytes",
         {{"en\\places.mit", "header"}, {"dnam1.txt", names}},
         "(en\\places.mit holds only 6 bytes)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        resetState();
        seam.messages.clear();
        EXPECT_NO_THROW(load(c.files));
        EXPECT_TRUE(place[1].isNull());
        EXPECT_TRUE(filledSlots().empty()) << "no name token of a place that is not there";
        ASSERT_FALSE(seam.messages.empty());
        const auto reported = [&](const std::string &m) {
            return m.rfind("Error 1: ", 0) == 0 && m.find(c.message) != std::string::npos;
        };
        EXPECT_EQ(std::count_if(seam.messages.begin(), seam.messages.end(), reported), 1)
            << ::testing::PrintToString(seam.messages);
        for (const std::string &m : seam.messages) EXPECT_EQ(m.find("dnam1.txt"), std::string::npos) << m;
    }
    // The lines are still read by their rules.
    resetState();
    varntest::expectDataFailure([this] { load({{"dnam1.txt", crlfText({"2:i15000", "2:o16000"})}}); },
                                "dnam1.txt", 2, "place number 2 already has its history on line 1");
    resetState();
    varntest::expectDataFailure([this] { load({{"dnam1.txt", crlfText({"2:o15000"})}}); },
                                "dnam1.txt", 1, "the letter o moves from in");
}

TEST_F(LoadTextTest, FileEndingInsideARecordDropsIt) {
    const std::vector<varntest::PartialRecordCase> cases = {
        {"en\\places.mit",
         {"h", "1:A", kPlaceNumbers, "d", "2:B", kPlaceNumbers},
         [] { return place[1] && place[1]->name == "A"; }, [] { return place[2].isNull(); }},
        {"en\\people.mit",
         {"1:A", "1 2 3", "d", "2:B"},
         [] { return people[1] && people[1]->name == "A"; }, [] { return people[2].isNull(); }},
        {"en\\events.mit",
         {"1 2 3", "A", "d", "1 2 3", "B"},
         [] { return events[1] && events[1]->name == "A"; }, [] { return events[2].isNull(); }},
        {"en\\cities.mit",
         {"1 1 15000 16000", "A", "d", "2 2 17000 18000"},
         [] { return city[1] && city[1]->name == "A"; },
         [] { return city[2].isNull() && DChanges[7000].empty(); }},
        {"en\\vreg.mit",
         {"Title", "0 0 1 1", "Europe"},
         [] { return vregname[0] == "Title"; }, [] { return vregname[1].empty(); }},
    };
    varntest::expectPartialRecordsDropped(cases, [] {
        LanguageTag = "en";
        loadtextdata();
    });
}

// ---- Malformed and over-limit data ------------------------------------------------------------

std::vector<std::string> repeated(int n, const std::string &line) {
    return std::vector<std::string>(std::size_t(n), line);
}

TEST_F(LoadTextTest, BadDataStopsTheLoadNamingFileAndLine) {
    const std::string places3 =
        lines({{"header"}, placeRecord("1:A", kPlaceNumbers), placeRecord("2:B", kPlaceNumbers),
               placeRecord("3:C", kPlaceNumbers)});
    std::vector<std::string> vreg;
    for (int i = 0; i <= 51; ++i) vreg.insert(vreg.end(), {"Region", "0 0 1 1"});
    const std::vector<varntest::BadDataCase> cases = {
        {"string table too long", {{"en\\varnstr.mit", crlfText(repeated(1001, "\"s\""))}},
         "en\\varnstr.mit", 1001, "more than 1000"},
        {"place number line short",
         {{"en\\places.mit", lines({{"h"}, placeRecord("1:A", "1 2 3 4 5 6 7 8 9 10")})}},
         "en\\places.mit", 3, "11 numbers expected, 10 found"},
        {"people number line short", {{"en\\people.mit", crlfText({"1:A", "1 2", "d"})}},
         "en\\people.mit", 2, "3 numbers expected, 2 found"},
        {"events number line short",
         {{"en\\events.mit", crlfText({"1 2 3", "A", "d", "4  5", "B", "d"})}},
         "en\\events.mit", 4, "3 numbers expected, 2 found"},
        {"city number line short", {{"en\\cities.mit", crlfText({":1 2 15000", "A", "d"})}},
         "en\\cities.mit", 1, "4 numbers expected, 3 found"},
        {"too many headlines", {{"en\\headstr.mit", crlfText(repeated(5001, "300:h"))}},
         "en\\headstr.mit", 5001, "more than 5000 headlines"},
        {"too many view regions", {{"en\\vreg.mit", crlfText(vreg)}}, "en\\vreg.mit", 103,
         "more than 50 view regions"},
        {"too many click names", {{"cnam1.txt", crlfText(repeated(1001, "1:15000,x1"))}},
         "cnam1.txt", 1001, "more than 1000 click-name lines"},
        {"click token without comma", {{"cnam1.txt", crlfText({"1:15000,x1", "2:15000,x1 16000"})}},
         "cnam1.txt", 2, "token \"16000\": no \",\""},
        {"click token without date", {{"cnam1.txt", crlfText({"1:15000,x1", "2:,x1"})}}, "cnam1.txt", 2,
         "token \",x1\": no date code"},
        {"click token after the last slot", {{"cnam1.txt", crlfText({"1:60001,x1"})}},
         "cnam1.txt", 1, "date code 60001 has no slot"},
        {"click source beyond the places", {{"cnam1.txt", crlfText({"1:15000,x10001"})}},
         "cnam1.txt", 1, "source 10001 outside"},
        {"click source beyond the people", {{"cnam1.txt", crlfText({"1:15000,x-5001"})}},
         "cnam1.txt", 1, "source -5001 outside"},
        {"doubled blank in a history", {{"cnam1.txt", crlfText({"1:15000,x1  16000,x2"})}},
         "cnam1.txt", 1, "empty token"},
        {"place number names no place",
         {{"en\\places.mit", places3}, {"dnam1.txt", crlfText({"1:i15000", "4:i15000"})}},
         "dnam1.txt", 2, "place number 4 names no place"},
        {"place number 0", {{"en\\places.mit", places3}, {"dnam1.txt", crlfText({"0:i15000"})}},
         "dnam1.txt", 1, "place number 0 names no place"},
        {"place line without colon",
         {{"en\\places.mit", places3}, {"dnam1.txt", crlfText({"1 i15000"})}}, "dnam1.txt", 1,
         "no \":\""},
        {"place token without date",
         {{"en\\places.mit", places3}, {"dnam1.txt", crlfText({"3:i15000 o"})}}, "dnam1.txt", 1,
         "token \"o\": no date code"},
        {"place token before the first slot",
         {{"en\\places.mit", places3}, {"dnam1.txt", crlfText({"3:i15000 i9999"})}}, "dnam1.txt", 1,
         "date code 9999"},
        {"place named twice",
         {{"en\\places.mit", places3}, {"dnam1.txt", crlfText({"1:i15000", "2:i15000", "1:o16000"})}},
         "dnam1.txt", 3, "place number 1 already has its history on line 1"},
        {"place shown twice",
         {{"en\\places.mit", places3}, {"dnam1.txt", crlfText({"3:i15000 i16000"})}}, "dnam1.txt",
         1, "token \"i16000\": the letter i moves from out, but the history is in here"},
        {"place hidden before it is shown",
         {{"en\\places.mit", places3}, {"dnam1.txt", crlfText({"3:o15000"})}}, "dnam1.txt", 1,
         "the letter o moves from in, but the history is out here"},
        {"place letter neither i nor o",
         {{"en\\places.mit", places3}, {"dnam1.txt", crlfText({"3:i15000 x15500"})}}, "dnam1.txt",
         1, "token \"x15500\": the letter x is neither i nor o"},
        {"place dates not rising",
         {{"en\\places.mit", places3}, {"dnam1.txt", crlfText({"3:i15000 o15000"})}}, "dnam1.txt",
         1, "token \"o15000\": date code 15000 not after the date code 15000 of the token before"},
        {"click dates not rising", {{"cnam1.txt", crlfText({"1:16000,x5 15000,x6"})}}, "cnam1.txt",
         1, "token \"15000,x6\": date code 15000 not after the date code 16000"},
        {"headline without colon", {{"head1.txt", crlfText({"15000:300", "15000 301"})}},
         "head1.txt", 2, "no \":\""},
        {"headline date without slot", {{"head1.txt", crlfText({"9000:300"})}}, "head1.txt", 1,
         "date code 9000"},
        {"headline number below 299", {{"head1.txt", crlfText({"15000:298"})}}, "head1.txt", 1,
         "headline 298 outside"},
        {"headline number too high", {{"head1.txt", crlfText({"15000:5300"})}}, "head1.txt", 1,
         "headline 5300 outside"},
        {"narration without comma", {{"hta1.txt", crlfText({"15000 12"})}}, "hta1.txt", 1,
         "no \",\""},
        // Every history field by one strict rule (what the loader reads is what the rebuild reads).
        {"click date with a letter", {{"cnam1.txt", crlfText({"1:1x16000,x5"})}}, "cnam1.txt", 1,
         "date code \"1x16000\" is not a plain number"},
        {"click date beyond 64 bits", {{"cnam1.txt", crlfText({"1:18446744073709566616,x5"})}},
         "cnam1.txt", 1, "beyond 64 bits"},
        {"click source beyond 64 bits",
         {{"cnam1.txt", crlfText({"1:15000,x-18446744073709551615"})}}, "cnam1.txt", 1,
         "source \"-18446744073709551615\" is not a plain number"},
        {"click source not a number", {{"cnam1.txt", crlfText({"1:15000,x4y2"})}}, "cnam1.txt", 1,
         "source \"4y2\""},
        {"click line without history", {{"cnam1.txt", crlfText({"1:15000,x1", "5:"})}},
         "cnam1.txt", 2, "empty history"},
        {"place line without history",
         {{"en\\places.mit", places3}, {"dnam1.txt", crlfText({"1:i15000", "3:"})}}, "dnam1.txt",
         2, "empty history"},
        {"place number beyond 64 bits",
         {{"en\\places.mit", places3}, {"dnam1.txt", crlfText({"18446744073709551617:i15000"})}},
         "dnam1.txt", 1, "beyond 64 bits"},
        {"place date with a sign",
         {{"en\\places.mit", places3}, {"dnam1.txt", crlfText({"1:i-15000"})}}, "dnam1.txt", 1,
         "date code \"-15000\""},
        {"places.mit of LF line ends",
         {{"en\\places.mit", "h\n1:A\n1 2 3 4 5 6 7 8 9 10 11\nd\n"}, {"dnam1.txt", crlfText({"1:i15000"})}},
         "en\\places.mit", 1, "but no record (no line ends in CR LF)"},
        {"headline date with a letter", {{"head1.txt", crlfText({"1x15000:300"})}}, "head1.txt", 1,
         "date code \"1x15000\" is not a plain number"},
        {"headline number beyond 64 bits", {{"head1.txt", crlfText({"15000:18446744073709551917"})}},
         "head1.txt", 1, "beyond 64 bits"},
        {"narration chapter with blanks", {{"hta1.txt", crlfText({"15000,160 bi7 pi3:0,9"})}},
         "hta1.txt", 1, "chapter \"160 bi7 pi3:0,9\" is not a page number"},
        {"narration chapter empty", {{"hta1.txt", crlfText({"15000,160", "15100,"})}}, "hta1.txt", 2,
         "chapter \"\" is not a page number"},
        {"narration date beyond 64 bits", {{"hta1.txt", crlfText({"18446744073709566616,160"})}},
         "hta1.txt", 1, "date code 18446744073709566616 beyond 64 bits"},
        {"narration without date", {{"hta1.txt", crlfText({"15000,11", "x,12"})}}, "hta1.txt", 2,
         "date code \"x\" is not a plain number"},
    };
    varntest::expectBadData(cases, [] {
        LanguageTag = "en";
        loadtextdata();
    });
}

TEST_F(LoadTextTest, ListsFillUpToTheirCapacity) {
    std::vector<std::string> vreg;
    for (int i = 0; i <= 50; ++i) vreg.insert(vreg.end(), {"Region " + std::to_string(i), "0"});
    load({{"en\\vreg.mit", crlfText(vreg)},
          {"en\\headstr.mit", crlfText(repeated(5000, "h:x"))}});
    EXPECT_EQ(vregname[50], "Region 50");
    EXPECT_EQ(headline[5000], "x");
}

} // namespace
