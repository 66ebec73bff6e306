// The map loader: the palettes, then the EU membership, geography, border, water and fill-point
// files with the change tokens of their histories, the box objects and the last date.
#include "loaders.h"

#include "datafile.h"
#include "text.h"
#include "tokens.h"

#include <unordered_map>

namespace varn2a {

namespace {

// The id of a map line: intval of the text before its first ":", 0 without ":".
Integer lineId(const DataFile &f, Integer at, std::string_view line) {
    const std::size_t c = line.find(':');
    return c == std::string_view::npos ? 0 : f.number(at, line.substr(0, c));
}

// The numbers of a box or seed text the drawing reads (each piece split at sep, at most count of
// them, read with intval) lie within +-kMaxMapUnit.
void checkMapUnits(const DataFile &f, Integer line, std::string_view text, char sep,
                   std::size_t count, const char *what) {
    std::size_t k = 0;
    forEachPiece(text, sep, [&](std::string_view piece) {
        if (k++ >= count) return;
        const Integer v = intvalFits(piece) ? intval(piece) : INT64_MAX;
        if (v < -kMaxMapUnit || v > kMaxMapUnit)
            f.fail(line, what + std::string(" number ") + std::string(trim(piece)) +
                             " outside -" + dec(kMaxMapUnit) + ".." + dec(kMaxMapUnit));
    });
}

void checkHistory(const DataFile &f, const std::string &fault) {
    if (!fault.empty()) f.fail(fault);
}

void euMembership() {
    for (Integer n = 1; n <= kPaletteSize; ++n) EUmem[n] = Ref<EUmemtype>::make();
    DataFile f("eus.txt", "", false);
    std::string line;
    Integer stored = 0;
    std::unordered_map<Integer, Integer> lineOf; // the line of each index's entry
    while (f.next(line)) {
        const std::size_t c = line.find(':');
        if (c == std::string::npos) break;
        const Integer n = leadingInt(std::string_view(line).substr(0, c));
        if (n < 1 || n > kPaletteSize)
            f.fail("palette index " + dec(n) + " outside 1.." + dec(kPaletteSize));
        if (!lineOf.emplace(n, f.line()).second)
            f.fail("palette index " + dec(n) + " already has its entry on line " +
                   dec(lineOf[n]));
        const std::string token(trim(std::string_view(line).substr(c + 1)));
        if (token.empty()) f.fail("no membership token after \":\"");
        if (token.find_first_of(" \t") != std::string::npos)
            f.fail("membership entry \"" + token + "\" holds more than one token");
        checkHistory(f, letterHistoryFault(token, false, LetterMoves::toggle));
        EUmem[n]->evodata = token;
        f.guard([&] { appendEUToken(n, token); });
        ++stored;
    }
    f.needRecords(stored);
}

void geography() {
    DataFile f("geo2.txt", "", false);
    std::string rec[3];
    Integer n = 0;
    while (f.next(rec[0])) {
        const Integer at = f.line();
        if (!f.next(rec[1]) || !f.next(rec[2])) break;
        if (++n > kMaxGeo) f.fail(at, "more than " + dec(kMaxGeo) + " geography records");
        geoinfo[n] = rec[0];
        geozone[n] = rec[1];
        geodata[n] = rec[2];
    }
    f.needRecords(n);
}

void borders() {
    DataFile f("bdr2.txt", "", false);
    std::string rec[4];
    // line of each border's history, for the failures of its tokens
    std::unordered_map<Integer, Integer> historyLine;
    Integer stored = 0;
    while (f.next(rec[0])) {
        const Integer at = f.line();
        if (!f.next(rec[1]) || !f.next(rec[2]) || !f.next(rec[3])) break;
        const Integer id = lineId(f, at, rec[0]);
        if (id < 1) continue; // skipped with its three lines
        if (id > kMaxBorderId) f.fail(at, "border id " + dec(id) + " above " + dec(kMaxBorderId));
        checkMapUnits(f, at + 1, rec[1], ' ', 4, "box");
        checkHistory(f, letterHistoryFault(rec[3], false, LetterMoves::border));
        ++stored;
        if (id > maxbdrID) maxbdrID = id;
        bdrinfo[id] = rec[0];
        bdrzone[id] = rec[1];
        bdrdata[id] = rec[2];
        bdract[id] = rec[3];
        historyLine[id] = f.line();
    }
    f.needRecords(stored);
    // by ascending border id, each in the order of its history
    for (Integer id = 0; id <= maxbdrID; ++id) {
        if (bdract[id].empty()) continue;
        f.guard(historyLine[id], [&] { appendBorderTokens(id, bdract[id]); });
    }
}

void water() {
    DataFile f("wt1.txt", "", false);
    std::string line;
    Integer stored = 0;
    while (f.next(line)) {
        const Integer id = lineId(f, f.line(), line);
        if (!wtinfo.inRange(id))
            f.fail("water id " + dec(id) + " outside 0.." + dec(kMaxWaterId));
        const std::size_t c = line.find(':');
        if (c != std::string::npos)
            checkMapUnits(f, f.line(), std::string_view(line).substr(c + 1), ',', 3, "seed");
        wtinfo[id] = line;
        ++stored;
    }
    f.needRecords(stored);
}

void regions() {
    DataFile f("pt1.txt", "", false);
    std::string info, history;
    Integer stored = 0;
    std::unordered_map<Integer, Integer> lineOf; // the line of each region's record
    while (f.next(info)) {
        const Integer at = f.line();
        if (!f.next(history)) break;
        const Integer id = lineId(f, at, info);
        if (id < 1) continue; // skipped with its second line
        if (id > kMaxRegionId) f.fail(at, "region id " + dec(id) + " above " + dec(kMaxRegionId));
        if (!lineOf.emplace(id, at).second)
            f.fail(at, "region id " + dec(id) + " already has its record on line " +
                           dec(lineOf[id]));
        checkHistory(f, fillHistoryFault(history, true));
        ptinfo[id] = info;
        ptact[id] = history;
        f.guard([&] { appendFillTokens(id, history); });
        ++stored;
    }
    f.needRecords(stored);
}

// Every slot gets a box with all edges 0; a box object already there is reused.
void boxes() {
    for (auto *a : {&zone, &ActiveBzone}) {
        Ref<zonetype> *all = a->data(); // every slot, 0..capacity
        for (Integer i = 0; i <= a->capacity(); ++i) {
            Ref<zonetype> &box = all[i];
            if (box) *box = zonetype{};
            else box = Ref<zonetype>::make();
        }
    }
}

} // namespace

void loadmapdata() {
    loadPalettes();
    euMembership();
    geography();
    borders();
    water();
    regions();
    boxes();
    maxdate = 2003.0;
}

} // namespace varn2a
