#include "runtime/display/Layer.h"

#include "runtime/graphics/RasterCache.h"

#include <sys/mman.h>

#include <algorithm>
#include <bit>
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

/// Rows are made and filtered this many at a time, which stay in the processor's cache in between.
constexpr int BAND = 16;

/// One opaque screen, or two with the second faded in over the first, each filling the area pixel
/// for pixel, as in a cross-fade between two screens.
struct Screens {
    std::shared_ptr<const Bitmap> under;
    std::shared_ptr<const Bitmap> over; ///< Null for one screen.
    std::uint32_t alpha = 255;
};

std::optional<Screens> screensOf(const DrawList& steps, const PixelRect& area) {
    const auto fills = [&area](const DrawOp& step) {
        const auto matrix = step.placement.axisAligned();
        return step.bitmap && step.bitmap->isOpaque() && step.bounds == area && matrix &&
               *matrix == Matrix::translation(area.x, area.y) &&
               step.bitmap->pixelRect() == area.translated(-area.x, -area.y) &&
               step.part == step.bitmap->pixelRect().toRect();
    };
    if (steps.empty() || steps.size() > 2 || !std::ranges::all_of(steps, fills) ||
        steps[0].alpha != 255)
        return std::nullopt;
    if (steps.size() == 1 || steps[1].alpha == 255)
        return Screens{steps.back().bitmap};
    return Screens{steps[0].bitmap, steps[1].bitmap, steps[1].alpha};
}

/// The screens displaced, made band by band straight into the picture that shows them. Of two
/// screens, only the rows that the next band reads are mixed, into a ring of rows that stays in the
/// cache: so neither the mixed screens nor the displaced ones are ever written out whole.
class DisplacedScreens : public PixelSource {
public:
    DisplacedScreens(Screens screens, Displacement map, const Matrix& toPixels, int reach,
                     std::shared_ptr<std::vector<Pixel>> mixedRows)
        : screens(std::move(screens)), map(std::move(map)), toPixels(toPixels), reach(reach),
          mixedRows(std::move(mixedRows)) {}

    void paint(Bitmap& target, const PixelRect& area, const PixelRect& placed) const override {
        const PixelRect window = area.intersected(placed).translated(-placed.x, -placed.y);
        const std::span<Pixel> pixels = target.edit(area);
        const int stride = target.pixelWidth();
        const auto rowsOf = [&](int first, int end) {
            const auto at = static_cast<std::ptrdiff_t>(placed.y + first) * stride + placed.x;
            return TargetRows{pixels.data() + at + window.x,
                              stride,
                              {window.x, first, window.width, end - first}};
        };
        if (!screens.over) {
            // Nothing to mix: the filter reads the screen itself.
            displace(map, SourceRows::of(*screens.under), rowsOf(window.y, window.bottom()),
                     toPixels);
            return;
        }
        const SourceRows mixed = prepareRing();
        // Whatever the first band reads, a later one may read farther up.
        int ready = std::max(window.y - reach, 0);
        for (int first = window.y; first < window.bottom(); first += BAND) {
            const int end = std::min(first + BAND, window.bottom());
            // Mixing no farther ahead than the band reads keeps fewer rows in the cache at once.
            const int needed = std::min(end + rowReach(map, toPixels, first, end), mixed.height);
            while (ready < needed)
                ready = mixRows(mixed, ready, needed);
            displace(map, mixed, rowsOf(first, end), toPixels);
        }
    }

private:
    /// Enough rows for a band and those that it reads above and below it. A ring as tall as the
    /// screens is the screens' own rows.
    SourceRows prepareRing() const {
        const int width = screens.under->pixelWidth();
        const int height = screens.under->pixelHeight();
        const auto wanted = std::bit_ceil(static_cast<unsigned>(BAND + 2 * reach));
        const int held = wanted < static_cast<unsigned>(height) ? static_cast<int>(wanted) : height;
        mixedRows->resize(static_cast<std::size_t>(held) * width);
        return {mixedRows->data(), width, height, held};
    }

