/*
 * Checks how the asset library is filled: by direct registration, by the two manifests, by
 * downloads from a loopback server and by bundles. The rule underneath is that the first
 * registration of a key wins unless `replace` is used, so the order in which the sources run
 * decides what a game shows. Failures are provoked at each source that loads something, and must
 * be reported while the loading still comes to its end.
 */
#include "game/core/EmbeddedModule.h"
#include "game/playerUnique/InitMainAssets.h"
#include "game/playerUnique/InitPreloaderAssets.h"
#include "tests/game/TestEngine.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/Samples.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace testing;
using runtime::WHITE;

std::string bundleArchive() {
    // One asset of each kind, with two names for the same picture. "taken" is there to collide
    // with a key that a test has registered before.
    return archiveOf({{"index.xml", R"(<module width="10" height="10"><assets>
                           <picture name="taken" src="a.png"/> <picture name="picture" src="a.png"/>
                           <sound name="sound" src="a.ogg"/> <clip name="clip"/>
                           <marker name="marker"/>
                       </assets></module>)"},
                      {"a.png", pngOf({3, 3}, WHITE)},
                      {"a.ogg", oggOf(50)}});
}

std::string listedAt(const std::string& address) {
    return gameDocument("", R"(<useExternalAssets value="true" xmlPath=")" + address + "\"/>");
}

TEST(AssetLibrary, TheFirstRegistrationWinsAndAGetOfAnotherKindGivesNull) {
    TestEngine game;
    const auto first = plainBitmap({1, 1}, 1);
    game.assets.registerBitmap("key", first);
    game.assets.registerBitmap("key", plainBitmap({1, 1}, 2));
    EXPECT_EQ(game.assets.getBitmap("key"), first);
    EXPECT_TRUE(
        game.traced("Asset name:key already exist! We are ignoring this register command."));
    // A key that holds another kind of asset answers with null instead of failing, and even
    // indexing the entry gives an empty one.
    EXPECT_FALSE(game.assets.getClip("key") || game.assets.getSoundAsset("key") ||
                 game.assets.getDataArray("key") || game.assets.get("key")[0]);

    // `replace` is the way round the first-wins rule. It changes the kind too, so the key no
    // longer answers as a bitmap.
    game.assets.replace("key", runtime::SpritePtr(std::make_shared<runtime::Sprite>()));
    EXPECT_TRUE(game.assets.getClip("key"));
    EXPECT_FALSE(game.assets.getBitmap("key") || game.assets.getGameElement("key"));
    EXPECT_FALSE(game.assets.getBitmap("none"));
    EXPECT_TRUE(game.traced("ERROR NOT HERE:none"));
}

TEST(Manifests, ScreensOfTheGameReplaceADownloadWhileArrowsGiveWayToOne) {
    const auto own = plainPicture({2, 2}, 1);
    const auto patch = plainPicture({1, 1}, 2);
    // The content has three named pictures and two scenes: the first without differences, the
    // second with two, of which `patch` is the last.
    TestEngine game({gameDocument(),
                     {{"root.jpg", own}, {"leftArrow.png", own}, {"wallLeft.jpg", own}},
                     {{own, {}}, {own, {own, patch}}}});
    const game::InitPreloaderAssets preloaderAssets(game.engine);
    EXPECT_TRUE(game.assets.get("wallLeft.jpg"));
    EXPECT_FALSE(game.assets.get("root.jpg") || game.state.isSet("gameUsesExternalAssets"));

    const auto downloaded = plainBitmap({1, 1}, 3);
    // These stand for downloads that arrive between the two manifests. They must be registered
    // before the second one, which decides by what is already in the library.
    game.assets.registerBitmap("root.jpg", downloaded);
    game.assets.registerBitmap("leftArrow.png", downloaded);
    game.assets.registerBitmap("lock.png", downloaded);
    const game::InitMainAssets mainAssets(game.engine);
    // The game's own screen displaces the download, but its own arrow does not.
    EXPECT_EQ(game.assets.getBitmap("root.jpg"), own->bitmap());
    EXPECT_EQ(game.assets.getBitmap("lock.png"), downloaded); // the game has none of its own
    EXPECT_EQ(game.assets.getBitmap("leftArrow.png"), downloaded);
    EXPECT_EQ(game.assets.get("images").size(), 2U);
    // Indexed by scene and then by difference, both from zero.
    EXPECT_EQ(game.assets.get("differences")[1][1].picture(), patch);
}

TEST(ExternalAssets, AreFetchedOneByOnePicturesFirstAndAFailureLeavesItsKeyEmpty) {
    LoopbackServer server;
    // The sound is listed first and the variable last, so that the order of the requests below
    // cannot simply be the order of the list. The variable moves the place of the sources to
    // `/art/`; its last part, "x", is dropped.
    server.serve("/list.xml", {R"(<list><sound name="chime" source="c.ogg"/>
        <image name="lost" source="lost.png"/> <image name="picture" source="a.png"/>
        <image name="module" source="m.zip"/>
        <gameVar varName="imageListLocation" varValue=")" +
                               server.address("/art/x") + "\"/></list>"});
    server.serve("/art/a.png", {pngOf({3, 2}, WHITE)});
    server.serve("/art/m.zip", {bundleArchive()});
    server.serve("/art/c.ogg", {oggOf(50)});

    TestEngine game(listedAt(server.address("/list.xml")));
    const game::InitPreloaderAssets manifest(game.engine);
    // The constructor has returned with nothing fetched yet. The state already says so, which lets
    // a preloader wait on it.
    EXPECT_EQ(game.state.get("externalAssetDownloadPercent"), "0");
    EXPECT_EQ(game.state.get("gameUsesExternalAssets"), true);
    ASSERT_TRUE(game.waitFor([&] { return game.state.is("externalAssetDownloadPercent", "1"); }));

    std::vector<std::string> targets;
    for (const auto& request : server.requests())
        targets.push_back(request.target);
    // Pictures in the order of the list, including the one that fails, and then the sound, whose
    // address carries a random number as its query.
    EXPECT_THAT(targets, ElementsAre("/list.xml", "/art/lost.png", "/art/a.png", "/art/m.zip",
                                     StartsWith("/art/c.ogg?0.")));
    // The closing bracket of the message travels inside the path given to `address`, which is only
    // a way to append it.
    EXPECT_TRUE(game.takeError("Download asset error: lost (" + server.address("/art/lost.png)")));
    // The failure registers nothing under the key, yet the share still reaches 1.
    EXPECT_FALSE(game.assets.get("lost"));
    EXPECT_TRUE(game.assets.getBitmap("picture") && game.assets.getClip("module") &&
                game.assets.getSoundAsset("chime"));
    EXPECT_EQ(game.state.get("downloadingAssets"), false);
}

