#pragma once

#include "game/transitions/core/TransitionBase.h"

namespace game {

/// The old picture fades out over the new one.
class CrossFadeTransition : public TransitionBase {
public:
    CrossFadeTransition() : TransitionBase("Cross-Fade") {}

protected:
    Animation build(runtime::Sprite& layer, const runtime::BitmapPtr& from,
                    const runtime::BitmapPtr& to) override;
};

} // namespace game
