/*
 * Turns taps, actions and clock ticks into changes of the run's time, score and current
 * difference. `currentImage` and `currentDifference` together mark the place in the run:
 * `showNext` advances it and `showImageSet` draws it. Time and score live in the engine's state,
 * and `formatTime` both writes the displayed time and ends the run at zero. A find moves on only
 * after the overlay has faded to black, a skip at once. `receiveData` must come first, since it
 * loads the pictures and resets all this.
 */
#include "game/qn2/QN2LevelLayout.h"

#include "game/core/Engine.h"

namespace game {

using namespace runtime;

namespace {

// In seconds.
constexpr int STARTING_TIME = 120;
constexpr int FIND_TIME = 10;
constexpr int MISS_TIME = -2;
constexpr int SKIP_TIME = -5;
constexpr int REVEAL_TIME = -12;
constexpr double FADE_TIME = 0.5;

// Counted from `startClock`. At this tick the clock stops itself, though the tick still takes its
// second.
constexpr int MAX_TICKS = 2000;
constexpr double POINTS_PER_FIND = 100;
constexpr double POINTS_PER_SECOND_LEFT = 10;
constexpr double GAP = 2;

} // namespace

// The children are added from back to front, so the overlay covers both pictures while the
// floating texts stay above it.
QN2LevelLayout::QN2LevelLayout(Engine& engine, SceneTextCache& textCache)
    : engine(engine), firstImage(add<QN2Image>(engine.assets)),
      secondImage(add<QN2Image>(engine.assets)), transitionOverlay(add<Sprite>()),
      textOverlay(add<Sprite>()), texts(engine, textCache, *textOverlay),
      clock(engine.scope, 1000, [this] {
          if (++ticks == MAX_TICKS)
              clock.stop();
          secondPassed();
      }) {
    for (QN2Image* image : {firstImage.get(), secondImage.get()})
        image->tapped.connect([this](bool hit) { hit ? foundDifference() : missedClick(); })
            .detach();

    ActionManager& actions = engine.actions;
    registrations.push_back(actions.registerAction("skipDifference", [this] { skipDifference(); }));
    registrations.push_back(actions.registerAction("showDifference", [this] { showDifference(); }));
    registrations.push_back(actions.registerAction("quitSurvival", [this] { quitSurvival(); }));
    registrations.push_back(actions.registerAction("pauseGame", [this] { clock.pause(); }));
    registrations.push_back(actions.registerAction("resumeGame", [this] { clock.resume(); }));
}

void QN2LevelLayout::receiveData(const Xml& item) {
    // The item may give its size under either pair of names; `height` is read only together with
    // `width`.
    sceneSize = item.has("width") ? Size{item.number("width"), item.number("height")}
                                  : Size{item.number("sceneWidth"), item.number("sceneHeight")};
    transitionOverlay->graphics.clear();
    transitionOverlay->graphics.drawRect(Rect::of(sceneSize), BLACK);
    // A find of the last run must not move this one on.
    stopAnimating(engine.scope, *transitionOverlay);

    started = true;
    imageSets = engine.data.imageSets();
    currentImage = currentDifference = 0;
    differenceRevealed = false;
    engine.state.set("survivalTimeLeft", STARTING_TIME);
    engine.state.set("score", 0);
    engine.state.set("totalScenes", static_cast<double>(imageSets.size()));
    engine.state.set("currentLevel", 1);
    if (hasDifference())
        showImageSet();
    startClock();
}

void QN2LevelLayout::showDifference() {
    // The flag is set only while a difference is left. A second call then costs nothing and does
    // nothing until a find, a skip or a new run clears it.
    if (!hasDifference() || std::exchange(differenceRevealed, true))
        return;
    // The clock is not refreshed: its next tick shows the new time, or ends the run.
    addTime(REVEAL_TIME);
    playSound("hintReveal");
    firstImage->showHint();
    secondImage->showHint();
}

void QN2LevelLayout::skipDifference() {
    if (!hasDifference())
        return;
    addTime(SKIP_TIME);
    formatTime();
    differenceRevealed = false;
    playSound("hintReveal");
    showNext();
}

void QN2LevelLayout::quitSurvival() {
    if (started)
        endRun();
}

void QN2LevelLayout::foundDifference() {
    engine.state.add("score", POINTS_PER_FIND);
    addTime(FIND_TIME);
    formatTime();
    differenceRevealed = false;
    playSound("foundObject");
    transitionOverlay->visible = true;
    // The place in the run stays as it is until the fade ends, so that the pictures change behind
    // a black overlay.
    fadeOverlay(1, [this] { showNext(); });
}

void QN2LevelLayout::missedClick() {
    addTime(MISS_TIME);
    playSound("missedClick");
    formatTime();
}

void QN2LevelLayout::showNext() {
    // A skip may have passed the last difference during the fade after its find.
    if (!hasDifference())
        return;
    // With 3 differences, the step from index 2 gives 3 and moves on to the next picture. A
    // picture without differences has a count of 0, so one step leaves it.
    if (++currentDifference >= levelDifferences) {
        currentDifference = 0;
        ++currentImage;
        playSound("sceneAdvance");
    }
    if (hasDifference()) {
        showImageSet();
        return;
    }
    // A reveal during the last fade takes its 12 seconds without a refresh: from 5 left the state
    // holds -7, which must count as 0 rather than cost 70 points.
    const double secondsLeft = std::max(engine.state.number("survivalTimeLeft"), 0.0);
    engine.state.add("score", POINTS_PER_SECOND_LEFT * secondsLeft);
    endRun();
}

void QN2LevelLayout::showImageSet() {
    fadeOverlay(0, [this] { transitionOverlay->visible = false; });

    const Xml& imageSet = imageSets[currentImage];
    const std::vector<Xml> difAreas = imageSet.children("difArea");
    // Areas past the fifteenth are not played: 20 areas give a count of 15.
    levelDifferences = std::min(difAreas.size(), QN2Image::MAX_DIFS);
    engine.state.set("currentLevel", static_cast<double>(currentImage + 1));
    engine.state.set("currentLevelDifferenceCount", static_cast<double>(currentDifference + 1));
    engine.state.set("totalLevelDifferences", static_cast<double>(levelDifferences));

    // The earlier differences show on both pictures, and the current one on the first alone.
    firstImage->showImage(currentImage, currentDifference + 1, imageSet);
    secondImage->showImage(currentImage, currentDifference, imageSet);
    // An empty list must not be indexed, hence the empty area. Both pictures get the same one, so
    // a tap on either can be the find.
    const Rect hitArea = difAreas.empty() ? Rect{} : rectOf(difAreas[currentDifference]);
    firstImage->setHitArea(hitArea);
    secondImage->setHitArea(hitArea);
    // Must follow `showImage`, because the split depends on the size of the picture now shown.
    splitSceneArea();
}

void QN2LevelLayout::splitSceneArea() {
    Size half = sceneSize;
    // Wide pictures lie one above the other, tall and square ones side by side. In an 800 by 600
    // scene a wide picture gives halves 299 high, the second starting at 301.
    if (const Size picture = firstImage->bitmapSize(); picture.width > picture.height) {
        half.height = (sceneSize.height - GAP) / 2;
        secondImage->moveTo({0, half.height + GAP});
    } else {
        half.width = (sceneSize.width - GAP) / 2;
        secondImage->moveTo({half.width + GAP, 0});
    }
    firstImage->setMaskDimensions(half);
    secondImage->setMaskDimensions(half);
}

void QN2LevelLayout::fadeOverlay(double to, std::function<void()> then) {
    animate(engine.scope, *transitionOverlay, Property::Alpha,
            {.to = to, .seconds = FADE_TIME, .alongside = true, .onComplete = std::move(then)})
        .detach();
}

void QN2LevelLayout::startClock() {
    clock.stop();
    ticks = 0;
    clock.start();
}

void QN2LevelLayout::secondPassed() {
    engine.state.add("survivalTimeLeft", -1);
    formatTime();
}

void QN2LevelLayout::formatTime() {
    const double left = engine.state.number("survivalTimeLeft");
    if (left <= 0) {
        engine.state.set("survivalTimeLeft", 0);
        endRun();
        return;
    }
    const int seconds = toInt(left);
    // The seconds are padded to two digits: 125 gives 2:05.
    engine.state.set("timeDisplay", fmt::format("{}:{:02}", seconds / 60, seconds % 60));
}

// Leaves the displayed time alone and does not check for the end of the run; a caller that wants
// either calls `formatTime` next.
void QN2LevelLayout::addTime(int seconds) {
    engine.state.add("survivalTimeLeft", seconds);
    std::string text = fmt::format("{:+} sec", seconds);
    const Point start = pointerPosition() - Point{25, 25};
    if (seconds > 0)
        texts.showGain(std::move(text), start);
    else
        texts.showLoss(std::move(text), start);
}

void QN2LevelLayout::playSound(const std::string& key) {
    engine.actions.doAction("playSound," + key);
}

void QN2LevelLayout::endRun() {
    clock.stop();
    engine.actions.doAction("showMenu,won");
}

} // namespace game
