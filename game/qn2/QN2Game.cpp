/*
 * Creates the survival mode's layout with the caller's text cache and registers it as a clip.
 */
#include "game/qn2/QN2Game.h"

#include "game/core/Engine.h"
#include "game/qn2/QN2LevelLayout.h"

namespace game {

QN2Game::QN2Game(Engine& engine, SceneTextCache& textCache) {
    engine.assets.registerClip("sceneLayout", std::make_shared<QN2LevelLayout>(engine, textCache));
}

} // namespace game
