// Reading the geometry texts of the atlas: polylines ("x,y x,y ...") and fill seeds
// ("id:x,y,s x,y,s ..."), each number read as the integer reader of the data files reads it.
#pragma once

#include "store/state.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace varn2a {

struct MapPoint {
    Integer x = 0, y = 0;
};
struct FillSeed {
    Integer x = 0, y = 0, s = 0;
};
// A sea or lake seed: x, y and the signed size r (below 0 a lake).
struct WaterSeed {
    Integer x = 0, y = 0, r = 0;
};

// One point of a polyline: x = the integer before the first ",", y = the integer after it.
MapPoint readPoint(std::string_view piece);

// The points of a polyline split at each blank.
void readPolyline(std::string_view text, std::vector<MapPoint> &out);

// The seeds of a fill-point line: the text after its first ":" split at each blank, each piece
// three integers split at ",". A line without ":" has no seeds.
void readSeeds(std::string_view text, std::vector<FillSeed> &out);

// The seed of a water line "id:x,y,r": the first three integers after the first ":" split at ",".
// A line without ":" has none.
void readWaterSeed(std::string_view text, std::vector<WaterSeed> &out);

enum class PolylineSource { geography, border };

// The points of entry index of geodata or bdrdata, the seeds of ptinfo(id) and the seed of
// wtinfo(id) (none or one), as the arrays hold them now. An entry is parsed once and handed out
// again without reading its text while the array is not written to; after a write (through the
// index operator of the non-const array, data() or clear()) each entry is parsed again on its next
// read. Index checked as the array checks it. The reference stays valid; what it holds changes
// only when the entry is parsed again.
const std::vector<MapPoint> &polylineOf(PolylineSource source, Integer index);
const std::vector<FillSeed> &seedsOf(Integer id);
const std::vector<WaterSeed> &waterSeedOf(Integer id);

// The box around the seeds of ptinfo(id) in map units, for passing over a region whose seeds all
// lie off a picture without reading them. Follows the writes to ptinfo as seedsOf does; index
// checked as seedsOf checks it.
struct SeedBox {
    enum Kind : std::uint8_t {
        none,    // no seeds
        bounded, // every seed inside [x1, x2] x [y1, y2]
        unknown, // a coordinate beyond 32 bits: no box is kept
    };
    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Kind kind = none;
};
SeedBox seedBoxOf(Integer id);
// Asks the processor to bring near the box of region id. Changes nothing.
void prefetchSeedBox(Integer id);

// Asks the processor to bring near what seedsOf(id) will read: the bookkeeping of the region
// (entryOnly), or its parsed seeds once the bookkeeping is near. Changes nothing; a loop over
// regions in an order of its own calls it some regions ahead.
void prefetchSeeds(Integer id, bool entryOnly);
void prefetchWaterSeed(Integer id, bool entryOnly);
// The same for polylineOf(PolylineSource::border, id).
void prefetchBorder(Integer id, bool entryOnly);

} // namespace varn2a
