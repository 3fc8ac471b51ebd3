#include "runtime/display/Layer.h"

#include "runtime/graphics/RasterCache.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace runtime {
namespace {

/// Asks for large pages under a picture that is painted whole every time, such as a stage-sized
/// layer under a displacement. Its rows lie farther apart than a small page, so a filter that reads
/// from many rows at once would otherwise spend more time finding its pages than reading them.
void useLargePages(const Bitmap& bitmap) {
    constexpr std::uintptr_t LARGE_PAGE = std::uintptr_t{2} << 20;
    const std::span<const Pixel> pixels = bitmap.pixels();
    const auto start = reinterpret_cast<std::uintptr_t>(pixels.data());
    const std::uintptr_t first = (start + LARGE_PAGE - 1) & ~(LARGE_PAGE - 1);
    const std::uintptr_t end = (start + pixels.size_bytes()) & ~(LARGE_PAGE - 1);
    // Only a hint: without it, or where it is refused, the pictures are the same.
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}

/// A picture faded in over another, both opaque and filling the area pixel for pixel, as in a
/// cross-fade between two screens.
struct Fade {
    const Bitmap& under;
    const Bitmap& over;
    std::uint32_t alpha;
};

std::optional<Fade> fadeOf(const DrawList& steps, const PixelRect& area) {
    const auto fills = [&area](const DrawOp& step) {
        const auto matrix = step.placement.axisAligned();
        return step.bitmap && step.bitmap->isOpaque() && step.bounds == area && matrix &&
               *matrix == Matrix::translation(area.x, area.y) &&
               step.bitmap->pixelRect() == area.translated(-area.x, -area.y) &&
               step.part == step.bitmap->pixelRect().toRect();
    };
    if (steps.size() != 2 || !fills(steps[0]) || !fills(steps[1]) || steps[0].alpha != 255 ||
        steps[1].alpha == 0 || steps[1].alpha >= 255)
        return std::nullopt;
    return Fade{*steps[0].bitmap, *steps[1].bitmap, steps[1].alpha};
}

} // namespace

DrawList& Layer::begin() {
    steps.clear();
    return steps;
}

void Layer::finish(const std::vector<Filter>& filters, Point scale, Margin margin,
                   const PixelRect& limit) {
    PixelRect area;
    for (const DrawOp& step : steps)
        area = area.united(step.bounds);
    if (!area.empty())
        area = area.grown(margin.across, margin.down).intersected(limit);
    if (area == keptArea && scale == keptScale && steps == keptSteps && filters == keptFilters)
        return;

    std::swap(steps, keptSteps);
    steps.clear();
    keptFilters = filters;
    keptScale = scale;
    keptArea = area;
    repaint();
}

void Layer::repaint() {
    const Rect area = keptArea.toRect();
    if (!Bitmap::canHold(area.width, area.height)) {
        front = back = nullptr;
        return;
    }
    const auto prepare = [&area](BitmapPtr& bitmap) {
        if (!bitmap || bitmap->size() != area.size()) {
            bitmap = Bitmap::create(area.size());
            useLargePages(*bitmap);
        }
    };

    prepare(front);
    const Matrix toPixels = RasterCache::toPixels(keptScale, keptArea);
    if (const auto reach =
            keptFilters.size() == 1 ? rowReach(keptFilters[0], toPixels) : std::nullopt) {
        prepare(back);
        paintInBands(*reach, toPixels);
        return;
    }
    if (paintList(keptSteps, *front, keptArea, TRANSPARENT, area.topLeft()))
        front->declareOpaque();
    for (const Filter& filter : keptFilters) {
        prepare(back);
        applyFilter(filter, *front, *back, toPixels);
        std::swap(front, back);
    }
}

// A stage-sized picture does not stay in the cache between painting it and filtering it. A few
// rows at a time do, when the filter reads no farther than the rows that have just been painted.
void Layer::paintInBands(int reach, const Matrix& toPixels) {
    constexpr int BAND = 16;
    // Two screens in a cross-fade are mixed in one pass, rather than copying one and then
    // compositing the other onto it.
    const std::optional<Fade> fade = fadeOf(keptSteps, keptArea);
    bool opaque = true;
    int painted = 0;
    for (int first = 0; first < keptArea.height; first += BAND) {
        const int end = std::min(first + BAND, keptArea.height);
        if (const int needed = std::min(end + reach, keptArea.height); needed > painted) {
            const PixelRect rows{keptArea.x, keptArea.y + painted, keptArea.width,
                                 needed - painted};
            if (fade)
                paintFade(fade->under, fade->over, fade->alpha, *front, painted, needed);
            else
                opaque =
                    paintList(keptSteps, *front, rows, TRANSPARENT, keptArea.toRect().topLeft()) &&
                    opaque;
            painted = needed;
        }
        applyFilterToRows(keptFilters[0], *front, *back, toPixels, first, end);
    }
    if (opaque) {
        front->declareOpaque();
        back->declareOpaque();
    }
    std::swap(front, back);
}

} // namespace runtime
