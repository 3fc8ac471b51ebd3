#pragma once

#include "runtime/modules/CodeModuleLoader.h"
#include "shell/qngamewrapper/ApiProxy.h"
#include "shell/qngamewrapper/ContainerCommands.h"
#include "shell/qngamewrapper/GameAdverts.h"
#include "shell/qngamewrapper/Signaller.h"
#include "shell/qngamewrapper/Splash.h"
#include "shell/qngamewrapper/WrapperCalls.h"
#include "shell/qngamewrapper/gameservices/IGameServicesAPI.h"

namespace shell {

class AppController;
struct ShellServices;

/// The game host. It shows the splash, loads a game module, places it, binds its protocol class
/// and unloads it again. What the game asks for in between goes to ContainerCommands and
/// WrapperCalls. One host serves every game that the app loads.
class GameWrapper {
public:
    GameWrapper(ShellServices& services, AppController& appController);
    GameWrapper(const GameWrapper&) = delete;
    GameWrapper& operator=(const GameWrapper&) = delete;
    ~GameWrapper();

    ShellServices& services;
    Environment& env;
    AppController& appController;
    Signaller signaller;
    /// That of the last game that was ready; it outlives the game.
    std::optional<std::string> gameId;
    /// The start-up sets it, after the host exists but before any game runs.
    std::unique_ptr<IGameServicesAPI> gameServicesAPI;
    GameAdverts adverts{*this};

    /// Only while no game is loaded or on its way.
    void loadGame(const std::string& url);
    /// Ends the splash, the load or the game. It may be called at any time, from inside the game's
    /// own command too: the game stops at once, and its code goes when that call has returned.
    void shutdownGame();

    /// Sends a container notice, if a game is bound.
    void notifyGame(std::string_view name);
    /// Tells the game the current store. Throws an Error if no game is bound.
    void sendPlatformToGame();

    bool showingSplash() const { return splash != nullptr; }
    /// Null while no game is bound.
    const ApiProxy* apiProxy() const { return proxy ? &*proxy : nullptr; }
    /// Where the game's origin lies on the stage.
    runtime::Point gamePosition() const;

private:
    void loadAndShowGame();
    void placeGame();
    void onGameLoaded();
    bool bindGame();
    void onLoadError(const std::string& reason);
    void onUncaughtError(const std::exception& failure);
    /// Runs code of the game's, whose failure must not stop what the host is doing.
    void callGame(const std::function<void()>& call);
    void unloadGame();

    ContainerCommands commands;
    WrapperCalls wrapperCalls;
    std::string gameURL;
    std::unique_ptr<Splash> splash;
    std::shared_ptr<runtime::CodeModuleLoader> gameLoader;
    std::optional<ApiProxy> proxy;
};

} // namespace shell
