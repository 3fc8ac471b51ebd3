/*
 * Checks how the settings choose a back end for scores and achievements, and what each back end
 * makes of the same bridge calls. Fakes stand in for the native extensions and record the calls
 * that reach them; they have to be installed before the app plays. The Gogamingo tests also serve
 * small web pages and tell which one is open by its colour at one point of the stage.
 */
#include "runtime/base/Error.h"
#include "shell/bridges/gamecircle/GameCircle.h"
#include "shell/bridges/gogamingo/Gogamingo.h"
#include "shell/bridges/heyzap/Heyzap.h"
#include "tests/shell/ShellApp.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace runtime;
using namespace testing;
using runtime::Value;

// Read from the last case upwards, the table gives the order: gra goes before agc, agc before zap,
// and zap before gsv. The zap setting counts only if its second part is true, and an unknown gsv
// falls back to the dummy.
TEST(GameServices, TheSettingsChooseTheBackEndInAFixedOrder) {
    struct Case {
        ShellApp::Settings settings;
        const char* name;
    };
    for (const auto& [settings, name] : {
             Case{{}, "Dummy Service"},
             {{{"gsv", "other"}, {"zap", "scores,false"}}, "Dummy Service"},
             {{{"gsv", "gogamingo"}}, "gogamingo"},
             {{{"gsv", "gogamingo"}, {"zap", "scores,true"}}, "heyzap"},
             {{{"agc", ""}, {"zap", "scores,true"}}, "amazongamecircle"},
             {{{"agc", ""}, {"gra", ""}}, "gramble"},
         }) {
        ShellApp app;
        app.play(settings);
        EXPECT_EQ(app.call("getGameServicesName"), Value(name));
        EXPECT_EQ(app.call("hasAchievement", {"any"}), Value(false));
    }
}

// The features are picked out of free text, whatever its case and the words between them. The
// service reports that it is not ready, and the requests are passed on all the same.
TEST(GameServices, GameCircleGetsTheFeaturesNamedAndEveryRequestWhetherReadyOrNot) {
    ShellApp app;
    const auto client = app.fake<shell::GameCircle>();
    app.play({{"agc", "WhisperSync and Achievements"}});
    client->sendStatus("serviceNotReady");
    EXPECT_TRUE(app.traced("Gamecircle NOT READY"));
    EXPECT_FALSE(app.traced("Gamecircle is ready"));

    // The score of 12.9 goes out as 12 and the third argument is dropped. Granting an achievement
    // is sent as progress of 100.
    app.call("submitScore", {"best", 12.9, "extra"});
    app.send("qnShowLeaderBoard", {"best"});
    app.call("grantAchievement", {"won"});
    app.call("showAchievements");
    EXPECT_THAT(client->takeCalls(),
                ElementsAre("create(achievements,whispersync)", R"(submitScore("best", 12))",
                            R"(showLeaderboard("best"))", R"(submitProgress("won", 100))",
                            "showAchievements()"));

    // A failure in the extension comes back to the caller as an error.
    client->failing = {"submitScore"};
    EXPECT_THROW(app.call("submitScore", {"best", 1, ""}), Error);
}

TEST(GameServices, HeyzapHearsOnlyOfLeaderboardsThatTheSettingMaps) {
    ShellApp app;
    const auto client = app.fake<shell::Heyzap>();
    // After the first pair, each pair maps a board of the game to a leaderboard of the service:
    // best becomes L7.
    app.play({{"zap", "scores,true;best,L7"}});
    // Discards what was called at the start, so that only the scores are compared.
    client->takeCalls();
    for (const char* board : {"unmapped", "best"}) {
        app.call("submitScore", {board, 1500.5, ""});
        app.call("displayScoreboard", {board});
    }
    // The score is cut to 1500, while the text shown keeps 1500.5. The unmapped board leads to no
    // call, only to a line in the log.
    EXPECT_THAT(client->takeCalls(), ElementsAre(R"(submitScore(1500, "Points 1500.5", "L7"))",
                                                 R"(showLeaderboard("L7"))"));
    EXPECT_TRUE(app.traced("Could not find heyzap mapped name"));
}

/// Each page of its site is of one colour; the claim page has three links, each 50 high.
struct Gogamingo : Test {
    static constexpr std::uint32_t CLAIM_COLOR = 0x0000FF;
    static constexpr std::uint32_t EXPIRED_COLOR = 0xFF0000;
    // Lies below the links, which end at 150, so it shows the plain colour of the page.
    static constexpr Point MIDDLE{500, 300};

