// The history of the map between the border snapshots: which polity holds each cell from which
// date. A snapshot gives every cell its polity at the snapshot's year; the dated changes of
// history.tsv move chosen cells to another polity at their real date (a conquest, a union, a
// rename, an episode that begins and ends between two snapshots), and the corrections of
// fixes.tsv give chosen cells another polity at the snapshots whose rings are wrong there.
//
// Cells are chosen by an area: a union of terms, each one of
//   at LON,LAT LON,LAT ...      the cells under these points
//   box W,S,E,N                 the cells whose middle lies in that box of degrees
//   poly LON,LAT LON,LAT ...    the cells whose middle lies in that polygon of degrees
//   was YEAR NAME               the cells NAME held at the snapshot of YEAR
//   cut NAME                    the cells inside the cut NAME of cuts.tsv (which parts the land
//                               along its edge, so that its cells hold nothing outside it)
// joined by " | "; "*" is every cell.
#pragma once

#include "geometry.h"

#include <functional>
#include <string>
#include <vector>

namespace atlasimport {

struct AreaTerm {
    enum Kind { At, Box, Poly, Was, Cut } kind = At;
    std::vector<LonLat> points; // At: the points; Box: west-south and east-north; Poly: the ring
    int year = 0;               // Was
    std::string name;           // Was, Cut
};
using Area = std::vector<AreaTerm>; // a union; empty: every cell

// The area of a table field, or an exception naming what is wrong in it.
Area parseArea(const std::string &text);

// Whether a point lies inside a ring of degrees (even-odd).
bool inRing(const std::vector<LonLat> &ring, LonLat p);

// The cells an area chooses: one flag a cell. `polityAt(cell, year)` is the cell's polity at the
// snapshot of that year, `polityNamed` the polity of an English name, `cutNamed` the area of a cut
// (all throw when unknown).
std::vector<char> chooseCells(const Area &area, const GeoMap &map, const std::function<int(std::size_t, int)> &polityAt,
                              const std::function<int(const std::string &)> &polityNamed,
                              const std::function<const Area &(const std::string &)> &cutNamed = {});

// The rings, in map units, that a cut's area (boxes and polygons only) encloses; its edges follow
// the parallels and meridians of a box and the straight lines in degrees of a polygon.
std::vector<MapLine> cutRings(const Area &area);

// A dated change, its names resolved: at `date` the chosen cells whose polity just before is one
// of `from` (empty: any) and whose polity at the next snapshot is one of `next` (empty: any) pass
// to `to` (kNextSnapshot: to the polity they have at the next snapshot; kLastSnapshot: at the
// last snapshot at or before the date; kHeldBefore: back to the holder before the date, which
// undoes a snapshot's change for a while when the change falls on the snapshot's own date).
struct CellChange {
    int date = 0;
    int to = 0;
    std::vector<int> from, next;
    std::vector<char> cells;
};
inline constexpr int kNextSnapshot = -1, kLastSnapshot = -2, kHeldBefore = -3;

// A cell's holders: (date code, polity), ascending by date, each polity different from the one
// before it; the first entry is at the first snapshot.
using Timeline = std::vector<std::pair<int, int>>;

// `polity` of every cell per snapshot, `years` the snapshots' years, `changes` in any order
// (those of one date apply in the order given). `moved`, when given, receives per change the
// number of cells it gave another holder.
std::vector<Timeline> cellTimelines(const std::vector<std::vector<int>> &polity, const std::vector<int> &years,
                                    const std::vector<CellChange> &changes, std::vector<int> *moved = nullptr);

// The polity of a timeline at a date code (the first entry's before it).
int holderAt(const Timeline &t, int date);

} // namespace atlasimport
