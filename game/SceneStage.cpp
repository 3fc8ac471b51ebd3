/*
 * Shows one scene at a time in the area that the in-game menu's configuration gives, with the
 * pointer layer above it and transitions on top. show() takes the old scene down before it puts
 * the new one up, which stays hidden while a transition plays. Pause and suspension are remembered
 * here rather than in the scene, so that they also hold for scenes shown later.
 */
#include "game/SceneStage.h"

#include "game/core/Engine.h"
#include "game/transitions/TransitionManager.h"

namespace game {

using namespace runtime;

SceneStage::SceneStage(Engine& engine, const DisplayObject& screenMenus)
    : engine(engine), sceneLayer(add<Sprite>()),
      pointerLayer(add<DifferenceSceneUserInput>(engine, screenMenus)),
      transitionLayer(add<Sprite>()) {
    // It lies on top and would otherwise keep taps from the pointer layer.
    transitionLayer->setPointerEnabled(false);
    sizeGame();
    // Comes after sizeGame(), which fills the rectangle handed over here. Without a manager,
    // scenes change at once.
    if (engine.state.is("disableSceneTransitions", "false"))
        transitionManager = transitionLayer->add<TransitionManager>(engine.scope, rectangle);
}

Size SceneStage::sceneSize() const {
    return {static_cast<double>(toInt(rectangle.width)),
            static_cast<double>(toInt(rectangle.height))};
}

void SceneStage::sizeGame() {
    const Xml menu =
        engine.data.xml().child("menu", "id", engine.state.text("menuAppend") + "interface");
    rectangle = {menu.number("sceneX"), menu.number("sceneY"), menu.number("sceneWidth"),
                 menu.number("sceneHeight")};
    // The transition layer is not moved, as its manager gets the rectangle with its position.
    sceneLayer->moveTo(rectangle.topLeft());
    pointerLayer->moveTo(rectangle.topLeft());
    if (menu.has("scaleX")) {
        for (const DisplayObjectPtr& layer : children()) {
            layer->scaleX = menu.number("scaleX");
            layer->scaleY = menu.number("scaleY");
        }
    }
}

void SceneStage::show(const std::shared_ptr<DifferenceScene>& next, bool withTransition) {
    const bool animated = withTransition && scene && transitionManager;
    // Drawn before clear() takes the old scene down. The first scene has none to leave, so it
    // appears without a transition.
    const BitmapPtr leaving = animated ? transitionManager->drawBitmapClean(*scene) : nullptr;
    clear();
    scene = next;
    scene->visible = !animated;
    sceneLayer->addChild(scene); // Before its snapshot, or it would be decoded twice.
    if (animated)
        playTransitionFrom(leaving);

    const Rect area = Rect::of(sceneSize());
    const Rect first = scene->orgImage->bitmapRect();
    // The size of the difference picture, moved to where that picture stands in the scene. Both
    // rectangles are then cut to the scene's area.
    const Rect second =
        Rect::of(scene->getDifRect().size()).translated(scene->difImage->position());
    pointerLayer->assignDifferenceImages(scene->orgImage, scene->difImage);
    pointerLayer->receiveRects(first.intersected(area), second.intersected(area), area.size());
    scene->timer.reset();
    scene->beginShowingScene(); // It may time out at once, and its action drop the scene.
    if (scene && paused)
        scene->timer.stop();
    // Set either way, because setSuspended() reaches only the current scene: one that was taken
    // down while suspended may still have its timer held.
    if (scene)
        suspended ? scene->timer.pause() : scene->timer.resume();
}

void SceneStage::clear() {
    if (!scene)
        return;
    scene->finishShowingScene();
    sceneLayer->removeChild(*scene);
    pointerLayer->assignDifferenceImages(nullptr, nullptr);
    scene = nullptr;
}

void SceneStage::endTransition() {
    if (transitionManager && transitionManager->isRunning())
        transitionManager->complete();
}

void SceneStage::setPaused(bool pause) {
    paused = pause;
    if (scene && paused)
        scene->timer.stop();
    else if (scene)
        scene->timer.start();
}

// Uses pause() and resume(), where setPaused() uses stop() and start(), so that a menu's pause and
// the app's absence can overlap without one ending the other.
void SceneStage::setSuspended(bool suspend) {
    suspended = suspend;
    if (scene)
        suspended ? scene->timer.pause() : scene->timer.resume();
}

void SceneStage::playTransitionFrom(const BitmapPtr& leaving) {
    transitionManager->currentTransition = scene->transition;
    transitionEnd = transitionManager->addCompleteHandler([this] { onTransitionComplete(); });
    transitionManager->doTransition(leaving, transitionManager->drawBitmapClean(*scene));
    // Taps would otherwise count on a scene that is still hidden; onTransitionComplete() lets them
    // in again.
    pointerLayer->disableInput();
}

void SceneStage::onTransitionComplete() {
    transitionEnd.cancel();
    pointerLayer->enableInput();
    // The scene may have been dropped while the transition was playing.
    if (scene) {
        // Its time was set going in show(), so what the transition used up is given back here.
        restartClock();
        scene->visible = true;
    }
}

void SceneStage::restartClock() {
    // Stopped first, so that the first second is a whole one.
    scene->timer.stop();
    scene->timer.reset();
    // If paused, the reset clock waits for setPaused(false).
    if (!paused)
        scene->timer.start();
}

} // namespace game
