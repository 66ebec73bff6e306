// The compass rose of the control strip: presses on its eight sectors pan the map by 20 pixels,
// the map is drawn anew at the release, and the sector under the pointer is lit.
#pragma once

#include <QImage>
#include <QWidget>

namespace varn2a {

// The sector (1 right, 2 lower right, ... 8 upper right; 0 outside the ring) under a pointer at
// rose pixel (x, y) while it hovers (real radius 7 to 23) and at a press (integer radius and
// angle: radii 7 up to 24, and a one-degree strip more of sector 1).
int roseHoverSector(int x, int y);
int rosePressSector(int x, int y);

// The direction of a sector along x and y (-1, 0 or +1 each; both 0 for sector 0).
struct RoseDirection {
    int x = 0, y = 0;
};
RoseDirection roseDirection(int sector);

// A press on a sector: the 20-pixel edge bands of p on the side the view moves to filled with
// blankgrey (left, top, right, bottom in this order), the view moved by 20 pixels (20 / scale map
// units) along each axis of the sector, and the full drawing marked pending. Sector 0 does
// nothing.
void rosePan(int sector);

// The rose picture of sector k ("btn<k>f.bmp" of the resource folder), loaded on first use and
// kept; a null picture when it cannot be read, and then tried again at the next call.
const QImage &rosePicture(int k);

class RollerCanvas : public QWidget {
public:
    explicit RollerCanvas(QWidget *parent = nullptr);
    ~RollerCanvas() override;

    // The events as named steps, in rose pixels.
    void hover(int x, int y);
    void pressAt(int x, int y);
    void release();
    void leave();
    // The sector whose picture the rose shows (0 idle).
    int shownSector() const { return shown_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void showSector(int sector);
    int shown_ = 0;
};

} // namespace varn2a
