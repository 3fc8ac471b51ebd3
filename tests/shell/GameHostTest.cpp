/*
 * Follows a game through its whole life in the host: splash, load, handshake, play, quitting and
 * release. The scripted game records the calls that it gets, and its replies can be replaced so
 * that it acts from inside a call. Settling lets pending work finish, while advancing moves the
 * clock, which the splash needs. Faults and replies have to be set before the step that they are
 * meant to disturb.
 */
#include "runtime/base/Error.h"
#include "tests/shell/ShellApp.h"
#include "tests/support/Samples.h"

#include <utility>

namespace test {
namespace {

using namespace runtime;
using namespace shell;

// Wraps an action as a scripted reply that ignores its arguments and returns an empty value, so
// that a test can act while the host is in the middle of a call.
Callback doing(std::function<void()> action) {
    return Callback([action = std::move(action)](const List&) {
        action();
        return Value();
    });
}

TEST(GameHost, TheGameKnowsItsPlatformAndPlayerBeforeTheHandshake) {
    ShellApp app;
    app.start({{"ctx", "nabi"}, {"spl", "false"}});
    // Starting does not load the game at once; that happens while the app settles. With the splash
    // switched off, no time has to pass.
    EXPECT_EQ(app.apiClass, nullptr);
    app.settle();

    const Lines calls = app.game->takeCalls();
    ASSERT_EQ(calls.size(), 4u);
    // The handshake itself carries the platform and the player's name; the notice about the
    // platform follows it.
    EXPECT_EQ(calls[2], R"(containerReady("nabi", "Guest"))");
    EXPECT_TRUE(calls[3].starts_with(R"(notice("qnSetPlatform", )")) << calls[3];
    EXPECT_EQ(app.host().gameId, "puzzle");
    EXPECT_EQ(app.app.loop().frameRate(), 24);
    EXPECT_EQ(app.colorAt({5, 5}), ShellApp::GAME_COLOR);
}

// The splash of 200 by 100 stands on a stage of 1024 by 600, so its corner is at (412, 250). The
// two points checked lie one pixel inside and one pixel outside that corner.
TEST(GameHost, TheSplashStandsCentredOnItsColourForThreeSeconds) {
    ShellApp app;
    app.install("qnSplashAnim.dat", archiveOf({{"index.xml", R"(<module width="200" height="100">
        <rect width="200" height="100" color="0x0000FF"/></module>)"}}));
    app.start({{"bgc", "0xFF0000"}});
    app.settle();
    EXPECT_EQ(app.colorAt({413, 251}), 0x0000FFu);
    EXPECT_EQ(app.colorAt({411, 249}), 0xFF0000u);

    // 2990 and 20 milliseconds lie on either side of the three seconds.
    app.advance(2990);
    EXPECT_EQ(app.apiClass, nullptr);
    app.advance(20);
    EXPECT_FALSE(app.host().showingSplash());
    EXPECT_EQ(app.colorAt({512, 300}), ShellApp::GAME_COLOR);
}

// The same point is black at first and coloured at 1500 milliseconds, halfway through the splash.
TEST(GameHost, TheInstalledSplashFadesIn) {
    ShellApp app;
    app.start();
    app.settle();
    EXPECT_EQ(app.colorAt({512, 236}), 0u);
    app.advance(1500);
    EXPECT_NE(app.colorAt({512, 236}), 0u);
    EXPECT_TRUE(app.host().showingSplash());
}

TEST(GameHost, ASplashThatCannotBeReadGoesStraightOnToTheGame) {
    ShellApp app;
    app.install("qnSplashAnim.dat", "no archive");
    app.start();
    // The clock is not advanced, so the game is there without the three seconds of waiting.
    app.settle();
    EXPECT_EQ(app.colorAt({512, 300}), ShellApp::GAME_COLOR);
}

TEST(GameHost, TheGameIsCentredOnTheTwoSpecialStagesAndStretchedOnAllOthers) {
    struct Case {
        Size stage;
        // Empty means that the game is stretched to the stage and stands at its origin.
        std::optional<Point> centredAt;
        ShellApp::Settings settings = {{"stg", "noScale"}};
    };
    // The game is laid out for 1024 by 600. A stage 580 high puts it at (580 - 600) / 2 = -10, or
    // at -20 when it is aligned so that the whole difference falls on one side. A stage of 600 by
    // 1004 gives (600 - 1024) / 2 = -212 and (1004 - 600) / 2 = 202. Heights of 579, 601 and 1003
    // lie just outside the special ranges. The forced setting keeps the scale on any other stage,
    // here with the game at the origin.
    const Case cases[] = {
        {{1024, 580}, Point{0, -10}},
        {{1024, 595}, Point{0, -2.5}},
        {{1024, 580}, Point{0, -20}, {{"stg", "noScale"}, {"aln", "top"}}},
        {{600, 1004}, Point{-212, 202}},
        {{600, 1024}, Point{-212, 212}},
        {{1024, 579}},
        {{1024, 601}},
        {{600, 1003}},
        {{1280, 720}, Point{0, 0}, {{"stg", "noScaleForced"}}},
    };
    for (const auto& [stage, centredAt, settings] : cases) {
        SCOPED_TRACE(fmt::format("{} x {}", stage.width, stage.height));
        ShellApp app;
        app.resizeWindow(stage);
        app.play(settings);
        EXPECT_EQ(app.host().gamePosition(), centredAt.value_or(Point{}));
        EXPECT_EQ(app.shellServices().ctx.yOffset, toInt(centredAt.value_or(Point{}).y));
        EXPECT_EQ(app.stage.scaleMode(), centredAt ? ScaleMode::NoScale : ScaleMode::ExactFit);
    }
}

TEST(GameHost, AFileThatIsNoGameIsALoadErrorThatNamesIt) {
    // Four ways to be no game: the file is gone, it holds no code, it offers no class, or its
    // class lacks the handshake. All end in the same error.
    const std::function<void(ShellApp&)> faults[] = {
        [](ShellApp& app) { app.uninstall(ShellApp::GAME_FILE); },
        [](ShellApp& app) { app.install(ShellApp::GAME_FILE, "no code"); },
        [](ShellApp& app) { app.script->set("without", "class"); },
        [](ShellApp& app) { app.script->set("without", "__containerReady"); },
    };
    for (const auto& fault : faults) {
        ShellApp app;
        fault(app);
        app.play();
        EXPECT_TRUE(app.takeError("Could not load the game scripted.so"));
        EXPECT_TRUE(app.traced("[log] [ERROR] could not load game:"));
        EXPECT_EQ(app.host().apiProxy(), nullptr);
        EXPECT_EQ(app.colorAt({512, 300}), 0u);
        // Without a game there is nobody to tell, and the call says so by throwing.
        EXPECT_THROW(app.host().sendPlatformToGame(), Error);
    }
}

// Both members are optional. Only a missing wrapperAPI is logged as outdated, and without
// __dispose the game can still quit.
TEST(GameHost, AnOlderGameIsHostedWithoutWhatItLacks) {
    for (const std::string member : {"wrapperAPI", "__dispose"}) {
        ShellApp app;
        app.script->set("without", member);
        app.play();
        EXPECT_EQ(app.traced("Outdated Client API used"), member == "wrapperAPI");
        app.send("qnRequestQuitGame");
        EXPECT_TRUE(app.hasExited());
    }
}

TEST(GameHost, AFailingGameIsReportedAndGoesOnUntilItQuits) {
    ShellApp app;
    app.play();
    // From here on the game throws from its click handler and from each notice.
    app.game->failing = {"clicked", "notice"};
    app.click({10, 10});
    EXPECT_TRUE(app.takeError("clicked"));
    EXPECT_TRUE(app.traced("[log] [MODULE ERROR] id="));

    // Clears the events of the failed click, so that only those of quitting are compared.
    app.takeGameEvents();
    app.send("qnRequestQuitGame");
    EXPECT_TRUE(app.takeError("scripted.so"));
    // The quitting notice fails, yet disposal still follows and the app still exits.
    EXPECT_EQ(app.takeGameEvents(), (Lines{"qnwGameQuitting", "dispose"}));
    EXPECT_TRUE(app.hasExited());
}

// The game quits from inside its own click handler. The notice and the disposal happen before the
// request returns, and a command sent after that is ignored. The game's object must outlive the
// handler that is still running, so "destroyed" is recorded only once the click is over.
TEST(GameHost, AGameThatQuitsStopsAtOnceAndIsReleasedAfterItsCallHasReturned) {
    ShellApp app;
    app.play();
    app.game->replies["clicked"] = doing([&] {
        app.send("qnRequestQuitGame");
        app.send("qnLog", {"from beyond"});
        EXPECT_EQ(app.takeGameEvents(), (Lines{"clicked", "qnwGameQuitting", "dispose"}));
    });
    app.click({10, 10});
    EXPECT_EQ(app.takeGameEvents(), Lines{"destroyed"});
    EXPECT_FALSE(app.traced("from beyond"));
    EXPECT_TRUE(app.hasExited());
}

// Here the game goes away while the host is still busy starting it, so the host must not go on
// with a game that has been released.
TEST(GameHost, AGameMayQuitInsideTheHandshakeOrAnyNotice) {
    for (const std::string moment : {"containerReady", "notice"}) {
        ShellApp app;
        app.game->replies[moment] = doing([&] { app.send("qnRequestQuitGame"); });
        app.start({{"spl", "false"}});
        app.settle();
        EXPECT_TRUE(app.hasExited()) << moment;
        EXPECT_EQ(app.host().apiProxy(), nullptr);
    }
}

TEST(GameHost, AShutdownEndsASplashOrALoadAndTheNextGameStartsFresh) {
    for (const std::string splash : {"true", "false"}) {
        ShellApp app;
        app.start({{"spl", splash}});
        app.host().shutdownGame();
        // A second shutdown has to do nothing.
        app.host().shutdownGame();
        // Four seconds are longer than the splash, so a timer or a load left over would show up as
        // a call to the game.
        app.advance(4000);
        EXPECT_EQ(app.game->takeCalls(), Lines{});

        app.host().loadGame(std::string(ShellApp::GAME_FILE));
        app.advance(4000);
        EXPECT_EQ(app.takeGameEvents(), (Lines{"containerReady", "qnSetPlatform"}));
    }
}

// The id is put into lower case and loses its spaces, so "Big Puzzle 2" becomes "bigpuzzle2".
TEST(ContainerCommands, AnUncleanGameIdIsCorrected) {
    ShellApp app;
    app.script->set("gameId", "Big Puzzle 2");
    app.play();
    EXPECT_EQ(app.host().gameId, "bigpuzzle2");
    EXPECT_TRUE(app.traced("[log] Auto-correcting game ID to: bigpuzzle2"));
}

TEST(ContainerCommands, EachIsLoggedOrAnsweredAndThenRelayedByName) {
    struct Case {
        std::string command;
        List arguments;
        std::string logLine;
        Lines notices;
    };
    const Case cases[] = {
        {"qnLog", {"hello"}, "API log:hello"},
        {"qnRequestPauseGame", {}, "", {"qnwGamePausing"}},
        {"qnRequestResumeGame", {}, "", {"qnwGameResumed"}},
        {"qnReceiveStat",
         {"finds", 7.9, true, "max"},
         "Stat Received, Name:finds value:7 statType:max"},
        {"qnReceiveStat", {}, "Stat Received, Name: value:0 statType:"},
        {"qnShowLeaderBoard", {"best"}, "Show leaderboard command received for stat: best"},
        {"qnChangeProfile", {}, "onChangeProfile function"},
        {"customCommand", {"dance"}, "API log:Custom Command:dance"},
        {"qnSetFrameRate", {5}},
        {"unheardOf"},
    };
    ShellApp app;
    app.play();
    std::string relayed;
    std::string logged;
    // Bound after the game has started, so that only the commands of the table are seen.
    app.host().signaller.bind([&](std::string_view name) { relayed = name; });
    const Handle log = app.shellServices().env.log.written.connect(
        [&](std::string_view line, int) { logged += line; });
    for (const auto& [command, arguments, logLine, notices] : cases) {
        app.send(command, arguments);
        EXPECT_EQ(relayed, command);
        // The log is emptied with each check, so a line cannot be counted for the next command.
        EXPECT_EQ(std::exchange(logged, {}), logLine) << command;
        EXPECT_EQ(app.takeGameEvents(), notices) << command;
    }
}

} // namespace
} // namespace test