    // The address of the site and the fake are set up by the members' initialisers, so both are
    // there before the app plays.
    Gogamingo() {
        const auto page = [](std::uint32_t color, std::string_view content) {
            return LoopbackServer::Reply{
                .body = fmt::format("<style>body{{margin:0;background:#{:06x}}} a{{display:block;"
                                    "height:50px}}</style><body><div style='height:600px'>{}</div>",
                                    color, content),
                .contentType = "text/html"};
        };
        site.serve("/claim", page(CLAIM_COLOR, "<a href='/go/returnToGame'>Return</a>"
                                               "<a href='/go/sessionExpired'>Expire</a>"
                                               "<a href='/submit'>Submit</a>"));
        site.serve("/go/sessionExpired", page(EXPIRED_COLOR, ""));
        site.serve("/go/returnToGame", page(0, ""));
        // Reaches the return page by a redirect, not by a link that names it.
        site.serve("/submit", {.status = 302, .location = "/go/returnToGame"});
        app.play({{"gsv", "gogamingo"}, {"gog", "G1"}});
    }

    // Any address can be given, even one of the wrong type. The recorded calls are cleared, so a
    // test sees only what happens after the view has opened.
    void open(const Value& address) {
        native->replies["claimScoreUrl"] = address;
        app.call("displayScoreboard", {"any"});
        app.settle();
        native->takeCalls();
    }

    void followLink(int index) {
        // The links are 50 high, so 10 below the top of each one hits it: index 2 is clicked at y
        // 110.
        app.click({20, 10.0 + 50 * index});
        app.settle();
    }

    ShellApp app;
    std::shared_ptr<FakeExtension> native = app.fake<shell::Gogamingo>();
    LoopbackServer& site = app.serve("gogamingoBase");
};

TEST_F(Gogamingo, AScoreIsCheckedInForTheLevelThatItsBoardNames) {
    EXPECT_THAT(native->takeCalls(), ElementsAre(R"(createSession("G1", 5000, 10000))"));
    // The level is the whole number at the start of the name, after the word "level" if that is
    // there. A sign and a space before it are accepted, and reading stops at the first other
    // character: -3.9e2 gives -3 and 4th gives 4. Where no digit follows, as in levelX3, the level
    // is 0.
    for (const auto& [board, level] : {std::pair{"level12", 12},
                                       {"level", 0},
                                       {"levelX3", 0},
                                       {"7", 7},
                                       {"level -3.9e2", -3},
                                       {"+4th", 4},
                                       {"-", 0}}) {
        app.call("submitScore", {board, 10.5, ""});
        EXPECT_THAT(native->takeCalls(), ElementsAre(fmt::format("checkin({}, 0, 10.5)", level)))
            << board;
    }
}

TEST_F(Gogamingo, TheReturnPageClosesTheClaimViewWhetherLinkedOrRedirectedTo) {
    // Link 0 leads straight to the return page, and link 2 gets there through the redirect. The
    // second round also shows that the view can be opened again.
    for (const int link : {0, 2}) {
        open(site.address("/claim"));
        EXPECT_EQ(app.colorAt(MIDDLE), CLAIM_COLOR);
        followLink(link);
        EXPECT_EQ(app.colorAt(MIDDLE), ShellApp::GAME_COLOR);
    }
}

// Only the return page closes the view; the expiry page stays up so that the player can read it.
TEST_F(Gogamingo, TheExpiryPageEndsTheSessionOnceAndStaysOpen) {
    open(site.address("/claim"));
    followLink(1);
    EXPECT_THAT(native->takeCalls(), ElementsAre("expireSession()"));
    EXPECT_EQ(app.colorAt(MIDDLE), EXPIRED_COLOR);
}

TEST_F(Gogamingo, NoClaimViewIsLeftOverTheGame) {
    // No address, a number and a page that the site does not have must all leave the game
    // uncovered.
    for (const Value& address : {Value(), Value(7), Value(site.address("/missing"))}) {
        open(address);
        EXPECT_EQ(app.colorAt(MIDDLE), ShellApp::GAME_COLOR) << address.toText();
    }
    // Opened twice but hidden once: the second opening must not leave another view behind.
    open(site.address("/claim"));
    open(site.address("/claim"));
    app.call("hideScoreboard");
    EXPECT_EQ(app.colorAt(MIDDLE), ShellApp::GAME_COLOR);
}

} // namespace
} // namespace test
