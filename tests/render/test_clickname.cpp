#include "tests/support.h"

#include "render/clickname.h"

using namespace varn2a;

namespace {

class ClickNames : public varntest::AtlasTest {
protected:
    void SetUp() override {
        AtlasTest::SetUp();
        clicknames[1] = Ref<clicknametype>::make();
        for (const char *n : {"Avaria", "^", "a]b]c", "^a^b", "Kar^Extra"}) {
            Integer k = 1;
            while (place[k]) ++k;
            place[k] = Ref<placetype>::make();
            place[k]->name = n;
        }
        for (int k = 1; k <= 3; ++k) {
            people[k] = Ref<peopletype>::make();
            people[k]->name = "Person " + std::to_string(k) + "^title";
        }
    }
    static const std::string &name() { return clicknames[1]->name; }
};

TEST(ClickNameCleaning, Markers) {
    EXPECT_EQ(cleanClickName("a^b"), "a");
    EXPECT_EQ(cleanClickName("^ab"), "ab");
    EXPECT_EQ(cleanClickName("^a^b"), "a");
    EXPECT_EQ(cleanClickName("^^a"), "");
    EXPECT_EQ(cleanClickName("a]b"), "a b");
    EXPECT_EQ(cleanClickName("a:b$c"), "a:b$c");
}

TEST_F(ClickNames, PlacesAndPeopleBySign) {
    setclickname(1, 1);
    EXPECT_EQ(name(), "Avaria");
    setclickname(1, 5);
    EXPECT_EQ(name(), "Kar");
    setclickname(1, -3);
    EXPECT_EQ(name(), "Person 3");
    setclickname(1, 3);
    EXPECT_EQ(name(), "a b c");
    setclickname(1, 2);
    EXPECT_EQ(name(), ""); // only a marker: the name cleans to nothing
}

TEST_F(ClickNames, SourceWithoutARecordKeepsTheName) {
    setclickname(1, 1);
    setclickname(1, 0);
    EXPECT_EQ(name(), "Avaria");
    setclickname(1, 6);
    EXPECT_EQ(name(), "Avaria");
    setclickname(1, -4);
    EXPECT_EQ(name(), "Avaria");
}

} // namespace
