#pragma once

#include "runtime/graphics/Color.h"
#include "runtime/graphics/Tier.h"

#ifdef VELLUMERE_X86_VECTORS
#include <immintrin.h>
#endif

namespace runtime {

/// The four channels of a pixel, each in 16 bits, blue lowest: as they lie in the lanes of a vector
/// once unpacked.
constexpr std::uint64_t channelLanes(Pixel pixel) {
    return (pixel & 0xFFULL) | (pixel >> 8 & 0xFFULL) << 16 | (pixel >> 16 & 0xFFULL) << 32 |
           (pixel >> 24 & 0xFFULL) << 48;
}

#ifdef VELLUMERE_X86_VECTORS
/// The sums that the vector tiers share, each on 16-bit lanes of channels.
namespace lanes {

/// Rounding a product of two channels, p, to p / 255: the high half of (p + 128) × 257, which is
/// the ((p + 128) + ((p + 128) >> 8)) >> 8 of `scalePixel` in one step instead of three.
constexpr short HALF = 0x80;
constexpr short BY_255 = 257;

/// Each lane times the one of `factors` / 255, rounded, like `scalePixel`.
inline __m128i scaled(__m128i channels, __m128i factors) {
    const __m128i product = _mm_add_epi16(_mm_mullo_epi16(channels, factors), _mm_set1_epi16(HALF));
    return _mm_mulhi_epu16(product, _mm_set1_epi16(BY_255));
}
[[gnu::target("avx2")]] inline __m256i scaled(__m256i channels, __m256i factors) {
    const __m256i product =
        _mm256_add_epi16(_mm256_mullo_epi16(channels, factors), _mm256_set1_epi16(HALF));
    return _mm256_mulhi_epu16(product, _mm256_set1_epi16(BY_255));
}

} // namespace lanes
#endif

} // namespace runtime
