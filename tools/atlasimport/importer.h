// The real atlas made from the committed sources of a data folder: the border snapshots
// (borders/YEAR.txt), the land, lakes and rivers of Natural Earth (land.txt, lakes.txt,
// rivers.txt) and the tables written for the atlas (tables/*.tsv: polity names, dates of changes,
// EU accessions, seas, cities, people, events, headlines, chapters, view regions). The result has
// every resource of the resource folder, as the generator's atlas has.
#pragma once

#include "geometry.h"

#include "tools/atlasgen/atlas.h"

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

// The cells on their raster, for checks of the drawn map: a first line "x0 y0 pixel width height"
// (map units and pixels), then one line a raster row from the top, runs "value,count" separated by
// blanks, the value being the region of the pixel's cell as cellRegion gives it (0 also for sea,
// lakes and the land outside the frame).
std::string cellRaster(const ImportResult &r, int pixel);

} // namespace atlasimport
