/*
 * Layers attributes over a plain shadow, so where two layers set the same one, the later layer
 * wins.
 */
#include "game/menu/ItemFilters.h"

#include "game/core/Engine.h"
#include "runtime/graphics/ShadowMarkup.h"

namespace game {

using namespace runtime;

std::optional<DropShadow> getBitmapFilter(const Engine& engine, const Xml& filter, bool hovered) {
    if (filter.attribute("type") != "dropShadow")
        return std::nullopt;

    DropShadow shadow = PLAIN_SHADOW;
    // The colour is handled apart because its text goes through `replaceText` before it is parsed.
    // An element without `color` does not reach that step.
    const auto apply = [&](const Xml& element) {
        shadow = overridden(shadow, element);
        if (element.has("color"))
            shadow.color.rgb = toColor(engine.utility.replaceText(element.attribute("color")));
    };

    apply(filter);
    if (hovered)
        apply(filter.child("rollover"));
    for (const Xml& modifier : filter.children("stateModifier"))
        if (engine.state.is(modifier.attribute("varName"), modifier.attribute("varValue")))
            apply(modifier);
    return shadow;
}

} // namespace game
