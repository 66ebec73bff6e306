// The one way the atlas core reaches windows. The core (store, evolution, render) never names a
// window: it calls the installed seam. The default seam does nothing, so the core runs headless;
// the desktop program installs one that drives its windows, tests install one that records.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace varn2a {

class WindowSeam {
public:
    virtual ~WindowSeam() = default;

    // A modal message box with this text, shown as plain text; returns when it is dismissed.
    virtual void message(std::string_view text) {}
    // The date field shows this text and repaints.
    virtual void setDateText(std::string_view text) {}
    // The map canvas repaints from p later (invalidate, background not erased).
    virtual void invalidateMap() {}
    // The map canvas repaints from p now, before the caller goes on.
    virtual void repaintMapNow() {}
    // A part of p in pixels, both end columns and rows included.
    struct MapArea {
        int x1, y1, x2, y2;
    };
    // As repaintMapNow, when only these parts of p changed since the canvas last painted.
    virtual void repaintMapAreasNow(const std::vector<MapArea> &) { repaintMapNow(); }
    // The identification label is hidden until the next map click.
    virtual void hideIDLabel() {}
    // The headline strip repaints from headpic later.
    virtual void invalidateHead() {}
    // Where the identification label stands in the main window (its Left and Top), and its
    // repaint from IDpic later.
    virtual int labelLeft() { return 0; }
    virtual int labelTop() { return 0; }
    virtual void invalidateLabel() {}
    // The part of the map the canvas shows, in map units, for the overview map of the options
    // dialog; the overview repaints.
    virtual void setViewRect(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {}
    // The narration window shows this page of the language folder ("t163.htm#18305").
    virtual void narrationUpdate(std::string_view path) {}
    // Size in pixels of the map canvas; a negative value means no window, and the full drawing
    // then takes the map pictures' size less the 20-pixel margins.
    virtual int mapCanvasWidth() { return -1; }
    virtual int mapCanvasHeight() { return -1; }
};

// The installed seam; never null.
WindowSeam &seam();
// Installs s (nullptr puts back the default seam). The caller keeps s alive while installed.
void setSeam(WindowSeam *s);

} // namespace varn2a
