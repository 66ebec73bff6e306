/*
 * Builds the map world: an n by n grid of quadrilateral cells over a 39000-unit square, whose
 * shared edges are ragged polylines, then marks cells as sea, land or lake and groups the land
 * into districts, lands and provinces. Cells, edges, vertices, districts, lands and sea areas
 * refer to one another by index. A cell lists its edges top, right, bottom, left, and an edge
 * names the cells on either side, -1 at the frame. The phases in buildWorld read what earlier ones
 * set, and all draw on one Rng, so changing one phase's draws changes every later phase for a
 * seed.
 */
#include "world.h"

#include "tools/common/segment.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <limits>
#include <map>
#include <stdexcept>

namespace atlasgen {

// An empty box takes the point as both corners; otherwise the corners only widen, so x1 <= x2 and
// y1 <= y2 hold after any add.
void Box::add(Pt p) {
    if (empty()) {
        x1 = x2 = p.x;
        y1 = y2 = p.y;
        return;
    }
    x1 = std::min(x1, p.x);
    y1 = std::min(y1, p.y);
    x2 = std::max(x2, p.x);
    y2 = std::max(y2, p.y);
}

// The corners of a non-empty box are its extremes, so adding both covers it; an empty box changes
// nothing.
void Box::add(const Box &b) {
    if (b.empty()) return;
    add(Pt{b.x1, b.y1});
    add(Pt{b.x2, b.y2});
}

// The line in drawing order: reversed from its stored order when makeRivers set reversed, so a
// river edge runs from the vertex on the mouth's side inland.
std::vector<Pt> Edge::drawn() const {
    if (!reversed) return line;
    return std::vector<Pt>(line.rbegin(), line.rend());
}

// Smallest distance to any segment of the polyline; a single point gives the plain point distance,
// and an empty line gives the largest double.
double distanceToLine(double x, double y, const std::vector<Pt> &line) {
    if (line.size() == 1) return std::hypot(x - line[0].x, y - line[0].y);
    double best = std::numeric_limits<double>::max();
    for (std::size_t k = 1; k < line.size(); ++k)
        best = std::min(best, varntool::distanceToSegment(x, y, line[k - 1].x, line[k - 1].y, line[k].x, line[k].y));
    return best;
}

namespace {

// Side of the square map in map units; the cell size is this divided by the grid count, e.g. 390
// for a grid of 100.
constexpr double kMapSize = 39000.0;

// Smooth noise on the unit square: a (freq + 1) by (freq + 1) lattice of values in [0, 1), blended
// bilinearly with smoothstep weights, so the result also stays in [0, 1).
struct ValueNoise {
    int f;
    std::vector<double> v;
    ValueNoise(int freq, Rng &rng) : f(freq), v(static_cast<std::size_t>((freq + 1) * (freq + 1))) {
        for (double &x : v) x = rng.real();
    }
    double at(double u, double w) const {
        const double x = u * f, y = w * f;
        // Clamping the lattice cell keeps a coordinate of exactly 1 in range: with f = 4, u = 1
        // gives x = 4, i = 3 and tx = 1, which is the lattice's last column.
        const int i = std::min(static_cast<int>(x), f - 1), j = std::min(static_cast<int>(y), f - 1);
        double tx = x - i, ty = y - j;
        // Smoothstep 3t^2 - 2t^3 flattens the blend at the lattice lines: t = 0.25 becomes
        // 0.15625, while 0.5 stays 0.5.
        tx = tx * tx * (3 - 2 * tx);
        ty = ty * ty * (3 - 2 * ty);
        auto val = [&](int a, int b) { return v[static_cast<std::size_t>(b * (f + 1) + a)]; };
        const double top = val(i, j) + (val(i + 1, j) - val(i, j)) * tx;
        const double bottom = val(i, j + 1) + (val(i + 1, j + 1) - val(i, j + 1)) * tx;
        return top + (bottom - top) * ty;
    }
};

Pt roundPt(double x, double y) {
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

// A ragged polyline from a to b: two rounds of midpoint displacement across the line.
std::vector<Pt> raggedLine(Pt a, Pt b, double amount, Rng &rng) {
    // Each round inserts a midpoint pushed sideways by up to amount times the segment length, so
    // two rounds turn 2 points into 5; with amount 0.09 and a 390-unit edge the first offset is at
    // most about 35 units. The end points stay exact, so edges still meet at their vertices.
    std::vector<Pt> pts{a, b};
    for (int level = 0; level < 2; ++level) {
        std::vector<Pt> next{pts[0]};
        for (std::size_t k = 1; k < pts.size(); ++k) {
            const Pt p = pts[k - 1], q = pts[k];
            const double dx = q.x - p.x, dy = q.y - p.y;
            const double len = std::hypot(dx, dy);
            const double off = len > 0 ? rng.real(-amount, amount) * len : 0.0;
            const double nx = len > 0 ? -dy / len : 0.0, ny = len > 0 ? dx / len : 0.0;
            next.push_back(roundPt((p.x + q.x) / 2.0 + nx * off, (p.y + q.y) / 2.0 + ny * off));
            next.push_back(q);
        }
        pts = std::move(next);
    }
    std::vector<Pt> out;
    for (Pt p : pts)
        if (out.empty() || !(out.back() == p)) out.push_back(p);
    return out;
}

// Cross product of o->a and o->b in 64 bits, so products of map coordinates cannot overflow int;
// its sign tells on which side of o->a the point b lies.
long long cross(Pt o, Pt a, Pt b) {
    return static_cast<long long>(a.x - o.x) * (b.y - o.y) -
           static_cast<long long>(a.y - o.y) * (b.x - o.x);
}

// Bounding-box test, meaningful only once r is known to be collinear with p and q.
bool within(Pt p, Pt q, Pt r) {
    return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
           r.y <= std::max(p.y, q.y);
}

int sign(long long v) { return (v > 0) - (v < 0); }

// True for a proper crossing, where each segment's ends lie strictly on opposite sides of the
// other, and also when an end lies on the other segment, so segments that share an end point
// always touch.
bool segmentsTouch(Pt p1, Pt p2, Pt p3, Pt p4) {
    const int d1 = sign(cross(p3, p4, p1)), d2 = sign(cross(p3, p4, p2));
    const int d3 = sign(cross(p1, p2, p3)), d4 = sign(cross(p1, p2, p4));
    if (d1 * d2 < 0 && d3 * d4 < 0) return true;
    return (d1 == 0 && within(p3, p4, p1)) || (d2 == 0 && within(p3, p4, p2)) ||
           (d3 == 0 && within(p1, p2, p3)) || (d4 == 0 && within(p1, p2, p4));
}

// Two edge polylines of one cell cross or touch anywhere but at the vertex they share.
bool linesClash(const Edge &e, const Edge &f) {
    // shared stays -1 for the opposite edges of a cell, which meet at no vertex.
    int shared = -1;
    if (e.v0 == f.v0 || e.v0 == f.v1) shared = e.v0;
    if (e.v1 == f.v0 || e.v1 == f.v1) shared = e.v1;
    for (std::size_t a = 1; a < e.line.size(); ++a) {
        for (std::size_t b = 1; b < f.line.size(); ++b) {
            const Pt p1 = e.line[a - 1], p2 = e.line[a], p3 = f.line[b - 1], p4 = f.line[b];
            // eEnd and fEnd mark the segments that start at the shared vertex; those two always
            // touch there, so segmentsTouch would report every pair of adjacent edges.
            const bool eEnd = (shared == e.v0 && a == 1) || (shared == e.v1 && a + 1 == e.line.size());
            const bool fEnd = (shared == f.v0 && b == 1) || (shared == f.v1 && b + 1 == f.line.size());
            if (shared >= 0 && eEnd && fEnd) {
                // Both leave the shared vertex: they clash only when they run on together.
                const Pt v = (shared == e.v0) ? e.line.front() : e.line.back();
                const Pt pa = (p1 == v) ? p2 : p1, pb = (p3 == v) ? p4 : p3;
                const long long dot = static_cast<long long>(pa.x - v.x) * (pb.x - v.x) +
                                      static_cast<long long>(pa.y - v.y) * (pb.y - v.y);
                // A clash only when the two segments are collinear and point the same way, so that
                // they overlap: with v = (0, 0), pa = (10, 0) and pb = (5, 0) the cross product is
                // 0 and the dot product is 50.
                if (cross(v, pa, pb) == 0 && dot > 0) return true;
                continue;
            }
            if (segmentsTouch(p1, p2, p3, p4)) return true;
        }
    }
    return false;
}

// The outline of a cell, clockwise on the screen: top, right, bottom, left.
std::vector<Pt> cellOutline(const World &w, const Cell &c) {
    // Horizontal edges are stored left to right and vertical ones top to bottom, so the bottom and
    // left edges are walked backwards; shared corners are not repeated, except that the outline
    // ends on its first point.
    std::vector<Pt> out;
    auto append = [&](const std::vector<Pt> &l, bool backwards) {
        const std::size_t n = l.size();
        for (std::size_t k = 0; k < n; ++k) {
            const Pt p = backwards ? l[n - 1 - k] : l[k];
            if (out.empty() || !(out.back() == p)) out.push_back(p);
        }
    };
    append(w.edges[static_cast<std::size_t>(c.edges[0])].line, false);
    append(w.edges[static_cast<std::size_t>(c.edges[1])].line, false);
    append(w.edges[static_cast<std::size_t>(c.edges[2])].line, true);
    append(w.edges[static_cast<std::size_t>(c.edges[3])].line, true);
    return out;
}

// Even-odd ray cast to the right of (x, y); the test on y makes q.y - p.y nonzero wherever the
// division runs, and a point lying on the outline may fall on either side.
bool insidePolygon(double x, double y, const std::vector<Pt> &poly) {
    bool in = false;
    for (std::size_t a = 0, b = poly.size() - 1; a < poly.size(); b = a++) {
        const Pt p = poly[a], q = poly[b];
        if ((p.y > y) != (q.y > y) && x < (q.x - p.x) * (y - p.y) / double(q.y - p.y) + p.x)
            in = !in;
    }
    return in;
}

// Visits the four cells next to cell c: fn(neighbour index, edge index).
template <typename F> void forNeighbours(const World &w, int c, F &&fn) {
    const Cell &cell = w.cells[static_cast<std::size_t>(c)];
    for (int e : cell.edges) {
        const Edge &edge = w.edges[static_cast<std::size_t>(e)];
        const int other = edge.cellA == c ? edge.cellB : edge.cellA;
        if (other >= 0) fn(other, e);
    }
}

// Components of the cells accepted by keep, joined through the edges accepted by pass.
template <typename K, typename P>
std::vector<int> components(const World &w, K &&keep, P &&pass, int &count) {
    std::vector<int> comp(w.cells.size(), -1);
    count = 0;
    for (int start = 0; start < int(w.cells.size()); ++start) {
        if (comp[std::size_t(start)] >= 0 || !keep(start)) continue;
        std::deque<int> queue{start};
        comp[std::size_t(start)] = count;
        while (!queue.empty()) {
            const int c = queue.front();
            queue.pop_front();
            forNeighbours(w, c, [&](int o, int e) {
                if (comp[std::size_t(o)] < 0 && keep(o) && pass(c, o, e)) {
                    comp[std::size_t(o)] = count;
                    queue.push_back(o);
                }
            });
        }
        ++count;
    }
    return comp;
}

// For every cell the number of steps through edges to the nearest cell accepted by from.
template <typename F> std::vector<int> stepsFrom(const World &w, F &&from) {
    std::vector<int> steps(w.cells.size(), -1);
    std::deque<int> queue;
    for (int c = 0; c < int(w.cells.size()); ++c)
        if (from(c)) {
            steps[std::size_t(c)] = 0;
            queue.push_back(c);
        }
    while (!queue.empty()) {
        const int c = queue.front();
        queue.pop_front();
        forNeighbours(w, c, [&](int o, int) {
            if (steps[std::size_t(o)] < 0) {
                steps[std::size_t(o)] = steps[std::size_t(c)] + 1;
                queue.push_back(o);
            }
        });
    }
    return steps;
}

// Walks a set of edges into polylines: closed loops where the edges close, paths elsewhere.
std::vector<std::vector<Pt>> chainEdges(const World &w, const std::vector<int> &list) {
    // Each edge is listed under both its end vertices; used makes every edge join exactly one
    // polyline.
    std::map<int, std::vector<int>> at;
    std::map<int, bool> used;
    for (int e : list) {
        at[w.edges[std::size_t(e)].v0].push_back(e);
        at[w.edges[std::size_t(e)].v1].push_back(e);
        used[e] = false;
    }
    auto nextAt = [&](int v) {
        for (int f : at[v])
            if (!used[f]) return f;
        return -1;
    };
    std::vector<std::vector<Pt>> out;
    for (int e : list) {
        if (used[e]) continue;
        used[e] = true;
        const Edge &first = w.edges[std::size_t(e)];
        std::deque<Pt> pts(first.line.begin(), first.line.end());
        int endV = first.v1, startV = first.v0;
        // Grows the chain from its v1 end; where several unused edges meet, the first listed is
        // taken and the others start chains of their own. A closed loop walks back to startV and
        // ends on its first point.
        for (int f = nextAt(endV); f >= 0; f = nextAt(endV)) {
            used[f] = true;
            const Edge &ed = w.edges[std::size_t(f)];
            const bool fwd = ed.v0 == endV;
            // Index 0 is skipped because it is the vertex the chain already ends on.
            for (std::size_t k = 1; k < ed.line.size(); ++k)
                pts.push_back(fwd ? ed.line[k] : ed.line[ed.line.size() - 1 - k]);
            endV = fwd ? ed.v1 : ed.v0;
        }
        // Then grows from the v0 end, pushing at the front in reverse so the polyline still runs
        // continuously from its new start to endV.
        for (int f = nextAt(startV); f >= 0; f = nextAt(startV)) {
            used[f] = true;
            const Edge &ed = w.edges[std::size_t(f)];
            const bool endsHere = ed.v1 == startV; // then it runs v0 -> v1 = startV
            for (std::size_t k = 1; k < ed.line.size(); ++k)
                pts.push_front(endsHere ? ed.line[ed.line.size() - 1 - k] : ed.line[k]);
            startV = endsHere ? ed.v0 : ed.v1;
        }
        out.emplace_back(pts.begin(), pts.end());
    }
    return out;
}

} // namespace

int World::cellAt(double x, double y) const {
    // Finds the cell of the unjittered grid under the point; jitter below 0.2 of a cell keeps the
    // true cell among it and its eight neighbours. Each of these is tested as the straight
    // quadrilateral of its corner vertices, not its ragged outline. The result is -1 off the grid
    // or in no quadrilateral. E.g. cs 390 and x 1000 give i0 = 2.
    const int i0 = static_cast<int>(std::floor(x / cs)), j0 = static_cast<int>(std::floor(y / cs));
    for (int dj = -1; dj <= 1; ++dj) {
        for (int di = -1; di <= 1; ++di) {
            const int i = i0 + di, j = j0 + dj;
            if (i < 0 || j < 0 || i >= n || j >= n) continue;
            const auto V = [&](int a, int b) { return vertices[std::size_t(b * (n + 1) + a)]; };
            const std::vector<Pt> quad{V(i, j), V(i + 1, j), V(i + 1, j + 1), V(i, j + 1)};
            if (insidePolygon(x, y, quad)) return cellIndex(i, j);
        }
    }
    return -1;
}

// Splits the map along its diagonals through the centre: 0 left, 1 top, 2 right, 3 bottom on the
// screen; points on a diagonal go to the left or right part, and the centre itself goes to 2.
int World::styleAt(Pt p) const {
    const double dx = p.x - kMapSize / 2, dy = p.y - kMapSize / 2;
    if (std::fabs(dx) >= std::fabs(dy)) return dx < 0 ? 0 : 2;
    return dy < 0 ? 1 : 3;
}

// Farthest-point spread: a random first centre, then each round updates every item's nearest
// distance to the latest centre and takes the item farthest from all centres. There is one centre
// even for k <= 0. The loop stops at k or at the item count, and stops early once every item lies
// on a centre. With jitter j each distance is scaled by a random factor in [1 - j, 1 + j], drawing
// from rng once per item per round.
std::vector<int> spreadCentres(const std::vector<int> &items, const std::vector<Pt> &pos, int k, Rng &rng,
                               double jitter) {
    std::vector<int> centres;
    if (items.empty()) return centres;
    centres.push_back(items[std::size_t(rng.below(int(items.size())))]);
    std::vector<double> best(items.size(), std::numeric_limits<double>::max());
    while (int(centres.size()) < k && int(centres.size()) < int(items.size())) {
        const Pt c = pos[std::size_t(centres.back())];
        int far = -1;
        double farD = -1;
        for (std::size_t a = 0; a < items.size(); ++a) {
            const Pt p = pos[std::size_t(items[a])];
            double d = std::hypot(double(p.x - c.x), double(p.y - c.y));
            if (jitter > 0) d *= rng.real(1 - jitter, 1 + jitter);
            best[a] = std::min(best[a], d);
            if (best[a] > farD) {
                farD = best[a];
                far = items[a];
            }
        }
        if (farD <= 0) break;
        centres.push_back(far);
    }
    return centres;
}

namespace {

CellKind kindOf(const World &w, int c) { return w.cells[std::size_t(c)].kind; }

// Index of grid vertex (i, j).
int vertexAt(const World &w, int i, int j) { return j * (w.n + 1) + i; }

// The centres of the districts, by district.
std::vector<Pt> districtCentres(const World &w) {
    // Centre position of every district, indexed by district number.
    std::vector<Pt> pos;
    for (const District &d : w.districts) pos.push_back(d.centre);
    return pos;
}

// The water components of the grid (sea and lakes not yet told apart) and the ocean's component.
struct SeaComponents {
    // comp numbers the sea components as they were found before small ones became lakes, so lake
    // cells still hold a number here; ocean is the number of cell 0.
    std::vector<int> comp;
    int ocean = -1;
};

// A river: its edges from the mouth inland, each with the vertex it flows from.
using RiverPath = std::vector<std::pair<int, int>>;

// Vertices: a grid jittered inside, straight at the frame. With the jitter below 0.22 of a
// cell every cell stays a convex quadrilateral.
void buildGrid(World &w, Rng &rng) {
    const int n = w.n;
    const double cs = w.cs;
    w.vertices.resize(std::size_t((n + 1) * (n + 1)));
    for (int j = 0; j <= n; ++j) {
        for (int i = 0; i <= n; ++i) {
            double x = i * cs, y = j * cs;
            // Only interior vertices move, each by up to 0.2 of a cell per axis, so the frame
            // stays a straight square.
            if (i > 0 && i < n && j > 0 && j < n) {
                x += rng.real(-0.2, 0.2) * cs;
                y += rng.real(-0.2, 0.2) * cs;
            }
            w.vertices[std::size_t(vertexAt(w, i, j))] = roundPt(x, y);
        }
    }

    // Edges and cells.
    const int nh = n * (n + 1);
    // Horizontal edges come first, n * (n + 1) of them at j * n + i, then the vertical ones at nh
    // + j * (n + 1) + i; cellA is the cell above or to the left, cellB the one below or to the
    // right, and each is -1 past the frame.
    w.edges.resize(std::size_t(nh + (n + 1) * n));
    for (int j = 0; j <= n; ++j) {
        for (int i = 0; i < n; ++i) {
            Edge &e = w.edges[std::size_t(j * n + i)];
            e.v0 = vertexAt(w, i, j);
            e.v1 = vertexAt(w, i + 1, j);
            e.cellA = j > 0 ? w.cellIndex(i, j - 1) : -1;
            e.cellB = j < n ? w.cellIndex(i, j) : -1;
        }
    }
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i <= n; ++i) {
            Edge &e = w.edges[std::size_t(nh + j * (n + 1) + i)];
            e.v0 = vertexAt(w, i, j);
            e.v1 = vertexAt(w, i, j + 1);
            e.cellA = i > 0 ? w.cellIndex(i - 1, j) : -1;
            e.cellB = i < n ? w.cellIndex(i, j) : -1;
        }
    }
    for (Edge &e : w.edges) {
        const Pt a = w.vertices[std::size_t(e.v0)], b = w.vertices[std::size_t(e.v1)];
        // Frame edges stay straight; only edges with a cell on both sides are ragged.
        e.line = (e.cellA >= 0 && e.cellB >= 0) ? raggedLine(a, b, 0.09, rng) : std::vector<Pt>{a, b};
    }
    w.cells.resize(std::size_t(n * n));
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            Cell &c = w.cells[std::size_t(w.cellIndex(i, j))];
            c.i = i;
            c.j = j;
            // E.g. n = 4 and nh = 20: cell (1, 2) has top edge 9, right 32, bottom 13 and left 31.
            c.edges[0] = j * n + i;
            c.edges[1] = nh + j * (n + 1) + i + 1;
            c.edges[2] = (j + 1) * n + i;
            c.edges[3] = nh + j * (n + 1) + i;
            const Pt a = w.vertices[std::size_t(vertexAt(w, i, j))], b = w.vertices[std::size_t(vertexAt(w, i + 1, j))],
                     d = w.vertices[std::size_t(vertexAt(w, i + 1, j + 1))],
                     e = w.vertices[std::size_t(vertexAt(w, i, j + 1))];
            c.centre = roundPt((a.x + b.x + d.x + e.x) / 4.0, (a.y + b.y + d.y + e.y) / 4.0);
        }
    }
    // A cell whose ragged edges cross one another gets straight edges (a straight convex cell
    // never clashes); repeat until no cell clashes, since a straightened edge belongs to two.
    for (bool changed = true; changed;) {
        // The loop ends because each change only removes points, and an edge of two points is
        // never changed again.
        changed = false;
        for (Cell &c : w.cells) {
            bool clash = false;
            for (int a = 0; a < 4 && !clash; ++a)
                for (int b = a + 1; b < 4 && !clash; ++b)
                    clash = linesClash(w.edges[std::size_t(c.edges[a])], w.edges[std::size_t(c.edges[b])]);
            if (!clash) continue;
            for (int e : c.edges) {
                Edge &ed = w.edges[std::size_t(e)];
                if (ed.line.size() > 2) {
                    ed.line = {ed.line.front(), ed.line.back()};
                    changed = true;
                }
            }
        }
    }
    // Boxes are taken from the final outlines, after every straightening.
    for (Cell &c : w.cells)
        for (Pt p : cellOutline(w, c)) c.box.add(p);
}

