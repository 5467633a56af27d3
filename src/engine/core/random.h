// Seeded random numbers that are the same on every machine.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

#include "engine/core/service.h"

namespace qv {

/// One stream of numbers. Art and visual effects keep a stream of their own, so that they never disturb the rules'.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t bits() {
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ z >> 30) * 0xbf58476d1ce4e5b9;
        z = (z ^ z >> 27) * 0x94d049bb133111eb;
        return z ^ z >> 31;
    }
    /// From 0 up to but not including 1.
    float unit() { return static_cast<float>(bits() >> 40) / (1 << 24); }
    float between(float low, float high) { return low + (high - low) * unit(); }
    /// From 0 up to but not including `count`; 0 when `count` is not positive.
    int below(int count) { return count > 0 ? static_cast<int>(bits() % static_cast<unsigned>(count)) : 0; }
    bool chance(float probability) { return unit() < probability; }

    /// One item of a list that is not empty.
    decltype(auto) pick(auto& items) { return items[below(static_cast<int>(std::size(items)))]; }
    void shuffle(auto& items) {
        for (int left = static_cast<int>(std::size(items)); left > 1; --left)
            std::swap(items[left - 1], items[below(left)]);
    }

private:
    std::uint64_t state_;
};

/// The stream that the game's rules draw from.
class RandomSource : public Random, public Service<RandomSource> {
public:
    using Random::Random;
};

inline Random& rng() {
    return RandomSource::current();
}

}  // namespace qv
