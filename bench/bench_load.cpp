// Start-up loading of the large generated atlas: the resource table, the text data and the map
// data, each with its time and the rate over the bytes it reads.
#include "bench/large_atlas.h"

#include "store/loaders.h"
#include "store/resources.h"
#include "store/seam.h"
#include "store/state.h"

#include <benchmark/benchmark.h>

#include <cstdio>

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

} // namespace

BENCHMARK(BM_FillCfileList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_loadtextdata)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_loadmapdata)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
