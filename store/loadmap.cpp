// The map loader: the palettes, then the EU membership, geography, border, water and fill-point
// files with the change tokens of their histories, the box objects and the last date.
#include "loaders.h"

#include "datafile.h"
#include "text.h"
#include "tokens.h"

#include <utility>
#include <vector>

namespace varn2a {

namespace {

// The id of a map line: intval of the text before its first ":", 0 without ":".
Integer lineId(const DataFile &f, Integer at, std::string_view line) {
    const std::size_t c = findByte(line, ':');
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

void euMembership() {
    for (Integer n = 1; n <= kPaletteSize; ++n) EUmem[n] = Ref<EUmemtype>::make();
    DataFile f("eus.txt", "", false);
    std::string_view line;
    Integer stored = 0;
    std::vector<Integer> lineOf(std::size_t(kPaletteSize) + 1, 0); // each index's entry, 0: none
    while (f.next(line)) {
        const std::size_t c = findByte(line, ':');
        if (c == std::string_view::npos) break;
        const Integer n = leadingInt(line.substr(0, c));
        if (n < 1 || n > kPaletteSize)
            f.fail("palette index " + dec(n) + " outside 1.." + dec(kPaletteSize));
        Integer &entry = lineOf[std::size_t(n)];
        if (entry != 0)
            f.fail("palette index " + dec(n) + " already has its entry on line " + dec(entry));
        entry = f.line();
        const std::string_view token = trim(line.substr(c + 1));
        if (token.empty()) f.fail("no membership token after \":\"");
        if (token.find_first_of(" \t") != std::string_view::npos)
            f.fail("membership entry \"" + std::string(token) + "\" holds more than one token");
        f.failIf(letterHistoryFault(token, false, LetterMoves::toggle));
        EUmem[n]->evodata = token;
        f.guard([&] { appendEUToken(n, token); });
        ++stored;
    }
    f.needRecords(stored);
}

void geography() {
    DataFile f("geo2.txt", "", false);
    std::string_view rec[3];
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

void borders(ChangeBatch &batch) {
    DataFile f("bdr2.txt", "", false);
    std::string_view rec[4];
    // line of each border's history by border id, for the failures of its tokens
    std::vector<Integer> historyLine;
    Integer stored = 0;
    // The change tokens go by ascending border id. While the ids rise from record to record (and
    // no border was stored before), that is the order of the file: the tokens of each history are
    // gathered as it is read and checked; otherwise the histories are read again by id below.
    ChangeBatch inFileOrder;
    bool rising = bdract.highWater() < 0;
    Integer lastId = 0;
    std::vector<LetterToken> tokens; // of the history read last
    while (f.next(rec[0])) {
        const Integer at = f.line();
        if (!f.next(rec[1]) || !f.next(rec[2]) || !f.next(rec[3])) break;
        const Integer id = lineId(f, at, rec[0]);
        if (id < 1) continue; // skipped with its three lines
        if (id > kMaxBorderId) f.fail(at, "border id " + dec(id) + " above " + dec(kMaxBorderId));
        checkMapUnits(f, at + 1, rec[1], ' ', 4, "box");
        const bool sound = readSoundLetterHistory(rec[3], LetterMoves::border, tokens);
        if (!sound) f.failIf(letterHistoryFault(rec[3], false, LetterMoves::border));
        ++stored;
        if (id > maxbdrID) maxbdrID = id;
        bdrinfo[id] = rec[0];
        bdrzone[id] = rec[1];
        bdrdata[id] = rec[2];
        bdract[id] = rec[3];
        if (historyLine.size() <= std::size_t(id)) historyLine.resize(std::size_t(id) + 1, 0);
        historyLine[std::size_t(id)] = f.line();
        if (rising && (id <= lastId || (!sound && !rec[3].empty()))) rising = false;
        if (rising) {
            lastId = id;
            if (sound) f.guard([&] { inFileOrder.addBorder(id, tokens); });
        }
    }
    f.needRecords(stored);
    if (rising) {
        batch.take(inFileOrder);
        return;
    }
    // by ascending border id, each in the order of its history
    for (Integer id = 0; id <= maxbdrID; ++id) {
        const std::string &history = std::as_const(bdract)[id];
        if (history.empty()) continue;
        const Integer at = std::size_t(id) < historyLine.size() ? historyLine[std::size_t(id)] : 0;
        f.guard(at, [&] { batch.addBorder(id, history); });
    }
}

void water() {
    DataFile f("wt1.txt", "", false);
    std::string_view line;
    Integer stored = 0;
    while (f.next(line)) {
        const Integer id = lineId(f, f.line(), line);
        if (!wtinfo.inRange(id))
            f.fail("water id " + dec(id) + " outside 0.." + dec(kMaxWaterId));
        const std::size_t c = findByte(line, ':');
        if (c != std::string_view::npos)
            checkMapUnits(f, f.line(), line.substr(c + 1), ',', 3, "seed");
        wtinfo[id] = line;
        ++stored;
    }
    f.needRecords(stored);
}

void regions(ChangeBatch &batch) {
    DataFile f("pt1.txt", "", false);
    std::string_view info, history;
    std::vector<FillToken> tokens; // of the history read last
    Integer stored = 0;
    std::vector<Integer> lineOf; // the line of each region's record by id, 0: none
    while (f.next(info)) {
        const Integer at = f.line();
        if (!f.next(history)) break;
        const Integer id = lineId(f, at, info);
        if (id < 1) continue; // skipped with its second line
        if (id > kMaxRegionId) f.fail(at, "region id " + dec(id) + " above " + dec(kMaxRegionId));
        if (lineOf.size() <= std::size_t(id)) lineOf.resize(std::size_t(id) + 1, 0);
        Integer &record = lineOf[std::size_t(id)];
        if (record != 0)
            f.fail(at, "region id " + dec(id) + " already has its record on line " + dec(record));
        record = at;
        // a history is read once; the rules that name its fault read it again only when it is
        // not sound
        const bool sound = readSoundFillHistory(history, tokens);
        if (!sound) f.failIf(fillHistoryFault(history, true));
        ptinfo[id] = info;
        ptact[id] = history;
        f.guard([&] {
            if (sound) {
                batch.addFill(id, tokens);
            } else {
                batch.flush();
                appendFillTokens(id, history);
            }
        });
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
    // The change tokens of borders and fill points are gathered and written in one go (also
    // those gathered before a failure, as they would have been one by one).
    ChangeBatch batch;
    try {
        borders(batch);
        water();
        regions(batch);
    } catch (...) {
        batch.flush();
        throw;
    }
    batch.flush();
    boxes();
    maxdate = 2003.0;
}

} // namespace varn2a
