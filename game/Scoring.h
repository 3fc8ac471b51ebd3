#pragma once

#include "game/Badges.h"
#include "runtime/base/Geometry.h"

#include <string>

namespace game {

class ActionInterface;
class DifferenceScene;
class RoundEffects;

/// What a find pays and a miss costs, and the time bonus of a solved scene. All that it counts
/// lives in game variables, where the menus read it.
class Scoring {
public:
    Scoring(Engine& engine, ActionInterface& gameActions, RoundEffects& effects)
        : engine(engine), gameActions(gameActions), effects(effects), badges(engine) {}

    /// Starts the counts of a scene that is about to be shown; scene 0 also those of the game.
    void resetCounters(double sceneNumber);
    /// Pays for a find that the scene has counted. True if it was the last one needed, which only
    /// one find of a scene is, however many more follow.
    bool scoreFind(const DifferenceScene& scene, double sceneNumber, const std::string& points);
    /// `sceneCorner` is in the game's coordinates.
    void scoreMiss(DifferenceScene& scene, runtime::Point sceneCorner);
    void addScore(double points);

private:
    void publishFindsNeeded(double needed, double sceneNumber);
    void awardBonusPoints(double seconds);

    Engine& engine;
    ActionInterface& gameActions;
    RoundEffects& effects;
    Badges badges;
};

} // namespace game
