// The menu bar from its table: names, construction texts, shortcuts, roles, captions of the
// language, and items enabled exactly while a command is bound; each command reaches its route.
#include "app/commands.h"
#include "app/menubar.h"
#include "store/loaders.h"
#include "store/resources.h"
#include "store/state.h"
#include "tests/app/recording_desktop.h"
#include "tests/support.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

using varn2a::MenuBarOSX;

// Gives item texts as standard strings, so they compare directly with the tables' C strings.
std::string text(const QAction *a) { return a->text().toStdString(); }

// One row per menu item: its objectName, the objectName of the menu holding it, its text before
// captions apply, its shortcut and role, the string-table entry of its caption, and the one
// RecordingDesktop entry a trigger must add.
struct ItemCase {
    const char *name;
    const char *parent;
    const char *text;
    QKeySequence shortcut;
    QAction::MenuRole role;
    int caption;
    const char *call; // what choosing it does; empty = no command
};

// An empty key sequence; items without a shortcut compare equal to it.
const QKeySequence kNo;
// Sixteen rows, the count the binding test expects from commandNames; the exportMap mode is 2 for
// save, 0 for print and 1 for copy, and resolutions 1 to 3 run from As Displayed to Finest, while
// Zoom In passes -1 and Zoom Out 1.
const ItemCase kItems[] = {
    {"SaveMapAsDisplayed", "FileSaveMap", "As Displayed", kNo, QAction::NoRole, 21, "exportMap(2,1)"},
    {"SaveMapFiner", "FileSaveMap", "Finer", QKeySequence(QStringLiteral("Ctrl+S")), QAction::NoRole, 22, "exportMap(2,2)"},
    {"SaveMapFinest", "FileSaveMap", "Finest", kNo, QAction::NoRole, 23, "exportMap(2,3)"},
    {"PrintMapAsDisplayed", "FilePrintMap", "As Displayed", kNo, QAction::NoRole, 21, "exportMap(0,1)"},
    {"PrintMapFiner", "FilePrintMap", "Finer", QKeySequence(QStringLiteral("Ctrl+P")), QAction::NoRole, 22, "exportMap(0,2)"},
    {"PrintMapFinest", "FilePrintMap", "Finest", kNo, QAction::NoRole, 23, "exportMap(0,3)"},
    {"FileQuit", "FileMenu", "Quit", QKeySequence(QStringLiteral("Ctrl+Q")), QAction::QuitRole, 53, "fileQuit"},
    {"EditCopy", "EditMenu", "Copy", QKeySequence(QStringLiteral("Ctrl+C")), QAction::NoRole, 55, "exportMap(1,1)"},
    {"WindowZoomIn", "WindowMenu", "Zoom In", kNo, QAction::NoRole, 56, "setzoom(-1)"},
    {"WindowZoomOut", "WindowMenu", "Zoom Out", kNo, QAction::NoRole, 57, "setzoom(1)"},
    {"WindowMainMap", "WindowMenu", "Main Map", QKeySequence(QStringLiteral("Ctrl+1")), QAction::NoRole, 58, "raiseMainWindow"},
    {"WindowNarrate", "WindowMenu", "Narrate", QKeySequence(QStringLiteral("Ctrl+2")), QAction::NoRole, 59, "showNarration(true)"},
    {"WindowOptions", "WindowMenu", "Options", QKeySequence(QStringLiteral("Ctrl+3")), QAction::NoRole, 60, "showOptions"},
    {"WindowPrefs", "WindowMenu", "Preferences", QKeySequence(QStringLiteral("Ctrl+,")), QAction::PreferencesRole, 61, "showOptions"},
    {"HelpUsing", "HelpMenu", "Using Varnholt", kNo, QAction::NoRole, 62, "showHelp"},
    {"HelpAbout", "HelpMenu", "About", kNo, QAction::AboutRole, 63, "showAbout"},
};

// One row per menu: its objectName, the menu holding it, its title before captions apply, and its
// string-table entry.
struct MenuCase {
    const char *name;
    const char *parent; // empty: the bar
    const char *text;
    int caption;
};
// The File menu's title starts empty and Edit, Window and Help start as "." until captions are
// applied.
const MenuCase kMenus[] = {
    {"FileMenu", "", "", 47},           {"EditMenu", "", ".", 48},
    {"WindowMenu", "", ".", 49},        {"HelpMenu", "", ".", 50},
    {"FileSaveMap", "FileMenu", "Save Map...", 51}, {"FilePrintMap", "FileMenu", "Print Map...", 52},
};

