/*
 * Places a node in the coordinates of its parent and its stage, tests points against it and keeps
 * its link to the stage. Transforms are chained from the node up through its containers, and on a
 * stage the product is kept until the stage's change count moves. Arrival and departure take two
 * steps: attach records the stage, then announce emits the signal in the event scope.
 */
#include "runtime/display/DisplayObject.h"

#include "runtime/display/Input.h"
#include "runtime/display/Layer.h"
#include "runtime/display/Stage.h"
#include "runtime/loop/Scope.h"

#include <cmath>

namespace runtime {

void noteDrawingChange(DisplayObject& object) {
    object.contentChanged();
}

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() = default;

void DisplayObject::removeFromParent() {
    if (container)
        container->removeChild(*this);
}

void DisplayObject::moveTo(Point point) {
    x = point.x;
    y = point.y;
}

Matrix DisplayObject::transform() const {
    // Without rotation the matrix has exact zeros off its diagonal and needs no sine or cosine.
    if (rotation == 0)
        return {scaleX, 0, 0, scaleY, x, y};
    return Matrix::scaling(scaleX, scaleY)
        .then(Matrix::rotation(rotation))
        .then(Matrix::translation(x, y));
}

// On a stage, neither the object nor any of its ancestors can move without the stage hearing of it.
Matrix DisplayObject::globalTransform() const {
    if (onStage && keptTransform && keptTransform->stage == onStage &&
        keptTransform->changes == onStage->drawingChanges())
        return keptTransform->toStage;
    Matrix matrix = transform();
    for (const DisplayObject* above = container; above; above = above->container)
        matrix = matrix.then(above->transform());
    // Off the stage no change count vouches for the ancestors, so nothing is kept and each call
    // walks the whole chain.
    if (onStage)
        keptTransform = {onStage, onStage->drawingChanges(), matrix};
    return matrix;
}

Point DisplayObject::localToGlobal(Point point) const {
    return globalTransform().apply(point);
}

Point DisplayObject::globalToLocal(Point point) const {
    return globalTransform().inverted().apply(point);
}

Point DisplayObject::pointerPosition() const {
    return onStage ? globalToLocal(onStage->pointer()) : Point{};
}

Point DisplayObject::pixelScale() const {
    if (!onStage)
        return {1, 1};
    const Matrix matrix = globalTransform().then(onStage->toFrame());
    // The lengths of the transformed unit vectors, so rotation does not count: a = 0 and b = 2
    // give 2 across.
    return {std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d)};
}

Rect DisplayObject::boundsIn(const DisplayObject& space) const {
    return globalTransform().then(space.globalTransform().inverted()).apply(localBounds());
}

Scope* DisplayObject::eventScope() const {
    for (const DisplayObject* object = this; object; object = object->container)
        if (object->ownScope)
            return object->ownScope;
    return nullptr;
}

DisplayObject::Hit DisplayObject::hit(Point inParent, bool anything) {
    const Matrix matrix = transform();
    // A scale of 0 leaves no inverse to bring the point into the object's coordinates, so nothing
    // is hit.
    if (!visible || !matrix.isInvertible())
        return {};
    const Point local = matrix.inverted().apply(inParent);
    return mask && !mask->contains(local) ? Hit{} : hitContent(local, anything);
}

void DisplayObject::contentChanged() {
    if (onStage)
        onStage->noteDrawingChange();
}

void DisplayObject::attach(Stage* stage) {
    // Must come before onStage is overwritten, while it still leads to the old stage's input.
    if (onStage && onStage != stage)
        onStage->input->forget(*this);
    onStage = stage;
    if (!stage)
        layer.reset();
}

// The whole subtree has moved before anybody hears of it, and each object is told only what it has
// not been told yet. So a listener may move anything again, and the news stays true.
void DisplayObject::announce(Scope* scope) {
    // An object taken off and put back before its turn finds the two equal and emits nothing.
    if (announcedOnStage == (onStage != nullptr))
        return;
    // Set before the signal goes out, so that a listener which sets off another announcement
    // compares with the news being told now.
    announcedOnStage = onStage != nullptr;
    const Signal<>& signal = onStage ? addedToStage : removedFromStage;
    if (scope)
        scope->run([&] { signal.emitWhile([scope] { return scope->isOpen(); }); });
}

} // namespace runtime
