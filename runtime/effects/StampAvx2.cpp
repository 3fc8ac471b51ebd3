// The stamp's samples laid eight pixels at a time, for processors with the wider vectors, the
// nearest ones gathered by the processor. Each lane's sums are those of the SSE2 tier, to the bit.

#include "runtime/effects/StampKernels.h"
#include "runtime/graphics/Lanes.h"

#ifdef VELLUMERE_X86_VECTORS

namespace runtime::stamping {
namespace {

using Lanes = __m256i;

[[gnu::target("avx2")]] inline Lanes repeated(std::uint32_t value) {
    return _mm256_set1_epi16(static_cast<short>(value));
}
[[gnu::target("avx2")]] inline Lanes alphas(Lanes lanes) {
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(lanes, 0xFF), 0xFF);
}
/// The factors of every channel of every pixel, for `lanes::scaled`.
[[gnu::target("avx2")]] inline Lanes factorLanes(Pixel factors) {
    return _mm256_set1_epi64x(static_cast<long long>(channelLanes(factors)));
}
/// The channels of the eight pixels times those of `factors`.
[[gnu::target("avx2")]] inline Lanes tinted(Lanes top, Lanes factors) {
    const Lanes zero = _mm256_setzero_si256();
    return _mm256_packus_epi16(lanes::scaled(_mm256_unpacklo_epi8(top, zero), factors),
                               lanes::scaled(_mm256_unpackhi_epi8(top, zero), factors));
}
[[gnu::target("avx2")]] inline Lanes over(Lanes top, Lanes bottom) {
    const Lanes zero = _mm256_setzero_si256();
    const Lanes full = repeated(0xFF);
    const Lanes low =
        lanes::scaled(_mm256_unpacklo_epi8(bottom, zero),
                      _mm256_xor_si256(alphas(_mm256_unpacklo_epi8(top, zero)), full));
    const Lanes high =
        lanes::scaled(_mm256_unpackhi_epi8(bottom, zero),
                      _mm256_xor_si256(alphas(_mm256_unpackhi_epi8(top, zero)), full));
    return _mm256_add_epi32(top, _mm256_packus_epi16(low, high));
}

/// Lays runs of nearest samples. The last few pixels of a row are masked, so that nothing past it
/// is read or written.
template <bool TINTED>
[[gnu::target("avx2")]] void layNearest(const StampImage::Reduction& image,
                                        std::span<const Run> runs, int acrossStep, int downStep,
                                        Pixel factors) {
    using Reduction = StampImage::Reduction;
    const int stride = image.width + 2 * Reduction::BORDER;
    const auto* origin =
        reinterpret_cast<const int*>(&image.pixels[Reduction::BORDER * (stride + 1)]);
    const Lanes steps = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const Lanes across = _mm256_mullo_epi32(steps, _mm256_set1_epi32(acrossStep));
    const Lanes down = _mm256_mullo_epi32(steps, _mm256_set1_epi32(downStep));
    const Lanes rows = _mm256_set1_epi32(stride);
    const Lanes channels = factorLanes(factors);
    for (const Run& run : runs) {
        Pixel* const row = run.row;
        const int last = run.last;
        for (int x = run.x, u = run.u, v = run.v; x < last;
             x += 8, u += 8 * acrossStep, v += 8 * downStep) {
            const Lanes columns =
                _mm256_srai_epi32(_mm256_add_epi32(_mm256_set1_epi32(u), across), 16);
            const Lanes lines = _mm256_srai_epi32(_mm256_add_epi32(_mm256_set1_epi32(v), down), 16);
            const Lanes at = _mm256_add_epi32(_mm256_mullo_epi32(lines, rows), columns);
            const Lanes inRow = _mm256_cmpgt_epi32(_mm256_set1_epi32(last - x), steps);
            Lanes top = _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), origin, at, inRow, 4);
            // Most of a particle's square is clear.
            if (_mm256_testz_si256(top, top))
                continue;
            if constexpr (TINTED)
                top = tinted(top, channels);
            auto* const under = reinterpret_cast<int*>(row + x);
            _mm256_maskstore_epi32(under, inRow, over(top, _mm256_maskload_epi32(under, inRow)));
        }
    }
}

