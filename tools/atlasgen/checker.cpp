/*
 * Checks a generated atlas, held as a map from resource path to plain bytes, for what the
 * program's reader needs, and reports each problem as a line of text. readResourceFolder loads a
 * written folder back into such a map, and checkAtlas runs one Checker over it. The Checker's
 * passes run in a fixed order because the earlier ones fill the members that the later ones read.
 * geography, borders, regions and water parse the polylines, seeds and histories, lists records
 * the per-language counts that histories uses, and timeline reads all of these. timeline draws the
 * lines onto a raster and replays every history date by date, so it can find fills that would
 * meet. clearance measures how far each seed lies from the lines at the zoom scales that use it.
 */
#include "checker.h"

#include "palette.h"
#include "tools/atlastexts/texts.h"
#include "tools/common/segment.h"

#include "store/resources.h"
#include "store/scramble_mask.h"
#include "store/state.h"
#include "store/text.h"

#include <algorithm>
#include <array>
#include <functional>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <tuple>

namespace atlasgen {

// Walks the fixed list of resource paths instead of the folder's directory, so stray files are
// never read. A file that can't be opened is skipped without a report, and presence() then reports
// it as missing.
FileMap readResourceFolder(const std::filesystem::path &folder, bool scrambled) {
    auto read = [](const std::filesystem::path &file, std::string &out) {
        std::ifstream in(file, std::ios::binary);
        if (!in) return false;
        // Binary mode keeps every CR LF byte as it is, which presence() relies on when it checks
        // line ends.
        out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return true;
    };
    FileMap files;
    for (const std::string &key : varn2a::resourcePaths()) {
        std::string bytes;
        if (!read(varn2a::resourceFile(folder, key), bytes)) continue;
        // When scrambled is set, each file's bytes pass through varn2a::scrambleBytes before they
        // are stored under the resource path.
        if (scrambled) varn2a::scrambleBytes(bytes);
        files[key] = std::move(bytes);
    }
    // k runs 0..8, so this tries nine compass-rose names, btn0f.bmp through btn8f.bmp, each stored
    // under its bare file name.
    for (int k = 0; k <= 8; ++k) {
        const std::string name = "btn" + std::to_string(k) + "f.bmp";
        std::string bytes;
        if (read(folder / name, bytes)) files[name] = std::move(bytes);
    }
    return files;
}

std::string describe(const CheckResult &r) {
    std::ostringstream o;
    // The count covers the problems kept and those only counted past maxProblems, so it stays
    // right after the list was cut off.
    o << "check: " << (r.ok() ? "no problems" : std::to_string(r.problems.size() + std::size_t(r.moreProblems)) + " problems")
      << "; borders " << r.borders << ", regions " << r.regions << ", places " << r.places << ", tokens " << r.tokens
      << "; dates checked " << r.datesChecked << ", raster areas " << r.areas << " at scale " << r.scale
      << " (regions without a fill seed used there: " << r.unseeded << ")\n"
      << "most active borders " << r.maxActiveBorders << " (" << r.maxActiveBordersDate << "), most active regions "
      << r.maxActivePoints << " (" << r.maxActivePointsDate << ")\n";
    // The clearance line is printed only when leastClearance is above zero.
    if (r.leastClearance > 0) o << "nearest seed to a line: " << r.leastClearance << " pixels\n";
    for (const std::string &p : r.problems) o << "  " << p << "\n";
    if (r.moreProblems) o << "  ... and " << r.moreProblems << " more\n";
    return o.str();
}

namespace {

using varn2a::kFirstDateCode;
// chapters() divides this by ten to get the last year, which matches its search for year * 10 as a
// year's date code.
constexpr int kLastDateCode = 20030;
// The upper bound that every date in every history is checked against, and the first code plus the
// largest slot.
constexpr int kMaxDateCode = int(kFirstDateCode + varn2a::kMaxSlot);

} // namespace

// Splits only at CR LF, so a lone LF or CR stays inside a line. A final CR LF adds no empty last
// line, and empty input gives no lines. For example, "a\r\n\r\nb" yields "a", "" and "b". The
// views point into s, so s must outlive the result. Here that holds because file() returns views
// into the FileMap the Checker refers to.
std::vector<std::string_view> crlfLines(std::string_view s) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (start < s.size()) {
        const std::size_t at = s.find("\r\n", start);
        if (at == std::string_view::npos) {
            out.push_back(s.substr(start));
            break;
        }
        out.push_back(s.substr(start, at - start));
        start = at + 2;
    }
    return out;
}

namespace {

// Accepts an optional '-' followed by 1..12 decimal digits and nothing else, with no '+', spaces
// or empty digit run. The 12-digit cap keeps v * 10 well inside long long. For example, "-" and ""
// both fail, while "007" gives 7.
bool strictInt(std::string_view s, long long &v) {
    std::size_t i = 0;
    const bool neg = !s.empty() && s[0] == '-';
    if (neg) i = 1;
    if (i >= s.size() || s.size() - i > 12) return false;
    v = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        v = v * 10 + (s[i] - '0');
    }
    if (neg) v = -v;
    return true;
}

// n is the number of continuation bytes the lead byte announces: 0 for ASCII, 1 for 110xxxxx, 2
// for 1110xxxx and 3 for 11110xxx. The value 9 marks a byte that can't start a sequence, such as a
// stray continuation byte.
bool validUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const std::size_t n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 9;
        // For n > 0 the sequence must end before the string does. For example, C3 as the last byte
        // fails because i + 1 is not below size. The (n == 0) term makes this test always pass for
        // ASCII.
        if (n == 9 || i + n >= s.size() + (n == 0)) return false;
        for (std::size_t k = 1; k <= n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
        i += n + 1;
    }
    return true;
}

// Counts every byte that isn't a 10xxxxxx continuation byte, which is the number of code points in
// valid UTF-8. For example, "é" (C3 A9) counts as 1.
std::size_t utf8Length(std::string_view s) {
    std::size_t n = 0;
    for (char c : s) n += (static_cast<unsigned char>(c) >> 6) != 2;
    return n;
}

// pts holds the pairs in file order, and ok turns false on empty input or on the first piece that
// isn't "x,y".
struct Points {
    std::vector<std::pair<long long, long long>> pts;
    bool ok = true;
};

// Parses space-separated "x,y" pairs with strictInt. For example, "3,4 -5,6" gives (3,4) and
// (-5,6), while "3;4" fails because it has no comma.
Points parsePoints(std::string_view s) {
    Points p;
    if (s.empty()) {
        p.ok = false;
        return p;
    }
    for (std::string_view piece : varn2a::splitOn(s, ' ')) {
        const std::size_t c = piece.find(',');
        long long x = 0, y = 0;
        if (c == std::string_view::npos || !strictInt(piece.substr(0, c), x) || !strictInt(piece.substr(c + 1), y)) {
            p.ok = false;
            return p;
        }
        p.pts.push_back({x, y});
    }
    return p;
}

// One bdr2.txt record. hist pairs a date with a state letter and keeps only the tokens accepted
// before the first bad one.
struct BorderRec {
    int id = 0;
    std::vector<std::pair<long long, long long>> pts;
    std::vector<std::pair<int, char>> hist;
};

// One pt1.txt record. seeds are x, y and size triples, and hist pairs a date with a palette index,
// where 0 means unfilled.
struct RegionRec {
    int id = 0;
    std::vector<std::array<long long, 3>> seeds;
    std::vector<std::pair<int, int>> hist;
};

