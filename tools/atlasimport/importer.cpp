#include "importer.h"

#include "history.h"
#include "names.h"

#include "tools/atlasgen/checker.h"
#include "tools/atlasgen/palette.h"
#include "tools/atlasgen/pictures.h"
#include "tools/atlasgen/rng.h"
#include "tools/atlastexts/texts.h"
#include "tools/atlastexts/texts_pages.h"

#include "store/resources.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>

namespace atlasimport {

namespace {

constexpr int kFirstDate = 10000;
constexpr int kPresent = 20099;
constexpr int kLangs = 3;
using Tri = std::array<std::string, kLangs>;

// ---- tables ------------------------------------------------------------------------------------

using Row = std::vector<std::string>;

std::vector<Row> readTable(const std::filesystem::path &file) {
    std::vector<Row> rows;
    if (!std::filesystem::exists(file)) return rows;
    std::istringstream in(readFile(file.string()));
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        Row r;
        std::size_t at = 0;
        for (;;) {
            const std::size_t tab = line.find('\t', at);
            r.push_back(line.substr(at, tab == std::string::npos ? std::string::npos : tab - at));
            if (tab == std::string::npos) break;
            at = tab + 1;
        }
        rows.push_back(std::move(r));
    }
    return rows;
}

const std::string &field(const Row &r, std::size_t k, const std::string &table) {
    static const std::string empty;
    if (k >= r.size()) {
        if (k < 3) throw std::runtime_error("atlasimport: a row of " + table + " has too few fields");
        return empty;
    }
    return r[k];
}

int dateCode(const std::string &year) { return int(std::lround(std::stod(year) * 10.0)); }

// ---- texts -------------------------------------------------------------------------------------

std::string lines(const std::vector<std::string> &v) {
    std::string s;
    for (const std::string &l : v) s += l + "\r\n";
    return s;
}

std::string fill(std::string text, std::initializer_list<std::pair<const char *, std::string>> values) {
    for (const auto &[key, value] : values) {
        const std::string k = std::string("{") + key + "}";
        for (std::size_t at = text.find(k); at != std::string::npos; at = text.find(k, at + value.size()))
            text.replace(at, k.size(), value);
    }
    return text;
}

std::string yearText(int code) { return std::to_string(code / 10); }

std::string dateText(int code) {
    return code % 10 ? std::to_string(code / 10) + "." + std::to_string(code % 10) : std::to_string(code / 10);
}

std::string boxText(const Box &b) {
    return std::to_string(b.x1) + " " + std::to_string(b.y1) + " " + std::to_string(b.x2) + " " + std::to_string(b.y2);
}

std::string pointsText(const std::vector<Pt> &pts) {
    std::string s;
    for (Pt p : pts) (s += s.empty() ? "" : " ") += std::to_string(p.x) + "," + std::to_string(p.y);
    return s;
}

Box boundsOf(const std::vector<Pt> &pts) {
    Box b;
    for (Pt p : pts) b.add(p);
    return b;
}

// The position of the character ch nearest the middle of name, its ends left out when `inner`;
// npos when there is none.
std::size_t nearestMiddle(const std::string &name, char ch, bool inner = false) {
    const std::size_t mid = name.size() / 2;
    std::size_t best = std::string::npos;
    for (std::size_t k = inner ? 1 : 0; k + (inner ? 1 : 0) < name.size(); ++k)
        if (name[k] == ch && (best == std::string::npos || (k > mid ? k - mid : mid - k) < (best > mid ? best - mid : mid - best)))
            best = k;
    return best;
}

// A name broken into two lines at the blank nearest its middle ("]" breaks a line on the map); a
// name without a blank stays as it is.
std::string brokenName(const std::string &name) {
    const std::size_t best = nearestMiddle(name, ' ');
    if (best == std::string::npos) return name;
    std::string s = name;
    s[best] = ']';
    return s;
}

// A long name broken for the map.
std::string mapName(const std::string &name) { return name.size() < 16 ? name : brokenName(name); }

// A name and its qualifier in brackets at its end ("Serbia", "(German occupation)"); a name
// without one and an empty qualifier.
std::pair<std::string, std::string> qualified(const std::string &name) {
    const std::size_t open = name.rfind(" (");
    if (open == std::string::npos || open == 0 || name.back() != ')') return {name, ""};
    return {name.substr(0, open), name.substr(open + 1)};
}

// The qualifier of a name without its brackets and with a capital first letter, to stand for the
// whole name on the map ("(Soviet zone)" gives "Soviet zone", "(σοβιετική ζώνη)" "Σοβιετική ζώνη").
std::string qualifierAlone(const std::string &qualifier) {
    std::string s = qualifier.size() > 2 && qualifier.front() == '(' && qualifier.back() == ')' ? qualifier.substr(1, qualifier.size() - 2) : qualifier;
    if (s.empty()) return s;
    if (s[0] >= 'a' && s[0] <= 'z') {
        s[0] = char(s[0] - 'a' + 'A');
    } else if (s.size() > 1) {
        // Greek small letters: alpha to omicron (CE B1..BF), pi to omega (CF 80..89), and alpha,
        // epsilon, eta, iota with a tonos (CE AC..AF) and omicron, upsilon, omega with one (CF 8C..8E).
        const auto b0 = static_cast<unsigned char>(s[0]), b1 = static_cast<unsigned char>(s[1]);
        if (b0 == 0xCE && b1 >= 0xB1 && b1 <= 0xBF) s[1] = char(b1 - 0x20);
        else if (b0 == 0xCF && b1 >= 0x80 && b1 <= 0x89 && b1 != 0x82) s[0] = char(0xCE), s[1] = char(b1 + 0x20);
        else if (b0 == 0xCE && b1 == 0xAC) s[1] = char(0x86);
        else if (b0 == 0xCE && b1 >= 0xAD && b1 <= 0xAF) s[1] = char(b1 - 0x25);
        else if (b0 == 0xCF && b1 == 0x8C) s[0] = char(0xCE), s[1] = char(0x8C);
        else if (b0 == 0xCF && b1 >= 0x8D && b1 <= 0x8E) s[0] = char(0xCE), s[1] = char(b1 + 0x01);
    }
    return s;
}

// The map of the opening view: map point (kOpeningX, kOpeningY) in the middle of the map canvas at
// the opening zoom. The window opens at 60 % of the screen's width and 80 % of its height, so its
// canvas is about 920 x 715 pixels on a screen of 1600 x 1000; the frame keeps 20 pixels from the
// canvas's edges, which the canvas's own shift of the picture may hide. A name within it stands in
// the opening view of every larger screen too.
constexpr int kOpeningCanvasWidth = 920, kOpeningCanvasHeight = 715, kOpeningCanvasMargin = 20;
// Half a span of the canvas in map units, to the nearest unit.
constexpr int openingHalf(int pixels) { return int((pixels - 2 * kOpeningCanvasMargin) / kOpeningScale / 2.0 + 0.5); }
constexpr Box kOpeningFrame{int(kOpeningX) - openingHalf(kOpeningCanvasWidth), int(kOpeningY) - openingHalf(kOpeningCanvasHeight),
                            int(kOpeningX) + openingHalf(kOpeningCanvasWidth), int(kOpeningY) + openingHalf(kOpeningCanvasHeight)};

// The ways a name can be set on the map: as usual, then broken or whole as it is not usually.
std::vector<std::string> mapLayouts(const std::string &name) {
    std::vector<std::string> ways{mapName(name)};
    const std::string other = name.size() < 16 ? brokenName(name) : name;
    if (other != ways.front()) ways.push_back(other);
    // A name of words joined by hyphens alone ("Βοσνία-Ερζεγοβίνη") may also break after the
    // hyphen nearest its middle, the hyphen kept on the first line; the names layout takes that
    // way only where it makes the name show from the opening zoom.
    if (name.find(' ') == std::string::npos)
        if (const std::size_t best = nearestMiddle(name, '-', true); best != std::string::npos)
            ways.push_back(name.substr(0, best + 1) + "]" + name.substr(best + 1));
    return ways;
}

// The text of a place that a click label and the place list show as the map draws `mapText`,
// but with the lines broken after a hyphen joined again.
std::string joinedAfterHyphens(const std::string &mapText) {
    std::string s;
    for (std::size_t k = 0; k < mapText.size(); ++k)
        if (!(mapText[k] == ']' && k > 0 && mapText[k - 1] == '-')) s += mapText[k];
    return s;
}

const Tri kPlacesHeader = {"Places of the atlas", "Orte des Atlas", "Τόποι του άτλαντα"};
const Tri kUnclaimedName = {"^Unclaimed land", "^Herrenloses Land", "^Αδέσποτη γη"};
const Tri kUnclaimedDesc = {"<br><b>Unclaimed land</b><br>Land that no state held.",
                            "<br><b>Herrenloses Land</b><br>Land, das kein Staat beherrschte.",
                            "<br><b>Αδέσποτη γη</b><br>Γη που δεν ανήκε σε κανένα κράτος."};
const Tri kPolityDesc = {"<br><b>{name}</b><br>On the map {spans}.", "<br><b>{name}</b><br>Auf der Karte {spans}.",
                         "<br><b>{name}</b><br>Στον χάρτη {spans}."};
const Tri kSpan = {"from {from} to {to}", "von {from} bis {to}", "από το {from} έως το {to}"};
const Tri kSpanOpen = {"from {from}", "ab {from}", "από το {from}"};
const Tri kEU = {" Member of the European Communities since {eu}.", " Mitglied der Europäischen Gemeinschaften seit {eu}.",
                 " Μέλος των Ευρωπαϊκών Κοινοτήτων από το {eu}."};
const Tri kSeaDesc = {"<br><b>{name}</b>", "<br><b>{name}</b>", "<br><b>{name}</b>"};
const Tri kCityOld = {"<br><b>{name}</b><br>A city already before 1000.", "<br><b>{name}</b><br>Eine Stadt schon vor 1000.",
                      "<br><b>{name}</b><br>Πόλη ήδη πριν από το 1000."};
const Tri kCityNew = {"<br><b>{name}</b><br>Founded or first recorded in {from}.",
                      "<br><b>{name}</b><br>Gegründet oder zuerst erwähnt {from}.",
                      "<br><b>{name}</b><br>Ιδρύθηκε ή αναφέρεται πρώτη φορά το {from}."};
const Tri kCityRenamed = {" Known under this name until {to}.", " Unter diesem Namen bis {to}.",
                          " Με αυτό το όνομα έως το {to}."};
const Tri kPersonDesc = {"<br><b>{name}</b><br>{role}, {from}–{to}.", "<br><b>{name}</b><br>{role}, {from}–{to}.",
                         "<br><b>{name}</b><br>{role}, {from}–{to}."};
const Tri kEventDesc = {"<br><b>{name}</b><br>{text} ({date})", "<br><b>{name}</b><br>{text} ({date})",
                        "<br><b>{name}</b><br>{text} ({date})"};
const Tri kRegions = {"Regions", "Regionen", "Περιοχές"};
// The help page's words on where the atlas comes from: the sentence between the two marks is
// replaced by the sources of the real atlas.
const Tri kAboutFrom = {"The world of this atlas", "Die Welt dieses Atlas", "Ο κόσμος αυτού του άτλαντα"};
const Tri kAboutTo = {"follows no real country.", "folgt keinem wirklichen Land.", "πραγματική χώρα."};
const Tri kAbout = {
    "The borders of this atlas come from the dataset “historical-basemaps” by A. Ourednik and contributors "
    "(licence GPL-3.0), its coasts, lakes and rivers from Natural Earth; its cities, people, events and "
    "narration were written for Varnholt.",
    "Die Grenzen dieses Atlas stammen aus dem Datensatz „historical-basemaps“ von A. Ourednik und "
    "Mitwirkenden (Lizenz GPL-3.0), seine Küsten, Seen und Flüsse von Natural Earth; seine Städte, Personen, "
    "Ereignisse und die Erzählung wurden für Varnholt geschrieben.",
    "Τα σύνορα αυτού του άτλαντα προέρχονται από το σύνολο δεδομένων «historical-basemaps» του A. Ourednik "
    "και των συνεργατών του (άδεια GPL-3.0), οι ακτές, οι λίμνες και τα ποτάμια από το Natural Earth· οι "
    "πόλεις, τα πρόσωπα, τα γεγονότα και η αφήγηση γράφτηκαν για το Varnholt."};
const Tri kWholeMap = {"Whole map", "Ganze Karte", "Όλος ο χάρτης"};

// ---- the import --------------------------------------------------------------------------------

struct NameRule {
    std::string source;
    int from = 0, to = 99999; // snapshot years
    Tri name;
    std::string group;
};

struct Era {
    int place = 0;
    Pt label;
    Box box;
    int pixels = 0;
    std::vector<int> fonts; // per language, the size class of the name
    bool shown = false;
    int from = 0, to = 0; // dates of the name
    std::vector<int> layout; // per language, the way its name is set (mapLayouts)
};

struct Polity {
    Tri name;
    std::string group;
    int palette = 0;
    std::vector<char> present; // per snapshot, as the cells show it
    std::vector<std::pair<int, int>> held; // dates from which to which it holds land (kOpenEnd: to the last)
    std::vector<Era> eras;
    int euDate = 0;
    int clickPlace = 0; // the place whose name a click on its colour shows (0: its first era's)
};

class Importer {
public:
    Importer(const std::string &dir, const GeoParams &p) : dir_(dir), p_(p) {}
    ImportResult run();

private:
    int polityOfRule(const NameRule &r);
    int polityFor(const std::string &source, int year);
    int polityNamed(const std::string &english);
    std::vector<int> politiesNamed(const std::string &names);
    std::size_t snapshotOf(int year, const std::string &table) const;
    void timelines();
    void loadSources();
    void palettes();
    void greyContrast();
    std::vector<std::set<std::string>> groupNeighbours(const std::vector<std::string> &groups) const;
    void histories();
    void places();
    void lists();
    void regionsAndChapters();
    void pictures();
    std::vector<std::pair<int, int>> cellHistory(std::size_t cell) const; // (date, palette)
    Box boxAround(double lon, double lat, int half) const;
    std::string tableName(const char *name) const { return (dir_ / "tables" / name).string(); }
    Box whole() const { return r_.map.extent; }

