#include "runtime/effects/Stamp.h"

#include "runtime/effects/StampKernels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <type_traits>

namespace runtime {
namespace {

/// With this many of its pixels to one of the canvas's, a particle's image needs no mixing.
constexpr double FINE_ENOUGH = 1.5;
/// A particle's tint goes through a few hundred values in its life; this only bounds the memory
/// that settings of another kind could take.
constexpr std::size_t MOST_REDUCTIONS = 4096;

/// The most of a pixel's channels.
std::uint32_t levelOf(Pixel pixel) {
    return std::max({pixel & 0xFF, pixel >> 8 & 0xFF, pixel >> 16 & 0xFF, pixel >> 24});
}

/// The least level of the image's pixels that shows at all once multiplied by `factors`: below it
/// every channel of the product rounds to 0, so that the pixel leaves the canvas as it was.
std::uint32_t leastShownLevel(Pixel factors) {
    return 127 / std::max(levelOf(factors), 1U) + 1;
}

/// Rounded down to a 65536th, as `std::floor` would, which costs a call where the processor
/// cannot round. Held within a range that no step of a stamp that can be laid comes near, and that
/// a product with a canvas's width cannot overflow; NaN lies below it.
std::int64_t toFixedPoint(double value) {
    constexpr double MOST = 0x1p36;
    const double scaled = value * stamping::ONE;
    if (!(scaled > -MOST))
        return static_cast<std::int64_t>(-MOST);
    if (!(scaled < MOST))
        return static_cast<std::int64_t>(MOST);
    const auto cut = static_cast<std::int64_t>(scaled);
    return cut - (scaled < static_cast<double>(cut) ? 1 : 0);
}

/// As `toFixedPoint`, of a position within the reach of an image, which an `int` holds.
int fixedWithin(double value) {
    const double scaled = value * stamping::ONE;
    const auto cut = static_cast<int>(scaled);
    return cut - (scaled < cut ? 1 : 0);
}

/// Whether the positions from `start` on, `count` times `step` and as far again as a loop steps
/// past them, can be stepped through in an `int`. Only a stamp squeezed to a small part of a pixel
/// has steps so long: each passes the whole image and more.
bool steppable(std::int64_t start, std::int64_t step, int count) {
    const auto held = [](std::int64_t value) {
        return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    };
    const std::int64_t stretch = (count + stamping::MOST_STEPS_PAST) * step;
    return held(start) && held(stretch) && held(start + stretch);
}

/// A step or row within [0, `most`], NaN as 0, as an int.
int heldIndex(double value, int most) {
    return value > 0 ? (value < most ? static_cast<int>(value) : most) : 0;
}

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
std::array<Crossing, 4> inkCrossings(const StampImage::Reduction::Ink& ink, Point from,
                                     Point across, Point down) {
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

/// Lays the samples of `run`, whose steps are too long to be counted in fixed point, each from its
/// own point: the first at `rowStart`, the next a `step` further. Kept out of line, since only a
/// stamp far smaller than a pixel has such rows.
template <typename Sampling>
[[gnu::noinline]] void layApart(const StampImage::Reduction& image, stamping::Run run,
                                Point rowStart, Point step, Pixel factors, stamping::Lay lay) {
    for (int x = run.x; x < run.last; ++x) {
        const Point at = rowStart + step * x;
        if (!Sampling::reaches(image, at))
            continue;
        const stamping::Run sample{run.row, x, x + 1,
                                   static_cast<int>(toFixedPoint(at.x + Sampling::OFFSET)),
                                   static_cast<int>(toFixedPoint(at.y + Sampling::OFFSET))};
        lay(image, std::span(&sample, 1), 0, 0, factors);
    }
}

/// Lays the image over `area` of the canvas, multiplied by `factors`, with the tier's loops.
template <typename Sampling>
void paint(Bitmap& canvas, PixelRect area, const StampImage::Reduction& image, Matrix toSource,
           Pixel factors, const stamping::Layers& layers) {
    using stamping::Run;
    // A mixed sample is no brighter than the brightest of its pixels, so only the pixels that
    // show once tinted need be painted.
    const std::optional<StampImage::Reduction::Ink>& shown =
        image.inkAtLeast(leastShownLevel(factors));
    if (!shown)
        return;
    const auto tinting = static_cast<std::size_t>(stamping::tintingOf(factors));
    const stamping::Lay lay = std::is_same_v<Sampling, stamping::Nearest>
                                  ? layers.nearest[tinting]
                                  : layers.smoothed[tinting];
    const std::span<Pixel> pixels = canvas.edit(area);
    const Point step{toSource.a, toSource.b};
    const Point rowStep{toSource.c, toSource.d};
    const std::int64_t acrossStep = toFixedPoint(step.x);
    const std::int64_t downStep = toFixedPoint(step.y);
    // A row's samples start within the image's reach, and step at most across the area twice and
    // a vector beyond. Where even so far fits an `int`, as it does for every stamp but those far
    // smaller than a pixel, no row need be looked at.
    const double farthest =
        (std::max(image.width, image.height) + 3) * stamping::ONE +
        (2.0 * area.width + stamping::MOST_STEPS_PAST) *
            static_cast<double>(std::max(std::abs(acrossStep), std::abs(downStep)));
    const bool steppableEverywhere = farthest < std::numeric_limits<int>::max();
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
    const auto across = static_cast<int>(acrossStep);
    const auto down = static_cast<int>(downStep);
    // Each row is looked at only where the steps may be too long: in a loop of its own, so that
    // the usual one costs nothing more.
    const auto layRows = [&]<bool LOOKED_AT>() {
        for (int y = heldIndex(std::ceil(firstRow), area.height); y <= lastRow; ++y) {
            const auto [inkLow, inkHigh] = within(ink, y, area.width);
            if (!(inkLow < inkHigh))
                continue;
            const int inkLast = std::min(static_cast<int>(inkHigh) + 1, area.width);
            // What is worked out above is only near the ends; the samples themselves decide.
            const Point rowStart = origin + rowStep * y;
            const auto reaches = [&](int at) {
                return Sampling::reaches(image, rowStart + step * at);
            };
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
            const std::int64_t u = fixedWithin(begin.x + Sampling::OFFSET) +
                                   static_cast<std::int64_t>(inkFirst - first) * acrossStep;
            const std::int64_t v = fixedWithin(begin.y + Sampling::OFFSET) +
                                   static_cast<std::int64_t>(inkFirst - first) * downStep;
            if constexpr (LOOKED_AT) {
                if (!steppable(u, acrossStep, inkLast - inkFirst) ||
                    !steppable(v, downStep, inkLast - inkFirst)) {
                    layApart<Sampling>(image, {row, inkFirst, inkLast, 0, 0}, rowStart, step,
                                       factors, lay);
                    continue;
                }
            }
            runs[count++] = {row, inkFirst, inkLast, static_cast<int>(u), static_cast<int>(v)};
            if (count == runs.size()) {
                lay(image, runs, across, down, factors);
                count = 0;
            }
        }
    };
    if (steppableEverywhere)
        layRows.template operator()<false>();
    else
        layRows.template operator()<true>();
    // With no runs, the steps need not be held in an `int`.
    if (count > 0)
        lay(image, std::span(runs).first(count), across, down, factors);
}

/// The octagons round the pixels of each level and above, up to `levels`.
std::vector<std::optional<StampImage::Reduction::Ink>> inksOf(const StampImage::Reduction& image,
                                                              std::uint32_t levels) {
    using Ink = StampImage::Reduction::Ink;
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

const stamping::Layers& layersOf(Tier tier) {
    switch (tier) {
#ifdef VELLUMERE_X86_VECTORS
    case Tier::Avx2:
        return stamping::AVX2_LAYERS;
    case Tier::Sse2:
        return stamping::SSE2_LAYERS;
#endif
    default:
        return stamping::PLAIN_LAYERS;
    }
}

} // namespace

StampImage::StampImage(BitmapPtr image)
    : original(std::move(image)), version(original->version()) {}

const StampImage::Reduction& StampImage::reduction(const Bitmap& reduced, int halvings,
                                                   Pixel tint) {
    if (original->version() != version || reductions.size() >= MOST_REDUCTIONS) {
        reductions.clear();
        plainReductions.fill(nullptr);
        version = original->version();
    }
    const bool tinted = tint != WHITE.toPixel();
    // Asked for by every particle: worth a shorter way than the map's.
    if (!tinted && plainReductions[halvings])
        return *plainReductions[halvings];
    const std::uint64_t key = static_cast<std::uint64_t>(halvings) << 32 | tint;
    const auto [found, isNew] = reductions.try_emplace(key);
    Reduction& made = found->second;
    if (!tinted)
        plainReductions[halvings] = &made;
    if (!isNew)
        return made;

    made.width = reduced.pixelWidth();
    made.height = reduced.pixelHeight();
    const int stride = made.width + 2 * Reduction::BORDER;
    made.pixels.assign(static_cast<std::size_t>(stride) * (made.height + 2 * Reduction::BORDER), 0);
    const std::span<const Pixel> from = reduced.pixels();
    for (int y = 0; y < made.height; ++y)
        for (int x = 0; x < made.width; ++x) {
            const Pixel pixel = from[y * made.width + x];
            made.pixels[(y + Reduction::BORDER) * stride + x + Reduction::BORDER] =
                tinted ? stamping::multiplied(pixel, tint) : pixel;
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
    const Tier chosen = tier();
    const stamping::Layers& layers = layersOf(chosen);
    if (nearest && chosen == Tier::Plain) {
        // A nearest sample of a tinted reduction is the tinted sample, and tinting one pixel at a
        // time costs more than looking the reduction up. With vectors it is the other way round:
        // a reduction for each colour would leave each particle's pixels out of the cache.
        paint<stamping::Nearest>(canvas, area, reduction(*source, halvings, factor), toSource,
                                 WHITE.toPixel(), layers);
        return area;
    }
    // A mixed sample is tinted after mixing; tinting before is not quite the same, and the small
    // differences would add up where many faint particles overlap.
    const Reduction& plain = reduction(*source, halvings, WHITE.toPixel());
    if (nearest)
        paint<stamping::Nearest>(canvas, area, plain, toSource, factor, layers);
    else
        paint<stamping::Smoothed>(canvas, area, plain, toSource, factor, layers);
    return area;
}

} // namespace runtime