// Land: the highest cells of a noise field that falls off toward the frame; two rings of
// cells along the frame stay sea.
void raiseLand(World &w, const WorldParams &params, Rng &rng) {
    const int n = w.n;
    // Three noise octaves shape the height, and two coarse fields warp the point where they are
    // sampled.
    ValueNoise n1(4, rng), n2(9, rng), n3(21, rng), warpX(3, rng), warpY(3, rng);
    // Islands off the coast: bumps of the field in a ring around the middle.
    std::vector<std::array<double, 3>> islands;
    // 7 to 11 islands, each a Gaussian bump of height 0.5 and width 0.02 to 0.045 of the map,
    // centred 0.36 to 0.46 from the middle.
    for (int k = rng.range(7, 11); k > 0; --k) {
        const double a = rng.real(0, 6.283185307179586), d = rng.real(0.36, 0.46);
        islands.push_back({0.5 + d * std::cos(a), 0.5 + d * std::sin(a), rng.real(0.02, 0.045)});
    }
    std::vector<double> score(w.cells.size());
    for (const Cell &c : w.cells) {
        const double u0 = (c.i + 0.5) / n, v0 = (c.j + 0.5) / n;
        // A warped field gives the coast its bays and peninsulas.
        const double u = std::clamp(u0 + 0.22 * (warpX.at(u0, v0) - 0.5), 0.0, 1.0);
        const double v = std::clamp(v0 + 0.22 * (warpY.at(u0, v0) - 0.5), 0.0, 1.0);
        // Distance from the middle: 1 at the left and right frame midpoints, stretched by 1.1
        // vertically. The 0.6 r^2 penalty reaches 0.6 at those midpoints and about 1.3 at a
        // corner, which is more than the octaves' total weight of 1.
        const double r = std::hypot(u0 - 0.5, (v0 - 0.5) * 1.1) / 0.5;
        double s = 0.45 * n1.at(u, v) + 0.35 * n2.at(u, v) + 0.2 * n3.at(u, v) - 0.6 * r * r;
        for (const auto &[iu, iv, size] : islands) {
            const double d = std::hypot(u0 - iu, v0 - iv) / size;
            s += 0.5 * std::exp(-d * d);
        }
        // The two outer rings get a score no real score reaches, and the test below keeps them sea
        // even when landCells exceeds the other cells.
        if (c.i < 2 || c.j < 2 || c.i >= n - 2 || c.j >= n - 2) s = -1e9;
        score[std::size_t(w.cellIndex(c.i, c.j))] = s;
    }
    std::vector<int> order(w.cells.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = int(k);
    // Stable sort: equal scores keep cell index order, so the same seed always picks the same
    // cells.
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return score[std::size_t(a)] > score[std::size_t(b)]; });
    for (int k = 0; k < params.landCells && k < int(order.size()); ++k)
        if (score[std::size_t(order[std::size_t(k)])] > -1e8)
            w.cells[std::size_t(order[std::size_t(k)])].kind = CellKind::Land;
}