    /// Mixes rows from `first` on, as many before `end` as lie side by side in the ring, and gives
    /// the row after them.
    int mixRows(const SourceRows& ring, int first, int end) const {
        const int slot = ring.slot(first);
        const int count = std::min(end - first, ring.held - slot);
        const auto from = static_cast<std::size_t>(first) * ring.width;
        const auto length = static_cast<std::size_t>(count) * ring.width;
        paintFade(
            screens.under->pixels().subspan(from, length),
            screens.over->pixels().subspan(from, length), screens.alpha,
            std::span(*mixedRows).subspan(static_cast<std::size_t>(slot) * ring.width, length));
        return first + count;
    }

    Screens screens;
    Displacement map;
    Matrix toPixels;
    int reach;
    std::shared_ptr<std::vector<Pixel>> mixedRows;
};

} // namespace

DrawList& Layer::begin() {
    steps.clear();
    return steps;
}

void Layer::finish(const std::vector<Filter>& filters, Point scale, Margin margin,
                   const PixelRect& limit, ScaledPictures* pictures) {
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
    repaint(pictures);
}

const BitmapPtr& Layer::bitmap() {
    if (live && !made) {
        // Placed where it cannot be painted straight from its source.
        if (!front || front->size() != keptArea.toRect().size())
            front = Bitmap::create(keptArea.toRect().size());
        live->paint(*front, front->pixelRect(), front->pixelRect());
        front->declareOpaque();
        made = true;
    }
    return front;
}

void Layer::repaint(ScaledPictures* pictures) {
    live = nullptr;
    made = false;
    const Rect area = keptArea.toRect();
    if (!Bitmap::canHold(area.width, area.height)) {
        front = back = nullptr;
        return;
    }
    const Matrix toPixels = RasterCache::toPixels(keptScale, keptArea);
    const auto reach = keptFilters.size() == 1 ? rowReach(keptFilters[0], toPixels) : std::nullopt;
    if (auto screens = reach ? screensOf(keptSteps, keptArea) : std::nullopt) {
        live = std::make_shared<DisplacedScreens>(std::move(*screens),
                                                  std::get<Displacement>(keptFilters[0]), toPixels,
                                                  *reach, mixedRows);
        back = nullptr;
        return;
    }

    const auto prepare = [&area](BitmapPtr& bitmap) {
        if (!bitmap || bitmap->size() != area.size()) {
            bitmap = Bitmap::create(area.size());
            useLargePages(*bitmap);
        }
    };
    prepare(front);
    if (reach) {
        prepare(back);
        paintAndFilterBandByBand(*reach, toPixels, pictures);
        return;
    }
    if (paintList(keptSteps, *front, keptArea, TRANSPARENT, area.topLeft(), pictures))
        front->declareOpaque();
    for (const Filter& filter : keptFilters) {
        prepare(back);
        applyFilter(filter, *front, *back, toPixels);
        std::swap(front, back);
    }
}

// A stage-sized picture does not stay in the processor's cache between painting it and filtering
// it. A few rows at a time do: each band of 16 rows is filtered as soon as it and the rows below it
// that the filter reads have been painted, each row painted once.
void Layer::paintAndFilterBandByBand(int reach, const Matrix& toPixels, ScaledPictures* pictures) {
    bool opaque = true;
    int painted = 0;
    for (int first = 0; first < keptArea.height; first += BAND) {
        const int end = std::min(first + BAND, keptArea.height);
        if (const int needed = std::min(end + reach, keptArea.height); needed > painted) {
            const PixelRect rows{keptArea.x, keptArea.y + painted, keptArea.width,
                                 needed - painted};
            opaque = paintList(keptSteps, *front, rows, TRANSPARENT, keptArea.toRect().topLeft(),
                               pictures) &&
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
