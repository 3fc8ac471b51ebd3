#pragma once

#include "game/core/StartupInterface.h"
#include "game/playerUnique/InitPreloaderAssets.h"
#include "runtime/display/Sprite.h"

namespace game {

class Main;
class MenuScreenManager;
class QNGameAPI;

/// The root of all that the module shows. On the stage it reads the configuration into the game
/// variables, connects to the shell and shows the menu "preloader"; when loading is done and a skip
/// rule, the shell or the action "continue" asks for it, it hands over to Main. The overlay menu
/// and the virtual cursor stay above the game for the whole run.
class Preloader : public runtime::Sprite, public StartupInterface {
public:
    Preloader(Engine& engine, QNGameAPI& api);

    /// Null until the hand-over.
    Main* main() const { return mainObject.get(); }

    bool gameLoaded() const override { return loaded; }
    /// A request that comes before loading is done waits for it.
    void startup() override;

private:
    enum class Phase { Waiting, Requested, HandedOver };

    void start();
    void readConfiguration();
    void calculateHosts();
    bool isHostIn(std::string_view domains) const;
    void startTracking();
    void drawMenu();
    void sizeGame();
    void toggleFullScreen(bool on);
    void checkFrameHandler();
    void gameIsLoaded();
    bool skipRuleHolds() const;
    void showMain();

    Engine& engine;
    QNGameAPI& api;
    runtime::SpritePtr baseLayer;
    runtime::SpritePtr overlayLayer;
    std::optional<InitPreloaderAssets> manifest;
    std::shared_ptr<MenuScreenManager> preloaderMenu;
    std::shared_ptr<Main> mainObject;
    bool loaded = false;
    Phase phase = Phase::Waiting;
    runtime::Handle placement;
    runtime::Handle continueAction;
    runtime::Handle loadingCheck;
    runtime::Handle fullScreenChange;
    runtime::Handle stageResize;
};

} // namespace game