// Small waters closed in by land become lakes; larger ones stay inland seas.
SeaComponents makeLakes(World &w, const WorldParams &params, Rng &rng) {
    int seaCount = 0;
    SeaComponents seas;
    std::vector<int> &seaComp = seas.comp;
    // Sea components are joined through the edges between sea cells, not through corners.
    seaComp = components(
        w, [&](int c) { return kindOf(w, c) == CellKind::Sea; }, [](int, int, int) { return true; },
        seaCount);
    std::vector<int> seaSize(std::size_t(seaCount), 0);
    for (int c = 0; c < int(w.cells.size()); ++c)
        if (seaComp[std::size_t(c)] >= 0) ++seaSize[std::size_t(seaComp[std::size_t(c)])];
    // Cell 0 lies in a frame ring, which raiseLand keeps sea, so its component is the ocean.
    seas.ocean = seaComp[0];
    const int ocean = seas.ocean;
    for (int c = 0; c < int(w.cells.size()); ++c) {
        const int k = seaComp[std::size_t(c)];
        // Enclosed waters of up to 16 cells become lakes; larger ones stay Sea as inland seas.
        if (k >= 0 && k != ocean && seaSize[std::size_t(k)] <= 16) w.cells[std::size_t(c)].kind = CellKind::Lake;
    }
    // Further lakes inside the land: cells whose eight neighbours are all land.
    auto allLandAround = [&](int c, int except) {
        // Reads the eight neighbours without bounds checks, which works because land never lies in
        // the two frame rings, so every neighbour of a land cell is on the grid; except lets the
        // new lake itself count as land.
        const Cell &cell = w.cells[std::size_t(c)];
        for (int dj = -1; dj <= 1; ++dj)
            for (int di = -1; di <= 1; ++di) {
                if (di == 0 && dj == 0) continue;
                const int o = w.cellIndex(cell.i + di, cell.j + dj);
                if (o != except && kindOf(w, o) != CellKind::Land) return false;
            }
        return true;
    };
    std::vector<int> candidates;
    for (int c = 0; c < int(w.cells.size()); ++c)
        if (kindOf(w, c) == CellKind::Land && allLandAround(c, -1)) candidates.push_back(c);
    rng.shuffle(candidates);
    int lakes = 0;
    for (int c : candidates) {
        if (lakes >= params.extraLakes) break;
        // Checked again because a lake made earlier in this loop may now be among this candidate's
        // neighbours, so lakes from separate picks never touch.
        if (kindOf(w, c) != CellKind::Land || !allLandAround(c, -1)) continue;
        w.cells[std::size_t(c)].kind = CellKind::Lake;
        ++lakes;
        // Half the lakes grow by one edge neighbour that is still surrounded by land; this second
        // cell is not counted against extraLakes.
        if (rng.chance(0.5)) {
            std::vector<int> grow;
            forNeighbours(w, c, [&](int o, int) {
                if (kindOf(w, o) == CellKind::Land && allLandAround(o, c)) grow.push_back(o);
            });
            if (!grow.empty()) w.cells[std::size_t(rng.pick(grow))].kind = CellKind::Lake;
        }
    }
    return seas;
}

