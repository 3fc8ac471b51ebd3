/*
 * Shows one scene's picture with an overlay sprite above it, either open or locked.
 * receiveBitmapData has to run before constrain, because it stores the rectangle that constrain
 * divides by, and it creates the overlay before enable or disable can use it. The mouse reaches an
 * open thumbnail through the pointer signals, while a virtual cursor is followed once a frame and
 * clicks through registerClick. Both routes end in mouseIn, mouseOut and mouseClick.
 */
#include "game/menu/pictures/SceneThumb.h"

#include "game/core/Engine.h"
#include "game/core/MouseEmulator.h"
#include "game/menu/VirtualCursor.h"
#include "runtime/display/BitmapView.h"

namespace game {

using namespace runtime;

namespace {

constexpr Color LOCK_COVER{0x000000, 0.95};
constexpr Color HIGHLIGHT{0xFFFFFF, 0.5};

} // namespace

SceneThumb::SceneThumb(Engine& engine, std::size_t scene) : engine(engine), myID(scene) {
    mouseChildren = false;
    if (usesVirtualCursor(engine))
        listeners.push_back(engine.scope.everyFrame([this] { followVirtualCursor(); }));
}

void SceneThumb::receiveBitmapData(BitmapPtr picture) {
    naturalRect = picture->rect();
    add<BitmapView>(std::move(picture));
    overlay = add<Sprite>();
    // With highestSceneReached at 2, scenes 0, 1 and 2 are open and scene 3 is locked.
    if (static_cast<double>(myID) <= engine.state.number("highestSceneReached"))
        enable();
    else
        disable();
}

void SceneThumb::constrain(Size largest) {
    setScale(std::min(largest.width / naturalRect.width, largest.height / naturalRect.height));
}

bool SceneThumb::registerClick(double /*x*/, double /*y*/) {
    if (!active || !isVisible(*this))
        return false;
    mouseClick();
    return true;
}

// With active cleared, a later registerClick is refused even if a caller still holds this
// thumbnail.
void SceneThumb::dispose() {
    listeners.clear();
    active = handCursor = false;
    if (engine.cursor)
        engine.cursor->releaseActiveButton(*this);
}

void SceneThumb::enable() {
    active = handCursor = true;
    listeners.push_back(clicked.connect([this](PointerEvent&) { mouseClick(); }));
    listeners.push_back(pointerOver.connect([this](PointerEvent&) { mouseIn(); }));
    listeners.push_back(pointerOut.connect([this](PointerEvent&) { mouseOut(); }));
}

void SceneThumb::disable() {
    overlay->graphics.drawRect(naturalRect, LOCK_COVER);
}

void SceneThumb::mouseIn() {
    // Set for a locked thumbnail too, so that followVirtualCursor acts once per crossing and not
    // in every frame. Only the drawing depends on active, which leaves the lock cover in place.
    mouseIsOver = true;
    if (active) {
        overlay->graphics.clear();
        overlay->graphics.drawRect(naturalRect, HIGHLIGHT);
    }
}

void SceneThumb::mouseOut() {
    mouseIsOver = false;
    if (active)
        overlay->graphics.clear();
}

void SceneThumb::mouseClick() {
    const auto self = shared_from_this(); // Starting the scene disposes the selector.
    engine.state.set("skarroweResetScore", true);
    engine.actions.doAction("newGame");
    engine.actions.doAction("setScene," + std::to_string(myID));
    engine.actions.doAction("setVar,mouseEmulatedMoveAmount,25");
}

void SceneThumb::followVirtualCursor() {
    MouseEmulator* cursor = engine.cursor.get();
    if (!cursor || !parent()) // A thumbnail for which the grid has no room is never placed.
        return;

    const bool over = boundsIn(*cursor).contains(cursor->mousePoint());
    if (over && !mouseIsOver) {
        cursor->setActiveButton(*this);
        mouseIn();
    } else if (!over && mouseIsOver) {
        cursor->releaseActiveButton(*this);
        mouseOut();
    }
}

} // namespace game
