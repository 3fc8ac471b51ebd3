#pragma once

#include "shell/qngamewrapper/AppController.h"
#include "shell/qngamewrapper/ShellServices.h"

namespace shell {

/// The app's entry object. Making one starts the app; it then owns the shell's services and the
/// app's controller, and must go after the loop's last turn and before the runtime's application
/// does.
class QNGameWrapper {
public:
    QNGameWrapper(runtime::Scope& scope, runtime::Services& app, const runtime::Xml& descriptor);
    QNGameWrapper(const QNGameWrapper&) = delete;
    QNGameWrapper& operator=(const QNGameWrapper&) = delete;
    /// Ends what is still running, as it is when the window is closed: the game, then analytics.
    ~QNGameWrapper();

    ShellServices& services() { return shellServices; }
    AppController& appController() { return *controller; }

private:
    /// Holds the debug console, above the game and below the shell's views.
    runtime::SpritePtr root;
    Environment env;
    ShellServices shellServices;
    std::unique_ptr<AppController> controller;
};

} // namespace shell
