/*
 * Builds a whole generated atlas from a size and a seed and turns it into resource contents keyed
 * by resource path, with writeAtlas storing them on disk. paramsFor picks the world and simulation
 * parameters, and generateAtlas gives each stage its own Rng built from the seed and a stage
 * label. It builds the world, the palette, the names and the simulated history, then hands them to
 * a Writer. Writer::write runs its file writers in a fixed order: regionFiles must come before
 * chapterFiles, because the chapter pages read regionBoxes_. It then checks the result against
 * varn2a::resourcePaths(). writeAtlas scrambles each resource, writes it through
 * varn2a::writeOutput, and writes topFiles unscrambled.
 */
#include "tools/atlastexts/texts_pages.h"
#include "atlas.h"

#include "history.h"
#include "names.h"
#include "palette.h"
#include "pictures.h"
#include "tools/atlastexts/texts.h"
#include "world.h"

#include "store/output.h"
#include "store/resources.h"
#include "store/scramble_mask.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace atlasgen {

namespace {

// Bundles the world and simulation parameters with the two weight thresholds that happeningFiles
// uses to filter happenings into the headlines and the events list.
struct SizeParams {
    WorldParams world;
    SimParams sim;
    int headlineWeight = 3; // least weight of a happening that makes a headline
    int eventWeight = 3;    // ... an entry of the events list
};

// Starts from default-constructed parameters and overrides them per size. Default changes only
// meanGap and cityRate in SimParams, so all its other simulation values stay at the SimParams
// defaults. The world values are brace lists, matched to WorldParams by position.
SizeParams paramsFor(AtlasSize size) {
    SizeParams p;
    switch (size) {
    case AtlasSize::Small:
        p.world = {28, 400, 3, 0.1, 50000, 10, 5, 3, 9500};
        p.sim.initialPolities = 12;
        p.sim.initialMaxSize = 25;
        p.sim.minAlive = 10;
        p.sim.maxAlive = 40;
        p.sim.meanGap = 12;
        p.sim.maxChunk = 8;
        p.sim.ancientCities = 40;
        break;
    case AtlasSize::Default:
        p.world = {56, 1650, 8, 0.1, 50000, 14, 16, 5, 9500};
        p.sim.meanGap = 4;
        p.sim.cityRate = 0.08;
        break;
    case AtlasSize::Large:
        p.world = {232, 29900, 60, 0.0, 50000, 25, 70, 7, 9500};
        p.sim.initialPolities = 150;
        p.sim.initialMaxSize = 250;
        p.sim.minAlive = 120;
        p.sim.maxAlive = 245;
        p.sim.meanGap = 2;
        p.sim.eventsPerDate = 5;
        p.sim.maxChunk = 40;
        p.sim.ancientCities = 1500;
        p.sim.cityRate = 0.3;
        // Large raises both thresholds from 3 to 25, so only much weightier happenings reach the
        // headlines and events. A conquest that does not end its target then needs weight 50.
        p.headlineWeight = 25;
        p.eventWeight = 25;
        break;
    }
    return p;
}

// "{key}" in a text replaced by its value.
std::string fill(std::string text, std::initializer_list<std::pair<const char *, std::string>> values) {
    // Keys are replaced one after another, so a later key is also found inside values inserted for
    // earlier keys. For example, fill("{x}-See", {{"x", "Ober"}}) gives "Ober-See".
    for (const auto &[key, value] : values) {
        const std::string k = std::string("{") + key + "}";
        // The search resumes after the inserted value, so a value that contains its own key is not
        // replaced again and the loop cannot run forever.
        for (std::size_t at = text.find(k); at != std::string::npos; at = text.find(k, at + value.size()))
            text.replace(at, k.size(), value);
    }
    return text;
}

using Words = std::array<const char *, kLangCount>;

// Each Words table holds one text per language, indexed by the same lang number as kLanguages.
// Templates carry "{key}" holes that fill() replaces.
const Words kPlacesHeader = {"Places of the atlas", "Orte des Atlas", "Τόποι του άτλαντα"};
const Words kUnclaimedName = {"^Unclaimed land", "^Herrenloses Land", "^Αδέσποτη γη"};
const Words kUnclaimedDesc = {"<br><b>Unclaimed land</b><br>Land that no state claims.",
                              "<br><b>Herrenloses Land</b><br>Land, das kein Staat beansprucht.",
                              "<br><b>Αδέσποτη γη</b><br>Γη που δεν διεκδικεί κανένα κράτος."};
// Chosen over kPolityAlive when the polity has a nonzero death date. The {pred} hole gets the
// whole kPred sentence, or an empty string when there is no predecessor.
const Words kPolityEnded = {
    "<br><b>{name}</b><br>A state of {continent} from {from} to {to}. Its capital lay in {land}.{pred}",
    "<br><b>{name}</b><br>Ein Staat in {continent} von {from} bis {to}. Seine Hauptstadt lag in {land}.{pred}",
    "<br><b>{name}</b><br>Κράτος της {continent} από το {from} έως το {to}. Πρωτεύουσα στην περιοχή {land}.{pred}"};
const Words kPolityAlive = {
    "<br><b>{name}</b><br>A state of {continent} since {from}. Its capital lies in {land}.{pred}{eu}",
    "<br><b>{name}</b><br>Ein Staat in {continent} seit {from}. Seine Hauptstadt liegt in {land}.{pred}{eu}",
    "<br><b>{name}</b><br>Κράτος της {continent} από το {from}. Πρωτεύουσα στην περιοχή {land}.{pred}{eu}"};
const Words kPred = {" It followed <i>{pred}</i>.", " Es folgte auf <i>{pred}</i>.",
                     " Διαδέχθηκε το κράτος <i>{pred}</i>."};
const Words kEU = {" Member of the European Union since {eu}.", " Mitglied der Europäischen Union seit {eu}.",
                   " Μέλος της Ευρωπαϊκής Ένωσης από το {eu}."};
const Words kLandDesc = {"<br><b>{name}</b><br>A land of {continent}.", "<br><b>{name}</b><br>Eine Landschaft in {continent}.",
                         "<br><b>{name}</b><br>Περιοχή της {continent}."};
const Words kIslandDesc = {"<br><b>{name}</b><br>An island off {continent}.", "<br><b>{name}</b><br>Eine Insel vor {continent}.",
                           "<br><b>{name}</b><br>Νησί κοντά στην {continent}."};
// Used when the sea is an ocean; otherwise seaName takes kLakeSeaName. Only the {x} hole is
// filled, with the sea's own name in that language.
const Words kSeaName = {"Sea of {x}", "Meer von {x}", "Θάλασσα {x}"};
const Words kLakeSeaName = {"Lake {x}", "{x}-See", "Λίμνη {x}"};
const Words kSeaDesc = {"<br><b>{name}</b><br>A sea on the coasts of {continent}.",
                        "<br><b>{name}</b><br>Ein Meer an den Küsten von {continent}.",
                        "<br><b>{name}</b><br>Θάλασσα στις ακτές της {continent}."};
// Holes are filled by key, not by position, so each language may place the regnal number and the
// base name differently.
const Words kRulerName = {"{given} {num} of {base}", "{given} {num} von {base}", "{given} {num} ({base})"};
const Words kFounderName = {"{given} of {base}", "{given} von {base}", "{given} ({base})"};
const Words kRulerDesc = {"<br><b>{name}</b><br>Ruler of {polity}, {from} – {to}.",
                          "<br><b>{name}</b><br>Herrscher von {polity}, {from} – {to}.",
                          "<br><b>{name}</b><br>Ηγεμόνας του κράτους {polity}, {from} – {to}."};
const Words kFounderDesc = {"<br><b>{name}</b><br>Founder of {polity} in {from}.",
                            "<br><b>{name}</b><br>Gründer von {polity} im Jahr {from}.",
                            "<br><b>{name}</b><br>Ιδρυτής του κράτους {polity} το {from}."};
const Words kCityOld = {"<br><b>{name}</b><br>An old city in {land}.", "<br><b>{name}</b><br>Eine alte Stadt in {land}.",
                        "<br><b>{name}</b><br>Παλιά πόλη στην περιοχή {land}."};
const Words kCityNew = {"<br><b>{name}</b><br>A city in {land}, founded in {from}.",
                        "<br><b>{name}</b><br>Eine Stadt in {land}, gegründet {from}.",
                        "<br><b>{name}</b><br>Πόλη στην περιοχή {land}, ιδρύθηκε το {from}."};
const Words kCityGone = {" Abandoned in {to}.", " Verlassen {to}.", " Εγκαταλείφθηκε το {to}."};
const Words kEventDesc = {"<br><b>{name}</b><br>{what} ({date}).", "<br><b>{name}</b><br>{what} ({date}).",
                          "<br><b>{name}</b><br>{what} ({date})."};
const Words kRegions = {"Regions", "Regionen", "Περιοχές"};
const Words kWholeMap = {"Whole map", "Ganze Karte", "Όλος ο χάρτης"};
// The order west, north, east, south must match the quarters array in regionFiles, which pairs
// each text with its half of the continent box.
const Words kQuarter[4] = {{"West of {x}", "Westen von {x}", "Δυτικά της {x}"},
                           {"North of {x}", "Norden von {x}", "Βόρεια της {x}"},
                           {"East of {x}", "Osten von {x}", "Ανατολικά της {x}"},
                           {"South of {x}", "Süden von {x}", "Νότια της {x}"}};

// Headline and event name of each kind of happening.
const Words kHeadConquered = {"{a} conquers {b}", "{a} erobert {b}", "{a} κατακτά {b}"};
// The German text puts {b} before {land}; this works because fill replaces by key.
const Words kHeadTakes = {"{a} takes {land} from {b}", "{a} nimmt {b} {land} ab", "{a} παίρνει την περιοχή {land} από {b}"};
const Words kHeadSplit = {"{n} breaks away from {b}", "{n} löst sich von {b}", "{n} αποσχίζεται από {b}"};
const Words kHeadUnite = {"{a} and {b} unite", "{a} und {b} vereinigen sich", "{a} και {b} ενώνονται"};
const Words kHeadUniteAs = {"{a} and {b} unite as {n}", "{a} und {b} vereinigen sich zu {n}", "{a} και {b} ενώνονται ως {n}"};
const Words kHeadNew = {"{n} is founded", "{n} wird gegründet", "Ιδρύεται {n}"};
const Words kHeadBecomes = {"{b} becomes {n}", "{b} wird zu {n}", "{b} γίνεται {n}"};
const Words kHeadEnd = {"{b} collapses", "{b} zerfällt", "{b} καταρρέει"};
const Words kHeadEU = {"{a} joins the European Union", "{a} tritt der Europäischen Union bei",
                       "{a} εντάσσεται στην Ευρωπαϊκή Ένωση"};
const Words kEventBattle = {"Battle of {land}", "Schlacht um {land}", "Μάχη της {land}"};
const Words kEventRevolt = {"Revolt of {land}", "Aufstand in {land}", "Εξέγερση στην {land}"};
const Words kEventTreaty = {"Treaty of {land}", "Vertrag von {land}", "Συνθήκη της {land}"};
const Words kEventFounding = {"Founding of {n}", "Gründung von {n}", "Ίδρυση: {n}"};
const Words kEventCrowning = {"Coronation in {land}", "Krönung in {land}", "Στέψη στην {land}"};
const Words kEventFall = {"Fall of {b}", "Fall von {b}", "Πτώση: {b}"};
const Words kEventAccession = {"Accession of {a}", "Beitritt von {a}", "Ένταξη: {a}"};

// Ends every line with "\r\n", including the last one; an empty vector gives an empty string.
std::string lines(const std::vector<std::string> &v) {
    std::string s;
    for (const std::string &l : v) s += l + "\r\n";
    return s;
}

// Puts one space between parts, and none before the first. A leading empty part leaves s empty, so
// {"", "a"} gives "a" with no space.
std::string joined(const std::vector<std::string> &v) {
    std::string s;
    for (const std::string &p : v) s += (s.empty() ? "" : " ") + p;
    return s;
}

// Writes points as space-separated "x,y" pairs, so {(1,2),(3,4)} gives "1,2 3,4".
std::string pointsText(const std::vector<Pt> &pts) {
    std::string s;
    for (Pt p : pts) s += (s.empty() ? "" : " ") + std::to_string(p.x) + "," + std::to_string(p.y);
    return s;
}

// Writes a box as four numbers separated by spaces, in the order x1 y1 x2 y2.
std::string boxText(const Box &b) {
    return std::to_string(b.x1) + " " + std::to_string(b.y1) + " " + std::to_string(b.x2) + " " + std::to_string(b.y2);
}

// Grows a default Box by each point in turn, giving the points' bounding box.
Box boundsOf(const std::vector<Pt> &pts) {
    Box b;
    for (Pt p : pts) b.add(p);
    return b;
}

// The number line of a place: label point, seed point, box, font size, dates; in map units after
// a ":", else in the lists' scaled units (175/24 map units each).
std::string placeNumbers(Pt label, Pt seed, const Box &box, int font, int d1, int d2, bool scaled) {
    // Scaled values are multiplied by 24/175 and rounded, so 3500 map units become 480. The font
    // size and both dates are never scaled.
    auto v = [&](int x) { return std::to_string(scaled ? std::lround(x * 24.0 / 175.0) : x); };
    return std::string(scaled ? "" : ":") + v(label.x) + " " + v(label.y) + " " + v(seed.x) + " " + v(seed.y) + " " +
           v(box.x1) + " " + v(box.y1) + " " + v(box.x2) + " " + v(box.y2) + " " + std::to_string(font) + " " +
           std::to_string(d1) + " " + std::to_string(d2);
}

} // namespace

