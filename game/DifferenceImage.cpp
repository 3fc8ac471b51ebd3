/*
 * Shows one picture of the scene with its patch copies and menu, and decides what a tap or a hint
 * lands on. The scene supplies the base picture, then the patches, then their states, which are
 * matched to the copies by index. A tap is offered to the menu first, then to the nearest valid
 * copy, and otherwise goes to the round as a bad selection. Finds come back from the scene, so
 * that both pictures change together.
 */
#include "game/DifferenceImage.h"

#include "game/DifferenceScene.h"
#include "game/core/Engine.h"
#include "game/menu/MenuScreen.h"

#include <algorithm>
#include <cmath>

namespace game {

using namespace runtime;

namespace {

// 0 inside the rectangle, else the straight distance to its nearest edge or corner: 4 to the right
// and 3 below gives 5.
double distance(Point point, const Rect& rect) {
    return std::hypot(std::max({rect.x - point.x, point.x - rect.right(), 0.0}),
                      std::max({rect.y - point.y, point.y - rect.bottom(), 0.0}));
}

} // namespace

DifferenceImage::DifferenceImage(Engine& engine, DifferenceScene& scene)
    : engine(engine), scene(scene), currentBitmap(add<PictureView>()), areaLayer(add<Sprite>()),
      menuLayer(add<Sprite>()) {}

void DifferenceImage::showBitmap(PicturePtr base) {
    currentBitmap->setPicture(std::move(base));
    createMenuItems();
}

void DifferenceImage::receiveDifferenceAreas(std::span<const Xml> difAreas,
                                             std::span<const PicturePtr> patches) {
    areaLayer->removeChildren();
    areas.clear();
    createMenuItems();

    // The index given to each copy is its place in this list, which later states and finds rely
    // on.
    for (std::size_t i = 0; i < std::min(difAreas.size(), patches.size()); ++i) {
        const auto area = areaLayer->add<DifferenceArea>(engine, scene, difAreas[i], i);
        area->receiveBitmapData(patches[i]);
        area->moveTo({difAreas[i].number("x"), difAreas[i].number("y")});
        areas.push_back(area);
    }
}

// Needs the copies to exist already; states beyond the last copy are ignored.
void DifferenceImage::receiveStates(std::span<const PatchState> states, bool PatchState::*shown) {
    for (std::size_t i = 0; i < std::min(areas.size(), states.size()); ++i) {
        areas[i]->setActive(states[i].active);
        areas[i]->setState(states[i].*shown);
        areas[i]->setCompleteState(states[i].complete);
    }
}

void DifferenceImage::registerClick(double clickX, double clickY) {
    // What the tap sets off may start another game, which drops the scene.
    const auto keptScene = scene.shared_from_this();

    // A picture placed at x = -20 has its first 20 units outside the scene area, so a tap at 5 is
    // point 25 of the picture.
    const Point point{clickX - std::min(x.get(), 0.0), clickY - std::min(y.get(), 0.0)};
    if (menuScreen && menuScreen->registerClick(point.x, point.y))
        return;
    if (DifferenceArea* winner = nearestValidArea(point))
        winner->triggerHit();
    else
        scene.round().badSelection();
}

bool DifferenceImage::showHint(int level) {
    const Diagnostics& diagnostics = engine.diagnostics();
    // One number is drawn even if there are no copies; the loop then does not run, so nothing is
    // divided by zero.
    const std::size_t start =
        drawIndex(areas.size(), [this] { return engine.externalAPI.random(); });
    diagnostics.trace("StartNumber:{}", start);
    // Starts at a random copy and goes round once: with five copies and a start of 3, the order is
    // 3, 4, 0, 1, 2. The first that accepts ends the search.
    for (std::size_t step = 0; step < areas.size(); ++step) {
        const std::size_t index = (start + step) % areas.size();
        if (areas[index]->showHint(level)) {
            diagnostics.trace("hint shown:{}", index);
            return true;
        }
    }
    diagnostics.trace("Was not able to display a hint");
    return false;
}

void DifferenceImage::foundDifference(const DifferenceArea& hit, std::size_t index) {
    areas.at(index)->foundDifference(hit);
}

void DifferenceImage::hideDifferences() {
    for (const auto& area : areas)
        area->hide();
}

void DifferenceImage::updateHilites() {
    for (const auto& area : areas)
        area->hiliteArea();
}

void DifferenceImage::createMenuItems() {
    if (menuScreen) {
        // The old menu is disposed of before its sprite is dropped and a new one takes its place.
        menuScreen->dispose();
        menuLayer->removeChildren();
    }
    menuScreen = menuLayer->add<MenuScreen>(engine, scene.myData);
    menuScreen->renderMenu();
}

DifferenceArea* DifferenceImage::nearestValidArea(Point point) const {
    DifferenceArea* winner = nullptr;
    // The tolerance is the starting limit, so a copy farther away than that never wins, and each
    // winner narrows it for the rest.
    double best = engine.state.number("clickTolerance");
    for (const auto& area : areas) {
        // A tie goes to the later copy, even a found one.
        if (const double away = distance(point, area->bounds()); away <= best && area->isValid()) {
            winner = area.get();
            best = away;
        }
    }
    // A found copy can win too. It ignores the tap, which is then not counted as a bad selection.
    return winner;
}

} // namespace game
