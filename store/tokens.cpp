#include "tokens.h"

#include "text.h"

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
        const std::size_t c = out.arg.find(':');
        const std::size_t m = out.arg.find(',');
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

bool readDateCode(std::string_view text, std::int64_t &out) {
    return plainNumber(text, kFirstDateCode, kFirstDateCode + kMaxSlot, out);
}

bool readPalette(std::string_view text, std::int64_t &out) {
    if (text == "0") {
        out = 0;
        return true;
    }
    return !text.empty() && text[0] != '0' && plainNumber(text, 1, kPaletteSize, out);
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
    const std::size_t c = token.find(',');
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
    const std::size_t c = token.find(',');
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

void appendBorderTokens(std::int64_t id, std::string_view history) {
    if (history.empty()) return;
    forEachPiece(history, ' ', [&](std::string_view tok) {
        const LetterToken t = readLetterToken(tok);
        std::string change = "b";
        if (t.letter) change.push_back(t.letter);
        change += dec(id);
        appendChange(t.date, change);
    });
}

void appendFillTokens(std::int64_t id, std::string_view history) {
    if (history.empty()) return;
    bool first = true;
    std::string_view prev;
    const std::string ids = dec(id);
    forEachPiece(history, ' ', [&](std::string_view tok) {
        const FillToken t = readFillToken(tok);
        const std::string_view s = t.palette;
        std::string change;
        // A history that starts unfilled, or a second "0" in a row, changes nothing: no token,
        // so the step and the rebuild stay in agreement.
        if ((first || prev == "0") && s == "0") {
            // nothing
        } else if (first || prev == "0") {
            change = "pi" + ids + ":0," + std::string(s);
        } else if (s != "0") {
            change = "pc" + ids + ":" + std::string(prev) + "," + std::string(s);
        } else {
            change = "po" + ids + ":" + std::string(prev) + ",0";
        }
        if (!change.empty()) appendChange(t.date, change);
        prev = s;
        first = false;
    });
}

void appendPlaceNameTokens(std::int64_t placeNo, std::string_view history) {
    if (history.empty()) return;
    const std::string n = dec(placeNo);
    forEachPiece(history, ' ', [&](std::string_view tok) {
        const LetterToken t = readLetterToken(tok);
        appendChange(t.date, (t.letter == 'i' ? "ni" : "no") + n);
    });
}

void appendClickNameTokens(std::int64_t line, std::string_view history) {
    if (history.empty()) return;
    std::string prev = "0";
    const std::string k = dec(line);
    forEachPiece(history, ' ', [&](std::string_view tok) {
        const ClickToken t = readClickToken(tok);
        appendChange(t.date, "zc" + k + ":" + prev + "," + std::string(t.source));
        prev = std::string(t.source);
    });
}

void appendEUToken(std::int64_t index, std::string_view token) {
    const LetterToken t = readLetterToken(token);
    std::string change = "e";
    if (t.letter) change.push_back(t.letter);
    change += dec(index);
    appendChange(t.date, change);
}

void appendCityTokens(std::int64_t cityNo, std::int64_t date1, std::int64_t date2) {
    const std::string token = "cc" + dec(cityNo);
    if (date1 > 10000 && date1 < 20300) appendChange(date1, token);
    if (date2 > 10000 && date2 < 20330) appendChange(date2 + 1, token);
}

void appendHeadlineToken(std::int64_t dateCode, std::int64_t number) {
    // the file numbers headline 1 as 300 (wrapping, not overflowing, for absurd numbers)
    appendChange(dateCode,
                 "hd" + dec(static_cast<std::int64_t>(static_cast<std::uint64_t>(number) - 299u)));
}

void appendNarrationToken(std::int64_t dateCode, std::string_view chapter) {
    appendChange(dateCode, "ha" + std::string(trim(chapter)));
}

} // namespace varn2a