// Walks the years 1000 to 2005 and opens a new span whenever the page number changes. The page
// advances after year y once bounds[k] <= y, so that year still ends the old page: 1081 closes
// page 150 and 1082 opens 151. A fractional bound such as 1349.7 is first reached at 1350, which
// then ends its page. Only one bound is passed per year, and bounds[0] is never read because k
// starts at 1.
std::vector<ChapterSpan> chapterSpans() {
    const double bounds[] = {1000,   1081,   1180,   1265,   1349.7, 1419,   1473, 1517.7, 1581,
                             1643,   1685,   1714,   1789,   1793.3, 1803,   1813, 1833,   1857,
                             1885.6, 1914.4, 1919.1, 1923.7, 1939.7, 1948.8, 1979, 1992.5, 1995.6, 2005};
    std::vector<ChapterSpan> spans;
    int k = 1, page = 150;
    for (int y = 1000; y <= 2005; ++y) {
        if (spans.empty() || spans.back().number != page) spans.push_back({page, y, y});
        spans.back().last = y;
        // The bound at 2005 raises the page to 177 in the last year, but no later year opens a
        // span for it.
        if (k < int(std::size(bounds)) && bounds[k] <= y) {
            ++k;
            ++page;
        }
    }
    spans.resize(27); // pages 150 .. 176
    return spans;
}

