#pragma once

#include "game/transitions/core/TransitionBase.h"

namespace game {

/// A cross-fade under water, on which rain falls at first, which the pointer stirs, and which
/// calms down towards the end.
class RippleTransition : public TransitionBase {
public:
    RippleTransition() : TransitionBase("Ripple") {}

protected:
    double durationFor(double seconds) const override { return seconds * 4000; }
    Animation build(runtime::Sprite& layer, const runtime::BitmapPtr& from,
                    const runtime::BitmapPtr& to) override;
};

} // namespace game
