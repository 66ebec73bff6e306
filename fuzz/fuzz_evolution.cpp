// The date evolution over a loaded state whose one file is the fuzzer's input: a rebuild at a
// date taken from the input, a full drawing into small pictures, then a run of one-tenth steps
// each way. Whatever the data, the state stays within its capacities and nothing but the atlas's
// own failures may leave the run.
#include "fuzz/support.h"

#include "evolution/rebuild.h"
#include "evolution/step.h"
#include "render/displaymap.h"
#include "render/view.h"
#include "store/loaders.h"
#include "store/state.h"


namespace {

// The files that shape the evolution: histories and the map files they index.
const char *const kFiles[] = {"bdr2.txt", "pt1.txt",   "eus.txt",        "cnam1.txt",
                              "dnam1.txt", "head1.txt", "hta1.txt",       "en\\cities.mit",
                              "geo2.txt",  "wt1.txt",   "en\\headstr.mit", "en\\places.mit"};

void checkState() {
    using namespace varn2a;
    if (NActiveBdrs < 0 || NActiveBdrs > ActiveBdr.capacity()) __builtin_trap();
    if (NActivePts < 0 || NActivePts > ActivePt.capacity()) __builtin_trap();
    if (Nzones != 0) __builtin_trap(); // the zone list is empty between steps
    if (somebdraw || somepaint) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 4) return 0;
    varnfuzz::installQuietSeam();
    varnfuzz::resetLoadedState();
    const std::string key = kFiles[data[0] % std::size(kFiles)];
    // bytes 1 and 2: the date of the rebuild (1000.0 .. 2003.0 and a little beyond); byte 3: steps
    const double date = 995.0 + double(((data[1] << 8) | data[2]) % 10200) / 10.0;
    const int steps = data[3] % 64;
    varnfuzz::installAtlasWith(key, varnfuzz::asText(data + 4, size - 4));

    varn2a::LanguageTag = "en";
    varn2a::grandom = std::make_shared<varn2a::RandomGenerator>(1);
    varn2a::gamma = 0.7;
    varn2a::mindate = 1000.0;
    varn2a::maxdate = 2003.0;
    try {
        varn2a::loadtextdata();
        varn2a::loadmapdata();
    } catch (const varn2a::DataFailure &) {
        return 0; // bad data reported with file and line: the program would stop here
    }
    varn2a::x0 = 100;
    varn2a::y0 = 100;
    varn2a::scaleindex = 1;
    varn2a::openMapView(64, 48, 24, 8);
    varn2a::NarrWinOpen = true;
    varn2a::maindate = date;
    varn2a::jumptodate();
    checkState();
    varn2a::displaymap(varn2a::p, true);
    for (int dir = 0; dir < 2; ++dir)
        for (int i = 0; i < steps; ++i) {
            varn2a::timeforward = dir == 0;
            varn2a::maindate += varn2a::timeforward ? 0.1 : -0.1;
            if (varn2a::maindate < varn2a::mindate || varn2a::maindate > varn2a::maxdate) break;
            varn2a::gotodate();
            checkState();
        }
    return 0;
}
