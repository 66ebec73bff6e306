// The desktop's routes behind the menu commands and the language keys: exports that fail without
// ending the program, Quit, About, the language switch and the closing of the main window.
#include "app/desktop.h"
#include "app/menubar.h"
#include "app/settings.h"
#include "app/splash.h"
#include "mainwindow/mainwindow.h"
#include "services/services.h"
#include "store/state.h"
#include "tests/support.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Keeps the real exportMap route but replaces saveMap with a recorder that then runs during, so a
// test can change the view or throw midway through an export.
class ExportDesktop : public varn2a::Desktop {
public:
    std::vector<std::pair<int, int>> saves;
    // Empty by default; when set, it runs inside saveMap after the record is taken.
    std::function<void()> during;

protected:
    void saveMap(varn2a::ExportMode mode, int resolution) override {
        saves.emplace_back(mode, resolution);
        if (during) during();
    }
};

// Settings go to a temporary folder, and the message box and quit are replaced by recorders, so
// routes can save, warn and quit without touching the user's files or ending the test run.
class RoutesTest : public varntest::AtlasTest {
protected:
    void SetUp() override {
        AtlasTest::SetUp();
        varn2a::services().settingsFolder = dir.path;
        varn2a::services().messageBox = [this](std::string_view t) { shown.emplace_back(t); };
        varn2a::services().quit = [this](int status) { quits.push_back(status); };
    }
    void TearDown() override {
        // Services are reset before the fixture's own teardown, and a splash left open by About or
        // the language switch is deleted here.
        varn2a::resetServices();
        if (varn2a::Splash *s = d.splashIfOpen()) delete s;
        AtlasTest::TearDown();
    }
    // Reads the file under the newest settings name, the one the save writes.
    std::string settingsText() const { return varntest::readFile(dir.path / varn2a::settingsFileNames()[0]); }

    varntest::TempDir dir;
    ExportDesktop d;
    std::vector<std::string> shown;
    std::vector<int> quits;
};

TEST_F(RoutesTest, AnExportPassesModeAndResolution) {
    d.exportMap(varn2a::kExportFile, 3);
    d.exportMap(varn2a::kExportClipboard, 1);
    ASSERT_EQ(d.saves.size(), 2u);
    // kExportFile arrives as mode 2 and kExportClipboard as mode 1.
    EXPECT_EQ(d.saves[0], std::make_pair(2, 3));
    EXPECT_EQ(d.saves[1], std::make_pair(1, 1));
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(quits.empty());
}

// The export changes scale and centre and then throws; exportMap must catch it, put the view back
// to 0.25 at (400, 300), show one "Possible problem (export): " message and not quit.
TEST_F(RoutesTest, AFailedExportIsReportedRestoresTheViewAndGoesOn) {
    varn2a::scale = 0.25;
    varn2a::xc = 400.0;
    varn2a::yc = 300.0;
    d.during = [] {
        // Half-way through a finer export: the view is changed for the export picture.
        varn2a::scale = 0.5;
        varn2a::xc = 800.0;
        varn2a::yc = 600.0;
        throw std::runtime_error("printer on fire");
    };
    EXPECT_NO_THROW(d.exportMap(varn2a::kExportPrint, 2));
    EXPECT_EQ(varn2a::scale, 0.25);
    EXPECT_EQ(varn2a::xc, 400.0);
    EXPECT_EQ(varn2a::yc, 300.0);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], "Possible problem (export): printer on fire");
    EXPECT_TRUE(quits.empty());
    // The next export works as before.
    d.during = nullptr;
    d.exportMap(varn2a::kExportClipboard, 1);
    // Two records, because the failed export was recorded before it threw.
    EXPECT_EQ(d.saves.size(), 2u);
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(RoutesTest, QuitWritesTheSettingsAndEndsWithStatusZero) {
    varn2a::x0 = 10500.0;
    varn2a::y0 = 12000.0;
    varn2a::maindate = 1830.9;
    varn2a::scaleindex = 13;
    varn2a::LanguageTag = "de";
    d.fileQuit();
    // Coordinates are written as whole numbers and the date times ten, so 1830.9 is written as
    // 18309.
    EXPECT_EQ(settingsText(), "x0 = 10500\ny0 = 12000\ndate = 18309\nscalei = 13\nlang = de\n");
    EXPECT_EQ(quits, std::vector<int>{0});
}

