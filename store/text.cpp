#include "text.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace varn2a {

namespace {

constexpr std::uint64_t kLargest = std::uint64_t(INT64_MAX);

// The value of a run of digits, saturated at 2^63 - 1; fits is false when it saturated.
std::uint64_t digitsValue(std::string_view digits, bool &fits) {
    std::uint64_t v = 0;
    fits = true;
    if (digits.size() <= 18) { // below 10^18: no test needed
        for (char c : digits) v = v * 10u + std::uint64_t(c - '0');
        return v;
    }
    for (char c : digits) {
        const std::uint64_t d = std::uint64_t(c - '0');
        if (v > (kLargest - d) / 10u) {
            fits = false;
            return kLargest;
        }
        v = v * 10u + d;
    }
    return v;
}

std::string_view lastDigits(std::string_view t) {
    std::size_t i = t.size();
    while (i > 0 && t[i - 1] >= '0' && t[i - 1] <= '9') --i;
    return t.substr(i);
}

} // namespace

std::int64_t intval(std::string_view s) {
    const std::string_view t = trim(s);
    bool fits = true;
    const std::int64_t v = std::int64_t(digitsValue(lastDigits(t), fits));
    return !t.empty() && t[0] == '-' ? -v : v;
}

bool intvalFits(std::string_view s) {
    bool fits = true;
    digitsValue(lastDigits(trim(s)), fits);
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
    const std::int64_t v = std::int64_t(digitsValue(s.substr(i, j - i), fits));
    return neg ? -v : v;
}

bool detail::plainNumberLong(std::string_view s, std::int64_t lo, std::int64_t hi,
                             std::int64_t &out) {
    const bool neg = lo < 0 && !s.empty() && s[0] == '-';
    const std::string_view digits = neg ? s.substr(1) : s;
    if (digits.empty()) return false;
    for (char c : digits)
        if (c < '0' || c > '9') return false;
    bool fits = true;
    const std::int64_t v = std::int64_t(digitsValue(digits, fits));
    if (!fits) return false;
    const std::int64_t value = neg ? -v : v;
    if (value < lo || value > hi) return false;
    out = value;
    return true;
}

std::int64_t dateCodeOf(double date) { return static_cast<std::int64_t>(std::llround(10.0 * date)); }

std::string dateText(double date) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, date, std::chars_format::fixed);
    std::string s(buf, r.ptr);
    if (s.find('.') == std::string::npos) s += ".0";
    return s;
}

} // namespace varn2a
