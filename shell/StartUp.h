#pragma once

#include "shell/qngamewrapper/AppController.h"
#include "shell/qngamewrapper/ShellServices.h"

namespace shell {

/// The start of the app, as steps. Their order matters: each may use what the ones before it have
/// set. All of it takes place in one turn of the loop, and nothing waits for a file or a reply.
class StartUp {
public:
    explicit StartUp(ShellServices& services);

    /// Gives the app's controller, with its game or its picker on the way.
    std::unique_ptr<AppController> run(const runtime::Xml& descriptor);

private:
    void readSettings(const runtime::Xml& descriptor);
    void identifyDevice();
    void announceRenderMode();
    void announceAdBoxNetwork();
    void startAppebee();
    void readConfigVariables();
    void noteDeviceOrientation();
    void announceStore();
    void buildStoreContext();
    void sizeWindow();
    void reportInstall();
    void measureScreen();
    void chooseTapToResume();
    void applyUnscaledModes();
    void applyExactFit();
    void applyStageSettings();
    void startStatistics();
    void buildController();
    void registerAdProviders();
    void chooseGameService();
    void announceStart();
    void startNotifications();
    void startGramble();

    ShellServices& services;
    Environment& env;
    const ALSettings& settings;
    DebugConsole& console;
    std::unique_ptr<AppController> controller;
};

} // namespace shell
