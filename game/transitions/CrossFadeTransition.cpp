/*
 * Lays both pictures in the layer and, as the transition progresses, changes only the old one's
 * alpha, along a cubic curve.
 */
#include "game/transitions/CrossFadeTransition.h"

#include "runtime/display/BitmapView.h"

namespace game {

using namespace runtime;

TransitionBase::Animation CrossFadeTransition::build(Sprite& layer, const BitmapPtr& from,
                                                     const BitmapPtr& to) {
    // Added first so that the old picture lies on top.
    layer.add<BitmapView>(to);
    return [old = layer.add<BitmapView>(from)](double progress) {
        old->alpha = 1 - cubicInterpolate(progress);
    };
}

} // namespace game
