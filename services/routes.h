// What a window asks of the program above it: another window shown, full screen, the zoom
// control repainted, the map fitted to a box, a command link carried out, the language switched. The windows name no other
// window and not the desktop: they call the installed routes, which the desktop (app/) provides.
// The default routes do nothing, as the desktop does when it has no main window.
#pragma once

#include <cstdint>
#include <string_view>

class QRect;
class QWidget;

namespace varn2a {

class WindowRoutes {
public:
    virtual ~WindowRoutes() = default;

    // The options dialog shown and focused.
    virtual void showOptions() {}
    // The narration window shown (and focused), then moved to the year.
    virtual void showNarration(bool focus) {}
    // The narration window shown with the help page.
    virtual void showHelp() {}
    // The narration window, created when there is none, placed beside a main window standing at
    // frame (the main window's opening).
    virtual void placeNarrationBeside(const QRect &frame) {}
    // One zoom-table step of the main window (n > 0 wider, otherwise closer).
    virtual void setzoom(std::int64_t n) {}
    // The main window's zoom control shows the new zoom step.
    virtual void invalidateZoomControl() {}
    // Fits the main map to a box in map units; draws when draw is set; the zoom control repaints.
    virtual void setLocation(double x1, double y1, double x2, double y2, bool draw) {}
    // The main window's full screen.
    virtual bool isFullScreen() const { return false; }
    virtual void setFullScreen(bool on) {}
    // The options dialog's full-screen box unticked.
    virtual void untickFullScreenBox() {}
    // The language keys of the main window; false, doing nothing, for the language in use.
    virtual bool languageSwitch(std::string_view tag) { return false; }
    // Carries out a command link of a viewer ("cx:18150&vr=3").
    virtual void runCommand(std::string_view target) {}
    // The main window, as parent of dialogs; null when none.
    virtual QWidget *mainWidget() const { return nullptr; }
};

// The installed routes; never null.
WindowRoutes &routes();
// Installs r (nullptr puts back the default). The caller keeps r alive while installed.
void setRoutes(WindowRoutes *r);

} // namespace varn2a
