// The generated atlas loaded in a language, the map view opened headless, and the options dialog
// made on top of it, adopted by the desktop; messages and redraws are recorded by the seam.
#pragma once

#include "app/desktop.h"
#include "evolution/rebuild.h"
#include "options/maindlg.h"
#include "options/mapexport.h"
#include "render/displaymap.h"
#include "render/view.h"
#include "services/services.h"
#include "store/resources.h"
#include "store/startup.h"
#include "store/state.h"
#include "tests/options/dialog_parts.h"
#include "tests/support.h"

#include <filesystem>
#include <memory>
#include <string>

namespace varntest {

inline std::filesystem::path atlasFolder() {
    return std::filesystem::path(VARNHOLT_BIN_DIR) / ".." / "Resources-generated";
}

class DialogTest : public AtlasTest {
protected:
    void SetUp() override {
        // The desktop installs itself as the seam when first named: name it before the test's
        // recording seam goes in.
        varn2a::desktop(); // made and installed as the seam and the routes, as the program does
        varn2a::services().messageBox = [](std::string_view) {};
        AtlasTest::SetUp();
        if (!std::filesystem::exists(atlasFolder() / "bdr2.txt"))
            GTEST_SKIP() << "no generated atlas in " << atlasFolder();
    }
    void TearDown() override {
        dlg.reset();
        varn2a::resetServices();
        AtlasTest::TearDown();
    }
    // Loads the atlas in language lang, opens the view (pictures w x h, canvas 40 smaller), draws
    // the map and makes the dialog.
    void start(const std::string &lang = "en", int w = 640, int h = 400) {
        varn2a::setResourceFolder(atlasFolder());
        varn2a::StartupHooks hooks;
        hooks.random = std::make_shared<varn2a::RandomGenerator>(1);
        hooks.readSettings = [lang] { varn2a::LanguageTag = lang; };
        varn2a::startCore(hooks);
        ASSERT_TRUE(seam.messages.empty()) << seam.messages.front();
        varn2a::openMapView(w, h, w - 40, h - 40);
        varn2a::jumptodate();
        varn2a::displaymap(varn2a::p, true);
        varn2a::NarrWinOpen = false;
        makeDialog();
    }
    void makeDialog() {
        dlg = std::make_unique<varn2a::MainDlg>();
        varn2a::desktop().adopt(dlg.get());
    }
    // The dialog's private controls and fields.
    varn2a::MainDlgParts parts() const { return {*dlg}; }
    std::unique_ptr<varn2a::MainDlg> dlg;
};

} // namespace varntest
