#pragma once

#include "shell/QNGameWrapper.h"
#include "tests/shell/InstalledFiles.h"
#include "tests/support/FakeExtension.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestApp.h"

namespace test {

using Lines = std::vector<std::string>;

/// The real shell in a headless app, hosting the scripted game of programs/. Fake the extensions,
/// change the installed files and set the build settings first; then `start` or `play`.
/// Every line of the debug console is a trace line, and so is every line of the log, tagged
/// "[log]".
class ShellApp : public InstalledFiles, public TestApp {
public:
    /// Descriptor settings, by key.
    using Settings = std::map<std::string, std::string>;

    static constexpr std::string_view APPLICATION_ID = "org.example.app";
    static constexpr std::string_view GAME_FILE = "scripted.so";
    static constexpr std::string_view SHIPPED_GAME_FILE = "vellumere.so";
    /// What the scripted game fills its screen with.
    static constexpr std::uint32_t GAME_COLOR = 0x00FF00;

    /// Two apps with the same storage directory are two runs on one device.
    explicit ShellApp(const runtime::Application::Options& options = defaultOptions());

    /// Installs the real game, and makes it the app's in place of the scripted one.
    void useShippedGame();
    /// Runs the start-up and nothing more.
    void start(const Settings& settings = {}, std::string_view renderMode = "cpu");
    /// Starts without the splash, lets everything load, and forgets the game's events so far.
    void play(Settings settings = {}, std::string_view renderMode = "cpu");

    shell::ShellServices& shellServices() { return shell->services(); }
    shell::AppController& controller() { return shell->appController(); }
    shell::GameWrapper& host() { return controller().gameWrapper; }
    bool hasExited() { return app.windows().isExiting(); }

    /// Fakes the native side of a bridge.
    template <typename Bridge>
    std::shared_ptr<FakeExtension> fake() {
        return FakeExtension::install(services.extensions, Bridge::EXTENSION_ID,
                                      Bridge::CONTEXT_TYPE);
    }

    /// Points a build setting at the loopback server, which starts on first use.
    LoopbackServer& serve(std::string_view baseSetting = "gameDataBase");
    /// The statistics that `serve()` has got since the last time, as "6" or "6:data", sorted.
    Lines takeStatistics();

    /// Read by each load of the game: its "gameId", and the member of its protocol class that it
    /// is to be "without" ("class" for all of it).
    std::shared_ptr<runtime::Object> script = runtime::Object::create({{"gameId", "puzzle"}});
    /// Hears "containerReady", "notice", "dispose", "clicked" and "destroyed" from the game. A
    /// callback among its replies runs inside the game's code.
    std::shared_ptr<FakeExtension> game;
    /// The protocol class of the game that started last.
    std::shared_ptr<runtime::Object> apiClass;

    /// Has the game send a container command.
    void send(std::string_view command, const runtime::List& arguments = {});
    using TestApp::send;
    /// Makes a wrapper call.
    runtime::Value call(std::string_view operation, const runtime::List& arguments = {});
    /// What the game has heard since the last time: a notice by its name, all else as in "dispose".
    Lines takeGameEvents();

    std::unique_ptr<LoopbackServer> server;
    /// Reset it to end the app.
    std::unique_ptr<shell::QNGameWrapper> shell;

private:
    std::size_t statisticsTaken = 0;
};

} // namespace test
