// The main map window: the control strip, the map canvas and its label, the headline strip, the
// edge strips, the two timers and the window's keys.
#pragma once

#include "store/state.h"

#include <QMainWindow>

#include <string_view>

namespace varn2a {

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
    // Full screen with the menu bar hidden, or back to the saved place.
    void enterFullScreen();
    void leaveFullScreen();
    void setWaitCursor(bool on);

    // The window's place saved when full screen starts (0 until then).
    int saveLeft = 0;
    int saveTop = 0;
};

} // namespace varn2a
