/*
 * Checks what the game passes to plug-ins, a host page, statistics, links and a subscription
 * service. Small fakes take the other end: Translator is a plug-in, FakeExtension records the
 * calls to the page and to the analytics, and LoopbackServer answers web requests. Mostly actions
 * are run first and the fakes are then asked what arrived.
 */
#include "game/apis/GameDataAPI.h"
#include "tests/game/TestEngine.h"
#include "tests/support/FakeExtension.h"
#include "tests/support/LoopbackServer.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using testing::ElementsAre;

// Gives the same answer whatever the text, so a test can tell which plug-in was heeded.
class Translator : public game::ExternalAPIBase {
public:
    explicit Translator(std::string answer) : answer(std::move(answer)) {}
    std::optional<std::string> translateText(std::string_view) override { return answer; }

private:
    std::string answer;
};

TEST(HostPlugins, AllHearAnActionAndTheFirstAnswerCounts) {
    TestEngine game;
    game::ExternalAPIManager& plugins = game.engine.externalAPI;
    game.recordExternalActions();
    // The recorder has no translation to offer, so the text comes back unchanged.
    EXPECT_EQ(plugins.translateText("Play"), "Play");
    EXPECT_EQ(plugins.resolveUpdatePath("a/b"), "a/b");
    plugins.addAPI(std::make_unique<Translator>("Jouer"));
    plugins.addAPI(std::make_unique<Translator>("Spielen"));
    EXPECT_EQ(plugins.translateText("Play"), "Jouer");

    game.recordExternalActions();
    game.actions.doAction("externalAPICall,bare;ExternalAPICall,full,a,b,c");
    // Recording was switched on twice, so each of the two actions is noted twice: entries 0 and 1
    // are "bare", 2 and 3 are "full".
    ASSERT_EQ(game.externalActions.size(), 4U);
    EXPECT_EQ(game.externalActions[1].argument, "undefined");
    EXPECT_EQ(game.externalActions[3].argument, "a");
    // Further values count from 0 after the argument "a", so 1 skips "b".
    EXPECT_EQ(game.externalActions[3].furtherValue(1), "c");
}

TEST(HostPlugins, ThePageIsCalledWithUpToThreeValuesIfThereIsOne) {
    TestEngine game;
    // Without a page the call is dropped quietly.
    game.actions.doAction("externalInterfaceCall,nobodyHome");
    const auto page = FakeExtension::install(game.services.extensions,
                                             game::ExternalAPIManager::PAGE_BRIDGE_ID, "");
    game.actions.doAction("externalInterfaceCall,f,1,2,3;externalInterfaceCall,g,1,2,3,4;"
                          "ExternalInterfaceCall,h");
    // g has four values, one too many, and is not called at all rather than called with the first
    // three.
    EXPECT_THAT(page->takeCalls(), ElementsAre(R"(f("1", "2", "3"))", "h()"));
}

TEST(Statistics, FlowOnlyOnceTheSessionHasStarted) {
    // In the first row gameid and guid are used and id is ignored. In the second gameid is empty,
    // so the number comes from gameNumber and the identifier from id, although a guid is present.
    for (auto [account, view] :
         {std::pair{R"(gameid="7" guid="g" apiKey="k" id="x")", R"(view(7, "g", "k", "page"))"},
          {R"(gameid="" guid="x" gameNumber="8" id="i")", R"(view(8, "i", "", "page"))"}}) {
        TestEngine game(gameDocument("", fmt::format("<swfTracking {}/>", account)));
        const auto analytics =
            FakeExtension::install(game.services.extensions, game::StatsManager::EXTENSION_ID, "");
        // Comes before the session and must be missing from the calls below, not sent later.
        game.actions.doAction("recordStat,lost");
        game.engine.stats.startSession("page");
        game.engine.stats.startGame();
        game.actions.doAction("recordStat,a;recordStat,b,group;setVar,host,here.test");
        // The link is opened with {host} replaced, while the statistic keeps the text as written.
        game.engine.externalAPI.openURL("https://{host}/", "logo");
        // A file link is not opened. It is counted as blocked under the value of the host
        // variable.
        game.actions.doAction("openURL,file:///etc/passwd");

        EXPECT_THAT(game.platform.openedLinks, ElementsAre("https://here.test/"));
        EXPECT_THAT(analytics->takeCalls(),
                    ElementsAre(view, "play()", R"(customMetric("a", "default"))",
                                R"(customMetric("b", "group"))",
                                R"(customMetric("logo", "https://{host}/"))",
                                R"(customMetric("here.test", "Blocked Links"))"));
    }
}

TEST(Subscription, TheCallbackGetsTheReplyOrTheFailureButNeverGarbage) {
    LoopbackServer server;
    server.serve("/json/api/subscribe", {R"({"error": "taken"})"});
    server.serve("/garbage/api/subscribe", {"<html>"});
    // Beyond what any of the service's replies may weigh.
    server.serve("/heavy/api/subscribe",
                 {R"({"error": "taken", "padding": ")" + std::string(1 << 20, 'x') + R"("})"});
    TestApp app;
    for (auto [base, error] : {std::pair{server.address("/json"), "taken"},
                               {server.address("/garbage"), "not called"},
                               {server.address("/heavy"), "Failed to make request"},
                               {server.address("/missing"), "Failed to make request"},
                               {"", "Failed to make request"}}) {
        // Stays as it is if the callback never runs, which is what the unparsable reply should
        // lead to.
        std::string told = "not called";
        // This object is gone at the end of the statement, before settle waits for the reply, so
        // the request must not depend on it.
        game::GameDataAPI(app.scope, app.services.http, base)
            .subscribe("id", "a@b", "", "nook", [&](const runtime::Value& reply) {
                told = reply["error"].toText();
                // An exception thrown by the callback must not come out of settle.
                throw std::runtime_error("ignored");
            });
        app.settle();
        EXPECT_EQ(told, error) << base;
    }
    // The empty name is left out of the query, and the @ is escaped.
    EXPECT_EQ(server.requests().at(0).target,
              "/json/api/subscribe?game_id=id&email=a%40b&context=nook");
}

} // namespace
} // namespace test
