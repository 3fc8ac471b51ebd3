/*
 * Fires action texts at a fixture app and compares the variables, sounds, host messages and opened
 * links that they leave behind. Each test or table row builds its own app and brings it to the
 * menu or the first scene first, so no state passes from one to the next. Variables are often read
 * by filling in a pattern such as {score}, in which an unset variable comes out as null.
 */
#include "tests/game/play/FixtureGame.h"

namespace test {
namespace {

using namespace runtime;
using testing::ElementsAre;

TEST(GameActions, LeaveTheVariablesAsTheySay) {
    struct Case {
        std::string actions;
        std::string variables;
        std::string values;
    };
    // With three scenes the gallery runs from 0 to 2 and wraps at both ends: from 1, two advances
    // go to 2 and then 0, and a retreat from 0 goes to 2. Scene 3 is one past the last, so going
    // there is a win.
    for (const auto& [actions, variables, values] : {
             // The type named here settles the element type of the whole list, and the bare braces
             // below convert to it.
             Case{"unknown,a", "{param1} {param2}", "a null"},
             {"showCredits", "{currentMenuScreen} {previousMenu} {param1}", "credits root credits"},
             {"showCredits;showMenu,{previousMenu}", "{currentMenuScreen} {previousMenu}",
              "root root"},
             {"startGame;showMainMenu", "{currentMenuName}", "interface"},
             {"startGame;showOptions;hideMenu", "{currentMenuScreen}", "none"},
             {"setVar,scene2score,1200;setScene,2", "{score} {playedFromStart}", "1200 false"},
             {"setVar,scene0score,many;setScene,0", "{score} {playedFromStart}", "0 true"},
             {"startGameMedium", "{timeAllowed} {totalScenes} {displayPageNumber}", "120 3 1"},
             {"setVar,difficultyMode,hard;cheatWin",
              "{currentMenuScreen} {hardModeUnlocked} {showHardWinScreen}", "won true true"},
             {"setScene,1;quitAndSubmit",
              "{currentMenuScreen} {currentScene} {gameRunning} {hardModeUnlocked}",
              "won 0 false false"},
             {"setScene,3", "{currentMenuScreen} {gameRunning}", "won false"},
             {"setVariable,a,b;setVariable,hintPower", "{a} {hintPower}", "b 0"},
             {"toggleCheats;toggleHints;toggleMusic;toggleSounds;toggleSounds",
              "{cheatsOn} {hintsOn} {musicOn} {soundsOn}", "true false false true"},
             {"startGame;setVar,galleryScene,1;advanceGallery;advanceGallery", "{galleryScene}",
              "0"},
             {"startGame;setVar,galleryScene,0;retreatGallery", "{galleryScene}", "2"},
             {"fullScreenSelector", "{fullScreenMode} {currentMenuScreen}", "true sceneSelect"},
             {"goFullscreen;toggleFullScreen", "{fullScreenMode}", "false"},
         }) {
        FixtureGame app;
        app.start();
        app.run(actions);
        EXPECT_EQ(app.engine.utility.replaceText(variables), values) << actions;
    }
}

TEST(GameActions, SoundsObeyTheirSwitchAndRequestsReachTheHost) {
    FixtureGame app;
    app.start();
    // Drops what start-up sent, because the list checked below must match in full and in order.
    app.takeExternal();
    // The second winSound comes after toggleSounds and is silent. Music goes off and on again,
    // which starts it a second time, and playMenuAudio without a name plays nothing.
    app.run("winSound;playMenuAudio,hintShake;playMenuAudio;toggleSounds;winSound;toggleMusic;"
            "toggleMusic;viewScores;openFriends");
    // These two calls go straight to the round's handler instead of over the bus. The handler
    // passes on externalAPICall but does nothing for toggleVar, so the variable stays unset.
    app.hosted.round().runGameAction("externalAPICall,ping");
    app.hosted.round().runGameAction("toggleVar,unreachable");
    EXPECT_THAT(app.soundsPlayed, ElementsAre("music", "gameWin", "hintShake", "music"));
    EXPECT_THAT(app.external,
                ElementsAre("viewScores:buttonTrigger", "openFriends:openFriends", "ping:"));
    EXPECT_FALSE(app.state.isSet("unreachable"));
}

TEST(GameActions, TheCheatKeyWorksOnlyWhileCheatsAreOn) {
    FixtureGame app({.vars = {{"cheatsOn", "true"}}});
    app.play();
    app.key('N');
    EXPECT_EQ(app.state.number("currentScene"), 0) << "the shell has switched them off";
    app.run("toggleCheats");
    // Together the two keys move on by one scene, so only one of them counts. The skipped scene
    // brings neither points nor a time bonus.
    app.key('M');
    app.key('N');
    EXPECT_EQ(app.state.number("currentScene"), 1);
    EXPECT_EQ(app.state.number("score"), 0);
}

TEST(FullScreenDisabledPopup, BlocksTheGameOffersItsLinkAndCloses) {
    constexpr Point CLOSE{635, 189};
    FixtureGame app({.vars = {{"gameLink", "https://example.com/{gameName}"},
                              {"fullScreenLinkText", "Click here"}}});
    app.platform.window().refusesFullScreen = true;
    app.start();
    app.run("fullScreenSelector;playFullScreen");
    EXPECT_EQ(app.engine.utility.replaceText(
                  "{fullScreenMode} {fullScreenDisabled} {currentMenuScreen} {gameRunning}"),
              "false true root true");
    EXPECT_EQ(app.colorIn({153, 300}), 0xFFFFFFU);

    app.clickAt({400, 420});
    EXPECT_THAT(app.platform.openedLinks, ElementsAre("https://example.com/fixture"));
    EXPECT_EQ(app.state.text("musicOn"), "false");

    // Both actions above asked for full screen and were refused, so two popups are open. The patch
    // takes no click until the second is closed.
    for (int popups = 2; popups > 0; --popups) {
        app.find(0);
        EXPECT_EQ(app.scene().foundNumber(), 0);
        app.clickAt(CLOSE);
    }
    app.find(0);
    EXPECT_EQ(app.scene().foundNumber(), 1);
    EXPECT_EQ(app.platform.openedLinks.size(), 1U);
}

} // namespace
} // namespace test
