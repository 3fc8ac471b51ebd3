/*
 * Drives a running round through finds, misses, hints and actions, and checks how scenes, clocks,
 * score, effects and badges answer. Tests that need a transition to be still running fire their
 * action with doAction, because run waits until transitions have ended. Time moves only as the
 * tests advance it, so clock values can be compared exactly. In these fixtures a scene starts with
 * 150 seconds left, and a game with 1000 hint power that grows by 35 a second.
 */
#include "tests/game/play/FixtureGame.h"

namespace test {
namespace {

using namespace runtime;
using testing::ElementsAre;
using testing::ElementsAreArray;

TEST(Round, SceneActionsLeadWhereTheySay) {
    // A scene number may be an expression: from scene 0, {currentScene}+2 leads to 2, and one step
    // back then gives 1. Going back from scene 0 stays there, and an unknown or absent target
    // leaves the scene as it is.
    for (const auto& [actions, scene] : {
             std::pair{"showNextScene", 1},
             {"showPreviousScene", 0},
             {"setScene,{currentScene}+2;showPreviousScene", 1},
             {"gotoSceneName,s2", 2},
             {"gotoSceneName,nowhere;gotoSceneName;setScene", 0},
             {"setNextScene,2;advanceGame", 2},
             {"setNextScene;advanceGame;advanceGame", 1},
             {"showNextScene;setScene,0", 0},
             {"showNextScene;showNextScene;setScene,1", 1}, // It was left while still hidden.
         }) {
        FixtureGame app;
        app.play();
        app.run(actions);
        app.advance(1100);
        EXPECT_EQ(app.state.number("currentScene"), scene) << actions;
        // Each scene's picture has a colour of its own, PICTURE plus its index. This shows that
        // the scene on screen changed as well as the variable.
        EXPECT_EQ(app.colorIn({100, 300}), Fixture::PICTURE + scene) << actions;
    }
}

TEST(Round, IgnoresSceneActionsBeforeTheFirstGameAndScenesThatCannotExist) {
    FixtureGame app;
    app.start();
    // Of all these actions only the last reports an error. The others are dropped quietly, as
    // there is no round for them to act on.
    app.run("advanceGame;showNextScene;showPreviousScene;gotoSceneName,s1;showHint1;hideMenu;"
            "showOptionsFromGame;setTranslation;setScene,-1");
    EXPECT_TRUE(app.takeError("no scene -1"));
    EXPECT_EQ(app.state.text("currentMenuScreen"), "root");
    EXPECT_EQ(app.hosted.round().curScene(), nullptr);

    app.run("startGame");
    for (const char* actions : {"setScene,0.5", "setScene,first", "setNextScene,-2;advanceGame"}) {
        app.run(actions);
        EXPECT_TRUE(app.takeError("no scene")) << actions;
        EXPECT_EQ(app.state.number("currentScene"), 0);
    }
    // The refused -2 must not linger as the next scene, so solving scene 0 leads to scene 1 as
    // usual.
    app.solveScene();
    EXPECT_EQ(app.state.number("currentScene"), 1);
}

TEST(Round, IgnoresPicturesAndPatchesWithoutTheirElements) {
    game::GameContent content = Fixture().content();
    // The copy is taken before the scene is altered, so it is a plain fourth picture. The document
    // still has three scenes: scene 0 now has a patch too many, which is ignored, and scene 1 one
    // too few, which leaves it with three differences.
    content.scenes.push_back(content.scenes[0]);
    content.scenes[0].patches.push_back(content.scenes[0].patches[0]);
    content.scenes[1].patches.pop_back();
    FixtureGame app(std::move(content), HeadlessApp::defaultOptions());
    app.play();
    EXPECT_TRUE(app.takeError("4 pictures") && app.takeError("5 patches"));
    EXPECT_EQ(app.state.number("totalScenes"), 3);
    EXPECT_EQ(app.scene().orgImage->differencesTotal(), 4U);
    app.solveScene();
    EXPECT_TRUE(app.takeError("3 patches"));
    EXPECT_EQ(app.scene().currentDifferences(), 3U);
}

TEST(Round, TheDocumentAndItsOverridesSetHowManyDifferencesShowAndCount) {
    struct Case {
        Fixture fixture;
        std::size_t shown;
        double needed;
    };
    // Copies each row, since the elements of the list are const and the body changes the fixture.
    // Setting scene replaces its default text, so the second row has no findcount and needs 0
    // finds. The third keeps the default findcount of 2, which the override raises to 3.
    for (auto [fixture, shown, needed] : {
             Case{{.scene = R"(displaycount="3" findcount="2")"}, 3, 2},
             {{.scene = R"(displaycount="-2")"}, 5, 0},
             {{.vars = {{"overrideDisplayCount", "4"}, {"overrideFindCount", "3"}}}, 4, 3},
         }) {
        fixture.patchCount = 6;
        FixtureGame app(fixture);
        app.play();
        EXPECT_EQ(app.hosted.differencesLeft().size(), shown);
        EXPECT_EQ(app.state.number("differencesNeededToAdvance"), needed);
    }
}

TEST(Round, ASceneTakesNoTapsAndNoTimeDuringItsTransitionAndKeepsItsFinds) {
    FixtureGame app({.scene = R"(findcount="2" transition="pageTurn")"});
    app.play();
    app.find(3);
    // The page is still turning when the miss comes, so the miss must not count.
    app.engine.actions.doAction("showNextScene");
    app.advance(1600);
    app.miss();
    EXPECT_EQ(app.state.number("missedClicks"), 0);
    app.hosted.waitForTransitions();
    // Just short of a second after the transition the clock still reads 0. Had it run during the
    // page turn, it would have ticked by now.
    app.advance(950);
    EXPECT_EQ(app.scene().timer.time, 0);

    // Scene 0 remembers patch 3 as found when the game returns to it, while a new game brings back
    // all four.
    app.run("showPreviousScene");
    EXPECT_THAT(app.hosted.differencesLeft(), ElementsAre(0, 1, 2));
    app.run("startGame");
    EXPECT_THAT(app.hosted.differencesLeft(), ElementsAre(0, 1, 2, 3));
}

TEST(Round, AScenesOwnActionsGoStraightToTheGamesHandler) {
    FixtureGame app({
        .scene = R"(findcount="2" onBeforeAction="setVar,before,{score};x")"
                 R"( onCompleteAction="showCredits" sceneAudio="hintShake")",
    });
    app.play();
    // The value arrives exactly as written: neither is {score} replaced nor the text split at the
    // semicolon, as both would be for an action fired on the bus.
    EXPECT_EQ(app.state.text("before"), "{score};x");
    EXPECT_THAT(app.soundsPlayed, ElementsAre("music", "startGame", "hintShake"));
    // The scene's own complete action takes the place of the advance, so the credits open and the
    // scene stays 0 until the variable set below switches such actions off.
    app.solveScene();
    EXPECT_EQ(app.state.text("currentMenuScreen"), "credits");
    EXPECT_EQ(app.state.number("currentScene"), 0);

    app.run("setVar,skipSceneOnCompleteActionEvents,true;setVar,scene0AdvanceSound,gameWin;"
            "setVar,scene1Loop,hintReveal;advanceGame");
    EXPECT_EQ(app.state.number("currentScene"), 1);
    EXPECT_THAT(std::span(app.soundsPlayed).last(3),
                ElementsAre("gameWin", "hintReveal", "hintShake"));
}

TEST(Round, SurvivesActionsThatDropTheSceneOrNeverEnd) {
    FixtureGame restarting(
        {.patches = {R"(visibleAction="startGame" invisibleAction="startGame")"}});
    restarting.play();
    restarting.find(0);
    restarting.advance(2500);
    // Both actions of the patch start a game, yet one find may start only one: the count goes from
    // 1 to 2, not 3.
    EXPECT_EQ(restarting.state.number("playCount"), 2);

    // With -1 seconds allowed the time is up at once. The timeout action then sets the scene to 3,
    // one past the last, so starting the game ends in the win screen.
    FixtureGame late({.config = R"(<skipPreloader autoSkip="true"/>)"
                                R"(<timeBonus onTimeout="setVar,currentScene,3;startGame"/>)",
                      .vars = {{"difficultyLevel", "3"}, {"timeAllowed", "-1"}}});
    late.play();
    EXPECT_EQ(late.state.text("currentMenuScreen"), "won");

    // Entering scene 0 asks for scene 0 again without end. The nesting limit has to break this
    // off, or play would not return.
    FixtureGame endless({.scene = R"(onBeforeAction="setScene,0")"});
    endless.play();
    EXPECT_TRUE(endless.takeError("nested too deeply"));
}

TEST(Round, OnlyTheOptionsMenuStopsTheClocks) {
    FixtureGame app;
    app.play();
    app.run("showCredits");
    app.advance(2000);
    // Three seconds have gone from 150, part of them while the credits came in, so that menu does
    // not stop the clock.
    EXPECT_EQ(app.state.number("secondsLeft"), 147);
    app.run("showOptionsFromGame");
    app.advance(5000);
    app.pressButton(0);
    EXPECT_EQ(app.state.number("secondsLeft"), 147);
    EXPECT_EQ(app.state.number("hintPower"), 1000 + 3 * 35);
    app.advance(1000);
    EXPECT_EQ(app.state.number("secondsLeft"), 146);
    EXPECT_EQ(app.state.number("hintPower"), 1000 + 4 * 35);
}

TEST(Round, WhileTheAppIsAwayTheClocksStandWhereTheyWere) {
    FixtureGame app;
    app.play();
    const auto clocks = [&] { return app.engine.utility.replaceText("{secondsLeft} {hintPower}"); };
    // Steps by single milliseconds until either clock changes, so that the test stands exactly on
    // a tick. It has no limit of its own, so the clocks must be running when it is called.
    const auto untilTick = [&] {
        for (const std::string before = clocks(); clocks() == before;)
            app.advance(1);
    };
    untilTick();
    app.advance(600);
    const std::string before = clocks();
    app.run("pauseGame");
    app.advance(120'000);
    app.run("resumeGame;pauseGame;resumeGame");
    EXPECT_EQ(clocks(), before);
    // 600 ms of the second had passed before the pause. Another 399 make 999, and the single step
    // below completes it.
    app.advance(399);
    EXPECT_EQ(clocks(), before) << "the second that the pause broke into goes on";
    app.advance(1);
    EXPECT_NE(clocks(), before);

    // The options keep their clocks stopped through a pause; a scene that arrives during one waits.
    app.run("showOptionsFromGame;pauseGame;resumeGame");
    app.advance(5000);
    EXPECT_EQ(app.state.number("secondsLeft"), 148);
    app.pressButton(0);
    app.find(0);
    app.find(1);
    // Pauses after the scene is solved but before the next one arrives. Scene 1 still comes in,
    // and its clock stands at the full 150 until the game resumes.
    app.run("pauseGame");
    app.advance(5000);
    EXPECT_EQ(app.state.number("currentScene"), 1);
    EXPECT_EQ(app.state.number("secondsLeft"), 150);
    app.run("resumeGame");
    app.advance(2000);
    EXPECT_EQ(app.state.number("secondsLeft"), 148);
}

TEST(Round, ANewGameEndsTheSceneTransitionOfTheLast) {
    FixtureGame app({.scene = R"(findcount="2" transition="ripple")"});
    app.play();
    app.find(0);
    app.find(1);
    app.advance(1100); // The next scene ripples in for four seconds.
    // Emptying gameRunning makes setScene begin a new game rather than move within the old one.
    // The four-second ripple of the old game is still running at this point.
    app.engine.actions.doAction("setVar,gameRunning,;setScene,0");
    app.advance(1100);
    EXPECT_EQ(app.colorIn({100, 300}), Fixture::PICTURE);
    const double start = app.state.number("secondsLeft");
    app.find(0);
    EXPECT_EQ(app.state.number("differencesNeededToAdvance"), 1);
    app.advance(4000);
    // The find counted and all four seconds passed on the clock, so nothing of the old ripple
    // holds up the new scene.
    EXPECT_EQ(app.state.number("secondsLeft"), start - 4);
}

TEST(Scoring, TheTimeBonusRunsDownWithTheSceneClock) {
    struct Case {
        std::string attributes;
        double seconds;
        double bonus;
    };
    // The bonus is max * (time - seconds) / time, rounded and not below 0. For time 10, max 5 and
    // 5 seconds that is 2.5, which becomes 3. A time of 0 gives no bonus instead of a division by
    // zero.
    for (const auto& [attributes, seconds, bonus] : {
             Case{R"(active="true" time="120" max="120")", 30, 90},
             {R"(active="true" time="120" max="120")", 150, 0},
             {R"(active="true" time="10" max="5")", 5, 3},
             {R"(active="true" time="0" max="120")", 0, 0},
             {R"(active="false" time="120" max="120")", 30, 0},
         }) {
        FixtureGame app({.config = "<timeBonus " + attributes + "/>"});
        app.play();
        app.scene().timer.time = seconds;
        app.find(0);
        app.find(1);
        EXPECT_EQ(app.state.number("score"), 210 + bonus) << attributes;
        EXPECT_EQ(app.floatingTexts().back(), bonus ? "Time Bonus + " + toText(bonus) : "110");
        EXPECT_EQ(app.state.number("totalTime"), seconds);
        app.run("startGame");
        EXPECT_EQ(app.state.number("totalTime"), 0);
    }
}

TEST(Scoring, AMissCostsPointsDownToZeroOrElseSeconds) {
    // A miss costs 5 points but stops at zero, so 3 becomes 0 and not -2. A score already below
    // zero stays as it is and shows no text, though the host is told in each case.
    for (const auto& [before, after] : {std::pair{20, 15}, {3, 0}, {-3, -3}}) {
        FixtureGame app;
        app.play();
        app.state.set("score", before);
        app.takeExternal();
        app.miss();
        EXPECT_EQ(app.state.number("score"), after);
        EXPECT_EQ(app.floatingTexts().size(), before < 0 ? 0U : 1U);
        EXPECT_THAT(app.external, ElementsAre("missedClick:null", "updateScore:null"));
    }

    FixtureGame app({.config = R"(<timeBonus missDecreaseTime="5"/>)"});
    app.play();
    app.find(0);
    app.miss();
    EXPECT_EQ(app.state.number("score"), 100);
    // With missDecreaseTime the clock jumps ahead by 5 seconds, and the score keeps its 100.
    EXPECT_EQ(app.scene().timer.time, 5);
    EXPECT_THAT(app.floatingTexts(), ElementsAre("100", "-5 seconds"));
}

TEST(Scoring, CountsDownToOneAdvanceHoweverManyFindsFollow) {
    FixtureGame app({.vars = {{"toggleNext", "1"}}, .scene = R"(findcount="3")"});
    app.play();
    const auto flags = [&] {
        return app.engine.utility.replaceText("{text4} {text5} {showNext} {showHelp}");
    };
    app.find(0);
    EXPECT_EQ(flags(), "true false false null");
    app.find(1);
    EXPECT_EQ(flags(), "true true true true");
    app.find(2);
    app.find(3);
    EXPECT_EQ(app.state.number("differencesNeededToAdvance"), 0);
    // All four finds give their points, 460 in sum, though three were enough. The bonus of 120 is
    // added once.
    EXPECT_EQ(app.state.number("score"), 460 + 120);
    EXPECT_EQ(app.state.number("hintPower"), 1600);

    // Long enough for a second advance to show, if the extra find had caused one.
    app.advance(5000);
    EXPECT_EQ(app.state.number("currentScene"), 1);
    EXPECT_EQ(flags(), "false false false true");
}

TEST(Hints, ArePaidOnlyWhenTheyCanBeAffordedAndShown) {
    FixtureGame app({.vars = {{"hint3Power", "1500"}}, .patchCount = 1});
    app.play();
    const auto& emitters = app.hosted.round().effects().particles().emitters();
    app.pressButton(2);
    EXPECT_EQ(app.engine.utility.replaceText("{hintPower} {smallHint} {mediumHint} {bigHint}"),
              "1000 true true false");

    // 40 seconds at 35 would make 2400, but the power stops at 2000. The big hint takes 1500 of it
    // and leaves 500.
    app.advance(40'000);
    app.pressButton(2);
    app.pressButton(0);
    EXPECT_EQ(app.state.number("hintPower"), 500) << "a revealed difference takes no more hints";
    EXPECT_EQ(app.engine.utility.replaceText("{numHints} {numReveals} {smallHintsUsed}"), "1 1 0");

    app.advance(5000);
    // The sparkle stays on the revealed difference until that difference is found.
    EXPECT_EQ(emitters.size(), 1U);
    app.find(0);
    app.frames(6);
    EXPECT_EQ(emitters.size(), 0U);
}

TEST(Hints, ASparkleEndsWithItsSceneAndOnlyTheTrueValueTurnsBurstsOff) {
    FixtureGame app({.vars = {{"hint3Power", "0"}, {"disableParticleEffects", "true"}}});
    app.play();
    const auto& emitters = app.hosted.round().effects().particles().emitters();
    app.find(0);
    app.miss();
    EXPECT_EQ(emitters.size(), 3U);
    app.run("showHint3;showNextScene");
    EXPECT_EQ(emitters.size(), 0U);

    // This is the boolean true, whereas the text "true" given in the vars above left the bursts
    // on.
    app.state.set("disableParticleEffects", true);
    app.find(0);
    app.miss();
    EXPECT_EQ(emitters.size(), 0U);
}

TEST(Hints, NothingOfTheLastGamesEffectsShowsInTheNext) {
    FixtureGame app({.vars = {{"hint3Power", "0"}}});
    app.play();
    const game::ParticleEngine& particles = app.hosted.round().effects().particles();
    app.run("showHint3");
    app.miss();
    app.advance(100);
    // Makes sure there is something to clear, or the checks below would pass without testing
    // anything.
    ASSERT_GT(particles.numParticles(), 0U);
    ASSERT_FALSE(app.floatingTexts().empty());

    app.engine.actions.doAction("showOptionsFromGame;showMainMenu;setVar,gameRunning,;"
                                "setScene,0");
    EXPECT_TRUE(app.floatingTexts().empty());
    // Looks at every frame, because an emitter left over from the old game could release particles
    // later on.
    for (int frame = 0; frame < 60; ++frame) {
        app.frames(1);
        ASSERT_EQ(particles.numParticles(), 0U) << frame;
    }
    EXPECT_TRUE(particles.emitters().empty());
}

TEST(Badges, EachTypeIsTestedAtItsOwnMoment) {
    const Fixture fixture{
        .vars = {{"par", "5"}},
        .body = R"(<badgesAchievements><award type="noHints"/><award type="noMistakes"/>
            <award type="naturalWin"/><award type="noReveals"/><award type="noMistakesScene"/>
            <award type="gameTime" value="{par}*2"/><award type="scenetime" value="{par}"/>
            <award type="completeSceneNum" value="1.9"/><award type="score" value="600"/>
            </badgesAchievements>)",
        .scenes = 2};
    struct Case {
        std::string start;
        bool clumsy;
        std::vector<std::string> badges;
    };
    // In the third row the game starts at the last scene. It gets neither noReveals nor gameTime,
    // which the first row earns from scene 0, and its single scene brings 330 points at most,
    // short of the 600 for the score badge.
    for (auto [start, clumsy, badges] : {
             Case{"setScene,0",
                  false,
                  {"scenetime", "noMistakesScene", "score", "scenetime", "noMistakesScene",
                   "completeSceneNum", "noHints", "noMistakes", "noReveals", "gameTime", "noHints",
                   "noMistakes", "naturalWin"}},
             {"setScene,0",
              true,
              {"score", "scenetime", "noMistakesScene", "completeSceneNum", "noReveals",
               "naturalWin"}},
             {"setScene,1",
              false,
              {"scenetime", "noMistakesScene", "completeSceneNum", "noHints", "noMistakes",
               "naturalWin"}},
         }) {
        FixtureGame app(fixture);
        app.start();
        app.run(start);
        if (clumsy) {
            app.miss();
            app.run("showHint1");
            // Longer than both limits, 5 seconds for the scene and 5 * 2 = 10 for the game, so
            // neither time badge can be won. The small hint costs noHints but not noReveals.
            app.advance(11'000);
        }
        while (app.state.flag("gameRunning"))
            app.solveScene();
        for (std::string& badge : badges)
            badge.insert(0, "awardBadge:");
        EXPECT_THAT(app.takeExternal("awardBadge"), ElementsAreArray(badges)) << start << clumsy;
    }
}

} // namespace
} // namespace test
