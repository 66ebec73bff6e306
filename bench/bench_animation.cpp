// The time animation through the real main window: the to-end command at speed 8 (ten tenths a
// tick, a 1 ms timer) from 1000.0 to 2003.0, run by the window's own timer and event loop on the
// offscreen platform, on the default and on the large generated atlas. Reported: the wall time
// against the timer's own bound (10 030 tenths at 10 per 1 ms tick, about 1.0 s), the ticks, the
// map canvas's repaints and the longest gap between two of them, the longest tick (the gap
// between two paints of the date field), the date that ends the longest gap, the ticks in it and
// the longest of them, and the cost of one map repaint. With
// VARNHOLT_BENCH_SLOW_TICKS set, every tick over 30 ms (or over the number of ms it holds) is
// listed with its date on stderr.
#include "app/desktop.h"
#include "bench/large_atlas.h"
#include "evolution/rebuild.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mapcanvas.h"
#include "narration/narrwin.h"
#include "options/maindlg.h"
#include "render/displaymap.h"
#include "render/localrefresh.h"
#include "store/resources.h"
#include "store/startup.h"
#include "store/state.h"

#include "mainwindow/editdateclass.h"
#include "services/services.h"
#include "tests/mainwindow/window_parts.h"

#include <QApplication>
#include <QTemporaryFile>
#include <QElapsedTimer>
#include <QEvent>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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
    std::vector<double> dates; // maindate at each paint

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Paint) {
            at.push_back(clock_.nsecsElapsed());
            dates.push_back(maindate);
        }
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
    desktop(); // made and installed as the seam and the routes, as the program does
    services().messageBox = [](std::string_view) {};
    auto *win = new MainWindow();
    desktop().adopt(win);
    win->show();
    win->open();
    NarrWinOpen = false;
    QApplication::processEvents();

    // What one immediate repaint of the map canvas costs (a time step asks for one when anything
    // shown changed).
    QElapsedTimer repaintClock;
    repaintClock.start();
    for (int i = 0; i < 50; ++i) win->repaintMapNow();
    const double repaintMs = double(repaintClock.nsecsElapsed()) / 50.0 / 1e6;

    for (auto _ : state) {
        maindate = 1000.0;
        jumpdate();
        win->repaintMapNow();
        QApplication::processEvents();

        QElapsedTimer clock;
        PaintClock paints(clock), dates(clock);
        const MainWindowParts parts{*win};
        parts.mapCanvas->installEventFilter(&paints);
        // The date field paints once after every tick: the gaps between its paints are the ticks.
        parts.NewEditDate->installEventFilter(&dates);
        const std::int64_t wholeBefore = wholeMapRedraws();
        clock.start();
        win->timeCtlPress(98); // to the end, speed 8
        qint64 ticks = 0;
        while (win->evoTimer().running()) {
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
            ++ticks;
        }
        const double wall = double(clock.nsecsElapsed()) / 1e9;
        parts.mapCanvas->removeEventFilter(&paints);
        parts.NewEditDate->removeEventFilter(&dates);

        const auto longest = [&](const std::vector<qint64> &at) {
            qint64 gap = at.empty() ? clock.nsecsElapsed() : at.front();
            for (std::size_t i = 1; i < at.size(); ++i) gap = std::max(gap, at[i] - at[i - 1]);
            return gap;
        };
        const qint64 gap = longest(paints.at);
        // The years the longest gap spans: a long gap over quiet years is ticks without a change
        // to show, a short span with a long gap is slow steps.
        double gapYears = 0.0, gapEnd = 0.0;
        qint64 gapFrom = 0, gapTo = 0;
        for (std::size_t i = 1; i < paints.at.size(); ++i)
            if (paints.at[i] - paints.at[i - 1] == gap) {
                gapYears = paints.dates[i] - paints.dates[i - 1];
                gapEnd = paints.dates[i];
                gapFrom = paints.at[i - 1];
                gapTo = paints.at[i];
            }
        // What the longest gap is made of: the ticks that ended in it (a date field paint each)
        // and the longest of them.
        int gapTicks = 0;
        qint64 gapLongestTick = 0;
        for (std::size_t i = 1; i < dates.at.size(); ++i)
            if (dates.at[i] > gapFrom && dates.at[i] <= gapTo) {
                ++gapTicks;
                gapLongestTick = std::max(gapLongestTick, dates.at[i] - dates.at[i - 1]);
            }
        if (const char *slow = std::getenv("VARNHOLT_BENCH_SLOW_TICKS")) {
            const double over = std::atof(slow) > 0.0 ? std::atof(slow) : 30.0;
            for (std::size_t i = 1; i < dates.at.size(); ++i) {
                const double ms = double(dates.at[i] - dates.at[i - 1]) / 1e6;
                if (ms > over) std::fprintf(stderr, "tick ending %.1f: %.1f ms\n", dates.dates[i], ms);
            }
        }
        state.SetIterationTime(wall);
        state.counters["wall_s"] = wall;
        state.counters["bound_s"] = 10030.0 / 10.0 * 0.001;
        state.counters["repaints"] = double(paints.at.size());
        state.counters["max_gap_ms"] = double(gap) / 1e6;
        state.counters["max_gap_years"] = gapYears;
        state.counters["max_gap_end"] = gapEnd;
        state.counters["max_gap_ticks"] = gapTicks;
        state.counters["max_gap_tick_ms"] = double(gapLongestTick) / 1e6;
        state.counters["repaint_ms"] = repaintMs;
        state.counters["max_tick_ms"] = double(longest(dates.at)) / 1e6;
        state.counters["end_date"] = maindate;
        state.counters["whole_redraws"] = double(wholeMapRedraws() - wholeBefore);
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
    // An offscreen screen of 1920 x 1080, so that the window and its pictures have the size they
    // have on a common desktop.
    QTemporaryFile screens;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && screens.open()) {
        screens.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1920,
                          "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        screens.flush();
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens.fileName()).toUtf8());
    }
    QApplication app(argc, argv);
    desktop();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