// Landmasses, the continent first.
int rankLandmasses(World &w) {
    int massCount = 0;
    std::vector<int> mass = components(
        w, [&](int c) { return kindOf(w, c) == CellKind::Land; }, [](int, int, int) { return true; },
        massCount);
    std::vector<int> massSize(std::size_t(massCount), 0);
    for (int m : mass)
        if (m >= 0) ++massSize[std::size_t(m)];
    std::vector<int> massOrder(static_cast<std::size_t>(massCount));
    for (int m = 0; m < massCount; ++m) massOrder[std::size_t(m)] = m;
    // Largest landmass first, so rank 0 is the continent; equal sizes keep component order.
    std::stable_sort(massOrder.begin(), massOrder.end(),
                     [&](int a, int b) { return massSize[std::size_t(a)] > massSize[std::size_t(b)]; });
    std::vector<int> massRank(static_cast<std::size_t>(massCount));
    for (int r = 0; r < massCount; ++r) massRank[std::size_t(massOrder[std::size_t(r)])] = r;
    for (int c = 0; c < int(w.cells.size()); ++c) {
        Cell &cell = w.cells[std::size_t(c)];
        if (cell.kind == CellKind::Land) {
            cell.mass = massRank[std::size_t(mass[std::size_t(c)])];
            ++w.landCellCount;
        }
    }
    for (int c = 0; c < int(w.cells.size()); ++c)
        if (kindOf(w, c) == CellKind::Lake)
            forNeighbours(w, c, [&](int o, int) {
                // A lake takes the mass of its first land neighbour, in top, right, bottom, left
                // order, while its own mass is still negative.
                if (w.cells[std::size_t(c)].mass < 0 && kindOf(w, o) == CellKind::Land)
                    w.cells[std::size_t(c)].mass = w.cells[std::size_t(o)].mass;
            });
    return massCount;
}

