#include "geometry.h"

#include "store/text.h"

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
    bool valid = false;
    std::string text;
    std::vector<T> items;
};

template <typename T, typename Parse>
const std::vector<T> &cachedRead(std::vector<Cached<T>> &cache, Integer index,
                                 const std::string &text, Integer capacity, Parse parse) {
    if (cache.empty()) cache.resize(std::size_t(capacity) + 1);
    Cached<T> &c = cache.at(std::size_t(index));
    if (!c.valid || c.text != text) {
        c.items.clear();
        parse(text, c.items);
        c.text = text;
        c.valid = true;
    }
    return c.items;
}

std::vector<Cached<MapPoint>> geographyCache, borderCache;
std::vector<Cached<FillSeed>> seedCache;
std::vector<Cached<WaterSeed>> waterCache;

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
    forEachPiece(text, ' ', [&](std::string_view piece) { out.push_back(readPoint(piece)); });
}

void readSeeds(std::string_view text, std::vector<FillSeed> &out) {
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return;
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

const std::vector<MapPoint> &polylineOf(PolylineSource source, Integer index,
                                        const std::string &text) {
    if (source == PolylineSource::geography)
        return cachedRead(geographyCache, index, text, kMaxGeo, readPolyline);
    return cachedRead(borderCache, index, text, kMaxBorderId, readPolyline);
}

const std::vector<FillSeed> &seedsOf(Integer id, const std::string &text) {
    return cachedRead(seedCache, id, text, kMaxRegionId, readSeeds);
}

const std::vector<WaterSeed> &waterSeedOf(Integer id, const std::string &text) {
    return cachedRead(waterCache, id, text, kMaxWaterId, readWaterSeed);
}

void clearGeometryCache() {
    waterCache.clear();
    geographyCache.clear();
    borderCache.clear();
    seedCache.clear();
}

} // namespace varn2a
