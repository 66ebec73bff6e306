// One data file of the resource table read line by line by a start-up loader. It counts the lines,
// knows when the file's last line has been read (so a loader never runs into the reader's restart
// at line 1), and raises DataFailure naming the file's resource path and the line.
#pragma once

#include "failure.h"
#include "state.h"
#include "text.h"
#include "tokens.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace varn2a {

class DataFile {
public:
    // Opens folder\name (name alone when folder is empty), descrambled, as the current text.
    DataFile(std::string_view name, std::string_view folder, bool langConv);
    // Closes the current text.
    ~DataFile();
    DataFile(const DataFile &) = delete;
    DataFile &operator=(const DataFile &) = delete;

    // The next line into out, by the rules of GetLine (lines end at CR LF only; a final CR LF
    // ends the last line; an empty text is one empty line), and the reader's position moved as
    // GetLine moves it; false, with out untouched, once the last line has been read. The line is
    // a view into the current text, valid while the file is open.
    bool next(std::string_view &out);
    // The next trimmed line; false at the end as next().
    bool nextTrimmed(std::string_view &out);
    // Reads the remaining n lines of a record, trimmed; false when the file ends before all of
    // them are read (the partial record is dropped by the caller).
    bool rest(std::string_view *lines, int n);

    // The resource path, as the table keys it ("en\places.mit", "bdr2.txt").
    const std::string &path() const { return path_; }
    // Number of the line read last, from 1 (0 before the first).
    Integer line() const { return line_; }

    // intval of text; a DataFailure at the line read last when its digits run beyond 63 bits, so
    // that no number wraps or saturates onto an id or a date.
    Integer number(std::string_view text) const;
    Integer number(Integer line, std::string_view text) const; // a failure names this line

    // A file that holds a text (10 bytes or more) from which the loader stored no record is a
    // DataFailure (line ends other than CR LF, or no line of the file's layout).
    void needRecords(Integer stored) const;

    [[noreturn]] void fail(const std::string &what) const;
    [[noreturn]] void fail(Integer line, const std::string &what) const;
    // Fails with fault, when there is one (a history check's answer: empty when sound).
    void failIf(const std::string &fault) const {
        if (!fault.empty()) fail(fault);
    }

    // Runs f; an IndexFailure it raises becomes a DataFailure naming this file and the line read
    // last (or the given line), with the stack of the IndexFailure.
    template <typename F> void guard(F &&f) const { guard(line_, f); }
    template <typename F> void guard(Integer line, F &&f) const {
        try {
            f();
        } catch (const IndexFailure &e) {
            failWith(line, e);
        }
    }

private:
    [[noreturn]] void failWith(Integer line, const AtlasFailure &earlier) const;

    std::string path_;
    Integer line_ = 0;
    bool ended_ = false;
    std::size_t bytes_ = 0; // of the text opened (0 for a missing or short file)
    std::size_t from_ = 0;  // byte where the next line starts (from 0)
};

// Splits text into lines as GetLine does, starting at byte from (0 = the first line): the next
// line, with from moved past its CR LF; ended is set when this line is the last one (no CR LF
// after it, or its CR LF ends the text). A from at or beyond the end gives an empty last line.
inline std::string_view nextLine(std::string_view text, std::size_t &from, bool &ended) {
    if (from >= text.size()) {
        ended = true;
        return {};
    }
    const std::size_t at = text.find("\r\n", from);
    if (at == std::string_view::npos) {
        ended = true;
        return text.substr(from);
    }
    const std::string_view line = text.substr(from, at - from);
    from = at + 2;
    ended = from == text.size();
    return line;
}

// ---- Checks shared by the loaders -----------------------------------------------------------

// The largest magnitude of a map coordinate or size the drawing takes (map units).
inline constexpr Integer kMaxMapUnit = 1000000000;

// Every token of a history checked, by the rules of the token readers (tokens.h), before any of
// its change tokens is appended; the text of the first fault, empty when the history is sound.
// Letter histories: a letter and a date code. Fill points: date "," palette. Click names:
// date "," one byte and a source. emptyIsFault: a history line must hold at least one token.
// In every history the date codes rise from token to token.
//
// The letters of borders and of place names and membership are also read as moves, by the step
// one at a time (each with its reverse going back) and by the rebuild all at once; the two agree
// only when every move starts where the one before ended, from nothing shown:
// - border: i absent->thin, o thin->absent, s absent->thick, k thick->absent, u thin->thick,
//   d thick->thin;
// - toggle (place names, membership): i out->in, o in->out, and no other letter.
// Any other letter of a border changes nothing in either reading and is let through.
enum class LetterMoves { any, border, toggle };
std::string letterHistoryFault(std::string_view history, bool emptyIsFault = false,
                               LetterMoves moves = LetterMoves::any);
std::string fillHistoryFault(std::string_view history, bool emptyIsFault = false);
// Reads every token of a letter history into out (emptied first); true when it is sound, i.e.
// letterHistoryFault finds no fault and the history is not empty. On false, out holds the tokens
// read up to the first that is not sound.
bool readSoundLetterHistory(std::string_view history, LetterMoves moves,
                            std::vector<LetterToken> &out);
// The same for a fill-point history: true when fillHistoryFault finds no fault and the history
// is not empty.
bool readSoundFillHistory(std::string_view history, std::vector<FillToken> &out);
std::string clickHistoryFault(std::string_view history, bool emptyIsFault = false);

// The number fields of a number line split at single blanks, each read with intval. Fewer than
// N fields is a DataFailure of f at the given line; fields after the N-th are not read.
template <std::size_t N>
std::array<Integer, N> numberFields(const DataFile &f, Integer line, std::string_view text) {
    std::array<Integer, N> v{};
    std::size_t n = 0;
    forEachPiece(text, ' ', [&](std::string_view field) {
        if (n < N) v[n] = intval(field);
        ++n;
    });
    if (n < N) f.fail(line, dec(Integer(N)) + " numbers expected, " + dec(Integer(n)) + " found");
    return v;
}

} // namespace varn2a
