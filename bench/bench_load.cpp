// Start-up loading of the large generated atlas: the resource table, the text data and the map
// data, each with its time and the rate over the bytes it reads (in a warm process), and the
// start-up of a fresh process from reading the resources to the first full drawing done at
// 1920 x 1080 (several processes, medians).
#include "bench/large_atlas.h"

#include "evolution/rebuild.h"
#include "render/displaymap.h"
#include "render/view.h"
#include "store/startup.h"

#include "store/loaders.h"
#include "store/resources.h"
#include "store/seam.h"
#include "store/state.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>

#include <sys/resource.h>
#include <string>
#include <vector>

namespace {

using namespace varn2a;

std::int64_t tableBytes(bool text) {
    std::int64_t n = 0;
    for (const auto &[key, content] : cfilelist) {
        const bool lang = key.size() > 3 && key[2] == '\\' && key.rfind("im\\", 0) != 0;
        const bool history = key == "cnam1.txt" || key == "dnam1.txt" || key == "head1.txt" ||
                             key == "hta1.txt";
        const bool picture = key.rfind("im\\", 0) == 0;
        if (picture) continue;
        if (text == (lang || history)) n += static_cast<std::int64_t>(content.size());
    }
    return n;
}

bool prepare(benchmark::State &state) {
    const auto folder = varnbench::largeAtlasFolder();
    if (folder.empty()) {
        state.SkipWithError("the large atlas could not be made (build varnholt-atlasgen)");
        return false;
    }
    setResourceFolder(folder);
    return true;
}

void BM_FillCfileList(benchmark::State &state) {
    if (!prepare(state)) return;
    std::int64_t bytes = 0;
    for (auto _ : state) {
        cfilelist.clear();
        FillCfileList();
        bytes = 0;
        for (const auto &[key, content] : cfilelist) bytes += std::int64_t(content.size());
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["MB"] = double(bytes) / 1e6;
}

void BM_loadtextdata(benchmark::State &state) {
    if (!prepare(state)) return;
    for (auto _ : state) {
        state.PauseTiming();
        resetState(true);
        FillCfileList();
        LanguageTag = "en";
        state.ResumeTiming();
        loadtextdata();
    }
    state.SetBytesProcessed(state.iterations() * tableBytes(true) / 3); // one language of three
}

void BM_loadmapdata(benchmark::State &state) {
    if (!prepare(state)) return;
    for (auto _ : state) {
        state.PauseTiming();
        resetState(true);
        FillCfileList();
        grandom = std::make_shared<RandomGenerator>(1);
        varn2a::gamma = 0.7;
        state.ResumeTiming();
        loadmapdata();
    }
    state.SetBytesProcessed(state.iterations() * tableBytes(false));
}

// ---- Fresh-process start-up -------------------------------------------------------------------

constexpr const char *kChildFlag = "--startup-child";
constexpr int kW = 1920, kH = 1080;
constexpr int kProcesses = 7;

using Clock = std::chrono::steady_clock;
double msBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// Page faults of this process so far: on a virtual machine each first touch of a small page costs
// tens of microseconds, so the faults show where fresh memory costs time.
double minorFaults() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_minflt);
}

// CPU time of this process in milliseconds: on a shared machine the wall time also counts the
// waits for a core.
double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) * 1e-6;
}

// The child: the start-up the program runs (resources read, texts, map data), the view of the
// main window opened, the map of the opening date rebuilt and drawn whole. Prints the times of the
// phases in milliseconds on one line: read, texts, map, rebuild, drawing, total, the CPU time of
// the first drawing and of the whole, and the page faults from the start to the drawing done.
int startupChild() {
    const auto folder = varnbench::largeAtlasFolder();
    if (folder.empty()) return 2;
    int qargc = 1;
    char name[] = "bench_load";
    char *qargv[] = {name, nullptr};
    QGuiApplication app(qargc, qargv); // the names draw text, as in the program
    setResourceFolder(folder);
    Clock::time_point read, texts;
    const double faults0 = minorFaults();
    const double cpu0 = cpuMs();
    const auto t0 = Clock::now();
    try {
        StartupHooks hooks;
        hooks.random = std::make_shared<RandomGenerator>(1);
        hooks.readSettings = [&] {
            read = Clock::now();
            LanguageTag = "en";
        };
        hooks.showSplash = [&] { texts = Clock::now(); };
        startCore(hooks);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "start-up: %s\n", e.what());
        return 1;
    }
    const auto map = Clock::now();
    openMapView(kW, kH, kW - 40, kH - 40);
    jumptodate();
    const auto rebuilt = Clock::now();
    const double cpu1 = cpuMs();
    displaymap(p, true);
    const auto drawn = Clock::now();
    const double cpu2 = cpuMs();
    const double faults = minorFaults() - faults0;
    std::printf("%.3f %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.0f\n", msBetween(t0, read),
                msBetween(read, texts), msBetween(texts, map), msBetween(map, rebuilt),
                msBetween(rebuilt, drawn), msBetween(t0, drawn), cpu2 - cpu1, cpu2 - cpu0, faults);
    return 0;
}

std::string selfPath;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Runs the child in kProcesses fresh processes, one after the other; the time is the median of
// the children's totals, the counters the medians of each phase and of the whole process (start
// of the program to its end, as the parent sees it).
void BM_StartupFreshProcess(benchmark::State &state) {
    if (!prepare(state)) return;
    for (auto _ : state) {
        std::vector<double> phase[9], process;
        for (int k = 0; k < kProcesses; ++k) {
            const std::string cmd = "QT_QPA_PLATFORM=offscreen '" + selfPath + "' " + kChildFlag;
            const auto t0 = Clock::now();
            FILE *out = popen(cmd.c_str(), "r");
            if (!out) {
                state.SkipWithError("could not start a child process");
                return;
            }
            double v[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
            const int got = std::fscanf(out, "%lf %lf %lf %lf %lf %lf %lf %lf %lf", &v[0], &v[1],
                                        &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8]);
            const int rc = pclose(out);
            process.push_back(msBetween(t0, Clock::now()));
            if (got != 9 || rc != 0) {
                state.SkipWithError("a child process failed");
                return;
            }
            for (int i = 0; i < 9; ++i) phase[i].push_back(v[i]);
        }
        state.SetIterationTime(median(phase[5]) / 1e3);
        state.counters["read_ms"] = median(phase[0]);
        state.counters["texts_ms"] = median(phase[1]);
        state.counters["map_ms"] = median(phase[2]);
        state.counters["rebuild_ms"] = median(phase[3]);
        state.counters["first_drawing_ms"] = median(phase[4]);
        state.counters["to_drawing_ms"] = median(phase[5]);
        state.counters["first_drawing_cpu_ms"] = median(phase[6]);
        state.counters["to_drawing_cpu_ms"] = median(phase[7]);
        state.counters["to_drawing_faults"] = median(phase[8]);
        state.counters["process_ms"] = median(process);
        state.counters["processes"] = kProcesses;
    }
}

} // namespace

BENCHMARK(BM_FillCfileList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_loadtextdata)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_loadmapdata)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupFreshProcess)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    if (argc > 1 && std::strcmp(argv[1], kChildFlag) == 0) return startupChild();
    selfPath = std::filesystem::canonical("/proc/self/exe").string();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
