#pragma once

#include "game/transitions/core/TransitionBase.h"

namespace game {

/// Both halves slide to the left, each within its own side of a black seam: the old half leaves
/// and the new one follows it.
class SlideLeftSplitTransition : public TransitionBase {
public:
    SlideLeftSplitTransition() : TransitionBase("Slide-Left (Split)") {}

protected:
    double durationFor(double /*seconds*/) const override { return 2000; }
    Animation build(runtime::Sprite& layer, const runtime::BitmapPtr& from,
                    const runtime::BitmapPtr& to) override;
};

} // namespace game
