// Speed of the map gestures' previews on the large atlas at 1920 x 1080: one frame of a drag (the
// copy shifted on blank ground), the copy at the drag's start, and one wheel step's preview
// (closer and wider in turn). Each must keep up with the pointer: well under 16 ms a frame.
#include "bench/gui_main.h"
#include "bench/large_atlas.h"
#include "evolution/rebuild.h"
#include "render/displaymap.h"
#include "render/pending.h"
#include "render/preview.h"
#include "render/view.h"
#include "store/state.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <cstdio>

using namespace varn2a;

namespace {

constexpr int kW = 1920, kH = 1080;

// The large atlas drawn at the opening zoom step into screen-sized pictures; false when it
// cannot be made.
bool drawnAtlas() {
    static const bool ok = [] {
        if (!varnbench::startLargeAtlas()) return false;
        openMapView(kW, kH, kW - 40, kH - 40);
        NarrWinOpen = false;
        jumptodate();
        displaymap(p, true);
        return true;
    }();
    return ok;
}

void BM_DragPreviewFrame(benchmark::State &state) {
    if (!drawnAtlas()) return state.SkipWithError("no large atlas");
    startDragPreview();
    int i = 0;
    for (auto _ : state) {
        ++i;
        dragPreview(i % 97 - 48, i % 61 - 30);
        benchmark::DoNotOptimize(p.constBits());
    }
}

void BM_DragStart(benchmark::State &state) {
    if (!drawnAtlas()) return state.SkipWithError("no large atlas");
    for (auto _ : state) {
        startDragPreview();
        benchmark::DoNotOptimize(pdrag.constBits());
    }
}

void BM_WheelStepPreview(benchmark::State &state) {
    if (!drawnAtlas()) return state.SkipWithError("no large atlas");
    const double keepScale = scale;
    const Integer keepIndex = scaleindex;
    int turn = 0;
    for (auto _ : state) {
        // Closer and wider in turn, so that the scale stays clear of the zoom limits.
        wheelZoom((turn++ % 2 == 0) ? -1 : 1, kW, kH);
        benchmark::DoNotOptimize(p.constBits());
    }
    scale = keepScale;
    scaleindex = keepIndex;
    setDrawingPending(false);
}

BENCHMARK(BM_DragPreviewFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DragStart)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WheelStepPreview)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return varnbench::runWithGuiApplication(argc, argv); }
