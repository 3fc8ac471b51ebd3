#pragma once

#include <string>

namespace runtime {
class LocalStore;
class Stores;
} // namespace runtime

namespace game {

class GameState;

/// The game variables that outlast a run, and the local store in which they do.
class SavedProgress {
public:
    /// The store is named after the first word of the variable `gameName`.
    SavedProgress(runtime::Stores& stores, GameState& state);

    void load();
    /// Gives the progress record for the host plug-ins.
    std::string save();

private:
    GameState& state;
    runtime::LocalStore& store;
};

} // namespace game
