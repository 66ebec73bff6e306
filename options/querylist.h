// The query list of the options dialog, headless: its rows for each query type, their order, the
// principal-dates text and the reading back of a row's dates and box.
#pragma once

#include "store/state.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varn2a {

// The query types, in the order of the type popup.
enum QueryType : int { kQueryPeople = 0, kQueryPlaces = 1, kQueryEvents = 2 };
// The sort orders, in the order of the sort popup: the number of the column sorted on.
enum QuerySort : int { kSortByName = 0, kSortByDate = 1 };

// One row of the list: the five cells as texts.
struct QueryRow {
    std::string name;        // the list text: the name with "^" and "]" shown as blanks
    std::string start;       // date1 as decimal text
    std::string end;         // date2 as decimal text
    std::string box;         // "x1 y1 x2 y2" in map units; empty when the item names no place
    std::string description; // the item's page text, as stored
};

// The rows of a query type in the order of the fill: people; places then cities; events. Any
// other type gives no rows. A person or event whose place number names no loaded place is listed
// with an empty box.
std::vector<QueryRow> queryRows(int type);

// Orders rows by the name column (letter case ignored) or by the start date as a number,
// descending when asked. Rows that compare equal keep their order.
void sortQueryRows(std::vector<QueryRow> &rows, int sortColumn, bool descending);

// The principal dates of an item from its start and end date codes: "1789 - 1815", "1789",
// "1700" followed by string-table entry 34 for an open end, "---" for the whole span.
std::string priDatesText(Integer d1, Integer d2);

// A box of map units, left, top, right, bottom.
struct MapBox {
    Integer x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    friend bool operator==(const MapBox &, const MapBox &) = default;
};

// The box of a box cell: four numbers split at single blanks, each read as a number (0 when it is
// not one); none when the cell holds fewer than four fields.
std::optional<MapBox> parseBox(std::string_view cell);

// A date cell read as a number (0 when it is not one).
Integer cellNumber(std::string_view cell);

// The date Location Date jumps to from the start and end cells: the middle of the item's years,
// or none when the item runs from 1000.0 or earlier to 2009.9 or later.
std::optional<double> locationDate(std::string_view start, std::string_view end);

} // namespace varn2a
