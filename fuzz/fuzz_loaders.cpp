// The start-up loaders over a resource table whose one file is the fuzzer's input and whose other
// files come from a small valid atlas. The first byte picks the file. A DataFailure (bad data
// reported with file and line) is a correct outcome; anything else is a fault.
#include "fuzz/support.h"

#include "store/loaders.h"
#include "store/state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 1) return 0;
    varnfuzz::installQuietSeam();
    varnfuzz::resetLoadedState();
    const std::string &key = varnfuzz::atlasFileKeys()[data[0] % varnfuzz::atlasFileKeys().size()];
    varnfuzz::installAtlasWith(key, varnfuzz::asText(data + 1, size - 1));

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
