#include "runtime/effects/Stamp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__SSE2__) && defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace runtime {
namespace {

/// With this many of its pixels to one of the canvas's, a particle's image needs no mixing.
constexpr double FINE_ENOUGH = 1.5;
/// A particle's tint goes through a few hundred values in its life; this only bounds the memory
/// that settings of another kind could take.
constexpr std::size_t MOST_COPIES = 4096;

/// `share` is of the second, out of 256.
Pixel mixed(Pixel first, Pixel second, std::uint32_t share) {
    constexpr Pixel EVEN = 0x00FF00FF;
    const Pixel even = (first & EVEN) * (256 - share) + (second & EVEN) * share;
    const Pixel odd = (first >> 8 & EVEN) * (256 - share) + (second >> 8 & EVEN) * share;
    return (even >> 8 & EVEN) | (odd & ~EVEN);
}

Pixel multiplied(Pixel pixel, Pixel tint) {
    const auto channel = [&](int shift) {
        return ((pixel >> shift & 0xFF) * (tint >> shift & 0xFF) + 127) / 255 << shift;
    };
    return channel(0) | channel(8) | channel(16) | channel(24);
}

/// The most of a pixel's channels.
std::uint32_t levelOf(Pixel pixel) {
    return std::max({pixel & 0xFF, pixel >> 8 & 0xFF, pixel >> 16 & 0xFF, pixel >> 24});
}

/// The least level of the image's pixels that shows at all once multiplied by `factors`: below it
/// every channel of the product rounds to 0, so that the pixel leaves the canvas as it was.
std::uint32_t leastShownLevel(Pixel factors) {
    return 127 / std::max(levelOf(factors), 1U) + 1;
}

/// Sample positions step along a row in 65536ths of the image's pixels.
constexpr double ONE = 65536;

/// Rounded down to a 65536th, as `std::floor` would, which costs a call where the processor
/// cannot round. Held within a range that no step of a stamp that can be laid comes near, and that
/// a product with a canvas's width cannot overflow; NaN lies below it.
std::int64_t toFixedPoint(double value) {
    constexpr double MOST = 0x1p36;
    const double scaled = value * ONE;
    if (!(scaled > -MOST))
        return static_cast<std::int64_t>(-MOST);
    if (!(scaled < MOST))
        return static_cast<std::int64_t>(MOST);
    const auto cut = static_cast<std::int64_t>(scaled);
    return cut - (scaled < static_cast<double>(cut) ? 1 : 0);
}

/// The most steps that a loop takes past the end of a run: it steps a whole vector at a time.
constexpr int MOST_STEPS_PAST = 7;

/// Whether the positions from `start` on, `count` times `step` and as far again as a loop steps
/// past them, can be stepped through in an `int`. A step so long is not one of an ordinary stamp:
/// it passes the whole image and more from one pixel of the canvas to the next.
bool steppable(std::int64_t start, std::int64_t step, int count) {
    const auto held = [](std::int64_t value) {
        return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    };
    const std::int64_t stretch = (count + MOST_STEPS_PAST) * step;
    return held(start) && held(stretch) && held(start + stretch);
}

/// A step or row within [0, `most`], NaN as 0, as an int.
int heldIndex(double value, int most) {
    return value > 0 ? (value < most ? static_cast<int>(value) : most) : 0;
}

/// The nearest pixel. Beyond the image all is transparent.
struct Nearest {
    static constexpr double OFFSET = 0;
    /// How far beyond a pixel's square a sample may lie and still take something of it.
    static constexpr double SPREAD = 0;

    static bool reaches(const StampImage::Copy& image, Point at) {
        return at.x >= -1 && at.y >= -1 && at.x < image.width + 1 && at.y < image.height + 1;
    }
    /// At the point (u, v) in fixed point, less `OFFSET`.
    static Pixel sample(const StampImage::Copy& image, int u, int v) {
        return image.at(u >> 16, v >> 16);
    }
};

/// The four pixels round the point, mixed.
struct Smoothed {
    static constexpr double OFFSET = 0.5;
    static constexpr double SPREAD = 0.5;

