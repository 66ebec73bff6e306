// The generator's own random numbers: a SplitMix64 stream with the few draws the generator needs,
// so that a seed gives the same atlas on every platform and library version.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace atlasgen {

class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    // An independent stream of the same seed, named: changing how one part of the generator draws
    // leaves the other parts as they were.
    Rng(std::uint64_t seed, std::string_view stream) : state_(seed ^ hashText(stream)) { next(); }

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0..n-1 (0 when n <= 1).
    int below(int n) { return n <= 1 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    // lo..hi, both included.
    int range(int lo, int hi) { return hi <= lo ? lo : lo + below(hi - lo + 1); }
    // [0, 1)
    double real() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
    double real(double lo, double hi) { return lo + (hi - lo) * real(); }
    bool chance(double p) { return real() < p; }

    template <typename T> const T &pick(const std::vector<T> &v) { return v[below(int(v.size()))]; }
    template <typename T> void shuffle(std::vector<T> &v) {
        for (int i = int(v.size()) - 1; i > 0; --i) std::swap(v[i], v[below(i + 1)]);
    }

    static std::uint64_t hashText(std::string_view s) {
        std::uint64_t h = 0xCBF29CE484222325ull;
        for (char c : s) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3ull;
        return h;
    }

private:
    std::uint64_t state_;
};

} // namespace atlasgen
