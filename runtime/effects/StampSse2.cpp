// The stamp's samples laid with the sums of the plain tier on the four channels of a pixel at once,
// each in 16 bits of a vector.

#include "runtime/effects/StampKernels.h"
#include "runtime/graphics/Lanes.h"

#ifdef VELLUMERE_X86_VECTORS

#include <type_traits>

namespace runtime::stamping {
namespace {

using Lanes = __m128i;

const Lanes ZERO = _mm_setzero_si128();

/// The channels of a pixel in the first four lanes.
Lanes channelsOf(Pixel pixel) {
    return _mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(pixel)), ZERO);
}
/// The first pixel's channels, from its four lanes.
Pixel joined(Lanes lanes) {
    return static_cast<Pixel>(_mm_cvtsi128_si32(_mm_packus_epi16(lanes, lanes)));
}
Lanes repeated(std::uint32_t value) {
    return _mm_set1_epi16(static_cast<short>(value));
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
/// second, from the pixel at (column - 1, row - 1) of the bordered reduction.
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
    const Lanes lower = lanes::scaled(bottom, left);
    _mm_storel_epi64(reinterpret_cast<Lanes*>(under),
                     _mm_add_epi32(_mm_packus_epi16(top, top), _mm_packus_epi16(lower, lower)));
}

/// `over` for the pixel in the first four lanes.
Pixel over(Lanes top, Pixel bottom) {
    const Lanes left = _mm_xor_si128(alphas(top), repeated(0xFF));
    return joined(top) + joined(lanes::scaled(channelsOf(bottom), left));
}

/// The nearest samples of the reduction at the four steps from (`u`, `v`) on, in fixed point from
/// its pixel (0, 0) at `origin`; those from `count` on are clear. Always inlined, so that a count
/// of four is known and costs no tests.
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
        return lanes::scaled(bottomHalf, _mm_xor_si128(alphas(topHalf), repeated(0xFF)));
    };
    const Lanes low = half(_mm_unpacklo_epi8(top, ZERO), _mm_unpacklo_epi8(bottom, ZERO));
    const Lanes high = half(_mm_unpackhi_epi8(top, ZERO), _mm_unpackhi_epi8(bottom, ZERO));
    return _mm_add_epi32(top, _mm_packus_epi16(low, high));
}

/// What the samples of two pixels, in 16-bit lanes, are multiplied by.
struct Untinted {
    explicit Untinted(Pixel /*factors*/) {}
    Lanes operator()(Lanes sample) const { return sample; }
};
/// Grey or coloured, the same sums.
struct Tinted {
    explicit Tinted(Pixel factors)
        : factors(_mm_set1_epi64x(static_cast<long long>(channelLanes(factors)))) {}
    Lanes factors;
    Lanes operator()(Lanes sample) const { return lanes::scaled(sample, factors); }
};

/// Paints a run as one pixel at a time would, stepping `u` and `v`.
template <typename Sampling, typename Tint>
void layRun(const StampImage::Reduction& image, const Run& run, int acrossStep, int downStep,
            Tint tint) {
    using Reduction = StampImage::Reduction;
    const int stride = image.width + 2 * Reduction::BORDER;
    Pixel* const row = run.row;
    const int last = run.last;
    int x = run.x;
    int u = run.u;
    int v = run.v;
    if constexpr (std::is_same_v<Sampling, Nearest>) {
        const Pixel* origin = &image.pixels[Reduction::BORDER * (stride + 1)];
        const auto four = [&](int count) {
            return nearestFour(origin, stride, u, v, acrossStep, downStep, count);
        };
        const auto clear = [](Lanes top) {
            return _mm_movemask_epi8(_mm_cmpeq_epi32(top, ZERO)) == 0xFFFF;
        };
        const auto lay = [&](Lanes top, Pixel* pixels) {
            auto* const under = reinterpret_cast<Lanes*>(pixels);
            const Lanes tinted = _mm_packus_epi16(tint(_mm_unpacklo_epi8(top, ZERO)),
                                                  tint(_mm_unpackhi_epi8(top, ZERO)));
            _mm_storeu_si128(under, overFour(tinted, _mm_loadu_si128(under)));
        };
        for (; x + 4 <= last; x += 4, u += 4 * acrossStep, v += 4 * downStep) {
            // Most of a particle's square is clear.
            if (const Lanes top = four(4); !clear(top))
                lay(top, row + x);
        }
        // The last few too, through a copy, so as not to reach past the row.
        if (const int count = last - x; count > 0) {
            if (const Lanes top = four(count); !clear(top)) {
                Pixel held[4] = {};
                for (int step = 0; step < count; ++step)
                    held[step] = row[x + step];
                lay(top, held);
                for (int step = 0; step < count; ++step)
                    row[x + step] = held[step];
            }
        }
    } else {
        const Pixel* origin = &image.pixels[(Reduction::BORDER - 1) * (stride + 1)];
        const auto rows = [&](int step) {
            return rowsMixed(
                origin + ((v + step * downStep) >> 16) * stride + ((u + step * acrossStep) >> 16),
                stride, static_cast<std::uint32_t>((u + step * acrossStep) >> 8 & 0xFF));
        };
        const auto along = [&](int step) {
            return static_cast<std::uint32_t>((v + step * downStep) >> 8 & 0xFF);
        };
        for (; x + 2 <= last; x += 2, u += 2 * acrossStep, v += 2 * downStep)
            overPair(tint(smoothedPair(rows(0), rows(1), along(0), along(1))), row + x);
        for (; x < last; ++x, u += acrossStep, v += downStep) {
            const Pixel* corner = origin + (v >> 16) * stride + (u >> 16);
            const Lanes sample = smoothed(corner, stride, static_cast<std::uint32_t>(u >> 8 & 0xFF),
                                          static_cast<std::uint32_t>(v >> 8 & 0xFF));
            row[x] = over(tint(sample), row[x]);
        }
    }
}

template <typename Sampling, typename Tint>
void lay(const StampImage::Reduction& image, std::span<const Run> runs, int acrossStep,
         int downStep, Pixel factors) {
    const Tint tint(factors);
    for (const Run& run : runs)
        layRun<Sampling>(image, run, acrossStep, downStep, tint);
}

} // namespace

const Layers SSE2_LAYERS{{lay<Nearest, Untinted>, lay<Nearest, Tinted>, lay<Nearest, Tinted>},
                         {lay<Smoothed, Untinted>, lay<Smoothed, Tinted>, lay<Smoothed, Tinted>}};

} // namespace runtime::stamping

#endif
