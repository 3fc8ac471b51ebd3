#pragma once

#include "game/transitions/core/TransitionBase.h"
#include "game/transitions/pageTurn/Page.h"

namespace game {

/// Half of the picture curls towards the viewer and comes down over the other half, like the page
/// of a book. It leaves its narrow perspective on the manager, where later flips find it.
class PageTurnTransition : public TransitionBase {
protected:
    using TransitionBase::TransitionBase;

    double durationFor(double /*seconds*/) const override { return 1700; }
    Animation build(runtime::Sprite& layer, const runtime::BitmapPtr& from,
                    const runtime::BitmapPtr& to) override;

    virtual std::shared_ptr<Page> createPage(const runtime::BitmapPtr& from,
                                             const runtime::BitmapPtr& to) const = 0;
};

} // namespace game
