// The geography of the generated atlas: a jittered grid of quadrilateral cells over the map
// (x and y from 0 to 39000 map units) whose edges are ragged polylines. Cells are sea, land or
// lake; land cells are grouped into districts (the units that change hands) and districts into
// lands (the named provinces). Every line of the map runs along cell edges: coasts, lake shores,
// rivers, sea dividers and the borders between districts, so that every cell is closed by the
// edges around it whichever borders are drawn.
#pragma once

#include "rng.h"

#include <cstdint>
#include <string>
#include <vector>

namespace atlasgen {

struct Pt {
    int x = 0, y = 0;
    friend bool operator==(Pt a, Pt b) { return a.x == b.x && a.y == b.y; }
};

struct Box {
    int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
    bool empty() const { return x2 < x1; }
    void add(Pt p);
    void add(const Box &b);
};

enum class CellKind : std::uint8_t { Sea, Land, Lake };

// A seed point of a flood fill with its size (the fill is used while size x scale is large enough).
struct Seed {
    int x = 0, y = 0, size = 0;
};

struct Cell {
    CellKind kind = CellKind::Sea;
    int i = 0, j = 0;
    int edges[4] = {0, 0, 0, 0}; // top, right, bottom, left
    Pt centre;
    Box box;
    int mass = -1;     // land and lakes: landmass (0 = the continent)
    int district = -1; // land
    int sea = -1;      // sea: sea area (ocean basin or inland sea) for the water seeds
    std::vector<Seed> seeds; // land: fill seeds, the centre first
    Seed water;              // sea and lakes: the water seed (size 0 = none)
};

enum class LineUse : std::uint8_t { None, Coast, Shore, Border, Divider };

struct Edge {
    int v0 = 0, v1 = 0;
    int cellA = -1, cellB = -1; // above / left, below / right; -1 outside the grid
    std::vector<Pt> line;       // from vertex v0 to vertex v1
    LineUse use = LineUse::None;
    bool river = false;
    bool reversed = false; // drawn from v1 to v0 (the direction of its river)
    // The polyline in the direction it is drawn.
    std::vector<Pt> drawn() const;
};

struct District {
    std::vector<int> cells;
    std::vector<int> neighbours; // districts sharing an edge
    std::vector<int> borders;    // indices into World::borders
    int land = -1;
    int province = -1; // part of its land
    int mass = -1;
    Pt centre;
    Box box;
};

// An edge between two districts: one border of the map.
struct BorderEdge {
    int edge = 0;
    int da = 0, db = 0;
    int level = 1; // 1 between lands, 2 between the provinces of a land, 3 inside a province
};

struct Land {
    std::vector<int> districts;
    int mass = -1;
    int centreDistrict = 0;
    Box box;
    int style = 0;
};

struct SeaArea {
    int centreCell = 0;
    bool ocean = true;
    Box box;
    int cells = 0;
};

struct GeoLine {
    char type = 'C'; // C continent coast, I island coast, L lake shore, R river, E sea divider
    std::vector<Pt> points;
};

struct WorldParams {
    int grid = 56;           // cells per side
    int landCells = 1650;    // land cells before lakes are taken out
    int extraLakes = 8;      // lake clusters inside the land
    double mergeFraction = 0.1; // share of land cells merged in pairs into districts
    int maxBorders = 50000;  // most borders between districts
    int districtsPerLand = 14;
    int rivers = 16;
    int basins = 5;
    int maxWaterSeeds = 9500;
};

struct World {
    int n = 0;
    double cs = 0;
    std::vector<Pt> vertices;
    std::vector<Cell> cells;
    std::vector<Edge> edges;
    std::vector<District> districts;
    std::vector<BorderEdge> borders;
    std::vector<Land> lands;
    std::vector<SeaArea> seas;
    std::vector<GeoLine> geo;
    std::vector<int> waterCells; // cells with a water seed, in the order of their ids
    int landCellCount = 0;

    int cellIndex(int i, int j) const { return j * n + i; }
    // The cell under a map point (-1 outside the grid).
    int cellAt(double x, double y) const;
    // Map-space style of names: 0 west, 1 north, 2 east, 3 south.
    int styleAt(Pt p) const;
};

World buildWorld(const WorldParams &params, Rng &rng);

// k centres spread over items (indices into pos): the first at random, each next the item farthest
// from those chosen, distances varied by up to the share jitter.
std::vector<int> spreadCentres(const std::vector<int> &items, const std::vector<Pt> &pos, int k, Rng &rng,
                               double jitter = 0.0);

// Distance from a point to a polyline.
double distanceToLine(double x, double y, const std::vector<Pt> &line);

} // namespace atlasgen
