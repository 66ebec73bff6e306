// varnholt-render: draws the map of a date and a view from a resource folder into a PNG file.
//
//   varnholt-render [--resources DIR] [--date 1500.0] [--x0 10500] [--y0 12000]
//                   [--zoom 13 | --scale 0.064] [--size 1920x1080] [--scheme 0] [--lang en]
//                   [--no-names] [--steps-to 1520.0] [--out map.png]
//
// Defaults are the program's: the Resources folder beside bin/, the view and date of its start
// (x0 10500, y0 12000, date 1830.9, zoom step 13, colour scheme 0, language "de"). With
// --steps-to the start date is drawn whole and the map is then moved to the given date by
// one-tenth steps, as the time animation moves it; the picture shown after the last step is
// written.
#include "tools/common/atlastool.h"

#include "evolution/rebuild.h"
#include "evolution/step.h"
#include "render/colorscheme.h"
#include "render/displaymap.h"
#include "render/view.h"
#include "store/datafile.h"
#include "store/failure.h"
#include "store/output.h"
#include "store/resources.h"
#include "store/seam.h"
#include "store/startup.h"
#include "store/state.h"
#include "store/text.h"

#include <QByteArray>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

using namespace varn2a;

namespace {

struct Options {
    std::optional<std::filesystem::path> resources;
    std::optional<double> date, x, y, scaleValue, stepsTo;
    std::optional<int> zoom;
    int width = 1920, height = 1080;
    int scheme = 0;
    std::optional<std::string> lang;
    bool names = true;
    std::string out = "map.png";
};

void usage(std::ostream &o) {
    o << "usage: varnholt-render [--resources DIR] [--date YEAR] [--x0 X] [--y0 Y]\n"
         "                       [--zoom STEP | --scale PIXELS_PER_UNIT] [--size WxH]\n"
         "                       [--scheme 0|1|2|3|4|5] [--lang en|de|el] [--no-names]\n"
         "                       [--steps-to YEAR] [--out FILE.png]\n";
}

// A finite number within lo..hi (never nan or inf); false, with the range in the message, else.
bool numberIn(std::string_view option, std::string_view s, double lo, double hi, double &out) {
    double v = 0;
    if (varntool::number(s, v) && std::isfinite(v) && v >= lo && v <= hi) {
        out = v;
        return true;
    }
    std::cerr << "varnholt-render: " << option << " takes a number from " << lo << " to " << hi
              << "\n";
    return false;
}

// The first and last date of the atlas (mindate, maxdate after the start).
constexpr double kFirstYear = 1000.0;
constexpr double kLastYear = 2003.0;

// Writes the picture all or nothing: a failure (a full disk) leaves whatever was at path before.
// A device or pipe at path (/dev/stdout) is written into, never replaced; a folder is refused.
bool savePicture(const QImage &img, const std::string &path) {
    QByteArray png;
    const std::string encodeError = encodePng(img, png);
    if (!encodeError.empty()) {
        std::cerr << "varnholt-render: cannot encode the picture: " << encodeError << "\n";
        return false;
    }
    const std::string error = writeOutput(path, png);
    if (!error.empty()) {
        std::cerr << "varnholt-render: cannot write " << path << ": " << error << "\n";
        return false;
    }
    return true;
}

// Whether path is this program's standard output (--out /dev/stdout): the summary line then goes
// to the error stream, so that only the picture reaches the output.
bool isStandardOutput(const std::string &path) {
    struct stat out {}, st {};
    return ::fstat(STDOUT_FILENO, &out) == 0 && ::stat(path.c_str(), &st) == 0 &&
           out.st_dev == st.st_dev && out.st_ino == st.st_ino;
}

// Parses argv into o; false (with a message) on a bad or unknown argument.
bool parse(int argc, char **argv, Options &o) {
    fillScales(); // the range of --scale
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--help" || a == "-h") {
            usage(std::cout);
            std::exit(0);
        }
        if (a == "--no-names") {
            o.names = false;
            continue;
        }
        if (i + 1 >= argc) {
            std::cerr << "varnholt-render: " << a << " needs a value\n";
            return false;
        }
        const std::string_view v = argv[++i];
        double d = 0;
        int n = 0;
        bool ok = true;
        // The ranges the program itself uses: the dates of the atlas, the map units the loaders
        // accept, the zoom table's scales.
        const double unit = double(kMaxMapUnit);
        if (a == "--resources") o.resources = std::filesystem::path(std::string(v));
        else if (a == "--date") ok = numberIn(a, v, kFirstYear, kLastYear, d) && (o.date = d, true);
        else if (a == "--x0") ok = numberIn(a, v, -unit, unit, d) && (o.x = d, true);
        else if (a == "--y0") ok = numberIn(a, v, -unit, unit, d) && (o.y = d, true);
        else if (a == "--scale")
            ok = numberIn(a, v, scales[30], scales[1], d) && (o.scaleValue = d, true);
        else if (a == "--zoom") ok = varntool::number(v, n) && n >= 1 && n <= 30 && (o.zoom = n, true);
        else if (a == "--scheme") ok = varntool::number(v, n) && n >= 0 && n <= 5 && (o.scheme = n, true);
        else if (a == "--steps-to")
            ok = numberIn(a, v, kFirstYear, kLastYear, d) && (o.stepsTo = d, true);
        else if (a == "--lang") {
            ok = v == "en" || v == "de" || v == "el";
            if (ok) o.lang.emplace(v.data(), v.size());
        }
        else if (a == "--out") o.out = std::string(v);
        else if (a == "--size") ok = varntool::pictureSize(v, 16384, o.width, o.height);
        else {
            std::cerr << "varnholt-render: unknown option " << a << "\n";
            return false;
        }
        if (!ok) {
            std::cerr << "varnholt-render: bad value for " << a << ": " << v << "\n";
            return false;
        }
    }
    if (o.zoom && o.scaleValue) {
        std::cerr << "varnholt-render: give --zoom or --scale, not both\n";
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv) {
    Options o;
    if (!parse(argc, argv, o)) {
        usage(std::cerr);
        return 2;
    }
    const varntool::ToolRun run("varnholt-render", argv[0], o.resources);
    {
        std::error_code ec;
        const auto st = std::filesystem::status(resourceFolder(), ec);
        if (st.type() == std::filesystem::file_type::not_found || !std::filesystem::is_directory(st)) {
            std::cerr << "varnholt-render: no resource folder at " << resourceFolder();
            if (ec && st.type() != std::filesystem::file_type::not_found)
                std::cerr << ": " << ec.message();
            std::cerr << "\n";
            return 1;
        }
    }
    const auto t0 = std::chrono::steady_clock::now();
    if (!varntool::startAtlas("varnholt-render", [&] {
            if (o.lang) LanguageTag = *o.lang;
        }))
        return 1;
    const auto t1 = std::chrono::steady_clock::now();

    if (o.zoom) scaleindex = *o.zoom;
    openMapView(o.width, o.height, o.width, o.height);
    NarrWinOpen = false;
    if (o.scaleValue) scale = *o.scaleValue;
    if (o.x) x0 = *o.x;
    if (o.y) varn2a::y0 = *o.y;
    if (o.date) maindate = *o.date;
    if (!o.names) countrynameson = citieson = false;
    useColorScheme(o.scheme);

    Integer steps = 0;
    try {
        jumptodate();
        displaymap(p, true);
        if (o.stepsTo) {
            const Integer target =
                dateCodeOf(std::clamp(*o.stepsTo, mindate, maxdate));
            while (dateCodeOf(maindate) != target) {
                timeforward = dateCodeOf(maindate) < target;
                maindate += timeforward ? 0.1 : -0.1;
                gotodate();
                ++steps;
            }
        }
    } catch (const AtlasFailure &f) {
        std::cerr << "varnholt-render: " << f.what() << "\n";
        return 1;
    }
    const auto t2 = std::chrono::steady_clock::now();
    FILE *summary = isStandardOutput(o.out) ? stderr : stdout;
    if (!savePicture(p, o.out)) return 1;
    const auto ms = [](auto a, auto b) {
        return std::chrono::duration<double, std::milli>(b - a).count();
    };
    std::fprintf(summary,
                 "%s: %.1f at (%.0f, %.0f), scale %g, %dx%d, scheme %d: %lld borders, %lld regions; "
                 "load %.0f ms, rebuild and drawing %.0f ms",
                 o.out.c_str(), maindate, x0, varn2a::y0, scale, o.width, o.height, o.scheme,
                 static_cast<long long>(NActiveBdrs), static_cast<long long>(NActivePts),
                 ms(t0, t1), ms(t1, t2));
    if (o.stepsTo) std::fprintf(summary, " (%lld one-tenth steps)", static_cast<long long>(steps));
    std::fprintf(summary, "\n");
    return 0;
}
