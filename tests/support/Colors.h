#pragma once

#include "runtime/base/Geometry.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace runtime {

// NOLINTNEXTLINE(readability-identifier-naming): the test framework looks for this name.
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.width << " x " << rect.height << " at " << rect.x << ", " << rect.y;
}

} // namespace runtime

namespace test {

/// Whether red, green and blue are each within the tolerance, which allows for rounding in a blend.
inline testing::AssertionResult isNear(std::uint32_t color, std::uint32_t expected,
                                       int tolerance = 1) {
    for (const int shift : {0, 8, 16}) {
        const auto channel = [shift](std::uint32_t rgb) {
            return static_cast<int>(rgb >> shift & 0xFF);
        };
        if (std::abs(channel(color) - channel(expected)) > tolerance)
            return testing::AssertionFailure()
                   << (testing::Message() << "it is " << std::hex << color);
    }
    return testing::AssertionSuccess();
}

} // namespace test
