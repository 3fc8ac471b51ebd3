/*
 * Fades the old picture down to black and the new one up, with a single view over a black
 * rectangle.
 */
#include "game/transitions/FadeToBlackTransition.h"

#include "runtime/display/BitmapView.h"

#include <cmath>

namespace game {

using namespace runtime;

TransitionBase::Animation FadeToBlackTransition::build(Sprite& layer, const BitmapPtr& from,
                                                       const BitmapPtr& to) {
    layer.graphics.drawRect(from->rect(), BLACK);
    return [view = layer.add<BitmapView>(from, false), from, to](double progress) {
        const double eased = cubicInterpolate(progress);
        view->bitmap = eased < 0.5 ? from : to;
        // At an eased 0.25 alpha is 0.5, and it is 0 just where the bitmap changes.
        view->alpha = std::abs(2 * eased - 1);
    };
}

} // namespace game
