#pragma once

#include "game/DifferenceGame.h"

namespace game {

/// The game proper, which the preloader hands over to. Building it registers the game's assets and
/// sounds; placing it on the stage builds and fades in the game object.
class Main : public runtime::Sprite {
public:
    explicit Main(Engine& engine);

    /// Null until it is on the stage.
    DifferenceGame* game() const { return differenceGame.get(); }

private:
    void init();
    void onDeactivate();
    void onActivate();

    Engine& engine;
    SceneTextCache textCache;
    std::shared_ptr<DifferenceGame> differenceGame;
    std::optional<double> rateBeforeDeactivation;
    runtime::Handle placement;
    runtime::Handle activation;
    runtime::Handle deactivation;
};

} // namespace game