    static bool reaches(const StampImage::Copy& image, Point at) {
        return at.x > -0.5 && at.y > -0.5 && at.x < image.width + 0.5 && at.y < image.height + 0.5;
    }
    static Pixel sample(const StampImage::Copy& image, int u, int v) {
        const int column = u >> 16;
        const int row = v >> 16;
        const auto across = static_cast<std::uint32_t>(u >> 8 & 0xFF);
        const auto along = [&](int line) {
            return mixed(image.at(column - 1, line), image.at(column, line), across);
        };
        return mixed(along(row - 1), along(row), static_cast<std::uint32_t>(v >> 8 & 0xFF));
    }
};

/// Where a row of samples lies within a band of the image between two parallel lines: it enters
/// at step `start` + `row` × `drift` and leaves at `end` + `row` × `drift`. A row that runs along
/// the band lies in it whole or not at all, as it lies from `firstRow` to `lastRow` or not.
struct Crossing {
    static constexpr double FAR = 1e9;

    double start = -FAR;
    double end = FAR;
    double drift = 0;
    double firstRow = -FAR;
    double lastRow = FAR;
};

/// For the band of the points p with `low` <= `normal` · p <= `high`, and samples that go from
/// `from`, by `across` a step and by `down` a row.
Crossing crossing(Point normal, double low, double high, Point from, Point across, Point down) {
    const auto dot = [&](Point point) { return normal.x * point.x + normal.y * point.y; };
    const double start = dot(from);
    const double perStep = dot(across);
    const double perRow = dot(down);
    constexpr double PARALLEL = 1e-9;
    if (std::abs(perStep) >= PARALLEL) {
        const double one = (low - start) / perStep;
        const double other = (high - start) / perStep;
        return {
            .start = std::min(one, other), .end = std::max(one, other), .drift = -perRow / perStep};
    }
    if (std::abs(perRow) >= PARALLEL) {
        const double one = (low - start) / perRow;
        const double other = (high - start) / perRow;
        return {.firstRow = std::min(one, other), .lastRow = std::max(one, other)};
    }
    if (start >= low && start <= high)
        return {};
    return {.firstRow = Crossing::FAR, .lastRow = -Crossing::FAR};
}

/// The bands whose overlap holds every sample that takes something of the image's ink: its
/// octagon, widened by the reach of a sample round its point. Sample points step in fixed point,
/// and drift from the exact ones by a 65536th of a pixel a step at most; the slack covers that over
/// thousands of steps.
template <typename Sampling>
std::array<Crossing, 4> inkCrossings(const StampImage::Copy::Ink& ink, Point from, Point across,
                                     Point down) {
    constexpr double SLACK = 1.0 / 8;
    constexpr double REACH = Sampling::SPREAD + SLACK;
    const auto band = [&](Point normal, int low, int high, double overLow, double overHigh) {
        return crossing(normal, low - overLow, high + overHigh, from, across, down);
    };
    // A pixel (column, row) is the square from its corner to one pixel further down and right.
    return {band({1, 0}, ink.columns[0], ink.columns[1], REACH, 1 + REACH),
            band({0, 1}, ink.rows[0], ink.rows[1], REACH, 1 + REACH),
            band({1, 1}, ink.sums[0], ink.sums[1], 2 * REACH, 2 + 2 * REACH),
            band({1, -1}, ink.differences[0], ink.differences[1], 1 + 2 * REACH, 1 + 2 * REACH)};
}

#if defined(__SSE2__)
/// The same sums on the four channels of a pixel at once, each in 16 bits of a vector.
namespace wide {

using Lanes = __m128i;

const Lanes ZERO = _mm_setzero_si128();

Lanes spread(Pixel pixel) {
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(pixel)), ZERO);
}
/// The first pixel's channels, from its four lanes.
Pixel joined(Lanes lanes) {
    return static_cast<Pixel>(_mm_cvtsi128_si32(_mm_packus_epi16(lanes, lanes)));
}
Lanes repeated(std::uint32_t value) {
    return _mm_set1_epi16(static_cast<short>(value));
}
/// Each lane times the one of `factors` / 255, rounded, like `scalePixel`: its (p + (p >> 8)) >> 8
/// of p = product + 128 is the high half of p × 257, which takes one step instead of three.
Lanes scaled(Lanes lanes, Lanes factors) {
    const Lanes product = _mm_add_epi16(_mm_mullo_epi16(lanes, factors), repeated(0x80));
    return _mm_mulhi_epu16(product, repeated(257));
}
/// The first pixel's alpha in each of its four lanes, and the second's in the other four.
Lanes alphas(Lanes lanes) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(lanes, 0xFF), 0xFF);
}
/// The mix of the first half's pixel and the second half's, with `weights` as from `shares`, into
/// the first half.
Lanes mixedHalves(Lanes pair, Lanes weights) {
    const Lanes products = _mm_mullo_epi16(pair, weights);
    return _mm_srli_epi16(_mm_add_epi16(products, _mm_srli_si128(products, 8)), 8);
}
/// For the first half, 256 less the share, for the second, the share.
Lanes shares(std::uint32_t share) {
    const auto rest = static_cast<short>(256 - share);
    const auto own = static_cast<short>(share);
    return _mm_set_epi16(own, own, own, own, rest, rest, rest, rest);
}

