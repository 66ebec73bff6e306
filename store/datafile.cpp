#include "datafile.h"

#include "resources.h"
#include "text.h"

namespace varn2a {

DataFile::DataFile(std::string_view name, std::string_view folder, bool langConv)
    : path_(folder.empty() ? std::string(name) : std::string(folder) + "\\" + std::string(name)) {
    OpenThisFile(name, folder, langConv, true);
}

DataFile::~DataFile() { fileClose(); }

bool DataFile::next(std::string &out) {
    // After the last line the reader would start again at line 1: the file has ended instead.
    if (ended_) return false;
    out = GetLine();
    ++line_;
    ended_ = fileEOF();
    return true;
}

bool DataFile::nextTrimmed(std::string &out) {
    if (!next(out)) return false;
    out = std::string(trim(out));
    return true;
}

bool DataFile::rest(std::string *lines, int n) {
    for (int i = 0; i < n; ++i)
        if (!nextTrimmed(lines[i])) return false;
    return true;
}

void DataFile::fail(const std::string &what) const { fail(line_, what); }

void DataFile::fail(Integer line, const std::string &what) const {
    throw DataFailure(path_, line, what);
}

namespace {

std::string quoted(std::string_view token) { return "token \"" + std::string(token) + "\""; }

std::string dateFault(std::string_view token, Integer date) {
    if (hasSlot(date)) return {};
    return quoted(token) + ": date code " + dec(date) + " has no slot in the change list";
}

// A token date "," value: the position of its ",", and the fault of its date code.
std::string datedValueFault(std::string_view tok, std::size_t &comma) {
    comma = tok.find(',');
    if (comma == std::string_view::npos) return quoted(tok) + ": no \",\" after the date code";
    return dateFault(tok, intval(tok.substr(0, comma)));
}

// Runs check on every blank-separated token of history; the first fault it gives.
template <typename F> std::string firstFault(std::string_view history, F &&check) {
    std::string fault;
    if (history.empty()) return fault;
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

std::string letterHistoryFault(std::string_view history) {
    return firstFault(history, [](std::string_view tok) {
        return dateFault(tok, intval(tok.substr(1)));
    });
}

std::string fillHistoryFault(std::string_view history) {
    return firstFault(history, [](std::string_view tok) -> std::string {
        std::size_t c = 0;
        if (std::string fault = datedValueFault(tok, c); !fault.empty()) return fault;
        const Integer palette = intval(tok.substr(c + 1));
        if (palette < 0 || palette > kPaletteSize)
            return quoted(tok) + ": palette index " + dec(palette) + " outside 0.." +
                   dec(kPaletteSize);
        return {};
    });
}

std::string clickHistoryFault(std::string_view history) {
    return firstFault(history, [](std::string_view tok) -> std::string {
        std::size_t c = 0;
        if (std::string fault = datedValueFault(tok, c); !fault.empty()) return fault;
        const Integer source = c + 2 <= tok.size() ? intval(tok.substr(c + 2)) : 0;
        if (source < -kMaxPeople || source > kMaxPlaces)
            return quoted(tok) + ": source " + dec(source) + " outside -" + dec(kMaxPeople) +
                   ".." + dec(kMaxPlaces);
        return {};
    });
}

std::vector<Integer> numberFields(const DataFile &f, Integer line, std::string_view text,
                                  std::size_t need) {
    std::vector<Integer> v;
    forEachPiece(text, ' ', [&](std::string_view field) { v.push_back(intval(field)); });
    if (v.size() < need)
        f.fail(line, dec(Integer(need)) + " numbers expected, " + dec(Integer(v.size())) +
                         " found");
    return v;
}

} // namespace varn2a
