#include "bench/Bench.h"
#include "game/playerUnique/EmbeddedContent.h"
#include "tests/game/HostedGame.h"

namespace bench {
namespace {

/// A game that has shown nothing but its first screen, and so has no scene decoded.
struct FreshGame {
    FreshGame() {
        app.diagnostics.setTracing(false);
        app.resizeWindow(WINDOW);
        app.app.loop().setFrameRate(2); // The fading in is not of interest.
        hosted.handshake();
        app.advance(1500);
        app.app.loop().setFrameRate(60);
    }

    test::HeadlessApp app;
    test::HostedGame hosted{app, game::embeddedContent()};
};

/// The middle of the first screen's button that runs the action, on the stage.
runtime::Point buttonFor(const test::HostedGame& hosted, std::string_view action) {
    const runtime::Xml root = hosted.engine().data.xml().child("menu", "id", "root");
    const runtime::Xml button = root.child("item", "action", action);
    return hosted.inGame({button.number("x") + button.number("width") / 2,
                          button.number("y") + button.number("height") / 2});
}

/// Decoding, building the menu, both snapshots and the transition's first frame, after the pointer
/// has rested on the button for a moment, as a player's does before the click.
void firstShowing(benchmark::State& state, const char* action) {
    constexpr runtime::Milliseconds RESTING = 500;
    std::optional<FreshGame> game;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        game.emplace();
        game->app.moveTo(buttonFor(game->hosted, action));
        game->app.advance(RESTING);
        state.ResumeTiming();
        game->hosted.engine().actions.doAction(action);
        game->app.frames();
    }
}

BENCHMARK_CAPTURE(firstShowing, , "showMenu,sceneSelect")
    ->Name("Change/sceneSelect")
    ->Iterations(8);
BENCHMARK_CAPTURE(firstShowing, , "showMenu,gallery")->Name("Change/gallery")->Iterations(8);

} // namespace
} // namespace bench
