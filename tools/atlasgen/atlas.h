// The generated atlas as a whole: every resource of the resource folder (plain, keyed by its
// resource path) and the compass-rose pictures beside them, made from a size and a seed alone.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace atlasgen {

// small: a quick atlas for tests; default: the atlas the program ships with; large: an atlas near
// the capacity limits for benchmarks.
enum class AtlasSize { Small, Default, Large };
bool parseAtlasSize(std::string_view text, AtlasSize &out);

using FileMap = std::map<std::string, std::string>;

struct AtlasStats {
    int landCells = 0, districts = 0, lands = 0;
    int borders = 0, bordersDrawn = 0, regions = 0, waterSeeds = 0, geoLines = 0;
    int places = 0, people = 0, events = 0, cities = 0, headlines = 0;
    int polities = 0, euMembers = 0, eventDates = 0;
    long long tokens = 0; // history entries, one change token each
    // The most borders the map holds at once: a step's new borders counted before those it ends.
    int maxActiveBorders = 0, maxActiveBordersDate = 0;
    int maxActivePoints = 0, maxActivePointsDate = 0;
};
std::string describe(const AtlasStats &stats);

struct Atlas {
    FileMap resources; // resource path ("en\places.mit") -> plain content
    FileMap topFiles;  // plain files at the top of the folder (btn0f.bmp ...)
    AtlasStats stats;
};

Atlas generateAtlas(AtlasSize size, std::uint64_t seed);

// The narration chapters t150 .. t176 and the years each covers, from the boundary years the
// narration follows.
struct ChapterSpan {
    int number, first, last;
};
std::vector<ChapterSpan> chapterSpans();

// Writes the resources scrambled, each at the file of its resource path, and the top files plain.
void writeAtlas(const Atlas &atlas, const std::filesystem::path &folder);

} // namespace atlasgen
