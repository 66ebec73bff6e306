// Chapter pages with view regions: the command links of a chapter's events can fit the map to a
// view region ("vr"), and a region is chosen by number, so the page needs the regions' boxes.
#pragma once

#include "tools/atlastexts/texts.h"

#include <string>
#include <string_view>
#include <vector>

namespace atlasgen {

// The box of a view region in map units (x1, y1 the top left corner).
struct RegionBox {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The view region that shows an event's box best: among the regions from 1 on (regions[k] is
// region k; entry 0, the title row of the region list, is never chosen) the smallest one that
// holds the whole box, else the smallest one that holds the box's middle; 0 when none does or the
// event has no box.
int regionForEvent(const std::vector<RegionBox> &regions, const ChapterEvent &event);

// chapterPage(lang, chapter) with view regions: each event link fits the map to the event's
// region as well as setting its date.
std::string chapterPage(std::string_view lang, const Chapter &chapter,
                        const std::vector<RegionBox> &regions);

} // namespace atlasgen