/// The mixes along the upper and the lower row of `Smoothed::sample`, in the first half and the
/// second, from the pixel at (column - 1, row - 1) of the bordered copy.
Lanes rowsMixed(const Pixel* corner, int stride, std::uint32_t across) {
    const Lanes weights = shares(across);
    const Lanes top = _mm_mullo_epi16(
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const Lanes*>(corner)), ZERO), weights);
    const Lanes bottom = _mm_mullo_epi16(
        _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const Lanes*>(corner + stride)), ZERO),
        weights);
    return _mm_srli_epi16(
        _mm_add_epi16(_mm_unpacklo_epi64(top, bottom), _mm_unpackhi_epi64(top, bottom)), 8);
}

/// Like `Smoothed::sample`, in the first half.
Lanes smoothed(const Pixel* corner, int stride, std::uint32_t across, std::uint32_t along) {
    return mixedHalves(rowsMixed(corner, stride, across), shares(along));
}

/// Two samples side by side, each from its rows' mixes and its share down.
Lanes smoothedPair(Lanes first, Lanes second, std::uint32_t firstAlong, std::uint32_t secondAlong) {
    const auto share = [](std::uint32_t value) { return static_cast<short>(value); };
    const Lanes upper = _mm_mullo_epi16(
        _mm_unpacklo_epi64(first, second),
        _mm_set_epi16(share(256 - secondAlong), share(256 - secondAlong), share(256 - secondAlong),
                      share(256 - secondAlong), share(256 - firstAlong), share(256 - firstAlong),
                      share(256 - firstAlong), share(256 - firstAlong)));
    const Lanes lower =
        _mm_mullo_epi16(_mm_unpackhi_epi64(first, second),
                        _mm_set_epi16(share(secondAlong), share(secondAlong), share(secondAlong),
                                      share(secondAlong), share(firstAlong), share(firstAlong),
                                      share(firstAlong), share(firstAlong)));
    return _mm_srli_epi16(_mm_add_epi16(upper, lower), 8);
}

/// `over` for the two pixels in the lanes, onto the two at `under`.
void overPair(Lanes top, Pixel* under) {
    const Lanes bottom = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<Lanes*>(under)), ZERO);
    const Lanes left = _mm_xor_si128(alphas(top), repeated(0xFF));
    const Lanes lower = scaled(bottom, left);
    _mm_storel_epi64(reinterpret_cast<Lanes*>(under),
                     _mm_add_epi32(_mm_packus_epi16(top, top), _mm_packus_epi16(lower, lower)));
}

/// `over` for the pixel in the first four lanes.
Pixel over(Lanes top, Pixel bottom) {
    const Lanes left = _mm_xor_si128(alphas(top), repeated(0xFF));
    return joined(top) + joined(scaled(spread(bottom), left));
}

/// The nearest samples of the copy at the four steps from (`u`, `v`) on, in fixed point from its
/// pixel (0, 0) at `origin`; those from `count` on are clear. Always inlined, so that a count of
/// four is known and costs no tests.
[[gnu::always_inline]] inline Lanes nearestFour(const Pixel* origin, int stride, int u, int v,
                                                int acrossStep, int downStep, int count) {
    const auto lane = [&](int step) {
        if (step >= count)
            return 0;
        return static_cast<int>(
            origin[((v + step * downStep) >> 16) * stride + ((u + step * acrossStep) >> 16)]);
    };
    return _mm_set_epi32(lane(3), lane(2), lane(1), lane(0));
}

