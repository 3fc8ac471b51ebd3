#include "runtime/graphics/Warp.h"

#include "runtime/graphics/RowStretcher.h"
#include "runtime/graphics/Tier.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#ifdef VELLUMERE_X86_VECTORS
#include <emmintrin.h>
#endif

namespace runtime {
namespace {

/// Positions are worked out for this many pixels at a time, in a loop that the compiler vectorises.
constexpr int BATCH = 32;
/// A position in the source, in 256ths of a pixel.
using Positions = std::array<int, BATCH>;

/// The columns of one row that see the source.
struct Columns {
    double first;
    double end;

    /// Keeps those at which `start + slope * column` is not negative.
    void require(double start, double slope) {
        if (slope > 0)
            first = std::max(first, std::ceil(-start / slope));
        else if (slope < 0)
            end = std::min(end, std::floor(-start / slope) + 1);
        else if (!(start >= 0))
            end = first;
    }
};

Columns visibleColumns(const Homogeneous& start, const Homogeneous& step, const Rect& part,
                       const PixelRect& area) {
    Columns columns{static_cast<double>(area.x), static_cast<double>(area.right())};
    columns.require(start.x - part.x * start.w, step.x - part.x * step.w);
    columns.require(part.right() * start.w - start.x, part.right() * step.w - step.x);
    columns.require(start.y - part.y * start.w, step.y - part.y * step.w);
    columns.require(part.bottom() * start.w - start.y, part.bottom() * step.w - step.y);
    return columns;
}

/// Each position depends on its own column alone, so a pixel is the same in any area.
void locate(const Homogeneous& start, const Homogeneous& step, int firstColumn, float shift,
            Point limit, Positions& across, Positions& down) {
    const auto narrow = [](double value) { return static_cast<float>(value); };
    const float x = narrow(start.x), y = narrow(start.y), w = narrow(start.w);
    const float dx = narrow(step.x), dy = narrow(step.y), dw = narrow(step.w);
    const float lastX = narrow(limit.x), lastY = narrow(limit.y);
    const auto hold = [](float value, float last) {
        value = value > 0 ? value : 0; // Also for NaN.
        return value < last ? value : last;
    };
    for (int i = 0; i < BATCH; ++i) {
        const auto column = static_cast<float>(firstColumn + i);
        const float scale = 256 / (w + dw * column);
        across[i] = static_cast<int>(hold((x + dx * column) * scale - shift, lastX));
        down[i] = static_cast<int>(hold((y + dy * column) * scale - shift, lastY));
    }
}

/// Mixes the four pixels whose top left one is `corner`.
Pixel mixPlainly(const Pixel* corner, int stride, int across, int down) {
    const auto between = [](Pixel from, Pixel to, std::uint32_t share) {
        const auto lanes = [share](Pixel a, Pixel b) {
            return ((a & 0xFF00FF) * (256 - share) + (b & 0xFF00FF) * share) & 0xFF00FF00;
        };
        return lanes(from, to) >> 8 | lanes(from >> 8, to >> 8);
    };
    return between(between(corner[0], corner[stride], down),
                   between(corner[1], corner[stride + 1], down), across);
}

#ifdef VELLUMERE_X86_VECTORS
/// As `mixPlainly`, the four channels of a pixel at once.
Pixel mixWidely(const Pixel* corner, int stride, int across, int down) {
    const auto pair = [](const Pixel* first) {
        return _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(first)),
                                 _mm_setzero_si128());
    };
    const auto between = [](__m128i from, __m128i to, int share) {
        const __m128i way =
            _mm_mullo_epi16(_mm_sub_epi16(to, from), _mm_set1_epi16(static_cast<short>(share)));
        return _mm_srli_epi16(_mm_add_epi16(_mm_slli_epi16(from, 8), way), 8);
    };
    const __m128i both = between(pair(corner), pair(corner + stride), down);
    const __m128i one = between(both, _mm_srli_si128(both, 8), across);
    return _mm_cvtsi128_si32(_mm_packus_epi16(one, one));
}
#endif

/// Takes the nearest pixels, or mixes those round each position with `Mix`.
template <bool Smooth, Pixel (*Mix)(const Pixel*, int, int, int) = mixPlainly>
void sample(const Bitmap& source, const Positions& across, const Positions& down, int count,
            Pixel* out) {
    const Pixel* pixels = source.pixels().data();
    const int stride = source.pixelWidth();
    for (int i = 0; i < count; ++i) {
        const Pixel* corner = pixels + (down[i] >> 8) * stride + (across[i] >> 8);
        out[i] = Smooth ? Mix(corner, stride, across[i] & 255, down[i] & 255) : *corner;
    }
}

/// Gives a row's pixels from `firstColumn` on, whatever way the row takes through the source.
void sampleRow(const Bitmap& source, const Homogeneous& start, const Homogeneous& step, bool smooth,
               [[maybe_unused]] Tier tier, int firstColumn, std::span<Pixel> out) {
    const int spare = smooth ? 1 : 0; // Mixing also reads the next column and row.
    const Point limit{(source.pixelWidth() - spare) * 256.0 - 1,
                      (source.pixelHeight() - spare) * 256.0 - 1};
    auto* sampler = smooth ? sample<true> : sample<false>;
#ifdef VELLUMERE_X86_VECTORS
    if (smooth && tier != Tier::Plain)
        sampler = sample<true, mixWidely>;
#endif

    Positions across;
    Positions down;
    const auto count = static_cast<int>(out.size());
    for (int done = 0; done < count; done += BATCH) {
        locate(start, step, firstColumn + done, smooth ? 128 : 0, limit, across, down);
        sampler(source, across, down, std::min(BATCH, count - done), &out[done]);
    }
}

/// Whether a row stays on one level of the source, at a pace that fixed point can hold.
bool isLevel(const Homogeneous& start, const Homogeneous& step) {
    constexpr double FASTEST = 4096;
    return step.y == 0 && step.w == 0 && std::abs(step.x) < FASTEST * start.w;
}

} // namespace

void warp(const Bitmap& source, const Rect& part, const Projection& back, std::uint32_t alpha,
          bool smooth, Bitmap& target, const PixelRect& area) {
    smooth = smooth && source.pixelWidth() > 1 && source.pixelHeight() > 1;
    const bool replaces = alpha == 255 && source.isOpaque();
    const std::span<Pixel> pixels = target.edit(area);
    std::vector<Pixel> scratch(replaces ? 0 : area.width);
    std::optional<RowStretcher> stretcher; // Only for rows that stay level.
    const Tier chosen = tier();

    for (int y = area.y; y < area.bottom(); ++y) {
        const Homogeneous start = back.apply({0.5, y + 0.5});
        const Columns columns = visibleColumns(start, back.across, part, area);
        if (!(columns.first < columns.end))
            continue;
        const auto first = static_cast<int>(columns.first);
        const auto row =
            pixels.subspan(y * target.pixelWidth() + first, static_cast<int>(columns.end) - first);
        const auto samples = replaces ? row : std::span(scratch).first(row.size());

        if (smooth && isLevel(start, back.across))
            (stretcher ? *stretcher : stretcher.emplace(source))
                .sample({start.x / start.w, start.y / start.w}, back.across.x / start.w, first,
                        samples);
        else
            sampleRow(source, start, back.across, smooth, chosen, first, samples);
        for (std::size_t i = 0; !replaces && i < row.size(); ++i)
            row[i] = over(scalePixel(samples[i], alpha), row[i]);
    }
}

} // namespace runtime