namespace {

// Turns the world, the history and the palette into the atlas contents. It holds only references
// to its inputs, so they must outlive it. write() fills a_ once and moves it out, so write() is
// meant to be called only once per Writer.
class Writer {
public:
    Writer(const World &w, const History &h, const std::array<Rgb, 257> &pal, const SizeParams &p, Rng &rng)
        : w_(w), h_(h), pal_(pal), p_(p), rng_(rng) {}

    Atlas write();

private:
    // The full polity name, built from its base name and its form in the given language.
    std::string polityFull(int p, int lang) const {
        const Polity &x = h_.polities[std::size_t(p)];
        return polityName(x.base, x.form, lang);
    }
    std::string landName(int land, int lang) const { return inLanguage(h_.landNames[std::size_t(land)], lang); }
    std::string landOf(int district, int lang) const {
        return landName(w_.districts[std::size_t(district)].land, lang);
    }
    // Relies on h_.places listing one entry, then every sea, then every land in index order, since
    // placeFiles numbers places from 1 in list order. With 5 seas, land 0 is place 7.
    int landPlace(int land) const { return 2 + int(w_.seas.size()) + land; }
    std::string continent(int lang) const { return inLanguage(h_.continentName, lang); }
    std::string seaName(int s, int lang) const {
        const Words &form = w_.seas[std::size_t(s)].ocean ? kSeaName : kLakeSeaName;
        return fill(form[std::size_t(lang)], {{"x", inLanguage(h_.seaNames[std::size_t(s)], lang)}});
    }
    // Rounds sqrt(cells) * w_.cs / factor and clamps it to 2..16. A larger factor gives smaller
    // text: for the same 400 cells, a sea (factor 700) gets a smaller size than a polity (factor
    // 420).
    int fontFor(double cells, double factor) const {
        return std::clamp(static_cast<int>(std::lround(std::sqrt(cells) * w_.cs / factor)), 2, 16);
    }

    void mapFiles();
    void placeFiles();
    void peopleFiles();
    void happeningFiles();
    void cityFiles();
    void regionFiles();
    void historyFiles();
    void chapterFiles();
    void pictureFiles();

    const World &w_;
    const History &h_;
    const std::array<Rgb, 257> &pal_;
    const SizeParams &p_;
    Rng &rng_;
    Atlas a_;
    // Filled by placeFiles before its language loop, so every language shows the same marker on a
    // given sea.
    std::vector<char> seaMarker_; // per sea: 0 none, '^' or ':'
    std::vector<RegionBox> regionBoxes_; // the view regions of vreg.mit, from entry 0
};

// Writes the files that are the same in every language: colours, geography, borders, water seeds,
// regions and EU joins. It adds each history entry to stats.tokens.
void Writer::mapFiles() {
    // Colours.
    std::vector<std::string> clrs;
    // Palette entries 1 to 256 are written; entry 0 of the 257-entry array is never written.
    for (int k = 1; k <= 256; ++k) {
        const Rgb c = pal_[std::size_t(k)];
        clrs.push_back(std::to_string(k) + ": " + std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b));
    }
    a_.resources["clrs.txt"] = lines(clrs);

    // Geography.
    std::vector<std::string> geo;
    for (std::size_t k = 0; k < w_.geo.size(); ++k) {
        const GeoLine &g = w_.geo[k];
        // Each geography line takes three file lines: "number,type", its bounding box, and its
        // points.
        geo.push_back(std::to_string(k + 1) + "," + g.type);
        geo.push_back(boxText(boundsOf(g.points)));
        geo.push_back(pointsText(g.points));
    }
    a_.resources["geo2.txt"] = lines(geo);
    a_.stats.geoLines = int(w_.geo.size());

