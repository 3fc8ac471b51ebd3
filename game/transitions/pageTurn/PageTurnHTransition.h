#pragma once

#include "game/transitions/pageTurn/PageTurnTransition.h"

namespace game {

/// Turns the right half over the left.
class PageTurnHTransition : public PageTurnTransition {
public:
    PageTurnHTransition() : PageTurnTransition("3d Page Turn (Horizontal)") {}

protected:
    std::shared_ptr<Page> createPage(const runtime::BitmapPtr& from,
                                     const runtime::BitmapPtr& to) const override;
};

} // namespace game
