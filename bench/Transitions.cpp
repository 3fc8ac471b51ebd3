/*
 * Plays every known transition between two noise pictures and reports the time per frame along
 * with the slowest frame. One play before the timed loop finds out how many frames a transition
 * has, and the loop then counts its iterations in batches of that size.
 */
#include "bench/Bench.h"
#include "game/transitions/TransitionManager.h"
#include "runtime/display/BitmapView.h"
#include "tests/support/HeadlessApp.h"

namespace bench {
namespace {

using namespace runtime;

BitmapPtr noise(Size size, Random& random) {
    BitmapPtr picture = Bitmap::create(size, 2);
    for (Pixel& pixel : picture->edit(picture->pixelRect()))
        pixel = 0xFF000000 | static_cast<Pixel>(random.between(0, 0x1000000));
    // Has to follow the filling, as it judges the pixels that are there.
    picture->detectOpacity();
    return picture;
}

/// Whole transitions over the whole stage, with the new screen alive beneath them as in the game.
void transition(benchmark::State& state, const std::string& key) {
    test::HeadlessApp app;
    app.resizeWindow(WINDOW);
    const Rect area = Rect::of(app.stage.size());
    const auto screen = app.stage.add<BitmapView>(noise(area.size(), app.scope.random()));
    const auto manager = app.stage.add<game::TransitionManager>(app.scope, area);
    // Taken before the view gets its second picture, or both snapshots would show the same one.
    const BitmapPtr from = manager->drawBitmapClean(*screen);
    screen->bitmap = noise(area.size(), app.scope.random());
    const BitmapPtr to = manager->drawBitmapClean(*screen);
    manager->currentTransition = key;
    app.moveTo(area.center());

    SlowestFrame slowest;
    const auto play = [&] {
        int frames = 0;
        for (manager->doTransition(from, to); manager->isRunning(); ++frames)
            slowest.measure([&] { app.frames(); });
        return frames;
    };
    // If a play takes 30 frames, each later play counts as 30 iterations. This first one is
    // outside the average, but its frames do count towards the slowest.
    const int frames = play();
    while (state.KeepRunningBatch(frames))
        play();
    slowest.report(state);
}

// Initialising this constant registers the benchmarks before main runs them.
const bool REGISTERED = [] {
    for (const std::string& key : game::Transitions().keys())
        benchmark::RegisterBenchmark(("Frame/transition/" + key).c_str(), transition, key);
    return true;
}();

} // namespace
} // namespace bench
