#include "geometry.h"

#include "store/text.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace varn2a {

namespace {

// intval, with a quick path for the plain form: an optional "-" and up to 18 digits.
Integer readInt(std::string_view s) {
    std::size_t i = 0;
    const bool neg = !s.empty() && s[0] == '-';
    if (neg) i = 1;
    if (s.size() > i && s.size() - i <= 18) {
        Integer v = 0;
        std::size_t k = i;
        for (; k < s.size(); ++k) {
            const unsigned d = unsigned(s[k]) - unsigned('0');
            if (d > 9) break;
            v = v * 10 + Integer(d);
        }
        if (k == s.size()) return neg ? -v : v;
    }
    return intval(s);
}

template <typename T> struct Cached {
    std::uint32_t parsedIn = 0; // the cache's generation when the items were parsed; 0 never
    std::vector<T> items;
};

// The seed box of a region with the generation it was worked out in (0 never).
struct BoxEntry {
    SeedBox box;
    std::uint32_t madeIn = 0;
};

// The parsed entries of one text array. Each write to the array starts a new generation, and an
// entry parsed in an older one is parsed again on its next read; within a generation an entry is
// handed out without reading its text.
template <typename T> struct Cache {
    std::vector<Cached<T>> entries;
    std::vector<BoxEntry> boxes; // the seed cache's only: one a region, kept apart to stay small
    std::uint64_t writesSeen = 0;
    std::uint32_t generation = 0;

    void follow(const CheckedArray<std::string> &texts) {
        if (generation != 0 && texts.writeCount() == writesSeen) return;
        writesSeen = texts.writeCount();
        if (++generation == 0) { // wrapped: no entry may look current
            for (Cached<T> &c : entries) c.parsedIn = 0;
            for (BoxEntry &b : boxes) b.madeIn = 0;
            generation = 1;
        }
    }
};

// Entry index of texts, parsed.
template <typename T, typename Parse>
const std::vector<T> &cachedRead(Cache<T> &cache, const CheckedArray<std::string> &texts,
                                 Integer index, Parse parse) {
    const std::string &text = texts[index];
    cache.follow(texts);
    if (cache.entries.empty()) cache.entries.resize(std::size_t(texts.capacity()) + 1);
    Cached<T> &c = cache.entries[std::size_t(index)];
    if (c.parsedIn != cache.generation) {
        c.items.clear();
        parse(text, c.items);
        c.parsedIn = cache.generation;
    }
    return c.items;
}

Cache<MapPoint> geographyCache, borderCache;
Cache<FillSeed> seedCache;
Cache<WaterSeed> waterCache;

// The number of pieces that splitting at sep gives.
std::size_t pieceCount(std::string_view text, char sep) {
    return std::size_t(std::count(text.begin(), text.end(), sep)) + 1;
}

// The first three integers of a text split at ",", missing ones 0.
void readTriple(std::string_view text, Integer (&v)[3]) {
    int k = 0;
    forEachPiece(text, ',', [&](std::string_view part) {
        if (k < 3) v[k++] = readInt(part);
    });
}

} // namespace

MapPoint readPoint(std::string_view piece) {
    const std::size_t comma = piece.find(',');
    if (comma == std::string_view::npos) return {readInt(piece), 0};
    return {readInt(piece.substr(0, comma)), readInt(piece.substr(comma + 1))};
}

void readPolyline(std::string_view text, std::vector<MapPoint> &out) {
    out.reserve(out.size() + pieceCount(text, ' '));
    forEachPiece(text, ' ', [&](std::string_view piece) { out.push_back(readPoint(piece)); });
}

void readSeeds(std::string_view text, std::vector<FillSeed> &out) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return;
    out.reserve(out.size() + pieceCount(text.substr(colon + 1), ' '));
    forEachPiece(text.substr(colon + 1), ' ', [&](std::string_view piece) {
        Integer v[3] = {0, 0, 0};
        readTriple(piece, v);
        out.push_back({v[0], v[1], v[2]});
    });
}

void readWaterSeed(std::string_view text, std::vector<WaterSeed> &out) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return;
    Integer v[3] = {0, 0, 0};
    readTriple(text.substr(colon + 1), v);
    out.push_back({v[0], v[1], v[2]});
}

namespace {
// Two stages a few regions apart: first the entry, then (the entry being near by then) its seeds.
template <typename T> void prefetchEntry(const Cache<T> &cache, Integer index) {
    if (index < 0 || std::size_t(index) >= cache.entries.size()) return;
    __builtin_prefetch(&cache.entries[std::size_t(index)]);
}
template <typename T> void prefetchItems(const Cache<T> &cache, Integer index) {
    if (index < 0 || std::size_t(index) >= cache.entries.size()) return;
    const Cached<T> &c = cache.entries[std::size_t(index)];
    if (!c.items.empty()) __builtin_prefetch(c.items.data());
}
} // namespace

void prefetchSeeds(Integer id, bool entryOnly) {
    if (entryOnly) prefetchEntry(seedCache, id);
    else prefetchItems(seedCache, id);
}

void prefetchBorder(Integer id, bool entryOnly) {
    if (entryOnly) prefetchEntry(borderCache, id);
    else prefetchItems(borderCache, id);
}

void prefetchWaterSeed(Integer id, bool entryOnly) {
    if (entryOnly) prefetchEntry(waterCache, id);
    else prefetchItems(waterCache, id);
}

const std::vector<MapPoint> &polylineOf(PolylineSource source, Integer index) {
    if (source == PolylineSource::geography)
        return cachedRead(geographyCache, geodata, index, readPolyline);
    return cachedRead(borderCache, bdrdata, index, readPolyline);
}

const std::vector<FillSeed> &seedsOf(Integer id) {
    return cachedRead(seedCache, ptinfo, id, readSeeds);
}

namespace {
SeedBox boxAround(const std::vector<FillSeed> &seeds) {
    SeedBox b;
    if (seeds.empty()) return b;
    Integer x1 = seeds[0].x, y1 = seeds[0].y, x2 = x1, y2 = y1;
    for (const FillSeed &f : seeds) {
        x1 = std::min(x1, f.x);
        y1 = std::min(y1, f.y);
        x2 = std::max(x2, f.x);
        y2 = std::max(y2, f.y);
    }
    constexpr Integer lo = INT32_MIN, hi = INT32_MAX;
    if (x1 < lo || y1 < lo || x2 > hi || y2 > hi) {
        b.kind = SeedBox::unknown;
        return b;
    }
    b = {std::int32_t(x1), std::int32_t(y1), std::int32_t(x2), std::int32_t(y2), SeedBox::bounded};
    return b;
}
} // namespace

SeedBox seedBoxOf(Integer id) {
    if (!ptinfo.inRange(id)) return boxAround(seedsOf(id)); // which fails as the array does
    seedCache.follow(ptinfo);
    if (seedCache.boxes.empty()) seedCache.boxes.resize(std::size_t(ptinfo.capacity()) + 1);
    BoxEntry &e = seedCache.boxes[std::size_t(id)];
    if (e.madeIn != seedCache.generation) {
        e.box = boxAround(seedsOf(id));
        e.madeIn = seedCache.generation;
    }
    return e.box;
}

void prefetchSeedBox(Integer id) {
    if (id < 0 || std::size_t(id) >= seedCache.boxes.size()) return;
    __builtin_prefetch(&seedCache.boxes[std::size_t(id)]);
}

const std::vector<WaterSeed> &waterSeedOf(Integer id) {
    return cachedRead(waterCache, wtinfo, id, readWaterSeed);
}

} // namespace varn2a
