/*
 * Takes one game at a time through splash, load, binding, play and unloading. The loader's signals
 * drive the steps: a finished load leads to binding, and only a bound game is made visible,
 * counted and followed by adverts. `gameLoader` and `proxy` hold the state, and both can be
 * emptied from inside any call into the game, since the game may ask to quit there. Code that goes
 * on after such a call therefore works on copies or checks again.
 */
#include "shell/qngamewrapper/GameWrapper.h"

#include "runtime/base/Error.h"
#include "shell/qngamewrapper/ContainerProtocol.h"
#include "shell/qngamewrapper/ModulePlacement.h"
#include "shell/qngamewrapper/ShellServices.h"

#include <utility>

namespace shell {

using namespace runtime;

GameWrapper::GameWrapper(ShellServices& services, AppController& appController)
    : services(services), env(services.env), appController(appController), commands(*this),
      wrapperCalls(*this) {
    env.console.textDebug("Game Wrapper Created.");
}

// The game gets no quitting notice on this path, unlike in `shutdownGame`; only its module goes.
GameWrapper::~GameWrapper() {
    unloadGame();
}

void GameWrapper::loadGame(const std::string& url) {
    env.console.textDebug("Loading game:" + url);
    gameURL = url;
    if (services.ctx.skipSplash) {
        loadAndShowGame();
        return;
    }
    env.log("Init Container.");
    splash = std::make_unique<Splash>(env, [this] {
        splash.reset();
        loadAndShowGame();
    });
}

void GameWrapper::loadAndShowGame() {
    env.log("Load game...");
    gameLoader = std::make_shared<CodeModuleLoader>(env.scope, env.app);
    // Placing and connecting come before `load`, so that no result can arrive while the host is
    // not yet listening.
    placeGame();
    gameLoader->loaded.connect([this] { onGameLoaded(); }).detach();
    gameLoader->failed.connect([this](const std::string& why) { onLoadError(why); }).detach();
    gameLoader->uncaughtError.connect([this](const auto& what) { onUncaughtError(what); }).detach();

    // On the stage first: a game needs the stage to start.
    gameLoader->visible = false;
    env.stage.addChildAt(gameLoader, 0);
    env.console.textDebug("begin loading '" + gameURL + "'");
    gameLoader->load(gameURL);
}

void GameWrapper::placeGame() {
    // With either setting the module stays where it is and the context's offset is left alone.
    if (env.settings.is("stg", "noScaleBottomAlign") || env.settings.is("stg", "noScaleForced"))
        return;
    // "top" names the side on which the spare height lies.
    const Anchor anchor = env.settings.is("aln", "top") ? Anchor::Bottom : Anchor::Middle;
    // A false answer means that the stage is stretched. The flag makes `onGameLoaded` set that
    // scale mode again once the game has loaded.
    if (!centreModule(*gameLoader, anchor, env, services.ctx))
        services.useExactScale = true;
}

Point GameWrapper::gamePosition() const {
    return gameLoader ? gameLoader->position() : Point{};
}

void GameWrapper::onGameLoaded() {
    env.console.textDebug("Game Loaded successfully.");
    env.scope.loop().setFrameRate(gameLoader->frameRate());
    if (!bindGame())
        return;

    gameLoader->visible = true;
    gameLoader->graphics.drawRect(env.originalScreenRect, BLACK);
    services.gameData.logStat(QNGameDataAPI::STAT_GAME_PLAY);
    if (env.settings.isTrue("gsa"))
        adverts.showAdvertisement("gameStart");
    services.rewards.onGameLoaded();
    if (services.useExactScale)
        env.stage.setScaleMode(ScaleMode::ExactFit);
}

/// False if the module is no game, or if it quit during the handshake.
bool GameWrapper::bindGame() {
    // This copy keeps the loader alive through the handshake and tells afterwards whether it is
    // still the current one. A game that quits meanwhile leaves `gameLoader` null, which no longer
    // equals it.
    const std::shared_ptr<CodeModuleLoader> loader = gameLoader;
    const std::shared_ptr<Object> apiClass = loader->findClass(PROTOCOL_CLASS);
    if (!apiClass || !ApiProxy::accepts(*apiClass)) {
        loader->unload();
        onLoadError(fmt::format("it has no class {}", PROTOCOL_CLASS));
        return false;
    }

    apiClass->set("platform", services.ctx.getPlatformName());
    apiClass->set("playerName", "Guest");
    if (apiClass->has("wrapperAPI"))
        apiClass->set("wrapperAPI", wrapperCalls.object());
    else
        env.log("Outdated Client API used");

    const ApiProxy bound(apiClass);
    callGame([&] { bound.shakeHands(commands.callback()); });
    if (gameLoader != loader)
        return false;
    // Set only after the handshake, so a game that quits during it is unloaded without a quitting
    // notice or a dispose call.
    proxy = bound;
    sendPlatformToGame();
    // The platform notice runs the game's code too, so the game may have quit since the last
    // check.
    return gameLoader == loader;
}

void GameWrapper::sendPlatformToGame() {
    env.log(services.ctx.getPlatformName());
    if (!proxy)
        throw Error("apiProxy is null");
    // Written before the notice, so that a game which reads the field in answer finds the current
    // store.
    proxy->apiClass->set("platform", services.ctx.getPlatformName());
    notifyGame(CMD_SET_PLATFORM);
}

void GameWrapper::notifyGame(std::string_view name) {
    // The call works on a copy, because the game may answer by quitting, which empties `proxy`
    // while the call still runs.
    if (proxy)
        callGame([name, game = *proxy] { game.notifyGame(name); });
}

void GameWrapper::shutdownGame() {
    splash.reset();
    if (!gameLoader)
        return;
    env.console.textDebug("shutting down game");
    // Unbound first, so that a game that answers by asking to quit is not told again.
    if (const std::optional<ApiProxy> game = std::exchange(proxy, std::nullopt)) {
        callGame([&] { game->notifyGame(CONTAINER_GAME_QUITTING); });
        callGame([&] { game->dispose(); });
    }
    unloadGame();
    adverts.onGameShutDown();
    env.console.textDebug("ad is shut down");
}

void GameWrapper::unloadGame() {
    // Moving the pointer out empties the member first, so a nested call finds nothing to unload.
    if (std::shared_ptr<CodeModuleLoader> loader = std::move(gameLoader)) {
        loader->unload();
        loader->removeFromParent();
        env.scope.loop().retire(std::move(loader)); // It may be telling of its load just now.
    }
    gameURL.clear();
}

// This only reports. The loader stays on the stage, still invisible, until the game is shut down
// or the host is destroyed.
void GameWrapper::onLoadError(const std::string& reason) {
    env.log("[ERROR] could not load game:" + reason, Log::ERROR);
    env.scope.diagnostics().error("Could not load the game {}: {}", gameURL, reason);
}

void GameWrapper::onUncaughtError(const std::exception& failure) {
    env.tellBoth(fmt::format("[MODULE ERROR] id={},error={}/raw=uncaughtError", errorId(failure),
                             failure.what()));
    env.tellBoth("--->stack:not recorded", Log::ERROR);
}

// Catches what derives from `std::exception` and reports it under the game's address; the caller
// then carries on with its next step.
void GameWrapper::callGame(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& failure) {
        env.scope.diagnostics().error("The game {} failed: {}", gameURL, failure.what());
        onUncaughtError(failure);
    }
}

} // namespace shell
