/*
 * Owns a manager's transitions and finds them by key. Entries are only ever added, and each
 * transition sits in its own allocation, so a pointer from find stays good for the registry's life
 * even when the vector grows. The constructor fills the list before there is an owner;
 * registerManager then reaches these entries, and registerTransition those that come later.
 */
#include "game/transitions/core/Transitions.h"

#include "game/transitions/CrossFadeTransition.h"
#include "game/transitions/FadeToBlackTransition.h"
#include "game/transitions/FlipPlane3dTransition.h"
#include "game/transitions/RippleTransition.h"
#include "game/transitions/SlideLeftSplitTransition.h"
#include "game/transitions/pageTurn/PageTurnHTransition.h"
#include "game/transitions/pageTurn/PageTurnVTransition.h"

#include <algorithm>

namespace game {

Transitions::Transitions() {
    registerTransition("crossFade", std::make_unique<CrossFadeTransition>());
    registerTransition("fadeToBlack", std::make_unique<FadeToBlackTransition>());
    registerTransition("slideLeftSplit", std::make_unique<SlideLeftSplitTransition>());
    registerTransition("flipPlane", std::make_unique<FlipPlane3dTransition>());
    registerTransition("pageTurn", std::make_unique<PageTurnHTransition>());
    registerTransition("pageTurnV", std::make_unique<PageTurnVTransition>());
    registerTransition("ripple", std::make_unique<RippleTransition>());
}

// Takes ownership. A key that is in use already is accepted, and its new transition hides the old
// one from find.
void Transitions::registerTransition(std::string key, std::unique_ptr<ITransition> transition) {
    if (owner)
        transition->setTransitionManager(*owner);
    entries.push_back({std::move(key), std::move(transition)});
}

void Transitions::registerManager(TransitionManager& manager) {
    owner = &manager;
    for (const Entry& entry : entries)
        entry.transition->setTransitionManager(manager);
}

ITransition* Transitions::find(std::string_view key) const {
    // The latest under a key counts. The earlier ones stay, as one of them may be running.
    const auto entry = std::ranges::find(entries.rbegin(), entries.rend(), key, &Entry::key);
    return entry != entries.rend() ? entry->transition.get() : nullptr;
}

// A key that was registered twice is listed twice: a second "ripple" makes eight entries, not
// seven.
std::vector<std::string> Transitions::keys() const {
    std::vector<std::string> all;
    all.reserve(entries.size());
    for (const Entry& entry : entries)
        all.push_back(entry.key);
    return all;
}

} // namespace game