// Before any binding, every item exists and is disabled, and its shortcut has the application
// context, so it fires whichever of the program's windows is active; each item also sits in its
// parent menu's action list.
TEST(MenuBar, ItemsHaveTheirNamesTextsShortcutsAndRolesAndStartDisabled) {
    MenuBarOSX bar;
    for (const ItemCase &c : kItems) {
        SCOPED_TRACE(c.name);
        QAction *a = bar.item(c.name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->objectName().toStdString(), c.name);
        EXPECT_EQ(text(a), c.text);
        EXPECT_EQ(a->shortcut(), c.shortcut);
        EXPECT_EQ(a->shortcutContext(), Qt::ApplicationShortcut);
        EXPECT_EQ(a->menuRole(), c.role);
        EXPECT_FALSE(a->isEnabled()) << "no command is bound yet";
        QMenu *parent = bar.menu(c.parent);
        ASSERT_NE(parent, nullptr);
        EXPECT_TRUE(parent->actions().contains(a));
    }
}

// Each menu is found by the same name through bar.menu and bar.item, the item being the menu's own
// menuAction, and that action must sit in the parent's list.
TEST(MenuBar, MenusInTheirOrderWithSubmenusAndSeparators) {
    MenuBarOSX bar;
    for (const MenuCase &c : kMenus) {
        SCOPED_TRACE(c.name);
        QMenu *m = bar.menu(c.name);
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->title().toStdString(), c.text);
        EXPECT_EQ(bar.item(c.name), m->menuAction());
        // An empty parent string means the bar itself; otherwise the parent menu is looked up by
        // its name.
        QWidget *parent = *c.parent ? static_cast<QWidget *>(bar.menu(c.parent)) : &bar;
        EXPECT_TRUE(parent->actions().contains(m->menuAction()));
    }
    // Top-level order, and the order inside each menu (separators as "-").
    const auto names = [](const QWidget *w) {
        // Each objectName is followed by a space and a separator is written as "-", so the File
        // menu gives "FileSaveMap FilePrintMap - FileQuit ".
        std::string s;
        for (const QAction *a : w->actions()) s += (a->isSeparator() ? std::string("-") : a->objectName().toStdString()) + " ";
        return s;
    };
    EXPECT_EQ(names(&bar), "FileMenu EditMenu WindowMenu HelpMenu ");
    EXPECT_EQ(names(bar.menu("FileMenu")), "FileSaveMap FilePrintMap - FileQuit ");
    EXPECT_EQ(names(bar.menu("FileSaveMap")), "SaveMapAsDisplayed SaveMapFiner SaveMapFinest ");
    EXPECT_EQ(names(bar.menu("FilePrintMap")), "PrintMapAsDisplayed PrintMapFiner PrintMapFinest ");
    EXPECT_EQ(names(bar.menu("EditMenu")), "EditCopy ");
    EXPECT_EQ(names(bar.menu("WindowMenu")),
              "WindowZoomIn WindowZoomOut - WindowMainMap WindowNarrate WindowOptions WindowPrefs ");
    EXPECT_EQ(names(bar.menu("HelpMenu")), "HelpUsing - HelpAbout ");
    // Untitled menus, empty items and the paste item carry nothing and are not built.
    EXPECT_EQ(bar.item("EditPaste"), nullptr);
    // Names the tables do not list give nullptr.
    EXPECT_EQ(bar.item("UntitledMenu3"), nullptr);
    EXPECT_EQ(bar.item("nonsense"), nullptr);
}

// bindCommands ties the sixteen command names to the RecordingDesktop; binding is what enables an
// item, and each trigger must yield exactly the table's call, while menus stay unbound and run
// returns false for the unbuilt EditPaste.
TEST(MenuBar, TheSixteenCommandsEnableExactlyTheirItemsAndReachTheirRoutes) {
    MenuBarOSX bar;
    varntest::RecordingDesktop d;
    varn2a::bindCommands(bar, d);
    std::set<std::string> bound;
    // A set, so a duplicate name in commandNames would leave fewer than 16 entries.
    for (const char *n : varn2a::commandNames()) bound.insert(n);
    EXPECT_EQ(bound.size(), 16u);
    for (const ItemCase &c : kItems) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(bound.count(c.name));
        QAction *a = bar.item(c.name);
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->isEnabled());
        EXPECT_TRUE(bar.isBound(c.name));
        // Cleared before each trigger, so the single-entry check sees only this item's call.
        d.calls.clear();
        a->trigger();
        ASSERT_EQ(d.calls.size(), 1u);
        EXPECT_EQ(d.calls[0], c.call);
    }
    for (const MenuCase &c : kMenus) EXPECT_FALSE(bar.isBound(c.name)) << c.name;
    EXPECT_FALSE(bar.run("EditPaste"));
}