TEST(ExternalAssets, AListThatIsMissingBrokenOrEmptyDoesNotHoldThePreloader) {
    LoopbackServer server;
    server.serve("/broken", {R"(<list><gameVar varName="score" varValue="1"/>)"});
    server.serve("/empty", {R"(<list><gameVar varName="score" varValue="1"/></list>)"});
    // `read` says whether the list could be parsed. The broken one lacks its end tag, so even the
    // variable inside it must not be applied. In all three cases the share has to reach 1, or the
    // preloader would wait for ever.
    for (auto [path, read] : {std::pair{"/missing", false}, {"/broken", false}, {"/empty", true}}) {
        TestEngine game(listedAt(server.address(path)));
        const game::InitPreloaderAssets manifest(game.engine);
        game.settle();
        EXPECT_EQ(game.state.get("externalAssetDownloadPercent"), "1") << path;
        EXPECT_EQ(game.state.is("score", "1"), read) << path;
        EXPECT_EQ(game.takeError("Failed to load external XML"), !read) << path;
    }
}

TEST(Downloads, AStalledOneShowsItsShareAndThenTimesOut) {
    LoopbackServer server;
    server.serve("/quick", {pngOf({1, 1}, WHITE)});
    server.serve("/stalls", {.body = "half", .manner = LoopbackServer::Reply::Manner::Stalls});
    TestEngine game;
    game::DownloadQueue& queue = game.engine.downloads;
    // The path doubles as the key. The same key is queued three times, and each entry is fetched,
    // as the count of requests shows at the end.
    for (const char* path : {"/quick", "/stalls", "/quick", "/quick"})
        queue.downloadImage(path, server.address(path));

    const auto share = [&] { return game.state.number("assetDownloadPercent"); };
    ASSERT_TRUE(game.waitFor([&] { return game.assets.get("/quick") && share() > 0; }));
    // One finished item plus the part of the current one, over four queued: at a share of 0.5 this
    // is 1.5 / 4 = 0.375.
    EXPECT_DOUBLE_EQ(game.state.number("externalAssetDownloadPercent"), (1 + share()) / 4);

    // Moves the test's clock past the limit without waiting in real time. The queue then goes on
    // to the two items behind the stalled one.
    game.advance(runtime::Http::STALL_LIMIT + 1000);
    game.settle();
    EXPECT_TRUE(game.takeError("Download asset error: /stalls"));
    EXPECT_EQ(server.requests("/quick").size(), 3U);
    // A failed download counts as done, so the total is complete in spite of the error.
    EXPECT_EQ(queue.externalAssetDownloadPercent(), 1);
}

TEST(Bundles, LoadOneAfterAnotherAndAFailureStillCallsDone) {
    const TemporaryDirectory installed;
    // The bundle lies in a folder with the game's name, under its bare name without an extension.
    installed.write("fixture/menus", bundleArchive());
    auto options = HeadlessApp::defaultOptions();
    options.appDirectory = installed.path();

    // "menus" comes from the installed file and "embedded" from a clip in the library; both must
    // give the same result.
    for (const std::string name : {"menus", "embedded"}) {
        TestEngine game(gameDocument(), options);
        const auto earlier = plainBitmap({1, 1}, 0);
        game.assets.registerBitmap("taken", earlier);
        game.assets.registerClip("embedded",
                                 std::make_shared<game::EmbeddedModule>(bundleArchive()));
        game.assets.registerClip("damaged", std::make_shared<game::EmbeddedModule>("no archive"));

        int done = 0;
        game::BundleLoader& bundles = game.engine.bundles;
        // Each load is started from the callback of the one before, so the loader must be ready
        // for a new load by the time it calls back, after a failure too.
        bundles.loadAssetSWF("missing", [&] {
            bundles.loadAssetSWF("damaged", [&] { bundles.loadAssetSWF(name, [&] { ++done; }); });
        });
        game.settle();
        EXPECT_EQ(done, 1) << name;
        EXPECT_TRUE(game.takeError("bundle missing") && game.takeError("bundle damaged"));
        // The bundle has a picture named "taken" as well, but the earlier registration stands.
        EXPECT_EQ(game.assets.getBitmap("taken"), earlier);
        // The marker is of a kind that is not taken over, and its key stays empty without an
        // error.
        EXPECT_TRUE(game.assets.getBitmap("picture") && game.assets.getSoundAsset("sound") &&
                    game.assets.getClip("clip") && !game.assets.get("marker"));
    }
}

} // namespace
} // namespace test
