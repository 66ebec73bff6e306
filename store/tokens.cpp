#include "tokens.h"

#include "text.h"

#include <algorithm>
#include <charconv>

namespace varn2a {

namespace {
constexpr const char *kCodeTexts[] = {"bi", "bo", "bs", "bk", "bu", "bd", "pi", "pc", "po",
                                      "ei", "eo", "ni", "no", "cc", "zc", "hd", "ha"};
}

bool changeCodeOf(std::string_view two, ChangeCode &out) {
    if (two.size() != 2) return false;
    const char a = two[0], b = two[1];
    switch (a) {
    case 'b':
        switch (b) {
        case 'i': out = ChangeCode::bi; return true;
        case 'o': out = ChangeCode::bo; return true;
        case 's': out = ChangeCode::bs; return true;
        case 'k': out = ChangeCode::bk; return true;
        case 'u': out = ChangeCode::bu; return true;
        case 'd': out = ChangeCode::bd; return true;
        }
        return false;
    case 'p':
        switch (b) {
        case 'i': out = ChangeCode::pi; return true;
        case 'c': out = ChangeCode::pc; return true;
        case 'o': out = ChangeCode::po; return true;
        }
        return false;
    case 'e':
        if (b == 'i') { out = ChangeCode::ei; return true; }
        if (b == 'o') { out = ChangeCode::eo; return true; }
        return false;
    case 'n':
        if (b == 'i') { out = ChangeCode::ni; return true; }
        if (b == 'o') { out = ChangeCode::no; return true; }
        return false;
    case 'c':
        if (b == 'c') { out = ChangeCode::cc; return true; }
        return false;
    case 'z':
        if (b == 'c') { out = ChangeCode::zc; return true; }
        return false;
    case 'h':
        if (b == 'd') { out = ChangeCode::hd; return true; }
        if (b == 'a') { out = ChangeCode::ha; return true; }
        return false;
    }
    return false;
}

const char *changeCodeText(ChangeCode c) { return kCodeTexts[static_cast<int>(c)]; }

bool takesTriple(ChangeCode c) {
    return c == ChangeCode::pi || c == ChangeCode::pc || c == ChangeCode::po ||
           c == ChangeCode::zc;
}

bool readChangePiece(std::string_view piece, ChangeToken &out) {
    if (piece.size() <= 2) return false;
    if (!changeCodeOf(piece.substr(0, 2), out.code)) return false;
    out.arg = piece.substr(2);
    out.id = out.oldv = out.newv = 0;
    if (takesTriple(out.code)) {
        // id ":" old "," new, cut at the first ":" and the first ","
        const std::size_t c = findByte(out.arg, ':');
        const std::size_t m = findByte(out.arg, ',');
        const std::string_view idText = c == std::string_view::npos ? out.arg : out.arg.substr(0, c);
        out.id = intval(idText);
        if (c != std::string_view::npos && m != std::string_view::npos && m > c)
            out.oldv = intval(out.arg.substr(c + 1, m - c - 1));
        if (m != std::string_view::npos) out.newv = intval(out.arg.substr(m + 1));
    } else if (out.code != ChangeCode::ha) {
        out.id = intval(out.arg);
    }
    return true;
}

std::vector<ChangeToken> readSlot(std::string_view slot) {
    std::vector<ChangeToken> v;
    forEachChange(slot, [&](const ChangeToken &t) { v.push_back(t); });
    return v;
}

void appendChange(std::int64_t dateCode, std::string_view token) {
    std::string &s = DChanges[slotOf(dateCode)];
    s.append(token);
    s.push_back(' ');
}

bool readClickSource(std::string_view text, std::int64_t &out) {
    return plainNumber(text, -kMaxPeople, kMaxPlaces, out);
}

namespace {
// The date of a token that breaks the rule: no slot, so appending it fails.
constexpr std::int64_t kNoDate = -1;
} // namespace

LetterToken readLetterToken(std::string_view token) {
    LetterToken t;
    t.date = kNoDate;
    if (token.size() < 2) return t;
    t.letter = token[0];
    t.valid = readDateCode(token.substr(1), t.date);
    if (!t.valid) t.date = kNoDate;
    return t;
}

FillToken readFillToken(std::string_view token) {
    FillToken t;
    t.date = kNoDate;
    const std::size_t c = findByte(token, ',');
    if (c == std::string_view::npos) return t;
    t.hasComma = true;
    t.palette = token.substr(c + 1);
    if (!readDateCode(token.substr(0, c), t.date)) {
        t.date = kNoDate;
        return t;
    }
    t.valid = readPalette(t.palette, t.paletteIndex);
    return t;
}

ClickToken readClickToken(std::string_view token) {
    ClickToken t;
    t.date = kNoDate;
    const std::size_t c = findByte(token, ',');
    if (c == std::string_view::npos) return t;
    t.hasComma = true;
    t.dateText = token.substr(0, c);
    // the one byte after the comma carries no meaning and is skipped
    t.source = c + 2 <= token.size() ? token.substr(c + 2) : std::string_view();
    if (!readDateCode(t.dateText, t.date)) {
        t.date = kNoDate;
        return t;
    }
    t.valid = c + 2 <= token.size() && readClickSource(t.source, t.sourceValue);
    return t;
}

bool validChapter(std::string_view chapter) {
    std::int64_t page = 0;
    return chapter.size() <= 9 && plainNumber(chapter, 0, 999999999, page);
}

std::vector<std::string_view> historyTokens(std::string_view history) {
    if (history.empty()) return {};
    return splitOn(history, ' ');
}

namespace {

// Change tokens are written straight into their slot: the slot is looked up (and checked) first,
// then the pieces of the token and its blank are appended; no token text is built on its own.
std::string &slotFor(std::int64_t dateCode) { return DChanges[slotOf(dateCode)]; }

// The decimal text of a number, on the stack.
class Decimal {
public:
    explicit Decimal(std::int64_t v)
        : size_(static_cast<std::size_t>(std::to_chars(buf_, buf_ + sizeof buf_, v).ptr - buf_)) {}
    std::string_view view() const { return {buf_, size_}; }

private:
    char buf_[24];
    std::size_t size_;
};

// The change tokens of a history, each given to out(date code, pieces...) as the pieces of its
// text.
template <typename Out> void borderTokens(std::int64_t id, std::string_view history, Out &&out) {
    if (history.empty()) return;
    const Decimal ids(id);
    forEachPiece(history, ' ', [&](std::string_view tok) {
        const LetterToken t = readLetterToken(tok);
        const char code[2] = {'b', t.letter};
        out(t.date, std::string_view(code, t.letter ? 2 : 1), ids.view());
    });
}

// The fill tokens one after the other: a token is written for a change of the palette only.
template <typename Out> class FillChanges {
public:
    FillChanges(std::int64_t id, Out &out) : ids_(id), out_(out) {}
    void operator()(const FillToken &t) {
        const std::string_view v = t.palette;
        const bool unfilled = first_ || prev_ == "0";
        const std::string_view before = prev_;
        prev_ = v;
        first_ = false;
        // A history that starts unfilled, or a second "0" in a row, changes nothing: no token,
        // so the step and the rebuild stay in agreement.
        if (unfilled && v == "0") return;
        if (unfilled)
            out_(t.date, "pi", ids_.view(), ":0,", v);
        else if (v != "0")
            out_(t.date, "pc", ids_.view(), ":", before, ",", v);
        else
            out_(t.date, "po", ids_.view(), ":", before, ",0");
    }

private:
    bool first_ = true;
    std::string_view prev_;
    const Decimal ids_;
    Out &out_;
};

template <typename Out> void fillTokens(std::int64_t id, std::string_view history, Out &&out) {
    if (history.empty()) return;
    FillChanges<Out> changes(id, out);
    forEachPiece(history, ' ', [&](std::string_view tok) { changes(readFillToken(tok)); });
}

// Appends the pieces and one blank to the slot of the date code: the slot grows once, by the
// blanks, and the pieces are copied over them.
struct WriteToken {
    template <typename... Piece> void operator()(std::int64_t date, const Piece &...pieces) const {
        into(slotFor(date), pieces...);
    }
    template <typename... Piece> static void into(std::string &s, const Piece &...pieces) {
        const std::size_t at = s.size();
        s.append((std::string_view(pieces).size() + ...) + 1, ' ');
        char *to = s.data() + at;
        ((to = std::copy_n(std::string_view(pieces).data(), std::string_view(pieces).size(), to)),
         ...);
    }
};

} // namespace

void appendBorderTokens(std::int64_t id, std::string_view history) {
    borderTokens(id, history, WriteToken{});
}

void appendFillTokens(std::int64_t id, std::string_view history) {
    fillTokens(id, history, WriteToken{});
}

namespace {
// The slot of a date code as a batch keeps it; IndexFailure, as the change list gives, for a date
// code without one.
std::uint16_t checkedSlot(std::int64_t dateCode) {
    const std::int64_t slot = slotOf(dateCode);
    if (!DChanges.inRange(slot)) throw IndexFailure(DChanges.name(), slot, DChanges.capacity());
    return static_cast<std::uint16_t>(slot);
}

// The texts of the palette indexes 0..kPaletteSize, as a sound history writes them.
struct PaletteTexts {
    char text[kPaletteSize + 1][4] = {};
    std::uint8_t size[kPaletteSize + 1] = {};
};
constexpr PaletteTexts makePaletteTexts() {
    PaletteTexts t;
    for (int i = 0; i <= kPaletteSize; ++i) {
        char digits[4] = {};
        int n = 0;
        for (int v = i; n == 0 || v > 0; v /= 10) digits[n++] = char('0' + v % 10);
        for (int k = 0; k < n; ++k) t.text[i][k] = digits[n - 1 - k];
        t.size[i] = std::uint8_t(n);
    }
    return t;
}
constexpr PaletteTexts kPaletteTexts = makePaletteTexts();
static_assert(kPaletteSize < 1000);

std::string_view paletteText(std::uint16_t index) {
    return {kPaletteTexts.text[index], kPaletteTexts.size[index]};
}
} // namespace

void ChangeBatch::addBorder(std::int64_t id, std::string_view history) {
    if (history.empty()) return;
    histories_.push_back({id, 0, true});
    forEachPiece(history, ' ', [&](std::string_view tok) {
        const LetterToken t = readLetterToken(tok);
        tokens_.push_back({checkedSlot(t.date), static_cast<unsigned char>(t.letter)});
        ++histories_.back().tokens;
    });
}

void ChangeBatch::addBorder(std::int64_t id, const std::vector<LetterToken> &history) {
    if (history.empty()) return;
    histories_.push_back({id, 0, true});
    for (const LetterToken &t : history) {
        tokens_.push_back({checkedSlot(t.valid ? t.date : kNoDate), static_cast<unsigned char>(t.letter)});
        ++histories_.back().tokens;
    }
}

void ChangeBatch::take(ChangeBatch &other) {
    if (histories_.empty()) {
        histories_.swap(other.histories_);
        tokens_.swap(other.tokens_);
        return;
    }
    histories_.insert(histories_.end(), other.histories_.begin(), other.histories_.end());
    tokens_.insert(tokens_.end(), other.tokens_.begin(), other.tokens_.end());
    other.histories_.clear();
    other.tokens_.clear();
}

void ChangeBatch::addFill(std::int64_t id, const std::vector<FillToken> &history) {
    if (history.empty()) return;
    histories_.push_back({id, 0, false});
    for (const FillToken &t : history) {
        const std::uint16_t slot = checkedSlot(t.valid ? t.date : kNoDate);
        tokens_.push_back({slot, static_cast<std::uint16_t>(t.paletteIndex)});
        ++histories_.back().tokens;
    }
}

// Each token of the batch, in order, given to out(slot, pieces...) as the pieces of its text, by
// the rules of borderTokens and fillTokens (a palette index is the text of a sound palette).
template <typename Out> void ChangeBatch::forEachToken(Out &&out) const {
    const Token *t = tokens_.data();
    for (const History &h : histories_) {
        const Decimal ids(h.id);
        const Token *const end = t + h.tokens;
        if (h.border) {
            for (; t != end; ++t) {
                const char code[2] = {'b', static_cast<char>(t->value)};
                out(t->slot, std::string_view(code, t->value ? 2 : 1), ids.view());
            }
            continue;
        }
        std::uint16_t prev = 0; // a history starts unfilled
        for (; t != end; ++t) {
            const std::uint16_t v = t->value, before = prev;
            const bool unfilled = prev == 0;
            prev = v;
            if (unfilled && v == 0) continue;
            if (unfilled)
                out(t->slot, "pi", ids.view(), ":0,", paletteText(v));
            else if (v != 0)
                out(t->slot, "pc", ids.view(), ":", paletteText(before), ",", paletteText(v));
            else
                out(t->slot, "po", ids.view(), ":", paletteText(before), ",0");
        }
    }
}

void ChangeBatch::flush() {
    if (histories_.empty()) return;
    // every slot reserved once for all its tokens, then the tokens written in their order
    std::vector<std::size_t> grow(static_cast<std::size_t>(DChanges.capacity()) + 1, 0);
    forEachToken([&](std::uint16_t slot, const auto &...pieces) {
        grow[slot] += (std::string_view(pieces).size() + ...) + 1;
    });
    for (std::size_t slot = 0; slot < grow.size(); ++slot) {
        if (grow[slot] == 0) continue;
        std::string &s = DChanges[static_cast<std::int64_t>(slot)];
        s.reserve(s.size() + grow[slot]);
    }
    forEachToken([](std::uint16_t slot, const auto &...pieces) { WriteToken::into(DChanges[slot], pieces...); });
    histories_.clear();
    tokens_.clear();
}

void appendPlaceNameTokens(std::int64_t placeNo, std::string_view history) {
    if (history.empty()) return;
    const Decimal n(placeNo);
    forEachPiece(history, ' ', [&](std::string_view tok) {
        const LetterToken t = readLetterToken(tok);
        slotFor(t.date).append(t.letter == 'i' ? "ni" : "no").append(n.view()).push_back(' ');
    });
}

void appendClickNameTokens(std::int64_t line, std::string_view history) {
    if (history.empty()) return;
    std::string_view prev = "0";
    const Decimal k(line);
    forEachPiece(history, ' ', [&](std::string_view tok) {
        const ClickToken t = readClickToken(tok);
        std::string &s = slotFor(t.date);
        s.append("zc").append(k.view()).append(":").append(prev).append(",").append(t.source);
        s.push_back(' ');
        prev = t.source;
    });
}

void appendEUToken(std::int64_t index, std::string_view token) {
    const LetterToken t = readLetterToken(token);
    std::string &s = slotFor(t.date);
    s.push_back('e');
    if (t.letter) s.push_back(t.letter);
    s.append(Decimal(index).view()).push_back(' ');
}

void appendCityTokens(std::int64_t cityNo, std::int64_t date1, std::int64_t date2) {
    const Decimal k(cityNo);
    if (date1 > 10000 && date1 < 20300) slotFor(date1).append("cc").append(k.view()).push_back(' ');
    if (date2 > 10000 && date2 < 20330)
        slotFor(date2 + 1).append("cc").append(k.view()).push_back(' ');
}

void appendHeadlineToken(std::int64_t dateCode, std::int64_t number) {
    // the file numbers headline 1 as 300 (wrapping, not overflowing, for absurd numbers)
    const Decimal m(static_cast<std::int64_t>(static_cast<std::uint64_t>(number) - 299u));
    slotFor(dateCode).append("hd").append(m.view()).push_back(' ');
}

void appendNarrationToken(std::int64_t dateCode, std::string_view chapter) {
    slotFor(dateCode).append("ha").append(trim(chapter)).push_back(' ');
}

} // namespace varn2a
