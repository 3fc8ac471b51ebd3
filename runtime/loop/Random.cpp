/*
 * Steps a 64-bit state, mixes a copy of it and keeps 53 bits, so the result stays below 1.
 */
#include "runtime/loop/Random.h"

namespace runtime {

double Random::next() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    bits ^= bits >> 31;
    return static_cast<double>(bits >> 11) * 0x1p-53;
}

} // namespace runtime
