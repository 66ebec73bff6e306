// An opaque RGB colour, 8 bits a channel, stored as the 32-bit value a QImage RGB32 scanline
// holds (0xFFRRGGBB), so pixels and colours compare without conversion.
#pragma once

#include <cstdint>

namespace varn2a {

struct Color {
    std::uint32_t value = 0xFF000000u;

    constexpr Color() = default;
    constexpr explicit Color(std::uint32_t argb) : value(argb | 0xFF000000u) {}

    static constexpr Color rgb(int r, int g, int b) {
        return Color(0xFF000000u | (std::uint32_t(r & 255) << 16) | (std::uint32_t(g & 255) << 8) |
                     std::uint32_t(b & 255));
    }
    // &cRRGGBB
    static constexpr Color hex(std::uint32_t rrggbb) { return Color(rrggbb); }

    constexpr int red() const { return int((value >> 16) & 255); }
    constexpr int green() const { return int((value >> 8) & 255); }
    constexpr int blue() const { return int(value & 255); }
    constexpr std::uint32_t argb() const { return value; }

    friend constexpr bool operator==(Color a, Color b) { return a.value == b.value; }
};

} // namespace varn2a
