// The map canvas with its label canvas on the generated atlas of the build tree: the map of the
// start date drawn into 800 x 600 pictures, the canvas 760 x 560 as the window would make it, a
// fake microsecond clock, and the full drawings counted (each hands its area to the seam).
#pragma once

#include "tests/evolution/atlas_fixture.h"
#include "tests/render/map_fixture.h"

#include "app/desktop.h"
#include "evolution/rebuild.h"
#include "mainwindow/mapcanvas.h"
#include "render/displaymap.h"
#include "render/pending.h"
#include "render/preview.h"
#include "render/view.h"
#include "store/state.h"

#include <QImage>

#include <memory>

namespace varntest {

inline constexpr int kPicW = 800, kPicH = 600;
inline constexpr int kCanvasW = 760, kCanvasH = 560;

class MapCanvasTest : public GeneratedAtlasTest {
protected:
    void SetUp() override {
        // The desktop installs itself as the seam when first touched: touch it before the
        // recording seam goes in.
        varn2a::desktop();
        GeneratedAtlasTest::SetUp();
        if (IsSkipped()) return;
        seam.canvasW = kCanvasW;
        seam.canvasH = kCanvasH;
        varn2a::setDrawingPending(false);
        varn2a::setMicroClock([this] { return now; });
        varn2a::openMapView(kPicW, kPicH, kCanvasW, kCanvasH);
        varn2a::jumptodate();
        varn2a::displaymap(varn2a::p, true);
        varn2a::NarrWinOpen = false;
        canvas = std::make_unique<varn2a::MapCanvas>();
        canvas->resize(kCanvasW, kCanvasH);
        label = new varn2a::LabelCanvas(canvas.get());
        label->hideLabel();
    }
    void TearDown() override {
        canvas.reset();
        varn2a::setMicroClock({});
        varn2a::setDrawingPending(false);
        GeneratedAtlasTest::TearDown();
    }
    // Full drawings since the start of the test (the opening's own drawing not counted).
    int drawings() const { return int(seam.viewRects.size()) - 1; }

    // A canvas point well inside a region of a polity with a click name of two characters or more
    // and no "$": the 7 x 7 pixels around it in p1 all have the polity's colour. False when the
    // map shows none.
    static bool findRegion(int &X, int &Y, varn2a::Integer &k) {
        using namespace varn2a;
        for (int y = 40; y < kCanvasH - 40; y += 7)
            for (int x = 40; x < kCanvasW - 40; x += 7) {
                Color c;
                if (!pictureAt(x + 20, y + 20, c)) continue;
                const Integer idx = paletteOf(c);
                if (idx == 0 || !clicknames[idx]) continue;
                const std::string &n = clicknames[idx]->name;
                if (n.size() < 2 || n.find('$') != std::string::npos) continue;
                bool solid = true;
                for (int dy = -3; dy <= 3 && solid; ++dy)
                    for (int dx = -3; dx <= 3 && solid; ++dx) {
                        Color d;
                        solid = pictureAt(x + 20 + dx, y + 20 + dy, d) && d == c;
                    }
                if (!solid) continue;
                X = x, Y = y, k = idx;
                return true;
            }
        return false;
    }
    static bool pictureAt(int x, int y, varn2a::Color &c) {
        if (x < 0 || y < 0 || x >= varn2a::p1.width() || y >= varn2a::p1.height()) return false;
        c = varn2a::Color(reinterpret_cast<const std::uint32_t *>(varn2a::p1.constScanLine(y))[x]);
        return true;
    }
    static varn2a::Integer paletteOf(varn2a::Color c) {
        for (varn2a::Integer k = 1; k <= 256; ++k)
            if (varn2a::clrlist[k] == c) return k;
        return 0;
    }

    double now = 1e9;
    std::unique_ptr<varn2a::MapCanvas> canvas;
    varn2a::LabelCanvas *label = nullptr;
};

} // namespace varntest
