// The nine values of the cycling byte mask that the data files are stored with. Shared by the
// reader and by the tools that write resource folders; only the low 8 bits of each are used.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace varn2a {

inline constexpr std::array<std::int64_t, 9> kScrambleMask = {0x5A, 0xC3, 0x17, 0x9E, 0x61,
                                                              0x2D, 0xB8, 0x44, 0xF0};

// Scrambles or descrambles bytes in place (the same exclusive-or serves both ways): byte k takes
// mask element k mod 9.
inline void scrambleBytes(std::string &bytes) {
    std::size_t m = 0;
    for (char &c : bytes) {
        c = static_cast<char>(static_cast<unsigned char>(c) ^
                              static_cast<unsigned char>(kScrambleMask[m] & 0xFF));
        if (++m == kScrambleMask.size()) m = 0;
    }
}

} // namespace varn2a
