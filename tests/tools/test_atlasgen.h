// Shared by the tests of the atlas generator: the GUI library its pictures need, the atlas the
// build made, and a text cut into CR LF lines and back.
#pragma once

#include "tools/atlasgen/atlas.h"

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

// The resource folder the build made with the default size and seed 1.
inline std::filesystem::path builtResources() {
    return std::filesystem::path(VARNHOLT_BIN_DIR).parent_path() / "Resources";
}

inline atlasgen::Atlas generate(atlasgen::AtlasSize size, std::uint64_t seed) {
    ensureGuiApp();
    return atlasgen::generateAtlas(size, seed);
}

inline std::vector<std::string> splitLines(const std::string &text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t at = text.find("\r\n", start);
        if (at == std::string::npos) {
            out.push_back(text.substr(start));
            break;
        }
        out.push_back(text.substr(start, at - start));
        start = at + 2;
    }
    return out;
}

inline std::string joinLines(const std::vector<std::string> &lines) {
    std::string s;
    for (const std::string &l : lines) s += l + "\r\n";
    return s;
}

} // namespace atlasgentest
