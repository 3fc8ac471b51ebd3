/*
 * Registers assets and sounds when built, but makes the game object only once it is on the stage,
 * where it fades in. In a mobile app, losing the foreground suspends the sound and slows the loop
 * to one frame a second, and coming back undoes both.
 */
#include "game/Main.h"

#include "game/core/Engine.h"
#include "game/playerUnique/InitMainAssets.h"
#include "game/qn2/QN2Game.h"
#include "runtime/display/Stage.h"

namespace game {
namespace {

constexpr double FADE_IN_SECONDS = 1;
constexpr double IDLE_FRAME_RATE = 1;

} // namespace

Main::Main(Engine& engine)
    : engine(engine), textCache(engine.fonts()),
      placement(addedToStage.connect([this] { init(); })) {
    const InitMainAssets manifest(engine);
    engine.sound.registerActions();
    engine.externalAPI.doAction("gameDoneLoading");
}

void Main::init() {
    // Coming onto the stage a second time must not build a second game.
    placement.cancel();
    activation = engine.scope.listen(stage()->activated, [this] { onActivate(); });
    deactivation = engine.scope.listen(stage()->deactivated, [this] { onDeactivate(); });

    // Before the first menu, which may be the one that shows it.
    const QN2Game survival(engine, textCache);

    differenceGame = add<DifferenceGame>(engine, textCache);
    // The first screen fades in as one picture, lest its ground show through its dark letters.
    differenceGame->alpha = 0;
    differenceGame->flattened = true;
    DifferenceGame& fading = *differenceGame;
    runtime::animate(engine.scope, fading, runtime::Property::Alpha,
                     {.to = 1,
                      .seconds = FADE_IN_SECONDS,
                      .onComplete = [&fading] { fading.flattened = false; }})
        .detach();
    // Runs with alpha already at 0, so what it builds is not seen before the fade.
    differenceGame->ini();
}

void Main::onDeactivate() {
    if (!engine.state.flag("mobileApp"))
        return;
    runtime::Loop& loop = engine.scope.loop();
    engine.sound.suspendAudio();
    // Two deactivations in a row keep the first rate; otherwise the second would store the idle
    // rate of 1 as the one to return to.
    rateBeforeDeactivation = rateBeforeDeactivation.value_or(loop.frameRate());
    loop.setFrameRate(IDLE_FRAME_RATE);
}

void Main::onActivate() {
    if (!engine.state.flag("mobileApp"))
        return;
    runtime::Loop& loop = engine.scope.loop();
    engine.sound.resumeAudio();
    // A positive orgFrameRate wins over the remembered rate; with neither, the loop keeps the rate
    // it has.
    const double configured = engine.state.number("orgFrameRate");
    loop.setFrameRate(configured > 0 ? configured
                                     : rateBeforeDeactivation.value_or(loop.frameRate()));
    // Emptied, so that the next deactivation notes the rate afresh.
    rateBeforeDeactivation.reset();
}

} // namespace game
