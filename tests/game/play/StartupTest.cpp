/*
 * Tests the way from the preloader to the main menu and the changes between screens. A FixtureGame
 * is built from a fixture and, where the host matters, a start address; the tests then let frames
 * pass or run actions and check whether the main object has reached the stage. The later tests
 * start the game first and look at frame rate, transitions and pointer input. Timed checks come in
 * pairs, one just before and one just after the expected moment.
 */
#include "tests/game/play/FixtureGame.h"

namespace test {
namespace {

using namespace runtime;
using testing::ElementsAre;

// Keeps the default headless options and replaces only the address, from which the host is
// derived.
Application::Options startedFrom(std::string address) {
    Application::Options options = HeadlessApp::defaultOptions();
    options.address = std::move(address);
    return options;
}

// The main object does not exist until the preloader is done, hence the null check; existing is
// not enough, it must also be on the stage.
bool hasHandedOver(const FixtureGame& app) {
    return app.hosted.preloader().main() && app.hosted.preloader().main()->stage();
}

TEST(Preloader, HandsOverByItselfOnlyWhenItsSkipRuleHolds) {
    struct Case {
        std::string rule;
        std::string action;
        bool skips;
        std::string gameReady = "true";
    };
    for (const auto& [rule, action, skips, gameReady] : {
             Case{R"(autoSkip="true")", "", true},
             {R"(autoSkip="false")", "", false},
             {R"(autoSkip="apiBased")", "", false, "false"},
             {R"(autoSkip="domainBased" skipOnDomains="a.org,example.com")", "", true},
             {R"(autoSkip="domainBased" skipOnDomains="www.example.com")", "", false},
             {R"(autoSkip="variableBased" varName="go")", "setVar,go,true", true},
             {R"(autoSkip="variableBased" varName="go")", "toggleVar,go", false},
         }) {
        FixtureGame app({.config = "<skipPreloader " + rule + "/>"},
                        startedFrom("https://www.example.com:8080/games/app"));
        // The action comes before the frames in which the rule is judged, so the variable is
        // already set by then.
        app.engine.actions.doAction(action);
        app.frames();
        EXPECT_EQ(hasHandedOver(app), skips) << rule << action;
        EXPECT_EQ(app.state.text("gameReady"), gameReady) << rule;
    }
}

TEST(Preloader, HandsOverOnceWhoeverAsksAndAnEarlyRequestWaitsForTheLoad) {
    FixtureGame app({.config = ""});
    // The click arrives before loading is over. It must not be lost: the handover follows within
    // the next frames, without a second click.
    app.clickAt(Fixture::button(0));
    EXPECT_FALSE(hasHandedOver(app));
    app.frames();
    ASSERT_TRUE(hasHandedOver(app));

    // Both requests come after the handover. A second handover would show as another
    // gameDoneLoading call or as the music starting twice.
    app.engine.actions.doAction("continue");
    app.start();
    EXPECT_THAT(app.takeExternal("gameDoneLoading"), ElementsAre("gameDoneLoading:undefined"));
    EXPECT_THAT(app.soundsPlayed, ElementsAre("music"));
}

TEST(Preloader, RunsTheDomainActionsOfItsHostBeforeTheEnginesActionsExist) {
    // The openURL entry is a probe: no link may be opened, because that action does not exist yet,
    // while setVar in the same list already works and has {host} filled in.
    const Fixture fixture{
        .body = R"(<domainActions><domainAction domain="a.org,example.com,localhost")"
                R"( action="openURL,https://example.com;setVar,seen,{host}"/></domainActions>)"};
    // The host loses its port and all but its last two labels, so a.b.example.com gives
    // example.com. A file address gives an empty host and an installed app the text "null";
    // neither is on the list, so seen stays undefined.
    for (const auto& [address, host, seen] : {
             std::tuple{"http://a.b.example.com/x", "example.com", "example.com"},
             {"http://localhost:81/x", "localhost", "localhost"},
             {"http://other.org/x", "other.org", "undefined"},
             {"file:///x", "", "undefined"},
             {"installed:/", "null", "undefined"},
         }) {
        FixtureGame app(fixture, startedFrom(address));
        EXPECT_EQ(app.state.text("host"), host);
        EXPECT_EQ(app.state.text("seen"), seen) << address;
        EXPECT_THAT(app.platform.openedLinks, ElementsAre());
    }
}

TEST(Preloader, WaitsForBothBundlesUnlessTheGameIsASingleFile) {
    FixtureGame app({.vars = {{"singleFile", "false"}}});
    app.hosted.handshake();
    // Both bundles fail to load here. A failure counts as an answer, so the handover still comes,
    // but each failure is reported.
    ASSERT_TRUE(app.waitFor([&] { return hasHandedOver(app); }));
    ASSERT_EQ(app.errors.size(), 2U);
    EXPECT_THAT(app.errors[0], testing::HasSubstr("audioAssets"));
    EXPECT_TRUE(app.takeError("audioAssets") && app.takeError("menuAssets"));
}

TEST(Preloader, KeepsTheOverlayMenuAboveTheGame) {
    FixtureGame app({.config = R"(<overlayMenu enabled="true" startingMenu="wall"/>)",
                     .vars = {{"startingX", "30"}},
                     .body = R"(<menu id="wall"><item type="static" medium="rectFilled")"
                             R"( width="10" height="10" color="0x123456"/></menu>)"});
    app.play();
    // The wall is only 10 wide, so a menu placed at 30 would end far to the left of this point.
    EXPECT_EQ(app.colorAt({117, 5}), 0x123456U) << "the shell plug-in's x overrides startingX";
}

TEST(Preloader, ScalesToTheStageOnlyOnceResizingIsAllowedAgain) {
    FixtureGame app;
    const game::Preloader& root = app.hosted.preloader();
    // While allowResize is unset, a new window size leaves the scale at 1. The second resize comes
    // after the variable is set and doubles the scale, with the top of the root above the window's
    // edge.
    app.stage.setScaleMode(ScaleMode::NoScale);
    app.resizeWindow({1200, 1000});
    EXPECT_EQ(root.scaleX, 1);

    app.state.set("allowResize", true);
    app.resizeWindow({1600, 1000});
    EXPECT_EQ(root.scaleY, 2);
    EXPECT_EQ(root.y, -200);
    EXPECT_EQ(app.state.number("titleY"), 110);
}

TEST(Main, StartsWithTheConfiguredMenuEvenIfThatIsTheSurvivalScreen) {
    FixtureGame app({.vars = {{"firstMenuScreen", "survival"}, {"musicOn", "false"}}});
    app.start();
    // The survival screen shows a picture and is not recorded as a menu screen, so the variable
    // stays unset. With musicOn false, no sound may have played.
    EXPECT_EQ(app.colorIn({100, 300}), Fixture::PICTURE);
    EXPECT_FALSE(app.state.isSet("currentMenuScreen"));
    EXPECT_THAT(app.soundsPlayed, ElementsAre());
}

TEST(Main, OnlyAMobileAppIdlesWhileItIsDeactivated) {
    struct Case {
        Fixture fixture;
        double idle;
        double restored;
    };
    // Without mobileApp the rate stays at 60 throughout. A mobile app drops to 1 and returns to
    // orgFrameRate, or to 60 if that is not given.
    for (const auto& [fixture, idle, restored] : {
             Case{{}, 60, 60},
             {{.vars = {{"mobileApp", "true"}}}, 1, 60},
             {{.vars = {{"mobileApp", "true"}, {"orgFrameRate", "24"}}}, 1, 24},
         }) {
        FixtureGame app(fixture);
        app.start();
        app.setFocus(false);
        EXPECT_EQ(app.app.loop().frameRate(), idle);
        app.setFocus(true);
        EXPECT_EQ(app.app.loop().frameRate(), restored);
    }
}

TEST(ScreenChange, PlaysTheMenusTransitionOnceAndIgnoresThePointerMeanwhile) {
    FixtureGame app({.body = R"(<menu id="slow" transition="fadeToBlack" transitionTime="2">)"
                             R"(<item type="static" medium="rectFilled" width="800" height="600")"
                             R"( color="0xFFFFFF"/></menu>)"});
    app.start();
    app.engine.actions.doAction("showMenu,slow");
    // Halfway through two seconds the fade is at its darkest. The mask keeps the green channel,
    // which must be below 16 of 255 although the menu is white.
    app.advance(1000);
    EXPECT_LT(app.colorIn({400, 300}) & 0xFF00, 0x1000U) << "through black";
    app.hosted.waitForTransitions();

    app.engine.actions.doAction("showMainMenu");
    // The way back uses the ordinary transition, which ends between 450 and 550 ms. If the
    // two-second fade were used again, the second click would be ignored as well.
    app.advance(450);
    app.clickAt(Fixture::button(0));
    EXPECT_FALSE(app.state.flag("gameRunning"));
    app.advance(100);
    app.clickAt(Fixture::button(0));
    EXPECT_TRUE(app.state.flag("gameRunning"));
}

TEST(ScreenChange, AChangeDuringAnotherStartsAgainFromTheFirstScreen) {
    FixtureGame app;
    app.start();
    app.engine.actions.doAction("showCredits");
    app.advance(400);
    app.engine.actions.doAction("showMenu,won");
    // The colour is again that of the screen shown before the credits, not a mixture caught at 400
    // ms. The new change also gets its full time: had it kept the old clock, it would be over well
    // before the check at 450 ms.
    EXPECT_EQ(app.colorIn({400, 300}), 0x00AA00U);
    app.advance(450);
    EXPECT_FALSE(app.hosted.game().mouseChildren);
    app.advance(100);
    EXPECT_TRUE(app.hosted.game().mouseChildren);
    EXPECT_EQ(app.colorIn({400, 300}), 0xAA0000U);
}

TEST(ScreenChange, AMenuWhoseActionFailsLeavesTheSceneTappable) {
    FixtureGame app(
        {.body = R"(<menu id="broken"><enterAction action="setVar,lacksAValue"/></menu>)"});
    app.play();
    // The error reaches the caller in the middle of a screen change. Pointer input must come back
    // all the same, and nothing may be left lying over the scene.
    EXPECT_ANY_THROW(app.engine.actions.doAction("showMenu,broken"));
    app.hosted.waitForTransitions();
    app.find(0);
    EXPECT_EQ(app.scene().foundNumber(), 1);
}

} // namespace
} // namespace test
