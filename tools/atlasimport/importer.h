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
};

ImportResult importAtlas(const std::string &dataDir, const GeoParams &params = {});

std::string describe(const ImportResult &r);

} // namespace atlasimport