    // Every border between two districts, numbered from 1; those never drawn between 1000 and
    // 2003 keep an empty history.
    std::vector<std::string> bdr;
    int id = 0;
    // Each border takes four file lines: a header with its two districts and its level, the box of
    // its drawn edge, its points, and its letter-and-date tokens. Borders with empty histories are
    // still numbered, so each border's number is its index plus one.
    for (std::size_t b = 0; b < w_.borders.size(); ++b) {
        const auto &hist = h_.borderHist[b];
        a_.stats.bordersDrawn += !hist.empty();
        const BorderEdge &be = w_.borders[b];
        const std::vector<Pt> pts = w_.edges[std::size_t(be.edge)].drawn();
        std::vector<std::string> tokens;
        // Each token is the history letter directly followed by the date, with no separator.
        for (const auto &[date, letter] : hist) tokens.push_back(std::string(1, letter) + std::to_string(date));
        ++id;
        bdr.push_back(std::to_string(id) + ":" + std::to_string(be.da) + "/" + std::to_string(be.db) + " level " +
                      std::to_string(be.level));
        bdr.push_back(boxText(boundsOf(pts)));
        bdr.push_back(pointsText(pts));
        bdr.push_back(joined(tokens));
        a_.stats.tokens += long(hist.size());
    }
    a_.resources["bdr2.txt"] = lines(bdr);
    a_.stats.borders = id;

    // Water seeds, numbered 1, 2, 3 ... without a gap.
    std::vector<std::string> wt;
    // Seeds are numbered by their position in waterCells, not by cell index.
    for (std::size_t k = 0; k < w_.waterCells.size(); ++k) {
        const Seed s = w_.cells[std::size_t(w_.waterCells[k])].water;
        wt.push_back(std::to_string(k + 1) + ":" + std::to_string(s.x) + "," + std::to_string(s.y) + "," + std::to_string(s.size));
    }
    a_.resources["wt1.txt"] = lines(wt);
    a_.stats.waterSeeds = int(wt.size());

    // Regions: the land cells, numbered from 1.
    std::vector<std::string> pt;
    int region = 0;
    for (std::size_t c = 0; c < w_.cells.size(); ++c) {
        const auto &hist = h_.cellHist[c];
        // Cells without a history are skipped, so region numbers run without gaps and do not
        // follow cell indices.
        if (hist.empty()) continue;
        std::vector<std::string> seeds, tokens;
        for (const Seed &s : w_.cells[c].seeds)
            seeds.push_back(std::to_string(s.x) + "," + std::to_string(s.y) + "," + std::to_string(s.size));
        for (const auto &[date, palette] : hist) tokens.push_back(std::to_string(date) + "," + std::to_string(palette));
        ++region;
        pt.push_back(std::to_string(region) + ":" + joined(seeds));
        pt.push_back(joined(tokens));
        a_.stats.tokens += long(hist.size());
    }
    a_.resources["pt1.txt"] = lines(pt);
    a_.stats.regions = region;

    // EU membership.
    std::vector<std::string> eus;
    // One line per membership: the palette index, then ":i" and the join date.
    for (const auto &[palette, date] : h_.euJoins) eus.push_back(std::to_string(palette) + ":i" + std::to_string(date));
    a_.resources["eus.txt"] = lines(eus);
    a_.stats.euMembers = int(eus.size());
    a_.stats.tokens += long(eus.size());
}

// Writes one places.mit per language. Each place takes three lines: "number:name", its number
// line, and its HTML description.
void Writer::placeFiles() {
    // Draws one random number per sea before any text is written, so the number of draws depends
    // only on the number of seas.
    for (int s = 0; s < int(w_.seas.size()); ++s) {
        const double r = rng_.real();
        // A value below 0.3 gives '^', one below 0.6 gives ':', and the rest get no marker.
        seaMarker_.push_back(r < 0.3 ? '^' : (r < 0.6 ? ':' : 0));
    }
    const Box whole{0, 0, 39000, 39000};
    for (int lang = 0; lang < kLangCount; ++lang) {
        std::vector<std::string> out{kPlacesHeader[std::size_t(lang)]};
        int number = 0;
        for (const PlaceRec &pr : h_.places) {
            ++number;
            std::string name, numbers, desc;
            switch (pr.kind) {
            case PlaceKind::Unclaimed:
                name = kUnclaimedName[std::size_t(lang)];
                // Unclaimed land is labelled at the middle of the whole 39000 by 39000 map, with
                // font 2, valid from kFirstDate to kPresent, in map units.
                numbers = placeNumbers({19500, 19500}, {19500, 19500}, whole, 2, kFirstDate, kPresent, false);
                desc = kUnclaimedDesc[std::size_t(lang)];
                break;
            case PlaceKind::Sea: {
                const SeaArea &sa = w_.seas[std::size_t(pr.ref)];
                const Pt c = w_.cells[std::size_t(sa.centreCell)].centre;
                const std::string plain = seaName(pr.ref, lang);
                // The marker goes only on the name line; the description uses the plain name.
                name = (seaMarker_[std::size_t(pr.ref)] ? std::string(1, seaMarker_[std::size_t(pr.ref)]) : "") + plain;
                numbers = placeNumbers(c, c, sa.box, fontFor(sa.cells, 700.0), kFirstDate, kPresent, false);
                desc = fill(kSeaDesc[std::size_t(lang)], {{"name", plain}, {"continent", continent(lang)}});
                break;
            }
            case PlaceKind::Land: {
                const Land &land = w_.lands[std::size_t(pr.ref)];
                const District &cd = w_.districts[std::size_t(land.centreDistrict)];
                // The seed point is the centre of the first cell of the land's centre district, so
                // that district needs at least one cell.
                const Pt seed = w_.cells[std::size_t(cd.cells[0])].centre;
                int cells = 0;
                for (int d : land.districts) cells += int(w_.districts[std::size_t(d)].cells.size());
                name = landName(pr.ref, lang);
                // Land labels are capped at font 4. Lands 3, 7, 11 and so on (ref % 4 == 3) are
                // written in scaled units, and all others in map units.
                numbers = placeNumbers(cd.centre, seed, land.box, std::min(4, fontFor(cells, 1100.0)), kFirstDate,
                                       kPresent, pr.ref % 4 == 3);
                desc = fill((land.mass == 0 ? kLandDesc : kIslandDesc)[std::size_t(lang)],
                            {{"name", name}, {"continent", continent(lang)}});
                break;
            }
            case PlaceKind::Polity:
            case PlaceKind::ClickOnly: {
                const Polity &x = h_.polities[std::size_t(pr.ref)];
                const District &cap = w_.districts[std::size_t(x.capital)];
                const Pt seed = w_.cells[std::size_t(cap.cells[0])].centre;
                // The average number of land cells per district turns the polity's maxSize into a
                // cell count for fontFor.
                const double cellsPerDistrict = double(w_.landCellCount) / double(w_.districts.size());
                const std::string full = polityFull(pr.ref, lang);
                // Click-only places get the full name between '^' and '$' instead of the place
                // name from polityPlaceName.
                name = pr.kind == PlaceKind::Polity ? polityPlaceName(x.base, x.form, x.marker, lang) : "^" + full + "$";
                // A death date of 0 marks a polity that still exists. Its span then ends at
                // kPresent, and the kPolityAlive template is used, which has no {to} hole.
                numbers = placeNumbers(cap.centre, seed, x.box, fontFor(x.maxSize * cellsPerDistrict, 420.0), x.birth,
                                       x.death ? x.death : kPresent, false);
                const std::string pred = x.predecessor >= 0
                                             ? fill(kPred[std::size_t(lang)], {{"pred", polityFull(x.predecessor, lang)}})
                                             : "";
                // A euDate of 0 means no membership, so {eu} is left empty.
                const std::string eu = x.euDate ? fill(kEU[std::size_t(lang)], {{"eu", yearText(x.euDate)}}) : "";
                desc = fill((x.death ? kPolityEnded : kPolityAlive)[std::size_t(lang)],
                            {{"name", full},
                             {"continent", continent(lang)},
                             {"from", dateText(x.birth)},
                             {"to", dateText(x.death)},
                             {"land", landOf(x.capital, lang)},
                             {"pred", pred},
                             {"eu", eu}});
                break;
            }
            }
            out.push_back(std::to_string(number) + ":" + name);
            out.push_back(numbers);
            out.push_back(desc);
        }
        a_.resources[std::string(kLanguages[lang]) + "\\places.mit"] = lines(out);
    }
    a_.stats.places = int(h_.places.size());
    a_.stats.polities = int(h_.polities.size());
}

