#include "runtime/graphics/Filter.h"

#include "runtime/graphics/AlphaPlane.h"
#include "runtime/graphics/Tier.h"

#include <algorithm>
#include <cmath>

#ifdef VELLUMERE_X86_VECTORS
#include <immintrin.h>
#endif

namespace runtime {
namespace {

/// NaN counts as 0, which must lie in the range.
double held(double value, double least, double most) {
    return std::isnan(value) ? 0 : std::clamp(value, least, most);
}

/// A shadow's measures, held to what can be drawn in reasonable time and memory.
struct ShadowMeasures {
    explicit ShadowMeasures(const DropShadow& shadow)
        : passes(std::clamp(shadow.quality, 0, MOST_PASSES)) {
        const double widestBox = WIDEST_BLUR / std::max(passes, 1);
        box = {held(shadow.blurX, 0, widestBox), held(shadow.blurY, 0, widestBox)};
        const double angle = toRadians(std::isfinite(shadow.angle) ? shadow.angle : 0);
        offset =
            Point{std::cos(angle), std::sin(angle)} * held(shadow.distance, -FARTHEST, FARTHEST);
    }

    static constexpr int MOST_PASSES = 6;
    static constexpr double WIDEST_BLUR = 150;
    static constexpr double FARTHEST = 100;

    int passes;
    Point box;
    Point offset;
};

void apply(const DropShadow& shadow, const Bitmap& source, Bitmap& target, const Matrix& toPixels) {
    const ShadowMeasures measures(shadow);
    const Point offset{measures.offset.x * toPixels.a, measures.offset.y * toPixels.d};
    AlphaPlane plane(source);
    for (int pass = 0; pass < measures.passes; ++pass)
        plane.blur(measures.box.x * toPixels.a, measures.box.y * toPixels.d);

    const Pixel ink = shadow.color.toPixel();
    const double strength = held(shadow.strength, 0, 255);
    auto in = source.pixels().begin();
    auto out = target.edit(target.pixelRect()).begin();
    for (int y = 0; y < source.pixelHeight(); ++y) {
        for (int x = 0; x < source.pixelWidth(); ++x) {
            const Pixel own = *in++;
            const double cast = plane.at(x - offset.x, y - offset.y);
            const Pixel shade =
                scalePixel(ink, toFactor((shadow.inner ? 1 - cast : cast) * strength));
            const Pixel seen = scalePixel(shade, shadow.inner ? alphaOf(own) : 255 - alphaOf(own));
            const std::uint32_t ownShare = shadow.inner ? 255 - alphaOf(shade) : 255;
            *out++ = shadow.knockout ? seen : seen + scalePixel(own, ownShare);
        }
    }
}

void apply(const ColorTransform& factors, const Bitmap& source, Bitmap& target, const Matrix&) {
    std::ranges::transform(
        source.pixels(), target.edit(target.pixelRect()).begin(), [&factors](Pixel pixel) {
            const auto channel = [pixel](int shift, double factor) {
                const double value = held(((pixel >> shift) & 0xFF) * factor, 0, alphaOf(pixel));
                return static_cast<Pixel>(std::lround(value)) << shift;
            };
            return (pixel & 0xFF000000) | channel(16, factors.red) | channel(8, factors.green) |
                   channel(0, factors.blue);
        });
}

bool isUsable(const Displacement& map) {
    return map.columns > 1 && map.rows > 1 &&
           std::ssize(map.offsets) == static_cast<long>(map.columns) * map.rows;
}

/// A place in the source, in 65536ths of a pixel.
struct Place {
    int x;
    int y;
};

/// Where a row of pixels lies on the grid: between the grid's row `row` and the next, `share` of
/// the way down.
struct Level {
    int row;
    double share;
};

Level levelOf(const Displacement& map, const Rect& area, int y) {
    const double level = held((y + 0.5 - area.y) / area.height, 0, 1) * (map.rows - 1);
    const int row = std::min(static_cast<int>(level), map.rows - 2);
    return {row, level - row};
}

/// The offsets that a row of pixels takes from the two rows of the grid round it.
struct RowOfGrid {
    const std::array<float, 2>* upper;
    const std::array<float, 2>* lower;
    double share;
};

/// Where in the source each edge of the stretches of row y looks, all in one plain loop before
/// any pixel is read.
void placeRowPlainly(const RowOfGrid& grid, const std::vector<int>& edges, int y,
                     const Matrix& toPixels, Point last, std::vector<Place>& places) {
    for (std::size_t column = 0; column < places.size(); ++column) {
        const auto offset = [&](int axis) {
            return grid.upper[column][axis] +
                   (grid.lower[column][axis] - grid.upper[column][axis]) * grid.share;
        };
        const double across = held(edges[column] + 0.5 + offset(0) * toPixels.a, 0, last.x);
        const double down = held(y + 0.5 + offset(1) * toPixels.d, 0, last.y);
        places[column] = {static_cast<int>(across * 65536), static_cast<int>(down * 65536)};
    }
}

#ifdef VELLUMERE_X86_VECTORS
/// As `placeRowPlainly`, across and down side by side, with the very operations of the plain loop.
/// Taking the greater of the place and 0 first gives 0 for NaN, as `held` does.
void placeRowWidely(const RowOfGrid& grid, const std::vector<int>& edges, int y,
                    const Matrix& toPixels, Point last, std::vector<Place>& places) {
    const __m128d share = _mm_set1_pd(grid.share);
    const __m128d scale = _mm_setr_pd(toPixels.a, toPixels.d);
    const __m128d most = _mm_setr_pd(last.x, last.y);
    const __m128d fixedPoint = _mm_set1_pd(65536);
    const auto pair = [](const std::array<float, 2>& offset) {
        return _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(offset.data())));
    };
    for (std::size_t column = 0; column < places.size(); ++column) {
        const __m128 upper = pair(grid.upper[column]);
        const __m128d offset = _mm_add_pd(
            _mm_cvtps_pd(upper),
            _mm_mul_pd(_mm_cvtps_pd(_mm_sub_ps(pair(grid.lower[column]), upper)), share));
        const __m128d start = _mm_setr_pd(edges[column] + 0.5, y + 0.5);
        const __m128d place = _mm_min_pd(
            _mm_max_pd(_mm_add_pd(start, _mm_mul_pd(offset, scale)), _mm_setzero_pd()), most);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(&places[column]),
                         _mm_cvttpd_epi32(_mm_mul_pd(place, fixedPoint)));
    }
}
#endif

