/*
 * Turns the area fields of the tables into terms, the terms into one flag per map cell, and the
 * snapshots plus dated changes into each cell's run of holders. parseArea only checks the syntax.
 * chooseCells resolves each term against the map's cellAt, each cell's deepest seed and the
 * callbacks for snapshot holders, polity names and cut areas. A cut term calls chooseCells again
 * without cutNamed, so a cut inside a cut's area throws. cellTimelines applies changes in date
 * order between the snapshot entries, each one judged by the holder just before it, and holderAt
 * reads a timeline back at a date.
 */
#include "history.h"
#include "sources.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace atlasimport {

namespace {

// Only blanks are trimmed, not tabs; an empty or all-blank string gives "".
std::string trimmed(const std::string &s) {
    const std::size_t a = s.find_first_not_of(' ');
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Runs of blanks give no empty words: "at  1,2 3,4" gives {"at", "1,2", "3,4"}.
std::vector<std::string> words(const std::string &s) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while (at < s.size()) {
        // The last word has no blank after it, so npos is clamped to the string's end.
        const std::size_t end = std::min(s.find(' ', at), s.size());
        if (end > at) out.push_back(s.substr(at, end - at));
        at = end + 1;
    }
    return out;
}

// A point is one word "LON,LAT"; both parts must be numbers with nothing after them, so "12.5,45x"
// fails.
LonLat lonLat(const std::string &w, const std::string &term) {
    const std::size_t comma = w.find(',');
    try {
        if (comma == std::string::npos) throw std::invalid_argument(w);
        std::size_t used = 0;
        const double lon = std::stod(w.substr(0, comma), &used);
        if (used != comma) throw std::invalid_argument(w);
        const std::string rest = w.substr(comma + 1);
        const double lat = std::stod(rest, &used);
        if (used != rest.size()) throw std::invalid_argument(w);
        return {lon, lat};
    } catch (const std::logic_error &) {
        throw std::runtime_error("atlasimport: bad point '" + w + "' in the area '" + term + "'");
    }
}

} // namespace

bool inRing(const std::vector<LonLat> &ring, LonLat p) {
    bool in = false;
    for (std::size_t k = 0, j = ring.size() - 1; k < ring.size(); j = k++) {
        const LonLat a = ring[j], b = ring[k];
        // The lats of a and b differ whenever the first test passes, so the division never sees
        // zero; j starting at the last point closes the ring without a repeated first point.
        if ((a.lat > p.lat) != (b.lat > p.lat) && p.lon < a.lon + (p.lat - a.lat) * (b.lon - a.lon) / (b.lat - a.lat)) in = !in;
    }
    return in;
}

