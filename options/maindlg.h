// The options and query dialog: the query list, the overview map, view regions, colour schemes,
// display options, full screen and the export of the map.
#pragma once

#include "store/state.h"

#include <QWidget>

#include <cstdint>

namespace varn2a {

class MainDlg : public QWidget {
public:
    explicit MainDlg(QWidget *parent = nullptr);
    ~MainDlg() override;

    // The export resolution SaveMap reads: 0 or 1 as displayed, 2 finer, 3 finest.
    Integer resolution = 0;
    // Exports the current view: 0 print, 1 clipboard, 2 PNG file.
    void SaveMap(int mode);
    // The part of the map the main canvas shows (vmx1..vmy2); the overview repaints.
    void setViewRect(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
    // Fits the main map to a box in map units (x0, y0, scale, scaleindex); draws nothing.
    void SetLocation(double x1, double y1, double x2, double y2);
    // Ticks or unticks the full-screen box without running its handler.
    void setFullScreenBox(bool ticked);
};

} // namespace varn2a
