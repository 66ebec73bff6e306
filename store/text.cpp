/*
 * Parses integers from text so that a too-long run of digits saturates instead of wrapping, and
 * turns dates into tenth codes and field text. digitsValue reads a magnitude up to a cap, and
 * signedValue attaches the sign; intval, intvalFits, leadingInt and plainNumberLong all go through
 * this pair. Each caller picks the cap 2^63 for a negative text and 2^63 - 1 otherwise.
 */
#include "text.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace varn2a {

namespace {

constexpr std::uint64_t kLargest = std::uint64_t(INT64_MAX);
// The magnitude of the most negative value, 2^63: one more than the largest positive one.
constexpr std::uint64_t kLargestNegative = kLargest + 1u;

// The value of a run of digits, saturated at largest; fits is false when it saturated.
std::uint64_t digitsValue(std::string_view digits, bool &fits,
                          std::uint64_t largest = kLargest) {
    std::uint64_t v = 0;
    fits = true;
    // Eighteen digits are at most 999...9, below 10^18 and so below 2^63: no step can overflow.
    if (digits.size() <= 18) { // below 10^18: no test needed
        for (char c : digits) v = v * 10u + std::uint64_t(c - '0');
        return v;
    }
    for (char c : digits) {
        const std::uint64_t d = std::uint64_t(c - '0');
        // Integer form of v * 10 + d > largest. With largest 9223372036854775807, v
        // 922337203685477580 and d 8, (largest - 8) / 10 is 922337203685477579, so it saturates.
        if (v > (largest - d) / 10u) {
            fits = false;
            return kLargest;
        }
        v = v * 10u + d;
    }
    return v;
}

// A magnitude read by digitsValue with its sign: -2^63 is the one value whose magnitude has no
// positive twin.
std::int64_t signedValue(std::uint64_t magnitude, bool negative) {
    if (!negative) return std::int64_t(magnitude);
    // Negating int64 2^63 would overflow, so this value is returned directly.
    if (magnitude == kLargestNegative) return INT64_MIN;
    return -std::int64_t(magnitude);
}

// Keeps only the trailing digits: "ab-12" gives "12".
std::string_view lastDigits(std::string_view t) {
    std::size_t i = t.size();
    while (i > 0 && t[i - 1] >= '0' && t[i - 1] <= '9') --i;
    return t.substr(i);
}

} // namespace

std::int64_t intval(std::string_view s) {
    const std::string_view t = trim(s);
    const bool negative = !t.empty() && t[0] == '-';
    bool fits = true;
    const std::uint64_t v =
        digitsValue(lastDigits(t), fits, negative ? kLargestNegative : kLargest);
    return signedValue(v, negative);
}

bool intvalFits(std::string_view s) {
    const std::string_view t = trim(s);
    bool fits = true;
    // Uses the same cap choice as intval, so the two agree on every text.
    digitsValue(lastDigits(t), fits, !t.empty() && t[0] == '-' ? kLargestNegative : kLargest);
    return fits;
}

std::int64_t leadingInt(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && isBlankByte(s[i])) ++i;
    bool neg = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) neg = s[i++] == '-';
    std::size_t j = i;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
    bool fits = true;
    return signedValue(digitsValue(s.substr(i, j - i), fits, neg ? kLargestNegative : kLargest),
                       neg);
}

bool detail::plainNumberLong(std::string_view s, std::int64_t lo, std::int64_t hi,
                             std::int64_t &out) {
    // A "-" is only taken as a sign when lo allows negatives; otherwise it fails the digit test.
    const bool neg = lo < 0 && !s.empty() && s[0] == '-';
    const std::string_view digits = neg ? s.substr(1) : s;
    if (digits.empty()) return false;
    for (char c : digits)
        if (c < '0' || c > '9') return false;
    bool fits = true;
    const std::int64_t value =
        signedValue(digitsValue(digits, fits, neg ? kLargestNegative : kLargest), neg);
    // A saturated value could still fall inside lo..hi, so fits is tested first.
    if (!fits) return false;
    if (value < lo || value > hi) return false;
    out = value;
    return true;
}

// 1830.9 gives 18309.
std::int64_t dateCodeOf(double date) { return static_cast<std::int64_t>(std::llround(10.0 * date)); }

std::string dateText(double date) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, date, std::chars_format::fixed);
    std::string s(buf, r.ptr);
    // The shortest fixed form of 2003.0 is "2003", so ".0" is added.
    if (s.find('.') == std::string::npos) s += ".0";
    return s;
}

} // namespace varn2a
