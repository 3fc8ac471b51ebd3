#pragma once

#include "game/core/GameElement.h"
#include "game/core/PausableTimer.h"
#include "game/effects/FloatingTexts.h"
#include "game/qn2/QN2Image.h"

namespace game {

/// The survival mode: every picture in turn, one difference at a time, against a clock that each
/// find extends. A run ends at the menu "won" when the clock runs out, when the player quits, or
/// after the last difference.
///
/// It draws no clock, score or buttons: other items of its menu show its game variables and fire
/// its actions "skipDifference", "showDifference" and "quitSurvival". Its clock stands still
/// between the bus actions "pauseGame" and "resumeGame", while the app is away.
class QN2LevelLayout : public GameElement {
public:
    QN2LevelLayout(Engine& engine, SceneTextCache& textCache);

    /// Starts a run, in an area of the item's size.
    void receiveData(const runtime::Xml& item) override;

    // Before the first run these do nothing.
    void showDifference();
    void skipDifference();
    void quitSurvival();

private:
    void foundDifference();
    void missedClick();
    void showNext();
    void showImageSet();
    void splitSceneArea();
    void fadeOverlay(double to, std::function<void()> then);
    void startClock();
    void secondPassed();
    void formatTime();
    /// Changes the time left and says so at the pointer.
    void addTime(int seconds);
    void playSound(const std::string& key);
    void endRun();
    bool hasDifference() const { return currentImage < imageSets.size(); }

    Engine& engine;
    std::shared_ptr<QN2Image> firstImage;
    std::shared_ptr<QN2Image> secondImage;
    runtime::SpritePtr transitionOverlay;
    runtime::SpritePtr textOverlay;
    FloatingTexts texts;

    bool started = false;
    runtime::Size sceneSize;
    std::vector<runtime::Xml> imageSets;
    std::size_t currentImage = 0;
    std::size_t currentDifference = 0;
    std::size_t levelDifferences = 0;
    bool differenceRevealed = false;
    PausableTimer clock;
    int ticks = 0; ///< Of the clock, in this run.
    std::vector<runtime::Handle> registrations;
};

} // namespace game
