// varnholt-atlasgen --size default|large|small --seed N --out RESOURCES_DIR [--check | --check-scale S]
// Writes a complete resource folder: every data file scrambled at its place, the compass-rose
// pictures plain. The same size and seed always give the same bytes. With --check the folder is
// read back and every history and area is verified (on a raster of S pixels a map unit with
// --check-scale, else of about 20 pixels a border).
#include "atlas.h"
#include "checker.h"

#include <QGuiApplication>

#include <chrono>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

namespace {

int usage() {
    std::cerr << "usage: varnholt-atlasgen --size default|large|small --seed N --out RESOURCES_DIR"
                 " [--check | --check-scale S]\n";
    return 2;
}

} // namespace

int main(int argc, char **argv) {
    atlasgen::AtlasSize size = atlasgen::AtlasSize::Default;
    std::uint64_t seed = 1;
    std::string out;
    bool check = false;
    atlasgen::CheckOptions checkOptions;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--size" && hasValue) {
            if (!atlasgen::parseAtlasSize(argv[++i], size)) return usage();
        } else if (arg == "--seed" && hasValue) {
            char *end = nullptr;
            seed = std::strtoull(argv[++i], &end, 10);
            if (!end || *end) return usage();
        } else if (arg == "--out" && hasValue) {
            out = argv[++i];
        } else if (arg == "--check") {
            check = true;
        } else if (arg == "--check-scale" && hasValue) {
            check = true;
            checkOptions.scale = std::strtod(argv[++i], nullptr);
        } else {
            return usage();
        }
    }
    if (out.empty()) return usage();

    // Pictures with text need the GUI library, not a screen.
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        const auto start = std::chrono::steady_clock::now();
        const atlasgen::Atlas atlas = atlasgen::generateAtlas(size, seed);
        atlasgen::writeAtlas(atlas, out);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::cout << "atlas written to " << out << " in " << seconds << " s\n"
                  << atlasgen::describe(atlas.stats);
        if (check) {
            const atlasgen::CheckResult result = atlasgen::checkAtlas(atlasgen::readResourceFolder(out), checkOptions);
            std::cout << atlasgen::describe(result);
            if (!result.ok()) return 1;
        }
    } catch (const std::exception &e) {
        std::cerr << "varnholt-atlasgen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
