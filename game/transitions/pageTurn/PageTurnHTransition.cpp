/*
 * Supplies the page for a turn about the vertical centre line and traces the old snapshot's size.
 */
#include "game/transitions/pageTurn/PageTurnHTransition.h"

#include "game/transitions/TransitionManager.h"

namespace game {

using namespace runtime;

std::shared_ptr<Page> PageTurnHTransition::createPage(const BitmapPtr& from,
                                                      const BitmapPtr& to) const {
    const Diagnostics& diagnostics = transitionManager().scope().diagnostics();
    diagnostics.trace("bitmap width:{}", from->width());
    diagnostics.trace("bitmap height:{}", from->height());
    // Page's defaults give a horizontal turn and index 0, the strip at the spine.
    return std::make_shared<Page>(from, to);
}

} // namespace game
