#pragma once

#include "game/transitions/core/TransitionBase.h"

namespace game {

/// The picture tips over about its horizontal centre line, with the new picture on its back.
/// It is seen through whatever perspective the manager has.
class FlipPlane3dTransition : public TransitionBase {
public:
    FlipPlane3dTransition() : TransitionBase("3d View Flip (Vertical)") {}

protected:
    Animation build(runtime::Sprite& layer, const runtime::BitmapPtr& from,
                    const runtime::BitmapPtr& to) override;
};

} // namespace game