/// Rows read beyond the farthest offset, for the rounding of the places in the source.
int rowsReadAt(float farthest, const Matrix& toPixels) {
    return static_cast<int>(std::ceil(farthest * std::abs(toPixels.d))) + 1;
}

/// The pixels of a way that crosses rows, one at a time.
void gatherPlainly(const SourceRows& source, Place from, Place step, std::span<Pixel> out) {
    // In locals: the compiler cannot tell that writing the pixels leaves the source's fields be.
    const Pixel* pixels = source.pixels;
    const std::ptrdiff_t width = source.width;
    const int mask = source.mask();
    for (Pixel& pixel : out) {
        pixel = pixels[((from.y >> 16) & mask) * width + (from.x >> 16)];
        from = {from.x + step.x, from.y + step.y};
    }
}

#ifdef VELLUMERE_X86_VECTORS
/// As `gatherPlainly`, eight pixels at a time.
__attribute__((target("avx2"))) void gatherWidely(const SourceRows& source, Place from, Place step,
                                                  std::span<Pixel> out) {
    const auto length = static_cast<std::ptrdiff_t>(out.size());
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
    __m256i across = _mm256_add_epi32(_mm256_set1_epi32(from.x),
                                      _mm256_mullo_epi32(lanes, _mm256_set1_epi32(step.x)));
    __m256i down = _mm256_add_epi32(_mm256_set1_epi32(from.y),
                                    _mm256_mullo_epi32(lanes, _mm256_set1_epi32(step.y)));
    const __m256i eightAcross = _mm256_set1_epi32(step.x * 8);
    const __m256i eightDown = _mm256_set1_epi32(step.y * 8);
    const __m256i mask = _mm256_set1_epi32(source.mask());
    const __m256i width = _mm256_set1_epi32(source.width);
    const auto* pixels = reinterpret_cast<const int*>(source.pixels);
    std::ptrdiff_t at = 0;
    for (; at + 8 <= length; at += 8) {
        const __m256i row = _mm256_and_si256(_mm256_srai_epi32(down, 16), mask);
        const __m256i index =
            _mm256_add_epi32(_mm256_mullo_epi32(row, width), _mm256_srai_epi32(across, 16));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out.data() + at),
                            _mm256_i32gather_epi32(pixels, index, 4));
        across = _mm256_add_epi32(across, eightAcross);
        down = _mm256_add_epi32(down, eightDown);
    }
    const auto done = static_cast<int>(at);
    gatherPlainly(source, {from.x + done * step.x, from.y + done * step.y}, step, out.subspan(at));
}
#endif

