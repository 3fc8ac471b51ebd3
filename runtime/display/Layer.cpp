#include "runtime/display/Layer.h"

#include "runtime/graphics/RasterCache.h"

namespace runtime {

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
        if (!bitmap || bitmap->size() != area.size())
            bitmap = Bitmap::create(area.size());
    };

    prepare(front);
    if (paintList(keptSteps, *front, keptArea, TRANSPARENT, area.topLeft()))
        front->declareOpaque();
    for (const Filter& filter : keptFilters) {
        prepare(back);
        applyFilter(filter, *front, *back, RasterCache::toPixels(keptScale, keptArea));
        std::swap(front, back);
    }
}

} // namespace runtime
