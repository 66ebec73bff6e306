// Byte-level text helpers of the readers: trimming, splitting, integer parsing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace varn2a {

inline bool isBlankByte(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Without leading and trailing white space.
inline std::string_view trim(std::string_view s) {
    std::size_t a = 0, b = s.size();
    while (a < b && isBlankByte(s[a])) ++a;
    while (b > a && isBlankByte(s[b - 1])) --b;
    return s.substr(a, b - a);
}

// The integer at the end of a text: the run of digits at the end of the trimmed text, negated when
// the trimmed text begins with "-", 0 when it does not end in a digit. Every value of 64 bits comes
// back as written, -2^63 included; a run of digits beyond that gives +-(2^63 - 1): never a wrap
// onto a small number.
std::int64_t intval(std::string_view s);

// Whether the value intval reads fits in 64 bits (so intval gives its exact value).
bool intvalFits(std::string_view s);

// The decimal number at the start of a text (optional sign, then digits), 0 when none; the
// platform's decimal parse of the rebuild, on the integer part. Saturates like intval.
std::int64_t leadingInt(std::string_view s);

namespace detail {
bool plainNumberLong(std::string_view s, std::int64_t lo, std::int64_t hi, std::int64_t &out);
}
// A plain decimal number: digits only, with one leading "-" allowed when lo is below 0, and a
// value within lo..hi. False for anything else: an empty text, blanks, other bytes, a "+", a
// number beyond 64 bits. The one reading of the numbers of a history's fields.
// The loaders read millions of short numbers: those of up to 18 digits (below 10^18, so no
// overflow test per digit) are read here, the longer ones by the full rule.
inline bool plainNumber(std::string_view s, std::int64_t lo, std::int64_t hi, std::int64_t &out) {
    const bool neg = lo < 0 && !s.empty() && s[0] == '-';
    const std::string_view digits = neg ? s.substr(1) : s;
    if (digits.empty()) return false;
    if (digits.size() > 18) return detail::plainNumberLong(s, lo, hi, out);
    std::int64_t v = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    const std::int64_t value = neg ? -v : v;
    if (value < lo || value > hi) return false;
    out = value;
    return true;
}

// The position of the first byte c in s, npos when there is none: a plain walk, for the short
// texts of tokens and ids where a search call costs more than it saves.
inline std::size_t findByte(std::string_view s, char c) {
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i] == c) return i;
    return std::string_view::npos;
}

// Calls f(piece) for every piece of s split at each single sep (empty pieces included). An f that
// returns bool stops the walk by returning false.
template <typename F> void forEachPiece(std::string_view s, char sep, F &&f) {
    const auto visit = [&f](std::string_view piece) {
        if constexpr (std::is_same_v<std::invoke_result_t<F &, std::string_view>, bool>)
            return f(piece);
        else
            return f(piece), true;
    };
    // A plain walk over the bytes: the pieces are mostly short, where a search call per piece
    // costs more than it saves.
    const char *const begin = s.data(), *const end = begin + s.size();
    const char *start = begin;
    for (const char *at = begin; at != end; ++at) {
        if (*at != sep) continue;
        if (!visit(std::string_view(start, std::size_t(at - start)))) return;
        start = at + 1;
    }
    visit(std::string_view(start, std::size_t(end - start)));
}

inline std::vector<std::string_view> splitOn(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    forEachPiece(s, sep, [&](std::string_view p) { out.push_back(p); });
    return out;
}

// Decimal text of an integer.
inline std::string dec(std::int64_t v) { return std::to_string(v); }

// The date code (tenths of a year) nearest to 10 x date.
std::int64_t dateCodeOf(double date);

// The date text of the date field for a date already on its tenth: "1830.9", "2003.0".
std::string dateText(double date);

} // namespace varn2a
