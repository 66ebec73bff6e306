/*
 * Chooses the 256 map fill colours so that, after gamma adjustment, each differs from every other
 * and from the line and water colours, the 256 near-whites and the blank colour. Every colour goes
 * through gammaColor before it is compared, and the taken set is keyed by the packed argb of that
 * adjusted colour. Hues advance by the golden ratio, so colours with neighbouring indices differ
 * strongly in hue.
 */
#include "palette.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace atlasgen {

// An exponent above 1 darkens the midtones while 0 and 255 stay fixed: 128 gives about 95.3,
// truncated to 95.
int gammaChannel(int c) {
    return static_cast<int>(255.0 * std::pow(static_cast<double>(c) / 255.0, 1.0 / 0.7));
}

varn2a::Color gammaColor(Rgb c) {
    return varn2a::Color::rgb(gammaChannel(c.r), gammaChannel(c.g), gammaChannel(c.b));
}

// i = k - 1 (0..255) is split into base-7 digits around 232: k = 1 gives (229, 229, 229) and k =
// 256 gives (234, 230, 232).
varn2a::Color nearWhite(int k) {
    const int i = k - 1;
    return varn2a::Color::rgb(232 + i / 49 - 3, 232 + (i / 7) % 7 - 3, 232 + i % 7 - 3);
}

// Built once, on the first call, as eight gamma-adjusted colours followed by plain black and
// white.
const std::vector<varn2a::Color> &lineAndWaterColours() {
    static const std::vector<varn2a::Color> colours = [] {
        std::vector<varn2a::Color> v;
        for (Rgb c : {Rgb{48, 112, 160}, Rgb{187, 187, 192}, Rgb{92, 128, 186}, Rgb{212, 212, 214},
                      Rgb{32, 64, 128}, Rgb{92, 92, 93}, Rgb{32, 80, 160}, Rgb{32, 32, 32}})
            v.push_back(gammaColor(c));
        v.push_back(varn2a::Color::rgb(0, 0, 0));
        v.push_back(varn2a::Color::rgb(255, 255, 255));
        return v;
    }();
    return colours;
}

// The bands are tested on the raw colour, not on its gamma-adjusted form.
bool greyClashes(Rgb c) {
    const int avg = (c.r + c.g + c.b) / 3;
    // The grey scheme's coasts and rivers (92), its sea (187, 187, 192) and its lakes (212).
    return (avg >= 84 && avg <= 100) || (avg >= 180 && avg <= 197) || (avg >= 205 && avg <= 219);
}

namespace {

Rgb fromHsv(double h, double s, double v) {
    const double c = v * s;
    const double hp = h * 6.0;
    const double x = c * (1.0 - std::fabs(std::fmod(hp, 2.0) - 1.0));
    double r = 0, g = 0, b = 0;
    // The sector comes from h * 6; a hue of exactly 1.0 wraps to sector 0.
    switch (static_cast<int>(hp) % 6) {
    case 0: r = c, g = x; break;
    case 1: r = x, g = c; break;
    case 2: g = c, b = x; break;
    case 3: g = x, b = c; break;
    case 4: r = x, b = c; break;
    default: r = c, b = x; break;
    }
    const double m = v - c;
    auto ch = [&](double t) { return std::clamp(static_cast<int>((t + m) * 255.0 + 0.5), 0, 255); };
    return {ch(r), ch(g), ch(b)};
}

} // namespace

// Entry 0 is never assigned and keeps the zero-initialised value. The blank entry gets a fixed
// colour and is reserved before any other. A clashing colour is redrawn with a further hue step
// and a new saturation and value, so the number of draws, and therefore the result, depends on the
// seed.
std::array<Rgb, 257> makePalette(Rng &rng) {
    std::array<Rgb, 257> out{};
    std::set<std::uint32_t> taken;
    for (varn2a::Color c : lineAndWaterColours()) taken.insert(c.argb());
    for (int k = 1; k <= 256; ++k) taken.insert(nearWhite(k).argb());

    out[kBlankIndex] = {214, 211, 203};
    taken.insert(gammaColor(out[kBlankIndex]).argb());

    const double golden = 0.6180339887498949;
    double hue = rng.real();
    for (int k = 1; k <= 256; ++k) {
        if (k == kBlankIndex) continue;
        for (;;) {
            hue = std::fmod(hue + golden, 1.0);
            const Rgb c = fromHsv(hue, rng.real(0.25, 0.62), rng.real(0.70, 0.97));
            const varn2a::Color g = gammaColor(c);
            if (greyClashes(c) || taken.count(g.argb())) continue;
            taken.insert(g.argb());
            out[k] = c;
            break;
        }
    }
    return out;
}

} // namespace atlasgen