// mainWindowClosed saves and quits only while closingMainWindowQuits is set: the first call writes
// no file and asks for no quit.
TEST_F(RoutesTest, ClosingTheMainWindowSavesAndQuitsOnlyForTheProgram) {
    varn2a::scaleindex = 9;
    varn2a::LanguageTag = "en";
    d.mainWindowClosed();
    EXPECT_TRUE(quits.empty());
    EXPECT_FALSE(std::filesystem::exists(dir.path / varn2a::settingsFileNames()[0]));
    d.closingMainWindowQuits = true;
    d.mainWindowClosed();
    EXPECT_EQ(quits, std::vector<int>{0});
    EXPECT_NE(settingsText().find("scalei = 9\nlang = en\n"), std::string::npos) << settingsText();
}

// prepareMainWindow hands the desktop's menu bar to the window; once the window has closed and
// been deleted, the desktop has saved, quit with 0 and forgotten both window and bar.
TEST_F(RoutesTest, TheMainWindowGetsTheMenuBarAndItsCloseEndsTheProgram) {
    d.closingMainWindowQuits = true;
    varn2a::MenuBarOSX &bar = d.menuBar();
    auto *w = new varn2a::MainWindow();
    d.prepareMainWindow(*w);
    EXPECT_EQ(d.mainWindowIfOpen(), w);
    EXPECT_EQ(w->menuBar(), &bar);
    EXPECT_EQ(bar.parentWidget(), w);
    varn2a::scaleindex = 11;
    varn2a::LanguageTag = "de";
    w->close(); // deletes itself: the desktop forgets it
    // The window's deletion is deferred; sending those events runs it now, with no event loop
    // running.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(quits, std::vector<int>{0});
    EXPECT_NE(settingsText().find("scalei = 11\nlang = de\n"), std::string::npos) << settingsText();
    EXPECT_EQ(d.mainWindowIfOpen(), nullptr);
    EXPECT_EQ(d.menuBarIfOpen(), nullptr);
}

TEST_F(RoutesTest, AboutShowsTheSplashOfTheLanguageWithItsTimerOff) {
    // The Greek splash picture is installed as an empty resource, so it cannot load.
    varntest::installResources({{"im\\quon-el-full.png", ""}});
    varn2a::LanguageTag = "el";
    d.showAbout();
    varn2a::Splash *s = d.splashIfOpen();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isVisible());
    // The timer, which runs in the start-up splash, stays off when About shows it.
    EXPECT_FALSE(s->Timer1.isActive());
    // About again: the same window, still without its timer.
    d.showAbout();
    EXPECT_EQ(d.splashIfOpen(), s);
    EXPECT_FALSE(s->Timer1.isActive());
    // The missing picture was reported by the resource reader; the box is empty.
    EXPECT_TRUE(s->Backdrop.isNull());
}

// About reuses the start-up splash rather than making a second one, and stops its running timer.
TEST_F(RoutesTest, AboutTakesOverTheStartUpSplash) {
    varn2a::Splash &start = d.splash();
    EXPECT_TRUE(start.Timer1.isActive());
    d.showAbout();
    EXPECT_EQ(d.splashIfOpen(), &start);
    EXPECT_FALSE(start.Timer1.isActive());
}

// A different language sets the tag, shows the splash without its timer, saves settings with the
// new tag, shows entry 64 as the message and quits with 0, returning true.
TEST_F(RoutesTest, LanguageSwitchShowsTheNewPictureSavesWarnsAndQuits) {
    varn2a::LanguageTag = "de";
    varn2a::varnstring[64] = "Die Sprache gilt beim nächsten Start.";
    varn2a::x0 = 1234.0;
    varn2a::scaleindex = 14;
    EXPECT_TRUE(d.languageSwitch("en"));
    EXPECT_EQ(varn2a::LanguageTag, "en");
    varn2a::Splash *s = d.splashIfOpen();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isVisible());
    EXPECT_FALSE(s->Timer1.isActive());
    EXPECT_NE(settingsText().find("x0 = 1234\n"), std::string::npos);
    EXPECT_NE(settingsText().find("scalei = 14\nlang = en\n"), std::string::npos);
    EXPECT_EQ(shown, std::vector<std::string>{"Die Sprache gilt beim nächsten Start."});
    EXPECT_EQ(quits, std::vector<int>{0});
}

// The language already in use returns false and does nothing: no splash, message, quit or settings
// file.
TEST_F(RoutesTest, TheLanguageInUseChangesNothing) {
    varn2a::LanguageTag = "el";
    EXPECT_FALSE(d.languageSwitch("el"));
    EXPECT_EQ(d.splashIfOpen(), nullptr);
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(quits.empty());
    EXPECT_FALSE(std::filesystem::exists(dir.path / varn2a::settingsFileNames()[0]));
}

} // namespace
