/*
 * Supplies a page bound along the horizontal centre line; the timing and the bending are the base
 * class's.
 */
#pragma once

#include "game/transitions/pageTurn/PageTurnTransition.h"
#include "game/transitions/pageTurn/PageV.h"

namespace game {

/// Turns the bottom half over the top.
class PageTurnVTransition : public PageTurnTransition {
public:
    PageTurnVTransition() : PageTurnTransition("3d Page Turn (Vertical)") {}

protected:
    std::shared_ptr<Page> createPage(const runtime::BitmapPtr& from,
                                     const runtime::BitmapPtr& to) const override {
        // The old top half and the new bottom half stay flat beneath it.
        return std::make_shared<PageV>(from, to);
    }
};

} // namespace game
