// The real atlas made from the committed sources of a data folder: the border snapshots
// (borders/YEAR.txt), the land, lakes and rivers of Natural Earth (land.txt, lakes.txt,
// rivers.txt) and the tables written for the atlas (tables/*.tsv: polity names, dates of changes,
// EU accessions, seas, cities, people, events, headlines, chapters, view regions). The result has
// every resource of the resource folder, as the generator's atlas has.
#pragma once

#include "geometry.h"

#include "tools/atlasgen/atlas.h"
#include "store/color.h"

#include <string>

namespace atlasimport {

struct ImportResult {
    atlasgen::Atlas atlas;
    GeoMap map;
    int polities = 0, places = 0, people = 0, events = 0, cities = 0, headlines = 0, chapterEvents = 0;
    int regions = 0, borders = 0, waterSeeds = 0, geoLines = 0;
    long long tokens = 0;
    // Per cell: its region in pt1.txt (from 1), 0 when never held, -1 when held but too small to
    // hold a fill seed.
    std::vector<int> cellRegion;
};

ImportResult importAtlas(const std::string &dataDir, const GeoParams &params = {});

std::string describe(const ImportResult &r);

// How far apart two map colours look: the distance of their CIELAB values (CIE 1976; the colours
// taken as sRGB, as the screen shows them). Polities that touch, or face each other across a
// narrow sea, while both are on the map get colours at least kNeighbourColourDistance apart, so
// that the two never read as one state.
double colourDistance(varn2a::Color a, varn2a::Color b);
inline constexpr double kNeighbourColourDistance = 28.0;
// Where the palette has no free entry that far from every neighbour (the German states of 1815 are
// many), a group takes the farthest one; the shipped atlas's neighbours are held to at least this.
inline constexpr double kNeighbourColourFloor = 20.0;
// Land this near (map units, about 100 km) across the sea counts as a neighbour.
inline constexpr int kNeighbourReach = 330;

// The cells on their raster, for checks of the drawn map: a first line "x0 y0 pixel width height"
// (map units and pixels), then one line a raster row from the top, runs "value,count" separated by
// blanks, the value being the region of the pixel's cell as cellRegion gives it, kSeaHere for the
// sea, kLakeHere for lakes and 0 for the land outside the frame.
std::string cellRaster(const ImportResult &r, int pixel);

} // namespace atlasimport
