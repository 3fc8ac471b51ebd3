/*
 * Samples a bitmap along one horizontal line in two passes. First mixRows blends the two nearest
 * rows into the member `line`, for just the columns needed, then `sample` walks that line in
 * fixed-point steps and blends neighbouring pixels. Both passes use `between`, four pixels at a
 * time. Every call overwrites `line`, so one object cannot serve two calls at once.
 */
#include "runtime/graphics/RowStretcher.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace runtime {
namespace {

/// Four pixels, and the same bits as eight pairs of channels.
using Quad = Pixel __attribute__((vector_size(16)));
using Pairs = std::uint16_t __attribute__((vector_size(16)));

constexpr int QUAD = 4;
constexpr int PADDING = 4;
/// Positions along the line have this many binary places.
constexpr int PLACES = 24;

/// Each share is of the second pixel, out of 256.
Quad between(Quad first, Quad second, Quad shares) {
    const auto a = std::bit_cast<Pairs>(first);
    const auto b = std::bit_cast<Pairs>(second);
    // Puts the share in both halves of the pixel, so that each pair of channels is weighted by it.
    const auto ofB = std::bit_cast<Pairs>(shares | shares << 16);
    const Pairs ofA = 256 - ofB;
    // The weights add up to 256, so a sum is at most 255 * 256 = 65280 and fits in 16 bits.
    // Channels 100 and 200 with share 64 give 100 * 192 + 200 * 64 = 32000, which is 125 after the
    // shift.
    const Pairs low = (a & 0xFF) * ofA + (b & 0xFF) * ofB;
    const Pairs high = (a >> 8) * ofA + (b >> 8) * ofB;
    return std::bit_cast<Quad>(low >> 8 | (high & 0xFF00));
}

Quad load(const Pixel* pixels) {
    Quad quad;
    std::memcpy(&quad, pixels, sizeof quad);
    return quad;
}

void store(Pixel* pixels, Quad quad) {
    std::memcpy(pixels, &quad, sizeof quad);
}

/// The line at a position and at the three that follow it.
inline Quad along(const Pixel* line, std::int64_t position, std::int64_t step) {
    const Pixel* a = line + (position >> PLACES);
    const Pixel* b = line + ((position + step) >> PLACES);
    const Pixel* c = line + ((position + 2 * step) >> PLACES);
    const Pixel* d = line + ((position + 3 * step) >> PLACES);
    // This may wrap at 32 bits without harm, as the share comes from the low 24 bits alone.
    const Quad positions =
        static_cast<Pixel>(position) + Quad{0, 1, 2, 3} * static_cast<Pixel>(step);
    return between(Quad{a[0], b[0], c[0], d[0]}, Quad{a[1], b[1], c[1], d[1]},
                   positions >> (PLACES - 8) & 0xFF);
}

} // namespace

RowStretcher::RowStretcher(const Bitmap& source)
    : source(source), line(source.pixelWidth() + 2 * PADDING) {}

void RowStretcher::sample(Point start, double step, int firstColumn, std::span<Pixel> out) {
    const auto fixed = [](double value) { return std::llround(std::ldexp(value, PLACES)); };
    const std::int64_t pace = fixed(step);
    // Pixel centres lie at halves, so a start of 0.5 falls exactly on source column 0, at index 4
    // of the padded line. Multiplying the rounded pace, not adding up fractions, gives a column
    // the same position whichever column the call begins with.
    std::int64_t position = fixed(start.x - 0.5 + PADDING) + pace * firstColumn;

    const std::int64_t end = position + pace * (std::ssize(out) - 1);
    const std::int64_t first = std::min(position, end) >> PLACES;
    // One more, because each position also reads the pixel after it. The minimum and maximum allow
    // for a negative step.
    const std::int64_t last = (std::max(position, end) >> PLACES) + 1;
    // A span that would leave the padded line is not drawn at all, and `out` stays as it was.
    if (first < 0 || last >= std::ssize(line))
        return;
    mixRows(start.y, static_cast<int>(first) - PADDING, static_cast<int>(last) - PADDING);

    const Pixel* mixed = line.data();
    std::size_t done = 0;
    for (; done + QUAD <= out.size(); done += QUAD, position += QUAD * pace)
        store(&out[done], along(mixed, position, pace));
    // With a step of 0 all four lanes read the same two pixels, so nothing past the checked range
    // is touched.
    for (; done < out.size(); ++done, position += pace)
        out[done] = along(mixed, position, 0)[0];
}

void RowStretcher::mixRows(double y, int first, int last) {
    const int width = source.pixelWidth();
    const int lastRow = source.pixelHeight() - 1;
    // Beyond the outer row centres the level is held at the first or last row. NaN gives the
    // first.
    const double level = y > 0.5 ? std::min<double>(y - 0.5, lastRow) : 0;
    const auto row = static_cast<int>(level);
    const Quad share = Quad{} + static_cast<Pixel>((level - row) * 256);
    const Pixel* upper = source.pixels().subspan(row * width).data();
    const Pixel* lower = row < lastRow ? upper + width : upper;

    Pixel* mixed = &line[PADDING];
    int column = std::clamp(first, 0, width - 1);
    // Together the clamps leave at least one column to mix, even when the range lies wholly in the
    // padding.
    const int end = std::clamp(last + 1, 1, width);
    for (; column + QUAD <= end; column += QUAD)
        store(mixed + column, between(load(upper + column), load(lower + column), share));
    for (; column < end; ++column)
        mixed[column] = between(Quad{upper[column]}, Quad{lower[column]}, share)[0];

    // Padding copied from a column that this call did not mix is stale, but `sample` reads a
    // side's padding only if its range reaches there, and then that edge column was mixed.
    std::fill_n(mixed - PADDING, PADDING, mixed[0]);
    std::fill_n(mixed + width, PADDING, mixed[width - 1]);
}

} // namespace runtime
