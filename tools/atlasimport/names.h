// Where the map names of the polities stand and how large they are. A polity gets one name record
// for each stretch of dates over which its main area (its home land: of its connected pieces of
// land at least a fifth as large as the largest, the one holding the most cities) keeps
// room for the name at the same point: the record's label point lies deep inside that area at
// every date of the stretch, and its size class in each language is the largest at which the box
// of the name's text in that language, less a fifth, lies in the area about the point (each
// language's place list carries its own size). The point is the one of the deepest, for the
// shape of each language's text, where the name shows from the opening zoom in the most
// languages, then where it is largest in all of them; a name too small for the opening zoom in a
// language may stand anywhere on its main area where it shows in more languages or is larger.
// A name keeps clear of the fixed names (the seas'): it stands where it is as large without
// covering one, and is made smaller only where its area has no such room. A name that its land
// fits only too small for the opening zoom may reach over water up to that size, never over
// another polity's land, with at least half its box on the main area; it then stands where on
// its main area it is largest so. Where that is still too small, it may reach over its
// neighbours' land to that size (its middle on its own land), kept only where no name then shows
// from the opening zoom over fewer dates.
// The names layer draws a name at size round(18 x scale x fontsize) pixels when that is at least 9,
// so the text of a name covers about 18 x fontsize map units in height whatever the zoom: a name
// that fits its area shows from the zoom at which it is large enough to read, and names that fit
// their own areas stay apart. Names that would still overlap in a language while both are shown
// are made smaller in that language, the smaller name first; before that, such names are placed
// again clear of the other polities' names where their land has room, and keep the new places
// where no name then shows from the opening zoom over fewer dates, in any language; once more
// after the names reaching over their neighbours' land are settled, then free to reach so too
// and clear of the others only in the languages and at the dates where they were made smaller.
#pragma once

#include "geometry.h"
#include "history.h"

#include <string_view>
#include <utility>
#include <vector>

namespace atlasimport {

// The block of a name as the map prints it, in ems: the width of its widest line ("]" breaks a
// line) and the number of lines. The widths are those of the Times faces (Latin-1 and Greek
// letters by their own), a little generous.
struct NameText {
    double width = 0.0;
    int lines = 1;
    // A line broken after a hyphen ("-]"): the click label and the place list show the name
    // whole, so such a way is taken only where it alone makes the name show from the opening zoom.
    bool afterHyphen = false;
    friend bool operator==(const NameText &, const NameText &) = default;
};
NameText measureName(std::string_view mapName);

// The end of a span that lasts to the last date of the map.
inline constexpr int kOpenEnd = 99999;

inline constexpr int kSmallestFont = 2; // the names layer shows it at the closest zooms only
inline constexpr int kLargestFont = 12;
// The size class from which a name shows at the opening zoom (18 x 0.064 x 8 is 9.2 pixels).
inline constexpr int kOpeningFont = 8;

// The half-width and half-height in map units of a name's text at a size class.
std::pair<double, double> nameHalfSize(const NameText &t, int fontsize);

struct NamePolity {
    std::vector<std::pair<int, int>> held; // dates from which to which it holds filled land
    // Per language of the atlas, the ways its name can be set on the map (its lines), the
    // usual one first.
    std::vector<std::vector<NameText>> layouts;
    friend bool operator==(const NamePolity &, const NamePolity &) = default;
};

struct NameRecord {
    int from = 0, to = 0; // the dates the name stands here (to: the first date it no longer does)
    Pt label;             // deep inside the main area at every date from `from` to `to`
    Box box;              // every cell the polity holds over the stretch
    int pixels = 0;       // raster pixels of the largest main area of the stretch
    int fontsize = kSmallestFont; // the smallest of `fonts`
    std::vector<int> fonts;       // per language, the size class of the name in that language
    bool shown = false; // the main area has room for a name at all
    std::vector<int> layout; // per language, the way the name is set here
};

// A city of the map and the dates it stands (to: the first date it no longer does).
struct NameCity {
    Pt at;
    int from = 0, to = kOpenEnd;
};

// A name that stands where it is at every date (a sea's): polity names are made smaller where
// they would cover it.
struct FixedName {
    Pt at;
    int fontsize = kSmallestFont;
    std::vector<NameText> texts; // per language
};

// The name records of every polity (index as in `polities`, 0 the unclaimed land, which gets
// none), each polity's records in date order. `timeline` is every cell's holders, `pixel` the map
// units of a raster pixel. `frame` is the map the opening view shows (none when empty): a main
// area that reaches into it but whose name would stand beyond it, wholly or in part, has its name
// at the deepest point of its part within the frame when the name is as large there as it shows
// from the opening zoom (or as large as beyond the frame), so that a large state in the opening
// view is named there.
// `neighbours`: a name too small for the opening zoom may reach over its neighbours' land.
// `firstPlaced`, when given, carries each polity's names as first placed (on its own land, before
// any name gives way to another) from one call to the next with the same map, timeline, pixel,
// cities, fixed names and frame: a polity whose held dates and layouts are those of the last call
// takes them as they were, and only the others are placed anew.
struct FirstPlacings {
    std::vector<NamePolity> polities;
    std::vector<std::vector<NameRecord>> records;
};
std::vector<std::vector<NameRecord>> placeNames(const GeoMap &map, const std::vector<Timeline> &timeline,
                                                const std::vector<NamePolity> &polities, int pixel,
                                                const std::vector<NameCity> &cities = {}, const std::vector<FixedName> &fixed = {},
                                                const Box &frame = {}, bool neighbours = true, FirstPlacings *firstPlaced = nullptr);

} // namespace atlasimport
