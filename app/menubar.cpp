/*
 * Builds the menu bar from the static row table in one pass. Each menu and submenu is registered
 * by name in menus_, and each row's action, menu actions included, in actions_. Items start
 * disabled. bind stores a command under the item's name, connects the trigger only on the first
 * binding and enables the item. Choosing an item runs its current command through guarded.
 * applyCaptions replaces the construction texts with string-table entries, so it must run after
 * the language's strings are loaded.
 */
#include "menubar.h"

#include "services/guard.h"
#include "store/state.h"

#include <QAction>
#include <QMenu>

#include <stdexcept>

namespace varn2a {

namespace {

// These are the defaults for rows without a platform role or a shortcut.
constexpr auto kNone = QAction::NoRole;
const QKeySequence kNoKey;

// Ctrl plus the key; Qt maps Ctrl to the Command key on macOS.
QKeySequence cmd(Qt::Key k) { return QKeySequence(Qt::CTRL | k); }

// A caption with its ampersands shown as they are, not as mnemonics.
QString menuText(std::string_view s) {
    // Ampersands are doubled so Qt shows them literally: "Save & Print" becomes "Save && Print"
    // and no letter is taken as a mnemonic.
    QString t = QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    t.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return t;
}

} // namespace

const std::vector<MenuRow> &MenuBarOSX::table() {
    using R = MenuRow;
    // Order matters: each row's parent must come earlier, or the constructor throws. Caption 0
    // marks a row that keeps its construction text; FileQuit, for example, takes varnstring entry
    // 53 at start-up.
    static const std::vector<MenuRow> rows{
        {"FileMenu", "", R::Menu, "", kNoKey, kNone, 47},
        {"FileSaveMap", "FileMenu", R::Submenu, "Save Map...", kNoKey, kNone, 51},
        {"SaveMapAsDisplayed", "FileSaveMap", R::Item, "As Displayed", kNoKey, kNone, 21},
        {"SaveMapFiner", "FileSaveMap", R::Item, "Finer", cmd(Qt::Key_S), kNone, 22},
        {"SaveMapFinest", "FileSaveMap", R::Item, "Finest", kNoKey, kNone, 23},
        {"FilePrintMap", "FileMenu", R::Submenu, "Print Map...", kNoKey, kNone, 52},
        {"PrintMapAsDisplayed", "FilePrintMap", R::Item, "As Displayed", kNoKey, kNone, 21},
        {"PrintMapFiner", "FilePrintMap", R::Item, "Finer", cmd(Qt::Key_P), kNone, 22},
        {"PrintMapFinest", "FilePrintMap", R::Item, "Finest", kNoKey, kNone, 23},
        {"UntitledMenu2", "FileMenu", R::Separator, "-", kNoKey, kNone, 0},
        {"FileQuit", "FileMenu", R::Item, "Quit", cmd(Qt::Key_Q), QAction::QuitRole, 53},
        {"EditMenu", "", R::Menu, ".", kNoKey, kNone, 48},
        {"EditCopy", "EditMenu", R::Item, "Copy", cmd(Qt::Key_C), kNone, 55},
        {"WindowMenu", "", R::Menu, ".", kNoKey, kNone, 49},
        {"WindowZoomIn", "WindowMenu", R::Item, "Zoom In", kNoKey, kNone, 56},
        {"WindowZoomOut", "WindowMenu", R::Item, "Zoom Out", kNoKey, kNone, 57},
        {"UntitledMenu1", "WindowMenu", R::Separator, "-", kNoKey, kNone, 0},
        {"WindowMainMap", "WindowMenu", R::Item, "Main Map", cmd(Qt::Key_1), kNone, 58},
        {"WindowNarrate", "WindowMenu", R::Item, "Narrate", cmd(Qt::Key_2), kNone, 59},
        {"WindowOptions", "WindowMenu", R::Item, "Options", cmd(Qt::Key_3), kNone, 60},
        {"WindowPrefs", "WindowMenu", R::Item, "Preferences", cmd(Qt::Key_Comma),
         QAction::PreferencesRole, 61},
        {"HelpMenu", "", R::Menu, ".", kNoKey, kNone, 50},
        {"HelpUsing", "HelpMenu", R::Item, "Using Varnholt", kNoKey, kNone, 62},
        {"UntitledMenu0", "HelpMenu", R::Separator, "-", kNoKey, kNone, 0},
        {"HelpAbout", "HelpMenu", R::Item, "About", kNoKey, QAction::AboutRole, 63},
    };
    return rows;
}

MenuBarOSX::MenuBarOSX(QWidget *parent) : QMenuBar(parent) {
    setObjectName(QStringLiteral("MenuBarOSX"));
    for (const MenuRow &row : table()) {
        QMenu *parentMenu = nullptr;
        // An empty parent string makes a top-level menu.
        if (*row.parent) {
            const auto found = menus_.find(std::string_view(row.parent));
            if (found == menus_.end()) throw std::logic_error(std::string("menu row before its menu: ") + row.name);
            parentMenu = found->second;
        }
        QAction *action = nullptr;
        switch (row.kind) {
        case MenuRow::Menu:
        case MenuRow::Submenu: {
            // A submenu hangs under its parent menu and a top-level menu sits on the bar. The name
            // is recorded so that later rows can find it.
            QMenu *m = parentMenu ? parentMenu->addMenu(menuText(row.text)) : addMenu(menuText(row.text));
            m->setObjectName(QString::fromLatin1(row.name));
            menus_.emplace(row.name, m);
            action = m->menuAction();
            break;
        }
        case MenuRow::Separator:
            action = parentMenu->addSeparator();
            break;
        case MenuRow::Item:
            action = parentMenu->addAction(menuText(row.text));
            action->setShortcut(row.shortcut);
            // As on a desktop whose menu bar belongs to the application: the shortcuts work from
            // every window of the program.
            action->setShortcutContext(Qt::ApplicationShortcut);
            // The item stays disabled until bind gives it a command.
            action->setEnabled(false);
            break;
        }
        // Menu actions are stored too, so item() finds a menu's action by the menu's name.
        action->setObjectName(QString::fromLatin1(row.name));
        action->setMenuRole(row.role);
        actions_.emplace(row.name, action);
    }
}

MenuBarOSX::~MenuBarOSX() = default;

QAction *MenuBarOSX::item(std::string_view name) const {
    const auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

QMenu *MenuBarOSX::menu(std::string_view name) const {
    const auto it = menus_.find(name);
    return it == menus_.end() ? nullptr : it->second;
}

void MenuBarOSX::bind(std::string_view name, std::function<void()> command) {
    QAction *a = item(name);
    // Menus and unknown names are refused: only an item row can carry a command.
    if (!a || menu(name)) throw std::logic_error("no menu item " + std::string(name));
    // Rebinding replaces the stored command but keeps the one connection, so a trigger runs only
    // the latest command, and runs it once.
    const bool first = commands_.find(name) == commands_.end();
    commands_[std::string(name)] = std::move(command);
    if (first) {
        const std::string key(name);
        // The name is copied into the lambda because the string_view need not outlive this call.
        // The lookup happens at trigger time, so the latest bound command runs.
        connect(a, &QAction::triggered, this, [this, key] { guarded([&] { run(key); }); });
    }
    a->setEnabled(true);
}

bool MenuBarOSX::isBound(std::string_view name) const { return commands_.find(name) != commands_.end(); }

bool MenuBarOSX::run(std::string_view name) {
    const auto it = commands_.find(name);
    // A bound but empty function counts as no command.
    if (it == commands_.end() || !it->second) return false;
    // A copy: the command may rebind items.
    const std::function<void()> command = it->second;
    command();
    return true;
}

void MenuBarOSX::applyCaptions() {
    for (const MenuRow &row : table()) {
        // Rows with caption 0, the separators, keep their text.
        if (row.caption <= 0) continue;
        const QString text = menuText(varnstring[row.caption]);
        // Menus are checked first because their actions are also in actions_: a menu gets a new
        // title, an item new text.
        if (QMenu *m = menu(row.name)) {
            m->setTitle(text);
        } else if (QAction *a = item(row.name)) {
            a->setText(text);
        }
    }
}

} // namespace varn2a
