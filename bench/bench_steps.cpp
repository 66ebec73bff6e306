// Speed of the one-tenth step on the large generated atlas at 1920 x 1080: every step of a century
// forward and back (median, 95th percentile and maximum over the steps that change the picture,
// which a user waits for, apart from the quiet ones, and the share of the copy of p1 onto p with
// the names), the first steps after a fresh start, and steps whose slot lists many dirty zones.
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
#include "store/text.h"
#include "store/tokens.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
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

// CPU time of this thread in seconds: the machine may be shared, and the wall time then counts
// the waits for a core too.
double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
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
    std::vector<double> ms, changing, changingCpu, quiet;
    double total = 0, compose = 0, redraw = 0;
    Integer tokens = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const double c0 = threadSeconds();
        maindate += forward ? 0.1 : -0.1;
        timeforward = forward;
        gotodate();
        const double s =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (lastStepTimes().changed) changingCpu.push_back((threadSeconds() - c0) * 1e3);
        if (std::getenv("VARNHOLT_BENCH_TRACE"))
            std::fprintf(stderr, "%.1f %d tokens %lld: %.3f ms (tokens %.3f redraw %.3f compose %.3f)\n",
                         maindate, int(lastStepTimes().changed),
                         static_cast<long long>(lastStepTimes().tokenCount), s * 1e3,
                         lastStepTimes().tokens * 1e3, lastStepTimes().redraw * 1e3,
                         lastStepTimes().compose * 1e3);
        state.SetIterationTime(s);
        ms.push_back(s * 1e3);
        (lastStepTimes().changed ? changing : quiet).push_back(s * 1e3);
        total += s;
        compose += lastStepTimes().compose;
        redraw += lastStepTimes().redraw;
        tokens += lastStepTimes().tokenCount;
    }
    state.counters["all_median_ms"] = percentile(ms, 0.5);
    if (!changing.empty()) {
        state.counters["changing_steps"] = double(changing.size());
        state.counters["changing_median_ms"] = percentile(changing, 0.5);
        state.counters["changing_p95_ms"] = percentile(changing, 0.95);
        state.counters["changing_max_ms"] = percentile(changing, 1.0);
        state.counters["changing_cpu_median_ms"] = percentile(changingCpu, 0.5);
        state.counters["changing_cpu_p95_ms"] = percentile(changingCpu, 0.95);
    }
    if (!quiet.empty()) {
        state.counters["quiet_median_ms"] = percentile(quiet, 0.5);
        state.counters["quiet_p95_ms"] = percentile(quiet, 0.95);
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

// The first steps after a start, each round in a fresh process: the large atlas loaded, the
// busiest century's first date drawn whole, then one-tenth steps forward. Times the very first
// step and the first one that changes the picture (the steps between them included in neither);
// medians over the processes.
constexpr const char *kFirstStepsChild = "--first-steps-child";
constexpr int kFirstStepProcesses = 5;
std::string selfPath;

// The child: prints the two times in milliseconds on one line.
int firstStepsChild() {
    if (!loadLargeAtlas()) return 2;
    jumpTo(busiestCentury());
    double firstMs = -1, changingMs = -1;
    for (int i = 0; i < 200 && changingMs < 0; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        maindate += 0.1;
        timeforward = true;
        gotodate();
        const double ms =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() * 1e3;
        if (std::getenv("VARNHOLT_BENCH_TRACE"))
            std::fprintf(stderr, "first steps: %.3f ms (tokens %.3f redraw %.3f compose %.3f)\n",
                         ms, lastStepTimes().tokens * 1e3, lastStepTimes().redraw * 1e3,
                         lastStepTimes().compose * 1e3);
        if (firstMs < 0) firstMs = ms;
        if (lastStepTimes().changed) changingMs = ms;
    }
    std::printf("%.4f %.4f\n", firstMs, changingMs);
    return 0;
}

void BM_FirstStepAfterStart(benchmark::State &state) {
    if (varnbench::largeAtlasFolder().empty()) {
        state.SkipWithError("no large atlas (build varnholt-atlasgen)");
        return;
    }
    std::vector<double> first, firstChanging;
    for (auto _ : state) {
        for (int k = 0; k < kFirstStepProcesses; ++k) {
            const std::string cmd =
                "QT_QPA_PLATFORM=offscreen '" + selfPath + "' " + kFirstStepsChild;
            FILE *out = popen(cmd.c_str(), "r");
            double v[2] = {-1, -1};
            const int got = out ? std::fscanf(out, "%lf %lf", &v[0], &v[1]) : 0;
            const int rc = out ? pclose(out) : -1;
            if (got != 2 || rc != 0) {
                state.SkipWithError("a child process failed");
                return;
            }
            first.push_back(v[0]);
            if (v[1] >= 0) firstChanging.push_back(v[1]);
        }
        state.SetIterationTime(percentile(first, 0.5) / 1e3);
    }
    state.counters["first_ms"] = percentile(first, 0.5);
    if (!firstChanging.empty())
        state.counters["first_changing_ms"] = percentile(firstChanging, 0.5);
    state.counters["processes"] = double(first.size());
}
BENCHMARK(BM_FirstStepAfterStart)
    ->Iterations(1)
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
        const zonetype &b = *std::as_const(ActiveBzone)[k];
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
    if (argc > 1 && std::strcmp(argv[1], kFirstStepsChild) == 0) return firstStepsChild();
    selfPath = std::filesystem::canonical("/proc/self/exe").string();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
