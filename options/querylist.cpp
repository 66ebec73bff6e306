/*
 * Builds the rows of the query list from the global people, place, city and events arrays, sorts
 * them and reads numbers back out of their cell texts. queryRows walks each array from index 1 to
 * its first gap and drops items by a leading "^" in the name and, except for cities, by date
 * range. Names, dates and boxes are stored as text. cellNumber, parseBox and locationDate turn the
 * start, end and box cells back into numbers for the dialog.
 */
#include "querylist.h"

#include "store/strings.h"
#include "store/text.h"

#include <QString>

#include <algorithm>
#include <numeric>

namespace varn2a {

namespace {

std::string listText(std::string name) {
    std::replace(name.begin(), name.end(), '^', ' ');
    std::replace(name.begin(), name.end(), ']', ' ');
    return name;
}

// A name starting with "^" is left out of the list, while an empty name is kept.
bool keptByName(const std::string &name) { return name.empty() || name.front() != '^'; }

bool keptByDates(Integer date1, Integer date2) {
    // Keeps items that overlap the range: date codes are in tenths of a year, so mindate 1700
    // drops an item ending at 16995.
    return double(date2) > 10.0 * mindate && double(date1) < 10.0 * maxdate;
}

std::string boxText(double x1, double y1, double x2, double y2) {
    // Each coordinate is truncated toward zero, so 12.7 gives "12" and -3.9 gives "-3".
    const auto t = [](double v) { return dec(static_cast<Integer>(v)); };
    return t(x1) + " " + t(y1) + " " + t(x2) + " " + t(y2);
}

// The box of the place a person or an event names; empty when it names none.
std::string placeBox(Integer placeID) {
    // An out-of-range place number or an empty slot gives an empty box cell.
    if (placeID < 1 || placeID > place.capacity() || !place[placeID]) return {};
    const placetype &pl = *place[placeID];
    return boxText(pl.x1, pl.y1, pl.x2, pl.y2);
}

template <typename R> void datedRow(std::vector<QueryRow> &rows, const R &r, std::string box) {
    if (!keptByName(r.name) || !keptByDates(r.date1, r.date2)) return;
    rows.push_back({listText(r.name), dec(r.date1), dec(r.date2), std::move(box), r.descriptor});
}

// Visits the records of an array from 1 up to its first gap.
template <typename T, typename F> void eachRecord(const CheckedArray<Ref<T>> &arr, F &&f) {
    // The loop stops at the first empty slot, so records after a gap are never listed.
    for (Integer k = 1; k <= arr.capacity() && arr[k]; ++k) f(*arr[k]);
}

} // namespace

std::vector<QueryRow> queryRows(int type) {
    std::vector<QueryRow> rows;
    switch (type) {
    case kQueryPeople:
        eachRecord(people, [&](const peopletype &r) {
            datedRow(rows, r, placeBox(r.placeID));
        });
        break;
    case kQueryPlaces:
        eachRecord(place, [&](const placetype &r) {
            datedRow(rows, r, boxText(r.x1, r.y1, r.x2, r.y2));
        });
        eachRecord(city, [&](const citiestype &r) {
            // Cities are filtered by name only, not by dates.
            if (!keptByName(r.name)) return;
            rows.push_back({listText(r.name), dec(r.date1), dec(r.date2),
                            boxText(r.x - 5.0, r.y - 5.0, r.x + 5.0, r.y + 5.0), r.descriptor});
        });
        break;
    case kQueryEvents:
        eachRecord(events, [&](const eventtype &r) {
            datedRow(rows, r, placeBox(r.placeID));
        });
        break;
    default:
        break;
    }
    return rows;
}

void sortQueryRows(std::vector<QueryRow> &rows, int sortColumn, bool descending) {
    // An index array is sorted, and the rows are then moved into that order in one pass.
    std::vector<std::size_t> order(rows.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    if (sortColumn == kSortByDate) {
        std::vector<Integer> key(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) key[i] = cellNumber(rows[i].start);
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            // For descending order the operands are swapped rather than the result negated, so
            // rows with equal keys keep their order in both directions.
            return descending ? key[b] < key[a] : key[a] < key[b];
        });
    } else {
        std::vector<QString> key(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            key[i] = QString::fromUtf8(rows[i].name.data(), qsizetype(rows[i].name.size()));
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            const int c = QString::compare(key[a], key[b], Qt::CaseInsensitive);
            return descending ? c > 0 : c < 0;
        });
    }
    std::vector<QueryRow> sorted;
    sorted.reserve(rows.size());
    // The old rows are moved from, and the assignment below replaces them all.
    for (std::size_t i : order) sorted.push_back(std::move(rows[i]));
    rows = std::move(sorted);
}

std::string priDatesText(Integer d1, Integer d2) {
    // Date codes are tenths of a year: 17895 becomes 1789.
    const Integer year1 = d1 / 10, year2 = d2 / 10;
    // A start of 10000 or less (year 1000 or before) is not shown.
    std::string s = d1 > 10000 ? dec(year1) : std::string();
    // An end above 20098 counts as open: with no start shown it gives "---", otherwise the start
    // year followed by the open-ended text.
    if (d2 > 20098) {
        s = s.empty() ? std::string("---") : s + varnstring[kStrOpenEnded];
    } else if (year2 != year1) {
        if (!s.empty()) s += " - ";
        s += dec(year2);
    }
    return s;
}

Integer cellNumber(std::string_view cell) { return leadingInt(trim(cell)); }

std::optional<MapBox> parseBox(std::string_view cell) {
    const std::vector<std::string_view> f = splitOn(cell, ' ');
    if (f.size() < 4) return std::nullopt;
    return MapBox{cellNumber(f[0]), cellNumber(f[1]), cellNumber(f[2]), cellNumber(f[3])};
}

std::optional<double> locationDate(std::string_view start, std::string_view end) {
    const double y1 = double(cellNumber(start)) / 10.0, y2 = double(cellNumber(end)) / 10.0;
    // Start 17890 and end 18150 give years 1789.0 and 1815.0 and the date 1802.0.
    if (y1 > 1000.0 || y2 < 2009.9) return (y1 + y2) / 2;
    return std::nullopt;
}

} // namespace varn2a
