// The switchboard of the desktop program. It owns the single instances of the windows (the main
// window, the narration window, the options dialog, the splash), is the window seam through which
// the core reaches them, and is the only road from one window to another: a window asks the
// desktop, never another window.
#pragma once

#include "store/seam.h"
#include "store/state.h"

#include <QPointer>

#include <functional>
#include <string>
#include <string_view>

class QWidget;

namespace varn2a {

class MainWindow;
class NarrWin;
class MainDlg;
class Splash;

class Desktop : public WindowSeam {
public:
    Desktop();
    ~Desktop() override;

    // --- The window seam: the core's calls reach the windows here. ---
    void message(std::string_view text) override;
    void setDateText(std::string_view text) override;
    void invalidateMap() override;
    void repaintMapNow() override;
    void hideIDLabel() override;
    void invalidateHead() override;
    int labelLeft() override;
    int labelTop() override;
    void invalidateLabel() override;
    void setViewRect(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) override;
    void narrationUpdate(std::string_view path) override;
    int mapCanvasWidth() override;
    int mapCanvasHeight() override;

    // Shows a modal message box. Tests replace it so that no box ever blocks.
    std::function<void(std::string_view)> messageBox;

    // --- Single instances. The ...IfOpen forms never create. ---
    MainWindow *mainWindowIfOpen() const;
    // Creates the main window when there is none, shows it and runs its opening.
    MainWindow &mainWindow();
    NarrWin *narrWinIfOpen() const;
    // Creates the narration window, visible and in its initial state, when there is none.
    NarrWin &narrWin();
    MainDlg *mainDlgIfOpen() const;
    // Creates the options dialog, hidden, and runs its opening when there is none.
    MainDlg &mainDlg();
    Splash *splashIfOpen() const;
    // Creates the splash window, visible with its close timer running, when there is none.
    Splash &splash();

    // --- Routes between windows. ---
    // The narration window shown (and focused), NarrWinOpen set, then NarrWinJump (the narration
    // button and Window > Narrate).
    void showNarration(bool focus);
    // The narration window shown, NarrWinOpen set, then the help page "help.htm#home".
    void showHelp();
    // The options dialog shown and focused, then the options button repainted.
    void showOptions();
    // The main window's full screen on or off, as the options dialog's full-screen box asks: on
    // saves its place, hides the narration window, the dialog and the menu bar; off shows the menu
    // bar and restores the saved place. Leaving through an edge strip also unticks the box.
    void setFullScreen(bool on);
    bool isFullScreen() const;
    void untickFullScreenBox();
    // One zoom-table step of the main window (MainWindow.setzoom).
    void setzoom(Integer n);
    // The zoom control shows the new scaleindex.
    void invalidateZoomControl();
    // The options button repaints.
    void invalidateOptionsButton();
    // Fits the main map to a box in map units (MainDlg.SetLocation); draws when draw is set.
    void setLocation(double x1, double y1, double x2, double y2, bool draw);
    // Export of the map at a resolution of its own (MainDlg.SaveMap), the wait cursor on the main
    // window meanwhile; the dialog's own resolution choice stays as it is.
    void exportMap(int mode, int resolution);
    // The settings file written (SaveSettings).
    void saveSettings();
    // The main window to the front.
    void raiseMainWindow();
    // The map canvas, for the size of the canvas and as parent of dialogs; null when none.
    QWidget *mainWidget() const;

    // Forgetting a window that closed is automatic (QPointer); these let windows be created by
    // their own code too (tests).
    void adopt(MainWindow *w);
    void adopt(NarrWin *w);
    void adopt(MainDlg *w);
    void adopt(Splash *w);

private:
    QPointer<MainWindow> mainWindow_;
    QPointer<NarrWin> narrWin_;
    QPointer<MainDlg> mainDlg_;
    QPointer<Splash> splash_;
};

// The one desktop of the process: created on first use and installed as the window seam.
Desktop &desktop();

} // namespace varn2a
