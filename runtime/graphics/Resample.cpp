/*
 * Scales part of one bitmap into a rectangle of another with a tent filter, one axis at a time.
 * `tapsAlong` works out which source pixels each target column and row draws on and with what
 * weights; `resample` then blends source rows into one row, and that row into the target's pixels.
 * The sums are in fixed point, so the weights of a run must add up to exactly 1 << WEIGHT_BITS, or
 * even a flat colour would change.
 */
#include "runtime/graphics/Resample.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace runtime {
namespace {

constexpr int WEIGHT_BITS = 16;

/// The run of source pixels that make one target pixel. The weights add up to exactly 1.
struct Taps {
    int first = 0;
    std::vector<std::uint32_t> weights;
};

/// A tent round `center`, over those of the pixels `lowest` to `highest` that it reaches.
Taps tentAt(double center, double radius, int lowest, int highest) {
    const auto within = [&](double position) {
        return static_cast<int>(std::clamp<double>(position, lowest, highest));
    };
    // With the centre among the allowed pixels and a radius of at least 1, the tent always reaches
    // one of them, so the sum of heights is never 0.
    center = std::clamp<double>(center, lowest, highest);
    // Pixels exactly `radius` away would weigh nothing and are left out: a centre of 2.5 with
    // radius 1 takes 2 and 3.
    Taps taps{.first = within(std::floor(center - radius) + 1)};
    const int last = within(std::ceil(center + radius) - 1);

    std::vector<double> heights;
    for (int each = taps.first; each <= last; ++each)
        heights.push_back(radius - std::abs(each - center));
    std::partial_sum(heights.begin(), heights.end(), heights.begin());
    std::uint32_t given = 0;
    for (const double soFar : heights) {
        // Rounds the running total, not each weight, so that errors cannot pile up. Heights of
        // 0.5, 1.5 and 0.5 give totals of 13107, 52429 and 65536, hence weights of 13107, 39322
        // and 13107.
        const auto due =
            static_cast<std::uint32_t>(std::lround(soFar / heights.back() * (1 << WEIGHT_BITS)));
        taps.weights.push_back(due - given);
        given = due;
    }
    return taps;
}

/// For `count` target pixels made from a stretch of one axis that has `available` pixels.
std::vector<Taps> tapsAlong(double start, double length, int available, int count) {
    // Pixels outside the stretch never take part, so what lies next to it does not bleed in.
    const int lowest = static_cast<int>(std::clamp<double>(std::floor(start), 0, available - 1));
    const int highest =
        static_cast<int>(std::clamp<double>(std::ceil(start + length) - 1, lowest, available - 1));
    const double step = length / count;
    std::vector<Taps> all;
    all.reserve(count);
    // Pixel centres lie at halves, hence both 0.5s: from 4 pixels to 2, the first centre is 1 -
    // 0.5 = 0.5. When enlarging, the radius stays at 1, which is linear interpolation.
    for (int each = 0; each < count; ++each)
        all.push_back(
            tentAt(start + (each + 0.5) * step - 0.5, std::max(step, 1.0), lowest, highest));
    return all;
}

/// A weighted sum of pixels, with two channels to a word.
class Blend {
public:
    void add(Pixel pixel, std::uint64_t weight) {
        // Each channel has 32 bits to itself. Its sum stays below 256 << 16, so it cannot spill
        // into its neighbour.
        blueAndRed += spread(pixel) * weight;
        greenAndAlpha += spread(pixel >> 8) * weight;
    }

    Pixel result() const { return gather(blueAndRed) | gather(greenAndAlpha) << 8; }

private:
    static constexpr std::uint64_t LANES = 0xFF'0000'00FF;
    // Both sums start at one half, so that the shift in `gather` rounds instead of cutting off.
    static constexpr std::uint64_t HALVES = 0x1'0000'0001ULL << (WEIGHT_BITS - 1);

    static std::uint64_t spread(std::uint64_t channels) {
        return ((channels & 0xFF) | channels << 16) & LANES;
    }
    static Pixel gather(std::uint64_t sums) {
        const std::uint64_t channels = sums >> WEIGHT_BITS & LANES;
        return static_cast<Pixel>(channels | channels >> 16);
    }

    std::uint64_t blueAndRed = HALVES;
    std::uint64_t greenAndAlpha = HALVES;
};

} // namespace

void resample(const Bitmap& source, const Rect& from, Bitmap& target, const PixelRect& to) {
    if (from.empty() || to.empty())
        return;
    const auto across = tapsAlong(from.x, from.width, source.pixelWidth(), to.width);
    const auto down = tapsAlong(from.y, from.height, source.pixelHeight(), to.height);
    // The runs move rightwards, so the first and last columns bound the part of each source row
    // that is needed.
    const int left = across.front().first;
    const std::size_t width = across.back().first + across.back().weights.size() - left;

    const Pixel* in = source.pixels().data() + left;
    Pixel* out = target.edit(to).data() + std::ptrdiff_t{to.y} * target.pixelWidth() + to.x;
    std::vector<Blend> sums;
    std::vector<Pixel> row(width);
    for (const Taps& rows : down) {
        sums.assign(width, {});
        const Pixel* line = in + std::ptrdiff_t{rows.first} * source.pixelWidth();
        for (std::size_t tap = 0; tap < rows.weights.size(); ++tap)
            for (std::size_t x = 0; x < width; ++x)
                sums[x].add(line[tap * source.pixelWidth() + x], rows.weights[tap]);
        std::ranges::transform(sums, row.begin(), &Blend::result);

        std::ranges::transform(across, out, [&](const Taps& columns) {
            Blend sum;
            const Pixel* pixel = &row[columns.first - left];
            for (const std::uint32_t weight : columns.weights)
                sum.add(*pixel++, weight);
            return sum.result();
        });
        // Moves on only between rows, so the pointer is never taken past the end of the target.
        if (&rows != &down.back())
            out += target.pixelWidth();
    }
    // Exact weights keep an alpha of 255 at 255, but pixels outside `to` are unknown, so the whole
    // target must have been written.
    if (source.isOpaque() && to == target.pixelRect())
        target.declareOpaque();
}

} // namespace runtime
