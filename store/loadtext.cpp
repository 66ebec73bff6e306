// The text loader: the string table and the lists of the language folder, then the click-name,
// place-name, headline and narration histories with their change tokens, and the year-to-page
// table of the narration.
#include "loaders.h"

#include "datafile.h"
#include "text.h"
#include "tokens.h"

#include <array>
#include <charconv>
#include <unordered_map>

namespace varn2a {

namespace {

// ---- UTF-8 characters ---------------------------------------------------------------------

bool continuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

std::size_t charCount(std::string_view s) {
    std::size_t n = 0;
    for (char c : s)
        if (!continuationByte(c)) ++n;
    return n;
}

// Byte offset of character i (from 0); the size of s when s has fewer characters.
std::size_t charOffset(std::string_view s, std::size_t i) {
    std::size_t at = 0;
    while (at < s.size() && i > 0) {
        ++at;
        while (at < s.size() && continuationByte(s[at])) ++at;
        --i;
    }
    return at;
}

// At most count characters of s from character first (from 0).
std::string charMid(std::string_view s, std::size_t first, std::size_t count) {
    const std::size_t a = charOffset(s, first);
    const std::size_t b = a + charOffset(s.substr(a), count);
    return std::string(s.substr(a, b - a));
}

// ---- Line rules -----------------------------------------------------------------------------

// The trimmed text after the first ":", or the whole text when it has none.
std::string afterColon(std::string_view line) {
    const std::size_t c = line.find(':');
    return std::string(trim(c == std::string_view::npos ? line : line.substr(c + 1)));
}

// A first line of a record that ends its list: empty or one byte long.
bool stopLine(std::string_view trimmed) { return trimmed.size() <= 1; }

// Each pair of blanks becomes one blank, in one pass from the left; out is reused.
std::string_view reduceBlanks(std::string_view s, std::string &out) {
    out.clear();
    for (std::size_t i = 0; i < s.size(); ++i) {
        out.push_back(s[i]);
        if (s[i] == ' ' && i + 1 < s.size() && s[i + 1] == ' ') ++i;
    }
    return out;
}

// Coordinates of places and cities: a line that begins with ":" is in map units, any other is
// scaled by 175/24.
struct CoordinateLine {
    double factor;
    std::string_view numbers;
};
CoordinateLine coordinateRule(std::string_view trimmed) {
    if (!trimmed.empty() && trimmed[0] == ':') return {1.0, trimmed.substr(1)};
    return {175.0 / 24.0, trimmed};
}

// Record `index` of a list starting at line `line` must fit in slots up to capacity.
void needRoom(const DataFile &f, Integer line, Integer index, Integer capacity, const char *what) {
    if (index > capacity) f.fail(line, "more than " + dec(capacity) + " " + what);
}

// ---- The lists of the language folder --------------------------------------------------------

void stringTable() {
    DataFile f("varnstr.mit", LanguageTag, true);
    std::string_view line;
    Integer i = 0;
    while (f.next(line)) {
        needRoom(f, f.line(), ++i, kMaxStrings, "string-table entries");
        std::string_view t = trim(line);
        const std::size_t at = t.find('@');
        if (at != std::string_view::npos) t = t.substr(at + 1);
        const std::size_t n = charCount(t);
        varnstring[i] = n < 3 ? std::string() : charMid(t, 1, n - 2);
    }
    // Entry 1 is the word before a click name in the identification label.
    varnstring[1] = charMid(varnstring[1], 1, 99);
    if (LanguageTag == "en") varnstring[1] = "to ";
}

// Reads records of 1 + N lines whose first line decides whether the list goes on: for every
// whole record, store(first, rest, line number of first). The list ends at a first line that
// stop(first) accepts (stop may rewrite the line first), or at the end of the file; a record
// that the end of the file cuts short is dropped.
template <int N, typename Stop, typename Store>
void forEachRecord(DataFile &f, Stop &&stop, Store &&store) {
    std::string_view first;
    std::array<std::string_view, N> rest;
    while (f.nextTrimmed(first)) {
        if (stop(first)) return;
        const Integer at = f.line();
        if (!f.rest(rest.data(), N)) return;
        store(first, static_cast<const std::string_view *>(rest.data()), at);
    }
}

void places() {
    DataFile f("places.mit", LanguageTag, true);
    std::string_view header;
    f.next(header);
    Integer n = 0;
    // places measure their stop line in characters
    const auto stop = [](std::string_view line) { return charCount(line) <= 1; };
    forEachRecord<2>(f, stop, [&](std::string_view first, const std::string_view *rest,
                                  Integer at) {
        needRoom(f, at, ++n, kMaxPlaces, "places");
        auto p = Ref<placetype>::make();
        p->name = afterColon(first);
        const CoordinateLine c = coordinateRule(rest[0]);
        const auto v = numberFields<11>(f, at + 1, c.numbers);
        p->xlab = double(v[0]) * c.factor;
        p->ylab = double(v[1]) * c.factor;
        p->xseed = double(v[2]) * c.factor;
        p->yseed = double(v[3]) * c.factor;
        p->x1 = double(v[4]) * c.factor;
        p->y1 = double(v[5]) * c.factor;
        p->x2 = double(v[6]) * c.factor;
        p->y2 = double(v[7]) * c.factor;
        p->fontsize = v[8];
        p->date1 = v[9];
        p->date2 = v[10];
        p->descriptor = rest[1];
        place[n] = p;
    });
    f.needRecords(n);
}

// People and events share their fields; they differ in the order of name and number lines.
template <typename T> void fillDated(T &r, const std::array<Integer, 3> &v) {
    r.placeID = v[0];
    r.date1 = v[1];
    r.date2 = v[2];
}

void peopleList() {
    DataFile f("people.mit", LanguageTag, true);
    Integer n = 0;
    std::string reduced;
    forEachRecord<2>(f, stopLine, [&](std::string_view first, const std::string_view *rest,
                                       Integer at) {
        needRoom(f, at, ++n, kMaxPeople, "people");
        auto p = Ref<peopletype>::make();
        p->name = afterColon(first);
        fillDated(*p, numberFields<3>(f, at + 1, reduceBlanks(rest[0], reduced)));
        p->descriptor = rest[1];
        people[n] = p;
    });
    f.needRecords(n);
}

void eventList() {
    DataFile f("events.mit", LanguageTag, true);
    Integer n = 0;
    // the number line comes first; its blanks are reduced before the stop test
    std::string reduced;
    const auto stop = [&reduced](std::string_view &line) {
        line = reduceBlanks(line, reduced);
        return stopLine(line);
    };
    forEachRecord<2>(f, stop, [&](std::string_view first, const std::string_view *rest,
                                  Integer at) {
        needRoom(f, at, ++n, kMaxEvents, "events");
        auto e = Ref<eventtype>::make();
        fillDated(*e, numberFields<3>(f, at, first));
        e->name = rest[0];
        e->descriptor = rest[1];
        events[n] = e;
    });
    f.needRecords(n);
}

void headlines() {
    DataFile f("headstr.mit", LanguageTag, true);
    Integer n = 0;
    forEachRecord<0>(f, stopLine, [&](std::string_view first, const std::string_view *,
                                       Integer at) {
        needRoom(f, at, ++n, kMaxHeadlines, "headlines");
        headline[n] = afterColon(first);
    });
    f.needRecords(n);
}

void cities() {
    DataFile f("cities.mit", LanguageTag, true);
    Integer k = 0;
    forEachRecord<2>(f, stopLine, [&](std::string_view first, const std::string_view *rest,
                                       Integer at) {
        needRoom(f, at, ++k, kMaxCities, "cities");
        auto c = Ref<citiestype>::make();
        const CoordinateLine cl = coordinateRule(first);
        const auto v = numberFields<4>(f, at, cl.numbers);
        c->x = double(v[0]) * cl.factor;
        c->y = double(v[1]) * cl.factor;
        c->date1 = v[2];
        c->date2 = v[3];
        c->name = rest[0];
        c->descriptor = rest[1];
        city[k] = c;
        // the city's tokens test their own dates
        appendCityTokens(k, c->date1, c->date2);
    });
    f.needRecords(k);
}

void viewRegions() {
    DataFile f("vreg.mit", LanguageTag, true);
    Integer i = -1;
    forEachRecord<1>(f, stopLine, [&](std::string_view first, const std::string_view *rest,
                                       Integer at) {
        needRoom(f, at, ++i, kMaxViewRegions, "view regions after the title");
        vregname[i] = first;
        vregxy[i] = rest[0];
    });
    f.needRecords(i + 1);
}

// ---- The histories --------------------------------------------------------------------------

// Calls process(f, line) for every trimmed line of a top-level history file up to its first line
// that is empty or one byte long.
template <typename F> void historyFile(const char *name, F &&process) {
    DataFile f(name, "", false);
    Integer lines = 0;
    forEachRecord<0>(f, stopLine, [&](std::string_view line, const std::string_view *, Integer) {
        process(f, line);
        ++lines;
    });
    f.needRecords(lines);
}

// A date code written before a ":" or "," of a history line, by the rule of the history tokens.
Integer lineDate(const DataFile &f, std::string_view text) {
    const std::string_view t = trim(text);
    Integer date = 0;
    if (readDateCode(t, date)) return date;
    if (plainNumber(t, 0, INT64_MAX, date))
        f.fail("date code " + dec(date) + " has no slot in the change list");
    if (!t.empty() && t.find_first_not_of("0123456789") == std::string_view::npos)
        f.fail("date code " + std::string(t) + " beyond 64 bits");
    f.fail("date code \"" + std::string(t) + "\" is not a plain number (digits only)");
}

// A list of the language folder that is missing or empty: the reader has already reported the
// file ("Error 1: "), and the names that refer into it are left out.
bool placeListAbsent() { return place[1].isNull(); }

void clickNames() {
    Integer k = 0;
    historyFile("cnam1.txt", [&](const DataFile &f, std::string_view line) {
        needRoom(f, f.line(), ++k, kMaxClickNames, "click-name lines");
        auto r = Ref<clicknametype>::make();
        r->evodata = afterColon(line);
        f.failIf(clickHistoryFault(r->evodata, true));
        clicknames[k] = r;
        f.guard([&] { appendClickNameTokens(k, r->evodata); });
    });
}

void placeNames() {
    std::unordered_map<Integer, Integer> lineOf; // the line of each place's history
    historyFile("dnam1.txt", [&](const DataFile &f, std::string_view line) {
        const std::size_t c = line.find(':');
        if (c == std::string_view::npos) f.fail("no \":\" after the place number");
        const Integer n = f.number(line.substr(0, c));
        const bool absent = placeListAbsent();
        if (!absent && (!place.inRange(n) || place[n].isNull()))
            f.fail("place number " + dec(n) + " names no place");
        if (!lineOf.emplace(n, f.line()).second)
            f.fail("place number " + dec(n) + " already has its history on line " +
                   dec(lineOf[n]));
        const std::string history(trim(line.substr(c + 1)));
        f.failIf(letterHistoryFault(history, true, LetterMoves::toggle));
        if (absent) return;
        place[n]->evodata = history;
        f.guard([&] { appendPlaceNameTokens(n, history); });
    });
}

void headlineHistory() {
    historyFile("head1.txt", [&](const DataFile &f, std::string_view line) {
        const std::size_t c = line.find(':');
        if (c == std::string_view::npos) f.fail("no \":\" after the date code");
        const Integer date = lineDate(f, line.substr(0, c));
        const Integer m = f.number(line.substr(c + 1));
        if (m < 299 || !headline.inRange(m - 299))
            f.fail("headline " + dec(m) + " outside 299.." + dec(kMaxHeadlines + 299));
        appendHeadlineToken(date, m);
    });
}

void narrationHistory() {
    historyFile("hta1.txt", [&](const DataFile &f, std::string_view line) {
        const std::size_t c = line.find(',');
        if (c == std::string_view::npos) f.fail("no \",\" after the date code");
        const Integer date = lineDate(f, line.substr(0, c));
        const std::string_view chapter = trim(line.substr(c + 1));
        if (!validChapter(chapter))
            f.fail("chapter \"" + std::string(chapter) + "\" is not a page number (1 to 9 digits)");
        appendNarrationToken(date, chapter);
    });
}

} // namespace

void fillAnchorInfo() {
    // The years after which the narration moves on to its next chapter page.
    static constexpr std::string_view kBoundaries =
        "1000,1081,1180,1265,1349.7,1419,1473,1517.7,1581,1643,1685,1714,1789,1793.3,1803,1813,"
        "1833,1857,1885.6,1914.4,1919.1,1923.7,1939.7,1948.8,1979,1992.5,1995.6,2005,2015,2020,"
        "2025,2030,2035";
    std::vector<double> years;
    forEachPiece(kBoundaries, ',', [&](std::string_view s) {
        double v = 0.0;
        std::from_chars(s.data(), s.data() + s.size(), v);
        years.push_back(v);
    });
    std::size_t k = 1; // the first boundary, 1000, opens the first page
    Integer page = 150;
    for (Integer y = 1000; y <= 2033; ++y) {
        std::string name = "t";
        name += dec(page);
        name += ".htm";
        anchorinfo[y] = std::move(name);
        if (k < years.size() && years[k] <= double(y)) {
            ++k;
            ++page;
        }
    }
}

void loadtextdata() {
    stringTable();
    places();
    peopleList();
    eventList();
    headlines();
    cities();
    viewRegions();
    clickNames();
    placeNames();
    headlineHistory();
    fillAnchorInfo();
    narrationHistory();
}

} // namespace varn2a
