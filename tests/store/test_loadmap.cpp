#include "tests/support.h"

#include "store/loaders.h"
#include "tests/store/loader_support.h"

using namespace varn2a;
using varntest::crlfText;
using varntest::filledSlots;
using varntest::installResources;

namespace {

using Files = std::map<std::string, std::string>;

class LoadMapTest : public varntest::AtlasTest {
protected:
    void load(const Files &files) {
        installResources(files);
        grandom = std::make_shared<RandomGenerator>(11);
        varn2a::gamma = 0.7;
        loadmapdata();
    }
};

TEST_F(LoadMapTest, EUMembership) {
    load({{"eus.txt", crlfText({"27: i19730 ", "5.9:i19800", "26:i19900", "no colon ends it",
                                "28:i19950"})}});
    EXPECT_TRUE(EUmem[0].isNull());
    for (Integer n = 1; n <= 256; ++n) {
        ASSERT_FALSE(EUmem[n].isNull()) << n;
        EXPECT_FALSE(EUmem[n]->status);
    }
    EXPECT_EQ(EUmem[27]->evodata, "i19730");
    EXPECT_EQ(EUmem[5]->evodata, "i19800"); // the whole part of the number before ":"
    EXPECT_EQ(EUmem[26]->evodata, "i19900");
    EXPECT_EQ(EUmem[28]->evodata, "");      // after the line without ":"
    const std::map<Integer, std::string> want = {{9730, "ei27 "}, {9800, "ei5 "}, {9900, "ei26 "}};
    EXPECT_EQ(filledSlots(), want);
}

TEST_F(LoadMapTest, GeographyRecords) {
    load({{"geo2.txt", crlfText({"1,C,x", "0 0 9 9", "1,2 3,4", "2,R", "", "5,6"})}});
    EXPECT_EQ(geoinfo[1], "1,C,x");
    EXPECT_EQ(geozone[1], "0 0 9 9");
    EXPECT_EQ(geodata[1], "1,2 3,4");
    EXPECT_EQ(geoinfo[2], "2,R");
    EXPECT_EQ(geozone[2], "");
    EXPECT_EQ(geodata[2], "5,6");
    EXPECT_EQ(geoinfo[3], "");
}

TEST_F(LoadMapTest, BordersSkipBadIdsAndGiveTokensByAscendingId) {
    load({{"bdr2.txt",
           crlfText({"12: first", "1 2 3 4", "1,2 3,4", "i17894 o18150",     // border 12
                     "0: skipped", "x", "y", "i17000",                      // id 0
                     "-3: skipped", "x", "y", "i17000",                     // negative id
                     "no colon", "x", "y", "i17000",                        // no ":": id 0
                     "7:seven", "5 6 7 8", "5,6 7,8", "s17894 k18150",       // border 7
                     "9:old", "z", "z", "i16000",                           // border 9 ...
                     "9:new", "9 9 9 9", "9,9", "i17800 u17894"})}});       // ... replaced
    EXPECT_EQ(maxbdrID, 12);
    EXPECT_EQ(bdrinfo[12], "12: first");
    EXPECT_EQ(bdrzone[12], "1 2 3 4");
    EXPECT_EQ(bdrdata[12], "1,2 3,4");
    EXPECT_EQ(bdract[12], "i17894 o18150");
    EXPECT_EQ(bdrinfo[0], "");
    EXPECT_EQ(bdract[0], "");
    EXPECT_EQ(bdrinfo[9], "9:new");
    EXPECT_EQ(bdract[9], "i17800 u17894");
    const std::map<Integer, std::string> want = {
        {7800, "bi9 "}, {7894, "bs7 bu9 bi12 "}, {8150, "bk7 bo12 "}};
    EXPECT_EQ(filledSlots(), want);
}

// The border tokens go by ascending id however the records are ordered, whether the ids rise
// through the file (gathered as read) or not (read again by id).
TEST_F(LoadMapTest, BorderTokensByAscendingIdInAnyRecordOrder) {
    const auto rec = [](const char *id, const char *history) {
        return std::vector<std::string>{std::string(id) + ":x", "0", "1,1", history};
    };
    const struct {
        const char *name;
        std::vector<std::vector<std::string>> records;
        std::map<Integer, std::string> want;
    } cases[] = {
        {"rising", {rec("2", "i17000"), rec("5", "i17000 o18000"), rec("9", "s17000")},
         {{7000, "bi2 bi5 bs9 "}, {8000, "bo5 "}}},
        {"rising with an empty history and a skipped id",
         {rec("2", "i17000"), rec("3", ""), rec("0", "i16000"), rec("4", "x17000 i17500")},
         {{7000, "bi2 bx4 "}, {7500, "bi4 "}}},
        {"falling at the end", {rec("2", "i17000"), rec("5", "i17000"), rec("4", "i17000")},
         {{7000, "bi2 bi4 bi5 "}}},
        {"an id twice, the later history holds",
         {rec("2", "i17000"), rec("5", "i16000"), rec("5", "i17000 o18000")},
         {{7000, "bi2 bi5 "}, {8000, "bo5 "}}},
        {"the same id twice in a row", {rec("3", "i16000"), rec("3", "i17000")},
         {{7000, "bi3 "}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines;
        for (const auto &r : c.records) lines.insert(lines.end(), r.begin(), r.end());
        resetState();
        load({{"bdr2.txt", crlfText(lines)}});
        EXPECT_EQ(filledSlots(), c.want);
    }
}

// A border history stored before the load (no reset in between) gives its tokens again, in the
// order of its id, as the histories of the file do.
TEST_F(LoadMapTest, BorderHistoriesStoredBeforeTheLoadGiveTheirTokens) {
    bdract[3] = "i17000";
    maxbdrID = 3;
    load({{"bdr2.txt", crlfText({"2:x", "0", "1,1", "i17000", "6:x", "0", "1,1", "i17000"})}});
    const std::map<Integer, std::string> want = {{7000, "bi2 bi3 bi6 "}};
    EXPECT_EQ(filledSlots(), want);
}

TEST_F(LoadMapTest, WaterSeeds) {
    load({{"wt1.txt", crlfText({"1:10,20,5", "2:30,40,-1", "4:50,60,7", "0:1,1,1"})}});
    EXPECT_EQ(wtinfo[1], "1:10,20,5");
    EXPECT_EQ(wtinfo[2], "2:30,40,-1");
    EXPECT_EQ(wtinfo[3], "");
    EXPECT_EQ(wtinfo[4], "4:50,60,7");
    EXPECT_EQ(wtinfo[0], "0:1,1,1");
}

TEST_F(LoadMapTest, RegionsAndTheirColourTokens) {
    load({{"pt1.txt", crlfText({"5:10,20,3 30,40,1", "15000,7 15300,9 16000,0 16200,4 16300,4",
                                "0:skipped", "15000,99", "-2:skipped", "15000,98",
                                "6:1,1,1", "15000,0 15300,3"})}});
    EXPECT_EQ(ptinfo[5], "5:10,20,3 30,40,1");
    EXPECT_EQ(ptact[5], "15000,7 15300,9 16000,0 16200,4 16300,4");
    EXPECT_EQ(ptinfo[0], "");
    EXPECT_EQ(ptact[6], "15000,0 15300,3");
    // a history that starts unfilled gives no token for its first entry
    const std::map<Integer, std::string> want = {{5000, "pi5:0,7 "},
                                                 {5300, "pc5:7,9 pi6:0,3 "},
                                                 {6000, "po5:9,0 "},
                                                 {6200, "pi5:0,4 "},
                                                 {6300, "pc5:4,4 "}};
    EXPECT_EQ(filledSlots(), want);
}

TEST_F(LoadMapTest, BoxesAndLastDate) {
    load({});
    for (Integer i : {Integer(0), Integer(1), kMaxZones}) {
        ASSERT_FALSE(zone[i].isNull()) << i;
        EXPECT_EQ(zone[i]->x1, 0.0);
        EXPECT_EQ(zone[i]->y2, 0.0);
    }
    for (Integer i : {Integer(0), Integer(20001), kActiveBzoneSlots})
        ASSERT_FALSE(ActiveBzone[i].isNull()) << i;
    EXPECT_NE(zone[5].ptr(), zone[6].ptr());
    EXPECT_NE(ActiveBzone[5].ptr(), ActiveBzone[6].ptr());
    EXPECT_EQ(maxdate, 2003.0);
}

TEST_F(LoadMapTest, MissingFilesReportAndTheLoadGoesOn) {
    load({});
    std::vector<std::string> want;
    for (const char *f : {"clrs.txt", "eus.txt", "geo2.txt", "bdr2.txt", "wt1.txt", "pt1.txt"})
        want.push_back(std::string("Error 1: (") + f + " is missing or empty)");
    EXPECT_EQ(seam.messages, want);
    EXPECT_FALSE(EUmem[256].isNull());
    EXPECT_EQ(geoinfo[1], "");
    EXPECT_EQ(maxbdrID, 0);
    EXPECT_EQ(wtinfo[0], "");
    EXPECT_EQ(clrlist0[1], Color::hex(0xFFFFFF));
    EXPECT_FALSE(zone[kMaxZones].isNull());
    EXPECT_TRUE(filledSlots().empty());
}

TEST_F(LoadMapTest, FileEndingInsideARecordDropsIt) {
    const std::vector<varntest::PartialRecordCase> cases = {
        {"geo2.txt",
         {"1,C", "0 0 1 1", "1,1 2,2", "2,R", "0 0 3 3"},
         [] { return geoinfo[1] == "1,C"; }, [] { return geoinfo[2].empty(); }},
        {"bdr2.txt",
         {"3:a", "0 0 1 1", "1,1 2,2", "i15000", "4:b", "0 0 1 1", "1,1"},
         [] { return bdract[3] == "i15000" && DChanges[5000] == "bi3 "; },
         [] { return bdrinfo[4].empty() && maxbdrID == 3; }},
        {"pt1.txt",
         {"3:1,1,1", "15000,4", "4:2,2,2"},
         [] { return ptact[3] == "15000,4"; }, [] { return ptinfo[4].empty(); }},
    };
    varntest::expectPartialRecordsDropped(cases, [] {
        grandom = std::make_shared<RandomGenerator>(3);
        varn2a::gamma = 0.7;
        loadmapdata();
    });
}

TEST_F(LoadMapTest, BadDataStopsTheLoadNamingFileAndLine) {
    std::vector<std::string> geo;
    for (int i = 0; i <= 5000; ++i) geo.insert(geo.end(), {"1,C", "0", "1,1"});
    const std::vector<varntest::BadDataCase> cases = {
        {"EU index 0", {{"eus.txt", crlfText({"1:i19580", "0:i19580"})}}, "eus.txt", 2,
         "palette index 0 outside 1..256"},
        {"EU index 257", {{"eus.txt", crlfText({"257:i19580"})}}, "eus.txt", 1,
         "palette index 257"},
        {"EU token without date", {{"eus.txt", crlfText({"1:i19580", "2: i"})}}, "eus.txt", 2,
         "token \"i\": no date code"},
        {"EU line without token", {{"eus.txt", crlfText({"1:i19580", "2:  "})}}, "eus.txt", 2,
         "no membership token"},
        {"too many geography records", {{"geo2.txt", crlfText(geo)}}, "geo2.txt", 15001,
         "more than 5000 geography records"},
        {"border id too high",
         {{"bdr2.txt", crlfText({"1:a", "0", "1,1", "i15000", "50001:b", "0", "1,1", "i15000"})}},
         "bdr2.txt", 5, "border id 50001"},
        {"border token before the first slot",
         {{"bdr2.txt", crlfText({"1:a", "0", "1,1", "i15000 o9999"})}}, "bdr2.txt", 4,
         "date code 9999"},
        {"border token after the last slot",
         {{"bdr2.txt", crlfText({"1:a", "0", "1,1", "i60001"})}}, "bdr2.txt", 4,
         "date code 60001"},
        {"border history with a trailing blank",
         {{"bdr2.txt", crlfText({"1:a", "0", "1,1", "i15000 o16000 "})}}, "bdr2.txt", 4,
         "empty token"},
        {"water id too high", {{"wt1.txt", crlfText({"1:1,1,1", "10001:1,1,1"})}}, "wt1.txt", 2,
         "water id 10001"},
        {"negative water id", {{"wt1.txt", crlfText({"1:1,1,1", "-1:1,1,1"})}}, "wt1.txt", 2,
         "water id -1"},
        {"region id too high", {{"pt1.txt", crlfText({"150001:1,1,1", "15000,4"})}}, "pt1.txt",
         1, "region id 150001"},
        {"region token without comma",
         {{"pt1.txt", crlfText({"1:1,1,1", "15000,4", "2:1,1,1", "15000,4 16000"})}}, "pt1.txt",
         4, "token \"16000\": no \",\""},
        {"region token without date",
         {{"pt1.txt", crlfText({"1:1,1,1", "x,0 15000,4"})}}, "pt1.txt", 2,
         "date code \"x\" is not a plain number"},
        {"region palette beyond the palette",
         {{"pt1.txt", crlfText({"1:1,1,1", "15000,257"})}}, "pt1.txt", 2, "palette index 257"},
        // A palette is "0" or a plain number 1..256: texts that read as 0 without being "0" would
        // be filled by the rebuild and left blank by the step.
        {"region palette 00", {{"pt1.txt", crlfText({"1:1,1,1", "15000,00"})}}, "pt1.txt", 2,
         "palette \"00\" is neither \"0\" nor a plain number 1..256"},
        {"region palette -0", {{"pt1.txt", crlfText({"1:1,1,1", "15000,4 15100,-0"})}},
         "pt1.txt", 2, "token \"15100,-0\": palette \"-0\""},
        {"region palette empty", {{"pt1.txt", crlfText({"1:1,1,1", "15000,"})}}, "pt1.txt", 2,
         "palette \"\""},
        {"region palette 7x", {{"pt1.txt", crlfText({"1:1,1,1", "15000,7x"})}}, "pt1.txt", 2,
         "palette \"7x\""},
        {"region palette with a leading zero", {{"pt1.txt", crlfText({"1:1,1,1", "15000,07"})}},
         "pt1.txt", 2, "palette \"07\""},
        {"region date with a letter", {{"pt1.txt", crlfText({"1:1,1,1", "1x16000,4"})}},
         "pt1.txt", 2, "date code \"1x16000\" is not a plain number"},
        {"region history empty", {{"pt1.txt", crlfText({"1:1,1,1", "15000,4", "2:1,1,1", ""})}},
         "pt1.txt", 4, "empty history"},
        {"region id beyond 64 bits",
         {{"pt1.txt", crlfText({"-18446744073709551615:1,1,1", "15000,4"})}}, "pt1.txt", 1,
         "number -18446744073709551615 beyond 64 bits"},
        {"border id beyond 64 bits",
         {{"bdr2.txt", crlfText({"-18446744073709551615:a", "0", "1,1", "i15000"})}}, "bdr2.txt", 1,
         "beyond 64 bits"},
        {"border date beyond 64 bits",
         {{"bdr2.txt", crlfText({"1:a", "0", "1,1", "i18446744073709551617"})}}, "bdr2.txt", 4,
         "date code 18446744073709551617 beyond 64 bits"},
        {"border date with a sign", {{"bdr2.txt", crlfText({"1:a", "0", "1,1", "i+15000"})}},
         "bdr2.txt", 4, "date code \"+15000\" is not a plain number"},
        {"border box beyond the map",
         {{"bdr2.txt", crlfText({"1:a", "0 0 9223372036854775807 9", "1,1", "i15000"})}},
         "bdr2.txt", 2, "box number 9223372036854775807 outside"},
        {"border box below the map",
         {{"bdr2.txt", crlfText({"1:a", "-9223372036854775808 0 1 1", "1,1", "i15000"})}},
         "bdr2.txt", 2, "box number -9223372036854775808 outside"},
        {"water seed size at the lowest integer",
         {{"wt1.txt", crlfText({"1:1,1,1", "2:5,5,-9223372036854775808"})}}, "wt1.txt", 2,
         "seed number -9223372036854775808 outside"},
        {"water seed beyond the map", {{"wt1.txt", crlfText({"1:1000000001,1,1"})}}, "wt1.txt", 1,
         "seed number 1000000001 outside -1000000000..1000000000"},
        // The step reads a history a tenth at a time, each token with its reverse going back;
        // the rebuild reads it whole: data they would read apart are refused.
        {"EU index named twice", {{"eus.txt", crlfText({"5:i19580", "6:i19730", "5:i19800"})}},
         "eus.txt", 3, "palette index 5 already has its entry on line 1"},
        {"EU entry leaving without joining", {{"eus.txt", crlfText({"5:o19700"})}}, "eus.txt", 1,
         "token \"o19700\": the letter o moves from in, but the history is out here"},
        {"EU entry of another letter", {{"eus.txt", crlfText({"5:x19700"})}}, "eus.txt", 1,
         "token \"x19700\": the letter x is neither i nor o"},
        {"region named twice",
         {{"pt1.txt", crlfText({"1:1,1,1", "15000,4", "2:1,1,1", "15000,5", "1:1,1,1", "16000,3"})}},
         "pt1.txt", 5, "region id 1 already has its record on line 1"},
        {"region dates not rising",
         {{"pt1.txt", crlfText({"1:1,1,1", "15000,4 16000,0 15500,3"})}}, "pt1.txt", 2,
         "token \"15500,3\": date code 15500 not after the date code 16000 of the token before"},
        {"region tokens in one tenth",
         {{"pt1.txt", crlfText({"1:1,1,1", "15000,4 15000,0"})}}, "pt1.txt", 2,
         "date code 15000 not after the date code 15000"},
        {"border dates not rising",
         {{"bdr2.txt", crlfText({"1:a", "0", "1,1", "i15000 o14000"})}}, "bdr2.txt", 4,
         "token \"o14000\": date code 14000 not after the date code 15000 of the token before"},
        {"border thickened before it is drawn",
         {{"bdr2.txt", crlfText({"1:a", "0", "1,1", "u15000"})}}, "bdr2.txt", 4,
         "token \"u15000\": the letter u moves from thin, but the history is absent here"},
        {"border drawn twice",
         {{"bdr2.txt", crlfText({"1:a", "0", "1,1", "i15000 s15100"})}}, "bdr2.txt", 4,
         "token \"s15100\": the letter s moves from absent, but the history is thin here"},
        {"thick border thinned twice",
         {{"bdr2.txt", crlfText({"1:a", "0", "1,1", "s15000 d15100 d15200"})}}, "bdr2.txt", 4,
         "token \"d15200\": the letter d moves from thick, but the history is thin here"},
        {"EU entry of two tokens", {{"eus.txt", crlfText({"5:i19580 o19700"})}}, "eus.txt", 1,
         "membership entry \"i19580 o19700\" holds more than one token"},
        {"EU date with a letter", {{"eus.txt", crlfText({"5:i1x9580"})}}, "eus.txt", 1,
         "date code \"1x9580\""},
        // A data file that holds bytes yet yields no record is reported, not drawn empty.
        {"border file with LF line ends",
         {{"bdr2.txt", "1:a\n0 0 1 1\n1,1 2,2\ni15000\n"}}, "bdr2.txt", 1,
         "holds 27 bytes but no record (no line ends in CR LF)"},
        {"border file of garbage", {{"bdr2.txt", crlfText({"garbage", "more garbage"})}},
         "bdr2.txt", 1, "but no record"},
        {"region file with CR line ends", {{"pt1.txt", "1:1,1,1\r15000,4\r"}}, "pt1.txt", 1,
         "holds 16 bytes but no record"},
        {"geography file with LF line ends", {{"geo2.txt", "1,C\n0 0 1 1\n1,1 2,2\n"}},
         "geo2.txt", 1, "but no record"},
    };
    varntest::expectBadData(cases, [] {
        grandom = std::make_shared<RandomGenerator>(3);
        varn2a::gamma = 0.7;
        loadmapdata();
    });
}

TEST_F(LoadMapTest, TokensOfOneSlotInTheOrderOfTheFiles) {
    installResources(
        {{"en\\places.mit", crlfText({"h", "1:A", "1 2 3 4 5 6 7 8 9 10 11", "d"})},
         {"en\\cities.mit", crlfText({"1 1 17000 18000", "City", "d"})},
         {"cnam1.txt", crlfText({"1:17000,x1"})},
         {"dnam1.txt", crlfText({"1:i17000"})},
         {"head1.txt", crlfText({"17000:300"})},
         {"hta1.txt", crlfText({"17000,160"})},
         {"eus.txt", crlfText({"4:i17000", "3:i17000"})},
         {"bdr2.txt", crlfText({"9:b", "0", "1,1", "i16000 o17000", "7:a", "0", "1,1", "i17000"})},
         {"pt1.txt", crlfText({"8:1,1,1", "16000,2 17000,4", "3:1,1,1", "17000,4"})}});
    LanguageTag = "en";
    loadtextdata();
    grandom = std::make_shared<RandomGenerator>(5);
    varn2a::gamma = 0.7;
    loadmapdata();
    EXPECT_EQ(DChanges[7000],
              "cc1 zc1:0,1 ni1 hd1 ha160 ei4 ei3 bi7 bo9 pc8:2,4 pi3:0,4 ");
}

} // namespace
