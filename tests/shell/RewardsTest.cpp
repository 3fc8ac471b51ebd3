/*
 * Drives the shop screen, the reward screen and the overlay beside the ad box with the wrapper
 * calls and commands that a game would issue. Results are read from pixel colours, from the
 * children of the stage and from the calls that reach a faked native service. Fakes, pictures and
 * build settings go in before `play`, because the start-up reads them. Where calls made earlier
 * would blur a result, the fake's record is emptied first.
 */
#include "tests/shell/ShellApp.h"
#include "tests/support/Samples.h"

#include <gmock/gmock.h>

namespace test {
namespace {

using namespace runtime;
using namespace testing;
using runtime::Value;

// These four colours differ, so one pixel tells which screen is on top. Finding GAME means that
// nothing of the shell covers that point.
constexpr std::uint32_t GAME = ShellApp::GAME_COLOR;
constexpr std::uint32_t PANEL = 0xF3F3F3;
constexpr std::uint32_t SHOP = 0x0000FF;
constexpr std::uint32_t REWARD = 0xFF0000;
constexpr auto NATIVE_SHOP = "showPocketChangeShop()";
constexpr auto NATIVE_REWARDS = "showPocketChangeRewards()";

TEST(Rewards, EachStoreHasItsOwnShopAndRewardScreenAndATapClosesThem) {
    struct Case {
        ShellApp::Settings settings;
        std::uint32_t shop;
        std::uint32_t reward;
        Lines native;
    };
    // GAME as an expected colour means that no shell screen opens. Amazon with a "pcm" hands both
    // calls to the native side, googleplay without one hands over just the reward call, and ark
    // and appworld show a panel for the shop but nothing for the reward.
    for (const auto& [settings, shop, reward, native] : {
             Case{{{"ctx", "desktop"}, {"pcm", "id"}}, SHOP, REWARD, {}},
             {{{"ctx", "ark"}, {"pcm", "id"}}, PANEL, GAME, {}},
             {{{"ctx", "appworld"}}, PANEL, GAME, {}},
             {{{"ctx", "amazon"}, {"pcm", "id"}}, GAME, GAME, {NATIVE_SHOP, NATIVE_REWARDS}},
             {{{"ctx", "googleplay"}}, GAME, GAME, {NATIVE_REWARDS}},
         }) {
        SCOPED_TRACE(settings.at("ctx"));
        ShellApp app;
        const auto service = app.fake<shell::PocketChange>();
        app.install("assets/pocketLandscape.png", pngOf({100, 100}, Color{SHOP}));
        app.install("assets/dailyRewardLandscape.png", pngOf({100, 100}, Color{REWARD}));
        app.play(settings);
        // Drops whatever the start-up called, so that the comparison after the loop covers these
        // two calls alone, shop before reward.
        service->takeCalls();
        for (const auto& [call, color] :
             {std::pair{"showShopScreen", shop}, {"showRewardScreen", reward}}) {
            app.call(call);
            app.settle();
            EXPECT_EQ(app.colorAt({50, 50}), color);
            app.click({50, 50});
            EXPECT_EQ(app.colorAt({50, 50}), GAME);
        }
        EXPECT_EQ(service->takeCalls(), native);
    }
}

TEST(Rewards, TheInstalledPicturesFillTheScreenEitherWayUpAndStack) {
    for (const Size screen : {Size{1024, 600}, Size{600, 1024}}) {
        ShellApp app;
        // Without scaling, stage units equal window pixels, so a picture's bounds can be compared
        // with the window size directly.
        app.stage.setScaleMode(ScaleMode::NoScale);
        app.resizeWindow(screen);
        app.play({{"stg", "noScale"}});
        const std::size_t before = app.stage.children().size();
        for (const char* call : {"showShopScreen", "showRewardScreen"}) {
            app.call(call);
            app.settle();
            EXPECT_EQ(app.stage.children().back()->bounds(), Rect::of(screen));
        }
        // Both screens are open here, one over the other, and the tap must close just one: before
        // + 2 - 1. The point (300, 300) lies inside both window shapes.
        app.click({300, 300});
        EXPECT_EQ(app.stage.children().size(), before + 1);
    }
}

TEST(Rewards, TheMessageIsCentredOnAPanelThatSparesTheMarginsWhenTheGpuRenders) {
    ShellApp app;
    app.play({{"ctx", "ark"}}, "gpu");
    // Set after the start and before the call, since the panel takes its margins when it is built:
    // 600 - 2 * 12 leaves a height of 576, starting at y = 12.
    app.shellServices().ctx.yOffset = 12;
    app.call("showShopScreen");
    // The newest screen is the last child. Casting to a reference throws if it is no Sprite, so
    // the test fails instead of reading a wrong object.
    const auto& panel = dynamic_cast<const Sprite&>(*app.stage.children().back());
    EXPECT_EQ(panel.bounds(), (Rect{0, 12, 1024, 576}));
    const Rect text = panel.children().at(0)->bounds();
    EXPECT_DOUBLE_EQ(text.center().x, 512);
    EXPECT_EQ(text.y, 300);
    app.click(text.center());
    EXPECT_EQ(app.colorAt(text.center()), GAME);
}

TEST(Rewards, TheScreenAtTheGamesStartNeedsBothSettings) {
    for (const auto& [settings, shown] : {
             std::pair<ShellApp::Settings, int>{{{"pcm", "id"}, {"pcs", "true"}}, 1},
             {{{"pcm", "id"}}, 0},
             {{{"pcs", "true"}}, 0},
         }) {
        ShellApp app;
        const auto service = app.fake<shell::PocketChange>();
        app.play(settings);
        // The start-up's own calls are the subject here, so nothing is drained first. Times(0)
        // demands that the call is absent.
        EXPECT_THAT(service->takeCalls(), Contains(NATIVE_REWARDS).Times(shown));
    }
}

struct RewardsOverlay : Test {
    // The first term of each sum is the overlay's origin from the "pco" setting "120,40", the
    // second a point within the overlay, which gives (200, 65) here. Tests that use these points
    // must pass that same origin.
    static constexpr Point SHOP_BUTTON{120 + 80, 40 + 25};
    static constexpr Point GAMES_BUTTON{120 + 240, 40 + 25};

