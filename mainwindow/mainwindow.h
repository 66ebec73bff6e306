// The main map window: the control strip, the map canvas and its label, the headline strip, the
// edge strips, the two timers and the window's keys.
#pragma once

#include "mainwindow/layout.h"
#include "mainwindow/stripbutton.h"
#include "mainwindow/timeplayer.h"
#include "store/seam.h"
#include "store/state.h"

#include <QMainWindow>
#include <QElapsedTimer>
#include <QTimer>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace varn2a {

class CtlCanvas;
class EdgeStrip;
class EditDateClass;
class HeadStrip;
class LabelCanvas;
class MapCanvas;
class RollerCanvas;
class StripButton;

// The animation timer: off, or repeating at its period (a precise 1 ms timer at the top speed).
// The animation's timer repeats at a fixed rate: each tick is due one period after the one before
// it, whatever the ticks' own work took, so the animation keeps the timer's pace. A tick that
// comes late makes the next one come sooner; after a long stall (a modal dialog, say) the
// schedule starts afresh rather than catching up with a burst of ticks.
class EvoTimer : public AnimationTimer {
public:
    explicit EvoTimer(std::function<void()> tick);
    bool running() const override { return running_; }
    int period() const override { return period_; }
    void stop() override;
    void start(int periodMs) override;

private:
    void fire();
    std::function<void()> tick_;
    QTimer timer_;
    QElapsedTimer clock_;
    qint64 due_ = 0; // ns on clock_ when the coming tick is due
    int period_ = 3600;
    bool running_ = false;
    unsigned generation_ = 0; // counts starts and stops, so a tick can tell it was restarted
};

class MainWindow : public QMainWindow {
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // The window's opening, run once after it was created and shown: zoom table, pictures,
    // colours, size, narration window, the jump to maindate and the first full drawing.
    void open();

    // What the core asks of the window (through the desktop's seam).
    void setDateText(std::string_view text);
    void invalidateMap();
    void repaintMapNow();
    void repaintMapNow(const std::vector<WindowSeam::MapArea> &areas);
    void hideIDLabel();
    void invalidateHead();
    int labelLeft() const;
    int labelTop() const;
    void invalidateLabel();
    int mapCanvasWidth() const;
    int mapCanvasHeight() const;

    // One zoom-table step that keeps x0 and y0 (n > 0 wider, otherwise closer), then the map
    // drawn again.
    void setzoom(Integer n);
    void invalidateZoomControl();
    void invalidateOptionsButton();
    // Full screen with the menu bar hidden, or back to the saved size and place.
    void enterFullScreen();
    void leaveFullScreen();
    void setWaitCursor(bool on);

    // --- The handlers, by name: the controls' events call these, tests call them directly. ---
    void timeCtlPress(int x);
    void timeCtlRelease();
    void zoomCtlRelease(int x);
    void stepRelease(QPoint at);
    void swapRelease(QPoint at);
    void jumpRelease();
    void goRelease();
    void dlgRelease();
    void narrRelease();
    void helpRelease();
    // One tick of each timer.
    void animationTick();
    void housekeepingTick();
    // The window's key handler, by Qt key code; returns whether the key was handled.
    bool keyDown(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // What follows a completed resize: the label hidden, the map drawn whole, the window repainted.
    void resizeCompleted();
    // A completed resize is awaited (the size has not changed for a moment yet).
    bool resizePending() const { return resizeSettle_.isActive(); }
    // The controls placed for a content area of this size.
    void layoutControls(QSize content);
    // The size of the content area (the window without its menu bar).
    QSize contentSize() const;

    EvoTimer &evoTimer() { return evo_; }
    QTimer &otherTimer() { return other_; }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The tests' view of the controls and fields below.
    friend struct MainWindowParts;

    void createControls();
    void createHiddenControls();
    void wireButtons();
    // The date field's leaving rules, before a button reads the typed date.
    void leaveDateField(QWidget *newFocus);

    // The window's place saved when full screen starts (0 until then).
    int saveLeft = 0;
    int saveTop = 0;
    // Its windowed size, saved with the place (0 until then).
    int saveWidth = 0;
    int saveHeight = 0;
    // The custom buttons light up together; the opening's end; the hidden map switch.
    HoverGroup hover_;
    bool allowresize = false;
    bool showciamap = false;

    // The controls, in creation order.
    CtlCanvas *ctlCanvas = nullptr;
    EditDateClass *NewEditDate = nullptr;
    StripButton *TimeCtl = nullptr;
    StripButton *ZoomCtl = nullptr;
    StripButton *IncDecCtl = nullptr;
    StripButton *SwapCtl = nullptr;
    StripButton *JmpBtn = nullptr;
    StripButton *GoBtn = nullptr;
    StripButton *DlgB = nullptr;
    StripButton *NarrB = nullptr;
    StripButton *HelpB = nullptr;
    RollerCanvas *rollerCanvas = nullptr;
    QComboBox *EditingMenu = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    QPushButton *SaveBtn = nullptr;
    QLabel *StaticText1 = nullptr;
    MapCanvas *mapCanvas = nullptr;
    LabelCanvas *IDcanvas = nullptr;
    EdgeStrip *topedge = nullptr;
    EdgeStrip *leftedge = nullptr;
    EdgeStrip *rightedge = nullptr;
    EdgeStrip *lowedge = nullptr;
    HeadStrip *Head = nullptr;

    struct Placed {
        QWidget *widget;
        DesignRect design;
    };
    std::vector<Placed> placed_;
    QWidget *content_ = nullptr;
    EvoTimer evo_;
    QTimer other_;
    QTimer resizeSettle_;
};

} // namespace varn2a
