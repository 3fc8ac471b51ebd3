/*
 * Cross-fades the old picture over the new one under a ripple effect. Both views share one sprite,
 * which the effect is given as a whole. The animation stirs the water each frame and lowers its
 * presence near the end.
 */
#include "game/transitions/RippleTransition.h"

#include "game/transitions/TransitionManager.h"
#include "runtime/display/BitmapView.h"
#include "runtime/effects/Ripple.h"

#include <cmath>

namespace game {

using namespace runtime;

namespace {

constexpr double STRENGTH = 50;
constexpr double RESOLUTION_DIVISOR = 16;
constexpr double RAINDROP_SIZE = 50;
constexpr double POINTER_SIZE = 30;
constexpr double RAINS_UNTIL = 0.1;
constexpr double CALMS_FROM = 0.75;

/// Drops to 0.6 at once when the calming begins, and is gone at a progress of 0.9.
double calmingPresence(double progress) {
    // The clamp holds it at 0 from there to the end, where the line would reach -0.4.
    return std::max(1 - (progress - 0.65) * 4, 0.0);
}

} // namespace

TransitionBase::Animation RippleTransition::build(Sprite& layer, const BitmapPtr& from,
                                                  const BitmapPtr& to) {
    Scope& scope = transitionManager().scope();
    const auto pictures = layer.add<Sprite>();
    pictures->add<BitmapView>(to, false);
    const auto old = pictures->add<BitmapView>(from, false);
    const auto water = std::make_shared<Ripple>(scope, pictures, STRENGTH, RESOLUTION_DIVISOR);

    // The layer can be held by reference, as stop drops the animation before it lets the layer go.
    return [&random = scope.random(), &layer, old, water, size = from->size()](double progress) {
        // With a transitionTime of 1 the whole lasts 4000 ms, so one drop falls per frame for the
        // first 400 ms.
        if (progress < RAINS_UNTIL) {
            const Point drop{std::floor(random.between(0, size.width)),
                             std::floor(random.between(0, size.height))};
            water->stir(drop, RAINDROP_SIZE, 1);
        }
        water->stir(layer.pointerPosition(), POINTER_SIZE, 1);
        if (progress > CALMS_FROM)
            water->setPresence(calmingPresence(progress));
        old->alpha = 1 - cubicInterpolate(progress);
    };
}

} // namespace game
