/*
 * Runs one copy of a patch through hints, a hit and its final fade. A matched tap goes up to the
 * scene, which then tells both copies, so the found mark is set there and not in the tap itself.
 * Effects and configured actions go through the round, while the counters and the variable that
 * may show or hide the patch live in the shared state.
 */
#include "game/DifferenceArea.h"

#include "game/DifferenceScene.h"
#include "game/HintEffectManager.h"
#include "game/core/Engine.h"
#include "runtime/display/Animate.h"

namespace game {
namespace {

constexpr int REVEAL_LEVEL = 3;
constexpr double LARGEST_TO_SHAKE = 150;
constexpr int LAST_SPARKLES = 5;
constexpr double FADE_SECONDS = 2;

} // namespace

DifferenceArea::DifferenceArea(Engine& engine, DifferenceScene& scene, runtime::Xml element,
                               std::size_t index)
    : myData(std::move(element)), engine(engine), scene(scene), index(index),
      view(add<runtime::PictureView>()) {
    if (myData.has("visibleVar"))
        frameTick = engine.scope.everyFrame(
            [this, variable = myData.attribute("visibleVar")] { followVariable(variable); });
}

void DifferenceArea::triggerHit() {
    if (active && !found)
        scene.foundDifference(*this, index);
}

void DifferenceArea::foundDifference(const DifferenceArea& hit) {
    // A reveal is still sparkling: cut it to a last few particles and let it end.
    if (revealEmitter) {
        revealEmitter->numParticles = LAST_SPARKLES;
        revealEmitter->infinite = false;
    }
    scene.round().showGoodEffect(boundsIn(scene));
    found = true;

    // Normally both copies fade to the finished state and so end up alike. With `matchClick` only
    // the copy that was hit flips, which makes it equal to the other one.
    if (!engine.state.is("matchClick", "true"))
        fade(completeState);
    else if (&hit == this)
        fade(view->alpha == 0);
}

bool DifferenceArea::showHint(int level) {
    // A copy that hides its patch refuses, so that the caller can go on to another.
    if (!active || found || revealed || view->alpha == 0)
        return false;

    // Back in its place, or a shake that is still running would leave it askew for good.
    x = myData.number("x");
    engine.state.count("numHints");
    if (level == REVEAL_LEVEL) {
        engine.state.count("numReveals");
        revealed = true;
        revealEmitter = scene.round().showRevealEffect(boundsIn(scene));
        return true;
    }
    // A patch of 160 by 40 flickers at level 2 too, as one side exceeds 150.
    const bool large = view->width() > LARGEST_TO_SHAKE || view->height() > LARGEST_TO_SHAKE;
    HintEffectManager::hint(engine.scope, *this, level == 1 || large ? "flicker" : "shake");
    return true;
}

void DifferenceArea::fade(bool in) {
    runtime::animate(
        engine.scope, *view, runtime::Property::Alpha,
        {.to = in ? 1.0 : 0.0, .seconds = FADE_SECONDS, .easing = runtime::easing::outBounce})
        .detach();
    // Runs as the fade starts, not when it ends.
    if (const char* action = in ? "visibleAction" : "invisibleAction"; myData.has(action))
        scene.round().runGameAction(myData.attribute(action));
}

// Any value but "true" and "false" leaves the copy as it is.
void DifferenceArea::followVariable(const std::string& variable) {
    if (engine.state.is(variable, "false")) {
        hide();
    } else if (engine.state.is(variable, "true") && view->alpha == 0) {
        engine.state.set("bubbleRevealed", "true");
        show();
    }
}

} // namespace game
