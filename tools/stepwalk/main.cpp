// varnholt-stepwalk: walks the map through one-tenth steps, as the time animation moves it, and
// compares the stepped picture with a fresh full drawing of the same date after every step (or
// every n-th).
//
//   varnholt-stepwalk [--resources DIR] [--from 1000.0] [--to 2003.0] [--back]
//                     [--zooms 7,10,13,16] [--x0 10500] [--y0 12000] [--size 1280x800]
//                     [--every 1] [--max-pocket 4] [--max-patch 4] [--dump DIR]
//                     [--hashes FILE] [--hashes-only] [--check FROM,TO]
//
// For each zoom the start date is drawn whole, then the map steps to the end date (and with
// --back to the start date again). A step is bad when a four-neighbour patch of differing pixels
// is larger than --max-pocket pixels where no seed of the fresh drawing reaches it, or larger than
// --max-patch pixels elsewhere (a recoloured area). Bad steps are listed; the exit status is 1
// when there was one. With VARNHOLT_STEPWALK_TOKENS set, the change tokens of each listed step
// are shown too. --dump writes the pictures of each bad step into DIR (before the step, after it,
// the fresh drawing and the base map); --hashes writes one line per compared step (zoom, date,
// a hash of the stepped picture, good or bad, the number of pixels that differ), so that two
// builds can be told apart step by step.
// --hashes-only makes no full drawings: it writes a line for every step (zoom, date, a hash of the
// stepped picture and one of the displayed map), which is quick enough to compare two builds over
// the whole range.
// --check compares only the steps onto dates from FROM to TO (both included; --every counts those
// steps alone): the walk still starts at --from, since what a step leaves depends on the steps
// before it.
#include "tools/common/atlastool.h"
#include "tools/stepwalk/stepdiff.h"

#include "evolution/rebuild.h"
#include "evolution/step.h"
#include "render/displaymap.h"
#include "render/localrefresh.h"
#include "render/names.h"
#include "render/view.h"
#include "store/failure.h"
#include "store/resources.h"
#include "store/seam.h"
#include "store/startup.h"
#include "store/state.h"
#include "store/tokens.h"


#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace varn2a;

namespace {

struct Options {
    std::optional<std::filesystem::path> resources;
    double from = 1000.0, to = 2003.0;
    bool back = false;
    std::vector<int> zooms{7, 10, 13, 16};
    double x = 10500, y = 12000;
    int width = 1280, height = 800;
    int every = 1;
    int maxPocket = 4; // seedless patch
    int maxPatch = 4;  // patch that is not seedless
    std::optional<std::string> dump, hashes;
    bool hashesOnly = false;
    Integer checkFrom = 0, checkTo = 99999; // date codes of the compared steps
};

using varntool::number;

// "FROM,TO": two dates, FROM not after TO.
bool checkRange(std::string_view v, Options &o) {
    const std::size_t comma = v.find(',');
    double from = 0, to = 0;
    if (comma == std::string_view::npos || !number(v.substr(0, comma), from) ||
        !number(v.substr(comma + 1), to) || !(from >= 1000.0 && from <= to && to <= 2003.0))
        return false;
    o.checkFrom = dateCodeOf(from);
    o.checkTo = dateCodeOf(to);
    return true;
}

bool parse(int argc, char **argv, Options &o) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--back") {
            o.back = true;
            continue;
        }
        if (a == "--hashes-only") {
            o.hashesOnly = true;
            continue;
        }
        if (i + 1 >= argc) return false;
        const std::string_view v = argv[++i];
        bool ok = true;
        if (a == "--resources") o.resources = std::filesystem::path(std::string(v));
        else if (a == "--from") ok = number(v, o.from) && o.from >= 1000.0 && o.from <= 2003.0;
        else if (a == "--to") ok = number(v, o.to) && o.to >= 1000.0 && o.to <= 2003.0;
        else if (a == "--x0") ok = number(v, o.x);
        else if (a == "--y0") ok = number(v, o.y);
        else if (a == "--every") ok = number(v, o.every) && o.every >= 1;
        else if (a == "--max-pocket") ok = number(v, o.maxPocket) && o.maxPocket >= 0;
        else if (a == "--max-patch") ok = number(v, o.maxPatch) && o.maxPatch >= 0;
        else if (a == "--dump") o.dump = std::string(v);
        else if (a == "--hashes") o.hashes = std::string(v);
        else if (a == "--check") ok = checkRange(v, o);
        else if (a == "--size") ok = varntool::pictureSize(v, 8192, o.width, o.height);
        else if (a == "--zooms") {
            o.zooms.clear();
            std::size_t start = 0;
            while (ok && start <= v.size()) {
                const std::size_t comma = std::min(v.find(',', start), v.size());
                int z = 0;
                ok = number(v.substr(start, comma - start), z) && z >= 1 && z <= 30;
                o.zooms.push_back(z);
                start = comma + 1;
            }
        } else {
            ok = false;
        }
        if (!ok) {
            std::cerr << "varnholt-stepwalk: bad option " << a << " " << v << "\n";
            return false;
        }
    }
    return true;
}