// exportCommands must list its rows in this table's order, which is alphabetical by item, with the
// same mode and resolution that triggering the item records.
TEST(MenuBar, ExportCommandsCarryResolutionAndMode) {
    struct Row {
        const char *item;
        int resolution, mode;
    };
    const Row expected[] = {{"EditCopy", 1, 1},           {"PrintMapAsDisplayed", 1, 0},
                            {"PrintMapFiner", 2, 0},      {"PrintMapFinest", 3, 0},
                            {"SaveMapAsDisplayed", 1, 2}, {"SaveMapFiner", 2, 2},
                            {"SaveMapFinest", 3, 2}};
    const auto &rows = varn2a::exportCommands();
    // The count is checked first, so the loop cannot read past the end of expected.
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_STREQ(rows[i].item, expected[i].item);
        EXPECT_EQ(rows[i].resolution, expected[i].resolution) << expected[i].item;
        EXPECT_EQ(rows[i].mode, expected[i].mode) << expected[i].item;
    }
}

// Uses the AtlasTest fixture, whose seam collects the messages checked below.
class MenuCaptions : public varntest::AtlasTest {};

// "s" and the entry's number (appended: GCC 12 warns falsely on "s" + std::string).
std::string entry(int i) {
    std::string s = "s";
    s += std::to_string(i);
    return s;
}

// Entries 1 to 70 are set to "s" and their number, so each caption shows the entry it came from;
// entry 47 holds an ampersand and 62 is empty, and sixteen items plus six menus give the
// twenty-two captions.
TEST_F(MenuCaptions, TwentyTwoCaptionsComeFromTheStringTable) {
    for (int i = 1; i <= 70; ++i) varn2a::varnstring[i] = entry(i);
    varn2a::varnstring[47] = "Datei & Karte";
    varn2a::varnstring[62] = ""; // an empty entry gives an empty caption
    MenuBarOSX bar;
    // Captions change only on this call, after the table has been filled.
    bar.applyCaptions();
    int captioned = 0;
    for (const ItemCase &c : kItems) {
        const std::string want = c.caption == 62 ? "" : entry(c.caption);
        EXPECT_EQ(text(bar.item(c.name)), want) << c.name;
        ++captioned;
    }
    for (const MenuCase &c : kMenus) {
        // A single "&" in a title would mark a mnemonic, so the caption doubles it: "Datei &
        // Karte" becomes "Datei && Karte".
        const std::string want = c.caption == 47 ? "Datei && Karte" : entry(c.caption);
        EXPECT_EQ(bar.menu(c.name)->title().toStdString(), want) << c.name;
        ++captioned;
    }
    EXPECT_EQ(captioned, 22);
    // Shortcuts, roles and separators stay.
    EXPECT_EQ(bar.item("FileQuit")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Q")));
    // Index 1 of the Help menu is the separator between HelpUsing and HelpAbout.
    EXPECT_TRUE(bar.menu("HelpMenu")->actions().at(1)->isSeparator());
}

// For each shipped language, loadtextdata fills varnstring from the generated resources; the
// captions must follow entries 47, 53 and 23, and the File titles must differ, so a bar stuck on
// one table fails.
TEST_F(MenuCaptions, CaptionsFollowTheLanguageLoaded) {
    // The shipped atlas's three string tables.
    std::map<std::string, std::string> fileTitles;
    for (const char *tag : {"en", "de", "el"}) {
        SCOPED_TRACE(tag);
        // Each round starts from a reset state, so an earlier language's table cannot carry over
        // into this one.
        varn2a::resetState();
        varn2a::setResourceFolder(std::filesystem::path(VARNHOLT_BIN_DIR) / ".." / "Resources-generated");
        varn2a::FillCfileList();
        varn2a::LanguageTag = tag;
        varn2a::loadtextdata();
        // A message from the seam means the loader reported a problem; the first one is shown if
        // so.
        ASSERT_TRUE(seam.messages.empty()) << seam.messages.front();
        MenuBarOSX bar;
        bar.applyCaptions();
        const auto caption = [](int entry) {
            // The expected caption doubles ampersands in the same way as the bar does.
            return QString::fromStdString(varn2a::varnstring[entry]).replace("&", "&&").toStdString();
        };
        fileTitles[tag] = bar.menu("FileMenu")->title().toStdString();
        EXPECT_FALSE(fileTitles[tag].empty());
        EXPECT_EQ(fileTitles[tag], caption(47));
        EXPECT_EQ(text(bar.item("FileQuit")), caption(53));
        EXPECT_EQ(text(bar.item("PrintMapFinest")), caption(23));
    }
    // English is compared with German and German with Greek; English and Greek are not compared
    // directly.
    EXPECT_NE(fileTitles["en"], fileTitles["de"]);
    EXPECT_NE(fileTitles["de"], fileTitles["el"]);
}

} // namespace