    std::filesystem::path dir_;
    GeoParams p_;
    std::vector<int> years_;
    std::vector<NameRule> rules_;
    std::vector<Polity> polities_; // index 0: unclaimed
    std::map<std::string, int> byName_;
    std::vector<Row> changeRows_, cellFixes_;
    std::map<std::string, Area> cuts_; // cuts.tsv: areas whose edges part cells
    std::vector<Timeline> timeline_; // per cell
    GeoSources src_;
    ImportResult r_;
    std::array<atlasgen::Rgb, 257> pal_{};
    std::vector<std::vector<std::pair<int, int>>> cellHist_;
    std::vector<std::string> placeLines_[kLangs];
    std::vector<std::pair<int, std::vector<std::pair<int, char>>>> nameTokens_;
    int placeCount_ = 0;
    std::vector<atlasgen::RegionBox> regionBoxes_;
};

int Importer::polityOfRule(const NameRule &r) {
    if (r.name[0] == "None") return 0;
    const auto it = byName_.find(r.name[0]);
    if (it != byName_.end()) return it->second;
    Polity p;
    p.name = r.name;
    p.group = r.group.empty() ? r.name[0] : r.group;
    polities_.push_back(p);
    return byName_[r.name[0]] = int(polities_.size()) - 1;
}

int Importer::polityFor(const std::string &source, int year) {
    for (const NameRule &r : rules_)
        if (r.source == source && year >= r.from && year <= r.to) return polityOfRule(r);
    if (source.empty() || source == "None") return 0;
    const auto it = byName_.find(source);
    if (it != byName_.end()) return it->second;
    Polity p;
    p.name = {source, source, source};
    p.group = source;
    polities_.push_back(p);
    return byName_[source] = int(polities_.size()) - 1;
}

// Square degrees: the boxes and polygons of rows up to this size keep their narrow cells.
constexpr double kSmallArea = 4.0;

void Importer::loadSources() {
    for (const Row &r : readTable(tableName("polities.tsv"))) {
        NameRule n;
        n.source = field(r, 0, "polities.tsv");
        const std::string &years = field(r, 1, "polities.tsv");
        if (years != "*") {
            const std::size_t dash = years.find('-');
            n.from = std::stoi(years.substr(0, dash));
            n.to = dash == std::string::npos ? n.from : std::stoi(years.substr(dash + 1));
        }
        n.name = {field(r, 2, "polities.tsv"), field(r, 3, "polities.tsv"), field(r, 4, "polities.tsv")};
        for (std::string &s : n.name)
            if (s.empty()) s = n.name[0];
        n.group = field(r, 5, "polities.tsv");
        rules_.push_back(n);
    }
    polities_.push_back(Polity{});
    for (const auto &entry : std::filesystem::directory_iterator(dir_ / "borders"))
        if (entry.path().extension() == ".txt") years_.push_back(std::stoi(entry.path().stem().string()));
    std::sort(years_.begin(), years_.end());
    if (years_.empty() || years_.front() != 1000) throw std::runtime_error("atlasimport: the first snapshot must be of 1000");
    // Rings the snapshots name wrongly: the ring holding a point of fixes.tsv becomes a feature of
    // its own under the name given there.
    const auto fixes = readTable(tableName("fixes.tsv"));
    // A row whose second field is a longitude names a ring; the others give cells by an area.
    auto ringFix = [](const Row &fix) {
        const std::string &lon = field(fix, 1, "fixes.tsv");
        return !lon.empty() && (std::isdigit(static_cast<unsigned char>(lon[0])) || lon[0] == '-');
    };
    for (const Row &fix : fixes)
        if (!ringFix(fix)) cellFixes_.push_back(fix);
    // Islands whose holder the nearest coast does not give, in the same form, after the fixes.
    for (const Row &island : readTable(tableName("islands.tsv"))) cellFixes_.push_back(island);
    auto holds = [](const LonLatLine &ring, double x, double y) {
        bool in = false;
        for (std::size_t k = 0; k + 1 < ring.size(); ++k) {
            const LonLat a = ring[k], b = ring[k + 1];
            if ((a.lat > y) != (b.lat > y) && x < a.lon + (y - a.lat) * (b.lon - a.lon) / (b.lat - a.lat)) in = !in;
        }
        return in;
    };
    for (int y : years_) {
        std::vector<Shape> shapes;
        std::vector<Feature> features = parseFeatures(readFile((dir_ / "borders" / (std::to_string(y) + ".txt")).string()));
        for (const Row &fix : fixes) {
            if (!ringFix(fix) || std::stoi(field(fix, 0, "fixes.tsv")) != y) continue;
            const double lon = std::stod(field(fix, 1, "fixes.tsv")), lat = std::stod(field(fix, 2, "fixes.tsv"));
            bool done = false;
            for (std::size_t f = 0; f < features.size() && !done; ++f)
                for (std::size_t r = 0; r < features[f].rings.size() && !done; ++r)
                    if (holds(features[f].rings[r], lon, lat)) {
                        Feature moved{field(fix, 3, "fixes.tsv"), "", {features[f].rings[r]}};
                        features[f].rings.erase(features[f].rings.begin() + long(r));
                        features.push_back(std::move(moved));
                        done = true;
                    }
            if (!done) throw std::runtime_error("atlasimport: fixes.tsv: no ring at " + fix[1] + " " + fix[2] + " in " + fix[0]);
        }
        for (const Feature &f : features) {
            Shape s;
            s.polity = polityFor(f.name, y);
            for (const LonLatLine &ring : f.rings) s.rings.push_back(projectLine(ring));
            shapes.push_back(std::move(s));
        }
        src_.snapshots.push_back(std::move(shapes));
    }
    for (const LonLatLine &l : parseLines(readFile((dir_ / "land.txt").string()))) src_.land.push_back(projectLine(l));
    for (const LonLatLine &l : parseLines(readFile((dir_ / "lakes.txt").string()))) src_.lakes.push_back(projectLine(l));
    for (const LonLatLine &l : parseLines(readFile((dir_ / "rivers.txt").string()))) src_.rivers.push_back(projectLine(l));
    src_.inFrame = [](MapPoint p) { return insideFrame(unproject(p)); };
    for (const Row &row : readTable(tableName("cuts.tsv"))) {
        const std::string &name = field(row, 0, "cuts.tsv");
        Area area = parseArea(field(row, 1, "cuts.tsv"));
        Cut cut{cutRings(area)};
        // "YEAR NAME": only the land NAME holds at the snapshot of YEAR is parted.
        const std::string &within = field(row, 2, "cuts.tsv");
        if (within != "*") {
            const std::size_t blank = within.find(' ');
            if (blank == std::string::npos) throw std::runtime_error("atlasimport: cuts.tsv: '" + within + "' is not YEAR NAME");
            cut.snapshot = int(snapshotOf(std::stoi(within.substr(0, blank)), "cuts.tsv"));
            cut.polity = polityNamed(within.substr(blank + 1));
        }
        src_.cuts.push_back(std::move(cut));
        if (!cuts_.emplace(name, std::move(area)).second) throw std::runtime_error("atlasimport: cuts.tsv: two cuts named " + name);
    }
    for (const Row &row : readTable(tableName("history.tsv"))) {
        const int d = dateCode(field(row, 0, "history.tsv"));
        if (d <= years_.front() * 10 || d > 20030) throw std::runtime_error("atlasimport: history.tsv: " + row[0] + " outside the map's years");
        changeRows_.push_back(row);
    }
    // The cells that rows name by a point keep their own (a strip beside a river would join its
    // neighbour, and the row would move the neighbour or nothing).
    // So do the cells within the small boxes and polygons that rows name (a strip such as the
    // Memel Territory would move with its neighbour).
    auto smallAreas = std::make_shared<std::vector<AreaTerm>>();
    auto keepPoints = [&](const std::vector<Row> &rows, std::size_t column, const char *table) {
        for (const Row &row : rows)
            for (const AreaTerm &t : parseArea(field(row, column, table))) {
                if (t.kind == AreaTerm::At)
                    for (const LonLat p : t.points) src_.keep.push_back(project(p));
                if (t.kind == AreaTerm::Was) src_.keepHolders.insert({int(snapshotOf(t.year, table)), polityNamed(t.name)});
                if (t.kind != AreaTerm::Box && t.kind != AreaTerm::Poly) continue;
                double w = 180, e = -180, s = 90, n = -90;
                for (const LonLat p : t.points) w = std::min(w, p.lon), e = std::max(e, p.lon), s = std::min(s, p.lat), n = std::max(n, p.lat);
                if ((e - w) * (n - s) <= kSmallArea) smallAreas->push_back(t);
            }
    };
    keepPoints(changeRows_, 4, "history.tsv");
    keepPoints(cellFixes_, 1, "fixes.tsv");
    src_.keepArea = [smallAreas](MapPoint m) {
        const LonLat p = unproject(m);
        for (const AreaTerm &t : *smallAreas)
            if (t.kind == AreaTerm::Box ? p.lon >= t.points[0].lon && p.lon <= t.points[1].lon && p.lat >= t.points[0].lat &&
                                              p.lat <= t.points[1].lat
                                        : inRing(t.points, p))
                return true;
        return false;
    };
    // So do the cells of the cities, whose holders the snapshots give.
    for (const Row &row : readTable(tableName("cities.tsv")))
        src_.keep.push_back(project({std::stod(field(row, 4, "cities.tsv")), std::stod(field(row, 3, "cities.tsv"))}));
}

int Importer::polityNamed(const std::string &english) {
    if (english == "None") return 0;
    const auto it = byName_.find(english);
    if (it != byName_.end()) return it->second;
    for (const NameRule &r : rules_)
        if (r.name[0] == english) return polityOfRule(r);
    throw std::runtime_error("atlasimport: no polity named " + english + " in polities.tsv");
}

// Names separated by "; ", or "*" for any (an empty list).
std::vector<int> Importer::politiesNamed(const std::string &names) {
    std::vector<int> out;
    if (names == "*" || names.empty()) return out;
    std::size_t at = 0;
    for (;;) {
        const std::size_t semi = names.find("; ", at);
        out.push_back(polityNamed(names.substr(at, semi == std::string::npos ? std::string::npos : semi - at)));
        if (semi == std::string::npos) break;
        at = semi + 2;
    }
    return out;
}

std::size_t Importer::snapshotOf(int year, const std::string &table) const {
    const auto y = std::find(years_.begin(), years_.end(), year);
    if (y == years_.end()) throw std::runtime_error("atlasimport: " + table + ": no snapshot of " + std::to_string(year));
    return std::size_t(y - years_.begin());
}

// Every cell's holders from its first snapshot on: the snapshots as fixes.tsv corrects them, and
// the dated changes of history.tsv between them.
void Importer::timelines() {
    std::vector<Cell> &cells = r_.map.cells;
    auto polityAt = [&](std::size_t c, int year) { return cells[c].polity[snapshotOf(year, "an area")]; };
    auto named = [&](const std::string &n) { return polityNamed(n); };
    auto cut = [&](const std::string &n) -> const Area & {
        const auto it = cuts_.find(n);
        if (it == cuts_.end()) throw std::runtime_error("atlasimport: no cut named " + n + " in cuts.tsv");
        return it->second;
    };
    std::string faults; // every row that moves nothing, told at once
    for (const Row &fix : cellFixes_) {
        const std::string &years = field(fix, 0, "fixes.tsv");
        const std::size_t dash = years.find('-');
        const int from = std::stoi(years.substr(0, dash)), to = dash == std::string::npos ? from : std::stoi(years.substr(dash + 1));
        const std::vector<char> chosen = chooseCells(parseArea(field(fix, 1, "fixes.tsv")), r_.map, polityAt, named, cut);
        const int pol = polityNamed(field(fix, 2, "fixes.tsv"));
        const std::vector<int> heldBy = politiesNamed(field(fix, 3, "fixes.tsv"));
        int moved = 0;
        for (std::size_t s = snapshotOf(from, "fixes.tsv"); s <= snapshotOf(to, "fixes.tsv"); ++s)
            for (std::size_t c = 0; c < cells.size(); ++c)
                if (chosen[c] && cells[c].polity[s] != pol &&
                    (heldBy.empty() || std::find(heldBy.begin(), heldBy.end(), cells[c].polity[s]) != heldBy.end())) {
                    cells[c].polity[s] = pol;
                    ++moved;
                }
        if (!moved) faults += "\natlasimport: fixes.tsv: " + years + " " + fix[1] + " changes no cell";
    }
    std::vector<CellChange> changes;
    for (const Row &row : changeRows_) {
        CellChange ch;
        ch.date = dateCode(row[0]);
        const std::string &to = field(row, 1, "history.tsv");
        ch.to = to == ">" ? kNextSnapshot : to == "=" ? kLastSnapshot : to == "<" ? kHeldBefore : polityNamed(to);
        ch.from = politiesNamed(field(row, 2, "history.tsv"));
        ch.next = politiesNamed(field(row, 3, "history.tsv"));
        ch.cells = chooseCells(parseArea(field(row, 4, "history.tsv")), r_.map, polityAt, named, cut);
        changes.push_back(std::move(ch));
    }
    std::vector<std::vector<int>> polity;
    for (const Cell &c : cells) polity.push_back(c.polity);
    std::vector<int> moved;
    timeline_ = cellTimelines(polity, years_, changes, &moved);
    for (std::size_t k = 0; k < changeRows_.size(); ++k)
        if (!moved[k]) faults += "\natlasimport: history.tsv: the change to " + changeRows_[k][1] + " at " + changeRows_[k][0] + " moves no cell";
    if (!faults.empty()) throw std::runtime_error(faults.substr(1));
}

// The grey scheme draws a region in the average of its colour's channels: a colour whose average
// lies near the sea's grey (187), the lakes' (212) or the lines' (92) would leave the land there
// looking like the sea and its rivers like coasts. Such colours are darkened, their hue kept, to
// an average of at most kGreyBelowSea, and the darkest are lifted to at least kGreyAboveLines; every
// colour stays different from the others and from the line, water and near-white colours.
constexpr int kGreyAboveLines = 118, kGreyBelowSea = 155, kGreyAboveLakes = 224;
// Neighbours' greys (channel averages) this far apart where the palette allows.
constexpr int kGreyApart = 6;

void Importer::greyContrast() {
    std::set<std::uint32_t> taken;
    for (const varn2a::Color c : atlasgen::lineAndWaterColours()) taken.insert(c.argb());
    for (int k = 1; k <= 256; ++k) taken.insert(atlasgen::nearWhite(k).argb());
    taken.insert(atlasgen::gammaColor(pal_[atlasgen::kBlankIndex]).argb());
    auto average = [](const atlasgen::Rgb &c) { return (c.r + c.g + c.b) / 3; };
    for (int k = 1; k <= 256; ++k) {
        atlasgen::Rgb &c = pal_[std::size_t(k)];
        const int avg = average(c);
        if (k == atlasgen::kBlankIndex || (avg >= kGreyAboveLines && avg <= kGreyBelowSea) || avg >= kGreyAboveLakes) {
            if (k != atlasgen::kBlankIndex) taken.insert(atlasgen::gammaColor(c).argb());
            continue;
        }
        const atlasgen::Rgb from = c;
        const bool lift = avg < kGreyAboveLines;
        bool found = false;
        for (int step = 0; step <= kGreyBelowSea - kGreyAboveLines && !found; ++step) {
            const int target = lift ? kGreyAboveLines + step : kGreyBelowSea - step;
            const double f = double(target) / std::max(1, avg);
            auto ch = [&](int v) { return std::clamp(int(std::lround(v * f)), 0, 255); };
            c = {ch(from.r), ch(from.g), ch(from.b)};
            const int got = average(c);
            found = got >= kGreyAboveLines && got <= kGreyBelowSea && taken.insert(atlasgen::gammaColor(c).argb()).second;
        }
        if (!found) throw std::runtime_error("atlasimport: no colour of contrast in the grey scheme for palette entry " + std::to_string(k));
    }
}

// The colour groups (index as in `groups`) each group touches, or faces across less than
// kNeighbourReach of sea, while both hold land. Two cells are near when they share an edge or
// when the raster, sampled every kNearStep map units, has a point of each within the reach (the
// points nearest another cell lie on a cell's edge, so only the samples at an edge look around).
std::vector<std::set<std::string>> Importer::groupNeighbours(const std::vector<std::string> &groups) const {
    constexpr int kNearStep = 40;
    const Box e = r_.map.extent;
    const int w = (e.x2 - e.x1) / kNearStep, h = (e.y2 - e.y1) / kNearStep;
    std::vector<int> grid(std::size_t(w) * std::size_t(h));
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const int c = r_.map.cellAt(e.x1 + (i + 0.5) * kNearStep, e.y1 + (j + 0.5) * kNearStep);
            grid[std::size_t(j) * std::size_t(w) + std::size_t(i)] = c >= 0 && !r_.map.cells[std::size_t(c)].seeds.empty() ? c : -1;
        }
    auto at = [&](int i, int j) { return i < 0 || j < 0 || i >= w || j >= h ? -1 : grid[std::size_t(j) * std::size_t(w) + std::size_t(i)]; };
    std::set<std::pair<int, int>> near;
    for (const CellBorder &b : r_.map.borders) near.insert(std::minmax(b.a, b.b));
    const int reach = kNeighbourReach / kNearStep;
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            const int c = at(i, j);
            if (c < 0 || (at(i - 1, j) == c && at(i + 1, j) == c && at(i, j - 1) == c && at(i, j + 1) == c)) continue;
            for (int dj = -reach; dj <= reach; ++dj)
                for (int di = -reach; di <= reach; ++di) {
                    const int d = at(i + di, j + dj);
                    if (d > c && di * di + dj * dj <= reach * reach) near.insert({c, d});
                }
        }
    std::map<std::string, std::size_t> index;
    for (std::size_t k = 0; k < groups.size(); ++k) index[groups[k]] = k;
    std::vector<std::set<std::string>> out(groups.size());
    for (const auto &[a, b] : near) {
        const Timeline &ta = timeline_[std::size_t(a)], &tb = timeline_[std::size_t(b)];
        for (std::size_t x = 0; x < ta.size(); ++x)
            for (std::size_t y = 0; y < tb.size(); ++y) {
                const int pa = ta[x].second, pb = tb[y].second;
                if (pa <= 0 || pb <= 0) continue;
                const int fa = ta[x].first, la = x + 1 < ta.size() ? ta[x + 1].first : kOpenEnd;
                const int fb = tb[y].first, lb = y + 1 < tb.size() ? tb[y + 1].first : kOpenEnd;
                const std::string &ga = polities_[std::size_t(pa)].group, &gb = polities_[std::size_t(pb)].group;
                if (fa >= lb || fb >= la || ga == gb) continue;
                const auto ia = index.find(ga), ib = index.find(gb);
                if (ia == index.end() || ib == index.end()) continue;
                out[ia->second].insert(gb);
                out[ib->second].insert(ga);
            }
    }
    return out;
}

