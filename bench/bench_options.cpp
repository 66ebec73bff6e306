// Speed of the options dialog on the large atlas: the query list filled with all places and cities
// (the rows alone, sorted, and through the dialog's list control), and the finest export of a
// 1920 x 1080 map canvas. Peak memory is the process's high-water mark after each benchmark.
#include "app/desktop.h"
#include "bench/large_atlas.h"
#include "evolution/rebuild.h"
#include "options/maindlg.h"
#include "options/mapexport.h"
#include "options/querylist.h"
#include "render/displaymap.h"
#include "render/view.h"
#include "services/services.h"
#include "store/state.h"
#include "tests/options/dialog_parts.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <memory>

using namespace varn2a;

namespace {

constexpr int kCanvasW = 1920, kCanvasH = 1080;

double peakMegabytes() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0; // kilobytes on Linux
}

bool atlasReady() {
    static const bool ready = [] {
        if (!varnbench::startLargeAtlas()) return false;
        // The map pictures of a screen whose map canvas is 1920 x 1080.
        openMapView(kCanvasW + 40, kCanvasH + 40, kCanvasW, kCanvasH);
        jumptodate();
        displaymap(p, true);
        NarrWinOpen = false;
        return true;
    }();
    return ready;
}

void BM_QueryRows_PlacesAndCities(benchmark::State &s) {
    if (!atlasReady()) return s.SkipWithError("no large atlas");
    std::size_t rows = 0;
    for (auto _ : s) {
        std::vector<QueryRow> r = queryRows(kQueryPlaces);
        sortQueryRows(r, kSortByName, false);
        rows = r.size();
        benchmark::DoNotOptimize(r.data());
    }
    s.counters["rows"] = double(rows);
    s.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_QueryRows_PlacesAndCities)->Unit(benchmark::kMillisecond);

void BM_FillQListBox_PlacesAndCities(benchmark::State &s) {
    if (!atlasReady()) return s.SkipWithError("no large atlas");
    MainDlg dlg;
    const MainDlgParts parts{dlg};
    parts.Qtype->setCurrentIndex(kQueryPlaces);
    for (auto _ : s) {
        dlg.Qtype_Change(); // fill, sort, select row 0
        benchmark::DoNotOptimize(parts.QListBox->count());
    }
    s.counters["rows"] = double(parts.QListBox->count());
    s.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_FillQListBox_PlacesAndCities)->Unit(benchmark::kMillisecond);

void BM_FinestExportPicture_1920x1080(benchmark::State &s) {
    if (!atlasReady()) return s.SkipWithError("no large atlas");
    scaleindex = 13;
    scale = scales[scaleindex];
    const ExportPlan plan = exportPlan(3, kCanvasW, kCanvasH);
    for (auto _ : s) {
        QImage pic = makeExportPicture(plan, exportCaption(maindate));
        benchmark::DoNotOptimize(pic.constBits());
    }
    s.counters["picture_MB"] = double(plan.width) * plan.height * 4 / (1024.0 * 1024.0);
    s.counters["peak_MB"] = peakMegabytes();
}
BENCHMARK(BM_FinestExportPicture_1920x1080)->Unit(benchmark::kMillisecond);

// The whole export to a PNG file: the picture, the screen map drawn again, the file written.
void BM_FinestExportToPng_1920x1080(benchmark::State &s) {
    if (!atlasReady()) return s.SkipWithError("no large atlas");
    scaleindex = 13;
    scale = scales[scaleindex];
    const QString path = QDir::temp().filePath(QStringLiteral("varnholt-bench-export.png"));
    services().chooseFile = [&](const QString &) { return path; };
    for (auto _ : s) benchmark::DoNotOptimize(saveMap(kExportFile, 3).width);
    s.counters["file_MB"] = double(QFileInfo(path).size()) / (1024.0 * 1024.0);
    s.counters["peak_MB"] = peakMegabytes();
    QFile::remove(path);
    resetServices();
}
BENCHMARK(BM_FinestExportToPng_1920x1080)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int qargc = 1;
    QApplication app(qargc, argv);
    desktop(); // made and installed as the seam and the routes, as the program does
    services().messageBox = [](std::string_view text) {
        std::fprintf(stderr, "message: %.*s\n", int(text.size()), text.data());
    };
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