// Writes one people.mit per language, three lines per person: the numbered name, then the polity's
// place number and both dates, then the description.
void Writer::peopleFiles() {
    for (int lang = 0; lang < kLangCount; ++lang) {
        std::vector<std::string> out;
        int number = 0;
        for (const Person &pe : h_.people) {
            const Polity &x = h_.polities[std::size_t(pe.polity)];
            const std::string given = inLanguage(pe.given, lang), base = inLanguage(x.base, lang);
            const std::string name = pe.ruler
                                         ? fill(kRulerName[std::size_t(lang)], {{"given", given}, {"num", roman(pe.regnal)}, {"base", base}})
                                         : fill(kFounderName[std::size_t(lang)], {{"given", given}, {"base", base}});
            out.push_back(std::to_string(++number) + ":" + name);
            out.push_back(std::to_string(x.place) + " " + std::to_string(pe.date1) + " " + std::to_string(pe.date2));
            out.push_back(fill((pe.ruler ? kRulerDesc : kFounderDesc)[std::size_t(lang)],
                               {{"name", name},
                                {"polity", polityFull(pe.polity, lang)},
                                {"from", yearText(pe.date1)},
                                {"to", yearText(pe.date2)}}));
        }
        a_.resources[std::string(kLanguages[lang]) + "\\people.mit"] = lines(out);
    }
    a_.stats.people = int(h_.people.size());
}

