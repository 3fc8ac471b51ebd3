#include "bench/Bench.h"
#include "game/playerUnique/EmbeddedContent.h"
#include "tests/game/HostedGame.h"

namespace bench {
namespace {

using namespace runtime;

constexpr int FRAMES_PER_SECOND = 60;
/// Until every effect of a find is over.
constexpr Milliseconds CALM = 3100;

/// The shipped game in its first scene, saving to memory.
class ShippedGame {
public:
    ShippedGame() {
        app.diagnostics.setTracing(false);
        app.resizeWindow(WINDOW);
        hosted.handshake();
        app.advance(1500);
        start();
    }

    void run(std::string_view actions) {
        hosted.engine().actions.doAction(actions);
        hosted.waitForTransitions();
        app.frames(2);
    }
    void start() { run("setVar,currentScene,0;startGame"); }

    bool isInLastScene() const {
        return hosted.round().currentSceneNumber() + 1 ==
               hosted.engine().state.number("totalScenes");
    }

    /// Brings the pointer to a difference whose find does not end the scene, on a calm screen.
    Point aimAtDifference() {
        if (hosted.engine().state.number("differencesNeededToAdvance") <= 1)
            isInLastScene() ? start() : run("showNextScene");
        const Point target = hosted.centerOf(hosted.differencesLeft().front());
        app.moveTo(target);
        app.advance(CALM);
        return target;
    }

    test::TemporaryDirectory storage;
    test::HeadlessApp app{options()};
    test::HostedGame hosted{app, game::embeddedContent()};

private:
    Application::Options options() const {
        Application::Options options = test::HeadlessApp::defaultOptions();
        options.storageDirectory = storage.path();
        return options;
    }
};

/// One frame, with the clock and the hint bar moving once in sixty.
void stillScene(benchmark::State& state, bool lastScene) {
    ShippedGame game;
    while (lastScene && !game.isInLastScene())
        game.run("showNextScene");

    while (state.KeepRunningBatch(FRAMES_PER_SECOND)) {
        // Or the one would run out and the other fill up, and both stand still.
        if (game.hosted.scene().timer.time >= 20) {
            game.hosted.scene().timer.reset();
            game.hosted.engine().state.set("hintPower", 1000);
        }
        game.app.frames(FRAMES_PER_SECOND);
    }
}

/// One frame of the first half second after a find.
void burst(benchmark::State& state) {
    constexpr int FRAMES = FRAMES_PER_SECOND / 2;
    ShippedGame game;
    while (state.KeepRunningBatch(FRAMES)) {
        state.PauseTiming();
        game.app.click(game.aimAtDifference());
        state.ResumeTiming();
        game.app.frames(FRAMES);
    }
}

/// From the click to the end of the first frame that shows its particles.
void find(benchmark::State& state) {
    ShippedGame game;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        const Point target = game.aimAtDifference();
        state.ResumeTiming();
        game.app.click(target);
        game.app.frames();
    }
}

/// Saving, decoding, choosing the differences, both snapshots and the transition's first frame.
void nextScene(benchmark::State& state) {
    ShippedGame game;
    for ([[maybe_unused]] auto iteration : state) {
        game.hosted.round().showNextScene();
        game.app.frames();

        state.PauseTiming();
        game.app.app.loop().setFrameRate(2); // The rest of the transition is not of interest.
        game.hosted.waitForTransitions();
        if (game.isInLastScene())
            game.start();
        game.app.app.loop().setFrameRate(FRAMES_PER_SECOND);
        state.ResumeTiming();
    }
}

BENCHMARK_CAPTURE(stillScene, , false)->Name("Frame/stillScene");
BENCHMARK_CAPTURE(stillScene, , true)->Name("Frame/stillSceneLast");
// Fixed counts, up to a game's worth, as each round takes far longer to set up than to measure.
BENCHMARK(burst)->Name("Frame/burst")->Iterations(360);
BENCHMARK(find)->Name("Tap/find")->Iterations(36);
BENCHMARK(nextScene)->Name("Change/nextScene")->Iterations(22);

} // namespace
} // namespace bench
