// Speed of the one-tenth step on the large generated atlas at 1920 x 1080: every step of a century
// forward and back (median, 95th percentile and maximum over all steps and over the steps that
// have tokens, and the share of the copy of p1 onto p with the names), and steps whose slot lists
// many dirty zones.
//
// The large atlas is read from Resources-large beside bin/, made first when it is missing.
#include "bench/large_atlas.h"
#include "evolution/rebuild.h"
#include "evolution/step.h"
#include "render/displaymap.h"
#include "render/view.h"
#include "store/failure.h"
#include "store/resources.h"
#include "store/startup.h"
#include "store/state.h"
#include "store/tokens.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

using namespace varn2a;

namespace {

constexpr int kW = 1920, kH = 1080;
constexpr Integer kCentury = 1000; // tenths

bool loadLargeAtlas() {
    if (!varnbench::startLargeAtlas()) return false;
    openMapView(kW, kH, kW - 40, kH - 40);
    NarrWinOpen = false;
    return true;
}

bool atlas() {
    static const bool loaded = loadLargeAtlas();
    return loaded;
}

// The first year of the century whose tenths hold the most change tokens.
Integer busiestCentury() {
    static Integer best = -1;
    if (best >= 0) return best;
    Integer bestTokens = -1;
    for (Integer start = dateCodeOf(mindate); start + kCentury <= dateCodeOf(maxdate);
         start += 100) {
        Integer n = 0;
        for (Integer code = start + 1; code <= start + kCentury; ++code)
            forEachChange(DChanges[slotOf(code)], [&](const ChangeToken &) { ++n; });
        if (n > bestTokens) {
            bestTokens = n;
            best = start;
        }
    }
    return best;
}

// The map of a date drawn whole, as a jump leaves it.
void jumpTo(Integer dateCode) {
    maindate = double(dateCode) / 10.0;
    jumptodate();
    displaymap(p, true);
}

double percentile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    const std::size_t i = std::min(v.size() - 1, std::size_t(q * double(v.size() - 1) + 0.5));
    return v[i];
}

void stepCentury(benchmark::State &state, bool forward) {
    if (!atlas()) {
        state.SkipWithError("no large atlas (build varnholt-atlasgen)");
        return;
    }
    const Integer first = busiestCentury();
    jumpTo(forward ? first : first + kCentury);
    std::vector<double> ms, busy;
    double total = 0, compose = 0, redraw = 0;
    Integer tokens = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        maindate += forward ? 0.1 : -0.1;
        timeforward = forward;
        gotodate();
        const double s =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(s);
        ms.push_back(s * 1e3);
        if (lastStepTimes().tokenCount > 0) busy.push_back(s * 1e3);
        total += s;
        compose += lastStepTimes().compose;
        redraw += lastStepTimes().redraw;
        tokens += lastStepTimes().tokenCount;
    }
    state.counters["median_ms"] = percentile(ms, 0.5);
    state.counters["p95_ms"] = percentile(ms, 0.95);
    state.counters["max_ms"] = percentile(ms, 1.0);
    if (!busy.empty()) {
        state.counters["busy_steps"] = double(busy.size());
        state.counters["busy_median_ms"] = percentile(busy, 0.5);
        state.counters["busy_p95_ms"] = percentile(busy, 0.95);
    }
    state.counters["compose_share"] = compose / total;
    state.counters["redraw_share"] = redraw / total;
    state.counters["tokens_per_step"] = double(tokens) / double(ms.size());
    state.counters["from_year"] = double(first) / 10.0;
}

void BM_StepCenturyForward(benchmark::State &s) { stepCentury(s, true); }
void BM_StepCenturyBackward(benchmark::State &s) { stepCentury(s, false); }
BENCHMARK(BM_StepCenturyForward)
    ->Iterations(kCentury)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepCenturyBackward)
    ->Iterations(kCentury)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// One step whose slot lists n dirty zones: n borders on the picture, spread over it, that thin
// from thick (each a zone; the map's areas stay as they are) or that end (each a zone; areas of
// different colours then meet, which valid data avoids, so the seam repair refills them). The
// step back, which undoes the slot, is not timed.
void manyZones(benchmark::State &state, bool ending) {
    if (!atlas()) {
        state.SkipWithError("no large atlas (build varnholt-atlasgen)");
        return;
    }
    const Integer n = state.range(0);
    const Integer date = busiestCentury() + kCentury / 2;
    jumpTo(date);
    std::vector<Integer> chosen;
    for (Integer k = 1; k <= NActiveBdrs; ++k) {
        const zonetype &b = *ActiveBzone[k];
        if (screenx(b.x1) >= 0 && screeny(b.y1) >= 0 && screenx(b.x2) < kW &&
            screeny(b.y2) < kH && (ending || ActiveBdr[k] < 0))
            chosen.push_back(ActiveBdr[k]);
    }
    if (Integer(chosen.size()) < n) {
        state.SkipWithError("too few borders on the picture");
        return;
    }
    std::string slot;
    const double stride = double(chosen.size()) / double(n);
    for (Integer i = 0; i < n; ++i) {
        const Integer id = chosen[std::size_t(double(i) * stride)];
        slot.append(!ending ? "bd" : id < 0 ? "bk" : "bo");
        slot.append(std::to_string(id < 0 ? -id : id)).append(" ");
    }
    std::string &target = DChanges[slotOf(date + 1)];
    const std::string kept = target;
    target = slot;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        maindate += 0.1;
        timeforward = true;
        gotodate();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        maindate -= 0.1;
        timeforward = false;
        gotodate();
    }
    target = kept;
    state.counters["zones"] = double(n);
}
void BM_StepManyZones(benchmark::State &s) { manyZones(s, false); }
void BM_StepManyBordersEnding(benchmark::State &s) { manyZones(s, true); }
BENCHMARK(BM_StepManyZones)
    ->Arg(1)
    ->Arg(100)
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepManyBordersEnding)
    ->Arg(1)
    ->Arg(100)
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qargc = 1;
    QGuiApplication app(qargc, argv); // the names layer draws text
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
