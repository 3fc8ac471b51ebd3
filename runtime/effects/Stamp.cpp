#include "runtime/effects/Stamp.h"

#include <algorithm>
#include <cmath>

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

/// What a sample is multiplied by.
struct Untinted {
    Pixel operator()(Pixel sample) const { return sample; }
};
struct Grey {
    std::uint32_t factor;
    Pixel operator()(Pixel sample) const { return scalePixel(sample, factor); }
};
struct Tinted {
    Pixel tint;
    Pixel operator()(Pixel sample) const { return multiplied(sample, tint); }
};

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
        for (int x = first; x < last; ++x, u += acrossStep, v += downStep)
            if (const Pixel sample = Sampling::sample(image, u, v))
                row[x] = over(tint(sample), row[x]);
    }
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

    // A nearest sample of a tinted copy is the tinted sample. A mixed one is not quite, and the
    // small differences would add up where many faint particles overlap, so it is tinted after.
    if (source->pixelWidth() >= FINE_ENOUGH * wantedWidth) {
        paint<Nearest>(canvas, area, copy(*source, halvings, factor), toSource, Untinted{});
        return;
    }
    const Copy& plain = copy(*source, halvings, WHITE.toPixel());
    if (factor == WHITE.toPixel())
        paint<Smoothed>(canvas, area, plain, toSource, Untinted{});
    else if (const Pixel grey = alphaOf(factor) * 0x01010101U; factor == grey)
        paint<Smoothed>(canvas, area, plain, toSource, Grey{alphaOf(factor)});
    else
        paint<Smoothed>(canvas, area, plain, toSource, Tinted{factor});
}

} // namespace runtime