void Importer::palettes() {
    const std::size_t S = years_.size();
    // The dates from which to which each polity holds a cell that is filled, and whether it does
    // at each snapshot.
    for (Polity &p : polities_) p.present.assign(S, 0), p.held.clear();
    for (std::size_t c = 0; c < timeline_.size(); ++c) {
        if (r_.map.cells[c].seeds.empty()) continue;
        const Timeline &t = timeline_[c];
        for (std::size_t k = 0; k < t.size(); ++k)
            if (t[k].second > 0) polities_[std::size_t(t[k].second)].held.push_back({t[k].first, k + 1 < t.size() ? t[k + 1].first : kOpenEnd});
    }
    for (Polity &p : polities_) {
        std::sort(p.held.begin(), p.held.end());
        std::vector<std::pair<int, int>> merged;
        for (const auto &h : p.held)
            if (!merged.empty() && h.first <= merged.back().second) merged.back().second = std::max(merged.back().second, h.second);
            else merged.push_back(h);
        p.held = std::move(merged);
        for (std::size_t s = 0; s < S; ++s)
            for (const auto &[from, to] : p.held)
                if (from <= years_[s] * 10 && years_[s] * 10 < to) p.present[s] = 1;
    }
    // Polities of one group (a state under successive names) share a colour; groups whose years
    // on the map overlap never do.
    std::map<std::string, std::pair<int, int>> span; // group -> first date, end date
    std::vector<std::string> order;
    for (std::size_t pi = 1; pi < polities_.size(); ++pi) {
        const Polity &p = polities_[pi];
        for (const auto &[from, to] : p.held) {
            auto [it, fresh] = span.try_emplace(p.group, from, to);
            if (fresh) order.push_back(p.group);
            it->second.first = std::min(it->second.first, from);
            it->second.second = std::max(it->second.second, to);
        }
    }
    std::stable_sort(order.begin(), order.end(), [&](const std::string &a, const std::string &b) {
        return span[a].first < span[b].first;
    });
    // A group takes the first colour free over its years that lies clear of the colours its
    // neighbours already have (kNeighbourColourDistance, and preferably greys kGreyApart apart
    // too); where none does, the free colour farthest from theirs.
    const std::vector<std::set<std::string>> neighbours = groupNeighbours(order);
    std::map<std::string, int> paletteOf;
    std::array<std::vector<std::pair<int, int>>, 257> used;
    auto average = [](const atlasgen::Rgb &c) { return (c.r + c.g + c.b) / 3; };
    for (std::size_t gi = 0; gi < order.size(); ++gi) {
        const std::string &g = order[gi];
        const auto [f, l] = span[g];
        int chosen = 0, clear = 0, farthest = 0;
        double farthestBy = -1.0;
        for (int k = 1; k <= 256 && !chosen; ++k) {
            if (k == atlasgen::kBlankIndex) continue;
            bool free = true;
            for (const auto &[uf, ul] : used[std::size_t(k)]) free = free && (l <= uf || f >= ul);
            if (!free) continue;
            double least = 1e9;
            int greyLeast = 255;
            for (const std::string &n : neighbours[gi]) {
                const auto it = paletteOf.find(n);
                if (it == paletteOf.end()) continue;
                const atlasgen::Rgb &a = pal_[std::size_t(k)], &b = pal_[std::size_t(it->second)];
                least = std::min(least, colourDistance(atlasgen::gammaColor(a), atlasgen::gammaColor(b)));
                greyLeast = std::min(greyLeast, std::abs(average(a) - average(b)));
            }
            if (least >= kNeighbourColourDistance && greyLeast >= kGreyApart) chosen = k;
            if (least >= kNeighbourColourDistance && !clear) clear = k;
            if (least > farthestBy) farthest = k, farthestBy = least;
        }
        if (!chosen) chosen = clear ? clear : farthest;
        if (!chosen) throw std::runtime_error("atlasimport: more than 255 polities at once");
        used[std::size_t(chosen)].push_back({f, l});
        paletteOf[g] = chosen;
    }
    for (Polity &p : polities_)
        if (paletteOf.count(p.group)) p.palette = paletteOf[p.group];
    // Two polities of one colour never hold land at the same time.
    auto whereHeld = [&](int pol, int date) {
        for (std::size_t c = 0; c < timeline_.size(); ++c)
            if (!r_.map.cells[c].seeds.empty() && holderAt(timeline_[c], date) == pol) {
                const LonLat at = unproject({double(r_.map.cells[c].seeds.front().x), double(r_.map.cells[c].seeds.front().y)});
                std::ostringstream o;
                o.precision(4);
                o << at.lon << "," << at.lat;
                return o.str();
            }
        return std::string("?");
    };
    for (std::size_t a = 1; a < polities_.size(); ++a)
        for (std::size_t b = a + 1; b < polities_.size(); ++b) {
            const Polity &pa = polities_[a], &pb = polities_[b];
            if (!pa.palette || pa.palette != pb.palette) continue;
            for (const auto &[f1, t1] : pa.held)
                for (const auto &[f2, t2] : pb.held)
                    if (f1 < t2 && f2 < t1)
                        throw std::runtime_error("atlasimport: " + pa.name[0] + " (at " + whereHeld(int(a), std::max(f1, f2)) + ") and " +
                                                 pb.name[0] + " (at " + whereHeld(int(b), std::max(f1, f2)) + ") share a colour at " +
                                                 dateText(std::max(f1, f2)));
        }
}

