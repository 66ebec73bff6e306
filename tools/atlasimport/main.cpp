// varnholt-atlasimport [--data DATA_DIR] --out RESOURCES_DIR [--cells FILE] [--check | --check-scale S]
// Writes the real atlas, made from the committed sources of DATA_DIR (tools/atlasimport/data by
// default), as a complete resource folder; the same sources always give the same bytes. With
// --check the folder is read back and verified by the atlas checker. --cells writes the raster of
// the cells and their regions, against which the tests check the drawn map.
#include "importer.h"

#include "tools/atlasgen/checker.h"

#include <QGuiApplication>

#include <chrono>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

int main(int argc, char **argv) {
    std::string data = VARNHOLT_ATLAS_DATA, out, cells;
    bool check = false;
    atlasgen::CheckOptions checkOptions;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--data" && hasValue) data = argv[++i];
        else if (arg == "--out" && hasValue) out = argv[++i];
        else if (arg == "--cells" && hasValue) cells = argv[++i];
        else if (arg == "--check") check = true;
        else if (arg == "--check-scale" && hasValue) check = true, checkOptions.scale = std::strtod(argv[++i], nullptr);
        else out.clear(), i = argc;
    }
    if (out.empty()) {
        std::cerr << "usage: varnholt-atlasimport [--data DATA_DIR] --out RESOURCES_DIR [--cells FILE] [--check | --check-scale S]\n";
        return 2;
    }
    if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        const auto start = std::chrono::steady_clock::now();
        const atlasimport::ImportResult r = atlasimport::importAtlas(data);
        atlasgen::writeAtlas(r.atlas, out);
        if (!cells.empty()) {
            std::ofstream f(cells, std::ios::binary);
            f << atlasimport::cellRaster(r, atlasimport::GeoParams{}.pixel);
            if (!f.flush()) throw std::runtime_error("cannot write " + cells);
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::cout << "atlas written to " << out << " in " << seconds << " s\n" << atlasimport::describe(r);
        if (check) {
            const atlasgen::CheckResult result = atlasgen::checkAtlas(atlasgen::readResourceFolder(out), checkOptions);
            std::cout << atlasgen::describe(result);
            if (!result.ok()) return 1;
        }
    } catch (const std::exception &e) {
        std::cerr << "varnholt-atlasimport: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