// The map's lines drawn one pixel wide onto a raster as the map drawing draws them, and the areas
// they enclose (four-neighbour connected pixels off the lines).
struct Raster {
    // w and h are in pixels. scale, ox and oy map map units to pixels. line holds bit 1 for a
    // geography line and bit 2 for a border, so a pixel on both holds 3. label holds each pixel's
    // area number, or -1 on a line.
    int w = 0, h = 0;
    double scale = 1, ox = 0, oy = 0;
    std::vector<std::uint8_t> line;
    std::vector<int> label;

    // The 8-pixel margin on each side plus one explains the +17 in the raster size. For example,
    // with ox 100 and scale 0.5, x 120 maps to 18.
    double px(double x) const { return (x - ox) * scale + 8; }
    double py(double y) const { return (y - oy) * scale + 8; }
    bool inside(long long x, long long y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    // Row-major index, and callers check inside() first.
    std::size_t at(long long x, long long y) const { return std::size_t(y) * std::size_t(w) + std::size_t(x); }

    // The pixels of the map's one-pixel line from (x1, y1) to (x2, y2), in exact integer steps so
    // that no step is lost to rounding (the raster's coordinates are all positive).
    template <typename F> void segment(long long x1, long long y1, long long x2, long long y2, F &&plot) const {
        // n is 1.01 times the longer axis span, truncated. For example, (0,0) to (10,3) gives n 10
        // and 11 pixels, one per column. For a span of 100, n is 101, so a pixel can be plotted
        // twice, which is why the owners pass in timeline removes duplicates. A zero-length
        // segment gives n 0 and plots nothing.
        const long long n = static_cast<long long>(1.01 * double(std::max(std::llabs(x2 - x1), std::llabs(y2 - y1))));
        const auto step = [n](long long a, long long d, long long i) {
            const long long q = i * d;
            // This is floor division for negative steps, so going left or up rounds the same way
            // as going right or down. For example, q -3 with n 10 gives -1, not 0.
            return a + (q >= 0 ? q / n : -((-q + n - 1) / n));
        };
        for (long long i = 0; i <= n && n > 0; ++i) plot(step(x1, x2 - x1, i), step(y1, y2 - y1, i));
    }
    template <typename F> void polyline(const std::vector<std::pair<long long, long long>> &pts, F &&plot) const {
        // Endpoints are truncated to whole pixels the same way areaAt truncates, so a seed and the
        // line near it land on the same grid. Neighbouring segments share an endpoint pixel, which
        // is plotted twice.
        for (std::size_t k = 1; k < pts.size(); ++k)
            segment(static_cast<long long>(px(double(pts[k - 1].first))), static_cast<long long>(py(double(pts[k - 1].second))),
                    static_cast<long long>(px(double(pts[k].first))), static_cast<long long>(py(double(pts[k].second))), plot);
    }
    // Uses OR, so the bits of a shared pixel add up. Pixels outside the raster are dropped.
    void draw(const std::vector<std::pair<long long, long long>> &pts, std::uint8_t bit) {
        polyline(pts, [&](long long x, long long y) {
            if (inside(x, y)) line[at(x, y)] |= bit;
        });
    }
    // Flood fill with an explicit stack, moving only left, right, up and down. Because of this, a
    // line whose pixels touch only at their corners still separates two areas. Areas are numbered
    // 0..count-1 in scan order, and count is returned.
    int labelAreas() {
        label.assign(line.size(), -1);
        int count = 0;
        std::vector<std::size_t> stack;
        for (std::size_t s = 0; s < line.size(); ++s) {
            if (line[s] || label[s] >= 0) continue;
            label[s] = count;
            stack.push_back(s);
            while (!stack.empty()) {
                const std::size_t p = stack.back();
                stack.pop_back();
                const auto x = static_cast<long long>(p % std::size_t(w)), y = static_cast<long long>(p / std::size_t(w));
                const long long nx[4] = {x - 1, x + 1, x, x}, ny[4] = {y, y, y - 1, y + 1};
                for (int k = 0; k < 4; ++k) {
                    if (!inside(nx[k], ny[k])) continue;
                    const std::size_t q = at(nx[k], ny[k]);
                    if (!line[q] && label[q] < 0) {
                        label[q] = count;
                        stack.push_back(q);
                    }
                }
            }
            ++count;
        }
        return count;
    }
    // The area under a map point, -1 on a line or outside.
    int areaAt(double x, double y) const {
        const long long ix = static_cast<long long>(px(x)), iy = static_cast<long long>(py(y));
        // Uses the same truncation as polyline. A point exactly on any line pixel counts as having
        // no area.
        if (!inside(ix, iy) || line[at(ix, iy)]) return -1;
        return label[at(ix, iy)];
    }
};

// reset(n) must come before find or join. find halves the path as it walks, and join hangs a's
// root under b's root with no ranking.
struct UnionFind {
    std::vector<int> parent;
    void reset(std::size_t n) {
        parent.resize(n);
        for (std::size_t i = 0; i < n; ++i) parent[i] = int(i);
    }
    int find(int a) {
        while (parent[std::size_t(a)] != a) {
            parent[std::size_t(a)] = parent[std::size_t(parent[std::size_t(a)])];
            a = parent[std::size_t(a)];
        }
        return a;
    }
    void join(int a, int b) { parent[std::size_t(find(a))] = find(b); }
};

// f_ and o_ are references, so the FileMap and the options must outlive run(). run() moves r_ out,
// so each Checker runs once.
class Checker {
public:
    Checker(const FileMap &files, const CheckOptions &options) : f_(files), o_(options) {}
    CheckResult run();

private:
    // Keeps at most maxProblems messages and only counts the rest, so the report stays bounded on
    // a badly broken atlas.
    void bad(const std::string &what) {
        if (int(r_.problems.size()) < o_.maxProblems)
            r_.problems.push_back(what);
        else
            ++r_.moreProblems;
    }
    std::string_view file(const std::string &key) const {
        const auto it = f_.find(key);
        // A missing resource reads as empty, so the later passes see zero lines and the missing
        // file is reported once, by presence().
        return it == f_.end() ? std::string_view() : std::string_view(it->second);
    }
    long long recordId(std::string_view line, long long max, const std::string &where);
    template <typename F> void records(const std::string &key, std::size_t size, long long max, F &&fn);
    void presence();
    void colours();
    void geography();
    void borders();
    void regions();
    void water();
    void membership();
    void lists();
    void histories();
    void chapters();
    void timeline();
    void clearance();

