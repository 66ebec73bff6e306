// The date evolution over a loaded state whose one file is the fuzzer's input: a rebuild at a
// date taken from the input, a full drawing into small pictures, then a run of one-tenth steps
// each way. Whatever the data, the state stays within its capacities and nothing but the atlas's
// own failures may leave the run.
//
// The oracle: after each run of steps the state is compared with a rebuild at the date reached
// (active borders with thickness and box, fill points with palette index, shown place names,
// membership flags and palette, click names). The loaders refuse every history the two would
// read apart, so for any atlas that loads a difference is a fault.
#include "fuzz/support.h"

#include "evolution/rebuild.h"
#include "evolution/step.h"
#include "render/colorscheme.h"
#include "render/displaymap.h"
#include "render/view.h"
#include "store/loaders.h"
#include "store/state.h"
#include "store/text.h"
#include "store/tokens.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace {

using varn2a::Integer;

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

// ---- The state both readings build ------------------------------------------------------------

struct Snapshot {
    std::vector<std::tuple<Integer, double, double, double, double>> borders; // signed id, box
    std::vector<std::pair<Integer, Integer>> points;                           // id, palette
    std::vector<bool> shown, member;
    std::vector<std::string> clickNames;
    std::vector<std::uint32_t> palette;
    bool operator==(const Snapshot &) const = default;
};

Snapshot snapshot() {
    using namespace varn2a;
    Snapshot s;
    for (Integer k = 1; k <= NActiveBdrs; ++k) {
        const zonetype &b = *ActiveBzone[k];
        s.borders.emplace_back(ActiveBdr[k], b.x1, b.y1, b.x2, b.y2);
    }
    for (Integer k = 1; k <= NActivePts; ++k) s.points.emplace_back(ActivePt[k], ActiveClr[k]);
    std::sort(s.borders.begin(), s.borders.end());
    std::sort(s.points.begin(), s.points.end());
    for (Integer k = 1; k <= place.capacity() && place[k]; ++k) s.shown.push_back(place[k]->active);
    for (Integer n = 1; n <= kPaletteSize; ++n) {
        s.member.push_back(EUmem[n]->status);
        s.palette.push_back(clrlist[n].value);
    }
    for (Integer m = 1; m <= clicknames.capacity() && clicknames[m]; ++m)
        s.clickNames.push_back(clicknames[m]->name);
    return s;
}

// The state the steps reached against a rebuild at their date; the rebuild's state stays.
void compareWithRebuild() {
    const Snapshot stepped = snapshot();
    const std::size_t full = varnfuzz::quietSeam().capacityMessages;
    varn2a::jumptodate();
    if (varnfuzz::quietSeam().capacityMessages == full && !(snapshot() == stepped))
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size < 4) return 0;
    varnfuzz::installQuietSeam();
    varnfuzz::resetLoadedState();
    const std::string key = kFiles[data[0] % std::size(kFiles)];
    // bytes 1 and 2: the date of the rebuild (1000.0 .. 2003.0 and a little beyond); byte 3: steps
    // (low six bits) and the colour scheme (bit 6: scheme 5, which follows the membership)
    const double date = 995.0 + double(((data[1] << 8) | data[2]) % 10200) / 10.0;
    const int steps = data[3] % 64;
    const int scheme = (data[3] & 64) ? 5 : 0;
    const std::string_view input = varnfuzz::asText(data + 4, size - 4);
    varnfuzz::installAtlasWith(key, input);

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
    varn2a::useColorScheme(scheme);
    varn2a::maindate = date;
    varnfuzz::quietSeam().capacityMessages = 0;
    varn2a::jumptodate();
    checkState();
    varn2a::displaymap(varn2a::p, true);
    for (int dir = 0; dir < 2; ++dir) {
        for (int i = 0; i < steps; ++i) {
            varn2a::timeforward = dir == 0;
            const double next = varn2a::maindate + (varn2a::timeforward ? 0.1 : -0.1);
            const Integer code = varn2a::dateCodeOf(next);
            if (code < varn2a::dateCodeOf(varn2a::mindate) ||
                code > varn2a::dateCodeOf(varn2a::maxdate))
                break;
            varn2a::maindate = next;
            varn2a::gotodate();
            checkState();
        }
        compareWithRebuild();
    }
    return 0;
}
