#pragma once

namespace game {

class Engine;
class SceneTextCache;

/// The survival mode's entry. Building it puts the mode's layout into the asset library as
/// "sceneLayout", where a menu item finds it.
class QN2Game {
public:
    QN2Game(Engine& engine, SceneTextCache& textCache);
};

} // namespace game
