// The large generated atlas of the benchmarks: Resources-large/ beside bin/, made on demand by
// the atlas generator the first time a benchmark asks for it.
#pragma once

#include "store/failure.h"
#include "store/resources.h"
#include "store/startup.h"
#include "store/state.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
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

// Loads the large atlas through the start-up (English, a seeded generator) with the opening zoom
// step 13; false, with the reason on stderr, when it cannot be made or loaded.
inline bool startLargeAtlas() {
    const std::filesystem::path folder = largeAtlasFolder();
    if (folder.empty()) return false;
    varn2a::resetState();
    varn2a::setResourceFolder(folder);
    try {
        varn2a::StartupHooks hooks;
        hooks.random = std::make_shared<varn2a::RandomGenerator>(1);
        hooks.readSettings = [] { varn2a::LanguageTag = "en"; };
        varn2a::startCore(hooks);
    } catch (const varn2a::AtlasFailure &f) {
        std::fprintf(stderr, "large atlas: %s\n", f.what());
        return false;
    }
    varn2a::scaleindex = 13;
    return true;
}

} // namespace varnbench
