/*
 * Carries out action texts such as "setScene,3". The constructor fills a table of handlers by name
 * and then registers `performAction`, which splits a text at its commas, publishes the first two
 * arguments in the state and runs the handler. Handlers often call `performAction` themselves, so
 * actions nest. What one action leaves for later ones, such as the current menu or scene, passes
 * through `engine.state`, and therefore the order of the `set` calls matters.
 */
#include "game/ActionManagerQuendra.h"

#include "game/DifferenceGame.h"
#include "game/FullScreenDisabledPopup.h"
#include "game/core/ActionNesting.h"
#include "game/core/Engine.h"
#include "runtime/base/Error.h"
#include "runtime/modules/Services.h"

#include <cmath>

namespace game {

using runtime::Value;

namespace {

constexpr int CHEAT_KEY = 'N';

// Shared by the three tables below; `value` is an action text, a host argument or a sound key,
// depending on the table. The views point at literals, so handlers can keep copies of a row.
struct Row {
    std::string_view name;
    std::string_view value;
};

/// Actions that stand for another.
constexpr std::array SHORTHANDS{
    Row{"showCredits", "showMenu,credits"},
    Row{"showMainMenu", "showMenu,root"},
    Row{"showOptions", "showMenu,optionsFromGame"},
};

/// Actions that only tell the host plug-ins, with the argument.
constexpr std::array HOST_REQUESTS{
    Row{"submitScore", "buttonTrigger"},
    Row{"viewScores", "buttonTrigger"},
    Row{"openFriends", "openFriends"},
};

/// Actions that only play a sound, with its key.
constexpr std::array SOUNDS{
    Row{"foundDifferenceSound", "foundObject"}, Row{"missedClickSound", "missedClick"},
    Row{"nextSceneSound", "sceneAdvance"},      Row{"winSound", "gameWin"},
    Row{"playBubbleSound", "bubble"},           Row{"buttonClickSound", "buttonClick"},
    Row{"mouseOverSound", "mouseOver"},
};

} // namespace

ActionManagerQuendra::ActionManagerQuendra(Engine& engine, DifferenceGame& game)
    : engine(engine), game(game) {
    defineMenuActions();
    defineSceneActions();
    defineHostActions();
    defineFullScreenActions();
    defineSoundActions();
    defineVariableActions();

    // Registered once the table is full, so that no action arrives before its handler exists.
    registration = engine.actions.registerAction(
        ActionManager::DEFAULT, {1},
        [this](ActionManager::Arguments piece) { performAction(piece[0]); });
    cheatKey =
        engine.scope.listen(engine.services.stage.keyPressed, [this](runtime::KeyEvent& key) {
            // `this->` is needed because the constructor's parameters hide the members of the same
            // names, and the lambda captures only `this`.
            if (key.code == CHEAT_KEY && this->engine.state.is("cheatsOn", "true"))
                this->game.gameInterface().advanceGame();
        });
}

// "setScene,3" gives the name "setScene", param1 "3" and a blank param2. Both variables are
// written before the lookup, so even an unknown action, which is otherwise ignored, replaces those
// of the action before it.
void ActionManagerQuendra::performAction(std::string_view text) {
    engine.diagnostics().trace("ActionManager:{}", text);
    const std::vector<std::string> fields = runtime::split(text, ',');
    // Needs at least one field from `split`, since the first is taken as the name.
    const Arguments arguments{{fields.begin() + 1, fields.end()}};
    engine.state.set("param1", arguments.has(0) ? Value(arguments[0]) : Value());
    engine.state.set("param2", arguments.has(1) ? Value(arguments[1]) : Value());

    const auto action = actions.find(fields.front());
    if (action == actions.end())
        return;
    // Lives until the handler returns, and so spans all the actions that the handler performs in
    // turn.
    const ActionNesting nesting(depth, text);
    action->second(arguments);
}

void ActionManagerQuendra::define(std::string_view name, Action action) {
    actions.emplace(name, std::move(action));
}

// Wraps a handler without arguments so that the table holds a single type.
void ActionManagerQuendra::define(std::string_view name, std::function<void()> action) {
    define(name, [action = std::move(action)](const Arguments& /*arguments*/) { action(); });
}

void ActionManagerQuendra::defineMenuActions() {
    define("showMenu", [this](const Arguments& arguments) { showMenu(arguments); });
    define("hideMenu", [this] { hideMenu(); });
    for (const Row& row : SHORTHANDS)
        define(row.name, [this, row] { performAction(row.value); });
    define("showOptionsFromGame", [this] {
        if (!game.gameInterface().curScene())
            return;
        // The clocks stand still while the options are open; `hideMenu` starts them again.
        game.gameInterface().stopClocks();
        performAction("showMenu,optionsFromGame");
    });
    // Chooses no language itself, but only has the menus and the game interface update.
    define("setTranslation", [this] {
        game.menuScreenManager().update();
        game.gameInterface().update();
    });
}

void ActionManagerQuendra::defineSceneActions() {
    define("startGame", [this] { startGame(); });
    for (const auto& difficulty :
         {std::pair{"startGameEasy", 0}, {"startGameMedium", 1}, {"startGameHard", 2}})
        define(difficulty.first, [this, level = difficulty.second] {
            // Set first, so that the level is in place when "startGame" runs.
            engine.state.set("difficultyLevel", level);
            performAction("startGame");
        });

    define("setScene", [this](const Arguments& arguments) { setScene(arguments); });
    define("setNextScene", [this](const Arguments& arguments) {
        // Only leaves a note of the scene in the state; nothing is shown yet.
        engine.state.set("customNextSceneFlag", true);
        engine.state.set("nextSceneNumber", runtime::toNumber(arguments[0]));
    });
    define("showNextScene", [this] { game.gameInterface().showNextScene(); });
    define("showPreviousScene", [this] { game.gameInterface().showPreviousScene(); });
    define("gotoSceneName", [this](const Arguments& arguments) {
        // This nested action blanks param1 and param2, but `arguments` still holds the scene's
        // name. The sound plays even if no name was given.
        performAction("nextSceneSound");
        if (arguments.has(0))
            game.gameInterface().gotoSceneName(arguments[0]);
    });
    define("advanceGame", [this] { game.gameInterface().advanceGame(); });

    define("showHint1", [this] { game.gameInterface().showHint(1); });
    define("showHint2", [this] {
        // The sound depends on the result of `showHint`, so a hint that reports false stays
        // silent.
        if (game.gameInterface().showHint(2))
            playSound("hintShake");
    });
    define("showHint3", [this] {
        if (game.gameInterface().showHint(3))
            playSound("hintReveal");
    });

    for (const char* name : {"cheatWin", "gotoWin", "showWin"})
        define(name, [this] { showWin(); });
    define("quitAndSubmit", [this] { quitAndSubmit(); });
}

void ActionManagerQuendra::defineHostActions() {
    define("externalAPICall", [this](const Arguments& arguments) { externalAPICall(arguments); });
    for (const Row& row : HOST_REQUESTS)
        define(row.name, [this, row] { engine.externalAPI.doAction(row.name, row.value); });
    define("openURL", [this](const Arguments& arguments) {
        // Music goes off even when no address follows, and the switch is changed along with it so
        // that the state matches what is heard.
        engine.sound.stopMusic();
        engine.state.set("musicOn", "false");
        if (arguments.has(0))
            engine.externalAPI.openURL(engine.utility.replaceText(arguments[0]));
    });
}

void ActionManagerQuendra::defineFullScreenActions() {
    for (const char* name : {"setFullScreen", "goFullscreen"})
        define(name, [this] { setFullScreen(); });
    define("exitFullScreen", [this] { exitFullScreen(); });
    define("toggleFullScreen", [this] {
        if (engine.state.is("fullScreenMode", "true"))
            exitFullScreen();
        else
            setFullScreen();
    });
    // Starts the game even if full screen was refused, unlike "fullScreenSelector" below, which
    // opens its menu only on success.
    define("playFullScreen", [this] {
        performAction("setFullScreen");
        performAction("startGame");
    });
    define("fullScreenSelector", [this] {
        if (setFullScreen())
            performAction("showMenu,sceneSelect");
    });
    define("showFullscreenDisabled",
           [this] { game.overlayLayer().add<FullScreenDisabledPopup>(engine, *this); });
}

void ActionManagerQuendra::defineSoundActions() {
    for (const Row& row : SOUNDS)
        define(row.name, [this, row] { playSound(row.value); });
    for (const char* name : {"playSound", "playMenuAudio"})
        define(name, [this](const Arguments& arguments) {
            if (arguments.has(0))
                playSound(arguments[0]);
        });
    define("playSceneAudio", [this] { playSceneAudio(); });
    define("playHintSound", [] {});
    define("checkMusic", [this] { engine.sound.checkMusic(); });
    define("toggleMusic", [this] {
        // The result of `flipSwitch` is taken as the new setting: true means that music was just
        // switched on.
        if (engine.state.flipSwitch("musicOn"))
            engine.sound.playMusic();
        else
            engine.sound.stopMusic();
    });
    // Switching sounds off also cuts short those that are playing; switching them on starts none.
    define("toggleSounds", [this] {
        if (!engine.state.flipSwitch("soundsOn"))
            engine.sound.stopSounds();
    });
}

void ActionManagerQuendra::defineVariableActions() {
    // The handlers keep this reference, so the engine must outlive the table.
    GameState& state = engine.state;
    for (const char* name : {"setVar", "setVariable"})
        define(name, [&state](const Arguments& arguments) {
            // "setVar,a,1,2" sets `a` to the text "1" and ignores the rest; "setVar,a" sets it to
            // null.
            if (arguments.has(0))
                state.set(arguments[0], arguments.has(1) ? Value(arguments[1]) : Value(nullptr));
        });
    define("toggleCheats", [&state] { state.flipSwitch("cheatsOn"); });
    define("toggleHints", [&state] { state.flipSwitch("hintsOn"); });
    define("advanceGallery", [&state] {
        // Wraps around at the end: with 5 scenes, 3 leads to 4 and 4 leads to 0. "retreatGallery"
        // goes from 0 back to 4.
        const double next = state.number("galleryScene") + 1;
        state.set("galleryScene", next >= state.number("totalScenes") ? 0 : next);
    });
    define("retreatGallery", [&state] {
        const double next = state.number("galleryScene") - 1;
        state.set("galleryScene", next < 0 ? state.number("totalScenes") - 1 : next);
    });
}

void ActionManagerQuendra::showMenu(const Arguments& arguments) {
    GameState& state = engine.state;
    const std::string menu = engine.utility.replaceText(arguments[0]);
    // A request for the menu that is already current does nothing, so its transition does not run
    // twice.
    if (!arguments.has(0) || state.is("currentMenuScreen", menu))
        return;
    // The lambda refers to locals of this call, so `changeScreen` must run it before it returns
    // and must not store it.
    game.changeScreen([&] {
        // From "root" to "options", previousMenu becomes "root". Going back to "root" leaves it
        // so, instead of making "options" the previous menu. The old currentMenuScreen has to be
        // read before it is overwritten.
        if (!state.is("previousMenu", menu))
            state.set("previousMenu", state.get("currentMenuScreen"));
        state.set("currentMenuScreen", menu);
        game.menuScreenManager().renderMenu(menu, arguments[1] == "skipMenuTransition");
    });
}

void ActionManagerQuendra::hideMenu() {
    // Without a scene there is nothing behind the menu to return to, so it stays.
    if (!game.gameInterface().curScene())
        return;
    GameState& state = engine.state;
    // The default transition is put in the state before `changeScreen` is called.
    if (state.isSet("defaultHideTransition")) {
        state.set("transitionToUse", state.get("defaultHideTransition"));
        state.set("useCustomTransition", true);
    }
    // Clearing the name lets the same menu be opened again, since `showMenu` drops a request for
    // the current one.
    state.set("currentMenuScreen", "none");
    game.changeScreen([this] {
        game.gameInterface().startClocks();
        game.menuScreenManager().hide();
    });
}

// Starts at the scene in currentScene, which callers such as `setScene` must have set. If
// `checkSceneNumber` rejects it, neither the host nor the statistics hear of a start.
void ActionManagerQuendra::startGame() {
    GameState& state = engine.state;
    const double scene = state.number("currentScene");
    if (!game.gameInterface().checkSceneNumber(scene))
        return;
    engine.externalAPI.doAction("newGameStarted", "null");
    const double saved = state.number(sceneVariable(scene, "score"));
    // A scene without a numeric saved score reads as NaN and starts from 0.
    state.set("score", std::isnan(saved) ? 0 : saved);
    game.startGame();
    engine.stats.startGame();
    playSound("startGame");
}

void ActionManagerQuendra::setScene(const Arguments& arguments) {
    const double scene = engine.utility.calculateValue(arguments[0]);
    if (!arguments.has(0) || !game.gameInterface().checkSceneNumber(scene))
        return;
    // Compares the text, not the result: an expression that works out to 0 does not count as
    // played from the start.
    engine.state.set("playedFromStart", arguments[0] == "0");
    // Must come before "startGame" below, which reads the scene from the state.
    engine.state.set("currentScene", scene);
    if (engine.state.flag("gameRunning"))
        game.gameInterface().showScene(scene, arguments[1] != "showTransition");
    else
        performAction("startGame");
    engine.externalAPI.doAction("setScene");
}

// Serves "cheatWin", "gotoWin" and "showWin" alike, so a cheated win also unlocks hard mode and is
// saved.
void ActionManagerQuendra::showWin() {
    GameState& state = engine.state;
    performAction("winSound");
    state.set("gameRunning", false);
    state.set("currentScene", 0);
    engine.externalAPI.doAction("autoSubmitScore", "showWin");
    engine.externalAPI.doAction("naturalWin", "showWin");
    // Set before `saveProgress`, or the unlocking would be left out of what is saved here.
    state.set("hardModeUnlocked", "true");
    state.saveProgress();
    // Set before the menu opens, so that "won" can already depend on it.
    state.set("showHardWinScreen", state.is("difficultyMode", "hard"));
    performAction("showMenu,won");
    Badges(engine).checkWin();
}

// Ends on the same "won" menu as `showWin`, but it does not itself unlock hard mode, save progress
// or check badges, and it sends the host no "naturalWin".
void ActionManagerQuendra::quitAndSubmit() {
    performAction("winSound");
    engine.externalAPI.doAction("autoSubmitScore", "quitAndSubmit");
    engine.state.set("currentScene", 0);
    performAction("showMenu,won");
    engine.state.set("gameRunning", false);
    engine.state.set("showHardWinScreen", false);
}

void ActionManagerQuendra::externalAPICall(const Arguments& arguments) {
    // "externalAPICall,showAd,10,20" calls `doAction` with "showAd", "10" and a list holding "20".
    ExternalAction::Further further;
    for (std::size_t i = 2; arguments.has(i); ++i)
        further.emplace_back(Value(arguments[i]));
    engine.externalAPI.doAction(arguments[0], arguments[1], std::move(further));
}

// Tells whether the stage accepted. The state says "true" only after the call has succeeded; on an
// error it records the refusal and the popup is shown.
bool ActionManagerQuendra::setFullScreen() {
    try {
        engine.services.stage.setFullScreen(true);
    } catch (const runtime::Error&) {
        engine.state.set("fullScreenMode", "false");
        engine.state.set("fullScreenDisabled", "true");
        performAction("showFullscreenDisabled");
        return false;
    }
    engine.state.set("fullScreenMode", "true");
    return true;
}

void ActionManagerQuendra::exitFullScreen() {
    engine.state.set("fullScreenMode", "false");
    engine.services.stage.setFullScreen(false);
}

// The test is for the text "true", so an unset soundsOn means silence.
void ActionManagerQuendra::playSound(std::string_view key) {
    if (engine.state.is("soundsOn", "true"))
        engine.sound.playSound(key);
}

void ActionManagerQuendra::playSceneAudio() {
    const auto number = static_cast<std::size_t>(engine.state.get("currentScene").toInt());
    const runtime::Xml scene = engine.data.imageSet(number);
    // Checks the switch itself because `playSingleSound` is called directly, past the test in
    // `playSound`. A scene without a sceneAudio attribute plays nothing.
    if (engine.state.is("soundsOn", "true") && scene.has("sceneAudio"))
        engine.sound.playSingleSound(scene.attribute("sceneAudio"));
}

} // namespace game
