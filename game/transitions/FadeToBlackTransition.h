#pragma once

#include "game/transitions/core/TransitionBase.h"

namespace game {

/// The old picture darkens to black, and the new one rises out of it.
class FadeToBlackTransition : public TransitionBase {
public:
    FadeToBlackTransition() : TransitionBase("Fade-thru-Black") {}

protected:
    Animation build(runtime::Sprite& layer, const runtime::BitmapPtr& from,
                    const runtime::BitmapPtr& to) override;
};

} // namespace game
