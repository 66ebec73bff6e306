/*
 * Keeps one guarded pointer per window and creates each window lazily on first request. Windows
 * are deleted on close, so closing one just nulls its pointer, and the next request builds a fresh
 * window. The seam methods forward the core's calls to the main window and do nothing, or return 0
 * or -1, while it is absent. The routes combine these lazy getters with shared state such as
 * NarrWinOpen and LanguageTag. The quitting routes write the settings before asking the quit
 * service to end the program. desktop() builds the single instance and installs it as both seam
 * and routes.
 */
#include "desktop.h"

#include "app/menubar.h"
#include "app/settings.h"
#include "app/splash.h"
#include "evolution/rebuild.h"
#include "mainwindow/mainwindow.h"
#include "narration/narrwin.h"
#include "narration/processcmd.h"
#include "options/maindlg.h"
#include "options/mapexport.h"
#include "render/displaymap.h"
#include "render/view.h"
#include "services/guard.h"
#include "services/services.h"
#include "store/strings.h"

#include <QEvent>

#include <exception>
#include <string>

namespace varn2a {

namespace {

// Tells the desktop when its main window is being closed.
class CloseWatch : public QObject {
public:
    CloseWatch(Desktop &d, QObject *parent) : QObject(parent), desktop_(d) {}
    bool eventFilter(QObject *watched, QEvent *event) override {
        // Runs through guarded because Qt calls the filter. The close event is still passed on
        // unfiltered, so the window closes normally.
        if (event->type() == QEvent::Close) guarded([this] { desktop_.mainWindowClosed(); });
        return QObject::eventFilter(watched, event);
    }

private:
    Desktop &desktop_;
};
} // namespace

Desktop::Desktop() = default;

Desktop::~Desktop() {
    // The watch is parented to the main window; when that window is already gone, the QPointer is
    // null and the delete does nothing.
    delete closeWatch_;
    // A menu bar with a parent belongs to the main window that took it; only one never handed over
    // is deleted here.
    if (menuBar_ && !menuBar_->parent()) delete menuBar_;
}

void Desktop::message(std::string_view text) {
    // Without a message-box service the text is dropped.
    if (services().messageBox) services().messageBox(text);
}

void Desktop::setDateText(std::string_view text) {
    if (mainWindow_) mainWindow_->setDateText(text);
}
void Desktop::invalidateMap() {
    if (mainWindow_) mainWindow_->invalidateMap();
}
void Desktop::repaintMapNow() {
    if (mainWindow_) mainWindow_->repaintMapNow();
}
void Desktop::repaintMapAreasNow(const std::vector<MapArea> &areas) {
    if (mainWindow_) mainWindow_->repaintMapNow(areas);
}
void Desktop::hideIDLabel() {
    if (mainWindow_) mainWindow_->hideIDLabel();
}
void Desktop::invalidateHead() {
    if (mainWindow_) mainWindow_->invalidateHead();
}
// Without a main window the label position reads as 0, and the canvas size below reads as -1.
int Desktop::labelLeft() { return mainWindow_ ? mainWindow_->labelLeft() : 0; }
int Desktop::labelTop() { return mainWindow_ ? mainWindow_->labelTop() : 0; }
void Desktop::invalidateLabel() {
    if (mainWindow_) mainWindow_->invalidateLabel();
}
void Desktop::setViewRect(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    // Every full drawing hands its area to the dialog, which it creates hidden when there is none.
    mainDlg().setViewRect(x1, y1, x2, y2);
}
void Desktop::narrationUpdate(std::string_view path) {
    if (NarrWinOpen) narrWin().Update(path);
}
int Desktop::mapCanvasWidth() { return mainWindow_ ? mainWindow_->mapCanvasWidth() : -1; }
int Desktop::mapCanvasHeight() { return mainWindow_ ? mainWindow_->mapCanvasHeight() : -1; }

MainWindow *Desktop::mainWindowIfOpen() const { return mainWindow_; }
NarrWin *Desktop::narrWinIfOpen() const { return narrWin_; }
MainDlg *Desktop::mainDlgIfOpen() const { return mainDlg_; }
Splash *Desktop::splashIfOpen() const { return splash_; }
MenuBarOSX *Desktop::menuBarIfOpen() const { return menuBar_; }

MenuBarOSX &Desktop::menuBar() {
    if (!menuBar_) menuBar_ = new MenuBarOSX();
    return *menuBar_;
}

MainWindow &Desktop::mainWindow() {
    // prepareMainWindow stores the new window in mainWindow_, so the dereference below is valid.
    // The window is shown before open runs.
    if (!mainWindow_) {
        auto *w = new MainWindow();
        prepareMainWindow(*w);
        w->show();
        w->open();
    }
    return *mainWindow_;
}

void Desktop::prepareMainWindow(MainWindow &w) {
    w.setAttribute(Qt::WA_DeleteOnClose);
    mainWindow_ = &w;
    // Only a menu bar already made is attached; setMenuBar makes the window its parent.
    if (menuBar_) w.setMenuBar(menuBar_);
    // Each new main window gets its own watch, parented to it so that it goes with the window; an
    // old watch still alive is deleted first.
    delete closeWatch_;
    closeWatch_ = new CloseWatch(*this, &w);
    w.installEventFilter(closeWatch_);
}

NarrWin &Desktop::narrWin() {
    if (!narrWin_) {
        auto *w = new NarrWin();
        // Deleted on close: the QPointer clears itself, and the next narrWin() builds a fresh
        // window.
        w->setAttribute(Qt::WA_DeleteOnClose);
        narrWin_ = w;
        w->show();
    }
    return *narrWin_;
}

MainDlg &Desktop::mainDlg() {
    if (!mainDlg_) {
        // Unlike the other windows it is not shown here, so setViewRect and the exports can use it
        // unseen.
        auto *w = new MainDlg();
        w->setAttribute(Qt::WA_DeleteOnClose);
        mainDlg_ = w;
    }
    return *mainDlg_;
}

Splash &Desktop::splash() {
    if (!splash_) {
        auto *w = new Splash();
        w->setAttribute(Qt::WA_DeleteOnClose);
        splash_ = w;
        w->show();
    }
    return *splash_;
}

void Desktop::showNarration(bool focus) {
    NarrWin &w = narrWin();
    w.show();
    w.raise();
    if (focus) w.activateWindow();
    // narrationUpdate reaches the window only while this flag is set; full screen clears it when
    // it hides the window.
    NarrWinOpen = true;
    NarrWinJump();
}

void Desktop::showHelp() {
    NarrWin &w = narrWin();
    w.show();
    w.raise();
    NarrWinOpen = true;
    w.Update("help.htm#home");
}

void Desktop::placeNarrationBeside(const QRect &frame) { narrWin().placeBeside(frame); }

void Desktop::showOptions() {
    MainDlg &d = mainDlg();
    d.show();
    d.raise();
    d.activateWindow();
    invalidateOptionsButton();
}

void Desktop::setFullScreen(bool on) {
    // With no main window, neither the screen mode nor the other windows change.
    if (!mainWindow_) return;
    if (on) {
        mainWindow_->enterFullScreen();
        if (narrWin_) narrWin_->hide();
        if (mainDlg_) mainDlg_->hide();
        // The hidden narration window is marked closed, so narrationUpdate stops feeding it.
        NarrWinOpen = false;
    } else {
        mainWindow_->leaveFullScreen();
    }
}

bool Desktop::isFullScreen() const { return mainWindow_ && mainWindow_->isFullScreen(); }

void Desktop::untickFullScreenBox() {
    if (mainDlg_) mainDlg_->setFullScreenBox(false);
}

void Desktop::setzoom(Integer n) {
    if (mainWindow_) mainWindow_->setzoom(n);
}
void Desktop::invalidateZoomControl() {
    if (mainWindow_) mainWindow_->invalidateZoomControl();
}
void Desktop::invalidateOptionsButton() {
    if (mainWindow_) mainWindow_->invalidateOptionsButton();
}

void Desktop::setLocation(double x1, double y1, double x2, double y2, bool draw) {
    // The box is fitted to the view canvas size. With draw false, only the zoom control is
    // refreshed and drawing is left to the caller.
    fitToBox(x1, y1, x2, y2, viewCanvasWidth(), viewCanvasHeight());
    invalidateZoomControl();
    if (draw) {
        displaymap(p, true);
        seam().invalidateMap();
    }
}

void Desktop::exportMap(ExportMode mode, int resolution) {
    // The cursor is set here and cleared below only if a main window exists at each moment.
    if (mainWindow_) mainWindow_->setWaitCursor(true);
    std::string failure;
    try {
        // KeepExportView lives only for the export, so its destructor runs on success and failure
        // alike, before the redraw below.
        const KeepExportView keep;
        saveMap(mode, resolution);
    } catch (const std::exception &e) {
        failure = e.what();
        // An exception with empty text still counts as a failure, because an empty failure string
        // is the success test below.
        if (failure.empty()) failure = "export failed";
    }
    // The screen map is redrawn only after a failure, and only with a main window and a non-null p
    // to draw.
    if (!failure.empty() && mainWindow_ && !p.isNull()) {
        displaymap(p, true);
        invalidateMap();
    }
    if (mainWindow_) mainWindow_->setWaitCursor(false);
    // The message comes after the cursor is restored, as "Possible problem (export): " followed by
    // the exception's text.
    if (!failure.empty()) message("Possible problem (export): " + failure);
}

void Desktop::saveMap(ExportMode mode, int resolution) {
    // The command's resolution goes to this export only: the dialog keeps its own choice.
    mainDlg().SaveMap(mode, resolution);
}

void Desktop::saveSettings() { SaveSettings(); }

void Desktop::showAbout() {
    Splash &s = splash();
    s.setLanguagePicture(LanguageTag);
    s.show();
    s.raise();
    // The timer is stopped so the About picture stays up until the user closes it.
    s.Timer1.stop();
}

void Desktop::fileQuit() {
    saveSettings();
    if (services().quit) services().quit(0);
}

bool Desktop::languageSwitch(std::string_view tag) {
    // The same tag, such as "de" while "de" is in use, returns false with nothing written.
    if (tag == LanguageTag) return false;
    LanguageTag = std::string(tag);
    Splash &s = splash();
    s.setLanguagePicture(tag);
    s.show();
    s.raise();
    s.Timer1.stop();
    saveSettings();
    // The string table still holds the old language, so the notice appears in it. The new tag
    // takes effect at the next start, read back from the settings just written.
    message(varnstring[kStrLanguageChange]);
    if (services().quit) services().quit(0);
    return true;
}

void Desktop::mainWindowClosed() {
    // Without the flag, a closed main window simply goes away; runApp sets the flag.
    if (!closingMainWindowQuits) return;
    saveSettings();
    if (services().quit) services().quit(0);
}

void Desktop::raiseMainWindow() {
    if (!mainWindow_) return;
    mainWindow_->show();
    mainWindow_->raise();
    mainWindow_->activateWindow();
}

QWidget *Desktop::mainWidget() const { return mainWindow_; }

void Desktop::runCommand(std::string_view target) { ProcessCMD(target); }

// Adopting replaces the stored pointer without deleting any previous window.
void Desktop::adopt(MainWindow *w) { mainWindow_ = w; }
void Desktop::adopt(NarrWin *w) { narrWin_ = w; }
void Desktop::adopt(MainDlg *w) { mainDlg_ = w; }
void Desktop::adopt(Splash *w) { splash_ = w; }

Desktop &desktop() {
    // The static initialisation runs this lambda only once, so seam and routes are installed on
    // the first call alone.
    static Desktop *d = [] {
        auto *made = new Desktop();
        setSeam(made);
        setRoutes(made);
        return made;
    }();
    return *d;
}

} // namespace varn2a
