// The start-up loaders over a resource table whose one file is the fuzzer's input and whose other
// files come from a small valid atlas. The first byte picks the file. A DataFailure (bad data
// reported with file and line) is a correct outcome; anything else is a fault.
#include "fuzz/support.h"

#include "store/loaders.h"
#include "store/scramble_mask.h"
#include "store/state.h"
#include "tests/small_atlas.h"

#include <iterator>
#include <map>

namespace {

const std::vector<std::string> &fileKeys() {
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> k;
        for (const auto &[key, content] : varntest::smallAtlas())
            if (key.rfind("de\\", 0) != 0) k.push_back(key);
        return k;
    }();
    return keys;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 1) return 0;
    varnfuzz::installQuietSeam();
    varnfuzz::resetLoadedState();
    static const std::map<std::string, std::string> base = [] {
        std::map<std::string, std::string> m;
        auto atlas = varntest::smallAtlas();
        // A full colour table of distinct colours: the grey palette then needs one pass only.
        std::vector<std::string> colours;
        for (int l = 1; l <= 256; ++l)
            colours.push_back(std::to_string(l) + ":" + std::to_string(l) + "," +
                              std::to_string(255 - l) + "," + std::to_string((l * 7) % 256));
        atlas["clrs.txt"] = varntest::crlfLines(colours);
        for (auto [key, plain] : atlas) {
            varn2a::scrambleBytes(plain);
            m[key] = plain;
        }
        return m;
    }();
    varn2a::cfilelist = base;
    varn2a::Nxmasks = 9;
    for (int i = 0; i < 9; ++i) varn2a::xmask[i + 1] = varn2a::kScrambleMask[i];
    const std::string &key = fileKeys()[data[0] % fileKeys().size()];
    std::string stored(varnfuzz::asText(data + 1, size - 1));
    varn2a::scrambleBytes(stored);
    varn2a::cfilelist[key] = stored;

    varn2a::LanguageTag = "en";
    varn2a::grandom = std::make_shared<varn2a::RandomGenerator>(1);
    varn2a::gamma = 0.7;
    // The two loaders read disjoint files: run the one that reads the fuzzed file.
    const bool mapFile = key == "clrs.txt" || key == "eus.txt" || key == "geo2.txt" ||
                         key == "bdr2.txt" || key == "wt1.txt" || key == "pt1.txt";
    try {
        if (mapFile) varn2a::loadmapdata();
        else varn2a::loadtextdata();
    } catch (const varn2a::DataFailure &) {
        // bad data reported with file and line
    }
    return 0;
}