// Headlines and the events list, both from the notable happenings.
void Writer::happeningFiles() {
    // Headlines need at least headlineWeight, a date different from the last headline taken, and
    // fewer than 4900 headlines so far. So among consecutive happenings on one date only the first
    // qualifying one is kept. A conquest that does not end its target needs twice the weight: with
    // the default thresholds of 3, that is 6.
    std::vector<const Happening *> heads, events;
    int lastHeadDate = -1;
    for (const Happening &e : h_.happenings) {
        if (e.kind == HapKind::City) continue;
        const bool conquestOnly = e.kind == HapKind::Conquest && !e.ended;
        if (e.weight >= p_.headlineWeight && e.date != lastHeadDate && heads.size() < 4900 &&
            (!conquestOnly || e.weight >= 2 * p_.headlineWeight)) {
            heads.push_back(&e);
            lastHeadDate = e.date;
        }
        // Events use the same weight rule with eventWeight and the same cap, but have no
        // one-per-date rule.
        if (e.weight >= p_.eventWeight && events.size() < 4900 && (!conquestOnly || e.weight >= 2 * p_.eventWeight))
            events.push_back(&e);
    }
    // Builds the headline sentence. An actor, target or created polity of -1 gives an empty name.
    auto what = [&](const Happening &e, int lang) {
        const std::size_t l = std::size_t(lang);
        const std::string a = e.actor >= 0 ? polityFull(e.actor, lang) : "";
        const std::string b = e.target >= 0 ? polityFull(e.target, lang) : "";
        const std::string n = e.created >= 0 ? polityFull(e.created, lang) : "";
        const std::string land = landOf(e.district, lang);
        switch (e.kind) {
        case HapKind::Conquest:
            return fill((e.ended ? kHeadConquered : kHeadTakes)[l], {{"a", a}, {"b", b}, {"land", land}});
        case HapKind::Split: return fill(kHeadSplit[l], {{"n", n}, {"b", b}});
        case HapKind::Union:
            return e.created >= 0 ? fill(kHeadUniteAs[l], {{"a", a}, {"b", b}, {"n", n}})
                                  : fill(kHeadUnite[l], {{"a", a}, {"b", b}});
        case HapKind::NewState: return fill(kHeadNew[l], {{"n", n}});
        case HapKind::Becomes: return fill(kHeadBecomes[l], {{"b", b}, {"n", n}});
        case HapKind::End: return fill(kHeadEnd[l], {{"b", b}});
        case HapKind::EUJoin: return fill(kHeadEU[l], {{"a", a}});
        case HapKind::City: break;
        }
        return std::string();
    };
    auto eventName = [&](const Happening &e, int lang) {
        const std::size_t l = std::size_t(lang);
        const std::string land = landOf(e.district, lang);
        switch (e.kind) {
        case HapKind::Conquest: return fill(kEventBattle[l], {{"land", land}});
        case HapKind::Split: return fill(kEventRevolt[l], {{"land", land}});
        case HapKind::Union: return fill(kEventTreaty[l], {{"land", land}});
        case HapKind::NewState: return fill(kEventFounding[l], {{"n", polityFull(e.created, lang)}});
        case HapKind::Becomes: return fill(kEventCrowning[l], {{"land", land}});
        case HapKind::End: return fill(kEventFall[l], {{"b", polityFull(e.target, lang)}});
        case HapKind::EUJoin: return fill(kEventAccession[l], {{"a", polityFull(e.actor, lang)}});
        case HapKind::City: break;
        }
        return std::string();
    };
    std::vector<std::string> head1;
    // Headline k gets string number 300 + k in both head1.txt and headstr.mit, so the third
    // headline is 302. Both lists must therefore come from the same heads vector in the same
    // order.
    for (std::size_t k = 0; k < heads.size(); ++k)
        head1.push_back(std::to_string(heads[k]->date) + ":" + std::to_string(300 + k));
    a_.resources["head1.txt"] = lines(head1);
    a_.stats.headlines = int(heads.size());
    a_.stats.tokens += long(heads.size());
    for (int lang = 0; lang < kLangCount; ++lang) {
        std::vector<std::string> hs;
        for (std::size_t k = 0; k < heads.size(); ++k) hs.push_back(std::to_string(300 + k) + ":" + what(*heads[k], lang));
        a_.resources[std::string(kLanguages[lang]) + "\\headstr.mit"] = lines(hs);
        std::vector<std::string> ev;
        for (const Happening *e : events) {
            // EU joins point at the joining polity's place; every other event points at the land
            // of its district.
            const int place = e->kind == HapKind::EUJoin ? h_.polities[std::size_t(e->actor)].place
                                                          : landPlace(w_.districts[std::size_t(e->district)].land);
            // A split's start is moved back by 5 plus its weight, but not before kFirstDate. A
            // split at 15000 with weight 3 starts at 14992.
            const int d1 = e->kind == HapKind::Split ? std::max(kFirstDate, e->date - 5 - e->weight) : e->date;
            const std::string name = eventName(*e, lang);
            ev.push_back(std::to_string(place) + " " + std::to_string(d1) + " " + std::to_string(e->date));
            ev.push_back(name);
            ev.push_back(fill(kEventDesc[std::size_t(lang)], {{"name", name}, {"what", what(*e, lang)}, {"date", dateText(e->date)}}));
        }
        a_.resources[std::string(kLanguages[lang]) + "\\events.mit"] = lines(ev);
    }
    a_.stats.events = int(events.size());
}

// Writes one cities.mit per language, three lines per city: its numbers, its name and its
// description. Scaled positions use the same 24/175 rounding as placeNumbers and carry no ':'
// prefix.
void Writer::cityFiles() {
    for (int lang = 0; lang < kLangCount; ++lang) {
        std::vector<std::string> out;
        for (const City &c : h_.cities) {
            std::string numbers;
            if (c.scaled)
                numbers = std::to_string(std::lround(c.pos.x * 24.0 / 175.0)) + " " + std::to_string(std::lround(c.pos.y * 24.0 / 175.0));
            else
                numbers = ":" + std::to_string(c.pos.x) + " " + std::to_string(c.pos.y);
            numbers += " " + std::to_string(c.date1) + " " + std::to_string(c.date2);
            const std::string name = inLanguage(c.base, lang);
            // A city founded at or before kFirstDate is described as old; later ones give their
            // founding year.
            std::string desc = fill((c.date1 <= kFirstDate ? kCityOld : kCityNew)[std::size_t(lang)],
                                    {{"name", name}, {"land", landOf(c.district, lang)}, {"from", yearText(c.date1)}});
            // The abandonment sentence is added only when the city ends before kLastDate.
            if (c.date2 < kLastDate) desc += fill(kCityGone[std::size_t(lang)], {{"to", yearText(c.date2)}});
            out.push_back(numbers);
            out.push_back(name);
            out.push_back(desc);
        }
        a_.resources[std::string(kLanguages[lang]) + "\\cities.mit"] = lines(out);
    }
    a_.stats.cities = int(h_.cities.size());
    // Adds one token for each city date that lies strictly inside the given bounds.
    for (const City &c : h_.cities)
        a_.stats.tokens += (c.date1 > 10000 && c.date1 < 20300) + (c.date2 > 10000 && c.date2 < 20330);
}

