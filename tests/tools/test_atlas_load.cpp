// The generated atlas through the real start-up: no message, no failure, and the counts the
// generator reports.
#include "tests/tools/test_atlasgen.h"

#include "tests/support.h"

#include "store/startup.h"
#include "store/state.h"
#include "store/tokens.h"

namespace {

using namespace varn2a;

// Its setup and teardown come from AtlasTest, so each test starts from the fixture's state.
class GeneratedAtlasLoad : public varntest::AtlasTest {};

// Counts records from index 1 up to the first empty Ref or the array's capacity. A gap ends the
// count early, so the check also requires the loader to store the records with no gaps.
template <typename T> Integer records(const CheckedArray<Ref<T>> &a) {
    Integer n = 0;
    while (n + 1 <= a.capacity() && a[n + 1]) ++n;
    return n;
}

// Writes the default atlas of seed 1 to a temporary folder. For each language it restarts the core
// on that folder, setting the language through the settings hook. It then compares each loaded
// table's entry count with the generator's stats.
TEST_F(GeneratedAtlasLoad, LoadsInEveryLanguageWithTheGeneratorsCounts) {
    const atlasgen::Atlas atlas = atlasgentest::generate(atlasgen::AtlasSize::Default, 1);
    varntest::TempDir dir;
    atlasgen::writeAtlas(atlas, dir.path);
    const atlasgen::AtlasStats &s = atlas.stats;
    for (const char *lang : {"en", "de", "el"}) {
        SCOPED_TRACE(lang);
        resetState();
        setResourceFolder(dir.path);
        StartupHooks hooks;
        hooks.readSettings = [&] { LanguageTag = lang; };
        ASSERT_NO_THROW(startCore(hooks));
        EXPECT_TRUE(seam.messages.empty()) << seam.messages.front();

        EXPECT_EQ(records(place), s.places);
        EXPECT_EQ(records(people), s.people);
        EXPECT_EQ(records(events), s.events);
        EXPECT_EQ(records(city), s.cities);
        Integer headlines = 0, regions = 0, borders = 0, water = 0, tokens = 0;
        while (!headline[headlines + 1].empty()) ++headlines;
        EXPECT_EQ(headlines, s.headlines);
        // Regions and borders are counted over every slot of their arrays, while headlines and
        // water seeds stop at the first empty entry.
        for (Integer id = 1; id <= ptinfo.capacity(); ++id) regions += !ptinfo[id].empty();
        EXPECT_EQ(regions, s.regions);
        for (Integer id = 1; id <= bdrinfo.capacity(); ++id) borders += !bdrinfo[id].empty();
        EXPECT_EQ(borders, s.borders);
        while (!wtinfo[water + 1].empty()) ++water;
        EXPECT_EQ(water, s.waterSeeds);
        // Change slots start at 0, unlike the record arrays, and every token in each slot is
        // counted.
        for (Integer slot = 0; slot <= DChanges.capacity(); ++slot)
            forEachChange(DChanges[slot], [&](const ChangeToken &) { ++tokens; });
        EXPECT_EQ(tokens, s.tokens);
        EXPECT_FALSE(varnstring[10].empty());
        EXPECT_EQ(anchorinfo[1830], "t165.htm");
    }
}

} // namespace
