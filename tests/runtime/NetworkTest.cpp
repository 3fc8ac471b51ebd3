/*
 * Sends real requests to servers on the local machine and checks how replies, failures and
 * cancellations are told. Each test sets up what the server serves, starts a load whose events
 * write into an Outcome, and lets everything settle before looking at it. The loaders for text,
 * pictures, sounds and modules are run against stored files and the server alike. The last test
 * follows a view through several loads.
 */
#include "runtime/modules/LoaderView.h"
#include "tests/runtime/Outcome.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Samples.h"
#include "tests/support/TestApp.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace runtime;
using testing::HasSubstr;
using Manner = LoopbackServer::Reply::Manner;

class Network : public testing::Test, public TestApp {
protected:
    // Makes one request and returns its outcome. Nothing may be told before get returns, and
    // exactly one ending must have come after settle. The events write into the local outcome, so
    // the request has to be over before this returns.
    Outcome<HttpReply> fetch(const std::string& address, std::size_t limit = Http::SIZE_LIMIT) {
        Outcome<HttpReply> outcome;
        const Handle request = http.get(scope, address, outcome.events(), limit);
        EXPECT_EQ(outcome.endings, 0);
        settle();
        EXPECT_EQ(outcome.endings, 1);
        EXPECT_FALSE(request.active());
        return outcome;
    }

    LoopbackServer server;
    // These refer to services of the base class TestApp, which is constructed before the members
    // of this class.
    Http& http = services.http;
    Loaders& loaders = services.loaders;
};

TEST_F(Network, AGetFollowsRedirectsAndTellsItsProgress) {
    const std::string body(3'000'000, 'x');
    server.serve("/old", {.status = 302, .location = "/new"});
    server.serve("/new", {.body = body, .contentType = "image/png"});

    // The space and the two bytes of ö are escaped on the way out, while the %21 that is already
    // escaped stays as it is.
    const auto outcome = fetch(server.address("/old?name=a b&city=K\xC3\xB6ln%21"));
    ASSERT_TRUE(outcome.content) << outcome.failure;
    // Compared inside EXPECT_TRUE, so a failure does not print three million characters.
    EXPECT_TRUE(outcome.content->body == body);
    // The address told is the one that the redirect led to, not the one asked for.
    EXPECT_EQ(outcome.content->address, server.address("/new"));
    EXPECT_EQ(outcome.content->contentType, "image/png");
    EXPECT_EQ(outcome.progress.back().loaded, body.size());
    EXPECT_EQ(outcome.progress.back().total, body.size());
    EXPECT_EQ(server.requests().front().target, "/old?name=a%20b&city=K%C3%B6ln%21");
}

TEST_F(Network, APostSendsAForm) {
    server.serve("/report", {.body = "true"});
    Outcome<HttpReply> outcome;
    http.post(scope, server.address("/report"), {{"mail", "a+b@c&d=e"}, {"empty", ""}},
              outcome.events())
        .detach();
    settle();
    EXPECT_EQ(outcome.content.value().body, "true");
    const auto request = server.requests().at(0);
    EXPECT_EQ(request.method, "POST");
    // The signs +, @, & and = all have a meaning in a form, so the value comes back unchanged only
    // if they were escaped.
    EXPECT_EQ(request.parameter("mail"), "a+b@c&d=e");
}