Area parseArea(const std::string &text) {
    Area area;
    const std::string all = trimmed(text);
    // The empty Area stands for every cell.
    if (all.empty() || all == "*") return area;
    std::size_t at = 0;
    // The loop runs once past the last bar, so "a | b" gives two terms, and a trailing "|" gives
    // an empty term that the next check rejects.
    while (at <= all.size()) {
        const std::size_t bar = std::min(all.find('|', at), all.size());
        const std::string term = trimmed(all.substr(at, bar - at));
        at = bar + 1;
        std::vector<std::string> w = words(term);
        if (w.size() < 2) throw std::runtime_error("atlasimport: bad area '" + term + "'");
        AreaTerm t;
        if (w[0] == "cut") {
            t.kind = AreaTerm::Cut;
            // The name is everything after the keyword, blanks included.
            t.name = trimmed(term.substr(term.find("cut") + 3));
        } else if (w[0] == "was") {
            t.kind = AreaTerm::Was;
            try {
                t.year = std::stoi(w[1]);
            } catch (const std::logic_error &) {
                throw std::runtime_error("atlasimport: bad year in the area '" + term + "'");
            }
            // The name is the rest after the year word, so "was 1914 Austria-Hungary" gives the
            // year 1914 and the name "Austria-Hungary".
            const std::size_t name = term.find(w[1]) + w[1].size();
            t.name = trimmed(term.substr(name));
            if (t.name.empty()) throw std::runtime_error("atlasimport: no polity in the area '" + term + "'");
        } else {
            if (w[0] == "at") t.kind = AreaTerm::At;
            else if (w[0] == "box") t.kind = AreaTerm::Box;
            else if (w[0] == "poly") t.kind = AreaTerm::Poly;
            else throw std::runtime_error("atlasimport: unknown area '" + term + "'");
            if (t.kind == AreaTerm::Box) {
                if (w.size() != 2) throw std::runtime_error("atlasimport: a box is W,S,E,N: '" + term + "'");
                // The box is one word, cut at its second comma: "10,40,20,50" gives west-south
                // (10,40) and east-north (20,50).
                const std::size_t c = w[1].find(',', w[1].find(',') + 1);
                if (c == std::string::npos) throw std::runtime_error("atlasimport: a box is W,S,E,N: '" + term + "'");
                const LonLat a = lonLat(w[1].substr(0, c), term), b = lonLat(w[1].substr(c + 1), term);
                // West must lie below east and south below north, so a box cannot cross the 180th
                // meridian.
                if (a.lon >= b.lon || a.lat >= b.lat) throw std::runtime_error("atlasimport: an empty box: '" + term + "'");
                t.points = {a, b};
            } else {
                // At and Poly take every later word as a point; At may have a single point.
                for (std::size_t k = 1; k < w.size(); ++k) t.points.push_back(lonLat(w[k], term));
                if (t.kind == AreaTerm::Poly && t.points.size() < 3)
                    throw std::runtime_error("atlasimport: a polygon needs three points: '" + term + "'");
            }
        }
        area.push_back(std::move(t));
    }
    return area;
}

std::vector<char> chooseCells(const Area &area, const GeoMap &map, const std::function<int(std::size_t, int)> &polityAt,
                              const std::function<int(const std::string &)> &polityNamed,
                              const std::function<const Area &(const std::string &)> &cutNamed) {
    const std::size_t n = map.cells.size();
    // An empty area chooses every cell at once; each term can only add cells.
    std::vector<char> chosen(n, area.empty() ? 1 : 0);
    std::vector<LonLat> middle(n);
    for (std::size_t c = 0; c < n; ++c) {
        const Cell &cell = map.cells[c];
        // A cell stands at its deepest seed, or at its box's middle when it has no seeds; Box and
        // Poly test this one point.
        const MapPoint m = cell.seeds.empty() ? MapPoint{(cell.box.x1 + cell.box.x2) / 2.0, (cell.box.y1 + cell.box.y2) / 2.0}
                                              : MapPoint{double(cell.seeds.front().x), double(cell.seeds.front().y)};
        middle[c] = unproject(m);
    }
    for (const AreaTerm &t : area) {
        switch (t.kind) {
        case AreaTerm::At:
            for (const LonLat p : t.points) {
                const MapPoint m = project(p);
                const int c = map.cellAt(m.x, m.y);
                // cellAt is negative on sea, a lake or outside the frame, and such a point is an
                // error rather than a miss.
                if (c < 0) throw std::runtime_error("atlasimport: no land at " + std::to_string(p.lon) + "," + std::to_string(p.lat));
                chosen[std::size_t(c)] = 1;
            }
            break;
        case AreaTerm::Box:
            for (std::size_t c = 0; c < n; ++c) {
                const LonLat p = middle[c];
                if (p.lon >= t.points[0].lon && p.lon <= t.points[1].lon && p.lat >= t.points[0].lat && p.lat <= t.points[1].lat)
                    chosen[c] = 1;
            }
            break;
        case AreaTerm::Poly:
            for (std::size_t c = 0; c < n; ++c)
                if (inRing(t.points, middle[c])) chosen[c] = 1;
            break;
        case AreaTerm::Cut: {
            if (!cutNamed) throw std::runtime_error("atlasimport: no cuts for the area 'cut " + t.name + "'");
            // The nested call passes no cutNamed, so a cut term inside a cut's area throws.
            const std::vector<char> inside = chooseCells(cutNamed(t.name), map, polityAt, polityNamed);
            for (std::size_t c = 0; c < n; ++c) chosen[c] |= inside[c];
            break;
        }
        case AreaTerm::Was: {
            const int pol = polityNamed(t.name);
            for (std::size_t c = 0; c < n; ++c)
                if (polityAt(c, t.year) == pol) chosen[c] = 1;
            break;
        }
        }
    }
    return chosen;
}

