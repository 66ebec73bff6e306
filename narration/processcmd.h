// Command links: a link target holding "cx:" moves the atlas to a date and, where the link asks
// for it, to a view region and a colour scheme, then draws the map once. Example:
// "cx:18150&vr=3&cs=5" is the date 1815.0, view region 3, colour scheme 5.
#pragma once

#include "store/state.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace varn2a {

// The number at the start of a text (after leading blanks), as a Double: sign, digits, a
// fraction and an exponent; 0 when the text does not start with a number.
double Val(std::string_view text);

// The box of view region k, as both the region menu and the command links read it: the first
// four blank-separated fields of vregxy(k) read by Val (missing ones 0), and how many fields the
// entry has. None for a k outside 1..kMaxViewRegions or an empty entry.
struct RegionBox {
    std::array<double, 4> box{};
    std::size_t fields = 0;
};
std::optional<RegionBox> viewRegionBox(Integer k);

// What a command link asks for.
struct CommandLink {
    double date = 0;   // maindate before the jump: the first field / 10, or the last "d" key's
    int dateKeys = 0;  // how many "d" keys it holds (each is reported)
    // The box of the last valid "vr" key: a region 1..50 whose entry of vregxy is not empty.
    std::optional<std::array<double, 4>> box;
    // The last valid "cs" key: a scheme 0..5.
    std::optional<Integer> scheme;
};

// Reads a command link: what follows the first "?" and then the first ":", split at "&" into
// the date code and the fields key=value; keys other than "d", "vr" and "cs" are ignored, and so
// are "vr" and "cs" values out of range.
CommandLink readCommandLink(std::string_view target);

// Carries out a command link: maindate, the message "Anomaly in ProcessCMD -- 'd' found." once
// per "d" key, the view fitted to the region's box without drawing, the whole colour scheme,
// then one jumpdate (which draws the map and moves an open narration window).
void ProcessCMD(std::string_view target);

} // namespace varn2a
