#pragma once

#include "game/DifferenceScene.h"
#include "game/DifferenceSceneUserInput.h"

namespace game {

class TransitionManager;

/// The scene area of the screen: the scene on show, the pointer layer over it, and over both the
/// transition by which the next scene arrives. The menu "interface" gives its place and size.
class SceneStage : public runtime::Sprite {
public:
    SceneStage(Engine& engine, const runtime::DisplayObject& screenMenus);

    /// In the game's coordinates.
    const runtime::Rect& interfaceRectangle() const { return rectangle; }
    /// With the fractions cut.
    runtime::Size sceneSize() const;
    /// Null before the first game.
    const std::shared_ptr<DifferenceScene>& curScene() const { return scene; }
    DifferenceSceneUserInput& userInput() const { return *pointerLayer; }

    /// Reads the layout again. The transitions keep the place that they got at first.
    void sizeGame();

    /// Puts a prepared scene in place of the current one and begins it, with its clock at 0. After
    /// a transition, during which it takes no taps, the clock starts from 0 again.
    void show(const std::shared_ptr<DifferenceScene>& next, bool withTransition);
    /// Stops the current scene's clock and lets the scene go.
    void clear();
    /// Ends a transition that is running, as if it had played to its end.
    void endTransition();
    /// Stops or starts the scene's clock. A scene that arrives during a pause waits for its end.
    void setPaused(bool pause);
    /// Holds the scene's clock while the app is away, apart from any pause of the menus. It then
    /// goes on from where it stood.
    void setSuspended(bool suspend);

private:
    void playTransitionFrom(const runtime::BitmapPtr& leaving);
    void onTransitionComplete();
    void restartClock();

    Engine& engine;
    runtime::Rect rectangle;
    runtime::SpritePtr sceneLayer;
    std::shared_ptr<DifferenceSceneUserInput> pointerLayer;
    runtime::SpritePtr transitionLayer;
    std::shared_ptr<TransitionManager> transitionManager; ///< Null if transitions are disabled.
    std::shared_ptr<DifferenceScene> scene;
    runtime::Handle transitionEnd;
    bool paused = false;
    bool suspended = false;
};

} // namespace game
