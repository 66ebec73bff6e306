// The colours of the generated atlas: the 256 political colours of clrs.txt and the fixed colours
// of the map that no political colour may equal once both are gamma-corrected.
#pragma once

#include "rng.h"
#include "store/color.h"

#include <array>
#include <vector>

namespace atlasgen {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// The palette index of the blank land: its colour is the ground of the map, so no polity uses it.
inline constexpr int kBlankIndex = 7;

// One channel through the map's gamma of 0.7: 255 * (c / 255)^(1 / 0.7), truncated.
int gammaChannel(int c);
varn2a::Color gammaColor(Rgb c);

// The near-white colour of palette index k (1..256), the palette of the pale colour schemes.
varn2a::Color nearWhite(int k);

// The colours of water, lakes, coasts, rivers, borders and city names in both colour sets, after
// gamma: a political colour equal to one of them would be taken for a line or for the sea.
const std::vector<varn2a::Color> &lineAndWaterColours();

// The pre-gamma channel averages whose grey tint could come out equal to, or too close to tell
// from, a line, sea or lake colour of the grey schemes.
bool greyClashes(Rgb c);

// 256 colours (index 1..256; entry 0 unused): distinct after gamma, none equal to a line or water
// colour or to a near-white colour, entry kBlankIndex a light neutral grey for the blank land.
std::array<Rgb, 257> makePalette(Rng &rng);

} // namespace atlasgen
