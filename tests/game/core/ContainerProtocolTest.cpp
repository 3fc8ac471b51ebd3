/*
 * Puts QNGameAPI opposite a scripted shell and checks what passes between them over the client's
 * life: `create`, `gameReady`, the shell's connection and `__dispose`. The shell keeps a
 * transcript of what it hears, which `takeHeard` hands over. Commands appear in it with square
 * brackets, and calls of functions that the shell offers with round ones. An empty transcript is
 * therefore a result too: nothing was sent.
 */
#include "game/qngameapi/QNGameAPI.h"
#include "game/qngameapi/QNGameEvent.h"
#include "runtime/base/Error.h"
#include "tests/game/core/ScriptedShell.h"
#include "tests/support/TestApp.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace game;
using namespace testing;
using runtime::List;
using runtime::Value;

auto failsWith(const char* message) {
    // The matcher calls what it is given, so the code under test has to be wrapped in a lambda.
    return ThrowsMessage<runtime::Error>(HasSubstr(message));
}

class ContainerProtocol : public Test, public TestApp {
protected:
    void connect() {
        api.create("id");
        api.gameReady();
        shell.connect();
        // Discards what was said during the handshake, so that a test sees only its own traffic.
        shell.takeHeard();
    }

    QNGameAPI api{scope};
    // Declared after `api`, because it is built from what `api` exports.
    ScriptedShell shell{api.exported()};
};

TEST_F(ContainerProtocol, EachStageOfTheClientsLifeRefusesWhatItCannotDo) {
    EXPECT_THAT([&] { api.showShopScreen(); }, failsWith("Not initialized"));
    EXPECT_FALSE(api.coins.loggedIn());

    // A platform set before `create` is lost: `create` puts the placeholder text in its place.
    shell.client->set("platform", "too early");
    api.create("id");
    EXPECT_EQ(api.platform(), "willBeSetAfterAPIReadyEvent");
    EXPECT_THAT([&] { api.create("id"); }, failsWith("Already Initialized"));
    EXPECT_THAT([&] { api.requestQuit(); }, failsWith("API not ready"));
    // This query answers false while the shell is not connected, where a command such as
    // `requestQuit` throws.
    EXPECT_FALSE(api.isPackageInstalled("any"));

    shell.connect();
    EXPECT_THAT([&] { api.submitStat("s", 1, true, "sum"); }, failsWith("Invalid stat type"));
    shell.client->call("__dispose");
    EXPECT_THAT([&] { api.requestQuit(); }, failsWith("Not initialized"));
    // None of the refused calls reached the shell.
    EXPECT_EQ(shell.takeHeard(), "");
}

TEST_F(ContainerProtocol, NoticesAreRaisedFromGameReadyUntilDisposal) {
    api.create("id");
    std::vector<std::string_view> raised;
    for (const auto type :
         {QNGameEvent::SETTING_PLATFORM, QNGameEvent::GAME_PAUSING, QNGameEvent::CONTAINER_READY})
        api.addEventListener(type, [&raised, type] { raised.push_back(type); }).detach();

    // Too early, so not raised: the list below has the pause only once, from the notice after
    // `gameReady`.
    shell.notify("qnwGamePausing");
    api.gameReady();
    for (const char* notice :
         {"qnSetPlatform", "qnwSetPlatform", "qnwContainerReady", "qnwGamePausing"})
        shell.notify(notice);
    shell.client->call("__dispose");
    shell.notify("qnwGamePausing");
    EXPECT_THAT(raised, ElementsAre("qnwSetPlatform", "qnwGamePausing"));
}

TEST_F(ContainerProtocol, AGameThatQuitsDuringTheHandshakeSaysNoMore) {
    api.create("id");
    api.addEventListener(QNGameEvent::CONTAINER_READY, [this] { api.requestQuit(); }).detach();
    // Disposes of the client while its own command is still being delivered, inside the listener.
    // Whatever the handshake would have said afterwards must be dropped.
    shell.onCommand = [this](const std::string&) { shell.client->call("__dispose"); };
    api.gameReady();
    shell.connect();
    EXPECT_EQ(shell.takeHeard(), "qnRequestQuitGame[]");
}

TEST_F(ContainerProtocol, AWrapperCallThatFailsIsReportedAndOneThatIsMissingIsNot) {
    connect();
    // The shell offers no such function, so the call does nothing and leaves no report.
    api.hideRewardsOverlay();
    EXPECT_EQ(shell.takeHeard(), "");

    shell.offer("hasAchievement", [](const List&) -> Value { throw runtime::Error("down", 42); });
    // The error does not reach the game: the call gives false, and the shell gets a log command
    // with the message and the id.
    EXPECT_FALSE(api.hasAchievement("a"));
    EXPECT_EQ(shell.takeHeard(),
              "hasAchievement('a') "
              "qnLog['failed api call of:hasAchievement message:down error id:42']");
    EXPECT_EQ(shell.gameId, "failed");
}

TEST_F(ContainerProtocol, AResultThatIsNoTextIsConvertedOrDroppedByTheCall) {
    connect();
    for (const char* name : {"getFilePath", "getConfigVariable", "getGameServicesName"})
        shell.offer(name, [](const List&) { return 5; });
    // The first two calls accept only text and drop the number, while the third converts it. The
    // user name is missing because the shell offers no function for it.
    EXPECT_EQ(api.getFilePath("p"), std::nullopt);
    EXPECT_EQ(api.getConfigVariable("v"), std::nullopt);
    EXPECT_EQ(api.getGameServicesName(), "5");
    EXPECT_EQ(api.coins.username(), std::nullopt);
}

TEST_F(ContainerProtocol, WhatThisGameNeverSaysStillTravelsUnderTheShellsNames) {
    connect();
    // These must be offered, since a call that the shell does not offer would be missing from the
    // transcript. The commands above them in the expected text need no such offer.
    for (const char* name :
         {"coinsInit", "coinsSpend", "insightsGetABVariable", "gamedataSubscribeEmail"})
        shell.offer(name);
    api.requestPause();
    api.requestResume();
    api.setFrameRate(30);
    api.submitStat("s", 1);
    api.showLeaderboard("b");
    api.coins.init("app", 3);
    api.coins.spendCurrency("gold", 2, "why", "when");
    api.insights.getABVariable("project", "name");
    api.gamedata.subscribe("a@b");
    // The transcript also fixes the default arguments: `submitStat("s", 1)` travels with true and
    // 'max', and arguments left out arrive as null or as empty text.
    EXPECT_EQ(shell.takeHeard(),
              "qnRequestPauseGame[] qnRequestResumeGame[] qnSetFrameRate[30] "
              "qnReceiveStat['s', 1, true, 'max'] qnShowLeaderBoard['b'] coinsInit('app', 3) "
              "coinsSpend('gold', 2, 'why', 'when', null, null) "
              "insightsGetABVariable('project', 'name', '') "
              "gamedataSubscribeEmail('a@b', '', null, null)");
}

} // namespace
} // namespace test
