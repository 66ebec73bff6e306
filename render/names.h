// The names layer of the map: place names with their markers and sizes, cities with their crosses
// and the placement of their names.
#pragma once

#include "render/pixels.h"

#include <QImage>
#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace varn2a {

// Draws the names of the active places (countrynameson) and the cities shown at maindate
// (citieson, names when citynameson) onto pic. With useTargetSize the layout is bounded by pic's
// own size, otherwise by mapscreenwid x mapscreenht. Changes no state; draws only text and
// crosses. With drawn given, rectangles that hold every pixel drawn are appended to it (they may
// reach past the picture).
void displaymaptext(QImage &pic, bool useTargetSize, std::vector<PixelRect> *drawn = nullptr);

// What the names layer would draw on a picture, without drawing it: the texts, crosses, sizes and
// colours in the order drawn with their places (items), and rectangles that hold every pixel it
// would draw or read to place a city's name (reach). Drawing the names onto two pictures gives
// the same pixels wherever their plans are the same and the pictures agree inside the reach.
struct NamesPlan {
    std::string items;
    std::vector<PixelRect> reach;
    void add(double v);
    void add(const QString &t);
};
void planmaptext(QImage &pic, bool useTargetSize, NamesPlan &plan);

// The lines a place name shows on the map: cut at the first "^" after the first byte, a leading
// "^" and then a leading ":" dropped, split at every "]".
std::vector<std::string> mapNameLines(std::string_view name);

// Text size of a place name at the current scale: round(18 * scale * fontsize), at most 36; below
// 9 the name is not drawn.
int placeTextSize(double scaleNow, long long fontsize);

// The city-name candidate chosen from the four scores, as the layout chooses: candidate 1 at once
// when it scores exactly 1, else the first lowest score below 256, else candidate 1. Returns 1..4.
int chooseCityCandidate(const int scores[4]);

} // namespace varn2a
