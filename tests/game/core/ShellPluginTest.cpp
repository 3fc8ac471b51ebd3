/*
 * Runs the shell plug-in in a headless engine and compares its talk with ScriptedShell as text. In
 * one direction an action goes through the engine's external API to the plug-in, which sends a
 * command or makes a wrapper call. In the other a notice from the shell changes variables, sound
 * or the store, or sets off actions, which end up in unhandled when nothing takes them. Most tests
 * connect first, since that completes the handshake.
 */
#include "game/core/StartupInterface.h"
#include "game/externalAPIs/ExternalTabletAPI.h"
#include "game/qngameapi/QNGameAPI.h"
#include "tests/game/TestEngine.h"
#include "tests/game/core/ScriptedShell.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Samples.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using runtime::List;
using runtime::Value;
using testing::ElementsAre;

/// An engine with the shell plug-in, and a preloader that only counts.
class PluggedGame : public TestEngine, public game::StartupInterface {
public:
    // The body runs after all members are built, so the plug-in can be handed api and root
    // although they are declared further down. The object passes itself as the preloader.
    explicit PluggedGame(std::string_view body = {}) : TestEngine(gameDocument(body)) {
        engine.externalAPI.addAPI(
            std::make_unique<game::ExternalTabletAPI>(engine, api, *root, *this));
        recordUnhandled();
    }

    bool gameLoaded() const override { return loaded; }
    void startup() override { ++startups; }

    void connect() {
        shell.connect();
        // Drops what the handshake said, so that later comparisons start from an empty text.
        shell.takeHeard();
    }
    std::string heardAfter(std::string_view actionText) {
        actions.doAction(actionText);
        return shell.takeHeard();
    }

    bool loaded = true;
    int startups = 0;
    runtime::SpritePtr root = stage.add<runtime::Sprite>();
    // Must stay above shell, which is built from the client that this exports.
    game::QNGameAPI api{scope};
    ScriptedShell shell{api.exported()};
};

TEST(ShellPlugin, TheHandshakeStartsTheGameAndTakesTheShellsWord) {
    PluggedGame game(R"(<gameVars>
            <gameVar varName="showStartAd" varValue="true"/> <gameVar varName="cheatsOn" varValue="true"/>
            <gameVar varName="showJigsawWorld" varValue="kept"/> <gameVar varName="bonus" varValue="true"/>
        </gameVars>
        <unlock><gameVar varName="bonus" packageName="here,absent" trackingCode="9"/></unlock>)");
    // Takes effect as soon as the plug-in is added, before the shell connects. So does the false
    // in bonus, which gameVars sets to true.
    EXPECT_EQ(game.root->x, 112);
    EXPECT_EQ(game.engine.utility.replaceText("{allowResize} {bonus}"), "false false");
    // With no shell connected yet, the path is returned as it came.
    EXPECT_EQ(game.engine.externalAPI.resolveUpdatePath("file"), "file");

    game.shell.offer("isPackageInstalled", [](const List& in) { return in[0] == "here"; });
    game.shell.offer("getFilePath", [](const List&) { return "stored"; });
    // This call is not among those offered from the start. It answers one name with an empty text
    // and the others with undefined, which the game has to tell apart.
    game.shell.offer("getConfigVariable", [](const List& in) {
        return in[0] == "showGiftizButtons" ? Value("") : Value();
    });
    game.shell.connect();
    // Both packages are asked after, and the tracking code is sent once, as one of them is
    // installed.
    const std::string unlockCheck = "isPackageInstalled('here') isPackageInstalled('absent') "
                                    "gamedataLogStat(9, '', null, null)";
    EXPECT_EQ(game.shell.takeHeard(),
              "showAdvertisement('', '') " + unlockCheck +
                  " getConfigVariable('showLeaderboardButtons')"
                  " getConfigVariable('showHiddenObjectWorld') getConfigVariable('showJigsawWorld')"
                  " getConfigVariable('showGiftizButtons') qnGameReady[]");
    EXPECT_EQ(game.shell.gameId, "com.quendra.fixture");
    EXPECT_EQ(game.startups, 1);
    // One installed package is enough to turn bonus on, and cheatsOn is switched off despite the
    // configuration. The undefined answer leaves showJigsawWorld at "kept", whereas the empty text
    // is an answer and is stored.
    EXPECT_EQ(
        game.engine.utility.replaceText(
            "{playerName} {platform} {cheatsOn} {bonus} {showJigsawWorld} <{showGiftizButtons}>"),
        "Guest nook false true kept <>");

    game.shell.notify("qnwGameResumed");
    // Resuming repeats the unlock check but neither the questions about the configuration nor the
    // ready command.
    EXPECT_EQ(game.shell.takeHeard(), unlockCheck);
    EXPECT_EQ(game.engine.externalAPI.resolveUpdatePath("file"), "stored");
}

