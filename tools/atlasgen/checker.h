// The checker of a generated atlas: it reads the plain files of a resource folder and verifies
// every layout, limit and history rule the program relies on, and that at every date where the
// map changes no fill can run into a region of another colour or into blank land: the map's lines
// are drawn onto a raster, the areas they enclose are found, and at every such date the areas
// joined through the borders not drawn then may hold the seeds of one colour only.
#pragma once

#include "atlas.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace atlasgen {

// The resources of a folder by resource path, descrambled (or as they are, for a folder of plain
// files), with the compass-rose pictures under their file names; a missing file has no entry.
FileMap readResourceFolder(const std::filesystem::path &folder, bool scrambled = true);

struct CheckOptions {
    // Pixels per map unit of the raster; 0: about 20 pixels a border, where also every region must
    // have a fill seed in use and every border must part two areas. At any scale no fill may run
    // into another colour or into blank land.
    double scale = 0.0;
    bool areas = true;     // check the enclosed areas through time
    // Screen pixels that every fill seed keeps from the borders and lake shores, and every water
    // seed from every line, at every zoom of the program's zoom table that uses it; 0: not checked.
    double seedClearance = 0.0;
    // At the zooms whose borders are thin (no thick strokes, no extended ends): the clearance
    // there, if less (0: seedClearance at every zoom).
    double thinClearance = 0.0;
    int maxProblems = 50;  // problems reported in full; the rest only counted
};

struct CheckResult {
    std::vector<std::string> problems;
    int moreProblems = 0;
    int borders = 0, regions = 0, places = 0, waterSeeds = 0, geoLines = 0;
    long long tokens = 0;
    int datesChecked = 0;
    int maxActiveBorders = 0, maxActiveBordersDate = 0;
    int maxActivePoints = 0, maxActivePointsDate = 0;
    double scale = 0.0;
    int areas = 0;
    int unseeded = 0; // regions with no fill seed used at that scale
    double leastClearance = 0.0; // with seedClearance: the nearest a seed comes to a line, in pixels
    bool ok() const { return problems.empty(); }
};
std::string describe(const CheckResult &result);

CheckResult checkAtlas(const FileMap &files, const CheckOptions &options = {});

// The widest zoom of the program's zoom table at which a seed of this size is drawn (size × scale
// above the threshold: 0.05 for fill seeds, 0.1 for water seeds); 0 when none.
double widestUse(long long size, double threshold);

// Borders are drawn with thick strokes at the zooms above this scale (and their loose ends
// extended above 0.08); below it every line is a single pixel wide.
inline constexpr double kThickStrokesAbove = 0.03;
// The widest zoom of the zoom table that draws thick strokes.
double widestThickZoom();

// The lines of a text whose lines end in CR LF (a final CR LF adds no empty line).
std::vector<std::string_view> crlfLines(std::string_view text);

} // namespace atlasgen
