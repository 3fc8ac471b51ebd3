/*
 * Keeps the two pictures of a scene in step: it deals the differences, lays the pictures out,
 * passes hints and finds on, and runs the clock. Pictures are set and differences prepared before
 * the scene is shown, which starts the clock. Every change of content runs the layout again, and
 * listeners hear of it through the scene's notices. A find travels from a copy to the scene, back
 * to both pictures and then to the round. Time is published through the shared state at each tick.
 */
#include "game/DifferenceScene.h"

#include "game/DifferenceEvent.h"
#include "game/core/Engine.h"
#include "runtime/display/Snapshot.h"
#include "runtime/graphics/Density.h"

#include <cmath>

namespace game {

using namespace runtime;

namespace {

constexpr double DEFAULT_GAP = 2;
/// By `difficultyLevel`.
constexpr std::array SECONDS_ALLOWED{150, 120, 90};

} // namespace

DifferenceScene::DifferenceScene(Engine& engine, RoundInterface& round, Xml element)
    : myData(std::move(element)), orgImage(add<DifferenceImage>(engine, *this)),
      difImage(add<DifferenceImage>(engine, *this)), timer(engine.scope), engine(engine),
      controller(round), separator(add<Sprite>()) {
    // The clock belongs to the scene, so the detached connection cannot outlive it.
    timer.ticked.connect([this] { countdownTick(); }).detach();
}

void DifferenceScene::setBitmaps(const PicturePtr& picture) {
    orgImage->showBitmap(picture);
    difImage->showBitmap(picture);
    updateLayout();
}

void DifferenceScene::prepareDifferences(std::span<const Xml> difAreas,
                                         std::span<const PicturePtr> patches,
                                         std::string_view correctSide) {
    if (difAreas.size() != patches.size()) {
        engine.diagnostics().error(R"(Scene "{}" has {} patches but {} difArea elements)",
                                   myData.attribute("name"), patches.size(), difAreas.size());
        // A difference without a patch could never be found.
        difAreas = difAreas.first(std::min(difAreas.size(), patches.size()));
    }
    engine.diagnostics().trace("There are a total of: {}", difAreas.size());
    engine.diagnostics().trace("random selection");

    // The choice and the deal share this source, and the choice must draw first for a replay to
    // give the same scene.
    const RandomDraw random = [this] { return engine.externalAPI.random(); };
    const std::vector<std::size_t> chosen = generateRandomSelections(
        difAreas, numDifferences, engine.state.text("difficultyMode"), random);
    // May differ from the number asked for, when the eligible patches run short or more are always
    // included.
    chosenCount = chosen.size();
    const std::vector<PatchState> states = dealPatchStates(difAreas, chosen, correctSide, random);

    // The copies must be made before the states are handed out, because the states are applied to
    // existing copies.
    receiveDifferenceAreas(difAreas, patches);
    receiveStates(states);
    updateLayout();
    notice.emit(DifferenceEvent::SCENE_START);
}

void DifferenceScene::beginShowingScene() {
    const auto level = static_cast<std::size_t>(engine.state.get("difficultyLevel").toInt());
    // Level 0 allows 150 seconds and level 2 allows 90. Any other level, a negative one included
    // since the cast makes it huge, leaves the time and the hint setting as they were.
    if (level < SECONDS_ALLOWED.size()) {
        engine.state.set("timeAllowed", SECONDS_ALLOWED[level]);
        engine.state.set("hintsOn", "true");
    }
    timer.start();
    // Publishes the time at once instead of a second later.
    countdownTick();
}

bool DifferenceScene::showHint(int level) {
    // The draw decides which picture is asked first. The other is asked only if the first has no
    // copy that takes the hint.
    if (engine.externalAPI.random() > 0.5)
        return orgImage->showHint(level) || difImage->showHint(level);
    return difImage->showHint(level) || orgImage->showHint(level);
}

void DifferenceScene::foundDifference(const DifferenceArea& hit, std::size_t index) {
    orgImage->foundDifference(hit, index);
    difImage->foundDifference(hit, index);
    // Counted before the round is told, so that it meets the new total.
    ++finds;
    controller.foundDifference(hit);
}

BitmapPtr DifferenceScene::getBitmapData(std::string_view snapshot) const {
    if (snapshot != "currentOrg" && snapshot != "currentDif")
        return nullptr;
    const DifferenceImage& image = snapshot == "currentOrg" ? *orgImage : *difImage;
    const Size size = image.bounds().size();
    // The size is checked at the densest scale, at which the bitmap is made. A picture too large
    // for that gives null, like an unknown name.
    if (!Bitmap::canHold(size.width * DENSEST_FRAME, size.height * DENSEST_FRAME))
        return nullptr;

    auto bitmap = Bitmap::create(size, DENSEST_FRAME, BLACK);
    drawInto(*bitmap, image);
    return bitmap;
}

void DifferenceScene::receiveDifferenceAreas(std::span<const Xml> difAreas,
                                             std::span<const PicturePtr> patches) {
    orgImage->receiveDifferenceAreas(difAreas, patches);
    difImage->receiveDifferenceAreas(difAreas, patches);
    updateLayout();
}

void DifferenceScene::receiveStates(std::span<const PatchState> states) {
    orgImage->receiveStates(states, &PatchState::shownOnFirst);
    difImage->receiveStates(states, &PatchState::shownOnSecond);
    updateLayout();
}

void DifferenceScene::updateLayout() {
    const Size area = controller.sceneSize();
    mask = Rect::of(area);
    // Undoes the offset of an earlier left-right layout, which the top-bottom one would otherwise
    // keep.
    orgImage->moveTo({0, 0});
    const Rect picture = orgImage->bitmapRect();
    // Without a base picture there is nothing to arrange, and no notice is sent.
    if (picture.empty())
        return;

    // Both drawings are cleared first, or each new layout would add its shapes to the old ones.
    graphics.clear();
    graphics.drawRect(Rect::of(area), BLACK);
    separator->graphics.clear();
    const Xml menu = engine.data.xml().child("menu", "id", "interface");
    // A wide picture is stacked above its twin; a tall or square one stands beside it.
    if (picture.width > picture.height)
        layOutTopBottom(area, menu);
    else
        layOutLeftRight(area, menu, picture.height);
    notice.emit(DifferenceEvent::LAYOUT_CHANGED);
}

void DifferenceScene::layOutTopBottom(Size area, const Xml& menu) {
    engine.diagnostics().trace("Using topBottom Orientation..");
    arrangement = Orientation::TopBottom;
    const double gap = menu.number("vGap", DEFAULT_GAP);
    // In an area 600 high with a gap of 2, the second picture starts at 301 and the bar fills 299
    // to 301.
    difImage->moveTo({0, (area.height + gap) / 2});
    separator->graphics.drawRect({0, (area.height - gap) / 2, area.width, gap}, BLACK);
}

void DifferenceScene::layOutLeftRight(Size area, const Xml& menu, double pictureHeight) {
    arrangement = Orientation::LeftRight;
    const double gap = menu.number("hGap", DEFAULT_GAP);
    // Centres the picture: 400 high in an area of 600 gives 100. One that is taller than the area
    // gets a negative y, which the picture allows for when it is tapped.
    orgImage->y = (area.height - pictureHeight) / 2;
    difImage->moveTo({(area.width + gap) / 2, orgImage->y});
    // Changes the width of the bar alone, not the distance between the pictures: in an area 800
    // wide, a gap of 2 puts the second at 401, while a bar of 10 covers 395 to 405.
    const double drawn = menu.number("hGapDrawOver", gap);
    separator->graphics.drawRect({(area.width - drawn) / 2, 0, drawn, area.height}, BLACK);

    const Diagnostics& diagnostics = engine.diagnostics();
    diagnostics.trace("Using leftRight Orientation..");
    diagnostics.trace("bitmap height:{}", pictureHeight);
    diagnostics.trace("game interface height:{}", area.height);
    diagnostics.trace("orgImage.y:{}", orgImage->y);
}

void DifferenceScene::countdownTick() {
    // Whole seconds only, so time added in fractions does not show up as such.
    const double taken = std::trunc(timer.time);
    const double allowed = engine.state.number("timeAllowed");
    // The last allowed second still counts: with 90 allowed, a tick at 90 publishes 0 left and one
    // at 91 is a timeout.
    if (taken <= allowed) {
        // With 90 allowed and 30 taken, two thirds are left. The test keeps an allowance of 0 from
        // dividing by zero.
        engine.state.set("timeLeft", allowed > 0 ? 1 - taken / allowed : 0);
        engine.state.set("secondsLeft", allowed - taken);
    } else if (const Xml timeBonus = engine.data.getConfig("timeBonus");
               timeBonus.has("onTimeout")) {
        engine.diagnostics().trace("Time is up");
        finishShowingScene();
        const auto self = shared_from_this(); // The action may start another game.
        // Runs last, after the scene has been finished.
        engine.actions.doAction(timeBonus.attribute("onTimeout"));
    }
}

} // namespace game