    // Needs a started game to send the command. Settling lets the overlay load before a test
    // clicks on it.
    void showAdBox() {
        app.send("qnShowAd", {600, 300});
        app.settle();
        service->takeCalls();
    }

    ShellApp app;
    // Declared after `app`, which its initializer uses, and therefore faked before any test body
    // calls `play`.
    std::shared_ptr<FakeExtension> service = app.fake<shell::PocketChange>();
};

TEST_F(RewardsOverlay, ItComesAndGoesWithTheAdBox) {
    app.play({{"pco", "120,40"}, {"pcm", "id"}});
    // The second round shows that the overlay can return, and its first check that removing the ad
    // took the overlay away.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(app.colorAt(SHOP_BUTTON), GAME);
        showAdBox();
        app.click(SHOP_BUTTON);
        EXPECT_THAT(service->takeCalls(), ElementsAre(NATIVE_SHOP));
        app.send("qnRemoveAd");
    }
}

TEST_F(RewardsOverlay, WithTheServiceOffOnlyItsGamesButtonActs) {
    const LoopbackServer& site = app.serve("rewardsGamesBase");
    app.play({{"pco", "120,40"}, {"ctx", "amazon"}});
    showAdBox();
    app.click(SHOP_BUTTON);
    EXPECT_THAT(service->takeCalls(), IsEmpty());
    app.click(GAMES_BUTTON);
    app.settle();
    // The path is made of the store's name and the game's id, "puzzle" from the script.
    EXPECT_THAT(site.requests("/v/2/amazon/puzzle/"), SizeIs(1));
}

TEST_F(RewardsOverlay, OnlyDirectChildrenWithExactNamesAreButtons) {
    app.install("own.dat", archiveOf({{"index.xml", R"(<module width="60" height="10">
        <rect name="btn_showPocketChangeShop_other" width="10" height="10"/>
        <rect name="btn_showpocketchangeshop" x="10" width="10" height="10"/>
        <rect name="btn" x="20" width="10" height="10"/>
        <rect name="img_showPocketChangeShop" x="30" width="10" height="10"/>
        <group x="40"><rect name="btn_showPocketChangeShop" width="10" height="10"/></group>
    </module>)"}}));
    app.services.settings.set("rewardsOverlayModule", "own.dat");
    app.play({{"pco", "0,0"}, {"pcm", "id"}});
    showAdBox();
    // Each x is the middle of one ten-wide rectangle. Just the first acts: a suffix after a
    // further underscore is ignored, while wrong case, a bare "btn", another prefix or a place
    // inside a group (40 + 5) makes no button.
    for (const double x : {5, 15, 25, 35, 45}) {
        app.click({x, 5});
        EXPECT_THAT(service->takeCalls(), SizeIs(x == 5 ? 1 : 0)) << x;
    }
    EXPECT_EQ(app.host().gameId, "puzzle");
}

} // namespace
} // namespace test