/// `over` for four pixels, each whole in its 32 bits. In the innermost loop, where a call costs as
/// much as the sums.
[[gnu::always_inline]] inline Lanes overFour(Lanes top, Lanes bottom) {
    const auto half = [&](Lanes topHalf, Lanes bottomHalf) {
        return scaled(bottomHalf, _mm_xor_si128(alphas(topHalf), repeated(0xFF)));
    };
    const Lanes low = half(_mm_unpacklo_epi8(top, ZERO), _mm_unpacklo_epi8(bottom, ZERO));
    const Lanes high = half(_mm_unpackhi_epi8(top, ZERO), _mm_unpackhi_epi8(bottom, ZERO));
    return _mm_add_epi32(top, _mm_packus_epi16(low, high));
}

} // namespace wide
#endif

/// Where the samples of one row are laid: on the pixels from `x` up to `last` of the canvas's row
/// at `row`, the first of them from (`u`, `v`) of the image in fixed point.
struct Run {
    Pixel* row;
    int x;
    int last;
    int u;
    int v;
};

#if defined(__SSE2__) && defined(__x86_64__) && defined(__GNUC__)
#define STAMP_EIGHT_AT_ONCE 1
/// The sums of `wide` on eight pixels at once, for processors with the wider vectors, and the
/// nearest samples gathered by the processor. Each lane's sums are those of `wide`, to the bit.
namespace eight {

using Lanes = __m256i;

bool available() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}

[[gnu::target("avx2")]] inline Lanes repeated(std::uint32_t value) {
    return _mm256_set1_epi16(static_cast<short>(value));
}
[[gnu::target("avx2")]] inline Lanes scaled(Lanes lanes, Lanes factors) {
    const Lanes product = _mm256_add_epi16(_mm256_mullo_epi16(lanes, factors), repeated(0x80));
    return _mm256_mulhi_epu16(product, repeated(257));
}
[[gnu::target("avx2")]] inline Lanes alphas(Lanes lanes) {
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(lanes, 0xFF), 0xFF);
}
/// The channels of the eight pixels times those of `factors`.
[[gnu::target("avx2")]] inline Lanes tinted(Lanes top, Lanes factors) {
    const Lanes zero = _mm256_setzero_si256();
    return _mm256_packus_epi16(scaled(_mm256_unpacklo_epi8(top, zero), factors),
                               scaled(_mm256_unpackhi_epi8(top, zero), factors));
}
[[gnu::target("avx2")]] inline Lanes over(Lanes top, Lanes bottom) {
    const Lanes zero = _mm256_setzero_si256();
    const Lanes full = repeated(0xFF);
    const Lanes low = scaled(_mm256_unpacklo_epi8(bottom, zero),
                             _mm256_xor_si256(alphas(_mm256_unpacklo_epi8(top, zero)), full));
    const Lanes high = scaled(_mm256_unpackhi_epi8(bottom, zero),
                              _mm256_xor_si256(alphas(_mm256_unpackhi_epi8(top, zero)), full));
    return _mm256_add_epi32(top, _mm256_packus_epi16(low, high));
}

/// Lays runs of nearest samples, as `paintWide` does. The last few pixels of a row are masked, so
/// that nothing past it is read or written.
template <bool TINTED>
[[gnu::target("avx2")]] void layNearest(const StampImage::Copy& image, std::span<const Run> runs,
                                        int acrossStep, int downStep, Pixel factors) {
    const int stride = image.width + 2 * StampImage::Copy::BORDER;
    const auto* origin =
        reinterpret_cast<const int*>(&image.pixels[StampImage::Copy::BORDER * (stride + 1)]);
    const Lanes steps = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const Lanes across = _mm256_mullo_epi32(steps, _mm256_set1_epi32(acrossStep));
    const Lanes down = _mm256_mullo_epi32(steps, _mm256_set1_epi32(downStep));
    const Lanes rows = _mm256_set1_epi32(stride);
    const std::uint64_t spread = (factors & 0xFFULL) | (factors >> 8 & 0xFFULL) << 16 |
                                 (factors >> 16 & 0xFFULL) << 32 | (factors >> 24 & 0xFFULL) << 48;
    const Lanes channels = _mm256_set1_epi64x(static_cast<long long>(spread));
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
[[gnu::target("avx2")]] void laySmoothed(const StampImage::Copy& image, std::span<const Run> runs,
                                         int acrossStep, int downStep, Pixel factors) {
    const int stride = image.width + 2 * StampImage::Copy::BORDER;
    // At the pixel (-1, -1), so that a sample's upper left pixel is at its column and row.
    const auto* origin =
        reinterpret_cast<const int*>(&image.pixels[(StampImage::Copy::BORDER - 1) * (stride + 1)]);
    const Lanes steps = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    const Lanes across = _mm256_mullo_epi32(steps, _mm256_set1_epi32(acrossStep));
    const Lanes down = _mm256_mullo_epi32(steps, _mm256_set1_epi32(downStep));
    const Lanes rows = _mm256_set1_epi32(stride);
    const Lanes fraction = _mm256_set1_epi32(0xFF);
    const std::uint64_t spread = (factors & 0xFFULL) | (factors >> 8 & 0xFFULL) << 16 |
                                 (factors >> 16 & 0xFFULL) << 32 | (factors >> 24 & 0xFFULL) << 48;
    const Lanes channels = _mm256_set1_epi64x(static_cast<long long>(spread));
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
                low = scaled(low, channels);
                high = scaled(high, channels);
            }
            const Lanes top = _mm256_packus_epi16(low, high);
            auto* const under = reinterpret_cast<int*>(row + x);
            _mm256_maskstore_epi32(under, inRow, over(top, _mm256_maskload_epi32(under, inRow)));
        }
    }
}

} // namespace eight
#endif

