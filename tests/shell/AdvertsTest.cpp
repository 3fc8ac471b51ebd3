/*
 * Plays adverts in a shell that talks to a loopback server and fake extensions, and judges them by
 * pixel colours, requests and trace lines. One fixture covers the advert box inside the game, one
 * the full-screen advert, and one the choice among providers and the chain of backups. Replies and
 * fakes have to be in place before the game plays or the advert is asked for. Where an advert has
 * to be loaded, settle() comes before the pixels are read.
 */
#include "shell/bridges/adbuddiz/AdBuddiz.h"
#include "shell/bridges/chartboost/ChartBoost.h"
#include "shell/bridges/heyzap/Heyzap.h"
#include "shell/bridges/tapfortap/TapForTap.h"
#include "tests/shell/ShellApp.h"
#include "tests/support/Colors.h"
#include "tests/support/Samples.h"

namespace test {
namespace {

using namespace runtime;
using namespace shell;
using Reply = LoopbackServer::Reply;

constexpr std::uint32_t GAME = ShellApp::GAME_COLOR;
constexpr std::uint32_t RED = 0xFF0000;
constexpr std::uint32_t BLUE = 0x0000FF;
const std::string SELECTOR = "/selector/ads/";
// The body is 65,536 blanks. The tests expect such a reply to end like a failed request: the box
// falls back on the installed feed, and the full-screen advert reports an error in receiving.
const Reply ENDLESS{.body = std::string(1 << 16, ' '), .manner = Reply::Manner::Endless};

/// The address of a plain picture.
std::string servePicture(ShellApp& app, Size size, std::uint32_t color) {
    // The path is made from the colour alone, in decimal, so BLUE gives /255.png. Two pictures of
    // one colour share an address even if their sizes differ.
    const std::string path = fmt::format("/{}.png", color);
    app.server->serve(path, {pngOf(size, {color})});
    return app.server->address(path);
}

/// Whether the rectangle has that colour at its corners, and the pixels beyond them have not.
bool fills(ShellApp& app, const Rect& area, std::uint32_t color) {
    // Looks at the top left and bottom right pixels only. The right and bottom edges lie outside
    // the rectangle, hence the minus one: {10, 20, 300, 250} is sampled at (10, 20) and (309,
    // 269). With wanted false, both pixels must differ from the colour.
    const auto hasCorners = [&](const Rect& rect, bool wanted) {
        return (app.colorAt(rect.topLeft()) == color) == wanted &&
               (app.colorAt({rect.right() - 1, rect.bottom() - 1}) == color) == wanted;
    };
    // The second check catches a picture that is too large or not clipped, which the first would
    // let pass.
    return hasCorners(area, true) && hasCorners(area.grown(2, 2), false);
}

class AdBox : public testing::Test, public ShellApp {
protected:
    AdBox() {
        serve();
        serve("advertSelectorBase");
        // The root has an arbitrary name and holds a note beside the adverts, so showing them also
        // proves that neither disturbs the reading of the feed.
        server->serve(SELECTOR, {fmt::format(R"(<any><note/>
            <advert id="a" imageUrl="{}" link="nookdetails://123"/>
            <advert id="b" imageUrl="{}" link="https://shop/b"/></any>)",
                                             servePicture(*this, {300, 250}, RED),
                                             servePicture(*this, {100, 50}, BLUE))});
    }

