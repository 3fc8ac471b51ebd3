#pragma once

#include <span>

// What the build can compile vectors for: x86-64, whose every processor has SSE2, by a compiler
// that compiles a function for wider vectors on its own. Every other build has the plain tier
// alone.
#if defined(__x86_64__) && defined(__GNUC__)
#define VELLUMERE_X86_VECTORS 1
#endif

namespace runtime {

/// The ways of running the loops that paint pixels. Each gives the very same pixels: a tier is
/// only a speed.
enum class Tier {
    Plain, ///< One pixel at a time.
    Sse2,  ///< The four channels of a pixel at once, in 128-bit vectors.
    Avx2,  ///< Eight pixels at once, in 256-bit vectors, gathered by the processor.
};

/// The tier that the loops take: the best that the processor runs, chosen once, unless another is
/// forced. Read once a call, outside the inner loops.
Tier tier();

/// The tiers that this processor runs, the plain one first.
std::span<const Tier> runnableTiers();

/// Makes the loops take `chosen` from now on, if the processor runs it, for tests that compare the
/// tiers; not while pixels are being painted.
void forceTier(Tier chosen);

const char* nameOf(Tier tier);

} // namespace runtime
