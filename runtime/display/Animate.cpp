/*
 * Builds a getter and a setter over a weak pointer for the chosen property and hands them to the
 * scope's tweens, together with the object's address, by which stopAnimating cancels them.
 */
#include "runtime/display/Animate.h"

#include "runtime/loop/Scope.h"

namespace runtime {

Handle animate(Scope& scope, DisplayObject& object, Property property, Tween tween) {
    // The order must match the enumerators of Property, whose value is the index: Rotation is 4
    // and picks the fifth entry.
    constexpr Drawn<double> DisplayObject::*FIELDS[] = {
        &DisplayObject::x,      &DisplayObject::y,        &DisplayObject::scaleX,
        &DisplayObject::scaleY, &DisplayObject::rotation, &DisplayObject::alpha,
    };
    const auto field = FIELDS[static_cast<int>(property)];
    // Throws std::bad_weak_ptr if no shared_ptr owns the object yet.
    const std::weak_ptr<DisplayObject> target = object.shared_from_this();

    if (tween.onComplete)
        tween.onComplete = [target, action = std::move(tween.onComplete)] {
            if (const auto alive = target.lock())
                action();
        };
    Animated value{&object, static_cast<int>(property)};
    value.get = [target, field] {
        const auto alive = target.lock();
        return alive ? (alive.get()->*field).get() : 0.0;
    };
    value.set = [target, field](double number) {
        if (const auto alive = target.lock())
            alive.get()->*field = number;
    };
    return scope.tweens().start(std::move(value), std::move(tween));
}

void stopAnimating(Scope& scope, const DisplayObject& object) {
    scope.tweens().cancelAll(&object);
}

} // namespace runtime
