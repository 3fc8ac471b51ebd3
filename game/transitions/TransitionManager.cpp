/*
 * Takes snapshots of the stage's size and plays one transition at a time between two of them.
 * doTransition picks the transition and starts it, and a frame tick then calls its update until
 * that calls complete. An interruption and a completion both go through stopRunning, which removes
 * the layers and releases the snapshots.
 */
#include "game/transitions/TransitionManager.h"

#include "runtime/display/Snapshot.h"
#include "runtime/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace game {

using namespace runtime;

namespace {

/// No window shows more of a snapshot than this, however large a rectangle the manager is given.
constexpr double MAX_DENSITY = 4;

// Rounds to whole pixels, at least one: 1500.4 pixels over a length of 1000 give 1.5.
double densityFor(double pixels, double length) {
    const double wholePixels = pixels >= 1 ? std::round(pixels) : 1;
    return std::min(wholePixels / length, MAX_DENSITY);
}

} // namespace

TransitionManager::TransitionManager(Scope& scope, const Rect& area) : owningScope(scope) {
    x = toInt(area.x);
    y = toInt(area.y);
    setLogicalSize(area.size());
    transitions.registerManager(*this);
}

void TransitionManager::setLogicalSize(Size size) {
    covered.width = toInt(size.width);
    covered.height = toInt(size.height);
}

Handle TransitionManager::addCompleteHandler(std::function<void()> handler) {
    return completed.connect(std::move(handler));
}

BitmapPtr TransitionManager::drawBitmapClean(const DisplayObject& source) const {
    const Size size = snapshotSize();
    const Point scale = parent() ? parent()->pixelScale() : Point{1, 1};
    auto snapshot = Bitmap::create(size, Point{densityFor(covered.width * scale.x, size.width),
                                               densityFor(covered.height * scale.y, size.height)});
    // For an empty rectangle nothing is drawn, which also avoids a division by zero.
    if (!Rect::of(covered).empty())
        drawInto(*snapshot, source,
                 Matrix::scaling(size.width / covered.width, size.height / covered.height));
    return snapshot;
}

void TransitionManager::doTransition(BitmapPtr from, BitmapPtr to) {
    stopRunning();

    const Size size = snapshotSize();
    visible = true;
    // Undoes the scaling of drawBitmapClean: 400 units on a stage of 800 give 0.5 here and 2
    // there.
    scaleX = covered.width / size.width;
    scaleY = covered.height / size.height;
    bitmap1 = std::move(from);
    bitmap2 = std::move(to);

    running = transitions.find(currentTransition);
    if (!running)
        running = transitions.find("crossFade");
    running->run();

    // After an interruption the old tick is still active and serves the new transition.
    if (!frameTick.active()) {
        frameTick = owningScope.everyFrame([this] {
            const auto self = weak_from_this().lock(); // A complete handler may drop the manager.
            running->update();
        });
    }
}

void TransitionManager::complete() {
    frameTick.cancel();
    stopRunning();
    visible = false;
    // Comes last, so that a handler can start the next transition without its being stopped or
    // hidden here.
    completed.emit();
}

Size TransitionManager::snapshotSize() const {
    const Size size = stage() ? stage()->size() : covered;
    return {std::max(size.width, 1.0), std::max(size.height, 1.0)};
}

void TransitionManager::stopRunning() {
    if (running)
        running->stop();
    running = nullptr;
    bitmap1 = bitmap2 = nullptr;
}

} // namespace game