/// What a sample is multiplied by. Their sums on vectors take two pixels at once.
struct Untinted {
    /// What each channel is multiplied by, out of 255.
    static Pixel factors() { return 0xFFFFFFFF; }
    Pixel operator()(Pixel sample) const { return sample; }
#if defined(__SSE2__)
    wide::Lanes operator()(wide::Lanes sample) const {
        return sample;
    }
#endif
};
struct Grey {
    std::uint32_t factor;
    Pixel factors() const { return factor * 0x01010101U; }
    Pixel operator()(Pixel sample) const { return scalePixel(sample, factor); }
#if defined(__SSE2__)
    wide::Lanes operator()(wide::Lanes sample) const {
        return wide::scaled(sample, wide::repeated(factor));
    }
#endif
};
struct Tinted {
    Pixel tint;
    Pixel factors() const { return tint; }
    Pixel operator()(Pixel sample) const { return multiplied(sample, tint); }
#if defined(__SSE2__)
    wide::Lanes operator()(wide::Lanes sample) const {
        const wide::Lanes factors = wide::spread(tint);
        return wide::scaled(sample, _mm_unpacklo_epi64(factors, factors));
    }
#endif
};

#if defined(__SSE2__)
/// Paints from `x` on, as far as it can, the same as one pixel at a time would, stepping `u` and
/// `v`; returns where it stopped.
template <typename Sampling, typename Tint>
int paintWide(const StampImage::Copy& image, Pixel* row, int x, int last, int& u, int& v,
              int acrossStep, int downStep, Tint tint) {
    const int stride = image.width + 2 * StampImage::Copy::BORDER;
    if constexpr (std::is_same_v<Sampling, Nearest>) {
        const Pixel* origin = &image.pixels[StampImage::Copy::BORDER * (stride + 1)];
        const auto four = [&](int count) {
            return wide::nearestFour(origin, stride, u, v, acrossStep, downStep, count);
        };
        const auto clear = [](wide::Lanes top) {
            return _mm_movemask_epi8(_mm_cmpeq_epi32(top, wide::ZERO)) == 0xFFFF;
        };
        const auto lay = [&](wide::Lanes top, Pixel* pixels) {
            auto* const under = reinterpret_cast<wide::Lanes*>(pixels);
            const wide::Lanes tinted = _mm_packus_epi16(tint(_mm_unpacklo_epi8(top, wide::ZERO)),
                                                        tint(_mm_unpackhi_epi8(top, wide::ZERO)));
            _mm_storeu_si128(under, wide::overFour(tinted, _mm_loadu_si128(under)));
        };
        for (; x + 4 <= last; x += 4, u += 4 * acrossStep, v += 4 * downStep) {
            // Most of a particle's square is clear.
            if (const wide::Lanes top = four(4); !clear(top))
                lay(top, row + x);
        }
        // The last few too, through a copy, so as not to reach past the row.
        if (const int count = last - x; count > 0) {
            if (const wide::Lanes top = four(count); !clear(top)) {
                Pixel held[4] = {};
                for (int step = 0; step < count; ++step)
                    held[step] = row[x + step];
                lay(top, held);
                for (int step = 0; step < count; ++step)
                    row[x + step] = held[step];
            }
            x = last;
            u += count * acrossStep;
            v += count * downStep;
        }
    } else if constexpr (std::is_same_v<Sampling, Smoothed>) {
        const Pixel* origin = &image.pixels[(StampImage::Copy::BORDER - 1) * (stride + 1)];
        const auto rows = [&](int step) {
            return wide::rowsMixed(
                origin + ((v + step * downStep) >> 16) * stride + ((u + step * acrossStep) >> 16),
                stride, static_cast<std::uint32_t>((u + step * acrossStep) >> 8 & 0xFF));
        };
        const auto along = [&](int step) {
            return static_cast<std::uint32_t>((v + step * downStep) >> 8 & 0xFF);
        };
        for (; x + 2 <= last; x += 2, u += 2 * acrossStep, v += 2 * downStep)
            wide::overPair(tint(wide::smoothedPair(rows(0), rows(1), along(0), along(1))), row + x);
        for (; x < last; ++x, u += acrossStep, v += downStep) {
            const Pixel* corner = origin + (v >> 16) * stride + (u >> 16);
            const wide::Lanes sample =
                wide::smoothed(corner, stride, static_cast<std::uint32_t>(u >> 8 & 0xFF),
                               static_cast<std::uint32_t>(v >> 8 & 0xFF));
            row[x] = wide::over(tint(sample), row[x]);
        }
    }
    return x;
}
#endif

