// The map canvas: shows the map picture p shifted by (-20, -20) and turns the mouse into view
// changes and identification; the label canvas shows the identification label.
#pragma once

#include <QWidget>

namespace varn2a {

class MapCanvas : public QWidget {
public:
    explicit MapCanvas(QWidget *parent = nullptr);
    ~MapCanvas() override;

    // The housekeeping timer's share of the canvas, after the fades: the full drawing 250 ms after
    // the last wheel event, and the map cursor for the modifier keys.
    void housekeepingTick();

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The identification label (IDcanvas): a child of the map canvas whose place is kept in window
// coordinates; it shows IDpic.
class LabelCanvas : public QWidget {
public:
    explicit LabelCanvas(QWidget *parent = nullptr);
    ~LabelCanvas() override;
};

} // namespace varn2a
