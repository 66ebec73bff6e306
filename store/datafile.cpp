#include "datafile.h"

#include "resources.h"
#include "text.h"
#include "tokens.h"

#include <cstdint>

namespace varn2a {

DataFile::DataFile(std::string_view name, std::string_view folder, bool langConv)
    : path_(folder.empty() ? std::string(name) : std::string(folder) + "\\" + std::string(name)) {
    OpenThisFile(name, folder, langConv, true);
    bytes_ = filestring.size();
    // Opening leaves the read position as it was; the first line starts where GetLine would.
    from_ = filereadpos > 0 ? static_cast<std::size_t>(filereadpos) + 1 : 0;
}

DataFile::~DataFile() { fileClose(); }

bool DataFile::next(std::string_view &out) {
    // After the last line the reader would start again at line 1: the file has ended instead.
    if (ended_) return false;
    if (crlf.empty()) crlf = "\r\n";
    out = nextLine(filestring, from_, ended_);
    ++line_;
    // where GetLine leaves it: the CR of the CR LF consumed (from 1), or -1 after the last line
    filereadpos = ended_ ? -1 : static_cast<Integer>(from_) - 1;
    return true;
}

bool DataFile::nextTrimmed(std::string_view &out) {
    if (!next(out)) return false;
    out = trim(out);
    return true;
}

bool DataFile::rest(std::string_view *lines, int n) {
    for (int i = 0; i < n; ++i)
        if (!nextTrimmed(lines[i])) return false;
    return true;
}

Integer DataFile::number(std::string_view text) const { return number(line_, text); }

Integer DataFile::number(Integer line, std::string_view text) const {
    if (!intvalFits(text))
        fail(line, "number " + std::string(trim(text)) + " beyond 64 bits");
    return intval(text);
}

void DataFile::needRecords(Integer stored) const {
    if (stored > 0 || bytes_ == 0) return;
    const bool crlf = filestring.empty() || filestring.find("\r\n") != std::string::npos;
    fail(1, "the file holds " + dec(Integer(bytes_)) + " bytes but no record" +
                (crlf ? std::string() : " (no line ends in CR LF)"));
}

void DataFile::fail(const std::string &what) const { fail(line_, what); }

void DataFile::fail(Integer line, const std::string &what) const {
    throw DataFailure(path_, line, what);
}

void DataFile::failWith(Integer line, const AtlasFailure &earlier) const {
    DataFailure f(path_, line, earlier.what());
    f.keepStackOf(earlier);
    throw f;
}

namespace {

std::string quoted(std::string_view token) { return "token \"" + std::string(token) + "\""; }

// The fault of a date code text by the rule of readDateCode, empty when it is sound (date is
// then set).
std::string dateFault(std::string_view token, std::string_view dateText, Integer &date) {
    if (readDateCode(dateText, date)) return {};
    if (plainNumber(dateText, 0, INT64_MAX, date))
        return quoted(token) + ": date code " + dec(date) + " has no slot in the change list";
    if (dateText.empty()) return quoted(token) + ": no date code";
    if (!intvalFits(dateText))
        return quoted(token) + ": date code " + std::string(dateText) + " beyond 64 bits";
    return quoted(token) + ": date code \"" + std::string(dateText) +
           "\" is not a plain number (digits only)";
}

// Runs check(token, date) on every blank-separated token of history; the first fault it gives.
// The dates must rise from token to token: the step applies a tenth's tokens in one go and the
// rebuild stops at the first token after its date, so two tokens in one tenth or a date earlier
// than the one before would be read two ways. An empty history is a fault when the file's lines
// must hold one.
template <typename F>
std::string firstFault(std::string_view history, bool emptyIsFault, F &&check) {
    std::string fault;
    if (history.empty()) return emptyIsFault ? "empty history (no token after \":\")" : fault;
    Integer last = -1;
    forEachPiece(history, ' ', [&](std::string_view tok) {
        if (!fault.empty()) return;
        Integer date = 0;
        if (tok.empty())
            fault = "empty token in the history (a doubled blank or a blank at an end)";
        else
            fault = check(tok, date);
        if (fault.empty() && date <= last)
            fault = quoted(tok) + ": date code " + dec(date) + " not after the date code " +
                    dec(last) + " of the token before";
        last = date;
    });
    return fault;
}

// The thickness a border letter moves from (0 none, 1 thin, 2 thick) and to; -1 for a letter
// that changes nothing.
struct Move {
    int from, to;
};
Move borderMove(char letter) {
    switch (letter) {
    case 'i': return {0, 1};
    case 'o': return {1, 0};
    case 's': return {0, 2};
    case 'k': return {2, 0};
    case 'u': return {1, 2};
    case 'd': return {2, 1};
    default: return {-1, -1};
    }
}
Move toggleMove(char letter) {
    switch (letter) {
    case 'i': return {0, 1};
    case 'o': return {1, 0};
    default: return {-1, -1};
    }
}

Move moveOf(LetterMoves moves, char letter) {
    return moves == LetterMoves::border ? borderMove(letter) : toggleMove(letter);
}

// The state after letter from state, or -1 where the letter does not follow on (for toggles any
// letter but i and o).
int moveOn(LetterMoves moves, char letter, int state) {
    if (moves == LetterMoves::any) return state;
    const Move m = moveOf(moves, letter);
    if (m.from < 0) return moves == LetterMoves::toggle ? -1 : state;
    return m.from == state ? m.to : -1;
}

const char *stateName(LetterMoves moves, int state) {
    if (moves == LetterMoves::border) return state == 0 ? "absent" : state == 1 ? "thin" : "thick";
    return state == 0 ? "out" : "in";
}

// The common case first: a history whose every token the token readers take, in rising dates
// (and, for letters, in moves that follow on), in one plain pass. A history that is not sound
// goes to the rules below, which name its first fault.
bool soundLetterHistory(std::string_view history, LetterMoves moves,
                        std::vector<LetterToken> *out = nullptr) {
    if (out) out->clear();
    if (history.empty()) return false;
    Integer last = -1;
    int state = 0;
    bool sound = true;
    forEachPiece(history, ' ', [&](std::string_view tok) {
        const LetterToken t = readLetterToken(tok);
        if (out) out->push_back(t);
        sound = t.valid && t.date > last;
        last = t.date;
        if (sound) {
            state = moveOn(moves, t.letter, state);
            sound = state >= 0;
        }
        return sound;
    });
    return sound;
}

bool soundFillHistory(std::string_view history, std::vector<FillToken> *out = nullptr) {
    if (out) out->clear();
    if (history.empty()) return false;
    Integer last = -1;
    bool sound = true;
    forEachPiece(history, ' ', [&](std::string_view tok) {
        const FillToken t = readFillToken(tok);
        if (out) out->push_back(t);
        sound = t.valid && t.date > last;
        last = t.date;
        return sound;
    });
    return sound;
}

} // namespace

bool readSoundLetterHistory(std::string_view history, LetterMoves moves,
                            std::vector<LetterToken> &out) {
    return soundLetterHistory(history, moves, &out);
}

bool readSoundFillHistory(std::string_view history, std::vector<FillToken> &out) {
    return soundFillHistory(history, &out);
}

std::string letterHistoryFault(std::string_view history, bool emptyIsFault, LetterMoves moves) {
    if (soundLetterHistory(history, moves)) return {};
    int state = 0; // every history starts from nothing shown
    return firstFault(history, emptyIsFault, [&](std::string_view tok, Integer &date) -> std::string {
        if (tok.size() < 2) return quoted(tok) + ": no date code after the letter";
        if (std::string fault = dateFault(tok, tok.substr(1), date); !fault.empty()) return fault;
        if (const int next = moveOn(moves, tok[0], state); next >= 0) {
            state = next;
            return {};
        }
        const Move m = moveOf(moves, tok[0]);
        // the step reads every letter of a place or membership but i as o; the rebuild skips it
        if (m.from < 0)
            return quoted(tok) + ": the letter " + std::string(1, tok[0]) + " is neither i nor o";
        return quoted(tok) + ": the letter " + std::string(1, tok[0]) + " moves from " +
               stateName(moves, m.from) + ", but the history is " + stateName(moves, state) +
               " here";
    });
}

std::string fillHistoryFault(std::string_view history, bool emptyIsFault) {
    if (soundFillHistory(history)) return {};
    return firstFault(history, emptyIsFault, [](std::string_view tok, Integer &date) -> std::string {
        const std::size_t c = findByte(tok, ',');
        if (c == std::string_view::npos) return quoted(tok) + ": no \",\" after the date code";
        if (std::string fault = dateFault(tok, tok.substr(0, c), date); !fault.empty())
            return fault;
        Integer palette = 0;
        const std::string_view text = tok.substr(c + 1);
        if (readPalette(text, palette)) return {};
        if (plainNumber(text, 0, INT64_MAX, palette) && palette > kPaletteSize)
            return quoted(tok) + ": palette index " + dec(palette) + " outside 0.." +
                   dec(kPaletteSize);
        return quoted(tok) + ": palette \"" + std::string(text) + "\" is neither \"0\" nor a plain number 1.." +
               dec(kPaletteSize);
    });
}

std::string clickHistoryFault(std::string_view history, bool emptyIsFault) {
    return firstFault(history, emptyIsFault, [](std::string_view tok, Integer &date) -> std::string {
        const std::size_t c = findByte(tok, ',');
        if (c == std::string_view::npos) return quoted(tok) + ": no \",\" after the date code";
        if (std::string fault = dateFault(tok, tok.substr(0, c), date); !fault.empty())
            return fault;
        if (c + 2 > tok.size()) return quoted(tok) + ": no byte and source after the \",\"";
        Integer source = 0;
        const std::string_view text = tok.substr(c + 2);
        if (readClickSource(text, source)) return {};
        if (plainNumber(text, INT64_MIN + 1, INT64_MAX, source))
            return quoted(tok) + ": source " + dec(source) + " outside -" + dec(kMaxPeople) +
                   ".." + dec(kMaxPlaces);
        return quoted(tok) + ": source \"" + std::string(text) + "\" is not a plain number";
    });
}

} // namespace varn2a