TEST(ShellPlugin, WaitsForLoadingButNotForEver) {
    // The times are milliseconds until loading is done. A game loaded at 999,950 still starts
    // within the next second, but one loaded at 1,000,050 does not, so the plug-in gives up about
    // 1,000,000 ms after connecting.
    for (auto [loadingTime, startups] : {std::pair{950, 1}, {999'950, 1}, {1'000'050, 0}}) {
        PluggedGame game;
        // A very low frame rate keeps the long advances down to few frames.
        game.app.loop().setFrameRate(0.01);
        game.loaded = false;
        game.connect();
        game.advance(loadingTime);
        EXPECT_EQ(game.startups, 0);
        game.loaded = true;
        game.advance(1000);
        EXPECT_EQ(game.startups, startups) << loadingTime;
    }
}

TEST(ShellPlugin, NoticesSaveSilenceAndResumeTheGame) {
    PluggedGame game;
    game.assets.registerSound("music", runtime::Sound::fromBytes(oggOf(50)));
    game.connect();
    game.engine.sound.playMusic();
    // The rows build on each other: the music stops, comes back, then stops again.
    for (auto [notice, playing] :
         {std::pair{"qnwGamePausing", 0U}, {"qnwGameResumed", 1U}, {"qnwGameQuitting", 0U}}) {
        game.shell.notify(notice);
        EXPECT_EQ(game.services.audio.playing().size(), playing) << notice;
    }
    EXPECT_TRUE(game.services.files.isStored("saveStatefixture"));
    for (auto [notice, saves] : {std::pair{"qnwGamePausing", true},
                                 {"qnwGameResumed", false},
                                 {"qnwGameQuitting", true}}) {
        // A new game for each notice, because in the run above one save would hide whether the
        // other notices save too.
        PluggedGame alone;
        alone.connect();
        alone.shell.notify(notice);
        EXPECT_EQ(alone.services.files.isStored("saveStatefixture"), saves) << notice;
    }
    // Quitting sets off no action of its own.
    EXPECT_THAT(game.unhandled, ElementsAre("pauseGame", "resumeGame"));

    // The notices carry no values. The game reads the client's fields again when they arrive, so
    // the fields are set first.
    game.shell.client->set("platform", "amazon");
    game.shell.client->set("playerName", "Ada");
    game.shell.notify("qnSetPlatform");
    game.shell.notify("qnProfileChanged");
    EXPECT_EQ(game.engine.utility.replaceText("{platform} {playerName}"), "amazon Ada");
}

TEST(ShellPlugin, TheBackKeyLeavesOneLevel) {
    PluggedGame game;
    game.connect();
    game.actions.doAction("setVar,currentScene,3;setVar,gameRunning,1");
    // The root menu asks the shell to quit and the survival menu is left by actions; both keep
    // scene 3 and the running round. With no menu open the round itself is left: the scene goes to
    // 0 and gameRunning to false.
    for (auto [menu, round] :
         {std::pair{"root", "3 true"}, {"survival", "3 true"}, {"none", "0 false"}}) {
        game.state.set("currentMenuScreen", menu);
        game.shell.notify("qnUserPressedBackButton");
        EXPECT_EQ(game.engine.utility.replaceText("{currentScene} {gameRunning}"), round);
    }
    EXPECT_EQ(game.shell.takeHeard(), "qnRequestQuitGame[]");
    EXPECT_THAT(game.unhandled, ElementsAre("quitSurvival", "showMainMenu", "showMainMenu"));
}

TEST(ShellPlugin, TurnsExternalActionsIntoCommandsAndWrapperCalls) {
    PluggedGame game;
    game.connect();
    // The half shows which call passes the score on whole: autoSubmitScore sends 12.5,
    // submitLeaderboardScore cuts it to 12.
    game.state.set("score", 12.5);
    // A missing number becomes 0 for trackStat but NaN for showAd. Of the reported states,
    // "playing" reaches the wrapper while "lost" is only logged. The two promotions send a
    // statistic that depends on the offer named, and winOffer has none. openAppPurchasePage and
    // customCommand are passed on under their own names. submitScore from buttonTrigger says
    // nothing.
    for (auto [action, heard] : std::initializer_list<std::pair<std::string, const char*>>{
             {"naturalWin,showWin", "grantAchievement('naturalWin')"},
             {"reportGameState,playing",
              "qnLog['report game state:playing'] reportGameState('playing')"},
             {"reportGameState,lost", "qnLog['report game state:lost']"},
             {"moreGames", "qnRequestShowMoreGames[]"},
             {"trackStat,17", "gamedataLogStat(17, '', null, null)"},
             {"trackStat", "gamedataLogStat(0, '', null, null)"},
             {"autoSubmitScore", "submitScore('na', 12.5, '')"},
             {"submitLeaderboardScore,b", "submitScore('b', 12, '') displayScoreboard('b')"},
             {"showLeaderboard,b", "displayScoreboard('b')"},
             {"show3rdPartyAd,end", "showAdvertisement('end', '')"},
             {"showAd,10,20", "qnShowAd[10, 20]"},
             {"showAd,10", "qnShowAd[10, NaN]"},
             {"showNextAd", "qnShowNextAd[]"},
             {"removeAd", "qnRemoveAd[]"},
             {"openAppPurchasePage,p", "openAppPurchasePage['p']"},
             {"customCommand,c", "customCommand['c']"},
             {"showDavoZavuradPromo,mainMenuOffer",
              "gamedataLogStat(20, '', [callback], [callback]) "
              "customCommand['showDavoZavuradPromo']"},
             {"executeDavoZavuradPromo,storyOfferExecute",
              "gamedataLogStat(25, '', null, null) customCommand['executeDavoZavuradPromo']"},
             {"executeDavoZavuradPromo,winOffer", "customCommand['executeDavoZavuradPromo']"},
             {"changeProfile", "qnChangeProfile[]"},
             {"awardAchievement,a", "grantAchievement('a')"},
             {"showRewardsScreen", "showRewardScreen()"},
             {"showShopScreen", "showShopScreen()"},
             {"showMorePocketChangeGames", "showMorePocketChangeGames()"},
             {"quitGame", "qnRequestQuitGame[]"},
             {"submitScore,buttonTrigger", ""},
         })
        EXPECT_EQ(game.heardAfter("externalAPICall," + action), heard) << action;
}

TEST(ShellPlugin, ALevelAdvertIsDueAtEachMultipleOfTheRate) {
    PluggedGame game;
    game.connect();
    // Each row builds on those above it.
    for (auto [change, scenes] : {std::pair{"", ""},
                                  {"setVar,showLevelAds,true", "258"},
                                  {"setVar,showAdRate,2", "1357"},
                                  {"setVar,currentLevel,1", "012345678"},
                                  {"setVar,showAdRate,0", ""},
                                  {"setVar,showAdRate,often", ""}}) {
        // The first row changes nothing and shows that adverts start switched off. At the initial
        // rate scenes 2, 5 and 8 are due, counting from one the 3rd, 6th and 9th; at rate 2 it is
        // every second scene. With currentLevel 1 each of the nine is due. A rate of 0 or one that
        // is no number makes none due, rather than failing in the division.
        game.actions.doAction(change);
        std::string due;
        for (int scene = 0; scene < 9; ++scene) {
            game.state.set("currentScene", scene);
            if (game.heardAfter("externalAPICall,checkLevelAds") == "showAdvertisement('', '')")
                due += std::to_string(scene);
        }
        EXPECT_EQ(due, scenes) << change;
    }
}

TEST(ShellPlugin, SubscribesAnAddressOnce) {
    const LoopbackServer server;
    PluggedGame game;
    game.services.settings.set("gameDataBase", server.address());
    game.connect();
    game.state.set("userEmail", "a+b&c@d");
    // Both actions run before settle lets a reply in, so the second has to be held back without
    // knowing how the first request ended.
    game.actions.doAction("externalAPICall,saveEmail;externalAPICall,saveEmail");
    game.settle();
    ASSERT_EQ(server.requests().size(), 1U);
    // The plus and the ampersand are escaped, as they would otherwise read as a blank and as the
    // start of another parameter. userName was never set and goes out as null.
    EXPECT_EQ(
        server.requests()[0].target,
        "/api/subscribe?game_id=com.quendra.fixture&email=a%2Bb%26c%40d&name=null&context=nook");
    // The thanks take the place of the address too, although the server was given no reply to
    // send.
    EXPECT_EQ(game.engine.utility.replaceText("{userName} {userEmail}"), "Thank You! Thank You!");
    EXPECT_THAT(game.unhandled, ElementsAre("updateToVariable"));
}

} // namespace
} // namespace test