// Districts: single land cells, some merged in pairs; as many pairs as it takes to keep the
// borders between districts within the limit.
void makeDistricts(World &w, const WorldParams &params, Rng &rng) {
    std::vector<int> dist(w.cells.size(), -1);
    std::vector<std::vector<int>> members(w.cells.size());
    std::vector<int> landCells;
    int landLand = 0;
    for (int c = 0; c < int(w.cells.size()); ++c) {
        if (kindOf(w, c) != CellKind::Land) continue;
        // Every land cell starts as a district of its own, keyed by its cell index; the member
        // list of a key empties once its cell joins another district.
        dist[std::size_t(c)] = c;
        members[std::size_t(c)] = {c};
        landCells.push_back(c);
    }
    // With no merges every edge between two land cells is a border, so landLand is the starting
    // border count.
    for (const Edge &e : w.edges)
        if (e.cellA >= 0 && e.cellB >= 0 && kindOf(w, e.cellA) == CellKind::Land &&
            kindOf(w, e.cellB) == CellKind::Land)
            ++landLand;
    int interEdges = landLand;
    // At least mergeFraction of the land cells merge, and more if needed: each merge removes at
    // least one border, so landLand - maxBorders merges are enough to reach the limit.
    const int wanted = std::max(static_cast<int>(params.mergeFraction * w.landCellCount),
                                landLand - params.maxBorders);
    std::vector<int> shuffled = landCells;
    rng.shuffle(shuffled);
    int merges = 0;
    auto sharedEdges = [&](int c, int d) {
        int k = 0;
        forNeighbours(w, c, [&](int o, int) { k += dist[std::size_t(o)] == d; });
        return k;
    };
    for (int pass = 0; pass < 2 && merges < wanted; ++pass) {
        // Pass 0 joins single cells only to single cells, making pairs; pass 1 also lets a single
        // cell join a pair, making a district of three.
        const std::size_t limit = pass == 0 ? 1 : 2;
        for (int c : shuffled) {
            if (merges >= wanted) break;
            // Only cells still alone move, so a cell that has already received a partner is never
            // taken away from it.
            if (members[std::size_t(dist[std::size_t(c)])].size() != 1) continue;
            std::vector<int> options;
            forNeighbours(w, c, [&](int o, int) {
                if (kindOf(w, o) == CellKind::Land &&
                    members[std::size_t(dist[std::size_t(o)])].size() <= limit)
                    options.push_back(dist[std::size_t(o)]);
            });
            if (options.empty()) continue;
            const int d = rng.pick(options);
            // Counted before dist[c] changes: the number of c's edges to cells of d, e.g. 2 when c
            // touches both cells of a pair.
            interEdges -= sharedEdges(c, d);
            members[std::size_t(d)].push_back(c);
            members[std::size_t(c)].clear();
            dist[std::size_t(c)] = d;
            ++merges;
        }
    }
    // The passes can end before the border count is within maxBorders; building then fails with an
    // exception.
    if (interEdges > params.maxBorders)
        throw std::runtime_error("atlasgen: too many borders between districts");
    // Districts are numbered in order of their first land cell by index.
    std::vector<int> compact(w.cells.size(), -1);
    for (int c : landCells) {
        const int d = dist[std::size_t(c)];
        if (compact[std::size_t(d)] < 0) {
            compact[std::size_t(d)] = int(w.districts.size());
            w.districts.emplace_back();
        }
        District &di = w.districts[std::size_t(compact[std::size_t(d)])];
        di.cells.push_back(c);
        w.cells[std::size_t(c)].district = compact[std::size_t(d)];
    }
    for (District &d : w.districts) {
        double sx = 0, sy = 0;
        for (int c : d.cells) {
            sx += w.cells[std::size_t(c)].centre.x;
            sy += w.cells[std::size_t(c)].centre.y;
            d.box.add(w.cells[std::size_t(c)].box);
        }
        d.centre = roundPt(sx / double(d.cells.size()), sy / double(d.cells.size()));
        // A district's cells are joined through edges, so they all share the mass of the first
        // one.
        d.mass = w.cells[std::size_t(d.cells[0])].mass;
    }
}

// Edge uses and the borders between districts.
void markEdgeUses(World &w) {
    for (int e = 0; e < int(w.edges.size()); ++e) {
        Edge &ed = w.edges[std::size_t(e)];
        // Frame edges keep their use.
        if (ed.cellA < 0 || ed.cellB < 0) continue;
        const CellKind a = kindOf(w, ed.cellA), b = kindOf(w, ed.cellB);
        if (a == CellKind::Land && b == CellKind::Land) {
            const int da = w.cells[std::size_t(ed.cellA)].district, db = w.cells[std::size_t(ed.cellB)].district;
            if (da != db) {
                ed.use = LineUse::Border;
                // Level 1 for now; makeProvinces sets the final level once lands and provinces are
                // known. neighbours stays symmetric and free of repeats, while a district gets one
                // border entry per shared edge.
                w.borders.push_back({e, da, db, 1});
                const int bi = int(w.borders.size()) - 1;
                w.districts[std::size_t(da)].borders.push_back(bi);
                w.districts[std::size_t(db)].borders.push_back(bi);
                auto &na = w.districts[std::size_t(da)].neighbours;
                if (std::find(na.begin(), na.end(), db) == na.end()) {
                    na.push_back(db);
                    w.districts[std::size_t(db)].neighbours.push_back(da);
                }
            }
        } else if ((a == CellKind::Land) != (b == CellKind::Land)) {
            const CellKind other = a == CellKind::Land ? b : a;
            // Land against sea is a coast and land against lake a lake shore; sea-lake and
            // water-water edges are left as they were.
            ed.use = other == CellKind::Sea ? LineUse::Coast : LineUse::Shore;
        }
    }
}

