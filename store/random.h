// The random generator of the atlas: integers drawn from a closed range.
#pragma once

#include <cstdint>
#include <random>

namespace varn2a {

class RandomGenerator {
public:
    // Unseeded by the program: every run draws differently.
    RandomGenerator() : engine_(std::random_device{}()) {}
    explicit RandomGenerator(std::uint64_t seed) : engine_(seed) {}
    virtual ~RandomGenerator() = default;

    // An integer from lo to hi, both included.
    virtual std::int64_t inRange(std::int64_t lo, std::int64_t hi) {
        return std::uniform_int_distribution<std::int64_t>(lo, hi)(engine_);
    }

private:
    std::mt19937_64 engine_;
};

} // namespace varn2a
