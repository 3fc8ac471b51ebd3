#pragma once

#include "game/ActionManagerQuendra.h"
#include "game/GameInterface.h"
#include "game/menu/MenuScreenManager.h"
#include "game/transitions/TransitionManager.h"

namespace game {

/// The game object. It holds the round controller with the full-screen menus above it, and shows
/// every change of that screen as a transition between two snapshots, during which the pointer is
/// ignored.
class DifferenceGame : public runtime::Sprite {
public:
    DifferenceGame(Engine& engine, SceneTextCache& textCache);

    /// Builds the screens, shows the first menu and starts the music. Once, on the stage.
    void ini();

    /// Both exist from `ini` on.
    GameInterface& gameInterface() const { return *round; }
    MenuScreenManager& menuScreenManager() const { return *menus; }
    /// Above the transitions, and unseen by the pointer.
    runtime::Sprite& overlayLayer() const { return *overlay; }

    /// On the scene that `currentScene` names.
    void startGame();
    /// Makes the change and plays the transition that the last menu rendered has asked for. A
    /// change during a transition starts it again, from the same first snapshot to the newest
    /// screen.
    void changeScreen(const std::function<void()>& change);

private:
    void snapExistingBitmap();
    void changeState();
    void runTransition(runtime::BitmapPtr nextSnapshot);
    void onTransitionComplete();

    Engine& engine;
    SceneTextCache& textCache;
    ActionManagerQuendra actionManager;
    runtime::SpritePtr gameLayer;
    std::shared_ptr<TransitionManager> transitionManager;
    runtime::SpritePtr overlay;
    std::shared_ptr<MenuScreenManager> menus;
    std::shared_ptr<GameInterface> round;
    runtime::BitmapPtr currentSnapshot; ///< Null between screen changes.
    runtime::Handle transitionEnd;
};

} // namespace game