    const FileMap &f_;
    const CheckOptions &o_;
    CheckResult r_;
    // One polyline per geo2.txt record in record order, kept even when bad, so index g matches
    // record g and clearance() relies on that.
    std::vector<std::vector<std::pair<long long, long long>>> geo_;
    // The index into borders_, not the border id, addresses counter, sideA and sideB in timeline.
    std::vector<BorderRec> borders_;
    std::vector<RegionRec> regions_;
    std::vector<std::array<long long, 3>> water_;
    // Record counts per language from lists(); histories() reads the "en" entries.
    std::map<std::string, int> placeCount_, peopleCount_, headlineCount_;
};

// The id before the first ':' of a record's first line, -1 (reported) when it is not in 1..max.
long long Checker::recordId(std::string_view line, long long max, const std::string &where) {
    const std::size_t colon = line.find(':');
    long long id = 0;
    // For example, "12: ..." with max 100 gives 12, and "0:", "x:" or a line without ':' give -1.
    if (colon == std::string_view::npos || !strictInt(line.substr(0, colon), id) || id < 1 || id > max) {
        bad(where + ": id outside 1.." + std::to_string(max));
        return -1;
    }
    return id;
}

void Checker::presence() {
    // A path containing ".png" must start with the 8-byte PNG signature. Every other resource is
    // text and must be UTF-8 with only CR LF line ends. Each resource must also hold at least 10
    // bytes.
    for (const std::string &key : varn2a::resourcePaths()) {
        const auto it = f_.find(key);
        if (it == f_.end()) {
            bad("missing resource " + key);
            continue;
        }
        if (it->second.size() < 10) bad("resource " + key + " is shorter than 10 bytes");
        const bool text = key.find(".png") == std::string::npos;
        if (!text) {
            if (it->second.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) bad(key + " is no PNG picture");
            continue;
        }
        if (!validUtf8(it->second)) bad(key + " is not UTF-8");
        const std::string &s = it->second;
        for (std::size_t i = 0; i < s.size(); ++i) {
            // A lone LF or lone CR is an offence, and only the first one per file is reported.
            const bool lf = s[i] == '\n' && (i == 0 || s[i - 1] != '\r');
            const bool cr = s[i] == '\r' && (i + 1 >= s.size() || s[i + 1] != '\n');
            if (lf || cr) {
                bad(key + " has a line end other than CR LF");
                break;
            }
        }
    }
    for (int k = 0; k <= 8; ++k) {
        const std::string name = "btn" + std::to_string(k) + "f.bmp";
        const auto it = f_.find(name);
        // A missing picture and one that doesn't start with "BM" get the same message.
        if (it == f_.end() || it->second.compare(0, 2, "BM") != 0) bad("missing compass-rose picture " + name);
    }
}

void Checker::colours() {
    // Line k, counted from 1, is palette index k. Only the first 256 lines are read, and each may
    // carry a "name:" prefix before its r,g,b.
    const auto ls = crlfLines(file("clrs.txt"));
    std::map<std::uint32_t, int> seen;
    std::set<std::uint32_t> reserved;
    // The line and water colours and nearWhite(1..256) are kept out of the palette. The comparison
    // uses each colour's gamma-corrected argb, exactly as it is compared below.
    for (varn2a::Color c : lineAndWaterColours()) reserved.insert(c.argb());
    for (int k = 1; k <= 256; ++k) reserved.insert(nearWhite(k).argb());
    std::uint32_t blank = 0;
    int k = 0;
    for (std::string_view l : ls) {
        if (k == 256) break;
        ++k;
        const std::string_view rest = l.find(':') == std::string_view::npos ? l : l.substr(l.find(':') + 1);
        const auto fields = varn2a::splitOn(rest, ',');
        long long c[3] = {0, 0, 0};
        bool ok = fields.size() >= 3;
        for (int i = 0; i < 3 && ok; ++i) ok = strictInt(varn2a::trim(fields[std::size_t(i)]), c[i]) && c[i] >= 0 && c[i] <= 255;
        if (!ok) {
            bad("clrs.txt line " + std::to_string(k) + ": not three channels 0..255");
            continue;
        }
        const Rgb rgb{int(c[0]), int(c[1]), int(c[2])};
        const std::uint32_t g = gammaColor(rgb).argb();
        // blank keeps 0 unless line kBlankIndex has three valid channels.
        if (k == kBlankIndex) blank = g;
        // seen keeps the latest index of each colour, so a third equal colour is reported against
        // the second, not the first.
        if (seen.count(g)) bad("clrs.txt: colours " + std::to_string(seen[g]) + " and " + std::to_string(k) + " are equal after gamma");
        seen[g] = k;
        if (reserved.count(g)) bad("clrs.txt line " + std::to_string(k) + ": the colour of a line, the water or the pale palette");
        // The blank land's own colour is exempt from the grey test.
        if (k != kBlankIndex && greyClashes(rgb)) bad("clrs.txt line " + std::to_string(k) + ": its grey can meet a line colour");
    }
    // Fewer than 256 lines, valid or not, leave k below 256.
    if (k < 256) bad("clrs.txt has fewer than 256 colours");
    if (blank == 0) bad("clrs.txt: no colour of the blank land");
}

void Checker::geography() {
    const auto ls = crlfLines(file("geo2.txt"));
    if (ls.size() % 3) bad("geo2.txt: not whole records of three lines");
    for (std::size_t k = 0; k + 2 < ls.size(); k += 3) {
        const std::string_view info = ls[k];
        const std::size_t comma = info.find(',');
        // The type letter is the character after the first comma. Without a comma, or with a comma
        // at the end, it is the info line's first character, and '?' when the line is empty. For
        // example, "12,L" gives 'L'.
        const char type = comma == std::string_view::npos || comma + 1 >= info.size() ? info.empty() ? '?' : info[0] : info[comma + 1];
        if (std::string_view("CILRE").find(type) == std::string_view::npos)
            bad("geo2.txt record " + std::to_string(k / 3 + 1) + ": line type " + std::string(1, type));
        const Points p = parsePoints(ls[k + 2]);
        if (!p.ok || p.pts.size() < 2) bad("geo2.txt record " + std::to_string(k / 3 + 1) + ": bad polyline");
        // Pushed even when bad, so geo_ stays aligned with the record numbers.
        geo_.push_back(p.pts);
    }
    r_.geoLines = int(geo_.size());
    if (geo_.size() > std::size_t(varn2a::kMaxGeo)) bad("geo2.txt: more than 5000 records");
}

// Calls fn(lines, first line index, id, where) for every record of size lines of a file whose
// first line begins with an id from 1 to max, each id once.
template <typename F> void Checker::records(const std::string &key, std::size_t size, long long max, F &&fn) {
    const auto ls = crlfLines(file(key));
    // A trailing partial record is reported here and then skipped by the loop bound.
    if (ls.size() % size) bad(key + ": not whole records of " + std::to_string(size) + " lines");
    std::set<long long> ids;
    for (std::size_t k = 0; k + size - 1 < ls.size(); k += size) {
        const std::string where = key + " line " + std::to_string(k + 1);
        const long long id = recordId(ls[k], max, where);
        // A record with a bad id is not passed on. A duplicate id is reported but still passed to
        // fn.
        if (id < 0) continue;
        if (!ids.insert(id).second) bad(where + ": id " + std::to_string(id) + " twice");
        fn(ls, k, id, where);
    }
}

void Checker::borders() {
    // Each record has four lines: id, box "x1 y1 x2 y2", points, and history.
    records("bdr2.txt", 4, varn2a::kMaxBorderId, [&](const auto &ls, std::size_t k, long long id, const std::string &where) {
        BorderRec b;
        b.id = int(id);
        const Points p = parsePoints(ls[k + 2]);
        if (!p.ok || p.pts.size() < 2) bad(where + ": bad polyline");
        b.pts = p.pts;
        const auto box = varn2a::splitOn(ls[k + 1], ' ');
        long long v[4] = {0, 0, 0, 0};
        bool boxOk = box.size() == 4;
        for (int i = 0; i < 4 && boxOk; ++i) boxOk = strictInt(box[std::size_t(i)], v[i]);
        // The box must equal the exact min and max of the points. For example, points (5,2) and
        // (1,7) need the box "1 2 5 7".
        if (boxOk && !b.pts.empty()) {
            long long x1 = b.pts[0].first, y1 = b.pts[0].second, x2 = x1, y2 = y1;
            for (const auto &[x, y] : b.pts) {
                x1 = std::min(x1, x), y1 = std::min(y1, y), x2 = std::max(x2, x), y2 = std::max(y2, y);
            }
            boxOk = v[0] == x1 && v[1] == y1 && v[2] == x2 && v[3] == y2;
        }
        if (!boxOk) bad(where + ": the box is not the bounds of the polyline");
        // The history: ascending dates, and letters that follow one border's life.
        int state = 0, last = 0;
        if (!ls[k + 3].empty()) {
            for (std::string_view t : varn2a::splitOn(ls[k + 3], ' ')) {
                long long date = 0;
                // A token is a letter followed by a date code within the first to maximum date
                // range. A bad token ends the history, and the tokens before it are kept.
                if (t.size() < 2 || !strictInt(t.substr(1), date) || date < kFirstDateCode || date > kMaxDateCode) {
                    bad("border " + std::to_string(id) + ": bad token '" + std::string(t) + "'");
                    break;
                }
                // A date out of order is reported but kept, and the walk goes on.
                if (date <= last) bad("border " + std::to_string(id) + ": dates not ascending at " + std::string(t));
                last = int(date);
                const char c = t[0];
                int from = -1, to = -1;
                switch (c) {
                case 'i': from = 0, to = 1; break;
                case 'o': from = 1, to = 0; break;
                case 's': from = 0, to = 2; break;
                case 'k': from = 2, to = 0; break;
                case 'u': from = 1, to = 2; break;
                case 'd': from = 2, to = 1; break;
                default: break;
                }
                // An unknown letter or a letter used in the wrong state ends the history there.
                if (from < 0 || from != state) {
                    bad("border " + std::to_string(id) + ": letter " + std::string(1, c) + " at state " + std::to_string(state));
                    break;
                }
                state = to;
                b.hist.push_back({int(date), c});
            }
        }
        // Only accepted tokens count, one per history entry as AtlasStats describes.
        r_.tokens += long(b.hist.size());
        borders_.push_back(std::move(b));
    });
    r_.borders = int(borders_.size());
}

void Checker::regions() {
    // Each record has two lines: "id: x,y,size ..." fill seeds, and the "date,palette" history.
    records("pt1.txt", 2, varn2a::kMaxRegionId, [&](const auto &ls, std::size_t k, long long id, const std::string &where) {
        const std::size_t colon = ls[k].find(':');
        RegionRec reg;
        reg.id = int(id);
        // colon exists here because recordId accepted this line.
        for (std::string_view s : varn2a::splitOn(ls[k].substr(colon + 1), ' ')) {
            const auto f = varn2a::splitOn(s, ',');
            std::array<long long, 3> v{0, 0, 0};
            bool ok = f.size() == 3;
            for (int i = 0; i < 3 && ok; ++i) ok = strictInt(f[std::size_t(i)], v[std::size_t(i)]);
            // A bad seed is reported and dropped, and the other seeds of the region stay.
            if (!ok) {
                bad(where + ": bad fill seed '" + std::string(s) + "'");
                continue;
            }
            reg.seeds.push_back(v);
        }
        const std::string_view hist = ls[k + 1];
        if (hist.empty()) bad("region " + std::to_string(id) + ": empty history");
        int last = 0, prev = -1;
        for (std::string_view t : hist.empty() ? std::vector<std::string_view>{} : varn2a::splitOn(hist, ' ')) {
            const std::size_t c = t.find(',');
            long long date = 0, palette = 0;
            if (c == std::string_view::npos || !strictInt(t.substr(0, c), date) || !strictInt(t.substr(c + 1), palette) ||
                date < kFirstDateCode || date > kMaxDateCode || palette < 0 || palette > 256) {
                bad("region " + std::to_string(id) + ": bad entry '" + std::string(t) + "'");
                break;
            }
            if (date <= last) bad("region " + std::to_string(id) + ": dates not ascending at " + std::string(t));
            // Rules: the history must not start unfilled, must not be unfilled twice in a row, and
            // must never use the blank land's colour.
            if (prev < 0 && palette == 0) bad("region " + std::to_string(id) + ": history begins unfilled");
            if (prev == 0 && palette == 0) bad("region " + std::to_string(id) + ": unfilled twice in a row");
            if (palette == kBlankIndex) bad("region " + std::to_string(id) + ": filled with the blank land's colour");
            last = int(date);
            prev = int(palette);
            reg.hist.push_back({int(date), int(palette)});
        }
        r_.tokens += long(reg.hist.size());
        regions_.push_back(std::move(reg));
    });
    r_.regions = int(regions_.size());
}

void Checker::water() {
    // Line k must read "k+1:x,y,size" with a nonzero size. Lines that fail are reported and left
    // out of water_.
    const auto ls = crlfLines(file("wt1.txt"));
    for (std::size_t k = 0; k < ls.size(); ++k) {
        const std::size_t colon = ls[k].find(':');
        long long id = 0;
        const auto f = colon == std::string_view::npos ? std::vector<std::string_view>{} : varn2a::splitOn(ls[k].substr(colon + 1), ',');
        std::array<long long, 3> v{0, 0, 0};
        bool ok = colon != std::string_view::npos && strictInt(ls[k].substr(0, colon), id) && f.size() == 3;
        for (int i = 0; i < 3 && ok; ++i) ok = strictInt(f[std::size_t(i)], v[std::size_t(i)]);
        // The id must equal the line number, so the ids run 1, 2, 3 … with no gaps.
        if (!ok || id != long(k) + 1 || v[2] == 0) {
            bad("wt1.txt line " + std::to_string(k + 1) + ": not water seed " + std::to_string(k + 1) + " with a size");
            continue;
        }
        water_.push_back(v);
    }
    r_.waterSeeds = int(water_.size());
    if (water_.size() > std::size_t(varn2a::kMaxWaterId)) bad("wt1.txt: more than 10000 water seeds");
}

void Checker::membership() {
    std::set<long long> seen;
    // Each line reads "n: i<date>" or "n: o<date>" with palette index n in 1..256. Each index may
    // appear only once, and each line counts as one token.
    for (std::string_view l : crlfLines(file("eus.txt"))) {
        const std::size_t colon = l.find(':');
        long long n = 0, date = 0;
        const std::string_view t = colon == std::string_view::npos ? std::string_view() : varn2a::trim(l.substr(colon + 1));
        if (colon == std::string_view::npos || !strictInt(l.substr(0, colon), n) || n < 1 || n > 256 || t.size() < 2 ||
            (t[0] != 'i' && t[0] != 'o') || !strictInt(t.substr(1), date) || date < kFirstDateCode || date > kMaxDateCode) {
            bad("eus.txt: bad line '" + std::string(l) + "'");
            continue;
        }
        if (!seen.insert(n).second) bad("eus.txt: palette index " + std::to_string(n) + " on two lines");
        ++r_.tokens;
    }
}

// The lists of the three languages: layouts, limits, and the same records in each language.
void Checker::lists() {
    // Maps a list name to its record count in each language, in kLanguages order. It is compared
    // across languages at the end.
    std::map<std::string, std::vector<std::size_t>> counts;
    for (const char *lang : kLanguages) {
        const std::string l = lang;
        // Strips one leading ':' when colon is set, then expects exactly `fields` space-separated
        // integers. The result has one entry per piece, so callers check its size before they
        // index into it.
        auto numberLine = [&](std::string_view s, std::size_t fields, bool colon, const std::string &where) {
            if (colon && !s.empty() && s[0] == ':') s.remove_prefix(1);
            const auto f = varn2a::splitOn(s, ' ');
            bool ok = f.size() == fields;
            std::vector<long long> v;
            for (std::string_view x : f) {
                long long n = 0;
                ok = ok && strictInt(x, n);
                v.push_back(n);
            }
            if (!ok) bad(where + ": not " + std::to_string(fields) + " numbers");
            return v;
        };
        // Places: a header, then records of three lines.
        const auto places = crlfLines(file(l + "\\places.mit"));
        std::size_t np = 0;
        for (std::size_t k = 1; k + 2 < places.size() + 0 && k + 2 <= places.size(); k += 3) {
            const std::string where = l + "\\places.mit line " + std::to_string(k + 1);
            // The name line needs a ':' and at least two code points, not two bytes.
            if (utf8Length(varn2a::trim(places[k])) < 2 || places[k].find(':') == std::string_view::npos) bad(where + ": no name");
            const auto v = numberLine(places[k + 1], 11, true, where);
            // The tenth and eleventh numbers (indexes 9 and 10) must not be reversed.
            if (v.size() == 11 && (v[9] > v[10])) bad(where + ": dates reversed");
            ++np;
        }
        // An empty file fails here, because even a places list with no records needs its header.
        if (places.empty() || (places.size() - 1) % 3) bad(l + "\\places.mit: not a header and whole records");
        counts["places"].push_back(np);
        placeCount_[l] = int(np);
        // People.
        const auto people = crlfLines(file(l + "\\people.mit"));
        if (people.size() % 3) bad(l + "\\people.mit: not whole records");
        for (std::size_t k = 0; k + 2 < people.size(); k += 3) {
            const std::string where = l + "\\people.mit line " + std::to_string(k + 1);
            const auto v = numberLine(people[k + 1], 3, false, where);
            // A person's first number must be a place 1..np of the same language.
            if (!v.empty() && (v[0] < 1 || v[0] > long(np))) bad(where + ": no place " + std::to_string(v[0]));
        }
        counts["people"].push_back(people.size() / 3);
        peopleCount_[l] = int(people.size() / 3);
        // Events.
        const auto events = crlfLines(file(l + "\\events.mit"));
        if (events.size() % 3) bad(l + "\\events.mit: not whole records");
        for (std::size_t k = 0; k + 2 < events.size(); k += 3) {
            const std::string where = l + "\\events.mit line " + std::to_string(k + 1);
            const auto v = numberLine(events[k], 3, false, where);
            if (!v.empty() && (v[0] < 1 || v[0] > long(np))) bad(where + ": no place " + std::to_string(v[0]));
            if (varn2a::trim(events[k + 1]).size() < 2) bad(where + ": no name");
        }
        counts["events"].push_back(events.size() / 3);
        // Cities.
        const auto cities = crlfLines(file(l + "\\cities.mit"));
        if (cities.size() % 3) bad(l + "\\cities.mit: not whole records");
        for (std::size_t k = 0; k + 2 < cities.size(); k += 3) {
            const std::string where = l + "\\cities.mit line " + std::to_string(k + 1);
            const auto v = numberLine(cities[k], 4, true, where);
            // Counted in the English list only, so a city adds its tokens once and not once per
            // language. Each of the third and fourth numbers that lies in its range adds one.
            if (l == "en" && v.size() == 4) r_.tokens += (v[2] > 10000 && v[2] < 20300) + (v[3] > 10000 && v[3] < 20330);
            if (varn2a::trim(cities[k + 1]).empty()) bad(where + ": no name");
        }
        counts["cities"].push_back(cities.size() / 3);
        // Headlines, view regions, string table.
        const auto heads = crlfLines(file(l + "\\headstr.mit"));
        for (std::string_view h : heads)
            if (varn2a::trim(h).size() < 2) bad(l + "\\headstr.mit: an empty headline");
        counts["headlines"].push_back(heads.size());
        headlineCount_[l] = int(heads.size());
        const auto vreg = crlfLines(file(l + "\\vreg.mit"));
        // Records have two lines, a name and four numbers, and there may be at most
        // kMaxViewRegions + 1 of them.
        if (vreg.size() % 2 || vreg.size() / 2 > std::size_t(varn2a::kMaxViewRegions) + 1) bad(l + "\\vreg.mit: not whole records within 51");
        for (std::size_t k = 0; k + 1 < vreg.size(); k += 2) {
            if (varn2a::trim(vreg[k]).size() < 2) bad(l + "\\vreg.mit: a name shorter than two bytes");
            numberLine(vreg[k + 1], 4, false, l + "\\vreg.mit line " + std::to_string(k + 2));
        }
        counts["view regions"].push_back(vreg.size() / 2);
        if (crlfLines(file(l + "\\varnstr.mit")).size() > std::size_t(varn2a::kMaxStrings)) bad(l + "\\varnstr.mit: more than 1000 lines");
        const std::size_t limits[] = {std::size_t(varn2a::kMaxPlaces), std::size_t(varn2a::kMaxPeople)};
        if (np > limits[0]) bad(l + ": more than 10000 places");
        // people, events, cities and headlines share the kMaxPeople limit, and places has its own.
        for (const char *what : {"people", "events", "cities", "headlines"})
            if (counts[what].back() > limits[1]) bad(l + ": more than 5000 " + what);
    }
    // adjacent_find with not_equal finds two neighbouring languages whose counts differ, so every
    // count must be the same in all languages.
    for (const auto &[what, v] : counts)
        if (std::adjacent_find(v.begin(), v.end(), std::not_equal_to<>()) != v.end())
            bad("the languages have different numbers of " + what);
    // English is the reference, and histories() relies on the same English counts.
    r_.places = placeCount_["en"];
}

void Checker::histories() {
    // Read from lists(), so lists() must run first. A language missing from the maps reads 0 here.
    const int places = placeCount_["en"], people = peopleCount_["en"], heads = headlineCount_["en"];
    // Click names: a line per palette index, tokens date "," one byte, source.
    const auto cnam = crlfLines(file("cnam1.txt"));
    // Line k is palette index k + 1. There are at least 256 lines and at most kMaxClickNames.
    if (cnam.size() < 256 || cnam.size() > std::size_t(varn2a::kMaxClickNames)) bad("cnam1.txt: not 256..1000 lines");
    for (std::size_t k = 0; k < cnam.size(); ++k) {
        const std::string where = "cnam1.txt line " + std::to_string(k + 1);
        const std::string_view l = varn2a::trim(cnam[k]);
        const std::size_t colon = l.find(':');
        const std::string_view hist = varn2a::trim(colon == std::string_view::npos ? l : l.substr(colon + 1));
        if (l.size() < 2 || hist.empty()) {
            bad(where + ": no history");
            continue;
        }
        int last = 0;
        for (std::string_view t : varn2a::splitOn(hist, ' ')) {
            const std::size_t c = t.find(',');
            long long date = 0, source = 0;
            // A token is "date,Xsource" with one ASCII byte X right after the comma. For example,
            // "D,a12" names place 12, and "D,a-3" names person 3. c + 2 > size rejects a comma
            // with nothing after it.
            if (c == std::string_view::npos || c + 2 > t.size() || !strictInt(t.substr(0, c), date) ||
                static_cast<unsigned char>(t[c + 1]) >= 0x80 || !strictInt(t.substr(c + 2), source) || date < kFirstDateCode ||
                date > kMaxDateCode) {
                bad(where + ": bad token '" + std::string(t) + "'");
                break;
            }
            if (date <= last) bad(where + ": dates not ascending");
            last = int(date);
            // A positive source is a place 1..places and a negative source is a person 1..people
            // by magnitude. Zero names nothing.
            if (source == 0 || source > places || -source > people) bad(where + ": source " + std::to_string(source) + " names nothing");
            ++r_.tokens;
        }
    }
    // Place names shown and hidden.
    std::set<long long> named;
    for (std::string_view l : crlfLines(file("dnam1.txt"))) {
        const std::size_t colon = l.find(':');
        long long n = 0;
        // Each line reads "n: i<date> o<date> …" with n a place from 1 to the English place count,
        // and each place on one line only.
        if (colon == std::string_view::npos || !strictInt(varn2a::trim(l.substr(0, colon)), n) || n < 1 || n > places) {
            bad("dnam1.txt: line '" + std::string(l.substr(0, 40)) + "' names no place");
            continue;
        }
        if (!named.insert(n).second) bad("dnam1.txt: place " + std::to_string(n) + " on two lines");
        int last = 0;
        // The letters are only checked to be 'i' or 'o'. The dates must ascend.
        for (std::string_view t : varn2a::splitOn(varn2a::trim(l.substr(colon + 1)), ' ')) {
            long long date = 0;
            if (t.size() < 2 || (t[0] != 'i' && t[0] != 'o') || !strictInt(t.substr(1), date) || date < kFirstDateCode ||
                date > kMaxDateCode) {
                bad("dnam1.txt place " + std::to_string(n) + ": bad token '" + std::string(t) + "'");
                break;
            }
            if (date <= last) bad("dnam1.txt place " + std::to_string(n) + ": dates not ascending");
            last = int(date);
            ++r_.tokens;
        }
    }
    // Headlines and narration chapters.
    for (std::string_view l : crlfLines(file("head1.txt"))) {
        const std::size_t colon = l.find(':');
        long long date = 0, m = 0;
        // m is a headline number offset by 299. For example, with five headlines m may be
        // 300..304. A bad line is reported and still counts as a token.
        if (colon == std::string_view::npos || !strictInt(l.substr(0, colon), date) || !strictInt(l.substr(colon + 1), m) ||
            date < kFirstDateCode || date > kMaxDateCode || m < 300 || m - 299 > heads)
            bad("head1.txt: bad line '" + std::string(l) + "'");
        ++r_.tokens;
    }
    for (std::string_view l : crlfLines(file("hta1.txt"))) {
        const std::size_t comma = l.find(',');
        long long date = 0, page = 0;
        // Each line reads "date, page" with page 150..176, the numbers of the narration chapters
        // t150 .. t176.
        if (comma == std::string_view::npos || !strictInt(l.substr(0, comma), date) ||
            !strictInt(varn2a::trim(l.substr(comma + 1)), page) || date < kFirstDateCode || date > kMaxDateCode ||
            page < 150 || page > 176)
            bad("hta1.txt: bad line '" + std::string(l) + "'");
        ++r_.tokens;
    }
}

// Every chapter page holds the anchor of each year it covers (the year's date code).
void Checker::chapters() {
    // Years past kLastDateCode / 10 are not checked, even when a span reaches further.
    for (const ChapterSpan &span : chapterSpans())
        for (int y = span.first; y <= std::min(span.last, kLastDateCode / 10); ++y)
            for (const char *lang : kLanguages) {
                const std::string key = std::string(lang) + "\\t" + std::to_string(span.number) + ".htm";
                // A plain substring search for the date code. For example, year 1990 passes if
                // "19900" appears anywhere in the page, in every language.
                if (file(key).find(std::to_string(y * 10)) == std::string_view::npos)
                    bad(key + ": no anchor of the year " + std::to_string(y));
            }
}

// The borders and regions through time: the counts within the limits, and no fill that can run
// into a region of another colour or into blank land.
void Checker::timeline() {
    // One history entry. index addresses borders_ or regions_. value is the state change for a
    // border and the new palette for a region.
    struct Change {
        int date;
        bool border;
        int index;
        int value;
    };
    std::vector<Change> changes;
    for (std::size_t b = 0; b < borders_.size(); ++b)
        for (const auto &[date, letter] : borders_[b].hist) {
            // The change equals the state difference of its letter: i and u +1, s +2, k -2, o and
            // d -1. A border's running sum is therefore its state, and the border is active while
            // that state is above 0.
            const int delta = letter == 'i' || letter == 'u' ? 1 : letter == 's' ? 2 : letter == 'k' ? -2 : -1;
            changes.push_back({date, true, int(b), delta});
        }
    for (std::size_t r = 0; r < regions_.size(); ++r)
        for (const auto &[date, palette] : regions_[r].hist) changes.push_back({date, false, int(r), palette});
    // All changes of one date are applied before any check, so order within a date doesn't change
    // the counts.
    std::stable_sort(changes.begin(), changes.end(), [](const Change &a, const Change &b) { return a.date < b.date; });

    // The raster and its areas.
    Raster ras;
    // sideA and sideB are the nodes of the two areas a border parts, and -1 when unknown or with
    // no raster.
    std::vector<int> sideA(borders_.size(), -1), sideB(borders_.size(), -1);
    std::vector<std::vector<int>> regionAreas(regions_.size());
    int nodes = 0;
    // Areas get node numbers lazily, and only areas that hold a seed or flank a border get one.
    // This keeps the per-date union-find small.
    std::vector<int> node; // area -> node
    std::vector<char> waterNode;
    // The raster is built only when areas are asked for and there is a border. Without it, nodes
    // stays 0 and only the active counts are checked.
    if (o_.areas && !borders_.empty()) {
        // Starts at ±2^40 so that the first real point replaces every bound.
        long long x1 = 1LL << 40, y1 = x1, x2 = -x1, y2 = -x1;
        auto extend = [&](long long x, long long y) {
            x1 = std::min(x1, x), y1 = std::min(y1, y), x2 = std::max(x2, x), y2 = std::max(y2, y);
        };
        std::vector<double> lengths;
        for (const auto &g : geo_)
            for (const auto &[x, y] : g) extend(x, y);
        for (const BorderRec &b : borders_) {
            double len = 0;
            for (std::size_t k = 0; k < b.pts.size(); ++k) {
                extend(b.pts[k].first, b.pts[k].second);
                if (k) len += std::hypot(double(b.pts[k].first - b.pts[k - 1].first), double(b.pts[k].second - b.pts[k - 1].second));
            }
            lengths.push_back(len);
        }
        // The median border length is found by partial sort.
        std::nth_element(lengths.begin(), lengths.begin() + long(lengths.size() / 2), lengths.end());
        const double extent = double(std::max(x2 - x1, y2 - y1)) + 1;
        // The scale makes the median border 20 pixels long, capped so the larger extent fits in
        // 6000 pixels. For example, median 100 and extent 2000 give min(0.2, 3) = 0.2. max(1.0, …)
        // avoids dividing by a zero median.
        ras.scale = o_.scale > 0 ? o_.scale : std::min(20.0 / std::max(1.0, lengths[lengths.size() / 2]), 6000.0 / extent);
        ras.ox = double(x1);
        ras.oy = double(y1);
        // Eight margin pixels each side plus one, matching the +8 in px and py.
        ras.w = int(double(x2 - x1) * ras.scale) + 17;
        ras.h = int(double(y2 - y1) * ras.scale) + 17;
        ras.line.assign(std::size_t(ras.w) * std::size_t(ras.h), 0);
        for (const auto &g : geo_) ras.draw(g, 1);
        for (const BorderRec &b : borders_) ras.draw(b.pts, 2);
        // How many borders cover each pixel.
        std::vector<std::uint8_t> owners(ras.line.size(), 0);
        for (const BorderRec &b : borders_) {
            std::vector<std::size_t> mine;
            ras.polyline(b.pts, [&](long long x, long long y) {
                if (ras.inside(x, y)) mine.push_back(ras.at(x, y));
            });
            std::sort(mine.begin(), mine.end());
            mine.erase(std::unique(mine.begin(), mine.end()), mine.end());
            for (std::size_t q : mine) owners[q] = std::uint8_t(std::min(owners[q] + 1, 2));
        }
        const int areas = ras.labelAreas();
        r_.scale = ras.scale;
        r_.areas = areas;
        node.assign(std::size_t(areas), -1);
        auto nodeOf = [&](int area) {
            if (node[std::size_t(area)] < 0) {
                node[std::size_t(area)] = nodes++;
                waterNode.push_back(0);
            }
            return node[std::size_t(area)];
        };
        for (std::size_t w = 0; w < water_.size(); ++w) {
            const auto &s = water_[w];
            // A water seed too small to be used at this scale is skipped, with the same 0.1
            // threshold that clearance() passes to widestUse for water seeds.
            if (double(std::llabs(s[2])) * ras.scale <= 0.1) continue;
            const int a = ras.areaAt(double(s[0]), double(s[1]));
            if (a >= 0) waterNode[std::size_t(nodeOf(a))] = 1;
        }
        for (std::size_t r = 0; r < regions_.size(); ++r) {
            for (const auto &s : regions_[r].seeds) {
                // A fill seed is skipped when its size times the scale is 0.05 or less, the
                // threshold clearance() uses for fill seeds.
                if (double(s[2]) * ras.scale <= 0.05) continue;
                const int a = ras.areaAt(double(s[0]), double(s[1]));
                if (a < 0) continue;
                const int n = nodeOf(a);
                // regionAreas holds node numbers, each once per region, not raw area labels.
                if (std::find(regionAreas[r].begin(), regionAreas[r].end(), n) == regionAreas[r].end()) regionAreas[r].push_back(n);
                if (waterNode[std::size_t(n)]) bad("region " + std::to_string(regions_[r].id) + ": a fill seed lies in water");
            }
            if (regionAreas[r].empty()) {
                // At a wide zoom small regions are not filled; at the check's own scale every one is.
                ++r_.unseeded;
                if (o_.scale <= 0) bad("region " + std::to_string(regions_[r].id) + ": no usable fill seed at the check's scale");
            }
        }
        for (std::size_t b = 0; b < borders_.size(); ++b) {
            // The two areas beside the pixels of the border that no other line covers; a border
            // with no such pixel (one that lies on a river) never opens anything.
            std::map<int, int> beside;
            ras.polyline(borders_[b].pts, [&](long long x, long long y) {
                // Only pixels that are a border alone (value 2, no geography bit) and belong to
                // exactly one border count. Their neighbours off every line are tallied by area.
                if (!ras.inside(x, y) || ras.line[ras.at(x, y)] != 2 || owners[ras.at(x, y)] != 1) return;
                const long long nx[4] = {x - 1, x + 1, x, x}, ny[4] = {y, y, y - 1, y + 1};
                for (int k = 0; k < 4; ++k)
                    if (ras.inside(nx[k], ny[k]) && !ras.line[ras.at(nx[k], ny[k])]) ++beside[ras.label[ras.at(nx[k], ny[k])]];
            });
            if (beside.empty()) continue;
            std::vector<std::pair<int, int>> ranked;
            for (const auto &[area, count] : beside) ranked.push_back({count, area});
            // Sorted by touch count from high to low, so the two most-touched areas are the sides.
            // For example, counts {area 4: 30, area 9: 28, area 2: 1} give sides 4 and 9, and area
            // 2 is ignored.
            std::sort(ranked.rbegin(), ranked.rend());
            const std::string name = "border " + std::to_string(borders_[b].id);
            if (ranked.size() < 2) {
                // Lines merge at a wide zoom; at the check's own scale every border parts two areas.
                if (o_.scale <= 0) bad(name + ": closes no area (one area on both sides)");
                continue;
            }
            sideA[b] = nodeOf(ranked[0].second);
            sideB[b] = nodeOf(ranked[1].second);
            if (waterNode[std::size_t(sideA[b])] || waterNode[std::size_t(sideB[b])]) bad(name + ": runs along water");
        }
    }

    // counter is each border's state and palette each region's current fill. activeB and activeP
    // count those above 0. palette starts at 0 for every region, so before a region's first entry
    // it counts as blank here too.
    std::vector<int> counter(borders_.size(), 0), palette(regions_.size(), 0);
    int activeB = 0, activeP = 0;
    UnionFind uf;
    std::vector<int> colourAt, colourBy, blankBy;
    for (std::size_t i = 0; i < changes.size();) {
        const int date = changes[i].date;
        for (; i < changes.size() && changes[i].date == date; ++i) {
            const Change &c = changes[i];
            if (c.border) {
                int &k = counter[std::size_t(c.index)];
                // Takes away the border's old contribution, applies the change, then adds the new
                // one, so activeB moves only when the border crosses 0.
                activeB -= k > 0;
                k += c.value;
                activeB += k > 0;
            } else {
                int &p = palette[std::size_t(c.index)];
                // For example, 0→5 adds 1, 5→0 takes 1 away, and 5→7 changes nothing.
                activeP += (c.value > 0) - (p > 0);
                p = c.value;
            }
        }
        ++r_.datesChecked;
        if (activeB > r_.maxActiveBorders) r_.maxActiveBorders = activeB, r_.maxActiveBordersDate = date;
        if (activeP > r_.maxActivePoints) r_.maxActivePoints = activeP, r_.maxActivePointsDate = date;
        if (activeB > varn2a::kMaxActiveBorders) bad("more than 20000 active borders at " + std::to_string(date));
        if (activeP > varn2a::kMaxActivePoints) bad("more than 30000 active regions at " + std::to_string(date));
        if (nodes == 0) continue;
        // Every border that is absent at this date merges the two areas beside it, because nothing
        // separates them then. Borders without known sides never merge anything.
        uf.reset(std::size_t(nodes));
        for (std::size_t b = 0; b < borders_.size(); ++b)
            if (counter[b] == 0 && sideA[b] >= 0) uf.join(sideA[b], sideB[b]);
        colourAt.assign(std::size_t(nodes), 0);
        colourBy.assign(std::size_t(nodes), -1);
        blankBy.assign(std::size_t(nodes), -1);
        int found = 0;
        // The first filled region in a merged area sets its colour. A later region with a
        // different colour is reported. blankBy remembers an unfilled region per merged area. At
        // most three clashes are reported per date.
        for (std::size_t r = 0; r < regions_.size() && found < 3; ++r) {
            for (int n : regionAreas[r]) {
                const int root = uf.find(n);
                const int p = palette[r];
                if (p == 0) {
                    blankBy[std::size_t(root)] = int(r);
                } else if (colourAt[std::size_t(root)] == 0) {
                    colourAt[std::size_t(root)] = p;
                    colourBy[std::size_t(root)] = int(r);
                } else if (colourAt[std::size_t(root)] != p) {
                    bad("at " + std::to_string(date) + " regions " + std::to_string(regions_[std::size_t(colourBy[std::size_t(root)])].id) +
                        " and " + std::to_string(regions_[r].id) + " of colours " + std::to_string(colourAt[std::size_t(root)]) +
                        " and " + std::to_string(p) + " share an area");
                    ++found;
                }
            }
        }
        // A merged area that holds both a blank region and a coloured one is reported, within the
        // same limit of three per date.
        for (int n = 0; n < nodes && found < 3; ++n) {
            if (colourAt[std::size_t(n)] == 0 || blankBy[std::size_t(n)] < 0) continue;
            bad("at " + std::to_string(date) + " blank region " + std::to_string(regions_[std::size_t(blankBy[std::size_t(n)])].id) +
                " shares an area with region " + std::to_string(regions_[std::size_t(colourBy[std::size_t(n)])].id) + " of colour " +
                std::to_string(colourAt[std::size_t(n)]));
            ++found;
        }
    }
}

// Every seed at the widest zoom that uses it (the nearest it comes to a line there) keeps the
// clearance from the lines a fill must not cross: a fill seed from the borders and lake shores, a
// water seed from every line.
void Checker::clearance() {
    using Seg = std::array<double, 4>;
    // Segments are bucketed into 256-unit cells. Each segment goes into every cell its bounding
    // box touches, so a lookup only needs the cells around a seed.
    constexpr double kCell = 256.0;
    std::map<std::pair<long long, long long>, std::vector<std::pair<Seg, bool>>> grid; // bool: a line of any kind only
    auto add = [&](const std::vector<std::pair<long long, long long>> &pts, bool anyOnly) {
        for (std::size_t k = 1; k < pts.size(); ++k) {
            const Seg s{double(pts[k - 1].first), double(pts[k - 1].second), double(pts[k].first), double(pts[k].second)};
            const auto cx1 = (long long)std::floor(std::min(s[0], s[2]) / kCell), cx2 = (long long)std::floor(std::max(s[0], s[2]) / kCell);
            const auto cy1 = (long long)std::floor(std::min(s[1], s[3]) / kCell), cy2 = (long long)std::floor(std::max(s[1], s[3]) / kCell);
            for (long long cx = cx1; cx <= cx2; ++cx)
                for (long long cy = cy1; cy <= cy2; ++cy) grid[{cx, cy}].push_back({s, anyOnly});
        }
    };
    const auto geoInfo = crlfLines(file("geo2.txt"));
    for (std::size_t g = 0; g < geo_.size(); ++g) {
        // Re-reads the info lines, because geo_ kept only the points. Index 3 * g is the info line
        // of record g.
        const std::string_view info = 3 * g < geoInfo.size() ? geoInfo[3 * g] : std::string_view();
        const std::size_t comma = info.find(',');
        const char type = comma != std::string_view::npos && comma + 1 < info.size() ? info[comma + 1] : '?';
        // Every geography line except type 'L' only counts for water seeds. A record whose info
        // line has no comma gets '?' here and so counts for water seeds only.
        add(geo_[g], type != 'L');
    }
    for (const BorderRec &b : borders_) add(b.pts, false);
    // The distance from (x, y) to the nearest line within reach (reach when none).
    auto nearest = [&](double x, double y, double reach, bool water) {
        double best = reach;
        const auto cx1 = (long long)std::floor((x - reach) / kCell), cx2 = (long long)std::floor((x + reach) / kCell);
        const auto cy1 = (long long)std::floor((y - reach) / kCell), cy2 = (long long)std::floor((y + reach) / kCell);
        for (long long cx = cx1; cx <= cx2; ++cx)
            for (long long cy = cy1; cy <= cy2; ++cy) {
                const auto it = grid.find({cx, cy});
                if (it == grid.end()) continue;
                for (const auto &[s, anyOnly] : it->second) {
                    if (anyOnly && !water) continue;
                    best = std::min(best, varntool::distanceToSegment(x, y, s[0], s[1], s[2], s[3]));
                }
            }
        return best;
    };
    r_.leastClearance = 1e9;
    // A seed comes nearest to its lines at the widest zoom that uses it, and nearest to thick
    // strokes at the widest zoom with thick strokes that uses it.
    const double thin = o_.thinClearance > 0 ? std::min(o_.thinClearance, o_.seedClearance) : o_.seedClearance;
    auto test = [&](const std::array<long long, 3> &seed, bool water, const std::string &what) {
        // The smallest zoom scale at which the seed is still used. A seed that no zoom uses is not
        // checked.
        const double widest = widestUse(std::llabs(seed[2]), water ? 0.1 : 0.05);
        if (widest <= 0) return;
        // For example, seedClearance 3 at scale 0.5 gives a reach of 12 map units. Anything
        // farther would be at least twice the clearance in pixels, so capping there can't hide a
        // failure.
        const double reach = 2 * o_.seedClearance / widest;
        const double d = nearest(double(seed[0]), double(seed[1]), reach, water);
        const double px = d * widest;
        r_.leastClearance = std::min(r_.leastClearance, px);
        const bool thick = widest > kThickStrokesAbove;
        const double thickScale = thick ? widest : widestThickZoom();
        // When the widest zoom has thick strokes, seedClearance applies there. Otherwise the thin
        // clearance applies at widest, and seedClearance applies at widestThickZoom, a larger
        // scale where the seed is also used. For example, with a thick zoom of 0.2 and d 25, that
        // gives 5 pixels. The first failing scale is the one reported.
        const double at = px < (thick ? o_.seedClearance : thin) ? widest : d * thickScale < o_.seedClearance ? thickScale : 0.0;
        if (at > 0)
            bad(what + ": seed " + std::to_string(seed[0]) + "," + std::to_string(seed[1]) + "," + std::to_string(seed[2]) + " lies " +
                std::to_string(d * at) + " pixels from a line at scale " + std::to_string(at));
    };
    for (const RegionRec &r : regions_)
        for (const auto &s : r.seeds) test(s, false, "region " + std::to_string(r.id));
    for (std::size_t w = 0; w < water_.size(); ++w) test(water_[w], true, "water seed " + std::to_string(w + 1));
}

CheckResult Checker::run() {
    // This order carries data. Parsing fills geo_, borders_, regions_ and water_, lists() fills
    // the counts for histories(), and timeline() and clearance() read everything before them.
    presence();
    colours();
    geography();
    borders();
    regions();
    water();
    membership();
    lists();
    histories();
    chapters();
    timeline();
    if (o_.seedClearance > 0) clearance();
    return std::move(r_);
}

} // namespace

