/*
 * Holds the menu command tables and binds each named menu item to a closure over the desktop. The
 * seven export rows share one closure shape and differ only in resolution and export mode. The
 * other nine items each call one desktop route directly. bindCommands needs a menu bar whose table
 * already holds every name, since bind throws for an unknown item.
 */
#include "commands.h"

#include "app/desktop.h"
#include "app/menubar.h"

namespace varn2a {

const std::vector<ExportCommand> &exportCommands() {
    static const std::vector<ExportCommand> rows{
        {"EditCopy", 1, kExportClipboard},
        {"PrintMapAsDisplayed", 1, kExportPrint},
        {"PrintMapFiner", 2, kExportPrint},
        {"PrintMapFinest", 3, kExportPrint},
        {"SaveMapAsDisplayed", 1, kExportFile},
        {"SaveMapFiner", 2, kExportFile},
        {"SaveMapFinest", 3, kExportFile},
    };
    return rows;
}

const std::vector<const char *> &commandNames() {
    static const std::vector<const char *> names{
        "EditCopy",           "FileQuit",       "HelpAbout",          "HelpUsing",
        "PrintMapAsDisplayed", "PrintMapFiner", "PrintMapFinest",     "SaveMapAsDisplayed",
        "SaveMapFiner",       "SaveMapFinest",  "WindowMainMap",      "WindowNarrate",
        "WindowOptions",      "WindowZoomIn",   "WindowZoomOut",      "WindowPrefs"};
    return names;
}

void bindCommands(MenuBarOSX &bar, Desktop &d) {
    for (const ExportCommand &e : exportCommands()) {
        // Captured by value, so each export item keeps its own pair; Print Map > Finer, for
        // example, runs exportMap(kExportPrint, 2).
        const int resolution = e.resolution;
        const ExportMode mode = e.mode;
        bar.bind(e.item, [&d, resolution, mode] { d.exportMap(mode, resolution); });
    }
    bar.bind("FileQuit", [&d] { d.fileQuit(); });
    bar.bind("HelpAbout", [&d] { d.showAbout(); });
    bar.bind("HelpUsing", [&d] { d.showHelp(); });
    bar.bind("WindowMainMap", [&d] { d.raiseMainWindow(); });
    bar.bind("WindowNarrate", [&d] { d.showNarration(true); });
    bar.bind("WindowOptions", [&d] { d.showOptions(); });
    // Preferences and Options both open the same options dialog.
    bar.bind("WindowPrefs", [&d] { d.showOptions(); });
    // Zoom In passes -1 and Zoom Out passes +1 to the same setzoom step.
    bar.bind("WindowZoomIn", [&d] { d.setzoom(-1); });
    bar.bind("WindowZoomOut", [&d] { d.setzoom(1); });
}

} // namespace varn2a
