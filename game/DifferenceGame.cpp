/*
 * Builds the game's layers and turns each change of screen into a transition. A change is enclosed
 * by two snapshots of the game layer; the transition plays between them while the pointer is off,
 * and its end restores input and forgets the first snapshot. That snapshot doubles as the mark
 * that a transition is under way. The state carries the menu's wishes for the kind and length of
 * the transition.
 */
#include "game/DifferenceGame.h"

#include "game/core/Engine.h"

namespace game {
namespace {

constexpr std::string_view DEFAULT_TRANSITION = "crossFade";
constexpr double DEFAULT_TRANSITION_SECONDS = 0.5;

} // namespace

DifferenceGame::DifferenceGame(Engine& engine, SceneTextCache& textCache)
    : engine(engine), textCache(textCache), actionManager(engine, *this), gameLayer(add<Sprite>()),
      transitionManager(add<TransitionManager>(engine.scope, engine.state.nativeArea())),
      overlay(add<Sprite>()) {
    overlay->setPointerEnabled(false);
}

void DifferenceGame::ini() {
    GameState& state = engine.state;
    state.setDefaults();
    // Created before the round, which keeps to them by reference, but added to the layer after it,
    // so that the menus lie on top.
    menus = std::make_shared<MenuScreenManager>(engine);
    menus->preparesNextMenus = true;
    round = gameLayer->add<GameInterface>(engine, actionManager, *menus, *overlay, textCache);
    gameLayer->addChild(menus);

    if (state.isSet("firstMenuScreen")) {
        menus->renderMenu(state.text("firstMenuScreen"));
    } else {
        state.set("currentMenuScreen", "root");
        menus->renderMenu("root");
    }
    if (state.is("musicOn", "true"))
        engine.sound.playMusic();
}

void DifferenceGame::startGame() {
    engine.state.setDefaults();
    changeScreen([this] { round->startNewGame(); });
}

// The order matters: the old screen must be drawn before the change and the new one after it.
void DifferenceGame::changeScreen(const std::function<void()>& change) {
    snapExistingBitmap();
    try {
        change();
    } catch (...) {
        // Only the end of a transition gives the pointer layer back.
        changeState();
        throw;
    }
    changeState();
}

void DifferenceGame::snapExistingBitmap() {
    round->userInput().visible = false;
    // During a running transition the first snapshot is kept, so the restarted one still begins
    // from the screen the player left.
    if (!currentSnapshot)
        currentSnapshot = transitionManager->drawBitmapClean(*gameLayer);
}

void DifferenceGame::changeState() {
    runTransition(transitionManager->drawBitmapClean(*gameLayer));
}

void DifferenceGame::runTransition(runtime::BitmapPtr nextSnapshot) {
    const GameState& state = engine.state;
    setPointerEnabled(false);
    transitionManager->currentTransition =
        state.flag("useCustomTransition") ? state.text("transitionToUse") : DEFAULT_TRANSITION;
    transitionManager->transitionTime = state.flag("useCustomTransitionTime")
                                            ? state.number("customTransitionTime")
                                            : DEFAULT_TRANSITION_SECONDS;
    // Registered before the start, so that the end cannot be missed.
    transitionEnd = transitionManager->addCompleteHandler([this] { onTransitionComplete(); });
    transitionManager->doTransition(currentSnapshot, std::move(nextSnapshot));
}

void DifferenceGame::onTransitionComplete() {
    transitionEnd.cancel();
    // Lets the next change take a fresh first snapshot.
    currentSnapshot = nullptr;
    setPointerEnabled(true);
    round->userInput().visible = true;
    // A custom transition holds for one change; the next falls back to the default cross-fade of
    // 0.5 seconds unless it is asked for again.
    engine.state.set("useCustomTransition", false);
    engine.state.set("useCustomTransitionTime", false);
}

} // namespace game
