#pragma once

#include "game/HintBar.h"
#include "game/RoundEffects.h"
#include "game/SceneStage.h"
#include "game/Scoring.h"
#include "game/core/Asset.h"

namespace game {

class MenuScreenManager;

/// The round controller: it builds a game's scenes and leads from one to the next, up to the win.
/// The in-game menu "interface" lies beneath its scene area.
///
/// It hands its own action texts, and those of the scenes, straight to the game's action handler:
/// they are not split at ";", and names that only the bus knows do nothing.
class GameInterface : public runtime::Sprite, public RoundInterface {
public:
    /// Particles and floating texts go on `overlayLayer`.
    GameInterface(Engine& engine, ActionInterface& actionManager, MenuScreenManager& screenMenus,
                  runtime::Sprite& overlayLayer, SceneTextCache& textCache);

    /// Null before the first game.
    const std::shared_ptr<DifferenceScene>& curScene() const { return sceneStage->curScene(); }
    double currentSceneNumber() const { return sceneNumber; }
    DifferenceSceneUserInput& userInput() const { return sceneStage->userInput(); }
    const RoundEffects& effects() const { return roundEffects; }

    /// Whether it is whole and not negative; if not, says so. One past the last scene is the win.
    bool checkSceneNumber(double number) const;

    /// With fresh scenes, from the one that `currentScene` names.
    void startNewGame();
    // Before the first game these do nothing.
    void showScene(double number, bool skipTransition = false);
    void showNextScene();
    void showPreviousScene();
    /// Of several scenes of that name, the last.
    void gotoSceneName(std::string_view sceneName);
    /// Ends a finished scene: with its completion action, or else with the next scene.
    void advanceGame();
    /// True if a hint of that level, 1 to 3, was shown and paid for.
    bool showHint(int level);

    /// The scene clock and the hint timer.
    void stopClocks();
    void startClocks();
    /// Holds both clocks while the app is away, whatever the menus do meanwhile; the bus actions
    /// "pauseGame" and "resumeGame" call it. They then go on from where they stood.
    void setSuspended(bool suspend);
    /// Builds the texts of the in-game menu anew.
    void update();

    runtime::Size sceneSize() const override { return sceneStage->sceneSize(); }
    void foundDifference(const DifferenceArea& hit) override;
    void badSelection() override;
    std::shared_ptr<ParticleEmitter> showRevealEffect(const runtime::Rect& patch) override;
    void showGoodEffect(const runtime::Rect& patch) override;
    void runGameAction(std::string_view text) override;

private:
    bool checkGameStarted() const;
    void preloadScenes();
    std::shared_ptr<DifferenceScene> preloadScene(std::size_t index);
    void enterScene(std::size_t index, bool skipTransition);
    void recordProgress(std::size_t index);
    void setAmbience(double number);
    void playSceneAudio();
    void win();
    void onFrame();

    Engine& engine;
    ActionInterface& actionManager;
    MenuScreenManager& screenMenus;
    std::shared_ptr<MenuScreenManager> hud;
    std::shared_ptr<SceneStage> sceneStage;
    RoundEffects roundEffects;
    Scoring scoring;
    HintBar hintBar;
    std::vector<std::shared_ptr<DifferenceScene>> gameScenes;
    DataArrayPtr publishedScenes = std::make_shared<DataArray>();
    bool gameStarted = false;
    double sceneNumber = 0;
    runtime::Handle stageResize;
    runtime::Handle frameTick;
    std::vector<runtime::Handle> registrations;
};

} // namespace game
