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

namespace {

std::string quoted(std::string_view token) { return "token \"" + std::string(token) + "\""; }

// The fault of a date code text by the rule of readDateCode, empty when it is sound.
std::string dateFault(std::string_view token, std::string_view dateText) {
    Integer date = 0;
    if (readDateCode(dateText, date)) return {};
    if (plainNumber(dateText, 0, INT64_MAX, date))
        return quoted(token) + ": date code " + dec(date) + " has no slot in the change list";
    if (dateText.empty()) return quoted(token) + ": no date code";
    if (!intvalFits(dateText))
        return quoted(token) + ": date code " + std::string(dateText) + " beyond 64 bits";
    return quoted(token) + ": date code \"" + std::string(dateText) +
           "\" is not a plain number (digits only)";
}

// Runs check on every blank-separated token of history; the first fault it gives. An empty
// history is a fault when the file's lines must hold one.
template <typename F>
std::string firstFault(std::string_view history, bool emptyIsFault, F &&check) {
    std::string fault;
    if (history.empty()) return emptyIsFault ? "empty history (no token after \":\")" : fault;
    forEachPiece(history, ' ', [&](std::string_view tok) {
        if (!fault.empty()) return;
        if (tok.empty())
            fault = "empty token in the history (a doubled blank or a blank at an end)";
        else
            fault = check(tok);
    });
    return fault;
}

} // namespace

std::string letterHistoryFault(std::string_view history, bool emptyIsFault) {
    return firstFault(history, emptyIsFault, [](std::string_view tok) -> std::string {
        if (tok.size() < 2) return quoted(tok) + ": no date code after the letter";
        return dateFault(tok, tok.substr(1));
    });
}

std::string fillHistoryFault(std::string_view history, bool emptyIsFault) {
    return firstFault(history, emptyIsFault, [](std::string_view tok) -> std::string {
        const std::size_t c = findByte(tok, ',');
        if (c == std::string_view::npos) return quoted(tok) + ": no \",\" after the date code";
        if (std::string fault = dateFault(tok, tok.substr(0, c)); !fault.empty()) return fault;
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
    return firstFault(history, emptyIsFault, [](std::string_view tok) -> std::string {
        const std::size_t c = findByte(tok, ',');
        if (c == std::string_view::npos) return quoted(tok) + ": no \",\" after the date code";
        if (std::string fault = dateFault(tok, tok.substr(0, c)); !fault.empty()) return fault;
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
