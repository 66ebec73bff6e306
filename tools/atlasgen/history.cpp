/*
 * Simulates the political history of a world's districts and records it as per-date tokens.
 * Sim::run calls init to name the fixed places and grow the first polities, then advances through
 * dates, each the earliest of a random gap, a scheduled click-token restore or an EU round. At
 * each date the events change ownership only through give, which keeps owner_, the unordered
 * members lists, pos_ and blank_ in step and marks districts dirty. commit then ends the date: it
 * turns the dirty districts into border letters and cell palette tokens and holds the active
 * borders under borderCap.
 */
#include "history.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <map>
#include <stdexcept>

namespace atlasgen {

namespace {

constexpr int kDefaultDate = 18309; // the date the program opens at
constexpr int kPaletteCooldown = 50; // tenths before a freed colour names another polity

// The letter of a border history for a change of its state (0 none, 1 thin, 2 thick).
char borderLetter(int from, int to) {
    // Indexed [from][to] by border state. The diagonal is 0 because commit records only changes;
    // for example 0→2 gives 's' and 2→0 gives 'k'.
    static const char letters[3][3] = {{0, 'i', 's'}, {'o', 0, 'u'}, {'k', 'd', 0}};
    return letters[from][to];
}

// Holds all state of one simulation. run moves h_ out at its end, leaving the history empty, so
// one Sim serves one run.
class Sim {
public:
    Sim(const World &w, const SimParams &p, const std::array<Rgb, 257> &pal, NameGen &names, Rng &rng)
        : w_(w), p_(p), pal_(pal), names_(names), rng_(rng) {}

    History run();

private:
    // A scheduled return of a palette's click token to its polity's click place once a fame period
    // ends.
    struct Restore {
        int polity;
        int palette;
    };

    // Dates count tenths of a year: for example 18309 / 10 gives year 1830.
    int year() const { return now_ / 10; }
    // Owner index of a district, or -1 for blank land.
    int ownerOf(int d) const { return owner_[std::size_t(d)]; }
    Polity &pol(int p) { return h_.polities[std::size_t(p)]; }
    // The polity is alive, outside the EU and born before this date, so a polity created this
    // tenth is never a target in the same tenth.
    bool victim(int q) const {
        const Polity &x = h_.polities[std::size_t(q)];
        return x.death == 0 && x.euDate == 0 && x.birth < now_;
    }

    // Place numbers start at 1: the count after the push is returned, and nameHist is indexed by
    // place - 1.
    int addPlace(PlaceKind kind, int ref) {
        h_.places.push_back({kind, ref});
        h_.nameHist.emplace_back();
        return int(h_.places.size());
    }
    // A place keeps one token per date: a second letter at the same date overwrites the first, so
    // 'i' then 'o' at one date leaves 'o'.
    void nameToken(int place, char letter) {
        auto &v = h_.nameHist[std::size_t(place - 1)];
        if (!v.empty() && v.back().first == now_)
            v.back().second = letter;
        else
            v.push_back({now_, letter});
    }
    // Same one-token-per-date rule for the click history of a palette; source is a place number,
    // or minus a person number during fame.
    void clickToken(int palette, int date, int source) {
        auto &v = h_.clickHist[std::size_t(palette)];
        if (!v.empty() && v.back().first == date)
            v.back().second = source;
        else
            v.push_back({date, source});
    }
    // Each district enters dirtyList_ once per tenth; commit clears both.
    void markDirty(int d) {
        if (dirty_[std::size_t(d)]) return;
        dirty_[std::size_t(d)] = 1;
        dirtyList_.push_back(d);
    }

    // Removes d from the old owner by moving the last member into its slot, so members has no
    // order and pos_ must follow every move. The box of a polity only grows here; it never shrinks
    // when a district is lost.
    void give(int d, int p);
    void die(int q);
    int allocPalette(const std::vector<int> &districts);
    int create(const std::vector<int> &districts, int predecessor);
    Box territory(int p) const;
    std::vector<int> neighbourPolities(int p) const;
    std::vector<int> grow(int start, int size, int within, int avoid);
    int randomOwned();
    int randomAlive();
    bool tooBig(int p) const;
    int randomBlank();
    void happen(HapKind kind, int actor, int target, int created, int district, int weight, bool ended,
                int boxOf);

    void init();
    void randomEvent();
    std::vector<int> takeFrom(int p, int q, int k, int avoid);
    bool conquer();
    bool rectify();
    bool expand();
    bool split();
    bool unite();
    bool newState();
    bool collapse();
    bool becomes();
    bool reform();
    bool fame();
    bool foundCity();
    void joinEU(int count);
    void sweep();
    int borderState(int b) const;
    void commit();

