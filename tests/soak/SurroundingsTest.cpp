#include "tests/soak/WholeApp.h"

namespace test {
namespace {

using namespace runtime;
using Reply = LoopbackServer::Reply;

TEST(Surroundings, WithoutAnAudioDeviceTheGameIsOnlySilent) {
    WholeApp app;
    app.platform.speakers.present = false;
    app.play();
    app.reachMainMenu();
    app.playALittle();
    for (const std::string_view button : {"options", "music", "music", "resume"})
        app.player.press(button);
    app.setFocus(false);
    app.setFocus(true);
    EXPECT_TRUE(app.player.findOne());
}

/// The game plays on meanwhile, and in the end every request is given up.
void playAmongServersThat(Reply::Manner manner) {
    const Reply reply{.body = std::string(1 << 16, ' '),
                      .contentType = "application/octet-stream",
                      .manner = manner};
    for (const std::string store : {"desktop", "amazon"}) {
        SCOPED_TRACE(store);
        // One each, so that no service waits its turn behind another.
        std::array<LoopbackServer, std::size(WholeApp::SERVICES)> servers;
        WholeApp app;
        for (std::size_t i = 0; i < servers.size(); ++i) {
            servers[i].serveTheRest(reply);
            app.services.settings.set(WholeApp::SERVICES[i], servers[i].address());
        }
        app.start({{"mod", "multi"}, {"ctx", store}, {"spl", "false"}, {"hou", ""}});
        ASSERT_TRUE(app.waitFor([&] { return !servers.front().requests().empty(); }));

        app.waitsForServers = false;
        app.reachMainMenu();
        app.visitShellViews();
        app.playALittle();

        if (manner == Reply::Manner::Stalls) {
            // Twice, as a request that waited for a connection may have got its bytes late.
            app.player.wait(2 * Http::STALL_LIMIT);
        } else {
            app.waitsForServers = true;
            app.settle();
        }
        EXPECT_FALSE(app.services.http.isBusy());
    }
}

TEST(Surroundings, ServersThatStallDoNotHoldUpTheGame) {
    playAmongServersThat(Reply::Manner::Stalls);
}

TEST(Surroundings, ServersThatBreakOffDoNotHoldUpTheGame) {
    playAmongServersThat(Reply::Manner::BreaksOff);
}

TEST(Surroundings, ServersThatNeverEndDoNotHoldUpTheGame) {
    playAmongServersThat(Reply::Manner::Endless);
}

} // namespace
} // namespace test
