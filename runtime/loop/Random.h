#pragma once

#include <cstdint>

namespace runtime {

/// A random source that gives the same numbers for the same seed on every machine (SplitMix64).
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state(seed) {}

    /// Uniform in [0, 1).
    double next();
    /// Uniform in [low, high).
    double between(double low, double high) { return low + next() * (high - low); }

private:
    std::uint64_t state;
};

} // namespace runtime
