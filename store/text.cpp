#include "text.h"

namespace varn2a {

std::int64_t intval(std::string_view s) {
    const std::string_view t = trim(s);
    std::size_t i = t.size();
    while (i > 0 && t[i - 1] >= '0' && t[i - 1] <= '9') --i;
    std::uint64_t v = 0;
    for (std::size_t k = i; k < t.size(); ++k) v = v * 10u + std::uint64_t(t[k] - '0');
    if (!t.empty() && t[0] == '-') v = 0u - v;
    return static_cast<std::int64_t>(v);
}

std::int64_t leadingInt(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && isBlankByte(s[i])) ++i;
    bool neg = false;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) neg = s[i++] == '-';
    std::uint64_t v = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') v = v * 10u + std::uint64_t(s[i++] - '0');
    if (neg) v = 0u - v;
    return static_cast<std::int64_t>(v);
}

} // namespace varn2a
