/*
 * Turns pointer, touch and key input into taps on one of two pictures, each paired with its
 * rectangle in this layer's coordinates. The handlers and the virtual cursor's registerClick all
 * end in sendClick, which finds the rectangle under the point and passes on the offset within it.
 * Meanwhile onFrame keeps the cross-hairs in step with the pointer through mirrorOf. Pictures and
 * rectangles arrive by separate calls and a tap needs both: with no live picture, or no rectangle
 * that holds the point, it reaches neither picture.
 */
#include "game/DifferenceSceneUserInput.h"

#include "game/DifferenceImage.h"
#include "game/core/Engine.h"
#include "game/core/MouseEmulator.h"
#include "runtime/display/BitmapView.h"
#include "runtime/display/Stage.h"

#include <cmath>

namespace game {

using namespace runtime;

namespace {

constexpr double KEY_STEP = 10;
constexpr std::array ARROWS{std::pair{key::LEFT, Point{-1, 0}}, std::pair{key::UP, Point{0, -1}},
                            std::pair{key::RIGHT, Point{1, 0}}, std::pair{key::DOWN, Point{0, 1}}};

/// The larger of the distances across and down.
double separation(Point a, Point b) {
    return std::max(std::abs(a.x - b.x), std::abs(a.y - b.y));
}

SpritePtr makeCrossHair(const Engine& engine) {
    auto crossHair = std::make_shared<Sprite>();
    crossHair->setPointerEnabled(false);
    const auto picture = crossHair->add<BitmapView>(engine.content.asset("crosshair.png").bitmap());
    // Shifted so that the sprite's origin, which moveTo places, falls on the middle of the
    // picture: one of 40 by 40 goes to (-20, -20).
    picture->moveTo(picture->localBounds().center() * -1);
    return crossHair;
}

} // namespace

// A controlMode other than "mouse" or "touch" leaves the mode at None, in which sendClick drops
// every tap. The engine and the menus are held by reference and must outlive the layer.
DifferenceSceneUserInput::DifferenceSceneUserInput(Engine& engine, const DisplayObject& screenMenus)
    : crossHair1(makeCrossHair(engine)), crossHair2(makeCrossHair(engine)), engine(engine),
      screenMenus(screenMenus), dragTolerance(engine.state.number("dragTolerance")) {
    addChild(crossHair1);
    if (engine.state.is("controlMode", "mouse")) {
        controlMode = ControlMode::Mouse;
        crossHair1->visible = false;
    } else if (engine.state.is("controlMode", "touch")) {
        controlMode = ControlMode::Touch;
        addChild(crossHair2);
    }
    addedToStage.connect([this] { listen(); }).detach();
}

void DifferenceSceneUserInput::assignDifferenceImages(
    const std::shared_ptr<DifferenceImage>& first, const std::shared_ptr<DifferenceImage>& second) {
    sides[0].image = first;
    sides[1].image = second;
}

// Taps and mirroring go by these rectangles, so they must be sent again whenever the pictures
// move. Each call also puts the cross-hairs back at the centres.
void DifferenceSceneUserInput::receiveRects(const Rect& first, const Rect& second, Size area) {
    sides[0].rect = first;
    sides[1].rect = second;
    graphics.clear();
    graphics.drawRect(Rect::of(area), TRANSPARENT);
    crossHair1->moveTo(first.center());
    crossHair2->moveTo(second.center());
}

void DifferenceSceneUserInput::sendClick(Point point) {
    if (!inputEnabled || controlMode == ControlMode::None)
        return;
    const bool mirrored = controlMode == ControlMode::Touch;
    if (!mirrored)
        recordTap(point);

    // A copy: the first tap may bring another scene, which the second must not reach.
    const auto tapped = sides;
    // In touch mode a tap on one picture is answered by the other at the same offset. With
    // rectangles at (0, 0) and (0, 300), a tap at (40, 320) lies in side 1 at offset (40, 20), so
    // picture 0 gets (40, 20) and that spot is recorded.
    for (std::size_t side = 0; side < tapped.size(); ++side) {
        const auto image = tapped[mirrored ? 1 - side : side].image.lock();
        if (!image || !tapped[side].rect.contains(point))
            continue;
        const Point offset = point - tapped[side].rect.topLeft();
        if (mirrored)
            recordTap(tapped[1 - side].rect.topLeft() + offset);
        image->registerClick(offset.x, offset.y);
    }
}

bool DifferenceSceneUserInput::registerClick(double /*clickX*/, double /*clickY*/) {
    if (screenMenus.visible)
        return false;
    sendClick(trackedPoint());
    return true;
}

void DifferenceSceneUserInput::listen() {
    Scope& scope = engine.scope;
    // Dropped first, so that a return to the stage does not leave two sets of handlers and double
    // each tap.
    listeners.clear();
    // It follows the pointer, which moves only by events.
    listeners.push_back(scope.everyFrameAfterChange([this] { onFrame(); }));
    if (controlMode == ControlMode::Mouse) {
        listeners.push_back(clicked.connect(
            [this](PointerEvent& event) { sendClick(globalToLocal(event.position)); }));
    } else if (controlMode == ControlMode::Touch) {
        listeners.push_back(pressed.connect([this](PointerEvent&) { onPress(); }));
        // Heard on the stage, so that a finger lifted outside the layer still ends the press.
        listeners.push_back(
            scope.listen(stage()->released, [this](PointerEvent&) { onRelease(); }));
        listeners.push_back(
            scope.listen(stage()->keyPressed, [this](KeyEvent& event) { onKey(event.code); }));
    }
}

// A press near a cross-hair is at first only a possible tap: onRelease sends it unless onFrame has
// seen the pointer stray. If both cross-hairs are in reach, crossHair2 is taken.
void DifferenceSceneUserInput::onPress() {
    pressPoint = pointerPosition();
    pointerDown = true;
    pressedCrossHair = nullptr;
    for (const Sprite* crossHair : {crossHair1.get(), crossHair2.get()})
        if (separation(pressPoint, crossHair->position()) < dragTolerance)
            pressedCrossHair = crossHair;
}

void DifferenceSceneUserInput::onRelease() {
    pointerDown = false;
    if (const Sprite* crossHair = std::exchange(pressedCrossHair, nullptr))
        sendClick(crossHair->position());
}

void DifferenceSceneUserInput::onKey(int code) {
    if (code == key::ENTER)
        sendClick(crossHair1->position());
    for (const auto& [arrow, direction] : ARROWS)
        if (code == arrow)
            for (Sprite* crossHair : {crossHair1.get(), crossHair2.get()})
                crossHair->moveTo(crossHair->position() + direction * KEY_STEP);
}

void DifferenceSceneUserInput::onFrame() {
    // Clearing it rules out the tap and lets the drag below begin, so a small tremor leaves the
    // cross-hairs still. With a tolerance of 8, a move by (5, 8) is still a tap and one by (0, 9)
    // is a drag.
    if (separation(pointerPosition(), pressPoint) > dragTolerance)
        pressedCrossHair = nullptr;

    const Point point = trackedPoint();
    const std::optional<Point> mirror = mirrorOf(point);
    if (engine.cursor && mirror && !screenMenus.visible)
        engine.cursor->setActiveButton(*this);

    if (controlMode == ControlMode::Mouse) {
        crossHair1->visible = mirror.has_value();
        if (mirror)
            crossHair1->moveTo(*mirror);
    } else if (pointerDown && !pressedCrossHair && mirror) {
        // crossHair1 goes under the finger on whichever picture that is, so the two can change
        // places during a drag.
        crossHair1->moveTo(point);
        crossHair2->moveTo(*mirror);
    }
}

void DifferenceSceneUserInput::recordTap(Point point) {
    const Point inGame = transform().apply(point);
    engine.state.set("popupTextX", inGame.x);
    engine.state.set("popupTextY", inGame.y);
}

Point DifferenceSceneUserInput::trackedPoint() const {
    return engine.cursor ? transform().inverted().apply(engine.cursor->mousePoint())
                         : pointerPosition();
}

std::optional<Point> DifferenceSceneUserInput::mirrorOf(Point point) const {
    const Point apart = sides[1].rect.topLeft() - sides[0].rect.topLeft();
    if (sides[1].rect.contains(point))
        return point - apart;
    if (sides[0].rect.contains(point))
        return point + apart;
    return std::nullopt;
}

} // namespace game