std::vector<std::pair<int, int>> Importer::cellHistory(std::size_t cell) const {
    std::vector<std::pair<int, int>> h;
    int last = 0;
    for (const auto &[date, pol] : timeline_[cell]) {
        const int k = polities_[std::size_t(pol)].palette;
        if (k == last) continue;
        h.push_back({date, k});
        last = k;
    }
    return h;
}

void Importer::histories() {
    atlasgen::FileMap &res = r_.atlas.resources;
    cellHist_.resize(r_.map.cells.size());
    for (std::size_t c = 0; c < cellHist_.size(); ++c) cellHist_[c] = cellHistory(c);

    // Regions: the cells with a fill seed and a history.
    std::vector<std::string> pt;
    r_.cellRegion.assign(cellHist_.size(), 0);
    for (std::size_t c = 0; c < cellHist_.size(); ++c) {
        const Cell &cell = r_.map.cells[c];
        if (!cellHist_[c].empty() && cell.seeds.empty()) r_.cellRegion[c] = -1;
        if (cell.seeds.empty() || cellHist_[c].empty()) continue;
        r_.cellRegion[c] = r_.regions + 1;
        std::string seeds, tokens;
        for (const Seed &s : cell.seeds) (seeds += seeds.empty() ? "" : " ") += std::to_string(s.x) + "," + std::to_string(s.y) + "," + std::to_string(s.size);
        for (const auto &[d, k] : cellHist_[c]) (tokens += tokens.empty() ? "" : " ") += std::to_string(d) + "," + std::to_string(k);
        pt.push_back(std::to_string(++r_.regions) + ":" + seeds);
        pt.push_back(tokens);
        r_.tokens += long(cellHist_[c].size());
    }
    res["pt1.txt"] = lines(pt);

    // Borders: drawn while the cells on their two sides differ in colour.
    std::vector<std::string> bdr;
    for (const CellBorder &b : r_.map.borders) {
        const auto &ha = cellHist_[std::size_t(b.a)], &hb = cellHist_[std::size_t(b.b)];
        std::set<int> dates;
        for (const auto &[d, k] : ha) dates.insert(d);
        for (const auto &[d, k] : hb) dates.insert(d);
        auto at = [](const std::vector<std::pair<int, int>> &h, int d) {
            int k = 0;
            for (const auto &[hd, hk] : h)
                if (hd <= d) k = hk;
            return k;
        };
        std::string tokens;
        bool on = false;
        int count = 0;
        for (int d : dates) {
            const bool differ = at(ha, d) != at(hb, d);
            if (differ == on) continue;
            on = differ;
            (tokens += tokens.empty() ? "" : " ") += std::string(1, on ? 's' : 'k') + std::to_string(d);
            ++count;
        }
        if (!count) continue;
        bdr.push_back(std::to_string(++r_.borders) + ":" + std::to_string(b.a) + "/" + std::to_string(b.b) + " level 1");
        bdr.push_back(boxText(boundsOf(b.points)));
        bdr.push_back(pointsText(b.points));
        bdr.push_back(tokens);
        r_.tokens += count;
    }
    res["bdr2.txt"] = lines(bdr);

    std::vector<std::string> geo;
    for (const GeoLineOut &g : r_.map.geo) {
        geo.push_back(std::to_string(++r_.geoLines) + "," + g.type);
        geo.push_back(boxText(boundsOf(g.points)));
        geo.push_back(pointsText(g.points));
    }
    res["geo2.txt"] = lines(geo);

    std::vector<std::string> wt;
    for (const Seed &s : r_.map.water)
        wt.push_back(std::to_string(++r_.waterSeeds) + ":" + std::to_string(s.x) + "," + std::to_string(s.y) + "," + std::to_string(s.size));
    res["wt1.txt"] = lines(wt);

    std::vector<std::string> clrs;
    for (int k = 1; k <= 256; ++k)
        clrs.push_back(std::to_string(k) + ": " + std::to_string(pal_[std::size_t(k)].r) + "," + std::to_string(pal_[std::size_t(k)].g) + "," +
                       std::to_string(pal_[std::size_t(k)].b));
    res["clrs.txt"] = lines(clrs);

    // EU membership, one line a colour.
    std::vector<std::string> eus;
    std::set<int> euPalettes;
    for (const Row &row : readTable(tableName("eu.tsv"))) {
        const auto it = byName_.find(field(row, 0, "eu.tsv"));
        if (it == byName_.end()) throw std::runtime_error("atlasimport: eu.tsv: no polity " + row[0]);
        Polity &p = polities_[std::size_t(it->second)];
        p.euDate = dateCode(field(row, 1, "eu.tsv"));
        if (!p.palette || !euPalettes.insert(p.palette).second) throw std::runtime_error("atlasimport: eu.tsv: colour of " + row[0]);
        eus.push_back(std::to_string(p.palette) + ":i" + std::to_string(p.euDate));
        ++r_.tokens;
    }
    res["eus.txt"] = lines(eus);
}

