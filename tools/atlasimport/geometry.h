// The map of the real atlas cut into cells on a raster of square pixels (the lattice of their
// corners in whole map units): land, sea, lakes and the land outside the frame are told apart, the
// land is cut into cells where any snapshot of the borders or a river parts it, small slivers are
// joined to their neighbours, and every line (coasts, lake shores, rivers, the edges between
// cells) is traced along pixel edges, smoothed and simplified once for both of its sides, so that
// lines meet only at shared corner points and every cell is closed by the lines around it.
#pragma once

#include "sources.h"
#include "tools/atlasgen/world.h"

#include <cstdint>
#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace atlasimport {

// Points and boxes in whole map units, as the generated atlas has them.
using atlasgen::Box;
using atlasgen::Pt;

// A polygon of a snapshot held by one polity (0: unclaimed land), rings in map units (even-odd).
struct Shape {
    int polity = 0;
    std::vector<MapLine> rings;
};

// An area (rings in map units, even-odd) whose edges part the land into cells as a border would;
// only within the land `polity` holds at snapshot `snapshot` when that is given (>= 0), so that
// its edges part nothing else.
struct Cut {
    std::vector<MapLine> rings;
    int snapshot = -1, polity = 0;
};

struct GeoSources {
    std::vector<MapLine> land;   // rings, even-odd
    std::vector<MapLine> lakes;  // rings, even-odd
    std::vector<MapLine> rivers; // lines
    std::vector<std::vector<Shape>> snapshots;
    std::vector<Cut> cuts;
    std::function<bool(MapPoint)> inFrame; // the map's frame; outside it nothing is drawn
    std::vector<MapPoint> keep;            // the cells under these points join no neighbour
    std::function<bool(MapPoint)> keepArea; // nor do those with a pixel where this holds
    // Holders (snapshot, polity) by which rows choose cells: a cell joins no neighbour of another
    // holder at such a snapshot.
    std::set<std::pair<int, int>> keepHolders;
};

struct GeoParams {
    int pixel = 10;          // map units a pixel (even)
    int minCell = 40;        // cells of fewer pixels join a neighbour
    int minLand = 6;         // smaller islands become sea
    int minWater = 6;        // smaller lakes and bays become land
    int claimReach = 30;     // pixels of land outside every polygon that take the nearest polity
    int islandReach = 80;    // pixels across water from which an unheld island takes a polity
    int regionBlock = 4;     // pixels of the finest blocks of fill seeds (then 8, 16, ...)
    int waterBlock = 20;     // pixels between water seeds
    double tolerance = 0.45; // simplification, in pixels
};

struct Seed {
    int x = 0, y = 0, size = 0;
};

struct Cell {
    std::vector<int> polity; // per snapshot
    std::vector<Seed> seeds; // the deepest point first; empty: too small to be filled
    int pixels = 0;
    Box box;
};

struct CellBorder {
    int a = 0, b = 0; // cells
    std::vector<Pt> points;
};

struct GeoLineOut {
    char type = 'C'; // C coast of the largest land, I islands, L lake shores, R rivers
    std::vector<Pt> points;
};

// Where a polity's name goes at a snapshot: its deepest point, its box and size.
struct PolityArea {
    int polity = 0;
    Pt label;
    int depth = 0; // pixels from its edge
    int pixels = 0;
    Box box;
};

inline constexpr int kOutside = -1, kSeaHere = -2, kLakeHere = -3;

struct GeoMap {
    std::vector<Cell> cells;
    std::vector<CellBorder> borders;
    std::vector<GeoLineOut> geo;
    std::vector<Seed> water; // size < 0: lake
    int riverEdgesDropped = 0; // raster edges of river arms dropped beside narrow strips
    std::vector<std::vector<PolityArea>> areas; // per snapshot, one per polity present
    Box extent;
    // The cell under a map point; else kOutside, kSeaHere or kLakeHere.
    std::function<int(double, double)> cellAt;
};

GeoMap buildMap(const GeoSources &sources, const GeoParams &params);

} // namespace atlasimport
