/*
 * Reads the atlas's compact text sources and converts longitude and latitude to map units and
 * back. Text is first split into non-empty lines. parseLine decodes each ring line from one
 * absolute point and then relative steps in hundredths of a degree. parseFeatures groups ring
 * lines under the header line before them. project and unproject share cone constants that cone()
 * computes once, on first use, so either may be called first; projectLine adds points along each
 * segment before projecting.
 */
#include "sources.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>
#include <stdexcept>

namespace atlasimport {

namespace {

// Splits on LF, drops a trailing CR from each piece and skips empty pieces, so CR LF files, blank
// lines and a final newline all give the same result. The views point into text, which must
// outlive them.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view l = text.substr(start, end - start);
        if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
        if (!l.empty()) out.push_back(l);
        start = end + 1;
    }
    return out;
}

// Decodes space-separated "x,y" pairs. The first pair is absolute, each later pair is a step added
// to the running sum, and each sum is divided by 100: "1050,5100 10,-5" gives (10.5, 51.0) and
// (10.6, 50.95). A pair without a comma throws, and std::stol throws on a part that is not a
// number.
LonLatLine parseLine(std::string_view l) {
    LonLatLine out;
    long x = 0, y = 0;
    bool first = true;
    std::size_t at = 0;
    while (at < l.size()) {
        std::size_t end = l.find(' ', at);
        if (end == std::string_view::npos) end = l.size();
        const std::string piece(l.substr(at, end - at));
        const std::size_t comma = piece.find(',');
        if (comma == std::string::npos) throw std::runtime_error("atlasimport: bad point '" + piece + "'");
        const long dx = std::stol(piece.substr(0, comma)), dy = std::stol(piece.substr(comma + 1));
        x = first ? dx : x + dx;
        y = first ? dy : y + dy;
        first = false;
        out.push_back({double(x) / 100.0, double(y) / 100.0});
        at = end + 1;
    }
    return out;
}

constexpr double kPi = std::numbers::pi;
// Earth radius in map units, and the meridian along which the cone's angle is zero.
constexpr double kRadius = 21000.0;
constexpr double kCentralMeridian = 15.0;

// Lambert constants: n is the cone constant, f the factor of the radius formula, and (rho0x,
// rho0y) the anchor at 10 E, 51 N measured from the cone's apex, which project subtracts to put
// the anchor at the opening point.
struct Cone {
    double n, f, rho0x, rho0y;
};

double rad(double d) { return d * kPi / 180.0; }

// Distance of a parallel from the apex: kRadius·f / tan(π/4 + φ/2)^n. It shrinks as latitude grows
// because n is positive for these two northern standard parallels.
double rhoOf(const Cone &c, double lat) { return kRadius * c.f / std::pow(std::tan(kPi / 4 + rad(lat) / 2), c.n); }

const Cone &cone() {
    // The lambda runs only on the first call, and the function-local static is then shared by
    // project and unproject.
    static const Cone c = [] {
        Cone k{};
        const double p1 = rad(35.0), p2 = rad(65.0);
        k.n = std::log(std::cos(p1) / std::cos(p2)) / std::log(std::tan(kPi / 4 + p2 / 2) / std::tan(kPi / 4 + p1 / 2));
        k.f = std::cos(p1) * std::pow(std::tan(kPi / 4 + p1 / 2), k.n) / k.n;
        // The anchor's angle is measured from the central meridian: (10 − 15) degrees times n, so
        // rho0x is negative.
        const double rho = rhoOf(k, 51.0), t = k.n * rad(10.0 - kCentralMeridian);
        k.rho0x = rho * std::sin(t);
        k.rho0y = rho * std::cos(t);
        return k;
    }();
    return c;
}

} // namespace

std::vector<LonLatLine> parseLines(std::string_view text) {
    std::vector<LonLatLine> out;
    for (std::string_view l : splitLines(text)) out.push_back(parseLine(l));
    return out;
}

std::vector<Feature> parseFeatures(std::string_view text) {
    std::vector<Feature> out;
    for (std::string_view l : splitLines(text)) {
        // A header needs at least one character after "F<TAB>". The name runs to the next tab;
        // when there is no further tab, ruler stays empty.
        if (l.size() > 2 && l[0] == 'F' && l[1] == '\t') {
            Feature f;
            const std::string_view rest = l.substr(2);
            const std::size_t tab = rest.find('\t');
            f.name = std::string(rest.substr(0, tab));
            if (tab != std::string_view::npos) f.ruler = std::string(rest.substr(tab + 1));
            out.push_back(std::move(f));
        } else {
            // Rings attach to the latest header, so a ring line before any header is rejected.
            if (out.empty()) throw std::runtime_error("atlasimport: a ring before the first feature");
            out.back().rings.push_back(parseLine(l));
        }
    }
    return out;
}

std::string readFile(const std::string &path) {
    // Binary mode keeps CRs; splitLines removes them later.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("atlasimport: cannot read " + path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

MapPoint project(LonLat p) {
    const Cone &c = cone();
    // At the anchor, rho and t equal the anchor's own values, so the result is exactly (kOpeningX,
    // kOpeningY). The northing is subtracted, so y grows downward.
    const double rho = rhoOf(c, p.lat), t = c.n * rad(p.lon - kCentralMeridian);
    return {kOpeningX + rho * std::sin(t) - c.rho0x, kOpeningY - (c.rho0y - rho * std::cos(t))};
}

LonLat unproject(MapPoint p) {
    const Cone &c = cone();
    // Undoes project's shift and flip to get coordinates relative to the apex; atan2(x, y)
    // recovers the angle that project fed to sin and cos.
    const double x = p.x - kOpeningX + c.rho0x, y = c.rho0y + (p.y - kOpeningY);
    const double rho = std::hypot(x, y), t = std::atan2(x, y);
    // Inverts rhoOf: tan(π/4 + φ/2) = (kRadius·f / rho)^(1/n).
    const double lat = 2 * std::atan(std::pow(kRadius * c.f / rho, 1.0 / c.n)) - kPi / 2;
    return {kCentralMeridian + t / c.n * 180.0 / kPi, lat * 180.0 / kPi};
}

bool insideFrame(LonLat p) { return p.lon >= -25.0 && p.lon <= 70.0 && p.lat >= 12.0 && p.lat <= 72.0; }

MapLine projectLine(const LonLatLine &line) {
    MapLine out;
    for (std::size_t k = 0; k < line.size(); ++k) {
        if (k) {
            const LonLat a = line[k - 1], b = line[k];
            // Segments are the larger of the two spans divided by 0.2 degrees, rounded up. A span
            // of 0.5 gives 3 segments and 2 inserted points at thirds. Equal neighbours give 0 and
            // insert nothing. Interpolation is linear in longitude and latitude.
            const int steps = int(std::ceil(std::max(std::fabs(b.lon - a.lon), std::fabs(b.lat - a.lat)) / 0.2));
            for (int s = 1; s < steps; ++s) {
                const double t = double(s) / steps;
                out.push_back(project({a.lon + (b.lon - a.lon) * t, a.lat + (b.lat - a.lat) * t}));
            }
        }
        out.push_back(project(line[k]));
    }
    return out;
}

} // namespace atlasimport