/// Fills a stretch of one row with the pixels on the straight way from a place, one step apart,
/// gathered by the processor where `tier` lets it.
void sampleStretch(const SourceRows& source, Place from, Place step, std::span<Pixel> out,
                   [[maybe_unused]] Tier tier) {
    const auto length = static_cast<int>(out.size());
    const Place last{from.x + (length - 1) * step.x, from.y + (length - 1) * step.y};
    if (from.y >> 16 != last.y >> 16) {
#ifdef VELLUMERE_X86_VECTORS
        if (tier == Tier::Avx2) {
            gatherWidely(source, from, step, out);
            return;
        }
#endif
        gatherPlainly(source, from, step, out);
        return;
    }
    // The way keeps to one row. Where it also keeps its pixels side by side, as it does wherever
    // the water is still or only shifts the picture, the stretch is a piece of that row. Both tests
    // look at the ends alone, since the places lie on a straight line.
    const Pixel* row = source.row(from.y >> 16);
    if (from.x >> 16 == (last.x - (length - 1) * 0x10000) >> 16) {
        std::copy_n(row + (from.x >> 16), length, out.begin());
        return;
    }
    for (Pixel& pixel : out) {
        pixel = row[from.x >> 16];
        from.x += step.x;
    }
}

/// Asks for the pixels that a later row will read near a place: they lie a few rows down, and
/// seldom in the cache.
void prefetchBelow(const SourceRows& source, Place place) {
    constexpr int ROWS_AHEAD = 3;
    constexpr int LINES = 3;
    constexpr int PIXELS_PER_LINE = 16;
    const int row = std::min((place.y >> 16) + ROWS_AHEAD, source.height - 1);
    const int column = std::min(place.x >> 16, source.width - LINES * PIXELS_PER_LINE);
    for (int line = 0; line < LINES; ++line)
        __builtin_prefetch(source.row(row) + std::max(column + line * PIXELS_PER_LINE, 0));
}

} // namespace

