// The application's one menu bar, built from one table: File (Save Map and Print Map submenus with
// three resolutions each, Quit), Edit (Copy), Window (zoom, the three windows, Preferences) and
// Help (Using, About). Every item has a name unique in the bar; commands are bound by name, and an
// item is enabled exactly while a command is bound to it. The start-up puts the captions of the
// interface language in place of the construction texts.
#pragma once

#include <QKeySequence>
#include <QMenuBar>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class QAction;
class QMenu;

namespace varn2a {

struct MenuRow {
    enum Kind { Menu, Submenu, Item, Separator };
    const char *name;
    const char *parent; // the menu or submenu it belongs to; empty for a top-level menu
    Kind kind;
    const char *text;   // the construction text
    QKeySequence shortcut;
    QAction::MenuRole role;
    int caption;        // entry of varnstring that replaces the text at start-up; 0 = none
};

class MenuBarOSX : public QMenuBar {
public:
    explicit MenuBarOSX(QWidget *parent = nullptr);
    ~MenuBarOSX() override;

    // The rows in the order of the bar. Untitled menus and items without text are not built.
    static const std::vector<MenuRow> &table();

    // The item of any depth by name; a menu or submenu gives its menu action. Null when unknown.
    QAction *item(std::string_view name) const;
    // The menu or submenu by name; null when unknown or not a menu.
    QMenu *menu(std::string_view name) const;

    // Binds the command run when the item is chosen or its shortcut pressed, and enables the
    // item; the command runs through the failure guard.
    void bind(std::string_view name, std::function<void()> command);
    bool isBound(std::string_view name) const;
    // Runs the bound command of an item (what choosing it does); false when none is bound.
    bool run(std::string_view name);

    // The captions of the table from the string table of the loaded language.
    void applyCaptions();

private:
    std::map<std::string, QAction *, std::less<>> actions_;
    std::map<std::string, QMenu *, std::less<>> menus_;
    std::map<std::string, std::function<void()>, std::less<>> commands_;
};

} // namespace varn2a
