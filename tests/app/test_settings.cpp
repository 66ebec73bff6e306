// The settings file: the reader's rules, the writer's lines, the choice among the three names, the
// user's folder, the atomic save and the reports of failures.
#include "app/settings.h"
#include "services/services.h"
#include "store/state.h"
#include "tests/io_support.h"
#include "tests/support.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

namespace {

using varn2a::Integer;
using varn2a::SettingsValues;

struct ParseCase {
    const char *text;
    std::optional<double> x0, y0, date;
    std::optional<Integer> scalei;
    std::optional<std::string> lang;
};

TEST(SettingsParse, KeyRulesAndVectors) {
    const std::optional<double> none;
    const ParseCase cases[] = {
        {"x0 = 10500\ny0 = 12000\ndate = 18309\nscalei = 13\nlang = de\n", 10500.0, 12000.0, 1830.9, 13, "de"},
        {"X0 = 12", 12.0, none, none, std::nullopt, std::nullopt},     // keys are lower-cased
        {"x0=12", 12.0, none, none, std::nullopt, std::nullopt},        // blanks do not matter
        {"  x0   =   12  ", 12.0, none, none, std::nullopt, std::nullopt},
        {"x0 = 1 = 2", 2.0, none, none, std::nullopt, std::nullopt},    // the first "=" splits
        {"x0 =", 0.0, none, none, std::nullopt, std::nullopt},          // empty value gives 0
        {"x0 = 1.5", 5.0, none, none, std::nullopt, std::nullopt},      // intval: digits at the end
        {"date = 1830.9", none, none, 0.9, std::nullopt, std::nullopt},
        {"date = -18309", none, none, -1830.9, std::nullopt, std::nullopt},
        {"x0 = -3000", -3000.0, none, none, std::nullopt, std::nullopt},
        {"x0 = 1\nx0 = 2", 2.0, none, none, std::nullopt, std::nullopt}, // later line wins
        {"x0 12\nnonsense\n\n", none, none, none, std::nullopt, std::nullopt},
        {"y0 = 7\r\nscalei = 9\r\n", none, 7.0, none, 9, std::nullopt},   // CR LF lines
        {"colour = 3", none, none, none, std::nullopt, std::nullopt},    // unknown key
        {"lang = EN", none, none, none, std::nullopt, "en"},
        {"lang = el", none, none, none, std::nullopt, "el"},
        // Only the shipped languages; anything else keeps the language before.
        {"lang = fr", none, none, none, std::nullopt, std::nullopt},
        {"lang = english", none, none, none, std::nullopt, std::nullopt},
        {"lang =", none, none, none, std::nullopt, std::nullopt},
        {"lang = en\nlang = xx", none, none, none, std::nullopt, "en"},
        // The zoom controls' range 7..22; outside it the opening zoom 13.
        {"scalei = 7", none, none, none, 7, std::nullopt},
        {"scalei = 22", none, none, none, 22, std::nullopt},
        {"scalei = 6", none, none, none, 13, std::nullopt},
        {"scalei = 23", none, none, none, 13, std::nullopt},
        {"scalei = 2", none, none, none, 13, std::nullopt},
        {"scalei =", none, none, none, 13, std::nullopt},
        {"", none, none, none, std::nullopt, std::nullopt},
    };
    for (const ParseCase &c : cases) {
        SCOPED_TRACE(c.text);
        const SettingsValues v = varn2a::parseSettings(c.text);
        EXPECT_EQ(v.x0, c.x0);
        EXPECT_EQ(v.y0, c.y0);
        ASSERT_EQ(v.maindate.has_value(), c.date.has_value());
        if (c.date) {
            EXPECT_DOUBLE_EQ(*v.maindate, *c.date);
        }
        EXPECT_EQ(v.scaleindex, c.scalei);
        EXPECT_EQ(v.lang, c.lang);
    }
}

TEST(SettingsFormat, FiveLinesInOrderAndLangOnlyWhenTwoBytes) {
    EXPECT_EQ(varn2a::formatSettings(10500.0, 12000.0, 1830.9, 13, "de"),
              "x0 = 10500\ny0 = 12000\ndate = 18309\nscalei = 13\nlang = de\n");
    EXPECT_EQ(varn2a::formatSettings(-3000.4, 36999.6, 1000.0, 7, "english"),
              "x0 = -3000\ny0 = 37000\ndate = 10000\nscalei = 7\n");
    EXPECT_EQ(varn2a::formatSettings(0.0, 0.0, 2003.0, 22, ""), "x0 = 0\ny0 = 0\ndate = 20030\nscalei = 22\n");
}

TEST(SettingsFormat, WhatIsWrittenReadsBack) {
    const std::string text = varn2a::formatSettings(9123.0, -999.0, 1523.4, 16, "el");
    const SettingsValues v = varn2a::parseSettings(text);
    EXPECT_EQ(v.x0, 9123.0);
    EXPECT_EQ(v.y0, -999.0);
    EXPECT_DOUBLE_EQ(v.maindate.value(), 1523.4);
    EXPECT_EQ(v.scaleindex, 16);
    EXPECT_EQ(v.lang, "el");
}

class SettingsFileTest : public varntest::AtlasTest {
protected:
    void SetUp() override {
        AtlasTest::SetUp();
        varn2a::services().settingsFolder = dir.path / "settings";
    }
    void TearDown() override {
        varn2a::services().settingsFolder.clear();
        AtlasTest::TearDown();
    }
    std::filesystem::path folder() const { return dir.path / "settings"; }
    // An empty settings folder with what make puts in it, and no message yet; false when make
    // cannot make it here (it needs root).
    bool freshFolderWith(const std::function<bool()> &make) {
        std::filesystem::remove_all(folder());
        std::filesystem::create_directories(folder());
        seam.messages.clear();
        return make();
    }
    varntest::TempDir dir;
};

TEST_F(SettingsFileTest, TheNewestNameThatExistsIsChosen) {
    const auto &names = varn2a::settingsFileNames();
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0], "com.brenlow.Meridane.2025B.txt");
    EXPECT_EQ(names[1], "com.brenlow.Meridane.2024A.txt");
    EXPECT_EQ(names[2], "com.brenlow.Meridane.2023A.txt");
    std::filesystem::create_directories(folder());
    EXPECT_TRUE(varn2a::chooseSettingsFile(folder()).empty());
    EXPECT_TRUE(varn2a::chooseSettingsFile({}).empty());
    varntest::writeFile(folder() / names[2], "x0 = 1\n");
    EXPECT_EQ(varn2a::chooseSettingsFile(folder()), folder() / names[2]);
    varntest::writeFile(folder() / names[1], "x0 = 2\n");
    EXPECT_EQ(varn2a::chooseSettingsFile(folder()), folder() / names[1]);
    varntest::writeFile(folder() / names[0], "x0 = 3\n");
    EXPECT_EQ(varn2a::chooseSettingsFile(folder()), folder() / names[0]);
}