// Lands: the districts of each landmass around spread centres.
void makeLands(World &w, const WorldParams &params, int massCount, Rng &rng) {
    const std::vector<Pt> districtPos = districtCentres(w);
    for (int m = 0; m < massCount; ++m) {
        std::vector<int> ds;
        for (int d = 0; d < int(w.districts.size()); ++d)
            if (w.districts[std::size_t(d)].mass == m) ds.push_back(d);
        if (ds.empty()) continue;
        // About districtsPerLand districts to a land, at least one: 23 districts with
        // districtsPerLand 6 give round(3.83) = 4 lands.
        const int k = std::max(1, static_cast<int>(std::lround(double(ds.size()) / params.districtsPerLand)));
        const std::vector<int> centres = spreadCentres(ds, districtPos, k, rng);
        std::deque<int> queue;
        const int first = int(w.lands.size());
        for (int c : centres) {
            // Set before emplace_back, so the land number is its index in w.lands.
            w.districts[std::size_t(c)].land = int(w.lands.size());
            w.lands.emplace_back();
            w.lands.back().mass = m;
            queue.push_back(c);
        }
        // Breadth-first growth through district neighbours, which only link districts of one
        // landmass; land must start negative, and because a landmass is connected, every one of
        // its districts is reached.
        while (!queue.empty()) {
            const int d = queue.front();
            queue.pop_front();
            for (int o : w.districts[std::size_t(d)].neighbours)
                if (w.districts[std::size_t(o)].land < 0) {
                    w.districts[std::size_t(o)].land = w.districts[std::size_t(d)].land;
                    queue.push_back(o);
                }
        }
        for (int l = first; l < int(w.lands.size()); ++l) {
            Land &land = w.lands[std::size_t(l)];
            for (int d : ds)
                if (w.districts[std::size_t(d)].land == l) {
                    land.districts.push_back(d);
                    land.box.add(w.districts[std::size_t(d)].box);
                }
            double sx = 0, sy = 0;
            for (int d : land.districts) {
                sx += districtPos[std::size_t(d)].x;
                sy += districtPos[std::size_t(d)].y;
            }
            sx /= double(land.districts.size());
            sy /= double(land.districts.size());
            // The centre district is the one whose centre lies nearest the mean of the land's
            // district centres, the first in order on a tie.
            double best = std::numeric_limits<double>::max();
            for (int d : land.districts) {
                const double dd = std::hypot(districtPos[std::size_t(d)].x - sx, districtPos[std::size_t(d)].y - sy);
                if (dd < best) {
                    best = dd;
                    land.centreDistrict = d;
                }
            }
            land.style = w.styleAt(districtPos[std::size_t(land.centreDistrict)]);
        }
    }
}

// Provinces: each land in parts of about five districts, so that the borders of every level
// and below enclose whole areas.
void makeProvinces(World &w, Rng &rng) {
    const std::vector<Pt> districtPos = districtCentres(w);
    int provinces = 0;
    for (const Land &land : w.lands) {
        // About five districts to a province, at least one: 12 districts give round(2.4) = 2.
        const int k = std::max(1, static_cast<int>(std::lround(double(land.districts.size()) / 5.0)));
        const std::vector<int> centres = spreadCentres(land.districts, districtPos, k, rng);
        std::deque<int> queue;
        for (int c : centres) {
            w.districts[std::size_t(c)].province = provinces++;
            queue.push_back(c);
        }
        while (!queue.empty()) {
            const int d = queue.front();
            queue.pop_front();
            for (int o : w.districts[std::size_t(d)].neighbours) {
                District &od = w.districts[std::size_t(o)];
                // Growth stays within the district's own land, so no province spans two lands;
                // province numbers run on across all lands.
                if (od.land == w.districts[std::size_t(d)].land && od.province < 0) {
                    od.province = w.districts[std::size_t(d)].province;
                    queue.push_back(o);
                }
            }
        }
    }
    for (BorderEdge &b : w.borders) {
        const District &a = w.districts[std::size_t(b.da)], &c = w.districts[std::size_t(b.db)];
        // Level 1 between lands, 2 between provinces of one land, 3 inside a province.
        b.level = a.land != c.land ? 1 : (a.province != c.province ? 2 : 3);
    }
}

// Rivers: from the continent's coast inland along edges between land cells, away from the sea.
std::vector<RiverPath> makeRivers(World &w, const WorldParams &params, Rng &rng) {
    // Steps to the nearest Sea cell; lakes are not sources.
    const std::vector<int> distSea = stepsFrom(w, [&](int c) { return kindOf(w, c) == CellKind::Sea; });
    std::vector<std::vector<int>> vertexEdges(w.vertices.size());
    for (int e = 0; e < int(w.edges.size()); ++e) {
        vertexEdges[std::size_t(w.edges[std::size_t(e)].v0)].push_back(e);
        vertexEdges[std::size_t(w.edges[std::size_t(e)].v1)].push_back(e);
    }
    std::vector<char> coastV(w.vertices.size(), 0), shoreV(w.vertices.size(), 0);
    // inland of a vertex is the smallest sea distance among the cells on either side of its edges,
    // so a larger value means farther from the sea.
    std::vector<int> inland(w.vertices.size(), 1 << 20);
    for (int v = 0; v < int(w.vertices.size()); ++v) {
        for (int e : vertexEdges[std::size_t(v)]) {
            const Edge &ed = w.edges[std::size_t(e)];
            if (ed.use == LineUse::Coast) coastV[std::size_t(v)] = 1;
            if (ed.use == LineUse::Shore) shoreV[std::size_t(v)] = 1;
            for (int c : {ed.cellA, ed.cellB})
                if (c >= 0) inland[std::size_t(v)] = std::min(inland[std::size_t(v)], distSea[std::size_t(c)]);
        }
    }
    auto landLandEdge = [&](const Edge &ed) {
        return ed.cellA >= 0 && ed.cellB >= 0 && kindOf(w, ed.cellA) == CellKind::Land &&
               kindOf(w, ed.cellB) == CellKind::Land;
    };
    std::vector<int> mouths;
    for (int v = 0; v < int(w.vertices.size()); ++v) {
        // A mouth is a coast vertex, not on a lake shore, that touches a continent cell and has an
        // edge between two land cells to climb.
        if (!coastV[std::size_t(v)] || shoreV[std::size_t(v)]) continue;
        bool continent = false, inlandEdge = false;
        for (int e : vertexEdges[std::size_t(v)]) {
            const Edge &ed = w.edges[std::size_t(e)];
            for (int c : {ed.cellA, ed.cellB})
                if (c >= 0 && kindOf(w, c) == CellKind::Land && w.cells[std::size_t(c)].mass == 0) continent = true;
            if (landLandEdge(ed)) inlandEdge = true;
        }
        if (continent && inlandEdge) mouths.push_back(v);
    }
    rng.shuffle(mouths);
    std::vector<char> riverStart(w.vertices.size(), 0);
    std::vector<RiverPath> rivers;
    for (int mouth : mouths) {
        if (int(rivers.size()) >= params.rivers) break;
        if (riverStart[std::size_t(mouth)]) continue;
        std::vector<int> visited{mouth};
        std::vector<std::pair<int, int>> path;
        // Walks up to a target of 4 to 11 edges inland; the walk stops sooner when no edge
        // qualifies.
        const int target = rng.range(4, 11);
        int cur = mouth;
        while (int(path.size()) < target) {
            std::vector<std::pair<int, int>> options; // (edge, next vertex)
            for (int e : vertexEdges[std::size_t(cur)]) {
                const Edge &ed = w.edges[std::size_t(e)];
                const int nxt = ed.v0 == cur ? ed.v1 : ed.v0;
                // An edge qualifies when it lies between land cells, carries no river yet, and
                // leads to a vertex that is off every coast and shore and not yet on this walk; so
                // rivers never share an edge and a walk never loops.
                if (!landLandEdge(ed) || ed.river || coastV[std::size_t(nxt)] || shoreV[std::size_t(nxt)] ||
                    std::find(visited.begin(), visited.end(), nxt) != visited.end())
                    continue;
                options.push_back({e, nxt});
            }
            if (options.empty()) break;
            std::pair<int, int> pick = options[0];
            // Seven times in ten the step goes to the option with the largest inland value, the
            // first on a tie; otherwise it goes to a random option.
            if (rng.chance(0.3)) {
                pick = rng.pick(options);
            } else {
                for (const auto &o : options)
                    if (inland[std::size_t(o.second)] > inland[std::size_t(pick.second)]) pick = o;
            }
            path.push_back({pick.first, cur});
            visited.push_back(pick.second);
            cur = pick.second;
        }
        // Walks of fewer than 3 edges are dropped and leave no mark, though the draws they made on
        // rng stay spent.
        if (path.size() < 3) continue;
        riverStart[std::size_t(mouth)] = 1;
        for (const auto &[e, from] : path) {
            Edge &ed = w.edges[std::size_t(e)];
            ed.river = true;
            // from is the vertex on the mouth's side, so drawn() runs each river edge from the
            // mouth inland.
            ed.reversed = ed.v0 != from;
        }
        rivers.push_back(path);
    }
    return rivers;
}