    void showAd(double x = 100, double y = 50) {
        send("qnShowAd", {x, y});
        // The feed and its picture come from the server, so nothing can be expected on the screen
        // before this.
        settle();
    }
};

TEST_F(AdBox, ShowsTheFeedsAdvertsInTurnAndReportsViewsAndClicks) {
    const auto nook = fake<NookDevice>();
    // The id holds the characters that separate parameters, so the request below proves that it is
    // escaped.
    script->set("gameId", "a&b=c");
    play({{"ctx", "nook"}});
    // Drops what the start recorded, so that the later check sees the statistics of the advert
    // alone.
    takeStatistics();

    // The fractions are cut off, not rounded: 10.7 puts the box at 10.
    showAd(10.7, 20.2);
    EXPECT_EQ(server->requests(SELECTOR).at(0).target, SELECTOR + "?d=nook&g=a%26b%3Dc");
    EXPECT_TRUE(fills(*this, {10, 20, 300, 250}, RED));
    click({20, 30});
    EXPECT_EQ(nook->takeCalls(), Lines{R"(openShopDetails("123"))"});
    EXPECT_EQ(takeStatistics(), (Lines{"5:a", "6:123", "9"}));

    send("qnShowNextAd");
    EXPECT_TRUE(fills(*this, {10, 20, 100, 50}, BLUE));
    // The feed has two adverts, so the second step wraps round to the first, the red one. Both
    // pictures cover (20, 30), so the colour there tells which one shows.
    send("qnShowNextAd");
    EXPECT_EQ(colorAt({20, 30}), RED);

    // A second request moves the box: its old place shows the game again.
    showAd(500, 300);
    EXPECT_EQ(colorAt({20, 30}), GAME);
    EXPECT_EQ(colorAt({510, 310}), RED);
    send("qnRemoveAd");
    // After the removal, asking for the next advert must not bring the box back.
    send("qnShowNextAd");
    EXPECT_EQ(colorAt({510, 310}), GAME);
}

TEST_F(AdBox, FollowsTheSettingsForScaleAndGame) {
    play({{"ctx", "amazon"}, {"stg", "noScaleForced"}, {"ads", "0.5"}, {"ovr", "other"}});
    resizeWindow({2048, 900});
    showAd(100, 50);
    EXPECT_EQ(server->requests(SELECTOR).at(0).parameter("g"), "other");
    // The stage of 1024 x 600 is stretched by 2 across and 1.5 down. The position becomes 100 * 2
    // = 200 and 50 * 1.5 = 75. The picture is also halved by the "ads" setting: 300 * 0.5 * 2 =
    // 300 wide and 250 * 0.5 * 1.5 = 187.5 high, of which 187 whole rows are filled.
    EXPECT_TRUE(fills(*this, {200, 75, 300, 187}, RED));
}

TEST_F(AdBox, FallsBackOnTheInstalledFeedUnlessTheReplyIsMalformed) {
    play({{"ctx", "nook"}});
    // A failed, empty or endless reply, or a feed without adverts, brings up the installed feed.
    // Text that is there but is no well-formed feed leaves the box empty. One app goes through all
    // the rounds, so the last two also prove that the advert shown before them is gone.
    for (const auto& [reply, installed] : {std::pair{Reply{.status = 500}, true},
                                           {Reply{"<adverts/>"}, true},
                                           {Reply{""}, true},
                                           {ENDLESS, true},
                                           {Reply{"<adverts><advert"}, false},
                                           {Reply{"{}"}, false}}) {
        server->serve(SELECTOR, reply);
        showAd();
        // The box at (100, 50) ends before (400, 300), so this pixel lies just inside its far
        // corner and the next one just outside.
        EXPECT_EQ(colorAt({398, 298}) != GAME, installed) << reply.body.substr(0, 20);
        EXPECT_EQ(colorAt({402, 302}), GAME);
    }
}

TEST_F(AdBox, EachInstalledFeedIsFoundByItsStore) {
    for (const char* store : {"amazon", "appworld", "nook"}) {
        // The shell is built anew for each store, as the settings are handed over when the game is
        // played.
        shell.reset();
        play({{"ctx", store}, {"loc", "true"}});
        showAd();
        EXPECT_NE(colorAt({250, 175}), GAME) << store;
    }
    // The fixture does serve a feed at this address, so an empty list means that it was never
    // asked for, not that asking failed.
    EXPECT_TRUE(server->requests(SELECTOR).empty());
}

TEST_F(AdBox, AFeedCannotNameAFileOutsideTheApp) {
    const TemporaryDirectory elsewhere;
    // A readable red picture of the full advert size, so it would show at once if one of the
    // addresses were followed.
    const auto secret = elsewhere.write("secret.png", pngOf({300, 250}, {RED}));
    play({{"ctx", "amazon"}});
    // The same file is named in three ways: by its absolute path, by a file address, and by a path
    // that climbs out of the app's directory.
    for (const std::string& address : {secret.string(), "file://" + secret.string(),
                                       relative(secret, appDirectory()).string()}) {
        server->serve(SELECTOR, {fmt::format(R"(<a><advert imageUrl="{}"/></a>)", address)});
        showAd();
        EXPECT_EQ(colorAt({110, 60}), GAME) << address;
    }
}

TEST_F(AdBox, AFeedThatComesAfterTheBoxIsGoneTouchesNothing) {
    play({{"ctx", "amazon"}});
    takeStatistics();
    // Sent directly, as showAd() would settle and let the feed arrive. Here one request is
    // overtaken by the removal of the box and the other by the shutdown of the game.
    send("qnShowAd", {100, 50});
    send("qnRemoveAd");
    send("qnShowAd", {100, 50});
    host().shutdownGame();
    EXPECT_EQ(takeStatistics(), Lines{});
    EXPECT_NE(colorAt({110, 60}), RED);
}

TEST_F(AdBox, TheBannerNetworksViewTakesTheFeedsPlace) {
    // The view is an archive whose index.xml draws a blue rectangle, which cannot be mistaken for
    // the red picture of the feed.
    server->serve("/view", {archiveOf({{"index.xml", R"(<module width="300" height="250">
        <rect width="300" height="250" color="0x0000ff"/></module>)"}})});
    services.settings.set("adViewAddress", server->address("/view"));
    services.settings.set("adViewPoolId", "7");
    play({{"ctx", "amazon"}, {"cpm", "true"}});
    takeStatistics();

    showAd();
    EXPECT_TRUE(fills(*this, {100, 50, 300, 250}, BLUE));
    // The subpool was not set, and is sent as 0.
    EXPECT_EQ(server->requests("/view").at(0).target, "/view?poolid=7&subpoolid=0");
    EXPECT_TRUE(server->requests(SELECTOR).empty());
    EXPECT_EQ(takeStatistics(), Lines{});
}

TEST_F(AdBox, TheBannerNetworksViewIsCutToTheSizeThatItDeclares) {
    // The rectangle is larger than the size declared by the module. The check of the pixels beyond
    // the corners proves the cut.
    server->serve("/view", {archiveOf({{"index.xml", R"(<module width="300" height="250">
        <rect width="800" height="600" color="0x0000ff"/></module>)"}})});
    services.settings.set("adViewAddress", server->address("/view"));
    play({{"ctx", "amazon"}, {"cpm", "true"}});

    showAd();
    EXPECT_TRUE(fills(*this, {100, 50, 300, 250}, BLUE));
}

class InternalInterstitial : public testing::Test, public ShellApp {
protected:
    static constexpr Point CLOSE_BUTTON{28, 28};
    // The middle of the 1024 x 600 stage, where a picture of any shape is seen because it is
    // centred.
    static constexpr Point CENTRE{512, 300};

    InternalInterstitial() {
        serve("internalAdServerBase");
        play();
    }

    void request(const Reply& reply) {
        // The reply has to be in place before the call that fetches it. Settling then lets both
        // the offer and its picture arrive.
        server->serve("/fullscreen_ad0", reply);
        call("showAdvertisement");
        settle();
    }

    static Reply offer(std::string_view image, std::string_view link = "https://shop/a") {
        // Doubled braces stand for single ones in the format string, so the result is a JSON
        // object with a link and an image.
        return {fmt::format(R"({{"link": "{}", "image": "{}"}})", link, image)};
    }
};

TEST_F(InternalInterstitial, CoversTheGameUntilItIsClosedOrFollowed) {
    const std::string query = "?c=desktop&o=landscape&p=puzzle&d=unknown";
    request(offer(servePicture(*this, {800, 600}, RED)));
    EXPECT_EQ(server->requests().at(0).target, "/fullscreen_ad0" + query);
    // The picture is fitted into five sixths of the stage with its proportions kept: 600 rows
    // become 500, and 800 columns become 666.67. It starts at (1024 - 666.67) / 2 = 178.67, so the
    // first column that it fills completely is 179.
    EXPECT_TRUE(fills(*this, {179, 50, 666, 500}, RED));
    EXPECT_TRUE(isNear(colorAt({100, 300}), 0x004C00));

    // Neither click hits the picture or the close button. The advert has to swallow both: the game
    // hears nothing and the picture stays.
    click({100, 300});
    click({70, 70});
    EXPECT_EQ(takeGameEvents(), Lines{});
    EXPECT_EQ(colorAt(CENTRE), RED);
    click(CLOSE_BUTTON);
    EXPECT_EQ(colorAt(CENTRE), GAME);

    request(offer(servePicture(*this, {200, 10}, BLUE), "https://shop/b"));
    // A small picture is enlarged to the same limit, here by its width: 200 x 10 grows to 853.33 x
    // 42.67, of which 852 x 42 pixels are filled completely.
    EXPECT_TRUE(fills(*this, {86, 279, 852, 42}, BLUE));
    // The picture that shows keeps its own link.
    request(offer(server->address("/missing.png"), "https://shop/c"));
    click(CENTRE);
    settle();
    EXPECT_EQ(platform.openedLinks, Lines{"https://shop/b"});
    ASSERT_EQ(server->requests("/report_action0/").size(), 1u);
    EXPECT_EQ(server->requests().back().target, "/report_action0/" + query + "&a=click");
    // Following the link closes the advert too, without the close button.
    EXPECT_EQ(colorAt(CENTRE), GAME);
}

TEST_F(InternalInterstitial, ABadReplyShowsNothing) {
    const TemporaryDirectory elsewhere;
    const auto secret = elsewhere.write("secret.png", pngOf({10, 10}, {RED}));
    // An archive that loads but holds no content, to prove that it is not taken for a picture.
    server->serve("/empty", {archiveOf({{"index.xml", "<module/>"}})});
    const std::string_view unreadable = "error getting needed information from json data";
    // Covers an empty body as well as valid JSON that is not a usable offer. An offer with a link
    // but no image gets further and fails at the picture. The last row has a good picture but an
    // empty link, and shows nothing either.
    for (const auto& [reply, line] : std::initializer_list<std::pair<Reply, std::string_view>>{
             {{.status = 500}, "error receiving json data"},
             {ENDLESS, "error receiving json data"},
             {{""}, unreadable},
             {{"null"}, unreadable},
             {{R"({"link": 5})"}, unreadable},
             {{R"({"link": "https://shop/a"})"}, "error loading ad image"},
             {offer(secret.string()), "error loading ad image"},
             {offer(server->address("/empty")), "error loading ad image"},
             {offer(servePicture(*this, {10, 10}, RED), ""), "ad request:"}}) {
        // Without this, a line traced in an earlier round could satisfy the check, as several rows
        // expect the same one.
        traces.clear();
        request(reply);
        EXPECT_TRUE(traced(line)) << reply.body.substr(0, 60);
        EXPECT_EQ(colorAt(CENTRE), GAME) << reply.body.substr(0, 60);
    }
}

class Mediation : public testing::Test, public ShellApp {
protected:
    void playWith(const Reply& networkChoice, Settings settings) {
        serve().serve("/api/network", networkChoice);
        settings["ctx"] = "amazon";
        play(settings);
    }

    /// "<location>:<network>" for each advert since the last time.
    Lines takeShown() {
        Lines shown;
        // Takes all the trace lines and leaves none, also those that are not about adverts. Checks
        // with traced() therefore have to come before this call.
        for (const std::string& line : std::exchange(traces, {}))
            if (line.starts_with("Showing ad in location:"))
                shown.push_back(replaceAll(line.substr(line.find(':') + 1), " using provider", ""));
        return shown;
    }

    // The fakes are members, so they are registered before a test body starts the game.
    std::shared_ptr<FakeExtension> heyzap = fake<Heyzap>();
    std::shared_ptr<FakeExtension> tapForTap = fake<TapForTap>();
    std::shared_ptr<FakeExtension> chartBoost = fake<ChartBoost>();
    std::shared_ptr<FakeExtension> adBuddiz = fake<AdBuddiz>();
};

TEST_F(Mediation, TheBackupChainTriesEveryProviderOnceInOrder) {
    // The settings bring in the providers, some by an empty value. The server's choice decides
    // only which of them goes first.
    playWith({R"({"network": "adbudiz"})"}, {{"hou", ""},
                                             {"adb", ""},
                                             {"cbi", "id"},
                                             {"cbs", "sig"},
                                             {"tft", "key"},
                                             {"zap", "ads,true;checkin,true"}});
    ASSERT_EQ(server->requests("/api/network").size(), 1u);
    EXPECT_EQ(server->requests("/api/network")[0].target,
              "/api/network?c=amazon&o=landscape&p=org.example.app&d=unknown");

    call("showAdvertisement", {"end", "unused"});
    heyzap->sendStatus("fetchFailed");
    // The chain has five steps after the first showing, so seven failures are more than it can
    // use. The surplus proves that it stops at its end and does not go round. The chosen provider
    // is tried first and once more at its own place in the order.
    for (int failure = 0; failure < 7; ++failure)
        adBuddiz->sendStatus("loadFailed", "no fill");
    EXPECT_TRUE(traced("Adbuddiz Failed:no fill") && traced("no more backup ad providers."));
    EXPECT_EQ(takeShown(), (Lines{"end:adbudiz", "end:heyzap", "end:tapfortap", "end:chartboost",
                                  "end:adbudiz", "end:housexml"}));
    EXPECT_EQ(heyzap->takeCalls(),
              (Lines{"start(true)", "enableAds()", R"(showInterstitial("end"))"}));
    EXPECT_EQ(tapForTap->takeCalls(),
              (Lines{R"(initialize("key"))", "prepareInterstitial()", "showInterstitial()"}));
    EXPECT_EQ(chartBoost->takeCalls(),
              (Lines{R"(init("id", "sig"))", R"(showInterstitial("end"))"}));
    EXPECT_EQ(adBuddiz->takeCalls(), (Lines{"cacheAds()", R"(showAd("end"))", R"(showAd("end"))"}));

    // A new request starts again at the chosen provider although the last chain ran out. The call
    // named after one network goes through the same choice.
    call("chartBoostShowInterstitial", {"again"});
    heyzap->sendStatus("showFailed");
    EXPECT_EQ(takeShown(), (Lines{"again:adbudiz", "again:heyzap"}));
}

TEST_F(Mediation, AChoiceThatCannotBeReadLeavesItToChanceAndAnUnknownOneToTheFirst) {
    // The number says how many providers turn up over the turns: 2 where the choice is left to
    // chance, 1 where the first is used each time. Valid JSON that names no available provider
    // counts as unknown, even "heyzap", which is not set up here.
    for (const auto& [reply, networks] : {std::pair{Reply{R"({"network": "all"})"}, 2u},
                                          {Reply{"<html>"}, 2u},
                                          {Reply{"[]"}, 1u},
                                          {Reply{R"("x")"}, 1u},
                                          {Reply{"7"}, 1u},
                                          {Reply{.status = 500}, 2u},
                                          {Reply{"{}"}, 1u},
                                          {Reply{R"({"network": "heyzap"})"}, 1u}}) {
        shell.reset();
        playWith(reply, {{"tft", ""}, {"cbi", ""}});
        // With an even choice between two, 30 turns miss one of them about once in 537 million
        // runs.
        for (int turn = 0; turn < 30; ++turn)
            call("showAdvertisement");
        const Lines shown = takeShown();
        const std::set<std::string> kinds(shown.begin(), shown.end());
        EXPECT_EQ(kinds.size(), networks) << reply.body;
        EXPECT_TRUE(kinds.contains(":tapfortap")) << reply.body;
    }
    // No location was given, so none is passed on to the network.
    EXPECT_EQ(chartBoost->takeCalls().at(1), "showInterstitial()");
}

TEST_F(Mediation, AProviderWithoutItsClientFailsAtOnceAndTheChainGoesOn) {
    // This device lacks the network's client package.
    services.extensions.add(TapForTap::EXTENSION_ID, TapForTap::CONTEXT_TYPE, nullptr);
    serve("updateServerBase")
        .serve("/files/generic/asset-bundles/houseAd.dat",
               {readFile(appDirectory() / "ads/houseAd.dat")});
    playWith({}, {{"tft", "key"}, {"hou", ""}});
    std::set<std::string> picked;
    for (int turn = 0; turn < 20; ++turn) {
        call("showAdvertisement");
        // Checked before takeShown(), which empties the trace.
        EXPECT_FALSE(traced("no more backup ad providers.")) << turn;
        const Lines shown = takeShown();
        ASSERT_FALSE(shown.empty()) << turn;
        // Whichever provider is picked first, the turn ends at the house advert: directly, or
        // because the other one fails within the same call.
        EXPECT_EQ(shown.back(), ":housexml") << turn;
        picked.insert(shown.front());
    }
    EXPECT_EQ(picked, (std::set<std::string>{":housexml", ":tapfortap"}));
    EXPECT_NE(colorAt({5, 5}), GAME);
}

TEST_F(Mediation, TheShellAsksAtItsOwnThreePlaces) {
    playWith({}, {{"zap", ""}, {"gsa", "true"}, {"gas", "true"}});
    send("customCommand", {"show3rdpartyad"});
    heyzap->sendStatus("showFailed"); // Unheard, as its adverts are not switched on.
    EXPECT_EQ(takeShown(), (Lines{"gameStart:heyzap", "gameEndScreen:heyzap"}));

    // The waits add up. The first request is passed on, the one 45,000 ms later is still held
    // back, and the one a millisecond after that is passed on again.
    for (const auto& [wait, count] : {std::pair{0, 1u}, {45'000, 0u}, {1, 1u}}) {
        advance(wait);
        send("qnShowAd", {0, 0});
        EXPECT_EQ(takeShown(), Lines(count, "synced with internall 300x250:heyzap")) << wait;
    }
}

TEST_F(Mediation, WithoutProvidersNothingIsAskedUntilAnAdvertIsAndNothingIsShown) {
    playWith({}, {});
    EXPECT_TRUE(server->requests("/api/network").empty());
    call("showAdvertisement");
    // The network is asked only now, so the request has to be given time to arrive before it is
    // counted.
    settle();
    EXPECT_EQ(server->requests("/api/network").size(), 1u);
    EXPECT_EQ(takeShown(), Lines{});
}

} // namespace
} // namespace test