    const World &w_;
    const SimParams &p_;
    const std::array<Rgb, 257> &pal_;
    NameGen &names_;
    Rng &rng_;
    History h_;
    int now_ = kFirstDate;
    std::vector<int> owner_, pos_;
    std::vector<std::uint8_t> edgeState_;
    std::vector<int> cellPal_;
    std::vector<int> paletteOwner_, freeSince_;
    std::vector<char> dirty_, hasCity_;
    std::vector<int> dirtyList_;
    std::vector<int> stamp_;
    int stampNo_ = 0;
    int activeBorders_ = 0, activePoints_ = 0, blank_ = 0;
    std::map<int, std::vector<Restore>> scheduled_;
};

void Sim::give(int d, int p) {
    const int old = owner_[std::size_t(d)];
    if (old == p) return;
    if (old >= 0) {
        auto &m = pol(old).members;
        const int at = pos_[std::size_t(d)];
        // Swap-remove: the last member takes d's slot and its pos_ entry is updated before the
        // pop.
        m[std::size_t(at)] = m.back();
        pos_[std::size_t(m.back())] = at;
        m.pop_back();
    } else {
        --blank_;
    }
    owner_[std::size_t(d)] = p;
    if (p >= 0) {
        Polity &x = pol(p);
        pos_[std::size_t(d)] = int(x.members.size());
        x.members.push_back(d);
        x.maxSize = std::max(x.maxSize, int(x.members.size()));
        x.box.add(w_.districts[std::size_t(d)].box);
    } else {
        ++blank_;
    }
    markDirty(d);
    // The old owner dies only after d is recorded with its new owner, so death sees the final
    // state of this move.
    if (old >= 0 && pol(old).members.empty()) die(old);
}

// The colour is freed at this date; allocPalette skips colours whose freeSince_ is not before
// now_, so it is never reused within the same tenth.
void Sim::die(int q) {
    Polity &x = pol(q);
    x.death = now_;
    paletteOwner_[std::size_t(x.palette)] = -1;
    freeSince_[std::size_t(x.palette)] = now_;
    nameToken(x.place, 'o');
}

// Picks a free colour for a polity about to hold these districts and returns 0 when none is free.
// Colours freed at least kPaletteCooldown tenths ago are preferred; only when none are does any
// free colour qualify. Of 24 random picks, the one whose least RGB distance to the colours of
// polities next to the districts is largest wins. With no neighbours every distance stays 1e9, so
// the first pick wins.
int Sim::allocPalette(const std::vector<int> &districts) {
    std::vector<int> near;
    for (int d : districts)
        for (int o : w_.districts[std::size_t(d)].neighbours) {
            const int q = ownerOf(o);
            if (q >= 0 && std::find(near.begin(), near.end(), pol(q).palette) == near.end())
                near.push_back(pol(q).palette);
        }
    std::vector<int> rested, free;
    for (int k = 1; k <= 256; ++k) {
        if (k == kBlankIndex || paletteOwner_[std::size_t(k)] >= 0 || freeSince_[std::size_t(k)] >= now_) continue;
        free.push_back(k);
        if (freeSince_[std::size_t(k)] + kPaletteCooldown <= now_) rested.push_back(k);
    }
    const std::vector<int> &from = rested.empty() ? free : rested;
    if (from.empty()) return 0;
    int best = 0;
    double bestD = -1;
    for (int tries = 0; tries < 24; ++tries) {
        const int k = rng_.pick(from);
        double dmin = 1e9;
        for (int o : near) {
            const Rgb a = pal_[std::size_t(k)], b = pal_[std::size_t(o)];
            // Nested hypot gives the Euclidean distance in RGB.
            dmin = std::min(dmin, std::hypot(a.r - b.r, std::hypot(a.g - b.g, a.b - b.b)));
        }
        if (dmin > bestD) {
            bestD = dmin;
            best = k;
        }
    }
    return best;
}

// Returns -1, changing nothing, when no colour is free or the list is empty. The first district
// becomes the capital, so callers that keep a capital put it first. Giving the districts may kill
// polities that lose their last district.
int Sim::create(const std::vector<int> &districts, int predecessor) {
    const int palette = allocPalette(districts);
    if (palette == 0 || districts.empty()) return -1;
    const int p = int(h_.polities.size());
    h_.polities.emplace_back();
    Polity &x = h_.polities.back();
    x.style = w_.styleAt(w_.districts[std::size_t(districts[0])].centre);
    x.base = names_.place(x.style);
    const int size = int(districts.size());
    static const int smallForms[] = {0, 2, 3, 9, 4};
    static const int midForms[] = {0, 1, 2, 4, 7, 10};
    static const int bigForms[] = {0, 1, 6, 1, 8};
    // Form tables by size: up to 3 districts, up to 15, or more. After 1780, 35% become form 5. A
    // marker is drawn only for forms other than 0.
    if (size <= 3)
        x.form = smallForms[rng_.below(5)];
    else if (size <= 15)
        x.form = midForms[rng_.below(6)];
    else
        x.form = bigForms[rng_.below(5)];
    if (year() >= 1780 && rng_.chance(0.35)) x.form = 5;
    if (x.form == 8 && x.style != 2) x.form = 1; // khanates in the east only
    if (x.form != 0) {
        const double r = rng_.real();
        x.marker = r < 0.12 ? Marker::TwoLines : (r < 0.24 ? Marker::Caret : Marker::Plain);
    }
    x.palette = palette;
    x.birth = now_;
    x.predecessor = predecessor;
    x.capital = districts[0];
    x.admin = year() >= 1600 ? rng_.range(0, 1) : 0;
    x.place = addPlace(PlaceKind::Polity, p);
    // One polity in twenty gets a separate click-only place; the rest click through to their named
    // place.
    x.clickPlace = rng_.chance(0.05) ? addPlace(PlaceKind::ClickOnly, p) : x.place;
    paletteOwner_[std::size_t(palette)] = p;
    nameToken(x.place, 'i');
    clickToken(palette, now_, x.clickPlace);
    for (int d : districts) give(d, p);
    // A founder is recorded for 35% of polities while the person limit allows; the founder is not
    // a ruler and lives to at most kLastDate.
    if (int(h_.people.size()) < p_.maxPeople && rng_.chance(0.35)) {
        Person founder;
        founder.style = pol(p).style;
        founder.given = names_.given(founder.style);
        founder.regnal = 1;
        founder.polity = p;
        founder.date1 = now_;
        founder.date2 = std::min(kLastDate, now_ + rng_.range(60, 300));
        founder.ruler = false;
        h_.people.push_back(founder);
    }
    return p;
}

// Box of the current members, unlike Polity::box, which only grows; happen uses it for the box of
// an event.
Box Sim::territory(int p) const {
    Box b;
    for (int d : h_.polities[std::size_t(p)].members) b.add(w_.districts[std::size_t(d)].box);
    return b;
}

// Distinct owners of districts next to p's districts, in order of discovery.
std::vector<int> Sim::neighbourPolities(int p) const {
    std::vector<int> out;
    for (int d : h_.polities[std::size_t(p)].members)
        for (int o : w_.districts[std::size_t(d)].neighbours) {
            const int q = ownerOf(o);
            if (q >= 0 && q != p && std::find(out.begin(), out.end(), q) == out.end()) out.push_back(q);
        }
    return out;
}

// Up to size districts reached from start over districts owned by within (-1: blank), avoiding
// the district avoid.
std::vector<int> Sim::grow(int start, int size, int within, int avoid) {
    std::vector<int> out;
    // An empty result, when start is not owned by within or is the avoided district, is what
    // callers treat as failure. Search is breadth-first with shuffled neighbour order, so chunk
    // shapes vary.
    if (ownerOf(start) != within || start == avoid) return out;
    std::vector<int> seen{start};
    std::deque<int> queue{start};
    while (!queue.empty() && int(out.size()) < size) {
        const int d = queue.front();
        queue.pop_front();
        out.push_back(d);
        std::vector<int> next = w_.districts[std::size_t(d)].neighbours;
        rng_.shuffle(next);
        for (int o : next)
            if (ownerOf(o) == within && o != avoid && std::find(seen.begin(), seen.end(), o) == seen.end()) {
                seen.push_back(o);
                queue.push_back(o);
            }
    }
    return out;
}

// 200 random tries over every polity ever made, dead ones included. It then falls back to the
// owner of a random owned district, and gives -1 when no district is owned.
int Sim::randomAlive() {
    for (int t = 0; t < 200; ++t) {
        const int p = rng_.below(int(h_.polities.size()));
        if (pol(p).death == 0) return p;
    }
    const int d = randomOwned();
    return d < 0 ? -1 : ownerOf(d);
}

// Too big means at least max(12, districts / 16) members; for example 400 districts give a limit
// of 25.
bool Sim::tooBig(int p) const {
    return int(h_.polities[std::size_t(p)].members.size()) >= std::max(12, int(w_.districts.size()) / 16);
}

// 64 random tries, then the first owned district by index, or -1 when all land is blank.
int Sim::randomOwned() {
    const int n = int(w_.districts.size());
    for (int t = 0; t < 64; ++t) {
        const int d = rng_.below(n);
        if (ownerOf(d) >= 0) return d;
    }
    for (int d = 0; d < n; ++d)
        if (ownerOf(d) >= 0) return d;
    return -1;
}

// blank_ short-cuts the all-owned case. After 64 misses the pick is uniform over every blank
// district.
int Sim::randomBlank() {
    if (blank_ == 0) return -1;
    const int n = int(w_.districts.size());
    for (int t = 0; t < 64; ++t) {
        const int d = rng_.below(n);
        if (ownerOf(d) < 0) return d;
    }
    std::vector<int> all;
    for (int d = 0; d < n; ++d)
        if (ownerOf(d) < 0) all.push_back(d);
    return all.empty() ? -1 : rng_.pick(all);
}

// The box is the territory of boxOf after the event while it still holds districts, else the box
// of district; collapse passes -1 and gets the capital's box.
void Sim::happen(HapKind kind, int actor, int target, int created, int district, int weight,
                 bool ended, int boxOf) {
    Happening e;
    e.date = now_;
    e.kind = kind;
    e.actor = actor;
    e.target = target;
    e.created = created;
    e.district = district;
    e.weight = weight;
    e.ended = ended;
    e.box = boxOf >= 0 && !pol(boxOf).members.empty() ? territory(boxOf)
                                                       : w_.districts[std::size_t(district)].box;
    h_.happenings.push_back(e);
}

// Per-district, per-border and per-cell state is sized here; palettes have 257 slots used 1..256.
// A freeSince_ of -1000000 makes every colour count as rested at the start.
void Sim::init() {
    const int n = int(w_.districts.size());
    owner_.assign(std::size_t(n), -1);
    pos_.assign(std::size_t(n), -1);
    dirty_.assign(std::size_t(n), 0);
    hasCity_.assign(std::size_t(n), 0);
    blank_ = n;
    edgeState_.assign(w_.borders.size(), 0);
    stamp_.assign(w_.borders.size(), 0);
    cellPal_.assign(w_.cells.size(), 0);
    paletteOwner_.assign(257, -1);
    freeSince_.assign(257, -1000000);
    h_.borderHist.resize(w_.borders.size());
    h_.cellHist.resize(w_.cells.size());

    // Fixed places: the unclaimed land (the click name of blank land), the seas, the lands.
    addPlace(PlaceKind::Unclaimed, 0);
    h_.continentName = names_.place(0);
    for (int s = 0; s < int(w_.seas.size()); ++s) {
        h_.seaNames.push_back(names_.place(w_.styleAt(w_.cells[std::size_t(w_.seas[std::size_t(s)].centreCell)].centre)));
        nameToken(addPlace(PlaceKind::Sea, s), 'i');
    }
    for (int l = 0; l < int(w_.lands.size()); ++l) {
        h_.landNames.push_back(names_.place(w_.lands[std::size_t(l)].style));
        nameToken(addPlace(PlaceKind::Land, l), 'i');
    }

    // The first polities: spread capitals grown in turns over the blank land.
    std::vector<Pt> pos;
    std::vector<int> continent;
    for (int d = 0; d < n; ++d) {
        pos.push_back(w_.districts[std::size_t(d)].centre);
        if (w_.districts[std::size_t(d)].mass == 0) continent.push_back(d);
    }
    // Capitals come only from districts of mass 0.
    const std::vector<int> capitals = spreadCentres(continent, pos, p_.initialPolities, rng_, 0.2);
    std::vector<int> assign(std::size_t(n), -1);
    std::vector<std::vector<int>> parts(capitals.size());
    std::vector<int> target(capitals.size());
    for (std::size_t k = 0; k < capitals.size(); ++k) {
        assign[std::size_t(capitals[k])] = int(k);
        parts[k].push_back(capitals[k]);
        target[k] = rng_.range(2, p_.initialMaxSize);
    }
    int owned = int(capitals.size());
    // Round-robin growth: each round, every part below its target takes one random unassigned
    // neighbour. It stops when no part grew or owned reaches initialOwned × n. A district next to
    // several members of a part appears several times in options, so it is likelier to be taken.
    for (bool progress = true; progress && owned < p_.initialOwned * n;) {
        progress = false;
        for (std::size_t k = 0; k < capitals.size(); ++k) {
            if (int(parts[k].size()) >= target[k]) continue;
            std::vector<int> options;
            for (int d : parts[k])
                for (int o : w_.districts[std::size_t(d)].neighbours)
                    if (assign[std::size_t(o)] < 0) options.push_back(o);
            if (options.empty()) continue;
            const int d = rng_.pick(options);
            assign[std::size_t(d)] = int(k);
            parts[k].push_back(d);
            ++owned;
            progress = true;
        }
    }
    // The parts become polities only here, so ownership and palettes start in one step.
    for (const auto &part : parts) create(part, -1);
}

// Gives p up to k districts of q (-1: blank land) next to p, one at a time, each the one most
// surrounded by p, so that territories stay compact. Never the district avoid.
std::vector<int> Sim::takeFrom(int p, int q, int k, int avoid) {
    std::vector<int> taken;
    while (int(taken.size()) < k) {
        std::vector<int> best;
        // Ties on the count of p-owned neighbours are collected without duplicates and one is
        // picked at random. The loop ends early once q has no district left next to p; giving q
        // its last district kills it.
        int bestScore = 0;
        for (int d : pol(p).members)
            for (int o : w_.districts[std::size_t(d)].neighbours) {
                if (ownerOf(o) != q || o == avoid) continue;
                int score = 0;
                for (int n : w_.districts[std::size_t(o)].neighbours) score += ownerOf(n) == p;
                if (score > bestScore) {
                    bestScore = score;
                    best.clear();
                }
                if (score == bestScore && std::find(best.begin(), best.end(), o) == best.end()) best.push_back(o);
            }
        if (best.empty()) break;
        const int d = rng_.pick(best);
        give(d, p);
        taken.push_back(d);
    }
    return taken;
}

// Takes districts of a random victim neighbour. k comes from range(1, 1 + min(5, members / 3));
// for example 9 members give an upper bound of 4. q is swallowed whole when it has at most k or at
// most 2 districts. Otherwise its capital is avoided, so q survives. Weight adds 10 + q's largest
// size when q ended.
bool Sim::conquer() {
    const int p = randomAlive();
    if (p < 0 || tooBig(p)) return false;
    std::vector<int> qs = neighbourPolities(p);
    qs.erase(std::remove_if(qs.begin(), qs.end(), [&](int q) { return !victim(q); }), qs.end());
    if (qs.empty()) return false;
    const int q = rng_.pick(qs);
    const int k = rng_.range(1, 1 + std::min(5, int(pol(p).members.size()) / 3));
    // Read before the transfer, since q may die during it.
    const int size = pol(q).maxSize;
    std::vector<int> taken;
    if (int(pol(q).members.size()) <= k || pol(q).members.size() <= 2) {
        taken = pol(q).members;
        for (int d : taken) give(d, p);
    } else {
        taken = takeFrom(p, q, k, pol(q).capital);
    }
    if (taken.empty()) return false;
    const bool ended = pol(q).death != 0;
    happen(HapKind::Conquest, p, q, -1, taken[0], int(taken.size()) + (ended ? 10 + size : 0), ended, p);
    return true;
}

// A random blank district picks a random owning neighbour, weighted by how many of its neighbours
// that owner holds. Before 19000, too-big polities are refused. takeFrom then takes the most
// surrounded blank districts next to p, which need not include b.
bool Sim::expand() {
    const int b = randomBlank();
    if (b < 0) return false;
    std::vector<int> owners;
    for (int o : w_.districts[std::size_t(b)].neighbours)
        if (ownerOf(o) >= 0) owners.push_back(ownerOf(o));
    if (owners.empty()) return false;
    const int p = rng_.pick(owners);
    if (tooBig(p) && now_ < 19000) return false;
    return !takeFrom(p, -1, rng_.range(1, 4), -1).empty();
}

// A district almost surrounded by one neighbour goes over to it.
bool Sim::rectify() {
    const int d = rng_.below(int(w_.districts.size()));
    const int owner = ownerOf(d);
    // Blank districts always qualify; an owned one only when its owner is a victim and it is not
    // the capital.
    if (owner >= 0 && (!victim(owner) || pol(owner).capital == d)) return false;
    const auto &near = w_.districts[std::size_t(d)].neighbours;
    for (int o : near) {
        const int r = ownerOf(o);
        if (r < 0 || r == owner || tooBig(r)) continue;
        int count = 0;
        for (int n : near) count += ownerOf(n) == r;
        // At least two and three quarters of the neighbours: for example 6 neighbours need 5,
        // since 4×5 = 20 ≥ 18 but 4×4 = 16 < 18.
        if (count >= 2 && 4 * count >= 3 * int(near.size())) {
            give(d, r);
            return true;
        }
    }
    return false;
}

bool Sim::split() {
    const int d0 = randomOwned();
    if (d0 < 0) return false;
    const int q = ownerOf(d0);
    // A victim with 8 or more districts; one not too big is refused half the time.
    if (!victim(q) || pol(q).members.size() < 8) return false;
    if (!tooBig(q) && rng_.chance(0.5)) return false;
    // The district farthest from the capital breaks away with its surroundings.
    std::map<int, int> depth{{pol(q).capital, 0}};
    std::deque<int> queue{pol(q).capital};
    int far = pol(q).capital;
    while (!queue.empty()) {
        const int d = queue.front();
        queue.pop_front();
        if (depth[d] > depth[far]) far = d;
        for (int o : w_.districts[std::size_t(d)].neighbours)
            if (ownerOf(o) == q && !depth.count(o)) {
                depth[o] = depth[d] + 1;
                queue.push_back(o);
            }
    }
    // A capital with no reachable own neighbour falls back to a random member. If that is the
    // capital itself, grow returns empty and the split fails.
    if (far == pol(q).capital) far = rng_.pick(pol(q).members);
    // For example 9 members with maxChunk 10 give most = 3. Growth avoids the capital, so q keeps
    // it and survives.
    const int most = std::min(p_.maxChunk, int(pol(q).members.size()) / 3);
    const std::vector<int> chunk = grow(far, rng_.range(std::min(3, most), most), q, pol(q).capital);
    if (chunk.empty()) return false;
    const int r = create(chunk, q);
    if (r < 0) return false;
    happen(HapKind::Split, -1, q, r, chunk[0], int(chunk.size()), false, r);
    return true;
}

bool Sim::unite() {
    const int p = randomAlive();
    // p must be older than this date, so a polity never unites in the tenth it was born.
    if (p < 0 || tooBig(p) || pol(p).birth >= now_) return false;
    std::vector<int> qs = neighbourPolities(p);
    qs.erase(std::remove_if(qs.begin(), qs.end(), [&](int q) { return !victim(q); }), qs.end());
    if (qs.empty()) return false;
    const int q = rng_.pick(qs);
    const int weight = pol(q).maxSize + 10;
    const int where = pol(q).capital;
    // Either p absorbs q whole, which kills q, or p and q merge into a new polity r with p's
    // capital first, which kills both. Absorption is forced when p is in the EU or the union would
    // exceed 24 districts, and otherwise chosen 60% of the time.
    if (pol(p).euDate != 0 || !victim(p) || pol(p).members.size() + pol(q).members.size() > 24 || rng_.chance(0.6)) {
        const std::vector<int> ds = pol(q).members;
        for (int d : ds) give(d, p);
        happen(HapKind::Union, p, q, -1, where, weight, true, p);
        return true;
    }
    std::vector<int> ds{pol(p).capital};
    for (int d : pol(p).members)
        if (d != pol(p).capital) ds.push_back(d);
    for (int d : pol(q).members) ds.push_back(d);
    const int r = create(ds, p);
    if (r < 0) return false;
    // p's maxSize survives its death, so the weight of a merger adds both largest sizes.
    happen(HapKind::Union, p, q, r, where, weight + pol(p).maxSize, true, r);
    return true;
}

bool Sim::newState() {
    const int b = randomBlank();
    if (b < 0) return false;
    // Chunk size comes from range(2, max(2, maxChunk / 2)), but grow may return fewer districts
    // when blank land runs out; a single district still makes a state.
    const std::vector<int> chunk = grow(b, rng_.range(2, std::max(2, p_.maxChunk / 2)), -1, -1);
    const int r = create(chunk, -1);
    if (r < 0) return false;
    happen(HapKind::NewState, -1, -1, r, chunk[0], int(chunk.size()), false, r);
    return true;
}

bool Sim::collapse() {
    const int d0 = randomOwned();
    if (d0 < 0) return false;
    const int q = ownerOf(d0);
    if (!victim(q)) return false;
    // Up to 6 districts: all become blank and the polity ends. Larger ones lose up to three edge
    // districts, each with a 50% chance; an edge district is one with a neighbour not held by q,
    // and the capital is kept. No event is recorded for that.
    if (pol(q).members.size() <= 6) {
        const int where = pol(q).capital;
        const std::vector<int> ds = pol(q).members;
        for (int d : ds) give(d, -1);
        happen(HapKind::End, -1, q, -1, where, pol(q).maxSize + 5, true, -1);
        return true;
    }
    int lost = 0;
    // Iterates a copy, since give rewrites members.
    for (int d : std::vector<int>(pol(q).members)) {
        if (lost >= 3 || d == pol(q).capital) continue;
        bool edge = false;
        for (int o : w_.districts[std::size_t(d)].neighbours) edge = edge || ownerOf(o) != q;
        if (edge && rng_.chance(0.5)) {
            give(d, -1);
            ++lost;
        }
    }
    return lost > 0;
}

bool Sim::becomes() {
    const int d0 = randomOwned();
    if (d0 < 0) return false;
    const int q = ownerOf(d0);
    // A victim at least 1000 tenths (a century) old is renamed by a successor over the same
    // districts. q dies when its last district passes, and r keeps at least q's admin.
    if (!victim(q) || now_ - pol(q).birth < 1000) return false;
    std::vector<int> ds{pol(q).capital};
    for (int d : pol(q).members)
        if (d != pol(q).capital) ds.push_back(d);
    const int r = create(ds, q);
    if (r < 0) return false;
    pol(r).admin = std::max(pol(r).admin, pol(q).admin);
    happen(HapKind::Becomes, -1, q, r, ds[0], pol(q).maxSize, true, r);
    return true;
}

bool Sim::reform() {
    const int d0 = randomOwned();
    if (d0 < 0) return false;
    Polity &x = pol(ownerOf(d0));
    // Admin ceiling by year: 1 before 1400, 2 before 1800, else 3.
    const int ceiling = year() < 1400 ? 1 : (year() < 1800 ? 2 : 3);
    if (x.admin >= ceiling) return false;
    ++x.admin;
    // Admin decides which inner borders show (see borderState), so every district is marked for
    // commit to recheck its borders.
    for (int d : x.members) markDirty(d);
    return true;
}

bool Sim::fame() {
    const int d0 = randomOwned();
    if (d0 < 0) return false;
    const int p = ownerOf(d0);
    Polity &x = pol(p);
    // Needs 3 or more districts, no fame still running, birth before this date and room for a
    // person.
    if (x.members.size() < 3 || x.fameUntil >= now_ || x.birth >= now_ ||
        int(h_.people.size()) >= p_.maxPeople)
        return false;
    Person ruler;
    ruler.style = x.style;
    ruler.given = names_.given(x.style);
    ruler.regnal = rng_.range(1, 6);
    ruler.polity = p;
    ruler.date1 = now_;
    ruler.date2 = std::min(kLastDate - 1, now_ + rng_.range(80, 350));
    h_.people.push_back(ruler);
    const int person = int(h_.people.size());
    // The colour's clicks name the ruler (minus the 1-based person number) until date2. The
    // restore at date2 + 1 applies only if the polity is then alive and still holds the colour.
    // date2 stays below kLastDate, so run reaches the restore date.
    clickToken(x.palette, now_, -person);
    x.fameUntil = ruler.date2;
    scheduled_[ruler.date2 + 1].push_back({p, x.palette});
    return true;
}

bool Sim::foundCity() {
    const int d = randomOwned();
    // At most one city per district and maxCities in all.
    if (d < 0 || hasCity_[std::size_t(d)] || int(h_.cities.size()) >= p_.maxCities) return false;
    const District &di = w_.districts[std::size_t(d)];
    const Cell &c = w_.cells[std::size_t(rng_.pick(di.cells))];
    City city;
    // Placed within ±0.12 of the cell size around a random cell of the district.
    city.pos = {c.centre.x + int(rng_.real(-0.12, 0.12) * w_.cs), c.centre.y + int(rng_.real(-0.12, 0.12) * w_.cs)};
    city.scaled = rng_.chance(0.2);
    city.date1 = now_;
    // 6% of cities end, at most at kLastDate - 10; the rest stand to kPresent.
    city.date2 = rng_.chance(0.06) ? std::min(kLastDate - 10, now_ + rng_.range(150, 3000)) : kPresent;
    city.style = w_.styleAt(city.pos);
    city.base = names_.city(city.style);
    city.district = d;
    hasCity_[std::size_t(d)] = 1;
    h_.cities.push_back(city);
    Happening e;
    e.date = now_;
    e.kind = HapKind::City;
    e.actor = ownerOf(d);
    // Built by hand rather than through happen because it carries the city index.
    e.city = int(h_.cities.size()) - 1;
    e.district = d;
    e.weight = 1;
    e.box = di.box;
    h_.happenings.push_back(e);
    return true;
}

void Sim::joinEU(int count) {
    std::vector<std::pair<double, int>> options;
    for (int p = 0; p < int(h_.polities.size()); ++p) {
        const Polity &x = pol(p);
        if (x.death != 0 || x.euDate != 0 || x.members.size() < 3 || x.birth >= now_) continue;
        // Alive non-members with 3 or more districts, born before this date, qualify. Western
        // capitals score higher, noise adds up to 6000 and each EU neighbour adds 8000. Equal
        // scores fall back to the lower index, so the order is fixed.
        double score = -w_.districts[std::size_t(x.capital)].centre.x + rng_.real(0, 6000);
        for (int q : neighbourPolities(p))
            if (pol(q).euDate != 0) score += 8000;
        options.push_back({score, p});
    }
    std::sort(options.begin(), options.end(), [](const auto &a, const auto &b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    for (int k = 0; k < count && k < int(options.size()); ++k) {
        const int p = options[std::size_t(k)].second;
        pol(p).euDate = now_;
        h_.euJoins.push_back({pol(p).palette, now_});
        happen(HapKind::EUJoin, p, -1, -1, pol(p).capital, 20 + int(pol(p).members.size()), false, p);
    }
}

// Late in the history every blank district is claimed: by new states where there is room and a
// colour, else by the nearest polity.
void Sim::sweep() {
    for (int d = 0; d < int(w_.districts.size()); ++d) {
        if (ownerOf(d) >= 0) continue;
        // Gives a new state of up to maxChunk blank districts when at least two are joined and a
        // colour is free. Otherwise the whole chunk, possibly one district, goes to the owner of
        // the district whose centre is nearest; that scan runs over every district. Districts
        // claimed here are skipped later in the loop.
        const std::vector<int> chunk = grow(d, p_.maxChunk, -1, -1);
        if (chunk.size() >= 2) {
            const int r = create(chunk, -1);
            if (r >= 0) {
                happen(HapKind::NewState, -1, -1, r, chunk[0], int(chunk.size()), false, r);
                continue;
            }
        }
        int best = -1;
        double bestD = std::numeric_limits<double>::max();
        const Pt c = w_.districts[std::size_t(d)].centre;
        for (int o = 0; o < int(w_.districts.size()); ++o) {
            if (ownerOf(o) < 0) continue;
            const Pt q = w_.districts[std::size_t(o)].centre;
            const double dd = std::hypot(double(q.x - c.x), double(q.y - c.y));
            if (dd < bestD) {
                bestD = dd;
                best = ownerOf(o);
            }
        }
        if (best >= 0)
            for (int x : chunk) give(x, best);
    }
}

// Picks one event by weight; the order of weights matches the switch cases.
void Sim::randomEvent() {
    const int y = year();
    const int alive = [&] {
        int k = 0;
        for (const Polity &x : h_.polities) k += x.death == 0;
        return k;
    }();
    // Expand weight example: in year 1600 with 5% blank, 5.0 × min(1, 0.5) gives 2.5.
    const double blankShare = double(blank_) / double(w_.districts.size());
    double weights[11] = {
        y < 1950 ? 5.0 : 0.8,                                   // conquer
        blank_ > 0 ? (y < 1500 ? 3.0 : 5.0) * std::min(1.0, blankShare * 10) + (y > 1850 ? 4 : 0) : 0, // expand
        alive < p_.maxAlive ? 0.8 + (y > 1900 ? 1.0 : 0.0) : 0.0, // split
        alive > p_.minAlive ? 0.8 : 0.0,                        // unite
        blank_ > 0 && alive < p_.maxAlive ? 0.6 : 0.0,          // new state
        y < 1700 ? 0.6 : (y < 1900 ? 0.15 : 0.0),               // collapse
        0.15,                                                   // becomes
        y < 1400 ? 0.3 : (y < 1800 ? 0.8 : 1.5),                // reform
        0.6,                                                    // fame
        y < 1950 ? 2.0 : 0.5,                                   // rectify
        0.0};
    if (alive < p_.minAlive) {
        weights[2] *= 3;
        weights[4] *= 3;
    }
    // Near maxAlive, splits and new states stop and conquests and unions double.
    if (alive > p_.maxAlive - 10) {
        weights[0] *= 2;
        weights[3] *= 2;
        weights[2] = weights[4] = 0;
    }
    double total = 0;
    for (double x : weights) total += x;
    double r = rng_.real() * total;
    int kind = 0;
    while (kind < 10 && r >= weights[kind]) r -= weights[kind++];
    switch (kind) {
    case 0: conquer(); break;
    case 1: expand(); break;
    case 2: split(); break;
    case 3: unite(); break;
    case 4: newState(); break;
    case 5: collapse(); break;
    case 6: becomes(); break;
    case 7: reform(); break;
    case 8: fame(); break;
    default: rectify(); break;
    }
}

// 2 between different owners (including owned against blank), 0 inside blank land, 1 for an inner
// border whose level is at most the owner's admin.
int Sim::borderState(int b) const {
    const BorderEdge &e = w_.borders[std::size_t(b)];
    const int oa = ownerOf(e.da), ob = ownerOf(e.db);
    if (oa != ob) return 2;
    if (oa < 0) return 0;
    return e.level <= h_.polities[std::size_t(oa)].admin ? 1 : 0;
}

// Ends a tenth: every border and cell whose state changed gets one token of this date.
void Sim::commit() {
    std::vector<std::pair<int, int>> changed;
    for (;;) {
        // A fresh stamp marks a border once per pass, even when both of its districts are dirty.
        ++stampNo_;
        changed.clear();
        int added = 0;
        for (int d : dirtyList_)
            for (int b : w_.districts[std::size_t(d)].borders) {
                if (stamp_[std::size_t(b)] == stampNo_) continue;
                stamp_[std::size_t(b)] = stampNo_;
                const int s = borderState(b);
                if (s == edgeState_[std::size_t(b)]) continue;
                changed.push_back({b, s});
                // Counts only borders that turn on, from state 0 to shown.
                added += (s > 0 && edgeState_[std::size_t(b)] == 0);
            }
        // A step may take in every border that appears before it lets go of those that end, and
        // a step back the other way round: either way the map holds the borders of before and
        // the new ones at once, which must stay within the limit.
        if (activeBorders_ + added <= p_.borderCap) {
            if (activeBorders_ + added > h_.maxActiveBorders) {
                h_.maxActiveBorders = activeBorders_ + added;
                h_.maxActiveBordersDate = now_;
            }
            break;
        }
        // Too many borders: the polity with the most inner borders shows fewer.
        int pick = -1;
        // Lowering admin of the living polity with the most members × admin hides some inner
        // borders; its districts are marked and the pass repeats. Each pass lowers one admin by
        // one, so the loop ends, by the throw when no living polity has admin left.
        long best = 0;
        for (int p = 0; p < int(h_.polities.size()); ++p) {
            const Polity &x = pol(p);
            const long v = long(x.members.size()) * x.admin;
            if (x.death == 0 && v > best) {
                best = v;
                pick = p;
            }
        }
        if (pick < 0) throw std::runtime_error("atlasgen: active borders above the limit");
        --pol(pick).admin;
        for (int d : pol(pick).members) markDirty(d);
    }
    for (const auto &[b, s] : changed) {
        const int old = edgeState_[std::size_t(b)];
        h_.borderHist[std::size_t(b)].push_back({now_, borderLetter(old, s)});
        activeBorders_ += (s > 0) - (old > 0);
        edgeState_[std::size_t(b)] = std::uint8_t(s);
    }
    for (int d : dirtyList_) {
        const int p = ownerOf(d);
        // Cells of blank districts take palette 0; activePoints_ counts cells with a colour.
        const int palette = p >= 0 ? pol(p).palette : 0;
        for (int c : w_.districts[std::size_t(d)].cells) {
            if (cellPal_[std::size_t(c)] == palette) continue;
            activePoints_ += (palette > 0) - (cellPal_[std::size_t(c)] > 0);
            cellPal_[std::size_t(c)] = palette;
            h_.cellHist[std::size_t(c)].push_back({now_, palette});
        }
        dirty_[std::size_t(d)] = 0;
    }
    dirtyList_.clear();
    if (activePoints_ > h_.maxActivePoints) {
        h_.maxActivePoints = activePoints_;
        h_.maxActivePointsDate = now_;
    }
}

History Sim::run() {
    init();
    // Ancient cities, standing before the first date.
    {
        // Ancient cities go to distinct districts, chosen by a shuffle.
        std::vector<int> ds;
        for (int d = 0; d < int(w_.districts.size()); ++d) ds.push_back(d);
        rng_.shuffle(ds);
        for (int k = 0; k < p_.ancientCities && k < int(ds.size()) && k < p_.maxCities; ++k) {
            const int d = ds[std::size_t(k)];
            const Cell &c = w_.cells[std::size_t(w_.districts[std::size_t(d)].cells[0])];
            City city;
            city.pos = {c.centre.x + int(rng_.real(-0.12, 0.12) * w_.cs), c.centre.y + int(rng_.real(-0.12, 0.12) * w_.cs)};
            city.scaled = rng_.chance(0.2);
            city.date1 = rng_.range(5000, 9990);
            city.date2 = rng_.chance(0.08) ? rng_.range(10100, 19500) : kPresent;
            city.style = w_.styleAt(city.pos);
            city.base = names_.city(city.style);
            city.district = d;
            hasCity_[std::size_t(d)] = 1;
            h_.cities.push_back(city);
        }
    }
    // The first commit records the initial polities at kFirstDate.
    commit();
    for (int k = 1; k <= 256; ++k)
        if (h_.clickHist[std::size_t(k)].empty()) clickToken(k, kFirstDate, 1);

    const std::map<int, int> euRounds = {{19580, 6}, {19730, 3}, {19810, 1}, {19860, 2}, {19950, 3}};
    // Gaps are drawn from range(1, 2 × meanGap - 1), centred on meanGap.
    auto gap = [&] { return rng_.range(1, 2 * p_.meanGap - 1); };
    int nextRandom = now_ + gap();
    bool snapped = false;
    for (;;) {
        int t = nextRandom;
        if (!scheduled_.empty()) t = std::min(t, scheduled_.begin()->first);
        // euRounds is sorted, so the first date after now_ is the next round.
        for (const auto &[date, count] : euRounds)
            if (date > now_) {
                t = std::min(t, date);
                break;
            }
        if (t > kLastDate) break;
        // Taken before the first date past kDefaultDate is processed, so it holds the map as at
        // kDefaultDate. For example, with dates 18300 and 18320 it shows 18300.
        if (!snapped && t > kDefaultDate) {
            h_.paletteAtDefaultDate = cellPal_;
            snapped = true;
        }
        now_ = t;
        ++h_.eventDates;
        if (auto it = scheduled_.find(t); it != scheduled_.end()) {
            for (const Restore &r : it->second)
                if (pol(r.polity).death == 0 && paletteOwner_[std::size_t(r.palette)] == r.polity)
                    clickToken(r.palette, now_, pol(r.polity).clickPlace);
            scheduled_.erase(it);
        }
        if (auto it = euRounds.find(t); it != euRounds.end()) joinEU(it->second);
        if (t == nextRandom) {
            const int events = rng_.range(1, p_.eventsPerDate);
            for (int k = 0; k < events; ++k) randomEvent();
            if (rng_.chance(p_.cityRate)) foundCity();
            nextRandom = t + gap();
        }
        // From 19900 every date sweeps blank land, so any district left blank by an event is
        // claimed again before that date's commit.
        if (now_ >= 19900) sweep();
        commit();
    }
    if (!snapped) h_.paletteAtDefaultDate = cellPal_;
    h_.paletteAtEnd = cellPal_;
    // Flags every colour that ever joined, even if its polity has since died.
    for (const auto &[palette, date] : h_.euJoins) h_.euAtEnd[std::size_t(palette)] = true;
    return std::move(h_);
}

} // namespace

// Runs one simulation; the world, parameters and palette are read by reference during the run
// only.
History simulate(const World &world, const SimParams &params, const std::array<Rgb, 257> &palette,
                 NameGen &names, Rng &rng) {
    Sim sim(world, params, palette, names, rng);
    return sim.run();
}

} // namespace atlasgen
