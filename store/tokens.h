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

// Letter histories: borders, place names, EU membership. date = intval of the rest.
struct LetterToken {
    char letter = 0;
    std::int64_t date = 0;
};
// Fill-point history: date = intval before the first ",", palette = the text after it.
struct FillToken {
    std::int64_t date = 0;
    std::string_view palette;
    bool hasComma = false;
};
// Click-name history: date = intval before the first ","; the byte after it is skipped; source =
// the rest. dateText is the text before the ",".
struct ClickToken {
    std::int64_t date = 0;
    std::string_view dateText;
    std::string_view source;
    bool hasComma = false;
};

LetterToken readLetterToken(std::string_view token);
FillToken readFillToken(std::string_view token);
ClickToken readClickToken(std::string_view token);

// The tokens of a history split at every blank (an empty history has none).
std::vector<std::string_view> historyTokens(std::string_view history);

// ---- From history to change tokens ----------------------------------------------------------
// Each appends one change token per evolution token into the slot of its date code.

void appendBorderTokens(std::int64_t id, std::string_view history);        // b + letter + id
void appendFillTokens(std::int64_t id, std::string_view history);          // pi / pc / po
void appendPlaceNameTokens(std::int64_t place, std::string_view history);  // ni / no
void appendClickNameTokens(std::int64_t line, std::string_view history);   // zc k:u,v
void appendEUToken(std::int64_t index, std::string_view token);            // e + letter + index
void appendCityTokens(std::int64_t cityNo, std::int64_t date1, std::int64_t date2); // cc
void appendHeadlineToken(std::int64_t dateCode, std::int64_t number);       // hd (number - 299)
void appendNarrationToken(std::int64_t dateCode, std::string_view chapter); // ha

} // namespace varn2a
