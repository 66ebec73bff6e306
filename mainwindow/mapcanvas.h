// The map canvas: shows the map picture p shifted by (-20, -20) and turns the mouse into view
// changes and identification; the label canvas shows the identification label.
#pragma once

#include "render/fadeid.h"

#include <QPointer>
#include <QWidget>

namespace varn2a {

class LabelCanvas;

class MapCanvas : public QWidget {
public:
    explicit MapCanvas(QWidget *parent = nullptr);
    ~MapCanvas() override;

    // The housekeeping timer's share of the canvas, after the fades: the full drawing 250 ms after
    // the last wheel event, and the map cursor for the modifier keys. The second form takes the
    // clock (microseconds) and the keys held, as a test gives them.
    void housekeepingTick();
    void housekeepingTick(double now, Qt::KeyboardModifiers keys);

    // The gestures, in map-canvas pixels, as the mouse events call them.
    // A press: focus, the press time, then by the keys held: Control zooms about the point (with
    // Shift wider, else closer), Alt arms a pan, a plain press identifies the point.
    void press(int X, int Y, Qt::KeyboardModifiers keys);
    // A drag event while the button is down: after the first quarter second the preview follows.
    void dragTo(int X, int Y);
    // The release: a moved drag pans the view and draws the map.
    void release(int X, int Y);
    // A wheel event (deltaY < 0 closer, > 0 wider, 0 nothing): one 1.05 step with its preview.
    void wheel(int deltaY);
    // A double click in colour schemes 2 and 4 switches the palette entry under the point between
    // its scheme colour and its political colour and draws the map.
    void doubleClick(int X, int Y);

    // The label canvas inside this canvas (its first LabelCanvas child).
    LabelCanvas *labelCanvas();

    // The drag's state, for tests.
    bool dragStarted() const { return dragStarted_; }
    bool didDrag() const { return diddrag_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void identify(int X, int Y);
    // The main window's size as the wheel's preview reckons it: the canvas plus the design
    // margins around it.
    int windowWidth() const;
    int windowHeight() const;

    QPointer<LabelCanvas> label_;
    int lastdragx_ = 0, lastdragy_ = 0;
    bool dragStarted_ = false;
    double lastclick_ = 0.0;
    bool diddrag_ = false;
    bool resetmouse_ = false;
};

// The identification label (IDcanvas): a child of the map canvas whose place is kept in window
// coordinates (the map canvas standing at (20, 54) of the window); it shows IDpic. Width 0 hides
// it. A click on it dismisses the label: it fades out in 7 ticks.
class LabelCanvas : public QWidget {
public:
    explicit LabelCanvas(QWidget *parent = nullptr);
    ~LabelCanvas() override;

    // The label's Left and Top in window coordinates.
    LabelPlace place() const;
    void setPlace(LabelPlace at);
    // Shows the label at its place with this width (height 22).
    void showLabel(LabelPlace at, int width);
    // Width 0 and hidden.
    void hideLabel();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace varn2a