/// Sixteen-bit lanes for the channels of the pixels of `unpacklo_epi8` and of `unpackhi_epi8`.
struct Halves {
    Lanes low;
    Lanes high;
};
[[gnu::target("avx2")]] inline Halves unpacked(Lanes pixels) {
    const Lanes zero = _mm256_setzero_si256();
    return {_mm256_unpacklo_epi8(pixels, zero), _mm256_unpackhi_epi8(pixels, zero)};
}
/// Each pixel's share in the lanes of its channels, from one share of 0 to 256 in each 32-bit lane.
[[gnu::target("avx2")]] inline Halves sharesOf(Lanes share) {
    const Lanes twice = _mm256_or_si256(share, _mm256_slli_epi32(share, 16));
    return {_mm256_unpacklo_epi32(twice, twice), _mm256_unpackhi_epi32(twice, twice)};
}
/// `first` × (256 - `share`) + `second` × `share`, / 256, as `mixed` does.
[[gnu::target("avx2")]] inline Lanes mixed(Lanes first, Lanes second, Lanes share) {
    const Lanes rest = _mm256_sub_epi16(repeated(256), share);
    return _mm256_srli_epi16(
        _mm256_add_epi16(_mm256_mullo_epi16(first, rest), _mm256_mullo_epi16(second, share)), 8);
}
/// The samples of `Smoothed::sample`, in sixteen-bit lanes, from the four pixels round each.
[[gnu::target("avx2")]] inline Lanes smoothed(Lanes upperLeft, Lanes upperRight, Lanes lowerLeft,
                                              Lanes lowerRight, Lanes across, Lanes down) {
    return mixed(mixed(upperLeft, upperRight, across), mixed(lowerLeft, lowerRight, across), down);
}

/// Lays runs of smoothed samples, masked at the end of a row as `layNearest` does.
template <bool TINTED>
[[gnu::target("avx2")]] void laySmoothed(const StampImage::Reduction& image,
                                         std::span<const Run> runs, int acrossStep, int downStep,
                                         Pixel factors) {
    using Reduction = StampImage::Reduction;
    const int stride = image.width + 2 * Reduction::BORDER;
    // At the pixel (-1, -1), so that a sample's upper left pixel is at its column and row.
    const auto* origin =
        reinterpret_cast<const int*>(&image.pixels[(Reduction::BORDER - 1) * (stride + 1)]);
    const Lanes steps = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const Lanes across = _mm256_mullo_epi32(steps, _mm256_set1_epi32(acrossStep));
    const Lanes down = _mm256_mullo_epi32(steps, _mm256_set1_epi32(downStep));
    const Lanes rows = _mm256_set1_epi32(stride);
    const Lanes fraction = _mm256_set1_epi32(0xFF);
    const Lanes channels = factorLanes(factors);
    const Lanes zero = _mm256_setzero_si256();
    for (const Run& run : runs) {
        Pixel* const row = run.row;
        const int last = run.last;
        for (int x = run.x, u = run.u, v = run.v; x < last;
             x += 8, u += 8 * acrossStep, v += 8 * downStep) {
            const Lanes us = _mm256_add_epi32(_mm256_set1_epi32(u), across);
            const Lanes vs = _mm256_add_epi32(_mm256_set1_epi32(v), down);
            const Lanes at = _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(vs, 16), rows),
                                              _mm256_srai_epi32(us, 16));
            const Lanes inRow = _mm256_cmpgt_epi32(_mm256_set1_epi32(last - x), steps);
            const Halves upperLeft =
                unpacked(_mm256_mask_i32gather_epi32(zero, origin, at, inRow, 4));
            const Halves upperRight =
                unpacked(_mm256_mask_i32gather_epi32(zero, origin + 1, at, inRow, 4));
            const Halves lowerLeft =
                unpacked(_mm256_mask_i32gather_epi32(zero, origin + stride, at, inRow, 4));
            const Halves lowerRight =
                unpacked(_mm256_mask_i32gather_epi32(zero, origin + stride + 1, at, inRow, 4));
            const Halves acrossShare =
                sharesOf(_mm256_and_si256(_mm256_srli_epi32(us, 8), fraction));
            const Halves downShare = sharesOf(_mm256_and_si256(_mm256_srli_epi32(vs, 8), fraction));
            Lanes low = smoothed(upperLeft.low, upperRight.low, lowerLeft.low, lowerRight.low,
                                 acrossShare.low, downShare.low);
            Lanes high = smoothed(upperLeft.high, upperRight.high, lowerLeft.high, lowerRight.high,
                                  acrossShare.high, downShare.high);
            if constexpr (TINTED) {
                low = lanes::scaled(low, channels);
                high = lanes::scaled(high, channels);
            }
            const Lanes top = _mm256_packus_epi16(low, high);
            auto* const under = reinterpret_cast<int*>(row + x);
            _mm256_maskstore_epi32(under, inRow, over(top, _mm256_maskload_epi32(under, inRow)));
        }
    }
}

} // namespace

// Grey or coloured, the same sums.
const Layers AVX2_LAYERS{{layNearest<false>, layNearest<true>, layNearest<true>},
                         {laySmoothed<false>, laySmoothed<true>, laySmoothed<true>}};

} // namespace runtime::stamping

#endif
