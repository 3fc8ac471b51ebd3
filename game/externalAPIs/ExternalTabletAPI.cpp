/*
 * Ties the game's life to the shell's events. The constructor sets up the state, creates the
 * client, registers the listeners and only then reports the game ready. When the container is
 * ready, player and platform data are copied into the game state and the game starts as soon as
 * the preloader has finished. Pausing and quitting save progress, and unlocks are checked again at
 * each resume.
 */
#include "game/externalAPIs/ExternalTabletAPI.h"

#include "game/core/Engine.h"
#include "game/core/StartupInterface.h"
#include "game/qngameapi/QNGameAPI.h"
#include "game/qngameapi/QNGameEvent.h"

namespace game {
namespace {

/// A game of this width is centred on the shell's stage, which is 1024 wide.
constexpr double NARROW_GAME_WIDTH = 800;
// Half of the spare width: (1024 - 800) / 2 = 112.
constexpr double NARROW_GAME_X = 112;

constexpr double START_POLL_INTERVAL = 100;
// The number of polls after which waiting for the preloader is given up.
constexpr int START_POLL_TICKS = 10000;

constexpr std::array SHELL_VARIABLES{"showLeaderboardButtons", "showHiddenObjectWorld",
                                     "showJigsawWorld", "showGiftizButtons"};

} // namespace

// `shellActions` receives `gameID`, so `gameID` must stay declared before it in the class.
ExternalTabletAPI::ExternalTabletAPI(Engine& engine, QNGameAPI& api, runtime::DisplayObject& main,
                                     StartupInterface& preloader)
    : engine(engine), api(api), preloader(preloader),
      gameID("com.quendra." + engine.data.gameName()), shellActions(engine, api, gameID) {
    engine.state.set("allowResize", false);
    if (engine.state.number("nativeGameWidth") == NARROW_GAME_WIDTH)
        main.x = NARROW_GAME_X;
    api.create(gameID);
    // Listening starts before `gameReady`, so that a notice sent in answer to it finds its
    // handler.
    listenToShell();
    api.gameReady();
    checkUnlocks();
}

// Until the container is ready the path is returned unchanged; after that the shell's answer
// decides.
std::optional<std::string> ExternalTabletAPI::resolveUpdatePath(std::string_view path) {
    return connected ? api.getFilePath(path) : std::string(path);
}

void ExternalTabletAPI::listenToShell() {
    using namespace QNGameEvent;
    const auto on = [this](std::string_view event, std::function<void()> reaction) {
        // The handles are kept in a member, so the registrations can last beyond this call.
        listeners.push_back(api.addEventListener(event, std::move(reaction)));
    };
    on(CONTAINER_READY, [this] { onContainerReady(); });
    on(GAME_PAUSING, [this] {
        engine.state.saveProgress();
        engine.actions.doAction("pauseGame;stopMusic;stopSounds");
    });
    on(GAME_RESUMED, [this] {
        engine.actions.doAction("resumeGame;resumeMusic");
        checkUnlocks();
    });
    // The shell unloads the game after this notice, and a scene's progress would be lost.
    on(GAME_QUITTING, [this] {
        engine.state.saveProgress();
        engine.actions.doAction("stopMusic;stopSounds");
    });
    on(SETTING_PLATFORM, [this] { engine.state.set("platform", api.platform()); });
    on(PROFILE_CHANGED, [this] { engine.state.set("playerName", api.playerName()); });
    on(USER_PRESSED_BACK_BUTTON, [this] { onBackButton(); });
}

void ExternalTabletAPI::onContainerReady() {
    GameState& state = engine.state;
    connected = true;
    state.set("playerName", api.playerName());
    state.set("platform", api.platform());
    state.set("cheatsOn", "false");
    if (state.is("showStartAd", "true"))
        api.show3rdPartyAd();
    startWhenLoaded();
    checkUnlocks();
    // A variable that the shell does not supply keeps its present value in the game state.
    for (const char* name : SHELL_VARIABLES)
        if (auto value = api.getConfigVariable(name))
            state.set(name, std::move(*value));
}

void ExternalTabletAPI::startWhenLoaded() {
    if (preloader.gameLoaded()) {
        preloader.startup();
        return;
    }
    // `ticks` lives in the closure, so each timer counts from zero.
    gameCheckTimer = engine.scope.every(START_POLL_INTERVAL, [this, ticks = 0]() mutable {
        const bool loaded = preloader.gameLoaded();
        // The timer is cancelled before `startup` runs, so the game is not started twice. On the
        // last poll it is cancelled even if nothing has loaded.
        if (loaded || ++ticks == START_POLL_TICKS)
            gameCheckTimer.cancel();
        if (loaded) {
            engine.diagnostics().trace("Timer Event and starting game");
            preloader.startup();
        }
    });
}

void ExternalTabletAPI::checkUnlocks() {
    for (const runtime::Xml& unlock : engine.data.xml().child("unlock").children("gameVar")) {
        bool installed = false;
        // One installed package out of the comma-separated list is enough.
        for (const std::string& package : runtime::split(unlock.attribute("packageName"), ','))
            installed |= api.isPackageInstalled(package);
        if (installed)
            api.gamedata.logStat(runtime::toInt(unlock.number("trackingCode")));
        // The switch is written in both cases, so removing the package turns it off at the next
        // check.
        engine.state.setSwitch(unlock.attribute("varName"), installed);
    }
}

// Back quits only from the root menu. From survival it ends that mode first, and from anywhere
// else it clears the scene and the running flag before the main menu is shown.
void ExternalTabletAPI::onBackButton() {
    GameState& state = engine.state;
    if (state.is("currentMenuScreen", "root")) {
        api.requestQuit();
    } else if (state.is("currentMenuScreen", "survival")) {
        engine.actions.doAction("quitSurvival;showMainMenu");
    } else {
        state.set("currentScene", 0);
        state.set("gameRunning", false);
        engine.actions.doAction("showMainMenu");
    }
}

} // namespace game
