/*
 * Shared setup for the fuzz targets: one process-wide quiet seam, a state reset, and a resource
 * table rebuilt from the small test atlas with one file swapped for the fuzz input. The scrambled
 * atlas is built once and then copied into cfilelist on each call, so every run starts from the
 * same files before its one key is overwritten.
 */
#include "fuzz/support.h"

#include "store/scramble_mask.h"
#include "store/state.h"
#include "tests/small_atlas.h"

#include <map>

namespace varnfuzz {

// A function-local static, so every run shares one seam and its message counters keep adding up
// across runs.
QuietSeam &quietSeam() {
    static QuietSeam seam;
    return seam;
}

void installQuietSeam() { varn2a::setSeam(&quietSeam()); }

void clearChangeListNowAndThen() {
    static unsigned calls = 0;
    if (++calls % 4096 != 0) return;
    std::string *slot = varn2a::DChanges.data();
    const std::string *end = slot + varn2a::DChanges.capacity() + 1;
    for (; slot != end; ++slot)
        if (!slot->empty()) slot->clear();
}

} // namespace varnfuzz

namespace varnfuzz {

void resetLoadedState() {
    // The boxes of zone and ActiveBzone are given all edges 0 by every map load.
    varn2a::resetState(true);
}

} // namespace varnfuzz

namespace varnfuzz {

void installAtlasWith(const std::string &key, std::string_view plain) {
    static const std::map<std::string, std::string> base = [] {
        auto atlas = varntest::smallAtlas();
        std::vector<std::string> colours;
        // One line per index: for example, l = 40 gives "40:40,215,24", since 280 % 256 is 24.
        for (int l = 1; l <= 256; ++l)
            colours.push_back(std::to_string(l) + ":" + std::to_string(l) + "," +
                              std::to_string(255 - l) + "," + std::to_string((l * 7) % 256));
        atlas["clrs.txt"] = varntest::crlfLines(colours);
        std::map<std::string, std::string> m;
        for (auto [k, content] : atlas) {
            varn2a::scrambleBytes(content);
            m[k] = content;
        }
        return m;
    }();
    // Replacing the whole table drops any file an earlier run swapped in.
    varn2a::cfilelist = base;
    varn2a::Nxmasks = 9;
    for (int i = 0; i < 9; ++i) varn2a::xmask[i + 1] = varn2a::kScrambleMask[i];
    std::string stored(plain);
    varn2a::scrambleBytes(stored);
    varn2a::cfilelist[key] = stored;
}

const std::vector<std::string> &atlasFileKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (const auto &[key, content] : varntest::smallAtlas())
            if (key.rfind("de\\", 0) != 0) k.push_back(key);
        return k;
    }();
    return keys;
}

} // namespace varnfuzz
