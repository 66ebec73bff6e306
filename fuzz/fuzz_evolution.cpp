// The date evolution over a loaded state whose one file is the fuzzer's input: a rebuild at a
// date taken from the input, a full drawing into small pictures, then a run of one-tenth steps
// each way. Whatever the data, the state stays within its capacities and nothing but the atlas's
// own failures may leave the run.
//
// The oracle: after each run of steps the state is compared with a rebuild at the date reached
// (active borders with thickness and box, fill points with palette index, shown place names,
// membership flags and palette, click names). For histories of the form the two readings are
// built for, any difference is a fault: ascending dates with no two tokens of one history in
// one tenth, border letters that keep the thickness counter within its moves, place letters "i"
// and "o", one history line per place, region and palette index.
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
#include <set>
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

// ---- The form both readings are built for -----------------------------------------------------

// Every token valid and its dates strictly ascending (no two in one tenth).
template <typename Read> bool ascending(std::string_view history, Read read) {
    Integer last = -1;
    bool ok = true;
    if (history.empty()) return true;
    varn2a::forEachPiece(history, ' ', [&](std::string_view tok) {
        const auto t = read(tok);
        if (!t.valid || t.date <= last) ok = false;
        last = t.date;
        return ok;
    });
    return ok;
}

bool borderForm(std::string_view history) {
    if (!ascending(history, varn2a::readLetterToken)) return false;
    int k = 0;
    bool ok = true;
    if (history.empty()) return true;
    varn2a::forEachPiece(history, ' ', [&](std::string_view tok) {
        const int before = k;
        switch (tok[0]) {
        case 'i': k = before == 0 ? 1 : -1; break;
        case 'o': k = before == 1 ? 0 : -1; break;
        case 's': k = before == 0 ? 2 : -1; break;
        case 'k': k = before == 2 ? 0 : -1; break;
        case 'u': k = before == 1 ? 2 : -1; break;
        case 'd': k = before == 2 ? 1 : -1; break;
        default: break; // no change code: neither reading moves
        }
        ok = k >= 0;
        return ok;
    });
    return ok;
}

bool placeForm(std::string_view history) {
    if (!ascending(history, varn2a::readLetterToken)) return false;
    bool ok = true;
    if (!history.empty())
        varn2a::forEachPiece(history, ' ', [&](std::string_view tok) {
            ok = ok && (tok[0] == 'i' || tok[0] == 'o');
        });
    return ok;
}

// The numbers a file's lines name before their ":" (every line, or every other line from the
// first), the loader's own reading; false when one is named twice.
bool namesOnce(std::string_view text, bool everyOther, bool leading) {
    std::set<Integer> seen;
    bool ok = true;
    std::size_t n = 0;
    std::size_t from = 0;
    while (ok && from <= text.size()) {
        std::size_t at = text.find("\r\n", from);
        if (at == std::string_view::npos) at = text.size();
        const std::string_view line = text.substr(from, at - from);
        from = at + 2;
        if (everyOther && n++ % 2 == 1) continue;
        const std::size_t c = line.find(':');
        if (c == std::string_view::npos) continue;
        const Integer v = leading ? varn2a::leadingInt(line.substr(0, c))
                                  : varn2a::intval(line.substr(0, c));
        ok = seen.insert(v).second;
    }
    return ok;
}

bool inAgreementForm(const std::string &key, std::string_view input) {
    using namespace varn2a;
    if (key == "pt1.txt" && !namesOnce(input, true, false)) return false;
    if (key == "dnam1.txt" && !namesOnce(input, false, false)) return false;
    if (key == "eus.txt" && !namesOnce(input, false, true)) return false;
    for (Integer id = 0; id <= bdract.highWater(); ++id)
        if (!borderForm(std::as_const(bdract)[id])) return false;
    for (Integer id = 0; id <= ptact.highWater(); ++id)
        if (!ascending(std::as_const(ptact)[id], readFillToken)) return false;
    for (Integer k = 1; k <= place.capacity() && place[k]; ++k)
        if (!placeForm(place[k]->evodata)) return false;
    for (Integer m = 1; m <= clicknames.capacity() && clicknames[m]; ++m)
        if (!ascending(clicknames[m]->evodata, readClickToken)) return false;
    return true;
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
void compareWithRebuild(bool checked) {
    const Snapshot stepped = snapshot();
    const std::size_t full = varnfuzz::quietSeam().capacityMessages;
    varn2a::jumptodate();
    if (checked && varnfuzz::quietSeam().capacityMessages == full && !(snapshot() == stepped))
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
    const bool checked = inAgreementForm(key, input);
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
        compareWithRebuild(checked);
    }
    return 0;
}
