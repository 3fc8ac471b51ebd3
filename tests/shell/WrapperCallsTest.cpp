/*
 * Calls the shell's wrapper methods by name and checks both the answers and what reaches the back
 * ends behind them. Fakes stand in for the native extensions: a test sets their replies, makes a
 * call, and then takes the recorded calls, which come out in order and as text. Game services are
 * instead swapped on the host, and statistics and subscriptions go over HTTP to a loopback server.
 * Network tests have to settle before they look at results, because replies arrive later than the
 * call that asked for them.
 */
#include "runtime/base/Error.h"
#include "tests/shell/ShellApp.h"

#include <utility>

namespace test {
namespace {

using namespace runtime;
using namespace shell;

// Turns each call into one line of text, so that a single comparison covers order and arguments
// together. The query hasAchievement leaves no line and answers true for "held" alone.
class RecordingService final : public NullGameService {
public:
    explicit RecordingService(Lines& calls) : calls(calls) {}

    void displayScoreboard(const std::string& board) override { calls.push_back("show " + board); }
    void hideScoreboard() override { calls.emplace_back("hide"); }
    void submitScore(const std::string& board, double score, const std::string& extra) override {
        calls.push_back(fmt::format("submit {} {} {}", board, score, extra));
    }
    void displayAchievements() override { calls.emplace_back("achievements"); }
    void grantAchievement(const std::string& id) override { calls.push_back("grant " + id); }
    bool hasAchievement(const std::string& id) const override { return id == "held"; }

private:
    // Belongs to the test and must outlive the service, which writes to it through this reference.
    Lines& calls;
};

TEST(WrapperCalls, ScoresAndAchievementsReachTheBackEndIfThereIsOne) {
    ShellApp app;
    app.play();
    EXPECT_EQ(app.call("getGameServicesName"), "Dummy Service");

    Lines calls;
    app.host().gameServicesAPI = std::make_unique<RecordingService>(calls);
    // Runs the same calls with a back end and without one. The two answers it returns are what
    // tells the cases apart, as the calls themselves must simply not fail.
    const auto useEverything = [&] {
        app.call("submitScore", {"best", 12.5, "x"});
        app.call("displayScoreboard", {"best"});
        // The message and the method displayScoreboard end at the same method of the back end,
        // hence "show other" after "show best".
        app.send("qnShowLeaderBoard", {"other"});
        app.call("hideScoreboard");
        app.call("showAchievements");
        app.call("grantAchievement", {"won"});
        return List{app.call("usingGameServices"), app.call("hasAchievement", {"held"})};
    };
    EXPECT_EQ(useEverything(), (List{true, true}));
    EXPECT_EQ(calls, (Lines{"submit best 12.5 x", "show best", "show other", "hide", "achievements",
                            "grant won"}));

    app.host().gameServicesAPI = nullptr;
    EXPECT_EQ(useEverything(), (List{false, false}));
    EXPECT_EQ(app.call("getGameServicesName"), "none");
    // Too few arguments are an error even when there is no back end to pass them to.
    EXPECT_THROW(app.call("submitScore", {"best"}), Error);
}

TEST(WrapperCalls, VariablesAndFilesAreLookedUpByName) {
    ShellApp app;
    // Entries are parted by bars, and name and value by a comma. The second "a" replaces the
    // first, so the answer is "2", and the "x" after it is ignored. An entry without a value, like
    // "b", answers null just as the unknown "c" does.
    app.play({{"var", "a,1|b|a,2,x"}});
    EXPECT_EQ(app.call("getConfigVariable", {"a"}), "2");
    EXPECT_EQ(app.call("getConfigVariable", {"b"}), nullptr);
    EXPECT_EQ(app.call("getConfigVariable", {"c"}), nullptr);

    app.services.files.store("art_new.dat", "");
    // A stored file is found under its path with the slash turned into an underscore:
    // "art/new.dat" is looked up as "art_new.dat". A path that was not stored comes back
    // unchanged.
    EXPECT_EQ(app.call("getFilePath", {"art/new.dat"}), Files::storedAddress("art_new.dat"));
    EXPECT_EQ(app.call("getFilePath", {"art/old.dat"}), "art/old.dat");
}

TEST(WrapperCalls, APackageCountsAsInstalledWithThePrefixOrUnderItsAlias) {
    ShellApp app;
    const auto tools = app.fake<WrapperTools>();
    app.services.settings.set("storePackagePrefix", "pkg.");
    // The two settings form a pair: whoever asks for the package in the second is answered by the
    // presence of the one in the first.
    app.services.settings.set("packageAliasMisspelt", "pkg.com.gadren");
    app.services.settings.set("packageAliasCorrect", "pkg.com.garden");
    app.play();
    app.call("addFakePackageId", {"com.fake"});
    // Asks for every candidate afresh, so it sees the reply that is set at the time of the call.
    // The result keeps the order of the candidates.
    const auto installed = [&] {
        Lines found;
        for (const char* id :
             {"org.plain", "com.jigsaw", "com.garden", "com.other", "com.fake", "empty"})
            if (app.call("isPackageInstalled", {id}).toFlag())
                found.emplace_back(id);
        return found;
    };

    // One package to a line, its id before the tab. "org.plain" matches as it is, "com.jigsaw"
    // once the prefix is put before it, and "com.garden" because "pkg.com.garden" has the alias
    // "pkg.com.gadren". The fake id does not count while the list can be read.
    tools->replies["getInstalledPackages"] =
        "org.plain\tPlain\npkg.com.jigsaw\tJ\npkg.com.gadren\tG\n";
    EXPECT_EQ(installed(), (Lines{"org.plain", "com.jigsaw", "com.garden"}));
    // Without a usable list the fake id counts, and so does the name "empty"; nothing of the
    // earlier list may linger.
    for (const Value& unreadable : List{"", 7}) {
        tools->replies["getInstalledPackages"] = unreadable;
        EXPECT_EQ(installed(), (Lines{"com.fake", "empty"}));
    }
}

TEST(WrapperCalls, InsightsLoadAProjectOnlyOnceAndBelieveOnlyTrue) {
    ShellApp app;
    const auto native = app.fake<AmazonInsightsExtension>();
    app.play();
    // The number 1 passes for true, but the texts "true" and "1" do not. Only the first pair
    // spells out its type: the compiler deduces the list's element type from it, which bare braces
    // would not allow.
    for (const auto& [answer, loaded] : {std::pair<Value, bool>{true, true},
                                         {1, true},
                                         {"true", false},
                                         {"1", false},
                                         {Value(), false}}) {
        native->replies["isVariationLoaded"] = answer;
        EXPECT_EQ(app.call("insightsIsABLoaded", {"p"}), loaded) << answer.toText();
        // Drops the query that the call above has made, so that the last entry below comes from
        // insightsLoadAB. That method asks first and loads only on a no, so its last call is
        // either the question or the load.
        native->takeCalls();
        app.call("insightsLoadAB", {"p"});
        EXPECT_EQ(native->takeCalls().back(),
                  loaded ? R"(isVariationLoaded("p"))" : R"(loadVariations("p"))");
    }

    app.call("insightsInit", {"a", "b"});
    app.call("insightsEvent", {"won"});
    // The fake has no reply set for this variable, so the default that was passed in comes back.
    EXPECT_EQ(app.call("insightsGetABVariable", {"p", "colour", "red"}), "red");
    EXPECT_EQ(native->takeCalls(), (Lines{R"(initialize("a", "b"))", R"(recordCustomEvent("won"))",
                                          R"(getVariationVariable("p", "colour", "red"))"}));

    // This is the second insightsInit on the same extension. One status must still be heard once,
    // so initialising again may not add another listener.
    int heard = 0;
    app.shellServices().insights.statusCallback = [&](const auto&, const auto&) { ++heard; };
    app.call("insightsInit", {"a", "b"});
    native->sendStatus("loaded");
    EXPECT_EQ(heard, 1);
}

TEST(WrapperCalls, AForcedNotificationCheckRestoresTheDelayEvenIfItFails) {
    ShellApp app;
    const auto native = app.fake<QNNotification>();
    app.play();
    app.call("initNotifications");
    // An unforced check leaves the delay alone. The one setCheckDelay in the list comes from
    // initNotifications, which without an argument takes 86400000 ms, a whole day.
    app.call("checkNotifications");
    EXPECT_EQ(native->takeCalls(), (Lines{R"(initNotifications("desktop", "unknown"))",
                                          "setCheckDelay(86400000)", "checkNotifications()"}));

    app.call("initNotifications", {3600000});
    native->takeCalls();
    // The check fails between the two changes of the delay. The hour given above must come back
    // all the same, or the delay would stay at 0.
    native->failing = {"checkNotifications"};
    app.call("checkNotifications", {true});
    EXPECT_EQ(native->takeCalls(),
              (Lines{"setCheckDelay(0)", "checkNotifications()", "setCheckDelay(3600000)"}));
}

TEST(GameData, AReplyReachesTheCallbackThatItsKindCallsFor) {
    struct Case {
        LoopbackServer::Reply reply;
        std::string outcome;
    };
    // The mere presence of "error" selects the error callback, even if its value is null. A body
    // that cannot be parsed calls neither callback, while a failed status calls the error one with
    // a text.
    const Case cases[] = {
        {{R"({"id": 7})"}, "success 7"},
        {{R"({"id": 7, "error": null})"}, "error 7"},
        {{"<html>"}, ""},
        {{.status = 500}, "error with a reason"},
    };
    ShellApp app;
    LoopbackServer& server = app.serve();
    app.play();
    std::string outcome;
    const auto noting = [&](std::string kind) {
        return Callback([&outcome, kind](const List& values) {
            const Value& reply = values.at(0);
            outcome +=
                kind + (reply["error"].asText() ? " with a reason" : ' ' + reply["id"].toText());
            return Value();
        });
    };
    for (const auto& [reply, expected] : cases) {
        server.serve("/api/subscribe", reply);
        app.call("gamedataSubscribeEmail", {"a+b&c@d", "", noting("success"), noting("error")});
        // Null callbacks must be accepted, whatever the reply is.
        app.call("gamedataSubscribeEmail", {"e@f", "G H", nullptr, nullptr});
        app.settle();
        // Taking the outcome also empties it, so that the next case starts from nothing.
        EXPECT_EQ(std::exchange(outcome, {}), expected) << reply.body;
    }
    // In the query, plus, ampersand, at sign and space must be percent-encoded; a bare ampersand
    // would end the email early and start another parameter.
    for (const auto& request : server.requests("/api/subscribe"))
        EXPECT_TRUE(request.target.ends_with("&email=a%2Bb%26c%40d") ||
                    request.target.ends_with("&email=e%40f&name=G%20H"))
            << request.target;
}

TEST(GameData, InAnAppOfSeveralGamesStatisticsCarryTheGameThatIsLoaded) {
    TestApp app;
    LoopbackServer server;
    QNGameDataAPI client(app.scope, app.services.http, server.address());
    // Statistics need a game id, so logging before init is an error.
    EXPECT_THROW(client.logStat(1), Error);
    client.init("alone", "d", "c");
    // Without the fourth argument of init these two calls send nothing, which is why no line for
    // "alone" is expected at the end.
    client.comboGameLoaded("ignored");
    client.unloadComboGame();

    client.init("main", "d", "c", true);
    // Each step is settled before the next one, so that the requests reach the server in this
    // order.
    const std::function<void()> steps[] = {
        [&] { client.comboGameLoaded("puzzle2"); },
        [&] { client.logStat(5); },
        [&] { app.advance(75'900); },
        [&] { client.unloadComboGame(); },
        [&] { client.unloadComboGame(); },
        [&] { client.logStat(6); },
    };
    for (const auto& step : steps) {
        step();
        app.settle();
    }
    Lines sent;
    for (const auto& request : server.requests())
        sent.push_back(fmt::format("{} {} {}", *request.parameter("game_id"),
                                   *request.parameter("stat"),
                                   request.parameter("data").value_or("-")));
    // Loading and unloading are reported for the main game, and what is logged between them for
    // the loaded one. The 75,900 ms in between arrive as 75 whole seconds. The second unload finds
    // nothing loaded and sends nothing, and statistic 6 belongs to the main game again.
    EXPECT_EQ(sent, (Lines{"main 31 puzzle2", "puzzle2 5 -", "main 32 puzzle2,75", "main 6 -"}));
}

} // namespace
} // namespace test
