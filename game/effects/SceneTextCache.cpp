/*
 * Renders a text with its filters into a bitmap once, and answers later requests for the same text
 * from the map. The field is laid out at the largest size, shrunk to its text, shifted by the
 * filters' reach and then drawn.
 */
#include "game/effects/SceneTextCache.h"

#include "runtime/display/Snapshot.h"
#include "runtime/display/Sprite.h"
#include "runtime/display/TextField.h"
#include "runtime/graphics/Density.h"

#include <cmath>

namespace game {

using namespace runtime;

namespace {

constexpr Size FIELD_SIZE{700, 100};
constexpr double PADDING = 5;

} // namespace

const SceneTextCache::Rendering& SceneTextCache::get(const std::string& text,
                                                     const TextFormat& format,
                                                     const std::vector<Filter>& filters) {
    if (const auto known = renderings.find(text); known != renderings.end())
        return known->second;

    // The filters go into the picture, so that a moving text costs no more than a blit.
    const auto holder = std::make_shared<Sprite>();
    const auto field = holder->add<TextField>(fonts, format, text);
    field->setSize(FIELD_SIZE);
    // Text beyond 700 by 100 is cut at that limit, padding included.
    const Size textSize{std::floor(std::min(field->textWidth() + PADDING, FIELD_SIZE.width)),
                        std::floor(std::min(field->textHeight() + PADDING, FIELD_SIZE.height))};
    field->setSize(textSize);
    field->filters = filters;

    Rendering rendering;
    // The reaches of all the filters add up, and rounding up keeps the offset on whole pixels.
    for (const Filter& filter : filters)
        rendering.margin = rendering.margin + reachOf(filter);
    rendering.margin = {std::ceil(rendering.margin.x), std::ceil(rendering.margin.y)};
    field->moveTo(rendering.margin);

    const Size size = Rect::of(textSize).grown(rendering.margin.x, rendering.margin.y).size();
    // The limit applies to the scaled pixels, not to the layout size.
    if (Bitmap::canHold(size.width * DENSEST_FRAME, size.height * DENSEST_FRAME)) {
        rendering.bitmap = Bitmap::create(size, DENSEST_FRAME);
        drawInto(*rendering.bitmap, *holder);
    }
    // A null bitmap is stored too, so a text that is too large isn't laid out again.
    return renderings.emplace(text, std::move(rendering)).first->second;
}

} // namespace game
