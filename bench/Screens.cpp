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

/// Decoding, building the menu, both snapshots and the transition's first frame.
void firstShowing(benchmark::State& state, const char* action) {
    std::optional<FreshGame> game;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        game.emplace();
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
