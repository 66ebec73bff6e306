// The generated atlas of the build tree, loaded as the program loads it, for tests that run the
// date through its whole range. Tests skip when the build tree holds no atlas.
#pragma once

#include "tests/support.h"

#include "render/view.h"
#include "store/resources.h"
#include "store/startup.h"
#include "store/state.h"

#include <filesystem>
#include <memory>
#include <utility>

namespace varntest {

inline std::filesystem::path generatedAtlas() {
    return std::filesystem::path(VARNHOLT_BIN_DIR) / ".." / "Resources-generated";
}

// The shipped atlas, imported from the real data into Resources/ beside bin/.
inline std::filesystem::path shippedAtlas() {
    return std::filesystem::path(VARNHOLT_BIN_DIR) / ".." / "Resources";
}

// Loads the atlas of a folder as the program does; the test skips when the folder holds none.
class FolderAtlasTest : public AtlasTest {
protected:
    explicit FolderAtlasTest(std::filesystem::path folder) : folder_(std::move(folder)) {}
    void SetUp() override {
        AtlasTest::SetUp();
        if (!std::filesystem::exists(folder_ / "bdr2.txt"))
            GTEST_SKIP() << "no atlas in " << folder_;
        varn2a::setResourceFolder(folder_);
        varn2a::StartupHooks hooks;
        hooks.random = std::make_shared<varn2a::RandomGenerator>(1);
        hooks.readSettings = [] { varn2a::LanguageTag = "en"; };
        varn2a::startCore(hooks);
        ASSERT_TRUE(seam.messages.empty()) << seam.messages.front();
    }
    // The map pictures at w x h with the canvas 40 pixels smaller, the start view, no narration.
    static void mapView(int w, int h) {
        varn2a::openMapView(w, h, w - 40, h - 40);
        varn2a::NarrWinOpen = false;
    }

private:
    std::filesystem::path folder_;
};

class GeneratedAtlasTest : public FolderAtlasTest {
protected:
    GeneratedAtlasTest() : FolderAtlasTest(generatedAtlas()) {}
};

class ShippedAtlasTest : public FolderAtlasTest {
protected:
    ShippedAtlasTest() : FolderAtlasTest(shippedAtlas()) {}
};

} // namespace varntest
