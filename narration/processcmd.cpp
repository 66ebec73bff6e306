/*
 * Parses command-link targets and applies them to the atlas. Val finds where a number starts and
 * ends by hand and reads only that span. viewRegionBox turns a vregxy entry into a box with Val.
 * readCommandLink gathers the date, region box and scheme with no side effects. ProcessCMD then
 * applies them in a fixed order: date, one message per "d" key, a location fit without drawing,
 * the scheme, and finally a single jumpdate that draws.
 */
#include "processcmd.h"

#include "evolution/rebuild.h"
#include "render/colorscheme.h"
#include "services/routes.h"
#include "store/seam.h"
#include "store/text.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace varn2a {

// Only the sign, digits, point and exponent are passed on, so strtod sees nothing else; "
// -12.5e3x" is cut to "-12.5e3" and gives -12500.
double Val(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
    }
    // A lone sign or point has no digits: "-.x" gives 0.
    if (digits == 0) return 0;
    // The exponent is taken only when a digit follows its optional sign, so "2e+" stops before the
    // e and reads as 2.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (j < text.size() && text[j] >= '0' && text[j] <= '9') {
            while (j < text.size() && text[j] >= '0' && text[j] <= '9') ++j;
            i = j;
        }
    }
    const std::string number(text.substr(start, i - start));
    return std::strtod(number.c_str(), nullptr);
}

namespace {

// The whole number of v when it lies within lo..hi.
std::optional<Integer> wholeIn(double v, Integer lo, Integer hi) {
    // The negated test also turns away NaN, and the bound keeps the cast in range; the cast
    // truncates toward zero, so 3.7 gives 3.
    if (!(v > -1e15 && v < 1e15)) return {};
    const auto n = static_cast<Integer>(v);
    if (n < lo || n > hi) return {};
    return n;
}

} // namespace

std::optional<RegionBox> viewRegionBox(Integer k) {
    if (k < 1 || k > kMaxViewRegions || vregxy[k].empty()) return {};
    const std::vector<std::string_view> pieces = splitOn(vregxy[k], ' ');
    RegionBox r;
    r.fields = pieces.size();
    // Fields after the fourth are counted in fields but not read.
    for (std::size_t f = 0; f < r.box.size() && f < pieces.size(); ++f) r.box[f] = Val(pieces[f]);
    return r;
}

CommandLink readCommandLink(std::string_view target) {
    // "x?cx:18150&vr=3" keeps "18150&vr=3"; the first field is the date code.
    if (const std::size_t q = target.find('?'); q != target.npos) target.remove_prefix(q + 1);
    if (const std::size_t c = target.find(':'); c != target.npos) target.remove_prefix(c + 1);
    const std::vector<std::string_view> fields = splitOn(target, '&');
    CommandLink link;
    // 18150 / 10 gives the date 1815.0; a later "d" key overrides it.
    link.date = Val(fields[0]) / 10;
    for (std::size_t f = 1; f < fields.size(); ++f) {
        const std::size_t eq = fields[f].find('=');
        if (eq == std::string_view::npos) continue;
        const std::string_view key = fields[f].substr(0, eq);
        const std::string_view value = fields[f].substr(eq + 1);
        if (key == "d") {
            link.date = Val(value) / 10;
            ++link.dateKeys;
        } else if (key == "vr") {
            const auto n = wholeIn(Val(value), 1, kMaxViewRegions);
            if (!n) continue;
            if (const std::optional<RegionBox> region = viewRegionBox(*n)) link.box = region->box;
        } else if (key == "cs") {
            if (const auto s = wholeIn(Val(value), 0, 5)) link.scheme = *s;
        }
    }
    return link;
}

void ProcessCMD(std::string_view target) {
    const CommandLink link = readCommandLink(target);
    maindate = link.date;
    for (int k = 0; k < link.dateKeys; ++k) seam().message("Anomaly in ProcessCMD -- 'd' found.");
    if (link.box) {
        const auto &b = *link.box;
        // No redraw here: the jumpdate at the end draws the map once.
        routes().setLocation(b[0], b[1], b[2], b[3], false);
    }
    if (link.scheme) useColorScheme(*link.scheme);
    jumpdate();
}

} // namespace varn2a
