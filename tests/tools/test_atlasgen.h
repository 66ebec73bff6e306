// Shared by the tests of the atlas generator: the GUI library its pictures need, the atlas the
// build made, and a text cut into its CR LF lines.
#pragma once

#include "tools/atlasgen/atlas.h"
#include "tools/atlasgen/checker.h"

#include <QGuiApplication>

#include <filesystem>
#include <string>
#include <vector>

namespace atlasgentest {

// The pictures with text need a GUI application (headless in the tests); made once per process.
inline void ensureGuiApp() {
    if (QGuiApplication::instance()) return;
    static int argc = 1;
    static char name[] = "tools_tests";
    static char *argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
}

// The generated resource folder the build made with the default size and seed 1.
inline std::filesystem::path builtResources() {
    return std::filesystem::path(VARNHOLT_BIN_DIR).parent_path() / "Resources-generated";
}

inline atlasgen::Atlas generate(atlasgen::AtlasSize size, std::uint64_t seed) {
    ensureGuiApp();
    return atlasgen::generateAtlas(size, seed);
}

inline std::vector<std::string> splitLines(const std::string &text) {
    std::vector<std::string> out;
    for (std::string_view l : atlasgen::crlfLines(text)) out.emplace_back(l);
    return out;
}

} // namespace atlasgentest