TEST_F(SettingsFileTest, AnOlderFileIsReadAndTheSaveWritesTheNewestNameOnly) {
    const auto &names = varn2a::settingsFileNames();
    std::filesystem::create_directories(folder());
    const std::string older = "x0 = 9000\r\ny0 = 11000\r\ndate = 15005\r\nscalei = 15\r\nlang = EN\r\n";
    varntest::writeFile(folder() / names[1], older);
    varn2a::LanguageTag = "de";
    varn2a::readSettingsFile();
    EXPECT_EQ(varn2a::x0, 9000.0);
    EXPECT_EQ(varn2a::y0, 11000.0);
    EXPECT_DOUBLE_EQ(varn2a::maindate, 1500.5);
    EXPECT_EQ(varn2a::scaleindex, 15);
    EXPECT_EQ(varn2a::LanguageTag, "en");

    varn2a::x0 = 8000.4;
    varn2a::SaveSettings();
    EXPECT_TRUE(seam.messages.empty());
    EXPECT_EQ(varntest::readFile(folder() / names[0]),
              "x0 = 8000\ny0 = 11000\ndate = 15005\nscalei = 15\nlang = en\n");
    EXPECT_EQ(varntest::readFile(folder() / names[1]), older);
    EXPECT_EQ(varn2a::chooseSettingsFile(folder()), folder() / names[0]);
    // Nothing but the file itself is left in the folder (no temporary file).
    int files = 0;
    for ([[maybe_unused]] const auto &e : std::filesystem::directory_iterator(folder())) ++files;
    EXPECT_EQ(files, 2);
}

