/*
 * Turns elapsed time into progress and hands it to the animation that a kind builds. run puts up
 * the old snapshot and a hidden layer, which the first update swaps. When the time is up, update
 * calls the manager's complete, which calls stop.
 */
#include "game/transitions/core/TransitionBase.h"

#include "game/transitions/TransitionManager.h"
#include "runtime/display/BitmapView.h"

namespace game {

using namespace runtime;

void TransitionBase::run() {
    startTime = manager->scope().now();
    duration = toInt(durationFor(manager->transitionTime));

    still = manager->add<BitmapView>(manager->bitmap1);
    moving = manager->add<Sprite>();
    moving->visible = false;
    animation = build(*moving, manager->bitmap1, manager->bitmap2);
}

void TransitionBase::update() {
    const Milliseconds elapsed = manager->scope().now() - startTime;
    // A duration of 0 ends here, before the division below; at exactly the full duration progress
    // 1 is still played.
    if (duration <= 0 || elapsed > duration) {
        manager->complete();
        return;
    }
    still->visible = false;
    moving->visible = true;
    animation(static_cast<double>(elapsed) / static_cast<double>(duration));
}

void TransitionBase::stop() {
    animation = nullptr;
    if (still)
        still->removeFromParent();
    if (moving)
        moving->removeFromParent();
    still = moving = nullptr;
}

double TransitionBase::cubicInterpolate(double progress) {
    const double rest = 1 - progress;
    // 0.25 gives 0.0625 and 0.75 gives 0.9375, so the halves mirror each other.
    return progress < 0.5 ? 4 * progress * progress * progress : 1 - 4 * rest * rest * rest;
}

double TransitionBase::quadInterpolate(double progress) {
    const double rest = 1 - progress;
    return progress < 0.5 ? 2 * progress * progress : 1 - 2 * rest * rest;
}

} // namespace game