/// Lays the samples of each run over the canvas's pixels.
template <typename Sampling, typename Tint>
void lay(const StampImage::Copy& image, std::span<const Run> runs, int acrossStep, int downStep,
         Tint tint) {
#if defined(STAMP_EIGHT_AT_ONCE)
    if (eight::available()) {
        const bool tinted = tint.factors() != Untinted::factors();
        if constexpr (std::is_same_v<Sampling, Nearest>) {
            (tinted ? eight::layNearest<true> : eight::layNearest<false>)(image, runs, acrossStep,
                                                                          downStep, tint.factors());
        } else {
            (tinted ? eight::laySmoothed<true>
                    : eight::laySmoothed<false>)(image, runs, acrossStep, downStep, tint.factors());
        }
        return;
    }
#endif
    for (const Run& run : runs) {
        int x = run.x;
        int u = run.u;
        int v = run.v;
#if defined(__SSE2__)
        x = paintWide<Sampling>(image, run.row, x, run.last, u, v, acrossStep, downStep, tint);
#endif
        for (; x < run.last; ++x, u += acrossStep, v += downStep)
            if (const Pixel sample = Sampling::sample(image, u, v))
                run.row[x] = over(tint(sample), run.row[x]);
    }
}

/// The steps of row `y` that lie in every one of the bands, as a range of reals within the row.
template <std::size_t COUNT>
[[gnu::always_inline]] inline std::pair<double, double>
within(const std::array<Crossing, COUNT>& bands, int y, int width) {
    double low = 0;
    auto high = static_cast<double>(width);
    for (const Crossing& band : bands) {
        low = std::max(low, band.start + band.drift * y);
        high = std::min(high, band.end + band.drift * y);
    }
    return {low, high};
}

