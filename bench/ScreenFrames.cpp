#include "bench/Bench.h"
#include "game/playerUnique/EmbeddedContent.h"
#include "runtime/base/Xml.h"
#include "tests/game/HostedGame.h"

namespace bench {
namespace {

using namespace runtime;

constexpr int FRAMES_PER_SECOND = 60;
/// Long enough for the slowest decoration, the smoke, to fill up.
constexpr Milliseconds SETTLING = 12'000;

/// How a player comes to see a menu: each step after the screen change of the one before.
std::vector<std::string> wayTo(const std::string& menu) {
    constexpr std::string_view START = "setVar,currentScene,0;startGame";
    if (menu == "interface")
        return {std::string(START)};
    if (menu == "optionsFromGame")
        return {std::string(START), "showOptionsFromGame"};
    return {"showMenu," + menu};
}

/// One frame of a screen of the shipped game, left alone with the pointer parked in a corner, in
/// batches of two seconds.
void screen(benchmark::State& state, const std::string& menu) {
    test::TemporaryDirectory storage;
    Application::Options options = test::HeadlessApp::defaultOptions();
    options.storageDirectory = storage.path();
    test::HeadlessApp app{options};
    test::HostedGame hosted{app, game::embeddedContent()};
    app.diagnostics.setTracing(false);
    app.resizeWindow(WINDOW);
    app.moveTo({1, 1});
    hosted.handshake();
    app.advance(1500);

    // The hard ending is the one with snow.
    hosted.engine().state.set("showHardWinScreen", true);
    for (const std::string& step : wayTo(menu)) {
        hosted.engine().actions.doAction(step);
        hosted.waitForTransitions();
    }
    app.app.loop().setFrameRate(10);
    app.advance(SETTLING);
    app.app.loop().setFrameRate(FRAMES_PER_SECOND);
    app.frames(2);

    SlowestFrame slowest;
    while (state.KeepRunningBatch(2 * FRAMES_PER_SECOND))
        for (int frame = 0; frame < 2 * FRAMES_PER_SECOND; ++frame)
            slowest.measure([&] { app.frames(); });
    slowest.report(state);
}

const bool REGISTERED = [] {
    const Xml document = Xml::parse(game::embeddedContent().document);
    for (const Xml& menu : document.children("menu")) {
        const std::string id = menu.attribute("id");
        benchmark::RegisterBenchmark(("Frame/screen/" + id).c_str(), screen, id);
    }
    return true;
}();

} // namespace
} // namespace bench
