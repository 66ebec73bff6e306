// The switchboard of the desktop program. It owns the single instances of the windows (the main
// window, the narration window, the options dialog, the splash), is the window seam through which
// the core reaches them, and provides the routes through which one window reaches another: a
// window asks its routes, never another window.
#pragma once

#include "options/mapexport.h"
#include "services/routes.h"
#include "store/seam.h"
#include "store/state.h"

#include <QPointer>

#include <string>
#include <string_view>

class QObject;
class QWidget;

namespace varn2a {

class MainWindow;
class NarrWin;
class MainDlg;
class Splash;
class MenuBarOSX;

class Desktop : public WindowSeam, public WindowRoutes {
public:
    Desktop();
    ~Desktop() override;

    // --- The window seam: the core's calls reach the windows here. ---
    void message(std::string_view text) override;
    void setDateText(std::string_view text) override;
    void invalidateMap() override;
    void repaintMapNow() override;
    void repaintMapAreasNow(const std::vector<MapArea> &areas) override;
    void hideIDLabel() override;
    void invalidateHead() override;
    int labelLeft() override;
    int labelTop() override;
    void invalidateLabel() override;
    void setViewRect(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) override;
    void narrationUpdate(std::string_view path) override;
    int mapCanvasWidth() override;
    int mapCanvasHeight() override;

    // --- Single instances. The ...IfOpen forms never create. ---
    MainWindow *mainWindowIfOpen() const;
    // Creates the main window when there is none, shows it and runs its opening.
    MainWindow &mainWindow();
    // What mainWindow() does to a new main window before showing it: it becomes the desktop's main
    // window, deleted when closed, gets the menu bar (when one was made) and tells the desktop when
    // it is closed.
    void prepareMainWindow(MainWindow &w);
    NarrWin *narrWinIfOpen() const;
    // Creates the narration window, visible and in its initial state, when there is none.
    NarrWin &narrWin();
    MainDlg *mainDlgIfOpen() const;
    // Creates the options dialog, hidden, and runs its opening when there is none.
    MainDlg &mainDlg();
    Splash *splashIfOpen() const;
    // Creates the splash window, visible with its close timer running, when there is none.
    Splash &splash();
    MenuBarOSX *menuBarIfOpen() const;
    // The application's one menu bar, created on first use; the main window gets it when it is
    // created.
    MenuBarOSX &menuBar();

    // --- Routes between windows. The menu commands call the virtual ones (tests record them). ---
    // The narration window shown (and focused), NarrWinOpen set, then NarrWinJump (the narration
    // button and Window > Narrate).
    void showNarration(bool focus) override;
    // The narration window shown, NarrWinOpen set, then the help page "help.htm#home".
    void showHelp() override;
    // The options dialog shown and focused, then the options button repainted.
    void showOptions() override;
    // The narration window (created when there is none) placed beside the main window's frame.
    void placeNarrationBeside(const QRect &frame) override;
    // The main window's full screen on or off, as the options dialog's full-screen box asks: on
    // saves its place, hides the narration window, the dialog and the menu bar; off shows the menu
    // bar and restores the saved place. Leaving through an edge strip also unticks the box.
    void setFullScreen(bool on) override;
    bool isFullScreen() const override;
    void untickFullScreenBox() override;
    // One zoom-table step of the main window (MainWindow.setzoom).
    void setzoom(Integer n) override;
    // The zoom control shows the new scaleindex.
    void invalidateZoomControl() override;
    // The options button repaints.
    void invalidateOptionsButton();
    // Fits the main map to a box in map units for the map canvas (fitToBox), the zoom control
    // repainted; when draw is set the map is drawn at once and the canvas repainted. The one fit
    // of the options dialog and of command links.
    void setLocation(double x1, double y1, double x2, double y2, bool draw) override;
    // Export of the map: wait cursor on the main window, MainDlg.resolution, MainDlg.SaveMap, the
    // standard cursor again. A failure of the export (printer, clipboard, file) does not end the
    // program: it is shown in a message, the view (scale, xc, yc) is put back (KeepExportView)
    // and the screen map drawn again, the cursor restored.
    virtual void exportMap(ExportMode mode, int resolution);
    // The settings file written (SaveSettings).
    virtual void saveSettings();
    // The main window to the front.
    virtual void raiseMainWindow();
    // Help > About: the splash window with the picture of the language, its timer off.
    virtual void showAbout();
    // File > Quit: the settings written, then the program ends with status 0.
    virtual void fileQuit();
    // The main window's language keys: when tag (en, de, el) differs from LanguageTag, the new
    // language is set, the splash window shows its picture with the timer off, the settings are
    // written, string-table entry 64 (of the language still loaded) shown, and the program ends
    // with status 0; the language applies from the next start. Returns false, doing nothing, for
    // the language in use.
    bool languageSwitch(std::string_view tag) override;
    // Set by the program: closing the main window writes the settings and ends the program.
    bool closingMainWindowQuits = false;
    // What closing the main window does when closingMainWindowQuits is set.
    void mainWindowClosed();
    // The map canvas, for the size of the canvas and as parent of dialogs; null when none.
    QWidget *mainWidget() const override;
    // A command link of a viewer carried out (ProcessCMD).
    void runCommand(std::string_view target) override;

    // Forgetting a window that closed is automatic (QPointer); these let windows be created by
    // their own code too (tests).
    void adopt(MainWindow *w);
    void adopt(NarrWin *w);
    void adopt(MainDlg *w);
    void adopt(Splash *w);

protected:
    // MainDlg.resolution and MainDlg.SaveMap of the options dialog (created hidden when there is
    // none).
    virtual void saveMap(ExportMode mode, int resolution);

private:
    QPointer<MenuBarOSX> menuBar_;
    QPointer<QObject> closeWatch_;
    QPointer<MainWindow> mainWindow_;
    QPointer<NarrWin> narrWin_;
    QPointer<MainDlg> mainDlg_;
    QPointer<Splash> splash_;
};

// The one desktop of the process: created on first use and installed as the window seam and as
// the windows' routes.
Desktop &desktop();

} // namespace varn2a