// The continent box is the union of the boxes of the lands with mass 0. The four parts are halves
// of it split at its middle: with x from 1000 to 9000, the western half runs from 1000 to 5000.
void Writer::regionFiles() {
    Box cont;
    for (const Land &l : w_.lands)
        if (l.mass == 0) cont.add(l.box);
    const int mx = (cont.x1 + cont.x2) / 2, my = (cont.y1 + cont.y2) / 2;
    const Box quarters[4] = {{cont.x1, cont.y1, mx, cont.y2}, {cont.x1, cont.y1, cont.x2, my},
                             {mx, cont.y1, cont.x2, cont.y2}, {cont.x1, my, cont.x2, cont.y2}};
    std::vector<int> lands(w_.lands.size());
    for (std::size_t l = 0; l < lands.size(); ++l) lands[l] = int(l);
    // Sorts lands by district count, largest first. stable_sort keeps ties in index order, and
    // only the first 16 are kept.
    std::stable_sort(lands.begin(), lands.end(), [&](int a, int b) {
        return w_.lands[std::size_t(a)].districts.size() > w_.lands[std::size_t(b)].districts.size();
    });
    lands.resize(std::min<std::size_t>(lands.size(), 16));
    const auto regionBox = [](const Box &b) { return RegionBox{b.x1, b.y1, b.x2, b.y2}; };
    // Must list boxes in the same order as the name-and-box pairs of vreg.mit: the header pair,
    // the whole map, the continent, the four halves, then the lands. Entry k then describes the
    // k-th pair in every language.
    regionBoxes_ = {RegionBox{0, 0, 39000, 39000}, RegionBox{0, 0, 39000, 39000}, regionBox(cont)};
    for (const Box &q : quarters) regionBoxes_.push_back(regionBox(q));
    for (int land : lands) regionBoxes_.push_back(regionBox(w_.lands[std::size_t(land)].box));
    for (int lang = 0; lang < kLangCount; ++lang) {
        const std::size_t l = std::size_t(lang);
        std::vector<std::string> out{kRegions[l], "0 0 39000 39000", kWholeMap[l], "0 0 39000 39000",
                                     continent(lang), boxText(cont)};
        for (int q = 0; q < 4; ++q) {
            out.push_back(fill(kQuarter[q][l], {{"x", continent(lang)}}));
            out.push_back(boxText(quarters[q]));
        }
        for (int land : lands) {
            out.push_back(landName(land, lang));
            out.push_back(boxText(w_.lands[std::size_t(land)].box));
        }
        a_.resources[std::string(kLanguages[lang]) + "\\vreg.mit"] = lines(out);
    }
}

// cnam1.txt has one line for each palette index from 1 to 256, even when its history is empty. The
// token letter depends on the source's sign: 'p' for positive sources, 'h' otherwise.
void Writer::historyFiles() {
    // Click names: one line per palette index.
    std::vector<std::string> cnam;
    for (int k = 1; k <= 256; ++k) {
        std::vector<std::string> tokens;
        for (const auto &[date, source] : h_.clickHist[std::size_t(k)])
            tokens.push_back(std::to_string(date) + (source > 0 ? ",p" : ",h") + std::to_string(source));
        cnam.push_back(std::to_string(k) + ": " + joined(tokens));
        a_.stats.tokens += long(tokens.size());
    }
    a_.resources["cnam1.txt"] = lines(cnam);
    // Place names shown and hidden.
    std::vector<std::string> dnam;
    // Only names with a history are written, numbered by index plus one, so numbers can skip.
    for (std::size_t k = 0; k < h_.nameHist.size(); ++k) {
        if (h_.nameHist[k].empty()) continue;
        std::vector<std::string> tokens;
        for (const auto &[date, letter] : h_.nameHist[k]) tokens.push_back(std::string(1, letter) + std::to_string(date));
        dnam.push_back(std::to_string(k + 1) + ": " + joined(tokens));
        a_.stats.tokens += long(tokens.size());
    }
    a_.resources["dnam1.txt"] = lines(dnam);
}

// For each chapter span, hta1.txt gets the first year times ten and the page number. Happenings
// are picked when their date divided by ten lies in the span. The 24 heaviest are kept, with ties
// in history order, then re-sorted by date. Equal dates keep their weight order because both sorts
// are stable.
void Writer::chapterFiles() {
    std::vector<std::string> hta;
    for (const ChapterSpan &span : chapterSpans()) {
        hta.push_back(std::to_string(span.first * 10) + "," + std::to_string(span.number));
        std::vector<const Happening *> picked;
        for (const Happening &e : h_.happenings)
            if (e.date / 10 >= span.first && e.date / 10 <= span.last) picked.push_back(&e);
        std::stable_sort(picked.begin(), picked.end(), [](const Happening *a, const Happening *b) { return a->weight > b->weight; });
        picked.resize(std::min<std::size_t>(picked.size(), 24));
        std::stable_sort(picked.begin(), picked.end(), [](const Happening *a, const Happening *b) { return a->date < b->date; });
        int leader = -1;
        for (int p = 0; p < int(h_.polities.size()); ++p) {
            const Polity &x = h_.polities[std::size_t(p)];
            // Skips polities born after the span or ended before it; a death of 0 counts as still
            // existing. The largest maxSize wins, the first one on ties, and a span without a
            // polity gets an empty title.
            if (x.birth / 10 > span.last || (x.death && x.death / 10 < span.first)) continue;
            if (leader < 0 || x.maxSize > h_.polities[std::size_t(leader)].maxSize) leader = p;
        }
        for (int lang = 0; lang < kLangCount; ++lang) {
            Chapter ch;
            ch.number = span.number;
            ch.firstYear = span.first;
            ch.lastYear = span.last;
            if (leader >= 0) ch.title = polityFull(leader, lang);
            for (const Happening *e : picked) {
                ChapterEvent ce;
                ce.dateCode = e->date;
                const std::string a = e->actor >= 0 ? polityFull(e->actor, lang) : "";
                const std::string b = e->target >= 0 ? polityFull(e->target, lang) : "";
                const std::string n = e->created >= 0 ? polityFull(e->created, lang) : "";
                switch (e->kind) {
                // The comma operator sets several fields of ce in one statement.
                case HapKind::Conquest: ce.kind = "conquest", ce.actor = a, ce.target = b; break;
                case HapKind::Split: ce.kind = "split", ce.actor = n, ce.target = b; break;
                case HapKind::Union: ce.kind = "union", ce.actor = e->created >= 0 ? n : a, ce.target = b; break;
                case HapKind::NewState: ce.kind = "newstate", ce.actor = n; break;
                // A polity becoming another is written with the "newstate" kind, but unlike a
                // founding it also names the old polity as target.
                case HapKind::Becomes: ce.kind = "newstate", ce.actor = n, ce.target = b; break;
                case HapKind::End: ce.kind = "end", ce.actor = b; break;
                case HapKind::EUJoin: ce.kind = "eujoin", ce.actor = a; break;
                case HapKind::City:
                    // A city happening names the city as actor and the acting polity as target.
                    ce.kind = "city", ce.actor = inLanguage(h_.cities[std::size_t(e->city)].base, lang), ce.target = a;
                    break;
                }
                ce.placeName = landOf(e->district, lang);
                ce.x1 = e->box.x1;
                ce.y1 = e->box.y1;
                ce.x2 = e->box.x2;
                ce.y2 = e->box.y2;
                ch.events.push_back(ce);
            }
            // Each page is stored as t<page>.htm under the language folder. It is built with
            // regionBoxes_, which regionFiles must have filled already.
            a_.resources[std::string(kLanguages[lang]) + "\\t" + std::to_string(span.number) + ".htm"] =
                chapterPage(kLanguages[lang], ch, regionBoxes_);
        }
    }
    a_.resources["hta1.txt"] = lines(hta);
    a_.stats.tokens += long(hta.size());
}

