// The sixteen menu commands, bound by item name to the menu bar. Each runs to its end inside the
// menu event through the desktop's routes; the seven exports differ only in resolution and mode.
#pragma once

#include "options/mapexport.h"

#include <vector>

namespace varn2a {

class Desktop;
class MenuBarOSX;

struct ExportCommand {
    const char *item;
    int resolution; // MainDlg.resolution: 1 as displayed, 2 finer, 3 finest
    ExportMode mode;
};
const std::vector<ExportCommand> &exportCommands();

// The names of the items that get a command, in the order of binding.
const std::vector<const char *> &commandNames();

// Binds every command to its item; the commands act on d.
void bindCommands(MenuBarOSX &bar, Desktop &d);

} // namespace varn2a