// The p1 of a fresh full drawing; the pictures are left as they were.
QImage freshP1() {
    const QImage keepP = p.copy(), keepP1 = p1.copy(), keepP2 = p2.copy();
    displaymap(p, true);
    QImage fresh = p1.copy();
    p = keepP;
    p1 = keepP1;
    p2 = keepP2;
    return fresh;
}

struct Totals {
    long steps = 0, inRange = 0, compared = 0, bad = 0;
    int largestWrong = 0, largestSeedless = 0;
    FILE *hashes = nullptr;
};

// FNV-1a over the picture's pixels.
std::uint64_t pictureHash(const QImage &img) {
    std::uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < img.height(); ++y) {
        const auto *row = img.constScanLine(y);
        for (qsizetype i = 0; i < img.bytesPerLine(); ++i) {
            h ^= row[i];
            h *= 1099511628211ull;
        }
    }
    return h;
}

// FNV-1a over the picture's pixels taken as whole words: four times quicker, for a hash of every
// step.
std::uint64_t quickHash(const QImage &img) {
    std::uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < img.height(); ++y) {
        const auto *row = reinterpret_cast<const std::uint32_t *>(img.constScanLine(y));
        for (int i = 0; i < img.width(); ++i) {
            h ^= row[i];
            h *= 1099511628211ull;
        }
    }
    return h;
}

void savePictures(const std::string &dir, int zoom, const QImage &before, const QImage &fresh) {
    const std::string stem =
        dir + "/z" + std::to_string(zoom) + "-" + std::to_string(dateCodeOf(maindate));
    before.save(QString::fromStdString(stem + "-before.png"));
    p1.save(QString::fromStdString(stem + "-stepped.png"));
    fresh.save(QString::fromStdString(stem + "-fresh.png"));
    p2.save(QString::fromStdString(stem + "-base.png"));
}

