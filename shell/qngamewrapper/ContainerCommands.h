#pragma once

#include "shell/qngamewrapper/Arguments.h"

namespace shell {

class GameWrapper;
struct Environment;
struct ShellServices;

/// The game host's handling of the commands that a game sends. After that, every command's name
/// goes to the host's signaller, whether it is known here or not.
class ContainerCommands {
public:
    explicit ContainerCommands(GameWrapper& host);

    /// `onGameApiEvent` as a function for the game to call.
    runtime::Callback callback();

    void onGameApiEvent(const std::string& name, const std::string& gameId,
                        const Arguments& arguments);

private:
    struct Command {
        const std::string& gameId;
        const Arguments& arguments;
    };

    void gameReady(const Command& command);
    void log(const Command& command);
    void pauseGame(const Command& command);
    void resumeGame(const Command& command);
    void quitGame(const Command& command);
    void receiveStat(const Command& command);
    void showLeaderboard(const Command& command);
    void changeProfile(const Command& command);
    void showAd(const Command& command);
    void removeAd(const Command& command);
    void showNextAd(const Command& command);
    void openAppPurchasePage(const Command& command);
    void customCommand(const Command& command);

    void logFromApi(const std::string& text);
    void openDefaultStorePage(std::string packageId);

    GameWrapper& host;
    ShellServices& services;
    Environment& env;
};

} // namespace shell
