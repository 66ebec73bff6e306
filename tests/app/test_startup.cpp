// The opening of the program on the shipped atlas: the settings file or the defaults, the texts
// and the splash picture of the language, the menu captions.
#include "app/app.h"
#include "app/desktop.h"
#include "app/menubar.h"
#include "app/settings.h"
#include "app/splash.h"
#include "services/services.h"
#include "store/resources.h"
#include "store/state.h"
#include "tests/support.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

// Each test starts with an empty temporary settings folder and the shipped Resources folder.
// Message boxes are recorded in shown, and quit does nothing, so appOpen cannot end the test
// program.
class StartupTest : public varntest::AtlasTest {
protected:
    void SetUp() override {
        AtlasTest::SetUp();
        varn2a::setResourceFolder(std::filesystem::path(VARNHOLT_BIN_DIR) / ".." / "Resources");
        varn2a::services().settingsFolder = settings.path;
        varn2a::services().messageBox = [this](std::string_view t) { shown.emplace_back(t); };
        varn2a::services().quit = [](int) {};
    }
    void TearDown() override {
        varn2a::resetServices();
        // The splash that appOpen opened is still alive when the test ends. It is deleted here,
        // before d is destroyed.
        if (varn2a::Splash *s = d.splashIfOpen()) delete s;
        AtlasTest::TearDown();
    }
    void writeSettings(const std::string &text) {
        // Only the first settings file name is written.
        varntest::writeFile(settings.path / varn2a::settingsFileNames()[0], text);
    }

    varntest::TempDir settings;
    varn2a::Desktop d;
    std::vector<std::string> shown;
};

// With no settings file, appOpen falls back to German, the view origin 10500, 12000, the date
// 1830.9, zoom index 13 and gamma 0.7.
TEST_F(StartupTest, WithoutSettingsGermanTheOpeningViewAndZoom13) {
    varn2a::installMenuBar(d);
    varn2a::appOpen(d);
    // The streamed front() is evaluated only when the expectation fails, that is, only when
    // messages holds at least one entry.
    EXPECT_TRUE(seam.messages.empty()) << seam.messages.front();
    EXPECT_EQ(varn2a::LanguageTag, "de");
    EXPECT_EQ(varn2a::x0, 10500.0);
    EXPECT_EQ(varn2a::y0, 12000.0);
    EXPECT_DOUBLE_EQ(varn2a::maindate, 1830.9);
    EXPECT_EQ(varn2a::scaleindex, 13);
    EXPECT_EQ(varn2a::gamma, 0.7);
    // The German splash picture on show, its timer running; German captions.
    varn2a::Splash *s = d.splashIfOpen();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isVisible());
    EXPECT_TRUE(s->Timer1.isActive());
    EXPECT_EQ(s->Backdrop, varn2a::GetPNGimage("quon-de-full.png"));
    EXPECT_FALSE(s->Backdrop.isNull());
    EXPECT_EQ(d.menuBar().menu("FileMenu")->title().toStdString(), varn2a::varnstring[47]);
    EXPECT_TRUE(d.menuBar().item("FileQuit")->isEnabled());
}

TEST_F(StartupTest, TheSettingsFileGivesViewDateZoomAndLanguage) {
    // The date is given in tenths, so 15005 is read as 1500.5.
    writeSettings("x0 = 9000\ny0 = -1000\ndate = 15005\nscalei = 16\nlang = en\n");
    varn2a::appOpen(d);
    EXPECT_EQ(varn2a::LanguageTag, "en");
    EXPECT_EQ(varn2a::x0, 9000.0);
    EXPECT_EQ(varn2a::y0, -1000.0);
    EXPECT_DOUBLE_EQ(varn2a::maindate, 1500.5);
    EXPECT_EQ(varn2a::scaleindex, 16);
    EXPECT_EQ(d.splashIfOpen()->Backdrop, varn2a::GetPNGimage("quon-en-full.png"));
    EXPECT_EQ(d.menuBar().menu("HelpMenu")->title().toStdString(), varn2a::varnstring[50]);
}

TEST_F(StartupTest, ValuesOutsideTheirRangesTakeTheirFallbacks) {
    // Each value lies just outside its range: x0 -5001, y0 37001, date 20031 (past 2003.0), scalei
    // 30, and the unknown language fr. Each value takes its own fallback. The date falls back to
    // 1010.0 here, while a missing file gives 1830.9.
    writeSettings("x0 = -5001\ny0 = 37001\ndate = 20031\nscalei = 30\nlang = fr\n");
    varn2a::appOpen(d);
    EXPECT_EQ(varn2a::x0, 10500.0);
    EXPECT_EQ(varn2a::y0, 12000.0);
    EXPECT_DOUBLE_EQ(varn2a::maindate, 1010.0);
    EXPECT_EQ(varn2a::scaleindex, 13);
    EXPECT_EQ(varn2a::LanguageTag, "de");
    EXPECT_TRUE(seam.messages.empty()) << "an unknown language never reaches the loaders";
}

// A missing language folder (or its place list alone) is reported file by file, and the start-up
// goes on to the map: the place names that refer into the missing list are left out quietly.
TEST_F(StartupTest, AMissingLanguageListIsReportedAndTheStartGoesOn) {
    const std::filesystem::path shipped = std::filesystem::path(VARNHOLT_BIN_DIR) / ".." / "Resources";
    // The loop runs the start-up twice: once with the whole de folder missing, and once with only
    // its places.mit missing.
    for (const bool wholeFolder : {true, false}) {
        SCOPED_TRACE(wholeFolder ? "no de folder" : "no de\\places.mit");
        varn2a::resetState();
        seam.messages.clear();
        // The shipped atlas through links, less what is missing.
        varntest::TempDir resources;
        // Every entry except de is linked. In the second pass, de becomes a real folder that links
        // every one of its files except places.mit.
        for (const auto &entry : std::filesystem::directory_iterator(shipped)) {
            const std::string name = entry.path().filename().string();
            if (name != "de") {
                std::filesystem::create_directory_symlink(entry.path(), resources.path / name);
            } else if (!wholeFolder) {
                std::filesystem::create_directory(resources.path / name);
                for (const auto &file : std::filesystem::directory_iterator(entry.path()))
                    if (file.path().filename() != "places.mit")
                        std::filesystem::create_symlink(file.path(),
                                                        resources.path / name / file.path().filename());
            }
        }
        varn2a::setResourceFolder(resources.path);
        EXPECT_NO_THROW(varn2a::appOpen(d));
        EXPECT_EQ(varn2a::LanguageTag, "de");
        const auto reported = std::count(seam.messages.begin(), seam.messages.end(),
                                         "Error 1: (de\\places.mit is missing or empty)");
        EXPECT_EQ(reported, 1) << ::testing::PrintToString(seam.messages);
        // With the whole folder gone, seven lists are reported, one of them places.mit. With only
        // places.mit gone, that one message is the only report.
        EXPECT_EQ(seam.messages.size(), wholeFolder ? 7u : 1u) << "one message a list of the folder";
        EXPECT_TRUE(varn2a::place[1].isNull());
        // The map data loaded behind the texts.
        EXPECT_EQ(varn2a::maxdate, 2003.0);
        EXPECT_FALSE(varn2a::EUmem[1].isNull());
        // Points the resources back at the shipped folder before the temporary folder is removed
        // at the end of the loop body.
        varn2a::setResourceFolder(shipped);
    }
}

} // namespace
