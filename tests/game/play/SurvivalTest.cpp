/*
 * Tests the survival mode, a run against a clock of 120 seconds that finds lengthen and misses,
 * hints and skips shorten. SurvivalRun starts the game and enters the mode, and the tests then
 * tap, press buttons or run actions and compare one status line. A find is followed by a fade
 * during which taps are ignored, so tests wait it out unless the overlap is what they check.
 */
#include "tests/game/play/FixtureGame.h"

namespace test {
namespace {

using namespace runtime;
using testing::ElementsAre;

/// A run through two pictures of two differences, with its first fade over.
class SurvivalRun : public FixtureGame {
public:
    // The values are button indexes within the run's own menu, so their order matters. The 2
    // pressed in the constructor belongs to the main menu instead.
    enum Button { Skip, Reveal, Quit };

    explicit SurvivalRun(const Fixture& fixture = {.scenes = 2, .patchCount = 2})
        : FixtureGame(fixture) {
        start();
        pressButton(2);
    }

    void tap(int patch) { clickAt({40.0 + 60 * patch, 120}); }
    // The 1100 ms outlast the fade after a find, and they also cost one second of the run's clock.
    void findAndWait(int patch) {
        tap(patch);
        advance(1100);
    }
    std::string status() const {
        return engine.utility.replaceText(
            "{currentLevel}.{currentLevelDifferenceCount} {timeDisplay} {score}");
    }
    bool isOver() const { return state.is("currentMenuScreen", "won"); }
    // The texts float in the topmost layer, which is the last child of the scene layout.
    std::vector<std::string> texts() const {
        const auto& layers = engine.assets.getGameElement("sceneLayout")->children();
        return floatingTexts(dynamic_cast<const Sprite*>(layers.back().get()));
    }
};

TEST(Survival, EndsAfterTheLastDifferenceWithTenPointsForEachSecondLeft) {
    SurvivalRun run;
    EXPECT_EQ(run.colorIn({25, 105}), Fixture::PATCH);
    EXPECT_EQ(run.colorIn({426, 105}), Fixture::PICTURE);
    run.clickAt({60, 120}); // The right edge is outside.
    run.clickAt({421, 100});
    run.tap(0); // The fade takes this one.
    // 120 - 2 for the miss + 10 for the find = 128 seconds, or 2:08.
    EXPECT_EQ(run.status(), "1.1 2:08 100");
    run.advance(1100);
    EXPECT_EQ(run.colorIn({426, 105}), Fixture::PATCH);

    run.pressButton(SurvivalRun::Reveal);
    run.pressButton(SurvivalRun::Reveal);
    EXPECT_EQ(run.colorIn({481, 120}), 0xFF0000U);
    run.pressButton(SurvivalRun::Skip);
    // Reveal was pressed twice but is charged once, as the patch was already revealed; only its
    // sound plays again. The clock reads 128 - 12 - 5 = 111, less the second spent in the fade, so
    // 1:50.
    EXPECT_THAT(run.texts(), ElementsAre("-2 sec", "+10 sec", "-12 sec", "-5 sec"));
    EXPECT_EQ(run.status(), "2.1 1:50 100");
    EXPECT_EQ(run.colorIn({481, 120}), Fixture::PICTURE + 1);

    run.findAndWait(0);
    run.findAndWait(1);
    EXPECT_TRUE(run.isOver());
    // Three finds give 300, and the three waits cost 3 seconds. The bracket comes to 128, so the
    // total is 1580.
    EXPECT_EQ(run.state.number("score"), 300 + 10 * (120 - 2 + 10 - 12 - 5 + 10 + 10 - 3));
    EXPECT_THAT(run.soundsPlayed,
                ElementsAre("music", "missedClick", "foundObject", "hintReveal", "hintReveal",
                            "sceneAdvance", "foundObject", "foundObject", "sceneAdvance"));
}

TEST(Survival, EndsWhenTheClockRunsOut) {
    SurvivalRun run;
    run.advance(119'000);
    EXPECT_FALSE(run.isOver());
    run.advance(5000);
    EXPECT_TRUE(run.isOver());
    // The display still reads 0:01 although no time is left: the tick that ends the run does not
    // redraw it.
    EXPECT_EQ(run.status(), "1.1 0:01 0");
    EXPECT_EQ(run.state.number("survivalTimeLeft"), 0);
}

TEST(Survival, ItsClockStandsWhileTheAppIsAway) {
    SurvivalRun run;
    run.run("pauseGame");
    const std::string before = run.status();
    // Longer than the whole run, so a clock that kept going, or caught up on resuming, would end
    // it.
    run.advance(300'000);
    EXPECT_FALSE(run.isOver());
    EXPECT_EQ(run.status(), before);
    run.run("resumeGame");
    run.advance(1000);
    EXPECT_EQ(run.state.number("survivalTimeLeft"), 119);
}

TEST(Survival, EndsWhenThePlayerQuitsAndThenStartsAfresh) {
    SurvivalRun run;
    run.findAndWait(0);
    run.pressButton(SurvivalRun::Quit);
    run.advance(3000);
    EXPECT_TRUE(run.isOver());
    // 120 + 10 - 1 = 129 seconds. The score stays at 100, so quitting pays no bonus for them.
    EXPECT_EQ(run.status(), "1.2 2:09 100");

    run.run("showMenu,survival");
    run.tap(0);
    // The old run's fade is still pending. When it ends it must not move the new run to its second
    // difference or bring back the score.
    run.run("setTranslation"); // Another run, begun during that find's fade.
    run.advance(1100);
    EXPECT_EQ(run.status(), "1.1 1:59 0");
}

TEST(Survival, ASkipAfterTheLastFindPaysTheEndBonusOnlyOnce) {
    SurvivalRun run({.scenes = 1, .patchCount = 1});
    run.tap(0);
    // The skip arrives during the fade after the last find: 120 + 10 - 5 = 125 seconds, and 100 +
    // 1250 = 1350 points. The three later actions must change nothing.
    run.engine.actions.doAction("skipDifference");
    run.advance(2000);
    run.run("skipDifference;showDifference;skipDifference");
    EXPECT_EQ(run.status(), "1.1 2:05 1350");
}

TEST(Survival, ItsActionsDoNothingBeforeTheFirstRun) {
    FixtureGame app;
    app.start();
    app.run("skipDifference;showDifference;quitSurvival");
    EXPECT_EQ(app.state.text("currentMenuScreen"), "root");
    // NaN shows that no run has ever set the clock.
    EXPECT_EQ(app.state.text("survivalTimeLeft"), "NaN");
}

TEST(Survival, StacksWidePicturesCroppedEvenlyAndPlaysAtMostFifteenDifferences) {
    SurvivalRun run({.pictureSize = {600, 359}, .patchCount = 16});
    EXPECT_EQ(run.state.number("totalLevelDifferences"), 15);
    // The patch starts 100 down in the picture but is seen at 55, since rows are cut off at the
    // top as well as at the bottom.
    EXPECT_EQ(run.colorIn({125, 55}), Fixture::PATCH);
    EXPECT_EQ(run.colorIn({400, 260}), 0x00AAAAU) << "the gap";
    run.clickAt({125, 261 + 55});
    EXPECT_EQ(run.state.number("score"), 100);
}

} // namespace
} // namespace test