template <typename Sampling, typename Tint>
void paint(Bitmap& canvas, PixelRect area, const StampImage::Copy& image, Matrix toSource,
           Tint tint) {
    // A mixed sample is no brighter than the brightest of its pixels, so only the pixels that
    // show once tinted need be painted.
    const std::optional<StampImage::Copy::Ink>& shown =
        image.inkAtLeast(leastShownLevel(tint.factors()));
    if (!shown)
        return;
    const std::span<Pixel> pixels = canvas.edit(area);
    const Point step{toSource.a, toSource.b};
    const Point rowStep{toSource.c, toSource.d};
    const std::int64_t acrossStep = toFixedPoint(step.x);
    const std::int64_t downStep = toFixedPoint(step.y);
    const Point origin = toSource.apply(Point{area.x + 0.5, area.y + 0.5});
    const std::array reach{crossing({1, 0}, -1, image.width + 1, origin, step, rowStep),
                           crossing({0, 1}, -1, image.height + 1, origin, step, rowStep)};
    // Most of a particle's square is clear, and its samples there are not even looked at.
    const std::array ink = inkCrossings<Sampling>(*shown, origin, step, rowStep);
    double firstRow = 0;
    double lastRow = area.height - 1;
    for (const Crossing& band : ink) {
        firstRow = std::max(firstRow, band.firstRow);
        lastRow = std::min(lastRow, band.lastRow);
    }

    // Laid a few rows at a time, so that what is set up to lay them is set up once.
    std::array<Run, 32> runs;
    std::size_t count = 0;
    // Samples whose steps are too long to be counted in fixed point, each from its own point.
    std::array<Run, 32> lone;
    std::size_t loneCount = 0;
    for (int y = heldIndex(std::ceil(firstRow), area.height); y <= lastRow; ++y) {
        const auto [inkLow, inkHigh] = within(ink, y, area.width);
        if (!(inkLow < inkHigh))
            continue;
        const int inkLast = std::min(static_cast<int>(inkHigh) + 1, area.width);
        // What is worked out above is only near the ends; the samples themselves decide.
        const Point rowStart = origin + rowStep * y;
        const auto reaches = [&](int at) { return Sampling::reaches(image, rowStart + step * at); };
        int first = heldIndex(within(reach, y, area.width).first, area.width);
        while (first < inkLast && !reaches(first))
            ++first;
        const int inkFirst = std::max(first, static_cast<int>(inkLow));
        if (inkFirst >= inkLast)
            continue;

        Pixel* const row = &pixels[(area.y + y) * canvas.pixelWidth() + area.x];
        // The samples step in fixed point from where the row enters the image's reach, ink or
        // not, so that each lands where it always has.
        const Point begin = rowStart + step * first;
        const std::int64_t u =
            toFixedPoint(begin.x + Sampling::OFFSET) + (inkFirst - first) * acrossStep;
        const std::int64_t v =
            toFixedPoint(begin.y + Sampling::OFFSET) + (inkFirst - first) * downStep;
        if (steppable(u, acrossStep, inkLast - inkFirst) &&
            steppable(v, downStep, inkLast - inkFirst)) {
            runs[count++] = {row, inkFirst, inkLast, static_cast<int>(u), static_cast<int>(v)};
            if (count == runs.size()) {
                lay<Sampling>(image, runs, static_cast<int>(acrossStep), static_cast<int>(downStep),
                              tint);
                count = 0;
            }
            continue;
        }
        for (int x = inkFirst; x < inkLast; ++x) {
            const Point at = rowStart + step * x;
            if (!Sampling::reaches(image, at))
                continue;
            lone[loneCount++] = {row, x, x + 1,
                                 static_cast<int>(toFixedPoint(at.x + Sampling::OFFSET)),
                                 static_cast<int>(toFixedPoint(at.y + Sampling::OFFSET))};
            if (loneCount == lone.size()) {
                lay<Sampling>(image, lone, 0, 0, tint);
                loneCount = 0;
            }
        }
    }
    // With no runs, the steps need not be held in an `int`.
    if (count > 0)
        lay<Sampling>(image, std::span(runs).first(count), static_cast<int>(acrossStep),
                      static_cast<int>(downStep), tint);
    lay<Sampling>(image, std::span(lone).first(loneCount), 0, 0, tint);
}
template <typename Sampling>
void paintTinted(Bitmap& canvas, PixelRect area, const StampImage::Copy& image,
                 const Matrix& toSource, Pixel factor) {
    if (factor == WHITE.toPixel())
        paint<Sampling>(canvas, area, image, toSource, Untinted{});
    else if (const Pixel grey = alphaOf(factor) * 0x01010101U; factor == grey)
        paint<Sampling>(canvas, area, image, toSource, Grey{alphaOf(factor)});
    else
        paint<Sampling>(canvas, area, image, toSource, Tinted{factor});
}

