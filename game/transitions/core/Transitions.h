#pragma once

#include "game/transitions/core/ITransition.h"

#include <memory>
#include <string>
#include <vector>

namespace game {

/// One manager's transitions by key. Each registry has instances of its own, so that two managers
/// can play the same kind at once.
class Transitions {
public:
    /// Registers the seven transitions of the game.
    Transitions();

    void registerTransition(std::string key, std::unique_ptr<ITransition> transition);
    /// Hands the manager to every transition, also to those registered later.
    void registerManager(TransitionManager& manager);

    /// Null if nothing is registered under the key.
    ITransition* find(std::string_view key) const;
    /// In the order of registration.
    std::vector<std::string> keys() const;

private:
    struct Entry {
        std::string key;
        std::unique_ptr<ITransition> transition;
    };

    std::vector<Entry> entries;
    TransitionManager* owner = nullptr;
};

} // namespace game