TEST_F(Network, EveryWayOfGoingWrongIsOneFailure) {
    const std::string secret = "file://" + storage.write("secret", "secret").string();
    // The temporary server is gone at the end of this statement, which leaves an address where
    // nobody listens.
    const std::string closedPort = LoopbackServer().address();
    LoopbackServer unvouched(LoopbackServer::Kind::Secure);
    unvouched.serve("/", {});
    server.serve("/broken", {.body = "sorry", .status = 500});
    server.serve("/unmoved", {.status = 304});
    server.serve("/circle", {.status = 302, .location = "/circle"});
    server.serve("/local", {.status = 302, .location = secret});
    server.serve("/cut", {.body = "half", .manner = Manner::BreaksOff});
    // One byte more than the limit of 100,000 that the loop below passes to fetch.
    server.serve("/large", {.body = std::string(100'001, 'x'), .contentType = "image/png"});
    // This reply has no end of its own, so the request ends only because the limit is also applied
    // while the body arrives.
    server.serve(
        "/endless",
        {.body = std::string(4096, 'x'), .contentType = "image/png", .manner = Manner::Endless});

    // Each address goes with a part of the reason that must be told. A file is refused when asked
    // for directly and also when a redirect leads to it.
    const std::pair<std::string, const char*> cases[] = {
        {"", "no web address"},
        {"/api/logStat?stat=1", "no web address"},
        {secret, "no web address"},
        {"http://", "Network error"},
        {closedPort, "connect"},
        {unvouched.address("/"), "certificate"},
        {server.address("/missing"), "404"},
        {server.address("/broken"), "500"},
        {server.address("/unmoved"), "304"},
        {server.address("/circle"), "redirects"},
        {server.address("/local"), "\"file\""},
        {server.address("/cut"), "closed"},
        {server.address("/large"), "too large"},
        {server.address("/endless"), "too large"},
    };
    for (const auto& [address, reason] : cases)
        EXPECT_THAT(fetch(address, 100'000).failure, HasSubstr(reason)) << address;
    // The certificate is refused before any request is sent, so the secure server has seen none.
    EXPECT_TRUE(unvouched.requests().empty());
}

TEST_F(Network, AStalledReplyTimesOutWhileTheFramesGoOn) {
    server.serve("/slow", {.body = "half", .contentType = "image/png", .manner = Manner::Stalls});
    Outcome<HttpReply> outcome;
    http.get(scope, server.address("/slow"), outcome.events()).detach();
    // Waits until the first half has arrived, so the stall is measured on a reply that has begun.
    ASSERT_TRUE(waitFor([&] { return !outcome.progress.empty(); }));

    // Stops 100 ms short of the limit, when nothing may have ended yet. The next 200 ms pass it.
    advance(Http::STALL_LIMIT - 100);
    EXPECT_EQ(outcome.endings, 0);
    advance(200);
    EXPECT_THAT(outcome.failure, HasSubstr("timed out"));
    EXPECT_FALSE(http.isBusy());
}

TEST_F(Network, ACancelledRequestTellsNothingMore) {
    server.serve("/", {.body = "reply"});
    Outcome<HttpReply> outcome;
    Scope closing(app.loop());
    http.get(closing, server.address("/"), outcome.events()).detach();
    closing.close();
    // The scope is already closed, so this request never starts.
    http.get(closing, server.address("/"), outcome.events()).detach();
    http.get(scope, server.address("/"), outcome.events()).cancel();
    EXPECT_FALSE(http.isBusy());

    // Declared before the events because the progress listener cancels through it. That works
    // since no progress is told before get has returned and the handle is assigned.
    Handle request;
    auto events = outcome.events();
    events.onProgress = [&](LoadProgress) { request.cancel(); };
    request = http.get(scope, server.address("/"), events);
    settle();
    EXPECT_EQ(outcome.endings, 0);
    // Of the four requests only the last got as far as the server. The others were cancelled or
    // refused before they were sent.
    EXPECT_EQ(server.requests().size(), 1U);
}

TEST_F(Network, LoadersReadStoredCopiesAndWebAddressesAlike) {
    // The text begins with a UTF-8 byte order mark, which loadText is expected to drop: the
    // content must be "words".
    const std::map<std::string, std::string> files{
        {"text", "\xEF\xBB\xBFwords"},
        {"picture", pngOf({8, 6}, WHITE)},
        {"sound", oggOf(50)},
        {"module", archiveOf({{"index.xml", R"(<module width="30" height="20"/>)"}})}};
    for (const auto& [name, content] : files) {
        storage.write(name, content);
        server.serve("/" + name, {.body = content});
    }

    for (const std::string& base : {Files::storedAddress(""), server.address("/")}) {
        SCOPED_TRACE(base);
        Outcome<std::string> text, missing;
        Outcome<BitmapPtr> picture, noPicture;
        Outcome<SoundPtr> sound, noSound;
        Outcome<Visual> module, noModule;
        loaders.loadText(scope, base + "text", text.events()).detach();
        loaders.loadBytes(scope, base + "missing", missing.events()).detach();
        // The density of 2 turns 8 by 6 pixels into a size of 4 by 3.
        loaders.loadPicture(scope, base + "picture", picture.events(), 2).detach();
        loaders.loadPicture(scope, base + "text", noPicture.events()).detach();
        // What follows the question mark does not keep the content named "sound" from being found,
        // in storage or on the server.
        loaders.loadSound(scope, base + "sound?0.5", sound.events()).detach();
        loaders.loadSound(scope, base + "text", noSound.events()).detach();
        loaders.loadVisual(scope, base + "module", module.events()).detach();
        loaders.loadVisual(scope, base + "text", noModule.events()).detach();
        // Stored files keep the same rule as web addresses: nothing is told before the calls have
        // returned.
        EXPECT_EQ(text.endings + missing.endings, 0);
        settle();

        EXPECT_EQ(text.content, "words");
        EXPECT_EQ(picture.content.value()->size(), (Size{4, 3}));
        EXPECT_TRUE(sound.content);
        EXPECT_EQ(std::get<DisplayModulePtr>(module.content.value())->size(), (Size{30, 20}));
        for (const std::string& failure :
             {missing.failure, noPicture.failure, noSound.failure, noModule.failure})
            EXPECT_NE(failure, "");
    }
}

TEST_F(Network, AFailureInALoadsListenerIsNotAFailureOfTheLoad) {
    storage.write("text", "words");
    Outcome<std::string> outcome;
    auto events = outcome.events();
    // Calling a method on an empty object throws. The error goes to the scope and onFailed is not
    // called, so endings stays at 0.
    events.onLoaded = [](const std::string&) { Object().call("nothing"); };
    loaders.loadText(scope, Files::storedAddress("text"), events).detach();
    settle();
    EXPECT_EQ(outcome.endings, 0);
    EXPECT_TRUE(takeError("nothing"));
}

TEST_F(Network, ALoaderViewShowsTheLastThingAskedForThatLoaded) {
    server.serve("/red", {.body = pngOf({20, 10}, {0xFF0000})});
    server.serve("/blue", {.body = pngOf({10, 10}, {0x0000FF})});
    auto view = stage.add<LoaderView>(scope, loaders, services.fonts);
    view->load(server.address("/blue"));
    // Asked for while blue is still loading, so red takes its place. The later failure of
    // "/missing" leaves red on show.
    view->load(server.address("/red"));
    settle();
    view->load(server.address("/missing"));
    settle();
    EXPECT_EQ(colorAt({5, 5}), 0xFF0000U);
    EXPECT_EQ(view->contentSize(), (Size{20, 10}));

    view->loaded
        .connect([&] {
            // The old picture has already made way for the new one when loaded is told, so there
            // is a single child.
            EXPECT_EQ(view->children().size(), 1U);
            // Drops the test's own pointer and takes the view off the stage while its signal is
            // still being told. The view must bear losing both owners inside its own listener.
            std::exchange(view, nullptr)->removeFromParent();
        })
        .detach();
    view->load(server.address("/blue"));
    settle();
    EXPECT_FALSE(view);
}

} // namespace

} // namespace test