void displace(const Displacement& map, const SourceRows& source, const TargetRows& target,
              const Matrix& toPixels) {
    const PixelRect whole{0, 0, source.width, source.height};
    const PixelRect& window = target.area;
    const Rect area = toPixels.apply(map.area);
    const PixelRect moved =
        isUsable(map) ? PixelRect::nearest(area).intersected(whole) : PixelRect{};
    const auto rowOut = [&](int y) {
        return std::span(target.pixels + (y - window.y) * target.stride,
                         static_cast<std::size_t>(window.width));
    };
    if (moved != whole)
        for (int y = window.y; y < window.bottom(); ++y)
            std::copy_n(source.row(y) + window.x, window.width, rowOut(y).begin());

    std::vector<int> edges;
    for (int column = 0; !moved.empty() && column < map.columns; ++column) {
        const double x = std::floor(area.x + area.width * column / (map.columns - 1) + 0.5);
        edges.push_back(static_cast<int>(std::clamp<double>(x, moved.x, moved.right())));
    }

    // Only the grid's own points are held inside the source; the ways between them then are too.
    const Point last{source.width - 0.01, source.height - 0.01};
    std::vector<Place> places(edges.size());
    const Tier chosen = tier();
    auto* placeRow = placeRowPlainly;
#ifdef VELLUMERE_X86_VECTORS
    if (chosen != Tier::Plain)
        placeRow = placeRowWidely;
#endif
    for (int y = std::max(moved.y, window.y); y < std::min(moved.bottom(), window.bottom()); ++y) {
        const auto [row, share] = levelOf(map, area, y);
        const auto* upper = &map.offsets[static_cast<std::size_t>(row) * map.columns];
        const auto* lower = upper + map.columns;
        placeRow(RowOfGrid{upper, lower, share}, edges, y, toPixels, last, places);
        const std::span<Pixel> out = rowOut(y);
        for (std::size_t column = 1; column < places.size(); ++column) {
            const int start = edges[column - 1];
            const int length = edges[column] - start;
            // A stretch is cut at the window's sides without moving its places.
            const int skipped = std::max(window.x - start, 0);
            const int shown = std::min(edges[column], window.right()) - start - skipped;
            if (length <= 0 || shown <= 0)
                continue;
            if (column + 1 < places.size())
                prefetchBelow(source, places[column + 1]);
            const Place from = places[column - 1];
            const Place step{(places[column].x - from.x) / length,
                             (places[column].y - from.y) / length};
            sampleStretch(source, {from.x + skipped * step.x, from.y + skipped * step.y}, step,
                          out.subspan(start + skipped - window.x, shown), chosen);
        }
    }
}

namespace {

void displace(const Displacement& map, const Bitmap& source, Bitmap& target, const Matrix& toPixels,
              int first, int end) {
    const int width = source.pixelWidth();
    const PixelRect rows{0, first, width, end - first};
    const std::span<Pixel> out = target.edit(rows);
    displace(map, SourceRows::of(source), {out.data() + first * width, width, rows}, toPixels);
}

void apply(const Displacement& map, const Bitmap& source, Bitmap& target, const Matrix& toPixels) {
    displace(map, source, target, toPixels, 0, source.pixelHeight());
    if (source.isOpaque())
        target.declareOpaque();
}

} // namespace

Point reachOf(const Filter& filter) {
    const auto* shadow = std::get_if<DropShadow>(&filter);
    if (!shadow)
        return {};
    const ShadowMeasures measures(*shadow);
    return measures.box * (measures.passes / 2.0) +
           Point{std::abs(measures.offset.x) + 1, std::abs(measures.offset.y) + 1};
}

std::optional<int> rowReach(const Filter& filter, const Matrix& toPixels) {
    const auto* map = std::get_if<Displacement>(&filter);
    if (!map)
        return std::nullopt;
    float farthest = 0;
    for (const auto& offset : map->offsets)
        farthest = std::max(farthest, std::abs(offset[1]));
    return std::isfinite(farthest * std::abs(toPixels.d)) && farthest * std::abs(toPixels.d) < 1e6
               ? std::optional(rowsReadAt(farthest, toPixels))
               : std::nullopt;
}

int rowReach(const Displacement& map, const Matrix& toPixels, int first, int end) {
    if (!isUsable(map))
        return 0;
    const Rect area = toPixels.apply(map.area);
    const int top = levelOf(map, area, first).row;
    const int bottom = levelOf(map, area, end - 1).row + 1;
    float farthest = 0;
    for (const auto& offset :
         std::span(map.offsets)
             .subspan(static_cast<std::size_t>(top) * map.columns,
                      static_cast<std::size_t>(bottom - top + 1) * map.columns))
        farthest = std::max(farthest, std::abs(offset[1]));
    return rowsReadAt(farthest, toPixels);
}

void applyFilterToRows(const Filter& filter, const Bitmap& source, Bitmap& target,
                       const Matrix& toPixels, int first, int end) {
    displace(std::get<Displacement>(filter), source, target, toPixels, first, end);
}

void applyFilter(const Filter& filter, const Bitmap& source, Bitmap& target,
                 const Matrix& toPixels) {
    std::visit([&](const auto& kind) { runtime::apply(kind, source, target, toPixels); }, filter);
}

} // namespace runtime
