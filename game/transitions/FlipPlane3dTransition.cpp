/*
 * Turns one view half a circle about the layer's x axis and swaps its bitmap when it is edge-on.
 */
#include "game/transitions/FlipPlane3dTransition.h"

#include "runtime/display/BitmapView.h"

namespace game {

using namespace runtime;

TransitionBase::Animation FlipPlane3dTransition::build(Sprite& layer, const BitmapPtr& from,
                                                       const BitmapPtr& to) {
    const double half = from->height() / 2;
    // Rotation is about the layer's origin, so that goes to the centre line.
    layer.y = half;
    const auto view = layer.add<BitmapView>(from);
    view->y = -half;

    return [&layer, view, to, half](double progress) {
        const double eased = cubicInterpolate(progress);
        if (eased > 0.5) {
            // Mirrored, so that it stands upright when seen from behind.
            view->bitmap = to;
            view->scaleY = -1;
            // Row 0 now lies at the bottom, and the half turn brings it to the top.
            view->y = half;
        }
        layer.rotationX = eased * 180;
    };
}

} // namespace game
