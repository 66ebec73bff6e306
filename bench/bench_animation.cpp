// The time animation through the real main window: the to-end command at speed 8 (ten tenths a
// tick, a 1 ms timer) from 1000.0 to 2003.0, run by the window's own timer and event loop on the
// offscreen platform, on the default and on the large generated atlas. Reported: the wall time
// against the timer's own bound (10 030 tenths at 10 per 1 ms tick, about 1.0 s), the ticks, the
// map canvas's repaints and the longest gap between two of them.
#include "app/desktop.h"
#include "bench/large_atlas.h"
#include "evolution/rebuild.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mapcanvas.h"
#include "render/displaymap.h"
#include "store/resources.h"
#include "store/startup.h"
#include "store/state.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

using namespace varn2a;

namespace {

// Records when the map canvas paints.
class PaintClock : public QObject {
public:
    explicit PaintClock(QElapsedTimer &clock) : clock_(clock) {}
    std::vector<qint64> at;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint) at.push_back(clock_.nsecsElapsed());
        return false;
    }

private:
    QElapsedTimer &clock_;
};

bool startDefaultAtlas() {
    const std::filesystem::path folder = std::filesystem::path(VARNHOLT_BIN_DIR).parent_path() / "Resources";
    if (!std::filesystem::exists(folder / "pt1.txt")) return false;
    resetState();
    setResourceFolder(folder);
    StartupHooks hooks;
    hooks.random = std::make_shared<RandomGenerator>(1);
    hooks.readSettings = [] { LanguageTag = "en"; };
    startCore(hooks);
    return true;
}

void animate(benchmark::State &state, bool large) {
    const bool loaded = large ? varnbench::startLargeAtlas() : startDefaultAtlas();
    if (!loaded) {
        state.SkipWithError("no atlas");
        return;
    }
    desktop().messageBox = [](std::string_view) {};
    auto *win = new MainWindow();
    desktop().adopt(win);
    win->show();
    win->open();
    NarrWinOpen = false;
    QApplication::processEvents();

    for (auto _ : state) {
        maindate = 1000.0;
        jumpdate();
        win->repaintMapNow();
        QApplication::processEvents();

        QElapsedTimer clock;
        PaintClock paints(clock);
        win->mapCanvas->installEventFilter(&paints);
        clock.start();
        win->timeCtlPress(98); // to the end, speed 8
        qint64 ticks = 0;
        while (win->evoTimer().running()) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
            ++ticks;
        }
        const double wall = double(clock.nsecsElapsed()) / 1e9;
        win->mapCanvas->removeEventFilter(&paints);

        qint64 gap = paints.at.empty() ? clock.nsecsElapsed() : paints.at.front();
        for (std::size_t i = 1; i < paints.at.size(); ++i)
            gap = std::max(gap, paints.at[i] - paints.at[i - 1]);
        state.SetIterationTime(wall);
        state.counters["wall_s"] = wall;
        state.counters["bound_s"] = 10030.0 / 10.0 * 0.001;
        state.counters["repaints"] = double(paints.at.size());
        state.counters["max_gap_ms"] = double(gap) / 1e6;
        state.counters["end_date"] = maindate;
        benchmark::DoNotOptimize(ticks);
    }
    delete win;
    delete desktop().narrWinIfOpen();
    delete desktop().mainDlgIfOpen();
}

void BM_AnimationSpeed8Default(benchmark::State &state) { animate(state, false); }
void BM_AnimationSpeed8Large(benchmark::State &state) { animate(state, true); }

BENCHMARK(BM_AnimationSpeed8Default)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnimationSpeed8Large)->Iterations(1)->Repetitions(3)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    desktop();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
