// The large generated atlas of the benchmarks: Resources-large/ beside bin/, made on demand by
// the atlas generator the first time a benchmark asks for it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace varnbench {

// The folder of the large atlas; empty when it could not be made.
inline std::filesystem::path largeAtlasFolder() {
    namespace fs = std::filesystem;
    const fs::path bin = VARNHOLT_BIN_DIR;
    const fs::path folder = bin.parent_path() / "Resources-large";
    std::error_code ec;
    if (fs::exists(folder / "pt1.txt", ec)) return folder;
    const fs::path generator = bin / "varnholt-atlasgen";
    if (!fs::exists(generator, ec)) return {};
    const std::string cmd = "QT_QPA_PLATFORM=offscreen '" + generator.string() +
                            "' --size large --seed 1 --out '" + folder.string() + "' >/dev/null";
    if (std::system(cmd.c_str()) != 0) return {};
    return folder;
}

} // namespace varnbench
