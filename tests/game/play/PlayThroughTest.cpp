/*
 * Plays one whole game across two app instances, with the mouse and with touch, and checks
 * colours, sounds, score and host messages on the way. The first app plays scene 0, reaches scene
 * 1 and is destroyed; the second resumes from the storage directory they share and plays to the
 * win. Exact scores depend on the second in which each scene is finished, so the clock is awaited
 * before the deciding finds.
 */
#include "tests/game/play/FixtureGame.h"

namespace test {
namespace {

using namespace runtime;
using testing::ElementsAre;
using testing::IsSupersetOf;

/// Plays the fixture in two runs of the app, tapping as the control mode asks.
class PlayThrough : public testing::TestWithParam<std::string> {
protected:
    PlayThrough() {
        fixture.config = R"(<skipPreloader autoSkip="apiBased"/>)"
                         R"(<timeBonus active="true" time="120" max="120"/>)";
        fixture.vars = {{"controlMode", GetParam()}, {"hint1Power", "0"}};
        fixture.body = R"(<badgesAchievements><award type="score" value="900"/>)"
                       R"(<award type="noMistakes"/></badgesAchievements>)";
        // The directory outlives both apps, which is how the second one gets at the save of the
        // first.
        options.storageDirectory = storage.path();
    }

    /// In touch mode, drags the cross-hair there from afar and then taps it.
    void tap(FixtureGame& app, Point at) const {
        // The press at (10, 500) is too far from the cross-hair to be a tap, so it only drags. The
        // touch afterwards is 15 units off, by (12, -9), which is still near enough to count.
        if (GetParam() == "touch") {
            app.press(app.hosted.inGame({10, 500}));
            app.moveTo(at);
            app.frames();
            app.release(at);
            app.touch(at + Point{12, -9});
        } else {
            app.click(at);
        }
    }

    static void waitUntilSecond(FixtureGame& app, double second) {
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(app.waitFor([&] { return app.scene().timer.time == second; }, 200'000));
    }

    static void waitForNextScreen(FixtureGame& app) {
        // The change of screen may begin some time after the last find, so waiting for transitions
        // alone could return too early.
        app.advance(1000);
        app.hosted.waitForTransitions();
    }

    Fixture fixture;
    TemporaryDirectory storage;
    Application::Options options = HeadlessApp::defaultOptions();
};

TEST_P(PlayThrough, FromThePreloaderToTheWinWithAResumedSave) {
    {
        FixtureGame app(fixture, options);
        app.frames(3);
        EXPECT_EQ(app.colorIn({400, 300}), 0x111111U) << "the preloader waits for the shell";
        app.start();
        EXPECT_EQ(app.colorIn({400, 300}), 0x00AA00U);
        // What an index means depends on the menu that is open: here button 0 starts the game, and
        // in the scene buttons 0 to 2 are the hints.
        app.pressButton(0);
        EXPECT_EQ(app.colorIn({100, 300}), Fixture::PICTURE);
        EXPECT_NE(app.colorIn({25, 105}), app.colorIn({426, 105}));

        app.pressButton(0);
        app.pressButton(1);
        tap(app, app.hosted.centerOf(0));
        tap(app, app.hosted.inGame({200, 400}));
        EXPECT_THAT(app.floatingTexts(), ElementsAre("100", "-5"));
        waitUntilSecond(app, 60);
        app.pressButton(2);
        for (const char* used : {"smallHintsUsed", "mediumHintsUsed", "largeHintsUsed"})
            EXPECT_EQ(app.state.number(used), 1) << used;
        EXPECT_EQ(app.state.number("hintPower"), 0);

        tap(app, app.hosted.centerOf(3));
        // The save holds this sum: 100 for patch 0, 5 off for the miss, 130 for patch 3 and 60
        // seconds of bonus left, which makes 285.
        EXPECT_EQ(app.state.number("score"), 100 - 5 + 130 + (120 - 60));
        waitForNextScreen(app);
        EXPECT_EQ(app.colorIn({100, 300}), Fixture::PICTURE + 1);
        // True only if exactly one of the two pictures shows the patch, whichever it is.
        EXPECT_EQ(app.colorIn({25, 105}) == Fixture::PATCH,
                  app.colorIn({426, 105}) != Fixture::PATCH);
        tap(app, app.hosted.centerOf(2)); // After the save, and so lost.
        EXPECT_THAT(app.soundsPlayed,
                    ElementsAre("music", "startGame", "hintShake", "foundObject", "missedClick",
                                "hintReveal", "foundObject", "sceneAdvance", "foundObject"));
    }

    FixtureGame app(fixture, options);
    app.start();
    app.pressButton(1);
    EXPECT_EQ(app.state.text("currentSceneName"), "s1");
    EXPECT_EQ(app.state.number("score"), 285);

    waitUntilSecond(app, 7);
    tap(app, app.hosted.centerOf(1));
    tap(app, app.hosted.centerOf(2));
    waitForNextScreen(app);
    waitUntilSecond(app, 20);
    tap(app, app.hosted.centerOf(0));
    EXPECT_THAT(app.takeExternal("awardBadge"), ElementsAre());
    // The score stands at 285 + 343 + 100 = 728 before this tap. Its 110 points and the bonus of
    // 100 raise it to 938, past the 900 of the score badge.
    tap(app, app.hosted.centerOf(1));
    waitForNextScreen(app);

    EXPECT_EQ(app.state.number("score"), 285 + (110 + 120 + 113) + (100 + 110 + 100));
    EXPECT_EQ(app.state.text("currentMenuScreen"), "won");
    EXPECT_EQ(app.colorIn({400, 300}), 0xAA0000U);
    EXPECT_FALSE(app.state.flag("gameRunning"));
    EXPECT_THAT(app.external, IsSupersetOf({"awardBadge:score", "autoSubmitScore:showWin",
                                            "naturalWin:showWin", "awardBadge:noMistakes"}));
}

INSTANTIATE_TEST_SUITE_P(ControlModes, PlayThrough, testing::Values("mouse", "touch"),
                         [](const auto& test) { return test.param; });

} // namespace
} // namespace test
