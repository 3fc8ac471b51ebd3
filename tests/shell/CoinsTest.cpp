/*
 * Runs the coins service inside a whole app against a loopback server, and checks both the
 * requests that it sends and what the game hears back. The fixture puts canned replies in place
 * under their request names, and the tests log in through the same bridge call that a game uses.
 * Requests are read through a running count, so each look yields just those that arrived since the
 * last one. A reply has to be set before the call that fetches it.
 */
#include "tests/shell/ShellApp.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace runtime;
using namespace testing;
using runtime::Value;

// The ampersand shows whether values are escaped in a query: it has to arrive as s3cret%26.
constexpr std::string_view LOGIN = R"({"auth_hash":"s3cret&","username":"Wren","device_id":12})";

/// An app whose coins service knows the device.
struct Coins : Test {
    // The fake and the replies are in place before the app plays, ready for whatever is asked at
    // the start. The space in the device name has to arrive as %20.
    Coins() {
        app.fake<shell::WrapperTools>()->replies["getOrvid"] = "dev 1";
        reply("loginFromDevice", LOGIN);
        reply("getCurrencySchemas", R"([{"currency":"gold","prefix":"$","suffix":null}])");
        app.play();
    }

    // Tests call this again for the same request to change its reply midway; the later reply then
    // holds.
    void reply(const std::string& request, std::string_view body, int status = 200) {
        server.serve("/api/" + request, {.body = std::string(body), .status = status});
    }

    /// Sorted: requests that are on their way together arrive in any order.
    Lines takeRequests() {
        // Requests still on their way must reach the server first, or they would be counted in the
        // next look.
        app.settle();
        Lines targets;
        // The count outlives the call: after a login with five requests it stands at 5, and the
        // next look starts at index 5.
        for (const auto all = server.requests(); taken < all.size(); ++taken)
            targets.push_back(all[taken].target);
        std::ranges::sort(targets);
        return targets;
    }

    // Returns what the login sent, together with anything else that had not been taken before.
    Lines logIn() {
        app.call("coinsInit", {"app.one", 7});
        return takeRequests();
    }

    /// What the game's callbacks hear of a grant or a spend.
    Lines transfer(std::string_view call) {
        Lines heard;
        // The prefix tells which callback ran, and the field is read from the object that it gets:
        // a total of 45 is heard as "done:45".
        const auto hear = [&](const char* outcome, const char* field) {
            return Callback([&heard, outcome, field](const List& values) {
                heard.push_back(outcome + values.at(0)[field].toText());
                return Value();
            });
        };
        // The amount has a fraction on purpose: 5.9 goes out as amount=5.
        app.call(call,
                 {"gold", 5.9, "a win", "end", hear("done:", "total"), hear("failed:", "error")});
        // The callbacks write to a local by reference, so they have to run before this method
        // returns.
        app.settle();
        return heard;
    }

    shell::QNCoinsAPI& coins() { return app.shellServices().coins; }

    ShellApp app;
    // Initialised from the app, which therefore has to be declared before it.
    LoopbackServer& server = app.serve("coinsBase");
    std::size_t taken = 0;
};

// The replies mix shapes on purpose. An amount counts whether it is the text "40" or the number 3,
// the apps may come as an object instead of a list, and the entry 7, which is no object, is
// skipped. A currency without a schema is shown as the bare amount.
TEST_F(Coins, LoginClaimsTheInstallRewardAndFetchesTheWallet) {
    reply("balance", R"([{"currency_id":1,"amount":"40"},{"currency_id":2,"amount":3}])");
    reply("getInstalledApps", R"({"a":{"app_id":"app.old"},"b":7})");
    EXPECT_EQ(app.call("coinsGetUsername"), Value("Guest"));

    EXPECT_THAT(
        logIn(),
        ElementsAre("/api/balance?device=12&auth=s3cret%26", "/api/getCurrencySchemas?",
                    "/api/getInstalledApps?device=12&auth=s3cret%26",
                    "/api/grantAppInstall?device=12&auth=s3cret%26&app_id=app.one&game_id=7",
                    "/api/loginFromDevice?device=dev%201"));
    EXPECT_EQ(app.call("coinsGetLoggedIn"), Value(true));
    EXPECT_EQ(app.call("coinsGetUsername"), Value("Wren"));
    EXPECT_THAT(coins().balance(), UnorderedElementsAre(Pair("1", 40), Pair("2", 3)));
    EXPECT_EQ(coins().apps(), Lines{"app.old"});
    EXPECT_EQ(coins().formatCurrency("gold", "40"), "$40");
    EXPECT_EQ(coins().formatCurrency("tin", "40"), "40");
}

