/*
 * Runs a game from its first scene to the win. startNewGame builds the list of scenes, and after
 * that each change of scene goes through showScene, which either enters the scene of that number
 * or, past the end, wins. Scenes receive this object as their round controller; a find that
 * completes a scene leads after a delay to advanceGame and so to the next scene or the scene's own
 * action. Much of the progress is kept in the engine's state under text keys, where actions and
 * menus can read it.
 */
#include "game/GameInterface.h"

#include "game/core/Engine.h"
#include "game/menu/MenuScreenManager.h"
#include "runtime/modules/Services.h"

#include <cmath>

namespace game {

using namespace runtime;

namespace {

constexpr double DEFAULT_DISPLAY_COUNT = 5;
/// In milliseconds, from the last needed find.
constexpr double ADVANCE_DELAY = 1000;

} // namespace

// The effects take their area from sceneStage and scoring takes the effects, so the members must
// be declared in that order, whatever the order of this list.
GameInterface::GameInterface(Engine& engine, ActionInterface& actionManager,
                             MenuScreenManager& screenMenus, Sprite& overlayLayer,
                             SceneTextCache& textCache)
    : engine(engine), actionManager(actionManager), screenMenus(screenMenus),
      hud(add<MenuScreenManager>(engine)), sceneStage(add<SceneStage>(engine, screenMenus)),
      roundEffects(engine, textCache, overlayLayer, sceneStage->interfaceRectangle()),
      scoring(engine, actionManager, roundEffects), hintBar(engine),
      stageResize(
          engine.scope.listen(engine.services.stage.resized, [this] { sceneStage->sizeGame(); })),
      frameTick(engine.scope.everyFrameAfterChange([this] { onFrame(); })) {
    registrations.push_back(
        engine.actions.registerAction("pauseGame", [this] { setSuspended(true); }));
    registrations.push_back(
        engine.actions.registerAction("resumeGame", [this] { setSuspended(false); }));
}

// Accepts 0, 1, 2 and so on, and refuses -1, 1.5 and NaN. It sets no upper limit, because
// showScene treats a number past the end as the win.
bool GameInterface::checkSceneNumber(double number) const {
    const bool valid = number >= 0 && number == std::floor(number);
    if (!valid)
        engine.diagnostics().error("There is no scene {}", toText(number));
    return valid;
}

void GameInterface::startNewGame() {
    // Nothing of the last game may show in this one, nor hold its first scene back.
    sceneStage->clear();
    sceneStage->endTransition();
    roundEffects.clear();
    sceneStage->setPaused(false);
    // Must be set before showScene, which ignores calls until a game has started. The scenes must
    // be built by then too, or any number would count as past the end.
    gameStarted = true;
    engine.state.set("gameRunning", true);
    engine.state.count("playCount");
    engine.state.set("totalTime", 0);
    engine.actions.doAction("recordStat,playerStartedGame");
    preloadScenes();

    // The game begins at the scene that the state names, which need not be scene 0.
    const double first = engine.state.number("currentScene");
    screenMenus.hide();
    showScene(first);
    hintBar.startTimer();
    hud->renderMenu("interface");
}

void GameInterface::showScene(double number, bool skipTransition) {
    if (!checkGameStarted() || !checkSceneNumber(number))
        return;

    engine.actions.doAction("externalAPICall,checkLevelAds");
    setAmbience(number);
    // An effect without an end would otherwise run on into the scene that follows.
    roundEffects.makeEmittersFinite();
    scoring.resetCounters(number);
    sceneNumber = number;
    engine.state.set("showNext", "false");

    // With three scenes, 2 is the last and 3 wins. The state's totalScenes is checked as well as
    // the list, so a lower value there ends the game sooner, while a higher one cannot lead past
    // the list.
    if (number >= engine.state.number("totalScenes") ||
        number >= static_cast<double>(gameScenes.size()))
        win();
    else
        enterScene(static_cast<std::size_t>(number), skipTransition);
}

void GameInterface::showNextScene() {
    if (!checkGameStarted())
        return;
    GameState& state = engine.state;
    // The sound belongs to the scene being left, as sceneNumber changes only in showScene.
    if (const std::string sound = sceneVariable(sceneNumber, "AdvanceSound"); state.isSet(sound))
        engine.sound.playSound(state.text(sound));
    else
        runGameAction("nextSceneSound");

    // The flag serves for one step: it is cleared before the jump, so the scene after the chosen
    // one follows by number again.
    const bool chosen = state.flag("customNextSceneFlag");
    state.set("customNextSceneFlag", false);
    showScene(chosen ? state.number("nextSceneNumber") : sceneNumber + 1);
}

void GameInterface::showPreviousScene() {
    if (checkGameStarted() && sceneNumber > 0)
        showScene(sceneNumber - 1);
}

void GameInterface::gotoSceneName(std::string_view sceneName) {
    if (!checkGameStarted())
        return;
    // Searched from the end, so the last of several scenes with the same name is shown. An unknown
    // name changes nothing.
    for (std::size_t i = gameScenes.size(); i-- > 0;)
        if (gameScenes[i]->myData.attribute("name") == sceneName)
            return showScene(static_cast<double>(i));
}

void GameInterface::advanceGame() {
    if (!checkGameStarted())
        return;
    engine.externalAPI.doAction("sceneAdvanceSkarrow", "null");
    roundEffects.makeEmittersFinite();
    Badges(engine).checkScene();

    // After a win sceneNumber can equal the number of scenes, so it is checked before it is used
    // as an index. The empty element then leads on to showNextScene.
    const Xml element = sceneNumber < static_cast<double>(gameScenes.size())
                            ? gameScenes[static_cast<std::size_t>(sceneNumber)]->myData
                            : Xml();
    // The scene's own action replaces the step to the next scene, so it must itself lead the
    // player on.
    if (element.has("onCompleteAction") &&
        !engine.state.is("skipSceneOnCompleteActionEvents", "true"))
        runGameAction(element.attribute("onCompleteAction"));
    else
        showNextScene();
}

bool GameInterface::showHint(int level) {
    return checkGameStarted() && curScene() && hintBar.showHint(*curScene(), level);
}

void GameInterface::stopClocks() {
    sceneStage->setPaused(true);
    hintBar.stopTimer();
}

void GameInterface::startClocks() {
    sceneStage->setPaused(false);
    hintBar.startTimer();
}

// Separate from stopClocks and startClocks: the stage is told of suspension and of pausing by
// different calls, and the hint timer is paused and resumed here, not stopped and started.
void GameInterface::setSuspended(bool suspend) {
    sceneStage->setSuspended(suspend);
    if (suspend)
        hintBar.pauseTimer();
    else
        hintBar.resumeTimer();
}

void GameInterface::update() {
    hud->update();
}

void GameInterface::foundDifference(const DifferenceArea& hit) {
    // A patch's own action may have led away from its scene.
    const auto scene = curScene();
    if (!scene)
        return;
    hintBar.rewardFind();
    // True once the scene is solved. The handle is detached, as the wait must outlast this call.
    if (scoring.scoreFind(*scene, sceneNumber, hit.myData.attribute("points")))
        engine.scope.after(ADVANCE_DELAY, [this] { advanceGame(); }).detach();
}

void GameInterface::badSelection() {
    if (const auto scene = curScene())
        scoring.scoreMiss(*scene, sceneStage->interfaceRectangle().topLeft());
}

std::shared_ptr<ParticleEmitter> GameInterface::showRevealEffect(const Rect& patch) {
    return roundEffects.showRevealEffect(patch);
}

void GameInterface::showGoodEffect(const Rect& patch) {
    roundEffects.showGoodEffect(patch);
}

void GameInterface::runGameAction(std::string_view text) {
    actionManager.performAction(text);
}

bool GameInterface::checkGameStarted() const {
    if (!gameStarted)
        engine.diagnostics().trace("No game has been started: the scene action is ignored");
    return gameStarted;
}

// Makes the scenes without their pictures, which preloadScene fetches on the first visit. The
// shorter of the two lists sets the number: 12 pictures and 10 elements give 10 scenes and an
// error, while 10 pictures and 12 elements give 10 without one.
void GameInterface::preloadScenes() {
    const std::vector<Xml> imageSets = engine.data.imageSets();
    const std::size_t pictures = engine.assets.get("images").size();
    if (pictures > imageSets.size())
        engine.diagnostics().error("The game has {} pictures but {} imageSet elements", pictures,
                                   imageSets.size());

    gameScenes.clear();
    for (const Xml& element : std::span(imageSets).first(std::min(pictures, imageSets.size()))) {
        const auto scene = std::make_shared<DifferenceScene>(engine, *this, element);
        const double displayCount = element.number("displaycount");
        // An override in the state comes first, then a positive displaycount, then the default:
        // with no override, a displaycount of 0 gives 5 and one of 7 gives 7. The find count has
        // an override but no default.
        scene->numDifferences = engine.state.numberOr(
            "overrideDisplayCount", displayCount <= 0 ? DEFAULT_DISPLAY_COUNT : displayCount);
        scene->findCount = engine.state.numberOr("overrideFindCount", element.number("findcount"));
        scene->transition = element.attribute("transition");
        gameScenes.push_back(scene);
    }
    engine.state.set("totalScenes", static_cast<double>(gameScenes.size()));

    // The library keeps the first array that it is given, so each game refills that one.
    publishedScenes->clear();
    for (const SpritePtr scene : gameScenes)
        publishedScenes->emplace_back(scene);
    engine.assets.registerDataArray("scenes", publishedScenes);
}

std::shared_ptr<DifferenceScene> GameInterface::preloadScene(std::size_t index) {
    std::shared_ptr<DifferenceScene> scene = gameScenes.at(index);
    // A scene is filled once in a game, so a later visit gets it back with its differences already
    // chosen. A new game makes new scenes and so chooses afresh.
    if (std::exchange(scene->loaded, true))
        return scene;

    const Asset differences = engine.assets.get("differences")[index];
    std::vector<PicturePtr> patches;
    for (std::size_t i = 0; i < differences.size(); ++i)
        patches.push_back(differences[i].picture());
    scene->setBitmaps(engine.assets.get("images")[index].picture());
    scene->prepareDifferences(scene->myData.children("difArea"), patches,
                              scene->myData.attribute("correctSide"));
    return scene;
}

void GameInterface::enterScene(std::size_t index, bool skipTransition) {
    GameState& state = engine.state;
    const Xml element = gameScenes[index]->myData;
    // Set before the scene's own action runs, so that the action can read the name of the scene
    // being entered.
    state.set("currentSceneName", element.attribute("name"));
    if (element.has("onBeforeAction"))
        runGameAction(element.attribute("onBeforeAction"));

    recordProgress(index);
    if (element.has("sceneAudio"))
        playSceneAudio();
    for (const char* text : {"text1", "text2", "text3", "text4", "text5"})
        state.set(text, "false");
    engine.externalAPI.doAction("sceneAdvance", "null");

    // The pictures must be loaded before the stage shows the scene.
    const auto scene = preloadScene(index);
    sceneStage->show(scene, !skipTransition && !state.is("disableSceneTransitions", "true"));
    state.set("differencesNeededToAdvance", scene->findCount);
    engine.actions.doAction("showScene");
    engine.stats.customMetric("ShowScene_" + std::to_string(index), "ShowScene");
}

void GameInterface::recordProgress(std::size_t index) {
    GameState& state = engine.state;
    const auto number = static_cast<double>(index);
    // Only ever raised: a return from scene 4 to scene 2 leaves it at 4.
    if (state.number("highestSceneReached") < number)
        state.set("highestSceneReached", number);
    // Stored under the scene being entered, so it is the score with which that scene begins.
    state.set(sceneVariable(number, "score"), state.get("score"));
    state.saveProgress();
    // Set again, as the scene's own action may have shown another meanwhile.
    sceneNumber = number;
    state.set("currentScene", number);
    // Counted from 1 for the player, so scene 0 is page 1.
    state.set("displayPageNumber", number + 1);
}

// A scene without a loop of its own asks for "none", and one without a volume takes the general
// musicVolume, so a setting of the last scene does not linger.
void GameInterface::setAmbience(double number) {
    const GameState& state = engine.state;
    engine.sound.playSceneLoop(state.textOr(sceneVariable(number, "Loop"), "none"));
    engine.sound.changeMusicVolume(
        state.numberOr(sceneVariable(number, "MusicVolume"), state.number("musicVolume")));
}

void GameInterface::playSceneAudio() {
    const auto play = [this] { runGameAction("playSceneAudio"); };
    // The delay is in milliseconds, and without one the action runs at once.
    if (engine.state.isSet("sceneDelayTime"))
        engine.scope.after(engine.state.number("sceneDelayTime"), play).detach();
    else
        play();
}

void GameInterface::win() {
    // The last scene is still the current one here, and its clock would otherwise run on behind
    // the win screen.
    if (curScene())
        curScene()->finishShowingScene();
    if (engine.state.flag("playedFromStart"))
        Badges(engine).checkWholeGame();
    runGameAction("showWin");
}

void GameInterface::onFrame() {
    // They lie above the menus, where a hint's endless sparkle would follow the player about.
    roundEffects.setParticlesVisible(!screenMenus.visible);
    // The state serves as a signal: whoever sets it to "true" gets one sound at the next call, and
    // the reset keeps it from sounding on every frame.
    if (engine.state.is("bubbleRevealed", "true")) {
        runGameAction("playBubbleSound");
        engine.state.set("bubbleRevealed", "false");
    }
}

} // namespace game