Box Importer::boxAround(double lon, double lat, int half) const {
    const MapPoint m = project({lon, lat});
    return {int(m.x) - half, int(m.y) - half, int(m.x) + half, int(m.y) + half};
}

void Importer::places() {
    // A place is the same record in every language's list; its number line (size class
    // included) may differ between them.
    auto addPlace = [&](const Tri &names, const Tri &numbers, const Tri &descs) {
        ++placeCount_;
        for (int l = 0; l < kLangs; ++l) {
            placeLines_[l].push_back(std::to_string(placeCount_) + ":" + names[std::size_t(l)]);
            placeLines_[l].push_back(numbers[std::size_t(l)]);
            placeLines_[l].push_back(descs[std::size_t(l)]);
        }
        return placeCount_;
    };
    auto numbers = [](Pt label, const Box &box, int font, int d1, int d2) {
        return ":" + std::to_string(label.x) + " " + std::to_string(label.y) + " " + std::to_string(label.x) + " " +
               std::to_string(label.y) + " " + boxText(box) + " " + std::to_string(font) + " " + std::to_string(d1) + " " +
               std::to_string(d2);
    };
    const Box whole = r_.map.extent;
    const Pt middle{(whole.x1 + whole.x2) / 2, (whole.y1 + whole.y2) / 2};
    auto everywhere = [](const std::string &line) {
        Tri t;
        t.fill(line);
        return t;
    };
    addPlace(kUnclaimedName, everywhere(numbers(middle, whole, 2, kFirstDate, kPresent)), kUnclaimedDesc);

    std::vector<FixedName> seaNames;
    for (const Row &row : readTable(tableName("seas.tsv"))) {
        const MapPoint m = project({std::stod(field(row, 3, "seas.tsv")), std::stod(field(row, 4, "seas.tsv"))});
        const Pt at{int(m.x), int(m.y)};
        const int font = std::stoi(field(row, 5, "seas.tsv"));
        Tri names, descs;
        for (int l = 0; l < kLangs; ++l) {
            names[std::size_t(l)] = row[std::size_t(l)];
            descs[std::size_t(l)] = fill(kSeaDesc[std::size_t(l)], {{"name", row[std::size_t(l)]}});
        }
        FixedName sea{at, font, {}};
        for (int l = 0; l < kLangs; ++l) sea.texts.push_back(measureName(row[std::size_t(l)]));
        seaNames.push_back(sea);
        const int n = addPlace(names, everywhere(numbers(at, boxAround(std::stod(row[3]), std::stod(row[4]), 2500), font, kFirstDate, kPresent)), descs);
        nameTokens_.push_back({n, {{kFirstDate, 'i'}}});
    }

    // Polities: a name record a stretch of dates in which the polity's main area keeps room for
    // its name at the same point (names.h).
    // A name with a qualifier in brackets ("Serbia (German occupation)") that would show only
    // closer in than the opening zoom drops the qualifier on the map, where no other polity on the
    // map at the same time is called alike; where one is ("Germany" beside its zones), the map
    // shows the qualifier alone ("Soviet zone"). The place list keeps the whole name.
    constexpr char kWhole = 0, kShortName = 1, kQualifierAlone = 2;
    std::vector<std::array<char, kLangs>> bare(polities_.size(), {kWhole, kWhole, kWhole});
    auto mapWays = [&](std::size_t pi, int l) {
        const std::string &name = polities_[pi].name[std::size_t(l)];
        const char form = bare[pi][std::size_t(l)];
        return mapLayouts(form == kShortName ? qualified(name).first : form == kQualifierAlone ? qualifierAlone(qualified(name).second) : name);
    };
    std::vector<NamePolity> named(polities_.size());
    auto measure = [&] {
        for (std::size_t pi = 1; pi < polities_.size(); ++pi) {
            named[pi].held = polities_[pi].held;
            named[pi].layouts.clear();
            for (int l = 0; l < kLangs; ++l) {
                named[pi].layouts.emplace_back();
                for (const std::string &way : mapWays(pi, l)) named[pi].layouts.back().push_back(measureName(way));
            }
        }
    };
    measure();
    std::vector<NameCity> towns;
    for (const Row &row : readTable(tableName("cities.tsv"))) {
        const MapPoint m = project({std::stod(field(row, 4, "cities.tsv")), std::stod(field(row, 3, "cities.tsv"))});
        const std::string &from = field(row, 5, "cities.tsv"), &to = field(row, 6, "cities.tsv");
        towns.push_back({Pt{int(m.x), int(m.y)}, from == "-" ? 0 : dateCode(from), to == "-" ? kOpenEnd : dateCode(to)});
    }
    // Whether a qualifier is left off is told by the names on their own land and over the sea:
    // a whole name that would show only by reaching over a neighbour's land is shortened. Every
    // name takes part, as the names give way to each other; the names placed for this are placed
    // anew below only where a qualifier was left off.
    FirstPlacings firstPlaced;
    std::vector<std::vector<NameRecord>> records =
        placeNames(r_.map, timeline_, named, p_.pixel, towns, seaNames, kOpeningFrame, false, &firstPlaced);
    auto together = [&](std::size_t a, std::size_t b) {
        for (const auto &[f1, t1] : polities_[a].held)
            for (const auto &[f2, t2] : polities_[b].held)
                if (f1 < t2 && f2 < t1) return true;
        return false;
    };
    bool dropped = false;
    for (std::size_t pi = 1; pi < polities_.size(); ++pi)
        for (int l = 0; l < kLangs; ++l) {
            const std::string &name = polities_[pi].name[std::size_t(l)];
            const std::string shortName = qualified(name).first;
            if (shortName == name) continue;
            int largest = 0;
            for (const NameRecord &n : records[pi])
                if (n.shown) largest = std::max(largest, n.fonts.at(std::size_t(l)));
            if (largest >= kOpeningFont) continue;
            bool alike = false;
            for (std::size_t other = 1; other < polities_.size() && !alike; ++other)
                alike = other != pi && together(pi, other) && qualified(polities_[other].name[std::size_t(l)]).first == shortName;
            bare[pi][std::size_t(l)] = alike ? kQualifierAlone : kShortName;
            dropped = true;
        }
    if (dropped) measure();
    records = placeNames(r_.map, timeline_, named, p_.pixel, towns, seaNames, kOpeningFrame, true, &firstPlaced);
    for (std::size_t pi = 1; pi < polities_.size(); ++pi)
        for (const NameRecord &n : records[pi]) polities_[pi].eras.push_back(Era{0, n.label, n.box, n.pixels, n.fonts, n.shown, n.from, n.to, n.layout});
    // The first era of every polity is listed; the others are only shown on the map.
    for (std::size_t pi = 1; pi < polities_.size(); ++pi) {
        Polity &p = polities_[pi];
        if (p.eras.empty()) continue;
        Tri spans;
        for (const auto &[from, held] : p.held) {
            const int to = held == kOpenEnd ? kPresent : held;
            for (int l = 0; l < kLangs; ++l)
                (spans[std::size_t(l)] += spans[std::size_t(l)].empty() ? "" : ", ") +=
                    fill((to == kPresent ? kSpanOpen : kSpan)[std::size_t(l)], {{"from", dateText(from)}, {"to", dateText(to)}});
        }
        for (Era &e : p.eras) {
            const bool first = &e == &p.eras.front();
            const int d1 = e.from, d2 = e.to == kOpenEnd ? kPresent : e.to;
            Tri names, descs, lines;
            for (int l = 0; l < kLangs; ++l) {
                lines[std::size_t(l)] = numbers(e.label, e.box, e.fonts.at(std::size_t(l)), d1, d2);
                names[std::size_t(l)] = (first ? "" : "^") + mapWays(pi, l).at(std::size_t(e.layout.at(std::size_t(l)))) +
                                        (bare[pi][std::size_t(l)] == kShortName       ? "^" + qualified(p.name[std::size_t(l)]).second
                                         : bare[pi][std::size_t(l)] == kQualifierAlone ? "^(" + qualified(p.name[std::size_t(l)]).first + ")"
                                                                                       : "");
                descs[std::size_t(l)] = fill(kPolityDesc[std::size_t(l)], {{"name", p.name[std::size_t(l)]}, {"spans", spans[std::size_t(l)]}}) +
                                        (p.euDate ? fill(kEU[std::size_t(l)], {{"eu", yearText(p.euDate)}}) : "");
            }
            // A name the map breaks after a hyphen would show a blank there in a click label and
            // in the place list. A record just before it with the same box, seed and dates, but
            // joined again and of size class 0 (the names layer never draws it), is what a click
            // names instead: the first of equal boxes wins. It takes the stretch's place in the
            // place list; the drawn record is then left out of it. A record never shown on the
            // map simply has its names joined.
            const bool broken = std::any_of(names.begin(), names.end(), [](const std::string &n) { return n.find("-]") != std::string::npos; });
            if (broken && !e.shown)
                for (std::string &n : names) n = joinedAfterHyphens(n);
            if (broken && e.shown) {
                Tri joined, hiddenLines;
                for (int l = 0; l < kLangs; ++l) {
                    joined[std::size_t(l)] = joinedAfterHyphens(names[std::size_t(l)]);
                    hiddenLines[std::size_t(l)] = numbers(e.label, e.box, 0, d1, d2);
                    if (first) names[std::size_t(l)] = "^" + names[std::size_t(l)];
                }
                const int hidden = addPlace(joined, hiddenLines, descs);
                if (first && !p.clickPlace) p.clickPlace = hidden;
                std::vector<std::pair<int, char>> t{{d1, 'i'}};
                if (d2 < kPresent) t.push_back({d2, 'o'});
                nameTokens_.push_back({hidden, t});
            }
            e.place = addPlace(names, lines, descs);
            // Where the map drops a qualifier, a click still shows the whole name: an unlisted
            // place that is never shown on the map carries it.
            const auto &dropsQualifier = bare[pi];
            if (first && std::find_if(dropsQualifier.begin(), dropsQualifier.end(), [](char f) { return f != kWhole; }) != dropsQualifier.end()) {
                Tri fullNames;
                for (int l = 0; l < kLangs; ++l) fullNames[std::size_t(l)] = "^" + p.name[std::size_t(l)];
                p.clickPlace = addPlace(fullNames, lines, descs);
            }
            if (e.shown) {
                std::vector<std::pair<int, char>> t{{d1, 'i'}};
                if (d2 < kPresent) t.push_back({d2, 'o'});
                nameTokens_.push_back({e.place, t});
            }
        }
    }
    r_.polities = 0;
    for (const Polity &p : polities_) r_.polities += !p.eras.empty();

    // Click names: the colour of a group names its polity of the time.
    std::vector<std::string> cnam;
    for (int k = 1; k <= 256; ++k) {
        std::vector<std::pair<int, int>> t{{kFirstDate, 1}};
        std::vector<std::pair<int, int>> uses; // (date, polity)
        for (std::size_t pi = 1; pi < polities_.size(); ++pi)
            if (polities_[pi].palette == k && !polities_[pi].eras.empty())
                for (const auto &[from, to] : polities_[pi].held) uses.push_back({from, int(pi)});
        std::sort(uses.begin(), uses.end());
        int current = 0;
        for (const auto &[d, pi] : uses) {
            if (pi == current) continue;
            current = pi;
            const Polity &pol = polities_[std::size_t(pi)];
            const int place = pol.clickPlace ? pol.clickPlace : pol.eras.front().place;
            if (d == t.back().first) t.back().second = place;
            else t.push_back({d, place});
        }
        std::string line = std::to_string(k) + ":";
        for (const auto &[d, place] : t) (line += " ") += std::to_string(d) + ",p" + std::to_string(place);
        r_.tokens += long(t.size());
        cnam.push_back(line);
    }
    r_.atlas.resources["cnam1.txt"] = lines(cnam);
}