void walk(const Options &o, int zoom, Totals &t) {
    scaleindex = zoom;
    openMapView(o.width + 40, o.height + 40, o.width, o.height);
    NarrWinOpen = false;
    x0 = o.x;
    varn2a::y0 = o.y;
    maindate = o.from;
    jumptodate();
    displaymap(p, true);
    const auto stepTo = [&](double target) {
        const Integer goal = dateCodeOf(target);
        while (dateCodeOf(maindate) != goal) {
            timeforward = dateCodeOf(maindate) < goal;
            maindate += timeforward ? 0.1 : -0.1;
            const std::int64_t whole = wholeMapRedraws();
            const QImage before = o.dump ? p1.copy() : QImage();
            gotodate();
            if (wholeMapRedraws() != whole)
                std::printf("zoom %d, %s to %.1f: the map was drawn whole\n", zoom,
                            timeforward ? "forward" : "backward", maindate);
            ++t.steps;
            if (o.hashesOnly) {
                std::fprintf(t.hashes, "%d %.1f %016llx %016llx\n", zoom, maindate,
                             static_cast<unsigned long long>(quickHash(p1)),
                             static_cast<unsigned long long>(quickHash(p)));
                continue;
            }
            const Integer code = dateCodeOf(maindate);
            if (code < o.checkFrom || code > o.checkTo || ++t.inRange % o.every != 0) continue;
            ++t.compared;
            const QImage fresh = freshP1();
            const varntest::StepDifferences d(p1, fresh, p2);
            t.largestWrong = std::max(t.largestWrong, d.largestWrong);
            t.largestSeedless = std::max(t.largestSeedless, d.largestSeedless);
            // The displayed map: p1 with the names.
            int shown = 0;
            if (lastStepTimes().changed) {
                QImage composed = p1.copy();
                displaymaptext(composed, false);
                shown = varntest::pictureDiff(p, composed).count;
            }
            const bool good =
                d.largestWrong <= o.maxPatch && d.largestSeedless <= o.maxPocket && shown == 0;
            if (t.hashes)
                std::fprintf(t.hashes, "%d %.1f %016llx %s %d\n", zoom, maindate,
                             static_cast<unsigned long long>(pictureHash(p1)), good ? "good" : "bad",
                             d.seedless + d.seam + d.other);
            if (good) continue;
            if (std::getenv("VARNHOLT_STEPWALK_TOKENS"))
                std::printf("  tokens: %s\n", DChanges[slotOf(stepDateCode())].substr(0, 400).c_str());
            ++t.bad;
            if (o.dump) savePictures(*o.dump, zoom, before, fresh);
            std::printf("zoom %d, %s to %.1f: %d seedless (largest %d), %d seam, %d other; "
                        "largest patch not seedless %d px at (%d, %d); displayed map %d px off\n",
                        zoom, timeforward ? "forward" : "backward", maindate, d.seedless,
                        d.largestSeedless, d.seam, d.other, d.largestWrong, d.wrongX, d.wrongY,
                        shown);
            std::fflush(stdout);
        }
    };
    stepTo(o.to);
    if (o.back) stepTo(o.from);
}

} // namespace

int main(int argc, char **argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        std::cerr << "usage: varnholt-stepwalk [--resources DIR] [--from YEAR] [--to YEAR] [--back]\n"
                     "       [--zooms Z,Z,...] [--x0 X] [--y0 Y] [--size WxH] [--every N]\n"
                     "       [--max-pocket PIXELS] [--max-patch PIXELS] [--dump DIR]\n"
                     "       [--hashes FILE] [--hashes-only] [--check FROM,TO]\n";
        return 2;
    }
    const varntool::ToolRun run("varnholt-stepwalk", argv[0], o.resources);
    Totals t;
    if (o.hashesOnly && !o.hashes) {
        std::cerr << "varnholt-stepwalk: --hashes-only needs --hashes FILE\n";
        return 2;
    }
    if (o.hashes && !(t.hashes = std::fopen(o.hashes->c_str(), "w"))) {
        std::cerr << "varnholt-stepwalk: cannot write " << *o.hashes << "\n";
        return 2;
    }
    if (!varntool::startAtlas("varnholt-stepwalk", [] { LanguageTag = "en"; })) return 2;
    try {
        for (const int zoom : o.zooms) walk(o, zoom, t);
    } catch (const AtlasFailure &f) {
        std::cerr << "varnholt-stepwalk: " << f.what() << "\n";
        return 2;
    }
    std::printf("%ld steps, %ld compared, %ld bad; largest patch not seedless %d px, largest "
                "seedless patch %d px; %lld steps drew the map whole\n",
                t.steps, t.compared, t.bad, t.largestWrong, t.largestSeedless,
                static_cast<long long>(wholeMapRedraws()));
    if (t.hashes) std::fclose(t.hashes);
    return t.bad > 0 ? 1 : 0;
}
