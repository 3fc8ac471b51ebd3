/*
 * Moves one property of the target through a chain of tweens, all started at once but each delayed
 * until those before it are over.
 */
#include "game/HintEffectManager.h"

#include "runtime/base/Conversions.h"
#include "runtime/display/Animate.h"

namespace game {

void HintEffectManager::hint(runtime::Scope& scope, runtime::DisplayObject& target,
                             std::string_view effect) {
    using runtime::Property;
    namespace easing = runtime::easing;

    double delay = 0;
    // For "swing" the first call has delay 0 and the second delay 1, so the target turns to 15 in
    // the first second and back to 0 in the next.
    const auto then = [&](Property property, double to, double seconds, runtime::Easing curve) {
        runtime::animate(scope, target, property,
                         {.to = to, .seconds = seconds, .delay = delay, .easing = curve})
            .detach();
        delay += seconds;
    };

    if (effect == "flicker") {
        then(Property::Alpha, 0.3, 1, easing::outBounce);
        then(Property::Alpha, 1, 1, easing::outBounce);
    } else if (effect == "swing") {
        then(Property::Rotation, 15, 1, easing::inExpo);
        then(Property::Rotation, 0, 1, easing::outExpo);
    } else if (effect == "shake") {
        // The last offset is 0, so the target comes to rest on this whole number.
        const double home = runtime::toInt(target.x);
        for (const double offset : {-2, 2, -2, 0})
            then(Property::X, home + offset, 0.5, easing::outBounce);
    }
}

} // namespace game
