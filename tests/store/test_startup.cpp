/*
 * Exercises startCore, which fills the global atlas state from a resource folder of scrambled
 * files: the resource table, the settings, the texts of the chosen language, the palettes, the map
 * data and the change list DChanges. Through StartupHooks a test can supply the random generator
 * and run code at the settings step and at the splash step, and the tests check what is loaded at
 * each of them. Missing files are reported while the start goes on; malformed data ends it by
 * throwing with the file and line.
 */
#include "tests/support.h"

#include "store/loaders.h"
#include "store/startup.h"
#include "tests/small_atlas.h"
#include "tests/store/loader_support.h"

using namespace varn2a;
using varntest::crlfText;
using varntest::ScriptedRandom;

namespace {

using Files = std::map<std::string, std::string>;
using varntest::smallAtlas;

// Writes each key's plain text, scrambled, to the path resourceFile gives under the fixture's
// temporary folder, then points the start-up at that folder. The folder lives as long as the
// fixture.
class StartupTest : public varntest::AtlasTest {
protected:
    // Writes the files, scrambled, into a resource folder that the start-up reads.
    void writeAtlas(const Files &files) {
        for (const auto &[key, plain] : files)
            varntest::writeFile(resourceFile(dir.path, key), varntest::scrambled(plain));
        setResourceFolder(dir.path);
    }
    varntest::TempDir dir;
};

TEST_F(StartupTest, FillsTheStateFromASmallAtlas) {
    writeAtlas(smallAtlas());
    auto rng = std::make_shared<ScriptedRandom>(std::deque<std::int64_t>{1, -2, 3});
    StartupHooks hooks;
    hooks.random = rng;
    startCore(hooks);

    EXPECT_TRUE(seam.messages.empty());
    EXPECT_EQ(grandom, rng);
    EXPECT_EQ(LanguageTag, "de");
    EXPECT_EQ(x0, 10500.0);
    EXPECT_EQ(varn2a::y0, 12000.0);
    EXPECT_EQ(maindate, 1830.9);
    EXPECT_EQ(swapdate, 1938.0);
    EXPECT_EQ(mindate, 1000.0);
    EXPECT_EQ(maxdate, 2003.0);
    EXPECT_EQ(scaleindex, 13);
    EXPECT_EQ(cosR, 1.0);
    EXPECT_EQ(sinR, 0.0);
    EXPECT_EQ(varn2a::gamma, 0.7);
    EXPECT_EQ(cfilelist.size(), 134u);
    EXPECT_EQ(Nxmasks, 9);

    // texts of the language folder de
    EXPECT_EQ(varnstring[1], "zu ");
    EXPECT_EQ(varnstring[2], "de two");
    EXPECT_EQ(place[1]->name, "Ort de");
    EXPECT_EQ(place[1]->xlab, 875.0);
    EXPECT_EQ(place[1]->evodata, "i15000 o18000");
    EXPECT_EQ(people[1]->name, "Person de");
    EXPECT_EQ(events[1]->name, "Event de");
    EXPECT_EQ(headline[1], "Headline de");
    EXPECT_EQ(city[1]->x, 100.0);
    EXPECT_EQ(vregname[1], "All");
    EXPECT_EQ(clicknames[2]->evodata, "15000,x-1");
    EXPECT_EQ(anchorinfo[1830], "t165.htm");

    // map data
    EXPECT_EQ(clrlist0[1], Color::rgb(180, 66, 24));
    EXPECT_EQ(clrlist1[1], Color::rgb(83, 81, 86)); // the first three draws
    EXPECT_EQ(clrlist0[3], Color::hex(0xFFFFFF));
    EXPECT_EQ(clrlist[2], clrlist0[2]);
    EXPECT_EQ(blankgrey, clrlist0[7]);
    EXPECT_EQ(EUmem[2]->evodata, "i19580");
    EXPECT_EQ(geodata[1], "0,0 10,10");
    EXPECT_EQ(bdract[4], "i15000 o18000");
    EXPECT_EQ(wtinfo[2], "2:200,200,-3");
    EXPECT_EQ(ptact[6], "15000,1 18000,2");
    EXPECT_FALSE(zone[kMaxZones].isNull());
    EXPECT_FALSE(ActiveBzone[kActiveBzoneSlots].isNull());

    // the change list, text tokens before map tokens
    EXPECT_EQ(DChanges[5000], "cc1 zc1:0,1 zc2:0,-1 ni1 hd1 ha160 bi4 pi6:0,1 ");
    EXPECT_EQ(DChanges[8000], "no1 bo4 pc6:1,2 ");
    EXPECT_EQ(DChanges[8001], "cc1 ");
    EXPECT_EQ(DChanges[9580], "ei2 ");
}

// readSettings runs after the resource table is filled but before any text is loaded, so switching
// LanguageTag to en selects the en texts, and the maindate of 1500 survives the range checks.
// showSplash runs after the texts and gamma but before the map data.
TEST_F(StartupTest, HooksRunInTheirPlaces) {
    writeAtlas(smallAtlas());
    std::vector<std::string> seen;
    StartupHooks hooks;
    hooks.readSettings = [&] {
        // the resource table is filled and the language is "de"; no text is loaded yet
        EXPECT_EQ(cfilelist.size(), 134u);
        EXPECT_EQ(LanguageTag, "de");
        EXPECT_TRUE(place[1].isNull());
        EXPECT_NE(grandom, nullptr);
        seen.push_back("settings");
        LanguageTag = "en";
        maindate = 1500.0;
    };
    hooks.showSplash = [&] {
        // texts loaded, gamma set, map data not yet
        EXPECT_EQ(place[1]->name, "Ort en");
        EXPECT_EQ(varn2a::gamma, 0.7);
        EXPECT_EQ(mindate, 1000.0);
        EXPECT_TRUE(EUmem[1].isNull());
        EXPECT_TRUE(zone[0].isNull());
        seen.push_back("splash");
    };
    startCore(hooks);
    EXPECT_EQ(seen, (std::vector<std::string>{"settings", "splash"}));
    EXPECT_EQ(varnstring[1], "to ");
    EXPECT_EQ(city[1]->name, "City en");
    EXPECT_EQ(maindate, 1500.0);
    EXPECT_NE(grandom, nullptr); // a generator of its own when none is given
}

// Bounds are inclusive: x from -5000 to 37000, y from -1000 to 37000, date from 1000 to 2003, and
// zoom step from 2 to 30. A value outside them falls back to 10500, 12000, 1010 or 13, and a zoom
// step of 0 also becomes 13. swapdate is set after the hook, so it is always 1938.
TEST_F(StartupTest, RangeChecksOfTheSettings) {
    writeAtlas({});
    const struct {
        double x, y, date;
        Integer scalei;
        double wantX, wantY, wantDate;
        Integer wantScalei;
    } cases[] = {
        {-5000, -1000, 1000.0, 2, -5000, -1000, 1000.0, 2},        // lower bounds allowed
        {37000, 37000, 2003.0, 30, 37000, 37000, 2003.0, 30},      // upper bounds allowed
        {-5000.5, -1000.5, 999.9, 1, 10500, 12000, 1010.0, 13},    // below
        {37000.5, 37000.5, 2003.1, 31, 10500, 12000, 1010.0, 13},  // above
        {0, 0, 1830.9, 0, 0, 0, 1830.9, 13},                        // no zoom step in the file
    };
    for (const auto &c : cases) {
        resetState();
        // The folder is pointed at again after resetState, before each start.
        setResourceFolder(dir.path);
        StartupHooks hooks;
        hooks.readSettings = [&] {
            x0 = c.x;
            varn2a::y0 = c.y;
            maindate = c.date;
            scaleindex = c.scalei;
            swapdate = 1.0; // set again before the checks
        };
        startCore(hooks);
        EXPECT_EQ(x0, c.wantX) << c.x;
        EXPECT_EQ(varn2a::y0, c.wantY) << c.y;
        EXPECT_EQ(maindate, c.wantDate) << c.date;
        EXPECT_EQ(scaleindex, c.wantScalei) << c.scalei;
        EXPECT_EQ(swapdate, 1938.0);
    }
}

// The messages follow the load order, with people.mit before bdr2.txt. Everything else still
// loads, and with no border file maxbdrID stays 0.
TEST_F(StartupTest, MissingFilesAreReportedAndTheStartGoesOn) {
    Files atlas = smallAtlas();
    atlas.erase("bdr2.txt");
    atlas.erase("de\\people.mit");
    writeAtlas(atlas);
    startCore();
    EXPECT_EQ(seam.messages, (std::vector<std::string>{"Error 1: (de\\people.mit is missing or empty)",
                                                       "Error 1: (bdr2.txt is missing or empty)"}));
    EXPECT_TRUE(people[1].isNull());
    EXPECT_EQ(place[1]->name, "Ort de");
    EXPECT_EQ(maxbdrID, 0);
    EXPECT_EQ(ptact[6], "15000,1 18000,2");
    EXPECT_EQ(maxdate, 2003.0);
    EXPECT_FALSE(ActiveBzone[0].isNull());
}

TEST_F(StartupTest, BadDataEndsTheStartWithFileAndLine) {
    Files atlas = smallAtlas();
    atlas["pt1.txt"] = crlfText({"6:1,1,1", "15000,1", "7:1,1,1", "15000,1 18000"});
    writeAtlas(atlas);
    varntest::expectDataFailure([] { startCore(); }, "pt1.txt", 4, "no \",\"");
    EXPECT_TRUE(zone[0].isNull()); // the load stopped before the boxes
}

} // namespace
