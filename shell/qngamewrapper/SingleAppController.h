#pragma once

#include "shell/qngamewrapper/AppController.h"

namespace shell {

/// The controller of an app that is one game: it loads the game at once, and ends with it.
class SingleAppController final : public AppController {
public:
    explicit SingleAppController(ShellServices& services) : AppController(services) {
        loadGame(env.app.settings.get("gameModule"));
    }

private:
    void onGameQuit() override {
        AppController::onGameQuit();
        quitApp();
    }
};

} // namespace shell