std::vector<Timeline> cellTimelines(const std::vector<std::vector<int>> &polity, const std::vector<int> &years,
                                    const std::vector<CellChange> &changes, std::vector<int> *moved) {
    // stable_sort keeps the table order among changes of one date.
    std::vector<std::size_t> order(changes.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return changes[a].date < changes[b].date; });
    if (moved) moved->assign(changes.size(), 0);
    const std::size_t S = years.size();
    std::vector<Timeline> out(polity.size());
    for (std::size_t c = 0; c < polity.size(); ++c) {
        Timeline &t = out[c];
        // Adds nothing when pol already holds the cell; an entry of the same date is replaced.
        // With [(10000,A),(18000,B)], hold(18000,A) removes B, finds A again and returns true
        // without pushing.
        auto hold = [&t](int date, int pol) {
            if (!t.empty() && t.back().second == pol) return false;
            if (!t.empty() && t.back().first == date) {
                t.pop_back();
                if (!t.empty() && t.back().second == pol) return true;
            }
            t.push_back({date, pol});
            return true;
        };
        auto apply = [&](std::size_t k, std::size_t next) {
            const CellChange &ch = changes[k];
            // An empty cells list takes every cell.
            if (!ch.cells.empty() && !ch.cells[c]) return;
            // The timeline is never empty here, because changes before the first snapshot are
            // skipped.
            const int before = t.back().second;
            if (!ch.from.empty() && std::find(ch.from.begin(), ch.from.end(), before) == ch.from.end()) return;
            // After the last snapshot, later falls back to the present holder, but a non-empty
            // next list then rejects the change.
            const int later = next < S ? polity[c][next] : before;
            if (!ch.next.empty() && (next >= S || std::find(ch.next.begin(), ch.next.end(), later) == ch.next.end())) return;
            int to = ch.to;
            if (to == kNextSnapshot) to = later;
            else if (to == kLastSnapshot) to = polity[c][next - 1];
            else if (to == kHeldBefore) to = t.size() > 1 && t.back().first == ch.date ? t[t.size() - 2].second : before;
            if (hold(ch.date, to) && moved) ++(*moved)[k];
        };
        std::size_t k = 0;
        for (std::size_t s = 0; s < S; ++s) {
            // Date codes are year times ten plus a tenth. A change dated exactly at a snapshot
            // (19140 for 1914) is not before it, so it is applied after that snapshot's entry and
            // replaces it.
            for (; k < order.size() && changes[order[k]].date < years[s] * 10; ++k)
                if (s > 0) apply(order[k], s);
            hold(years[s] * 10, polity[c][s]);
        }
        // Changes after the last snapshot are applied with next equal to S.
        for (; k < order.size(); ++k) apply(order[k], S);
    }
    return out;
}

int holderAt(const Timeline &t, int date) {
    // Before the first entry the first holder counts; an empty timeline gives 0.
    int pol = t.empty() ? 0 : t.front().second;
    for (const auto &[d, p] : t)
        if (d <= date) pol = p;
    return pol;
}

std::vector<MapLine> cutRings(const Area &area) {
    std::vector<MapLine> rings;
    for (const AreaTerm &t : area) {
        LonLatLine corners;
        if (t.kind == AreaTerm::Box)
            corners = {t.points[0], {t.points[1].lon, t.points[0].lat}, t.points[1], {t.points[0].lon, t.points[1].lat}};
        else if (t.kind == AreaTerm::Poly)
            corners = t.points;
        else
            throw std::runtime_error("atlasimport: a cut is made of boxes and polygons, not '" + std::string(t.kind == AreaTerm::At ? "at" : t.kind == AreaTerm::Was ? "was" : "cut") + "'");
        // Closed, and followed as it bends on the map.
        corners.push_back(corners.front());
        rings.push_back(projectLine(corners));
    }
    return rings;
}

} // namespace atlasimport