TEST_F(Coins, AnInstallRewardReplacesTheAppsUpdatesTheBalanceAndIsAskedForOnce) {
    reply("balance", R"([{"currency_id":1,"amount":40},{"currency_id":2,"amount":3}])");
    reply("getInstalledApps", R"([{"app_id":"app.old"}])");
    logIn();
    Lines changes;
    // Hooked up after the login, so that only the changes made by the grant are noted.
    coins().onAppsChange = [&] { changes.emplace_back("apps"); };
    coins().onBalanceChange = [&] { changes.emplace_back("balance"); };

    // The grant's reply replaces the list of apps but is merged into the balance: currency 2 goes
    // from 3 to 9, while currency 1, which it leaves out, stays at 40.
    reply("grantAppInstall",
          R"({"apps":[{"app_id":"app.two"}],"balance":[{"currency_id":2,"amount":9}]})");
    coins().grantAppInstall("app.two");
    EXPECT_THAT(takeRequests(), SizeIs(1));
    EXPECT_THAT(changes, ElementsAre("apps", "balance"));
    EXPECT_EQ(coins().apps(), Lines{"app.two"});
    EXPECT_THAT(coins().balance(), UnorderedElementsAre(Pair("1", 40), Pair("2", 9)));

    coins().grantAppInstall("app.two");
    EXPECT_THAT(takeRequests(), IsEmpty());
}

// An error that is null counts as success. The text of a network error must not carry the login's
// hash, although the address of the request does.
TEST_F(Coins, EitherOutcomeOfATransferReachesTheGameAndRefreshesTheBalance) {
    struct Case {
        const char* body;
        int status;
        Matcher<std::string> heard;
    };
    logIn();
    for (const auto& [call, request] :
         {std::pair{"coinsGrant", "grantCurrency"}, {"coinsSpend", "spendCurrency"}})
        for (const auto& [body, status, heard] : {
                 Case{R"({"total":45})", 200, "done:45"},
                 {R"({"total":45,"error":null})", 200, "done:45"},
                 {R"({"error":"too poor"})", 200, "failed:too poor"},
                 {"", 500, AllOf(StartsWith("failed:Network error"), Not(HasSubstr("s3cret")))},
             }) {
            reply(request, body, status);
            EXPECT_THAT(transfer(call), ElementsAre(heard)) << call << body;
            // The balance is asked for again after a failure too. It comes first here only because
            // the list is sorted.
            EXPECT_THAT(takeRequests(),
                        ElementsAre(StartsWith("/api/balance?"),
                                    fmt::format("/api/{}?device=12&auth=s3cret%26&currency=gold&"
                                                "amount=5&reason=a%20win&trigger=end&game_id=7",
                                                request)));
        }

    // A reply that cannot be parsed runs neither callback and leads to no new balance, so the
    // transfer is the only request.
    reply("spendCurrency", "<html>");
    EXPECT_THAT(transfer("coinsSpend"), IsEmpty());
    EXPECT_THAT(takeRequests(), SizeIs(1));
    EXPECT_FALSE(app.traced("s3cret"));
}

// An error outweighs a hash that comes with it, and a reply without a hash is no login either.
// Each attempt still sends two requests, but the grant after it sends none.
TEST_F(Coins, AfterAFailedLoginNothingIsSentAndNoCallbackRuns) {
    for (const char* body : {R"({"error":"banned","auth_hash":"x"})", "", "null", "[]", "{}"}) {
        reply("loginFromDevice", body);
        EXPECT_THAT(logIn(), SizeIs(2)) << body;
        EXPECT_EQ(app.call("coinsGetLoggedIn"), Value(false));
        EXPECT_THAT(transfer("coinsGrant"), IsEmpty());
        EXPECT_THAT(takeRequests(), IsEmpty());
    }
}

} // namespace
} // namespace test
