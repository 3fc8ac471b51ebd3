#pragma once

#include "game/core/ExternalAPIBase.h"
#include "game/externalAPIs/ShellActions.h"
#include "runtime/base/Handle.h"

namespace runtime {
class DisplayObject;
} // namespace runtime

namespace game {

class StartupInterface;

/// The plug-in that connects the engine to the app shell. It starts the game when the shell is
/// ready, reacts to the shell's notices, and passes external actions on.
class ExternalTabletAPI : public ExternalAPIBase {
public:
    /// Creates the protocol client and declares the game ready. `main` is the game's root.
    ExternalTabletAPI(Engine& engine, QNGameAPI& api, runtime::DisplayObject& main,
                      StartupInterface& preloader);

    void doAction(const ExternalAction& action) override { shellActions.perform(action); }
    std::optional<std::string> resolveUpdatePath(std::string_view path) override;
    void submitScore(double score, std::string_view board = ShellActions::DEFAULT_BOARD) const {
        shellActions.submitScore(score, board);
    }

private:
    void listenToShell();
    void onContainerReady();
    void startWhenLoaded();
    void checkUnlocks();
    void onBackButton();

    Engine& engine;
    QNGameAPI& api;
    StartupInterface& preloader;
    const std::string gameID;
    ShellActions shellActions;
    bool connected = false;
    std::vector<runtime::Handle> listeners;
    runtime::Handle gameCheckTimer;
};

} // namespace game
