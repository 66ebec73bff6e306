// The committed sources of the real atlas and the projection of the map: the compact rings and
// lines of data/ (hundredths of a degree, the first point and then the steps), the snapshots of
// the political borders, and the Lambert conformal conic projection from longitude and latitude to
// map units.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace atlasimport {

struct LonLat {
    double lon = 0, lat = 0;
};
using LonLatLine = std::vector<LonLat>;

// One ring or line a text line: "x,y dx,dy dx,dy ..." in hundredths of a degree.
std::vector<LonLatLine> parseLines(std::string_view text);

// A feature of a border snapshot: "F<TAB>name<TAB>ruler" and then its rings, one a line.
struct Feature {
    std::string name, ruler;
    std::vector<LonLatLine> rings;
};
std::vector<Feature> parseFeatures(std::string_view text);

// The whole file, or an exception naming it.
std::string readFile(const std::string &path);

// A point in map units (x to the right, y downward).
struct MapPoint {
    double x = 0, y = 0;
};
using MapLine = std::vector<MapPoint>;

// The map point of 10 degrees east, 51 degrees north (the middle of Germany): the projection's
// anchor and the middle of the program's opening view.
inline constexpr double kOpeningX = 10500.0, kOpeningY = 12000.0;
// The program's opening zoom in pixels a map unit: step 13 (varn2a::kScaleStart) of its zoom
// table, which the program fills when it opens the map.
inline constexpr double kOpeningScale = 0.064;

// Lambert conformal conic, standard parallels 35 and 65 degrees north, central meridian 15 degrees
// east; 10 degrees east, 51 degrees north at map point (kOpeningX, kOpeningY); the radius of the
// earth is 21000 map units (about 3.3 map units a kilometre).
MapPoint project(LonLat p);
LonLat unproject(MapPoint p);

// The map's frame: longitude -25..70, latitude 12..72.
bool insideFrame(LonLat p);

// A line of longitudes and latitudes in map units, with a point at least every 0.2 degrees so that
// long straight runs (the edges of the clipped sources) follow the projection's curves.
MapLine projectLine(const LonLatLine &line);

} // namespace atlasimport
