// The colours of the map: the two colour sets, the political palette of clrs.txt, the grey and
// near-white palettes, the current palette and the single colours. First phase of loadmapdata.
#include <array>
#include "loaders.h"

#include "datafile.h"
#include "text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace varn2a {

namespace {

constexpr Color kWhite = Color::hex(0xFFFFFF);
constexpr Color kBlack = Color::hex(0x000000);

Integer clampChannel(Integer c) { return std::clamp<Integer>(c, 0, 255); }

Integer draw() { return grandom->inRange(-3, 3); }

void colourSets() {
    watercolor0 = RGBgamma(48, 112, 160);
    watercolor1 = RGBgamma(187, 187, 192);
    lakecolor0 = RGBgamma(92, 128, 186);
    lakecolor1 = RGBgamma(212, 212, 214);
    coastcolor0 = RGBgamma(32, 64, 128);
    coastcolor1 = RGBgamma(92, 92, 93);
    rivercolor0 = RGBgamma(32, 80, 160);
    rivercolor1 = RGBgamma(92, 92, 93);
    bordercolor0 = kBlack;
    bordercolor1 = kBlack;
    // The loader runs under colour scheme 0.
    watercolor = watercolor0;
    lakecolor = lakecolor0;
    coastcolor = coastcolor0;
    rivercolor = rivercolor0;
    bordercolor = bordercolor0;
}

// One colour line: the label up to the first ":" dropped, then red, green and blue as the first
// three fields split at ",". Channels outside 0..255 are clamped.
void colourLine(const DataFile &f, std::string_view line, Integer &r, Integer &g, Integer &b) {
    const std::size_t colon = line.find(':');
    if (colon != std::string_view::npos) line = line.substr(colon + 1);
    const std::vector<std::string_view> fields = splitOn(line, ',');
    if (fields.size() < 3)
        f.fail("3 colour channels expected, " + dec(Integer(fields.size())) + " found");
    r = clampChannel(intval(fields[0]));
    g = clampChannel(intval(fields[1]));
    b = clampChannel(intval(fields[2]));
}

void politicalAndGrey() {
    DataFile f("clrs.txt", "", false);
    std::string_view line;
    for (Integer l = 1; l <= kPaletteSize; ++l) {
        clrlist0[l] = kWhite;
        clrlist1[l] = kWhite;
        // The end of the file stops the table as a line without "," would.
        if (!f.next(line) || line.find(',') == std::string_view::npos) break;
        Integer r = 0, g = 0, b = 0;
        colourLine(f, line, r, g, b);
        clrlist0[l] = RGBgamma(r, g, b);
        if (r == 255 && g == 255 && b == 255) continue; // white stays white, no draw
        const Integer avg = (r + g + b) / 3;
        const Integer R = avg + draw();
        const Integer G = R + draw();
        const Integer B = R + draw();
        clrlist1[l] = RGBgamma(clampChannel(R), clampChannel(G), clampChannel(B));
    }
}

// Makes the grey entries distinct from the ones before them by small random jitters, in passes
// until one changes nothing, at most six.
void deduplicateGrey() {
    // Worked on a local copy: up to six passes of 32 640 comparisons each.
    std::array<Color, kPaletteSize + 1> grey;
    for (Integer i = 1; i <= kPaletteSize; ++i) grey[std::size_t(i)] = clrlist1[i];
    for (int pass = 1; pass <= 6; ++pass) {
        bool replaced = false;
        for (std::size_t z = 1; z <= kPaletteSize - 1; ++z) {
            const Color cz = grey[z]; // entry z does not change while y runs above it
            if (cz == kWhite) continue;
            for (std::size_t y = z + 1; y <= kPaletteSize; ++y) {
                const Color c = grey[y];
                if (!(c == cz)) continue;
                const Integer r = clampChannel(c.red() + draw());
                const Integer g = clampChannel(c.green() + draw());
                const Integer b = clampChannel(c.blue() + draw());
                grey[y] = Color::rgb(int(r), int(g), int(b));
                replaced = true;
            }
        }
        if (!replaced) break;
    }
    for (Integer i = 1; i <= kPaletteSize; ++i) clrlist1[i] = grey[std::size_t(i)];
}

void nearWhite() {
    Integer k = 0;
    for (int a = -3; a <= 3; ++a)
        for (int b = -3; b <= 3; ++b)
            for (int c = -3; c <= 3; ++c) {
                if (++k > kPaletteSize) return;
                clrlist2[k] = Color::rgb(232 + a, 232 + b, 232 + c);
            }
}

} // namespace

Color RGBgamma(Integer r, Integer g, Integer b) {
    Integer ch[3] = {clampChannel(r), clampChannel(g), clampChannel(b)};
    if (std::abs(gamma - 1.0) > 0.001) {
        for (Integer &c : ch)
            c = static_cast<Integer>(255.0 * std::pow(static_cast<double>(c) / 255.0, 1.0 / gamma));
    }
    return Color::rgb(int(ch[0]), int(ch[1]), int(ch[2]));
}

void loadPalettes() {
    if (!grandom) grandom = std::make_shared<RandomGenerator>();
    colourSets();
    politicalAndGrey();
    deduplicateGrey();
    nearWhite();
    for (Integer n = 1; n <= kPaletteSize; ++n) clrlist[n] = clrlist0[n];
    blankgrey = clrlist[7];
    placenamecolor = kBlack;
    citynamecolor = RGBgamma(32, 32, 32);
}

} // namespace varn2a
