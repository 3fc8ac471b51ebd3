#include "runtime/effects/Stamp.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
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

/// Sample positions step along a row in 65536ths of the image's pixels.
constexpr double ONE = 65536;

int fixed(double value) {
    return static_cast<int>(std::floor(value * ONE));
}

/// The nearest pixel. Beyond the image all is transparent.
struct Nearest {
    static constexpr double OFFSET = 0;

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

/// Where, along one axis of the image, a row of samples lies in the image's reach: it enters at
/// step `start` + `row` × `drift` and leaves at `end` + `row` × `drift`, with the two the other way
/// round where it runs backwards.
struct Crossing {
    double start = 0;
    double end = 0;
    double drift = 0;
    bool never = false;
};

/// For the axis on which the sample goes from `from`, by `across` a step and `down` a row, and the
/// reach from -1 to `size` + 1.
Crossing crossing(double from, double across, double down, double size) {
    if (std::abs(across) < 1e-9) {
        // Parallel to the axis: the whole row is in reach or none of it, which the samples decide.
        return {.start = -1e9, .end = 1e9};
    }
    const double one = (-1 - from) / across;
    const double other = (size + 1 - from) / across;
    return {.start = std::min(one, other), .end = std::max(one, other), .drift = -down / across};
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
/// Each lane times the one of `factors` / 255, rounded, like `scalePixel`.
Lanes scaled(Lanes lanes, Lanes factors) {
    const Lanes product = _mm_add_epi16(_mm_mullo_epi16(lanes, factors), repeated(0x80));
    return _mm_srli_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), 8);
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

/// What a sample is multiplied by. Their sums on vectors take two pixels at once.
struct Untinted {
    Pixel operator()(Pixel sample) const { return sample; }
#if defined(__SSE2__)
    wide::Lanes operator()(wide::Lanes sample) const {
        return sample;
    }
#endif
};
struct Grey {
    std::uint32_t factor;
    Pixel operator()(Pixel sample) const { return scalePixel(sample, factor); }
#if defined(__SSE2__)
    wide::Lanes operator()(wide::Lanes sample) const {
        return wide::scaled(sample, wide::repeated(factor));
    }
#endif
};
struct Tinted {
    Pixel tint;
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
        const auto at = [&](int step) {
            return origin[((v + step * downStep) >> 16) * stride + ((u + step * acrossStep) >> 16)];
        };
        for (; x + 4 <= last; x += 4, u += 4 * acrossStep, v += 4 * downStep) {
            const wide::Lanes top = _mm_set_epi32(static_cast<int>(at(3)), static_cast<int>(at(2)),
                                                  static_cast<int>(at(1)), static_cast<int>(at(0)));
            // Most of a particle's square is clear.
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(top, wide::ZERO)) == 0xFFFF)
                continue;
            auto* const under = reinterpret_cast<wide::Lanes*>(row + x);
            const wide::Lanes tinted = _mm_packus_epi16(tint(_mm_unpacklo_epi8(top, wide::ZERO)),
                                                        tint(_mm_unpackhi_epi8(top, wide::ZERO)));
            _mm_storeu_si128(under, wide::overFour(tinted, _mm_loadu_si128(under)));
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

template <typename Sampling, typename Tint>
void paint(Bitmap& canvas, PixelRect area, const StampImage::Copy& image, Matrix toSource,
           Tint tint) {
    const std::span<Pixel> pixels = canvas.edit(area);
    const Point step{toSource.a, toSource.b};
    const Point rowStep{toSource.c, toSource.d};
    const int acrossStep = fixed(step.x);
    const int downStep = fixed(step.y);
    const Point origin = toSource.apply(Point{area.x + 0.5, area.y + 0.5});
    const Crossing alongX = crossing(origin.x, step.x, rowStep.x, image.width);
    const Crossing alongY = crossing(origin.y, step.y, rowStep.y, image.height);

    for (int y = 0; y < area.height; ++y) {
        const Point rowStart = origin + rowStep * y;
        const double low =
            std::max({0.0, alongX.start + alongX.drift * y, alongY.start + alongY.drift * y});
        const double high =
            std::min({static_cast<double>(area.width), alongX.end + alongX.drift * y,
                      alongY.end + alongY.drift * y});
        if (!(low < high))
            continue;
        // What is worked out above is only near the ends; the samples themselves decide.
        const auto reaches = [&](int at) { return Sampling::reaches(image, rowStart + step * at); };
        int first = static_cast<int>(low);
        int last = std::min(static_cast<int>(high) + 1, area.width);
        while (first < last && !reaches(first))
            ++first;
        while (last > first && !reaches(last - 1))
            --last;

        const Point begin = rowStart + step * first;
        int u = fixed(begin.x + Sampling::OFFSET);
        int v = fixed(begin.y + Sampling::OFFSET);
        Pixel* row = &pixels[(area.y + y) * canvas.pixelWidth() + area.x];
        int x = first;
#if defined(__SSE2__)
        x = paintWide<Sampling>(image, row, x, last, u, v, acrossStep, downStep, tint);
#endif
        for (; x < last; ++x, u += acrossStep, v += downStep)
            if (const Pixel sample = Sampling::sample(image, u, v))
                row[x] = over(tint(sample), row[x]);
    }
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

} // namespace

StampImage::StampImage(BitmapPtr image)
    : original(std::move(image)), version(original->version()) {}

const StampImage::Copy& StampImage::copy(const Bitmap& reduced, int halvings, Pixel tint) {
    if (original->version() != version || copies.size() >= MOST_COPIES) {
        copies.clear();
        version = original->version();
    }
    const std::uint64_t key = static_cast<std::uint64_t>(halvings) << 32 | tint;
    const auto [found, isNew] = copies.try_emplace(key);
    Copy& made = found->second;
    if (!isNew)
        return made;

    made.width = reduced.pixelWidth();
    made.height = reduced.pixelHeight();
    const int stride = made.width + 2 * Copy::BORDER;
    made.pixels.assign(static_cast<std::size_t>(stride) * (made.height + 2 * Copy::BORDER), 0);
    const bool tinted = tint != WHITE.toPixel();
    const std::span<const Pixel> from = reduced.pixels();
    for (int y = 0; y < made.height; ++y)
        for (int x = 0; x < made.width; ++x) {
            const Pixel pixel = from[y * made.width + x];
            made.pixels[(y + Copy::BORDER) * stride + x + Copy::BORDER] =
                tinted ? multiplied(pixel, tint) : pixel;
        }
    return made;
}

void StampImage::stamp(Bitmap& canvas, const Matrix& toPixels, Color tint) {
    const Bitmap& image = *original;
    const Pixel factor = tint.toPixel();
    const PixelRect area =
        PixelRect::covering(toPixels.apply(image.rect())).intersected(canvas.pixelRect());
    // Fully transparent, the image would leave every pixel as it is.
    if (area.empty() || !toPixels.isInvertible() || factor == 0)
        return;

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
        return;
    }
#endif
    // A mixed sample is tinted after mixing; tinting before is not quite the same, and the small
    // differences would add up where many faint particles overlap.
    const Copy& plain = copy(*source, halvings, WHITE.toPixel());
    if (nearest)
        paintTinted<Nearest>(canvas, area, plain, toSource, factor);
    else
        paintTinted<Smoothed>(canvas, area, plain, toSource, factor);
}

} // namespace runtime
