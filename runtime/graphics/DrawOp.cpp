#include "runtime/graphics/DrawOp.h"

#include "runtime/base/Conversions.h"
#include "runtime/graphics/Cairo.h"
#include "runtime/graphics/Lanes.h"
#include "runtime/graphics/ScaledPictures.h"
#include "runtime/graphics/Warp.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace runtime {
namespace {

/// Bilinear sampling skips pixels below half size.
constexpr double SMALLEST_SCALE = 0.45;

/// Whether a length at that scale is so near its own size that a plain copy looks the same.
bool isUnscaled(double scale, double length) {
    return std::abs(scale - 1) < 0.002 && std::abs(scale - 1) * length < 1;
}

/// Rounds to what Cairo's fixed point holds with a bit to spare. Sample positions are then exact,
/// and so do not depend on where the painted area begins.
double toFixedPoint(double value) {
    return std::round(value * 0x1p15) * 0x1p-15;
}

void fillOver(Bitmap& target, const PixelRect& area, Pixel color) {
    if (alphaOf(color) == 255) {
        target.fillPixels(area, Color{color & 0xFFFFFF});
        return;
    }
    const std::span<Pixel> pixels = target.edit(area);
    for (int y = area.y; y < area.bottom(); ++y)
        for (Pixel& pixel : pixels.subspan(y * target.pixelWidth() + area.x, area.width))
            pixel = over(color, pixel);
}

PixelRect relativeTo(Point origin, const PixelRect& area) {
    return area.translated(-toInt(origin.x), -toInt(origin.y));
}

/// Paints the part of the source that `placement` lays on the target, inside `area`. `shift` is
/// where the target's first pixel lies on the plane of the placement, a whole number of pixels.
void paintScaled(const DrawOp& op, Matrix placement, Bitmap& target, const PixelRect& area,
                 cairo_operator_t mode, std::uint32_t alpha, Point shift = {}) {
    const Bitmap* source = op.bitmap.get();
    Rect part = op.part;
    while (op.smooth && std::max(std::abs(placement.a), std::abs(placement.d)) < SMALLEST_SCALE &&
           part.width > 2 && part.height > 2) {
        source = &source->halved();
        part = Matrix::scaling(0.5, 0.5).apply(part);
        placement = Matrix::scaling(2, 2).then(placement);
    }

    const PixelRect window = PixelRect::covering(part).intersected(source->pixelRect());
    const Matrix back = placement.inverted().then(Matrix::translation(-window.x, -window.y));
    const cairo_matrix_t sampling = toCairo({toFixedPoint(back.a), 0, 0, toFixedPoint(back.d),
                                             toFixedPoint(back.tx), toFixedPoint(back.ty)});
    const CairoPattern pattern(cairo_pattern_create_for_surface(surfaceOf(*source, window).get()));
    cairo_pattern_set_matrix(pattern.get(), &sampling);
    cairo_pattern_set_extend(pattern.get(), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(pattern.get(),
                             op.smooth ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);

    target.edit(area);
    const CairoSurface surface = surfaceOf(target, target.pixelRect());
    // Moving the target by whole pixels leaves every sample where it was.
    cairo_surface_set_device_offset(surface.get(), -shift.x, -shift.y);
    const CairoContext cairo(cairo_create(surface.get()));
    cairo_rectangle(cairo.get(), area.x + shift.x, area.y + shift.y, area.width, area.height);
    cairo_clip(cairo.get());
    cairo_set_source(cairo.get(), pattern.get());
    cairo_set_operator(cairo.get(), mode);
    cairo_paint_with_alpha(cairo.get(), alpha / 255.0);
}

/// What is left of the rectangles outside the hole.
std::vector<PixelRect> subtract(const std::vector<PixelRect>& rects, const PixelRect& hole) {
    std::vector<PixelRect> rest;
    for (const PixelRect& rect : rects) {
        const PixelRect cut = rect.intersected(hole);
        if (cut.empty()) {
            rest.push_back(rect);
            continue;
        }
        for (const PixelRect& piece :
             {PixelRect{rect.x, rect.y, rect.width, cut.y - rect.y},
              PixelRect{rect.x, cut.y, cut.x - rect.x, cut.height},
              PixelRect{cut.right(), cut.y, rect.right() - cut.right(), cut.height},
              PixelRect{rect.x, cut.bottom(), rect.width, rect.bottom() - cut.bottom()}})
            if (!piece.empty())
                rest.push_back(piece);
    }
    return rest;
}

/// Paints the pieces of work in their order. Where a run of several pieces, none of them a source,
/// holds a step that samples its picture along a slant, the run is painted a band of 64 rows at a
/// time, each piece's part of the band in turn: steps that lie side by side, as the strips of a
/// turning page do, then read and write each row in one run rather than a short stretch of every
/// row in turn, and a step laid over another finds the rows that it covers still in the processor's
/// cache. Any other piece is painted whole, in one call. Every step paints any part of its area as
/// it would paint the whole, so the pixels are the same either way.
template <std::ranges::range Work>
void paintPiecesBandByBand(Work&& work, Bitmap& target, Point origin, ScaledPictures* pictures) {
    constexpr int BAND = 64;
    // A source mixes a few rows beyond any area that it is asked for, so it is painted whole.
    const auto bands = [](const DrawOp& op) { return !op.source; };
    // Only a step that samples its picture along a slant reads rows far apart; other steps run
    // along the rows already, and would pay only for more calls.
    const auto slants = [](const auto& piece) {
        return piece.first->bitmap && !piece.first->placement.axisAligned();
    };

    auto next = std::ranges::begin(work);
    const auto end = std::ranges::end(work);
    while (next != end) {
        if (!bands(*next->first)) {
            next->first->paint(target, next->second, origin, pictures);
            ++next;
            continue;
        }
        auto last = next;
        PixelRect reach;
        for (; last != end && bands(*last->first); ++last)
            reach = reach.united(last->second);
        // One piece alone gains nothing from being cut up.
        const bool cut = std::next(next) != last && std::any_of(next, last, slants);
        const int band = cut ? BAND : reach.height;
        for (int top = reach.y; top < reach.bottom(); top += band) {
            const PixelRect rows{reach.x, top, reach.width, std::min(band, reach.bottom() - top)};
            for (auto piece = next; piece != last; ++piece)
                if (const PixelRect part = piece->second.intersected(rows); !part.empty())
                    piece->first->paint(target, part, origin, pictures);
        }
        next = last;
    }
}
} // namespace

DrawOp DrawOp::forBitmap(std::shared_ptr<const Bitmap> bitmap, const Rect& part,
                         const Projection& placement, double alpha, bool smooth) {
    DrawOp op{.version = bitmap->version(),
              .alpha = toFactor(alpha),
              .smooth = smooth,
              .part = part,
              .placement = placement};
    // Smoothing spreads the painted pixels a little.
    const Rect ink = bitmap->ink().toRect().grown(1, 1).intersected(part);
    if (op.alpha == 0 || bitmap->ink().empty() || ink.empty() || !placement.isInvertible())
        return {};

    const bool opaque = op.alpha == 255 && bitmap->isOpaque();
    if (auto matrix = placement.axisAligned()) {
        // Edges fall on whole pixels, so that neighbours meet without a seam.
        const PixelRect whole = PixelRect::nearest(matrix->apply(part));
        if (isUnscaled(matrix->a, part.width) && isUnscaled(matrix->d, part.height)) {
            matrix =
                Matrix::translation(whole.x - std::round(part.x), whole.y - std::round(part.y));
            op.placement = Projection::of(*matrix);
        }
        op.bounds = PixelRect::covering(matrix->apply(ink)).grown(1, 1).intersected(whole);
        op.solid = opaque ? op.bounds : PixelRect{};
    } else {
        op.bounds = placement.cover(ink);
        op.solid = opaque ? placement.inside(ink) : PixelRect{};
    }
    op.bitmap = std::move(bitmap);
    return op;
}

DrawOp DrawOp::forColor(const PixelRect& bounds, Color color) {
    const Pixel pixel = color.toPixel();
    if (alphaOf(pixel) == 0)
        return {};
    return {
        .bounds = bounds, .color = pixel, .solid = alphaOf(pixel) == 255 ? bounds : PixelRect{}};
}

std::optional<DrawOp> DrawOp::forSource(std::shared_ptr<const PixelSource> source, Size size,
                                        const Projection& placement, double alpha) {
    const auto matrix = placement.axisAligned();
    if (toFactor(alpha) != 255 || !matrix || !isUnscaled(matrix->a, size.width) ||
        !isUnscaled(matrix->d, size.height))
        return std::nullopt;
    // Placed as a bitmap of that size would be, so that either paints the same pixels.
    const PixelRect placed = PixelRect::nearest(matrix->apply(Rect::of(size)));
    return DrawOp{.bounds = placed,
                  .source = std::move(source),
                  .solid = placed,
                  .placement = Projection::of(Matrix::translation(placed.x, placed.y))};
}

void DrawOp::paint(Bitmap& target, const PixelRect& area, Point origin,
                   ScaledPictures* pictures) const {
    const PixelRect pixels = relativeTo(origin, area).intersected(target.pixelRect());
    if (pixels.empty())
        return;
    if (source) {
        // Its solid rectangle is where it is placed, whatever part of it is shown.
        source->paint(target, pixels, relativeTo(origin, solid));
    } else if (!bitmap) {
        fillOver(target, pixels, color);
    } else if (const auto matrix = placement.axisAligned()) {
        const Matrix shown = matrix->then(Matrix::translation(-origin.x, -origin.y));
        const bool plain = shown.a == 1 && shown.d == 1 && std::trunc(shown.tx) == shown.tx &&
                           std::trunc(shown.ty) == shown.ty;
        const bool whole = std::trunc(origin.x) == origin.x && std::trunc(origin.y) == origin.y;
        const auto scale = [&](Bitmap& kept, const PixelRect& tiles, Point shift) {
            paintScaled(*this, shown, kept, tiles, CAIRO_OPERATOR_SOURCE, 255, shift);
        };
        if (plain || !whole || !pictures ||
            !pictures->paint(*this, shown, origin, target, pixels, scale))
            paintScaled(*this, shown, target, pixels,
                        solid.empty() ? CAIRO_OPERATOR_OVER : CAIRO_OPERATOR_SOURCE, alpha);
    } else {
        const Projection back = placement.inverted().after(Matrix::translation(origin.x, origin.y));
        warp(*bitmap, part, back, alpha, smooth, target, pixels);
    }
}

bool paintList(const DrawList& list, Bitmap& target, const PixelRect& area,
               std::optional<Color> background, Point origin, ScaledPictures* pictures) {
    // Cutting the area up pays only for large holes, and only so often.
    constexpr long SMALLEST_HOLE = 128L * 128;
    constexpr std::size_t MOST_PIECES = 12;

    std::vector<std::pair<const DrawOp*, PixelRect>> work;
    std::vector<PixelRect> open{area};
    for (const DrawOp& op : list | std::views::reverse) {
        const PixelRect touched = op.bounds.intersected(area);
        if (touched.empty())
            continue;
        for (const PixelRect& rect : open)
            if (const PixelRect seen = rect.intersected(touched); !seen.empty())
                work.emplace_back(&op, seen);
        const PixelRect hidden = op.solid.intersected(touched);
        if (hidden == area) {
            open.clear();
        } else if (!hidden.empty()) {
            // A hole that leaves no more pieces than there were, however thin, is always worth
            // cutting: it trims pieces or takes them away.
            std::vector<PixelRect> rest = subtract(open, hidden);
            if (rest.size() <= open.size() ||
                (hidden.area() >= SMALLEST_HOLE && rest.size() <= MOST_PIECES))
                open = std::move(rest);
        }
        if (open.empty())
            break;
    }

    if (background)
        for (const PixelRect& rect : open)
            target.fillPixels(relativeTo(origin, rect), *background);
    paintPiecesBandByBand(work | std::views::reverse, target, origin, pictures);
    return open.empty();
}

void paintFade(std::span<const Pixel> under, std::span<const Pixel> above, std::uint32_t alpha,
               std::span<Pixel> target) {
    const auto length = static_cast<std::ptrdiff_t>(target.size());
    const Pixel* bottom = under.data();
    const Pixel* top = above.data();
    Pixel* out = target.data();
    std::ptrdiff_t at = 0;
#ifdef VELLUMERE_X86_VECTORS
    if (tier() != Tier::Plain) {
        // Four pixels at a time, each channel rounded as `scalePixel` rounds it. Neither share can
        // carry into the next channel, since the two add up to at most 255.
        const __m128i zero = _mm_setzero_si128();
        const __m128i topShare = _mm_set1_epi16(static_cast<short>(alpha));
        const __m128i bottomShare = _mm_set1_epi16(static_cast<short>(255 - alpha));
        for (; at + 4 <= length; at += 4) {
            // Both screens are read from memory; asking for them two kilobytes ahead keeps the
            // loads flowing. A hint never faults, even beyond the end.
            __builtin_prefetch(top + at + 512);
            __builtin_prefetch(bottom + at + 512);
            const __m128i upper = _mm_loadu_si128(reinterpret_cast<const __m128i*>(top + at));
            const __m128i lower = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + at));
            const __m128i low =
                _mm_add_epi16(lanes::scaled(_mm_unpacklo_epi8(upper, zero), topShare),
                              lanes::scaled(_mm_unpacklo_epi8(lower, zero), bottomShare));
            const __m128i high =
                _mm_add_epi16(lanes::scaled(_mm_unpackhi_epi8(upper, zero), topShare),
                              lanes::scaled(_mm_unpackhi_epi8(lower, zero), bottomShare));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), _mm_packus_epi16(low, high));
        }
    }
#endif
    for (; at < length; ++at)
        out[at] = over(scalePixel(top[at], alpha), bottom[at]);
}

} // namespace runtime