// The scales of the program's zoom table: these steps in each of three decades.
constexpr double kZoomSteps[10] = {1, 0.8, 0.64, 0.5, 0.4, 0.33, 0.26, 0.21, 0.17, 0.13};
// Ten steps times three decades gives 30 scales, from 1 down to 0.0013.
constexpr double kZoomDecades[3] = {1.0, 0.1, 0.01};

// Returns the smallest of the 30 scales at which size * scale exceeds threshold, or 0 when none
// does. For example, size 100 with threshold 0.1 gives 0.0013, the smallest scale of all, and size
// 0 gives 0.
double widestUse(long long size, double threshold) {
    double widest = 0;
    for (const double tenth : kZoomDecades)
        for (const double step : kZoomSteps)
            if (double(size) * step * tenth > threshold && (widest == 0 || step * tenth < widest)) widest = step * tenth;
    return widest;
}

// The smallest scale above kThickStrokesAbove. Every larger scale also draws thick strokes.
double widestThickZoom() {
    double widest = 0;
    for (const double tenth : kZoomDecades)
        for (const double step : kZoomSteps)
            if (step * tenth > kThickStrokesAbove && (widest == 0 || step * tenth < widest)) widest = step * tenth;
    return widest;
}

// Builds a fresh Checker for each call, because a Checker's results are moved out by its single
// run().
CheckResult checkAtlas(const FileMap &files, const CheckOptions &options) {
    Checker checker(files, options);
    return checker.run();
}

} // namespace atlasgen
