/*
 * Shows a cached picture of the text and runs the chosen animations on the sprite that holds it.
 * `run` resets the sprite and counts each animation it starts; each ending lowers the count, and
 * the last one emits `completed` and removes the effect from its parent.
 */
#include "game/effects/SceneTextEffect.h"

#include "game/core/Engine.h"
#include "runtime/display/BitmapView.h"

namespace game {

using runtime::Property;

namespace {

constexpr double FLOAT_DISTANCE = 20;
constexpr double SLIDE_DISTANCE = 100;

} // namespace

SceneTextEffect::SceneTextEffect(Engine& engine, SceneTextCache& cache, std::string text,
                                 int effects, runtime::Point start)
    : text(std::move(text)), effects(effects),
      start(start), startFormat{.font = engine.state.text("font1"), .size = 20}, engine(engine),
      cache(cache) {
    moveTo(start);
    setPointerEnabled(false);
}

void SceneTextEffect::run() {
    if (text.empty())
        return;

    startFormat.align = runtime::TextAlign::Left;
    const auto& [bitmap, margin] = cache.get(text, startFormat, textFilters);
    removeChildren();
    // The picture starts with the filters' margin, so a margin of 4 puts it at -4 and the text's
    // own corner lands on `start`.
    add<runtime::BitmapView>(bitmap)->moveTo(margin * -1);

    // Old animations must stop before the count is reset, as their endings would lower the new
    // count.
    runtime::stopAnimating(engine.scope, *this);
    runningAnimations = 0;
    visible = true;
    moveTo(start);
    alpha = 1;
    setScale(1);

    // With the default 3000 ms, the fade waits 1000 and takes 1500, so it is over at 2500.
    if (effects & FADE)
        animate(Property::Alpha, 0, duration / 2, duration / 3);
    if (!engine.state.is("simpleTextOverlays", "false"))
        return;
    if (effects & (ZOOMIN | ZOOMOUT)) {
        // If both zoom flags are set, ZOOMOUT wins.
        const double scale = effects & ZOOMOUT ? 0.5 : 2;
        animate(Property::ScaleX, scale, duration);
        animate(Property::ScaleY, scale, duration);
    }
    if (effects & FLOAT)
        animate(Property::Y, start.y - FLOAT_DISTANCE, duration);
    if (effects & SLIDERIGHT)
        animate(Property::X, start.x + SLIDE_DISTANCE, duration);
}

void SceneTextEffect::dispose() {
    // An effect that has already left is skipped. Leaving this way does not emit `completed`.
    if (!visible)
        return;
    visible = false;
    leave();
}

void SceneTextEffect::animate(Property property, double to, double milliseconds, double delay) {
    ++runningAnimations;
    runtime::animate(engine.scope, *this, property,
                     {.to = to,
                      .seconds = milliseconds / 1000,
                      .delay = delay / 1000,
                      .onComplete = [this] { onAnimationEnd(); }})
        .detach();
}

void SceneTextEffect::onAnimationEnd() {
    if (--runningAnimations > 0)
        return;
    const auto self = shared_from_this(); // A listener may drop the effect.
    visible = false;
    completed.emit();
    leave();
}

void SceneTextEffect::leave() {
    removeChildren();
    removeFromParent();
}

} // namespace game
