#pragma once

#include "runtime/loop/Random.h"

#include <iterator>

namespace test {

/// Choices that a seed decides.
class Dice : public runtime::Random {
public:
    using Random::Random;

    int below(std::size_t limit) { return static_cast<int>(next() * static_cast<double>(limit)); }
    bool oneIn(int count) { return below(count) == 0; }
    /// There must be something to choose from.
    auto oneOf(const auto& choices) { return *(std::begin(choices) + below(std::size(choices))); }
};

} // namespace test