TEST_F(SettingsFileTest, NoFolderOrNoFileKeepsTheStartValuesSilently) {
    varn2a::x0 = 10500.0;
    varn2a::LanguageTag = "de";
    varn2a::readSettingsFile(); // the folder does not exist
    varn2a::services().settingsFolder = dir.path / "missing" / "deeper";
    varn2a::readSettingsFile();
    EXPECT_EQ(varn2a::x0, 10500.0);
    EXPECT_EQ(varn2a::LanguageTag, "de");
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(SettingsFileTest, TheSaveMakesAMissingFolder) {
    varn2a::x0 = 1.0;
    varn2a::y0 = 2.0;
    varn2a::maindate = 1000.0;
    varn2a::scaleindex = 8;
    varn2a::LanguageTag = "el";
    varn2a::SaveSettings();
    EXPECT_TRUE(seam.messages.empty());
    EXPECT_EQ(varntest::readFile(folder() / varn2a::settingsFileNames()[0]),
              "x0 = 1\ny0 = 2\ndate = 10000\nscalei = 8\nlang = el\n");
}

TEST_F(SettingsFileTest, AnUnreadableFileIsReportedAndTheStartGoesOn) {
    // A folder where the file should be cannot be read as a file.
    std::filesystem::create_directories(folder() / varn2a::settingsFileNames()[0]);
    varn2a::x0 = 10500.0;
    varn2a::readSettingsFile();
    EXPECT_EQ(varn2a::x0, 10500.0);
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].rfind("Possible problem (INI): 2025B.txt : ", 0), 0u) << seam.messages[0];
}

TEST_F(SettingsFileTest, AFailedSaveIsReportedAndKeepsTheOldFile) {
    const auto file = folder() / varn2a::settingsFileNames()[0];
    std::filesystem::create_directories(folder());
    varntest::writeFile(file, "x0 = 5\n");
    // The folder becomes unusable: its place is taken by a plain file.
    varn2a::services().settingsFolder = file;
    varn2a::SaveSettings();
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].rfind("Possible problem (XSS): ", 0), 0u) << seam.messages[0];
    EXPECT_NE(seam.messages[0].find(std::strerror(ENOTDIR)), std::string::npos) << "the reason in words";
    EXPECT_EQ(seam.messages[0].find("2025B"), std::string::npos) << "no file name in the report";
    EXPECT_EQ(varntest::readFile(file), "x0 = 5\n");
}