// Adds each language's string table, help page and splash picture, the shared page pictures, and
// four overview pictures. The nine compass-rose bitmaps btn0f to btn8f go to topFiles, so the
// resource-table checks and the scrambling in writeAtlas do not apply to them.
void Writer::pictureFiles() {
    for (int lang = 0; lang < kLangCount; ++lang) {
        const std::string tag = kLanguages[lang];
        a_.resources[tag + "\\varnstr.mit"] = stringTable(tag);
        a_.resources[tag + "\\help.htm"] = helpPage(tag);
        a_.resources["im\\quon-" + tag + "-full.png"] = pngBytes(splashPicture(tag));
    }
    for (const auto &[name, image] : pagePictures()) a_.resources["im\\" + name] = pngBytes(image);
    for (int g = 1; g <= 4; ++g)
        a_.resources["im\\vureg" + std::to_string(g) + ".png"] = pngBytes(overviewPicture(w_, h_, pal_, g));
    for (int k = 0; k <= 8; ++k) a_.topFiles["btn" + std::to_string(k) + "f.bmp"] = compassRoseBmp(k);
}

// Copies the world and history totals into stats, then runs the writers in an order that has
// regionFiles before chapterFiles. It then requires every path of the resource table to have at
// least 10 bytes of content. Because map keys are unique, equal sizes then also rule out contents
// outside the table.
Atlas Writer::write() {
    a_.stats.landCells = w_.landCellCount;
    a_.stats.districts = int(w_.districts.size());
    a_.stats.lands = int(w_.lands.size());
    a_.stats.maxActiveBorders = h_.maxActiveBorders;
    a_.stats.maxActiveBordersDate = h_.maxActiveBordersDate;
    a_.stats.maxActivePoints = h_.maxActivePoints;
    a_.stats.maxActivePointsDate = h_.maxActivePointsDate;
    a_.stats.eventDates = h_.eventDates;
    mapFiles();
    placeFiles();
    peopleFiles();
    happeningFiles();
    cityFiles();
    regionFiles();
    historyFiles();
    chapterFiles();
    pictureFiles();
    for (const std::string &key : varn2a::resourcePaths()) {
        const auto it = a_.resources.find(key);
        if (it == a_.resources.end()) throw std::runtime_error("atlasgen: no content for " + key);
        if (it->second.size() < 10) throw std::runtime_error("atlasgen: content of " + key + " is too short");
    }
    if (a_.resources.size() != varn2a::resourcePaths().size())
        throw std::runtime_error("atlasgen: a content outside the resource table");
    return std::move(a_);
}

} // namespace

// On unknown text it returns false and leaves out unchanged.
bool parseAtlasSize(std::string_view text, AtlasSize &out) {
    if (text == "small") out = AtlasSize::Small;
    else if (text == "default") out = AtlasSize::Default;
    else if (text == "large") out = AtlasSize::Large;
    else return false;
    return true;
}

// Formats the statistics as six lines of text, with the two peak dates written by dateText.
std::string describe(const AtlasStats &s) {
    std::ostringstream o;
    o << "land cells " << s.landCells << ", districts " << s.districts << ", lands " << s.lands << "\n"
      << "borders " << s.borders << " (" << s.bordersDrawn << " ever drawn), regions " << s.regions << ", water seeds " << s.waterSeeds
      << ", geography lines " << s.geoLines << "\n"
      << "polities " << s.polities << ", EU members " << s.euMembers << ", dates with events " << s.eventDates << "\n"
      << "places " << s.places << ", people " << s.people << ", events " << s.events << ", cities " << s.cities
      << ", headlines " << s.headlines << "\n"
      << "tokens " << s.tokens << "\n"
      << "most active borders " << s.maxActiveBorders << " (" << dateText(s.maxActiveBordersDate) << "), most active regions "
      << s.maxActivePoints << " (" << dateText(s.maxActivePointsDate) << ")\n";
    return o.str();
}

// Each stage gets an Rng built from the same seed and its own label, and the writer uses the
// "texts" one for its random choices.
Atlas generateAtlas(AtlasSize size, std::uint64_t seed) {
    const SizeParams params = paramsFor(size);
    Rng worldRng(seed, "world"), colourRng(seed, "colours"), nameRng(seed, "names"), historyRng(seed, "history"),
        textRng(seed, "texts");
    const World world = buildWorld(params.world, worldRng);
    const std::array<Rgb, 257> palette = makePalette(colourRng);
    NameGen names(nameRng);
    const History history = simulate(world, params.sim, palette, names, historyRng);
    Writer writer(world, history, palette, params, textRng);
    return writer.write();
}

// Writes each resource at the path resourceFile gives for its key, scrambled first. It throws at
// the first key without a file or the first failed write; files written before that stay on disk.
void writeAtlas(const Atlas &atlas, const std::filesystem::path &folder) {
    auto put = [](const std::filesystem::path &file, const std::string &bytes) {
        std::filesystem::create_directories(file.parent_path());
        // All or nothing: a failed write (a full disk) leaves the file that was there whole.
        const std::string error = varn2a::writeOutput(file, bytes);
        if (!error.empty()) throw std::runtime_error("atlasgen: cannot write " + file.string() + ": " + error);
    };
    for (const auto &[key, plain] : atlas.resources) {
        const std::filesystem::path file = varn2a::resourceFile(folder, key);
        if (file.empty()) throw std::runtime_error("atlasgen: no file for " + key);
        // The contents are copied because the atlas is const and scrambleBytes changes the bytes
        // in place.
        std::string bytes = plain;
        varn2a::scrambleBytes(bytes);
        put(file, bytes);
    }
    // Top files are written directly under the folder, without scrambling.
    for (const auto &[name, bytes] : atlas.topFiles) put(folder / name, bytes);
}

} // namespace atlasgen