// Sea areas: the ocean in basins around spread centres, each inland sea an area of its own;
// the edges between two basins are the sea dividers.
void makeSeaAreas(World &w, const WorldParams &params, const SeaComponents &sea, Rng &rng) {
    const std::vector<int> &seaComp = sea.comp;
    const int ocean = sea.ocean;
    // Steps to the nearest land or lake cell.
    const std::vector<int> distLand = stepsFrom(w, [&](int c) { return kindOf(w, c) != CellKind::Sea; });
    std::vector<int> oceanCells;
    std::vector<Pt> cellPos;
    for (const Cell &c : w.cells) cellPos.push_back(c.centre);
    for (int c = 0; c < int(w.cells.size()); ++c)
        if (kindOf(w, c) == CellKind::Sea && seaComp[std::size_t(c)] == ocean) oceanCells.push_back(c);
    {
        // params.basins ocean areas grow breadth-first from spread centres through sea cells.
        // cell.sea must start negative, and the growth cannot cross into inland seas, which share
        // no edge with the ocean.
        const std::vector<int> centres = spreadCentres(oceanCells, cellPos, params.basins, rng);
        std::deque<int> queue;
        for (int c : centres) {
            w.cells[std::size_t(c)].sea = int(w.seas.size());
            w.seas.emplace_back();
            queue.push_back(c);
        }
        while (!queue.empty()) {
            const int c = queue.front();
            queue.pop_front();
            forNeighbours(w, c, [&](int o, int) {
                if (kindOf(w, o) == CellKind::Sea && w.cells[std::size_t(o)].sea < 0) {
                    w.cells[std::size_t(o)].sea = w.cells[std::size_t(c)].sea;
                    queue.push_back(o);
                }
            });
        }
        // Inland seas.
        std::map<int, int> inlandArea;
        for (int c = 0; c < int(w.cells.size()); ++c) {
            if (kindOf(w, c) != CellKind::Sea || w.cells[std::size_t(c)].sea >= 0) continue;
            const int k = seaComp[std::size_t(c)];
            // Every inland sea left after makeLakes becomes one area, numbered after the ocean
            // basins.
            if (!inlandArea.count(k)) {
                inlandArea[k] = int(w.seas.size());
                w.seas.emplace_back();
                w.seas.back().ocean = false;
            }
            w.cells[std::size_t(c)].sea = inlandArea[k];
        }
        // The name of a sea stands in its coastal waters, two to four cells off the land, near
        // the middle of them.
        std::vector<std::vector<int>> near(w.seas.size()), all(w.seas.size());
        for (int c = 0; c < int(w.cells.size()); ++c) {
            const Cell &cell = w.cells[std::size_t(c)];
            if (cell.kind != CellKind::Sea) continue;
            SeaArea &s = w.seas[std::size_t(cell.sea)];
            ++s.cells;
            s.box.add(cell.box);
            all[std::size_t(cell.sea)].push_back(c);
            // near gathers the cells two to four steps from land or lake. An area with none falls
            // back on all its cells. Each area has at least one cell, so the mean is always
            // defined.
            if (distLand[std::size_t(c)] >= 2 && distLand[std::size_t(c)] <= 4) near[std::size_t(cell.sea)].push_back(c);
        }
        for (std::size_t a = 0; a < w.seas.size(); ++a) {
            const std::vector<int> &from = near[a].empty() ? all[a] : near[a];
            double sx = 0, sy = 0;
            for (int c : from) {
                sx += w.cells[std::size_t(c)].centre.x;
                sy += w.cells[std::size_t(c)].centre.y;
            }
            sx /= double(from.size());
            sy /= double(from.size());
            double best = std::numeric_limits<double>::max();
            for (int c : from) {
                const double d = std::hypot(w.cells[std::size_t(c)].centre.x - sx, w.cells[std::size_t(c)].centre.y - sy);
                if (d < best) {
                    best = d;
                    w.seas[a].centreCell = c;
                }
            }
        }
    }
    // Sea edges between two areas divide them; only ocean basins can meet this way, since an
    // inland sea touches no sea cell of another area.
    for (Edge &ed : w.edges)
        if (ed.cellA >= 0 && ed.cellB >= 0 && kindOf(w, ed.cellA) == CellKind::Sea &&
            kindOf(w, ed.cellB) == CellKind::Sea && w.cells[std::size_t(ed.cellA)].sea != w.cells[std::size_t(ed.cellB)].sea)
            ed.use = LineUse::Divider;
}