// Anything at the settings name that is not a regular file is refused at once, never waited on
// (a pipe nobody writes would block the start for ever): reported, and the start goes on with
// its start values.
TEST_F(SettingsFileTest, ASpecialFileIsRefusedWithoutWaiting) {
    namespace fs = std::filesystem;
    const fs::path file = folder() / varn2a::settingsFileNames()[0];
    const struct {
        const char *name;
        std::function<bool()> make; // false: the case cannot be made here (needs root)
        const char *reason;
    } cases[] = {
        {"a pipe", [&] { return ::mkfifo(file.c_str(), 0644) == 0; },
         "not a regular file (a pipe, socket or device)"},
        {"a link to a pipe",
         [&] { return ::mkfifo((folder() / "fifo").c_str(), 0644) == 0 &&
                      (fs::create_symlink("fifo", file), true); },
         "not a regular file (a pipe, socket or device)"},
        {"a link to a device",
         [&] { return varntest::makeDeviceNode(folder() / "zero", 1, 5) &&
                      (fs::create_symlink("zero", file), true); },
         "not a regular file (a pipe, socket or device)"},
        {"a folder", [&] { return fs::create_directories(file); }, "a folder, not a file"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (!freshFolderWith(c.make)) continue;
        varn2a::x0 = 10500.0;
        const auto start = std::chrono::steady_clock::now();
        varn2a::readSettingsFile();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
        EXPECT_EQ(varn2a::x0, 10500.0);
        EXPECT_EQ(seam.messages,
                  std::vector<std::string>{std::string("Possible problem (INI): 2025B.txt : ") + c.reason});
    }
}

// A full disk (a small tmpfs, as root): the save says so in words and the old file stays whole;
// the next start reads the old values.
TEST_F(SettingsFileTest, ASaveOnAFullDiskIsReportedAndLosesNothing) {
    varntest::SmallDisk disk(dir.path / "disk", 64);
    if (!disk.ok()) GTEST_SKIP() << "mounting a tmpfs needs root";
    varn2a::services().settingsFolder = disk.path;
    const auto file = disk.path / varn2a::settingsFileNames()[0];
    const std::string old = "x0 = 9000\ny0 = 11000\ndate = 15005\nscalei = 15\nlang = en\n";
    varntest::writeFile(file, old);
    disk.fill();
    varn2a::x0 = 1234.0;
    varn2a::SaveSettings();
    EXPECT_EQ(seam.messages,
              std::vector<std::string>{std::string("Possible problem (XSS): ") + std::strerror(ENOSPC)});
    EXPECT_EQ(varntest::readFile(file), old);
    for (const auto &e : std::filesystem::directory_iterator(disk.path))
        EXPECT_TRUE(e.path() == file || e.path().filename() == "filler") << e.path();
    varn2a::x0 = 0.0;
    varn2a::readSettingsFile();
    EXPECT_EQ(varn2a::x0, 9000.0);
}

// What stands at the settings name decides how the save writes: a device or pipe (or a link to
// one) is written into and never replaced, a pipe nobody reads is not waited for, a folder is
// refused naming it.
TEST_F(SettingsFileTest, TheSaveNeverReplacesADeviceOrPipe) {
    namespace fs = std::filesystem;
    const fs::path file = folder() / varn2a::settingsFileNames()[0];
    const std::string text = "x0 = 10500\ny0 = 12000\ndate = 18309\nscalei = 13\nlang = de\n";
    varn2a::x0 = 10500.0;
    varn2a::y0 = 12000.0;
    varn2a::maindate = 1830.9;
    varn2a::scaleindex = 13;
    varn2a::LanguageTag = "de";
    const struct {
        const char *name;
        std::function<bool()> make; // false: the case cannot be made here (needs root)
        bool reader;                // a program reads the pipe "fifo" meanwhile
        std::string message;        // "" no message
        std::function<bool()> stands; // what must still stand at the name
    } cases[] = {
        {"a link to a full device",
         [&] { return varntest::makeDeviceNode(folder() / "full", 1, 7) &&
                      (fs::create_symlink("full", file), true); },
         false, std::string("Possible problem (XSS): ") + std::strerror(ENOSPC),
         [&] { return fs::is_symlink(file) && varntest::isCharDevice(folder() / "full"); }},
        {"a link to the null device",
         [&] { return varntest::makeDeviceNode(folder() / "null", 1, 3) &&
                      (fs::create_symlink("null", file), true); },
         false, "", [&] { return varntest::isCharDevice(folder() / "null"); }},
        {"a pipe nobody reads", [&] { return ::mkfifo((folder() / "fifo").c_str(), 0644) == 0 &&
                                             (fs::create_symlink("fifo", file), true); },
         false, "Possible problem (XSS): a pipe that no program reads",
         [&] { return varntest::isFifo(folder() / "fifo"); }},
        {"a pipe that is read", [&] { return ::mkfifo(file.c_str(), 0644) == 0 &&
                                             (fs::create_symlink(file.filename(), folder() / "fifo"), true); },
         true, "", [&] { return varntest::isFifo(file); }},
        {"a folder", [&] { return fs::create_directories(file); }, false,
         "Possible problem (XSS): " + file.string() + " is a folder, not a file",
         [&] { return fs::is_directory(file); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (!freshFolderWith(c.make)) continue;
        std::optional<varntest::PipeReader> reader;
        if (c.reader) reader.emplace(folder() / "fifo");
        const auto start = std::chrono::steady_clock::now();
        varn2a::SaveSettings();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
        if (c.reader) {
            EXPECT_EQ(reader->take(), text);
        }
        EXPECT_EQ(seam.messages, c.message.empty() ? std::vector<std::string>{}
                                                   : std::vector<std::string>{c.message});
        EXPECT_TRUE(c.stands());
    }
}

TEST(SettingsFolder, IsTheUsersApplicationDataFolder) {
    const QString expected = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(varn2a::settingsFolder(), std::filesystem::path(expected.toStdString()));
    EXPECT_TRUE(expected.startsWith(QStandardPaths::writableLocation(QStandardPaths::HomeLocation)))
        << expected.toStdString();
}

} // namespace