/// The octagons round the pixels of each level and above, up to `levels`.
std::vector<std::optional<StampImage::Copy::Ink>> inksOf(const StampImage::Copy& image,
                                                         std::uint32_t levels) {
    using Ink = StampImage::Copy::Ink;
    std::vector<std::optional<Ink>> inks(levels);
    const auto widen = [](std::optional<Ink>& ink, const Ink& more) {
        if (!ink) {
            ink = more;
            return;
        }
        const auto span = [](int(&extent)[2], const int(&other)[2]) {
            extent[0] = std::min(extent[0], other[0]);
            extent[1] = std::max(extent[1], other[1]);
        };
        span(ink->columns, more.columns);
        span(ink->rows, more.rows);
        span(ink->sums, more.sums);
        span(ink->differences, more.differences);
    };
    for (int row = 0; row < image.height; ++row)
        for (int column = 0; column < image.width; ++column)
            if (const std::uint32_t level = std::min(levelOf(image.at(column, row)), levels))
                widen(inks[level - 1], {{column, column},
                                        {row, row},
                                        {column + row, column + row},
                                        {column - row, column - row}});
    // Those of a level hold those of the levels above.
    for (std::size_t level = levels - 1; level-- > 0;)
        if (inks[level + 1])
            widen(inks[level], *inks[level + 1]);
    return inks;
}

} // namespace

StampImage::StampImage(BitmapPtr image)
    : original(std::move(image)), version(original->version()) {}

const StampImage::Copy& StampImage::copy(const Bitmap& reduced, int halvings, Pixel tint) {
    if (original->version() != version || copies.size() >= MOST_COPIES) {
        copies.clear();
        plainCopies.fill(nullptr);
        version = original->version();
    }
    const bool tinted = tint != WHITE.toPixel();
    // Asked for by every particle: worth a shorter way than the map's.
    if (!tinted && plainCopies[halvings])
        return *plainCopies[halvings];
    const std::uint64_t key = static_cast<std::uint64_t>(halvings) << 32 | tint;
    const auto [found, isNew] = copies.try_emplace(key);
    Copy& made = found->second;
    if (!tinted)
        plainCopies[halvings] = &made;
    if (!isNew)
        return made;

    made.width = reduced.pixelWidth();
    made.height = reduced.pixelHeight();
    const int stride = made.width + 2 * Copy::BORDER;
    made.pixels.assign(static_cast<std::size_t>(stride) * (made.height + 2 * Copy::BORDER), 0);
    const std::span<const Pixel> from = reduced.pixels();
    for (int y = 0; y < made.height; ++y)
        for (int x = 0; x < made.width; ++x) {
            const Pixel pixel = from[y * made.width + x];
            made.pixels[(y + Copy::BORDER) * stride + x + Copy::BORDER] =
                tinted ? multiplied(pixel, tint) : pixel;
        }
    made.inkFrom = inksOf(made, tinted ? 1 : 255);
    return made;
}

PixelRect StampImage::stamp(Bitmap& canvas, const Matrix& toPixels, Color tint) {
    const Bitmap& image = *original;
    const Pixel factor = tint.toPixel();
    const PixelRect area =
        PixelRect::covering(toPixels.apply(image.rect())).intersected(canvas.pixelRect());
    // Fully transparent, the image would leave every pixel as it is.
    if (area.empty() || !toPixels.isInvertible() || factor == 0)
        return {};

    const double wantedWidth = std::hypot(toPixels.a, toPixels.b) * image.width();
    const Bitmap* source = &image;
    int halvings = 0;
    while (source->pixelWidth() >= 2 * FINE_ENOUGH * wantedWidth && source->pixelWidth() > 2) {
        source = &source->halved();
        ++halvings;
    }
    const Matrix toSource = toPixels.inverted().then(Matrix::scaling(
        source->pixelWidth() / image.width(), source->pixelHeight() / image.height()));

    const bool nearest = source->pixelWidth() >= FINE_ENOUGH * wantedWidth;
#if !defined(__SSE2__)
    // A nearest sample of a tinted copy is the tinted sample, and tinting one pixel at a time
    // costs more than looking the copy up. With vectors it is the other way round: a copy for
    // each colour would leave each particle's pixels out of the cache.
    if (nearest) {
        paint<Nearest>(canvas, area, copy(*source, halvings, factor), toSource, Untinted{});
        return area;
    }
#endif
    // A mixed sample is tinted after mixing; tinting before is not quite the same, and the small
    // differences would add up where many faint particles overlap.
    const Copy& plain = copy(*source, halvings, WHITE.toPixel());
    if (nearest)
        paintTinted<Nearest>(canvas, area, plain, toSource, factor);
    else
        paintTinted<Smoothed>(canvas, area, plain, toSource, factor);
    return area;
}

} // namespace runtime