// Geography lines: coasts by landmass, lake shores, rivers, sea dividers.
void traceGeography(World &w, int massCount, const std::vector<RiverPath> &rivers) {
    {
        std::vector<std::vector<int>> coastOf(static_cast<std::size_t>(massCount));
        std::vector<int> shores, dividers;
        for (int e = 0; e < int(w.edges.size()); ++e) {
            const Edge &ed = w.edges[std::size_t(e)];
            if (ed.use == LineUse::Coast) {
                // The coast edge is filed under the landmass of its land side.
                const int land = kindOf(w, ed.cellA) == CellKind::Land ? ed.cellA : ed.cellB;
                coastOf[std::size_t(w.cells[std::size_t(land)].mass)].push_back(e);
            } else if (ed.use == LineUse::Shore) {
                shores.push_back(e);
            } else if (ed.use == LineUse::Divider) {
                dividers.push_back(e);
            }
        }
        // Continent coasts are 'C', other landmass coasts 'I', lake shores 'L', rivers 'R' and sea
        // dividers 'E'; a landmass may have several coast lines, e.g. one around an inland sea.
        for (int m = 0; m < massCount; ++m)
            for (auto &pts : chainEdges(w, coastOf[std::size_t(m)]))
                w.geo.push_back({m == 0 ? 'C' : 'I', std::move(pts)});
        for (auto &pts : chainEdges(w, shores)) w.geo.push_back({'L', std::move(pts)});
        for (const auto &path : rivers) {
            GeoLine g{'R', {}};
            for (const auto &[e, from] : path) {
                (void)from;
                // Each river becomes one polyline from its mouth, dropping the vertex repeated
                // where two edges meet.
                for (Pt p : w.edges[std::size_t(e)].drawn())
                    if (g.points.empty() || !(g.points.back() == p)) g.points.push_back(p);
            }
            w.geo.push_back(std::move(g));
        }
        for (auto &pts : chainEdges(w, dividers)) w.geo.push_back({'E', std::move(pts)});
    }
}

// Fill seeds of the land: the centre and four points toward the corners, each with a size
// that keeps it at least 1.5 pixels from the cell's edges wherever it is used.
void placeLandSeeds(World &w) {
    for (Cell &c : w.cells) {
        if (c.kind != CellKind::Land) continue;
        const std::vector<Pt> outline = cellOutline(w, c);
        auto clearance = [&](double x, double y) {
            double d = std::numeric_limits<double>::max();
            for (int e : c.edges) d = std::min(d, distanceToLine(x, y, w.edges[std::size_t(e)].line));
            return d;
        };
        // Size is the clearance to the cell's edges in units of 30, truncated, so 100 units give
        // 3; the centre seed is always kept, even at size 0.
        c.seeds.push_back({c.centre.x, c.centre.y, static_cast<int>(clearance(c.centre.x, c.centre.y) / 30.0)});
        for (int k = 0; k < 4; ++k) {
            // k = 0..3 picks the corners (i, j), (i + 1, j), (i + 1, j + 1) and (i, j + 1); each
            // seed lies 55% of the way from the centre to its corner and is kept only when it is
            // inside the ragged outline and has size 1 or more.
            const Pt corner = w.vertices[std::size_t(vertexAt(w, c.i + (k == 1 || k == 2), c.j + (k >= 2)))];
            const Pt q = roundPt(c.centre.x + 0.55 * (corner.x - c.centre.x),
                                 c.centre.y + 0.55 * (corner.y - c.centre.y));
            if (!insidePolygon(q.x, q.y, outline)) continue;
            const int s = static_cast<int>(clearance(q.x, q.y) / 30.0);
            if (s >= 1) c.seeds.push_back({q.x, q.y, s});
        }
    }
}

// Water seeds: every lake cell, and sea cells spaced out enough to stay within the limit,
// at least one in every sea area.
void placeWaterSeeds(World &w, const WorldParams &params) {
    const int n = w.n;
    const double cs = w.cs;
    // The radius comes from the nearest used or river line among the edges of the 5 by 5 cells
    // around, capped at two cells, in units of 15 and at least 1, so 300 units give 20. Lakes get
    // the radius negated.
    auto waterSeed = [&](const Cell &c) {
        double d = 2 * cs;
        for (int dj = -2; dj <= 2; ++dj)
            for (int di = -2; di <= 2; ++di) {
                const int i = c.i + di, j = c.j + dj;
                if (i < 0 || j < 0 || i >= n || j >= n) continue;
                for (int e : w.cells[std::size_t(w.cellIndex(i, j))].edges) {
                    const Edge &ed = w.edges[std::size_t(e)];
                    if (ed.use != LineUse::None || ed.river)
                        d = std::min(d, distanceToLine(c.centre.x, c.centre.y, ed.line));
                }
            }
        const int r = std::max(1, static_cast<int>(d / 15.0));
        return Seed{c.centre.x, c.centre.y, c.kind == CellKind::Lake ? -r : r};
    };
    int lakeCount = 0;
    for (const Cell &c : w.cells) lakeCount += c.kind == CellKind::Lake;
    std::vector<char> chosen;
    // Tries spacings 0, 1, 2 and so on. Lakes are always seeds, and a sea cell, taken in index
    // order, becomes one unless a chosen cell of its own area lies within spacing cells in each
    // direction. Spacing 0 takes every sea cell, and the first spacing whose count fits
    // maxWaterSeeds is kept.
    for (int spacing = 0;; ++spacing) {
        chosen.assign(w.cells.size(), 0);
        int count = lakeCount;
        for (int c = 0; c < int(w.cells.size()); ++c) {
            const Cell &cell = w.cells[std::size_t(c)];
            if (cell.kind == CellKind::Lake) {
                chosen[std::size_t(c)] = 1;
                continue;
            }
            if (cell.kind != CellKind::Sea) continue;
            bool near = false;
            for (int dj = -spacing; dj <= spacing && !near; ++dj)
                for (int di = -spacing; di <= spacing && !near; ++di) {
                    const int i = cell.i + di, j = cell.j + dj;
                    if (i < 0 || j < 0 || i >= n || j >= n) continue;
                    const int o = w.cellIndex(i, j);
                    near = chosen[std::size_t(o)] && w.cells[std::size_t(o)].kind == CellKind::Sea &&
                           w.cells[std::size_t(o)].sea == cell.sea;
                }
            // The first cell scanned in each sea area never has a chosen cell of its own area
            // nearby, so every area gets a seed.
            if (!near) {
                chosen[std::size_t(c)] = 1;
                ++count;
            }
        }
        if (count <= params.maxWaterSeeds) break;
    }
    for (int c = 0; c < int(w.cells.size()); ++c) {
        if (!chosen[std::size_t(c)]) continue;
        w.cells[std::size_t(c)].water = waterSeed(w.cells[std::size_t(c)]);
        w.waterCells.push_back(c);
    }
}

} // namespace

// The world in phases, each drawing on the random sequence in turn: the grid, the land, the lakes,
// the landmasses, districts and the uses of their edges, lands and provinces, rivers, sea areas, the geography lines and the
// fill seeds.
World buildWorld(const WorldParams &params, Rng &rng) {
    World w;
    w.n = params.grid;
    // The grid count must be positive; e.g. 100 gives cells of 390 units.
    w.cs = kMapSize / w.n;
    buildGrid(w, rng);
    raiseLand(w, params, rng);
    const SeaComponents sea = makeLakes(w, params, rng);
    const int massCount = rankLandmasses(w);
    makeDistricts(w, params, rng);
    // Edge uses need the districts, and lands need the district neighbours found here.
    markEdgeUses(w);
    makeLands(w, params, massCount, rng);
    makeProvinces(w, rng);
    // Rivers find their mouths from the coast and shore uses set above.
    const std::vector<RiverPath> rivers = makeRivers(w, params, rng);
    // The sea components are those taken inside makeLakes, before small waters turned into lakes.
    makeSeaAreas(w, params, sea, rng);
    traceGeography(w, massCount, rivers);
    placeLandSeeds(w);
    // Water seeds measure against every line use, so they come after the dividers and rivers are
    // set.
    placeWaterSeeds(w, params);
    return w;
}

} // namespace atlasgen