void Importer::lists() {
    atlasgen::FileMap &res = r_.atlas.resources;
    // Events: each at a place of its own, not listed among the places.
    struct Ev {
        int d1, d2, place;
        Tri name, text;
        Box box;
    };
    std::vector<Ev> events;
    for (const Row &row : readTable(tableName("events.tsv"))) {
        Ev e;
        e.d1 = dateCode(field(row, 0, "events.tsv"));
        e.d2 = dateCode(field(row, 1, "events.tsv"));
        const double lat = std::stod(field(row, 2, "events.tsv")), lon = std::stod(field(row, 3, "events.tsv"));
        for (int l = 0; l < kLangs; ++l) {
            e.name[std::size_t(l)] = field(row, std::size_t(4 + l), "events.tsv");
            e.text[std::size_t(l)] = field(row, std::size_t(7 + l), "events.tsv");
            if (e.text[std::size_t(l)].empty()) e.text[std::size_t(l)] = e.name[std::size_t(l)];
        }
        e.box = boxAround(lon, lat, 900);
        ++placeCount_;
        e.place = placeCount_;
        const MapPoint m = project({lon, lat});
        for (int l = 0; l < kLangs; ++l) {
            placeLines_[l].push_back(std::to_string(e.place) + ":^" + e.name[std::size_t(l)]);
            placeLines_[l].push_back(":" + std::to_string(int(m.x)) + " " + std::to_string(int(m.y)) + " " + std::to_string(int(m.x)) + " " +
                                     std::to_string(int(m.y)) + " " + boxText(e.box) + " 2 " + std::to_string(e.d1) + " " + std::to_string(e.d2));
            placeLines_[l].push_back("<br><b>" + e.name[std::size_t(l)] + "</b>");
        }
        events.push_back(e);
    }
    for (int l = 0; l < kLangs; ++l) {
        std::vector<std::string> out{kPlacesHeader[std::size_t(l)]};
        out.insert(out.end(), placeLines_[l].begin(), placeLines_[l].end());
        res[std::string(atlasgen::kLanguages[l]) + "\\places.mit"] = lines(out);
        std::vector<std::string> ev;
        for (const Ev &e : events) {
            ev.push_back(std::to_string(e.place) + " " + std::to_string(e.d1) + " " + std::to_string(e.d2));
            ev.push_back(e.name[std::size_t(l)]);
            ev.push_back(fill(kEventDesc[std::size_t(l)], {{"name", e.name[std::size_t(l)]},
                                                           {"text", e.text[std::size_t(l)]},
                                                           {"date", e.d1 == e.d2 ? dateText(e.d1) : dateText(e.d1) + "–" + dateText(e.d2)}}));
        }
        res[std::string(atlasgen::kLanguages[l]) + "\\events.mit"] = lines(ev);
    }
    r_.events = int(events.size());
    r_.places = placeCount_;

    std::vector<std::string> dnam;
    std::sort(nameTokens_.begin(), nameTokens_.end());
    for (const auto &[place, t] : nameTokens_) {
        std::string line = std::to_string(place) + ":";
        for (const auto &[d, c] : t) (line += " ") += std::string(1, c) + std::to_string(d);
        dnam.push_back(line);
        r_.tokens += long(t.size());
    }
    res["dnam1.txt"] = lines(dnam);

    // People: at the place of their polity.
    const auto people = readTable(tableName("people.tsv"));
    for (int l = 0; l < kLangs; ++l) {
        std::vector<std::string> out;
        int n = 0;
        for (const Row &row : people) {
            const auto it = byName_.find(field(row, 5, "people.tsv"));
            if (it == byName_.end() || polities_[std::size_t(it->second)].eras.empty())
                throw std::runtime_error("atlasimport: people.tsv: no polity " + row[5] + " on the map");
            const int d1 = dateCode(field(row, 3, "people.tsv")), d2 = dateCode(field(row, 4, "people.tsv"));
            const std::string &name = row[std::size_t(l)];
            out.push_back(std::to_string(++n) + ":" + name);
            out.push_back(std::to_string(polities_[std::size_t(it->second)].eras.front().place) + " " + std::to_string(d1) + " " + std::to_string(d2));
            out.push_back(fill(kPersonDesc[std::size_t(l)], {{"name", name}, {"role", field(row, std::size_t(6 + l), "people.tsv")},
                                                             {"from", yearText(d1)}, {"to", yearText(d2)}}));
        }
        res[std::string(atlasgen::kLanguages[l]) + "\\people.mit"] = lines(out);
    }
    r_.people = int(people.size());

    // Cities: a record a name; a renamed city is two records.
    const auto cities = readTable(tableName("cities.tsv"));
    for (int l = 0; l < kLangs; ++l) {
        std::vector<std::string> out;
        for (const Row &row : cities) {
            const MapPoint m = project({std::stod(field(row, 4, "cities.tsv")), std::stod(field(row, 3, "cities.tsv"))});
            const std::string &from = field(row, 5, "cities.tsv"), &to = field(row, 6, "cities.tsv");
            const int d1 = from == "-" ? kFirstDate : dateCode(from), d2 = to == "-" ? kPresent : dateCode(to);
            const std::string &name = row[std::size_t(l)];
            out.push_back(":" + std::to_string(int(m.x)) + " " + std::to_string(int(m.y)) + " " + std::to_string(d1) + " " + std::to_string(d2));
            out.push_back(name);
            std::string desc = fill((d1 <= kFirstDate ? kCityOld : kCityNew)[std::size_t(l)], {{"name", name}, {"from", yearText(d1)}});
            if (d2 < kPresent) desc += fill(kCityRenamed[std::size_t(l)], {{"to", yearText(d2)}});
            out.push_back(desc);
            r_.tokens += (d1 > kFirstDate) + (d2 < kPresent);
        }
        res[std::string(atlasgen::kLanguages[l]) + "\\cities.mit"] = lines(out);
    }
    r_.cities = int(cities.size());

    // Headlines.
    const auto heads = readTable(tableName("headlines.tsv"));
    std::vector<std::string> head1;
    std::vector<std::string> hs[kLangs];
    int n = 300;
    for (const Row &row : heads) {
        head1.push_back(std::to_string(dateCode(field(row, 0, "headlines.tsv"))) + ":" + std::to_string(n));
        for (int l = 0; l < kLangs; ++l) hs[l].push_back(std::to_string(n) + ":" + field(row, std::size_t(1 + l), "headlines.tsv"));
        ++n;
    }
    res["head1.txt"] = lines(head1);
    for (int l = 0; l < kLangs; ++l) res[std::string(atlasgen::kLanguages[l]) + "\\headstr.mit"] = lines(hs[l]);
    r_.headlines = int(heads.size());
    r_.tokens += long(heads.size());

    // View regions, then the chapters whose links show them.
    const auto vreg = readTable(tableName("regions.tsv"));
    regionBoxes_ = {atlasgen::RegionBox{whole().x1, whole().y1, whole().x2, whole().y2}, {whole().x1, whole().y1, whole().x2, whole().y2}};
    std::vector<Box> boxes;
    for (const Row &row : vreg) {
        Box b;
        const double lon1 = std::stod(field(row, 3, "regions.tsv")), lat1 = std::stod(field(row, 4, "regions.tsv")),
                     lon2 = std::stod(field(row, 5, "regions.tsv")), lat2 = std::stod(field(row, 6, "regions.tsv"));
        for (int k = 0; k <= 8; ++k) {
            const double t = k / 8.0;
            for (const LonLat q : {LonLat{lon1 + (lon2 - lon1) * t, lat1}, LonLat{lon1 + (lon2 - lon1) * t, lat2},
                                   LonLat{lon1, lat1 + (lat2 - lat1) * t}, LonLat{lon2, lat1 + (lat2 - lat1) * t}}) {
                const MapPoint m = project(q);
                b.add(Pt{int(m.x), int(m.y)});
            }
        }
        boxes.push_back(b);
        regionBoxes_.push_back({b.x1, b.y1, b.x2, b.y2});
    }
    for (int l = 0; l < kLangs; ++l) {
        std::vector<std::string> out{kRegions[std::size_t(l)], boxText(whole()), kWholeMap[std::size_t(l)], boxText(whole())};
        for (std::size_t k = 0; k < vreg.size(); ++k) {
            out.push_back(vreg[k][std::size_t(l)]);
            out.push_back(boxText(boxes[k]));
        }
        res[std::string(atlasgen::kLanguages[l]) + "\\vreg.mit"] = lines(out);
    }

    const auto titles = readTable(tableName("chapters.tsv"));
    // The years in which some cell changes holder, its first holder aside: the narration tells
    // none of them as quiet.
    std::set<int> mapYears;
    for (const Timeline &t : timeline_)
        for (std::size_t k = 1; k < t.size(); ++k) mapYears.insert(t[k].first / 10);
    std::vector<std::string> hta;
    for (const atlasgen::ChapterSpan &span : atlasgen::chapterSpans()) {
        hta.push_back(std::to_string(span.first * 10) + "," + std::to_string(span.number));
        for (int l = 0; l < kLangs; ++l) {
            atlasgen::Chapter ch;
            ch.number = span.number;
            ch.firstYear = span.first;
            ch.lastYear = span.last;
            for (auto y = mapYears.lower_bound(span.first); y != mapYears.end() && *y <= span.last; ++y)
                ch.mapYears.push_back(*y);
            for (const Row &row : titles)
                if (std::stoi(row[0]) == span.number) {
                    ch.title = field(row, std::size_t(1 + l), "chapters.tsv");
                    ch.intro = field(row, std::size_t(4 + l), "chapters.tsv");
                }
            for (const Ev &e : events) {
                if (e.d1 / 10 < span.first || e.d1 / 10 > span.last) continue;
                atlasgen::ChapterEvent ce;
                ce.dateCode = e.d1;
                ce.kind = "event";
                ce.sentence = e.text[std::size_t(l)];
                ce.x1 = e.box.x1, ce.y1 = e.box.y1, ce.x2 = e.box.x2, ce.y2 = e.box.y2;
                ch.events.push_back(ce);
                r_.chapterEvents += l == 0;
            }
            res[std::string(atlasgen::kLanguages[l]) + "\\t" + std::to_string(span.number) + ".htm"] =
                atlasgen::chapterPage(atlasgen::kLanguages[l], ch, regionBoxes_);
        }
    }
    res["hta1.txt"] = lines(hta);
    r_.tokens += long(hta.size());
}

