/*
 * Times a frame of a stage that holds one particle emitter, and the playing of one second of
 * music. Everything is set up before the timed loop, so only app.frames() or the speakers' pass
 * enters a figure.
 */
#include "bench/Bench.h"
#include "runtime/effects/ParticleView.h"
#include "runtime/effects/Weather.h"
#include "runtime/io/Files.h"
#include "tests/support/HeadlessApp.h"

namespace bench {
namespace {

using namespace runtime;

void weatherFrame(benchmark::State& state, const EmitterSettings& settings, Point position) {
    test::HeadlessApp app;
    app.resizeWindow(WINDOW);
    const auto view = app.stage.add<ParticleView>(app.scope, weather::SNOW_AREA);
    view->addEmitter(settings, position);
    view->runAhead(12);
    for ([[maybe_unused]] auto iteration : state)
        app.frames();
}

void secondOfMusic(benchmark::State& state) {
    test::HeadlessApp app;
    app.platform.speakers.present = true;
    const SoundPtr music =
        Sound::fromBytes(readFile(VELLUMERE_SOURCE_DIR "/content/vellumere/sounds/music.ogg"));
    // The repeat count is far beyond what a run can play, so the music does not end while it is
    // measured.
    const SoundChannel channel = app.services.audio.play(app.scope, music, {.times = 1'000'000});
    for ([[maybe_unused]] auto iteration : state) {
        // Emptied in every round, so that the output of earlier seconds does not pile up.
        app.platform.speakers.heard.clear();
        app.platform.speakers.pass(1000);
    }
}

BENCHMARK_CAPTURE(weatherFrame, snow, weather::snowfall(), Point{})->Name("Effects/snowFrame");
BENCHMARK_CAPTURE(weatherFrame, smoke, weather::smoke(), Point{280, 189})
    ->Name("Effects/smokeFrame");
BENCHMARK(secondOfMusic)->Name("Effects/secondOfMusic");

} // namespace

} // namespace bench
