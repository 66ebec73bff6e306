// The two text forms of every dated fact: evolution tokens in the per-object histories (replayed
// by the rebuild) and change tokens in the per-tenth change list DChanges (applied by the step).
#pragma once

#include "state.h"
#include "text.h"

#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace varn2a {

enum class ChangeCode : std::uint8_t {
    bi, bo, bs, bk, bu, bd, // borders
    pi, pc, po,             // fill points
    ei, eo,                 // membership
    ni, no,                 // place names
    cc,                     // cities
    zc,                     // click names
    hd,                     // headline
    ha,                     // narration chapter
};

// The code of a two-byte text, false when it is none of the seventeen.
bool changeCodeOf(std::string_view two, ChangeCode &out);
const char *changeCodeText(ChangeCode c);

// One change token read from a slot. For the form id:old,new the three numbers are set; for a
// single number only id; the argument text is kept for ha (and is valid while the slot is).
struct ChangeToken {
    ChangeCode code{};
    std::int64_t id = 0;
    std::int64_t oldv = 0;
    std::int64_t newv = 0;
    std::string_view arg;
};

bool takesTriple(ChangeCode c); // pi, pc, po, zc

// Reads one piece of a slot: false for pieces of 2 bytes or less and unknown codes.
bool readChangePiece(std::string_view piece, ChangeToken &out);

// Every token of a slot in stored order.
template <typename F> void forEachChange(std::string_view slot, F &&f) {
    forEachPiece(slot, ' ', [&f](std::string_view piece) {
        ChangeToken t;
        if (readChangePiece(piece, t)) f(t);
    });
}
std::vector<ChangeToken> readSlot(std::string_view slot);

// Slot of a date code in DChanges (date code - 10000); may lie outside the array. A date code
// too far below the range to subtract from gives the lowest integer, outside the array too.
inline std::int64_t slotOf(std::int64_t dateCode) {
    std::int64_t slot;
    if (__builtin_sub_overflow(dateCode, kFirstDateCode, &slot)) return INT64_MIN;
    return slot;
}

// Appends token and one blank to the slot of dateCode. A date code without a slot throws
// IndexFailure (the loaders turn it into a DataFailure naming file and line).
void appendChange(std::int64_t dateCode, std::string_view token);

// ---- Histories ------------------------------------------------------------------------------

// Every field of a history token is read by one strict rule, shared by the loaders (which refuse a
// token that breaks it, naming file and line), the change tokens they write and the rebuild:
// - a date code is digits only and has a slot in the change list (10000..60000);
// - a palette is the text "0" or a plain number 1..256 (no sign, no leading zero), so the text
//   compare "0" of the rebuild and the number the step reads never disagree;
// - a click-name source is a plain number, "-" for a person, within -5000..10000.
// A token that breaks a rule is not valid (valid = false); its fields are then not to be used.

inline bool readDateCode(std::string_view text, std::int64_t &out) {
    return plainNumber(text, kFirstDateCode, kFirstDateCode + kMaxSlot, out);
}
inline bool readPalette(std::string_view text, std::int64_t &out) {
    if (text == "0") {
        out = 0;
        return true;
    }
    return !text.empty() && text[0] != '0' && plainNumber(text, 1, kPaletteSize, out);
}
bool readClickSource(std::string_view text, std::int64_t &out);

// Letter histories: borders, place names, EU membership: one letter (any byte), then the date.
struct LetterToken {
    char letter = 0;
    std::int64_t date = 0;
    bool valid = false;
};
// Fill-point history: date "," palette; palette is the text after the first ",".
struct FillToken {
    std::int64_t date = 0;
    std::string_view palette;
    std::int64_t paletteIndex = 0;
    bool hasComma = false;
    bool valid = false;
};
// Click-name history: date "," one byte (skipped) and the source. dateText is the text before the
// ",", source the text after the skipped byte.
struct ClickToken {
    std::int64_t date = 0;
    std::string_view dateText;
    std::string_view source;
    std::int64_t sourceValue = 0;
    bool hasComma = false;
    bool valid = false;
};

LetterToken readLetterToken(std::string_view token);
FillToken readFillToken(std::string_view token);
ClickToken readClickToken(std::string_view token);

// A narration chapter: the page number of "t<chapter>.htm", 1 to 9 digits (leading zeros kept).
bool validChapter(std::string_view chapter);

// The tokens of a history split at every blank (an empty history has none).
std::vector<std::string_view> historyTokens(std::string_view history);

// ---- Change tokens gathered for many objects ---------------------------------------------------

// The change tokens of many border and fill-point histories gathered, each token kept as its slot
// and its letter or palette, and appended to their slots by flush() in the order they were
// added: each slot grows once, by all its tokens together, and the slots read exactly as if the
// tokens had been appended one by one (appendBorderTokens, appendFillTokens).
class ChangeBatch {
public:
    // The tokens of a border history. A token whose date code has no slot throws IndexFailure,
    // as appendBorderTokens does; the tokens before it stay in the batch.
    void addBorder(std::int64_t id, std::string_view history);
    // The tokens of a fill-point history read by readSoundFillHistory (datafile.h; every token
    // valid; one that is not throws IndexFailure as a date code without slot, the tokens before
    // it kept).
    void addFill(std::int64_t id, const std::vector<FillToken> &history);
    // The tokens of a border history read by readSoundLetterHistory (every token valid; one
    // that is not throws IndexFailure as a date code without slot, the tokens before it kept).
    void addBorder(std::int64_t id, const std::vector<LetterToken> &history);
    // The tokens of other added after those of this batch; other is emptied.
    void take(ChangeBatch &other);
    // Appends every token gathered to its slot and empties the batch.
    void flush();
    bool empty() const { return histories_.empty(); }

private:
    struct History {
        std::int64_t id;
        std::uint32_t tokens;
        bool border;
    };
    struct Token {
        std::uint16_t slot;
        std::uint16_t value; // the letter's byte of a border, the palette index of a fill point
    };
    static_assert(kMaxSlot <= 0xFFFF && kPaletteSize <= 0xFFFF);
    template <typename Out> void forEachToken(Out &&out) const;
    std::vector<History> histories_;
    std::vector<Token> tokens_;
};

// ---- From history to change tokens ----------------------------------------------------------
// Each appends one change token per evolution token into the slot of its date code. A token whose
// date breaks the rule has no slot: IndexFailure, as for any date outside the change list.

void appendBorderTokens(std::int64_t id, std::string_view history);        // b + letter + id
void appendFillTokens(std::int64_t id, std::string_view history);          // pi / pc / po
void appendPlaceNameTokens(std::int64_t place, std::string_view history);  // ni / no
void appendClickNameTokens(std::int64_t line, std::string_view history);   // zc k:u,v
void appendEUToken(std::int64_t index, std::string_view token);            // e + letter + index
void appendCityTokens(std::int64_t cityNo, std::int64_t date1, std::int64_t date2); // cc
void appendHeadlineToken(std::int64_t dateCode, std::int64_t number);       // hd (number - 299)
void appendNarrationToken(std::int64_t dateCode, std::string_view chapter); // ha

} // namespace varn2a