void Importer::pictures() {
    atlasgen::FileMap &res = r_.atlas.resources;
    for (int l = 0; l < kLangs; ++l) {
        const std::string tag = atlasgen::kLanguages[l];
        res[tag + "\\varnstr.mit"] = atlasgen::stringTable(tag);
        std::string help = atlasgen::helpPage(tag);
        const std::size_t from = help.find(kAboutFrom[std::size_t(l)]), to = help.find(kAboutTo[std::size_t(l)]);
        if (from == std::string::npos || to == std::string::npos || to < from)
            throw std::runtime_error("atlasimport: no words on the atlas in the help page");
        help.replace(from, to + kAboutTo[std::size_t(l)].size() - from, kAbout[std::size_t(l)]);
        res[tag + "\\help.htm"] = help;
        res["im\\quon-" + tag + "-full.png"] = atlasgen::pngBytes(atlasgen::splashPicture(tag));
    }
    for (const auto &[name, image] : atlasgen::pagePictures()) res["im\\" + name] = atlasgen::pngBytes(image);
    // Overview pictures: the opening date (1830.9) in the political, grey and pale colours, the
    // last date in the EU colours.
    auto paletteAt = [&](std::size_t cell, int date) {
        int k = 0;
        for (const auto &[d, hk] : cellHist_[cell])
            if (d <= date) k = hk;
        return k;
    };
    std::set<int> euAtEnd;
    for (const Polity &p : polities_)
        if (p.euDate) euAtEnd.insert(p.palette);
    for (int group = 1; group <= 4; ++group) {
        const bool political = group == 1;
        const varn2a::Color water = atlasgen::gammaColor(political ? atlasgen::Rgb{48, 112, 160} : atlasgen::Rgb{187, 187, 192});
        const varn2a::Color lake = atlasgen::gammaColor(political ? atlasgen::Rgb{92, 128, 186} : atlasgen::Rgb{212, 212, 214});
        const varn2a::Color blank = atlasgen::gammaColor(pal_[atlasgen::kBlankIndex]);
        QImage img(atlasgen::kOverviewSize, atlasgen::kOverviewSize, QImage::Format_RGB32);
        for (int py = 0; py < atlasgen::kOverviewSize; ++py) {
            auto *row = reinterpret_cast<std::uint32_t *>(img.scanLine(py));
            for (int px = 0; px < atlasgen::kOverviewSize; ++px) {
                const double x = (px - atlasgen::kOverviewX0) * atlasgen::kOverviewUnits + atlasgen::kOverviewUnits / 2.0;
                const double y = (py - atlasgen::kOverviewY0) * atlasgen::kOverviewUnits + atlasgen::kOverviewUnits / 2.0;
                const int c = r_.map.cellAt(x, y);
                varn2a::Color colour = c == kLakeHere ? lake : water;
                if (c >= 0) {
                    const int k = paletteAt(std::size_t(c), group == 4 ? 20030 : 18309);
                    const atlasgen::Rgb rgb = pal_[std::size_t(k)];
                    const int avg = (rgb.r + rgb.g + rgb.b) / 3;
                    colour = k == 0 ? blank
                             : group == 1 ? atlasgen::gammaColor(rgb)
                             : group == 2 ? atlasgen::gammaColor({avg, avg, avg})
                             : group == 3 ? atlasgen::nearWhite(k)
                             : euAtEnd.count(k) ? atlasgen::gammaColor(rgb)
                                                : atlasgen::nearWhite(k);
                }
                row[px] = colour.argb();
            }
        }
        res["im\\vureg" + std::to_string(group) + ".png"] = atlasgen::pngBytes(img);
    }
    for (int k = 0; k <= 8; ++k) r_.atlas.topFiles["btn" + std::to_string(k) + "f.bmp"] = atlasgen::compassRoseBmp(k);
}

