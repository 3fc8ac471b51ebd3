#pragma once

#include "runtime/effects/Stamp.h"
#include "runtime/graphics/Tier.h"

#include <array>
#include <span>

/// How a stamp's samples are taken, and the loops that lay them, one file for each tier. Every
/// tier lays the very same pixels as the plain one.
namespace runtime::stamping {

/// `share` is of the second, out of 256.
inline Pixel mixed(Pixel first, Pixel second, std::uint32_t share) {
    constexpr Pixel EVEN = 0x00FF00FF;
    const Pixel even = (first & EVEN) * (256 - share) + (second & EVEN) * share;
    const Pixel odd = (first >> 8 & EVEN) * (256 - share) + (second >> 8 & EVEN) * share;
    return (even >> 8 & EVEN) | (odd & ~EVEN);
}

inline Pixel multiplied(Pixel pixel, Pixel tint) {
    const auto channel = [&](int shift) {
        return ((pixel >> shift & 0xFF) * (tint >> shift & 0xFF) + 127) / 255 << shift;
    };
    return channel(0) | channel(8) | channel(16) | channel(24);
}

/// Sample positions step along a row in 65536ths of the image's pixels.
constexpr double ONE = 65536;

/// The nearest pixel. Beyond the image all is transparent.
struct Nearest {
    static constexpr double OFFSET = 0;
    /// How far beyond a pixel's square a sample may lie and still take something of it.
    static constexpr double SPREAD = 0;

    /// Whether a sample at `at` lies near enough to be taken from the reduction's border.
    static bool reaches(const StampImage::Reduction& image, Point at) {
        return at.x >= -1 && at.y >= -1 && at.x < image.width + 1 && at.y < image.height + 1;
    }
    /// At the point (u, v) in fixed point, less `OFFSET`.
    static Pixel sample(const StampImage::Reduction& image, int u, int v) {
        return image.at(u >> 16, v >> 16);
    }
};

/// The four pixels round the point, mixed.
struct Smoothed {
    static constexpr double OFFSET = 0.5;
    static constexpr double SPREAD = 0.5;

    static bool reaches(const StampImage::Reduction& image, Point at) {
        return at.x > -0.5 && at.y > -0.5 && at.x < image.width + 0.5 && at.y < image.height + 0.5;
    }
    static Pixel sample(const StampImage::Reduction& image, int u, int v) {
        const int column = u >> 16;
        const int row = v >> 16;
        const auto across = static_cast<std::uint32_t>(u >> 8 & 0xFF);
        const auto along = [&](int line) {
            return mixed(image.at(column - 1, line), image.at(column, line), across);
        };
        return mixed(along(row - 1), along(row), static_cast<std::uint32_t>(v >> 8 & 0xFF));
    }
};

/// Where the samples of one row are laid: on the pixels from `x` up to `last` of the canvas's row
/// at `row`, the first of them from (`u`, `v`) of the image in fixed point.
struct Run {
    Pixel* row;
    int x;
    int last;
    int u;
    int v;
};

/// The most steps that a loop takes past the end of a run: it steps a whole vector at a time.
constexpr int MOST_STEPS_PAST = 7;

/// Lays the samples of each run over the canvas's pixels, each sample multiplied by `factors`, a
/// channel out of 255 for each channel. From one pixel to the next a sample moves `acrossStep`
/// and `downStep` in fixed point; every position from a run's start to `MOST_STEPS_PAST` steps
/// beyond its end must be held in an `int`.
using Lay = void (*)(const StampImage::Reduction& image, std::span<const Run> runs, int acrossStep,
                     int downStep, Pixel factors);

/// How a sample is multiplied by `factors`: not at all, by one factor on every channel, or by one
/// for each.
enum class Tinting { None, Grey, Coloured };

inline Tinting tintingOf(Pixel factors) {
    if (factors == 0xFFFFFFFF)
        return Tinting::None;
    return factors == alphaOf(factors) * 0x01010101U ? Tinting::Grey : Tinting::Coloured;
}

/// A tier's loops, for each way of sampling, by their `Tinting`.
struct Layers {
    std::array<Lay, 3> nearest;
    std::array<Lay, 3> smoothed;
};

extern const Layers PLAIN_LAYERS;
#ifdef VELLUMERE_X86_VECTORS
extern const Layers SSE2_LAYERS;
extern const Layers AVX2_LAYERS;
#endif

} // namespace runtime::stamping