ImportResult Importer::run() {
    loadSources();
    r_.map = buildMap(src_, p_);
    timelines();
    atlasgen::Rng colours(1, "colours");
    pal_ = atlasgen::makePalette(colours);
    greyContrast();
    palettes();
    histories();
    places();
    lists();
    pictures();
    for (const std::string &key : varn2a::resourcePaths()) {
        const auto it = r_.atlas.resources.find(key);
        if (it == r_.atlas.resources.end()) throw std::runtime_error("atlasimport: no content for " + key);
    }
    return std::move(r_);
}

} // namespace

ImportResult importAtlas(const std::string &dataDir, const GeoParams &params) {
    Importer im(dataDir, params);
    return im.run();
}

std::string cellRaster(const ImportResult &r, int pixel) {
    const Box &e = r.map.extent;
    const int w = (e.x2 - e.x1) / pixel, h = (e.y2 - e.y1) / pixel;
    std::string out = std::to_string(e.x1) + " " + std::to_string(e.y1) + " " + std::to_string(pixel) + " " +
                      std::to_string(w) + " " + std::to_string(h) + "\n";
    for (int j = 0; j < h; ++j) {
        int value = 0, count = 0;
        std::string row;
        auto flush = [&] {
            if (count) (row += row.empty() ? "" : " ") += std::to_string(value) + "," + std::to_string(count);
        };
        for (int i = 0; i < w; ++i) {
            const int c = r.map.cellAt(e.x1 + (i + 0.5) * pixel, e.y1 + (j + 0.5) * pixel);
            const int v = c >= 0 ? r.cellRegion[std::size_t(c)] : c == kSeaHere || c == kLakeHere ? c : 0;
            if (count && v == value) {
                ++count;
                continue;
            }
            flush();
            value = v, count = 1;
        }
        flush();
        (out += row) += "\n";
    }
    return out;
}

std::string describe(const ImportResult &r) {
    std::size_t fillSeeds = 0;
    for (const Cell &c : r.map.cells) fillSeeds += c.seeds.size();
    std::ostringstream o;
    o << "cells " << r.map.cells.size() << ", regions " << r.regions << ", borders " << r.borders << " (of "
      << r.map.borders.size() << " cell edges), fill seeds " << fillSeeds << ", water seeds " << r.waterSeeds
      << ", geography lines " << r.geoLines << " (river edges dropped beside narrow strips: " << r.map.riverEdgesDropped << ")\n"
      << "polities " << r.polities << ", places " << r.places << ", people " << r.people << ", events " << r.events
      << " (told in the chapters: " << r.chapterEvents << "), cities " << r.cities << ", headlines " << r.headlines << "\n"
      << "tokens " << r.tokens << "\n";
    return o.str();
}

namespace {

double labChannel(int c) {
    const double v = c / 255.0;
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

std::array<double, 3> lab(varn2a::Color c) {
    const double r = labChannel(c.red()), g = labChannel(c.green()), b = labChannel(c.blue());
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    auto f = [](double t) { return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0; };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

} // namespace

double colourDistance(varn2a::Color a, varn2a::Color b) {
    const auto p = lab(a), q = lab(b);
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

} // namespace atlasimport
