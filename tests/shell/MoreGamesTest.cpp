/*
 * Drives the view of further games through a whole shell. A loopback server supplies the page, and
 * the tests read the effects from pixel colours, game events, opened links and the server's
 * requests. Whatever is served is in place before play(), and settle() lets what has been asked
 * for arrive before the checks.
 */
#include "tests/shell/ShellApp.h"

namespace test {
namespace {

using namespace runtime;
using namespace shell;

constexpr std::uint32_t GREY = 0xF3F3F3;
constexpr std::uint32_t PAGE_COLOR = 0x0000FF;
const std::string PAGE_PATH = "/v/2/amazon/puzzle/";

/// A blue page of links, each 100 pixels high and as wide as the view.
LoopbackServer::Reply pageOf(const Lines& links) {
    // Link number i, counted from 0, covers y from 100 * i to 100 * (i + 1), so a click at 100 * i
    // + 50 meets its middle: y = 250 is the third link.
    std::string body = R"(<html><body style="margin:0">)";
    for (const std::string& link : links)
        body += fmt::format(
            R"(<a style="display:block;height:100px;background:#00f" href="{}"></a>)", link);
    return {.body = body + "</body></html>", .contentType = "text/html"};
}

void showMoreGames(ShellApp& app) {
    app.send("qnRequestShowMoreGames");
    app.settle();
}

TEST(MoreGames, ThePagesLinksOpenOutsideItAndItsCloseAddressesCloseIt) {
    ShellApp app;
    app.serve();
    const std::string page = app.serve("moreGamesBase").address(PAGE_PATH);
    app.server->serve(PAGE_PATH, pageOf({"https://shop/a", page + "?more", page, "WRAPPER://CLOSE/",
                                         "http://wrapper.close"}));
    app.play({{"ctx", "amazon"}});
    app.takeStatistics();

    showMoreGames(app);
    EXPECT_EQ(app.colorAt({500, 50}), PAGE_COLOR);
    EXPECT_EQ(app.takeStatistics(), Lines{"3"});
    // The page's address with a query counts as another page and opens outside, while its bare
    // address loads again inside the view. That makes two opened links and two requests for the
    // path.
    for (const double y : {50, 150, 250})
        app.click({500, y});
    app.settle();
    EXPECT_EQ(app.platform.openedLinks, (Lines{"https://shop/a", page + "?more"}));
    EXPECT_EQ(app.server->requests(PAGE_PATH).size(), 2u);

    // The first round's request finds the view still open and adds no event, so both rounds report
    // just one showing and one dismissal.
    for (const double y : {350, 450}) {
        showMoreGames(app);
        app.click({500, y});
        EXPECT_EQ(app.takeGameEvents(), (Lines{"qnwMoreGamesShowing", "qnwMoreGamesDismissed"}));
        EXPECT_EQ(app.colorAt({500, 50}), ShellApp::GAME_COLOR);
    }
}

TEST(MoreGames, TheAddressNamesTheStoreTheGameAndTheDeveloper) {
    struct Case {
        ShellApp::Settings settings;
        std::string path;
    };
    // The developer "default" adds no part to the address, while "us" adds one at its end. ovr
    // replaces the game's name, and without ctx the store is desktop.
    for (const auto& [settings, path] :
         {Case{{{"dev", "default"}}, "/v/2/desktop/puzzle/"},
          {{{"dev", "us"}, {"ovr", "other"}}, "/v/2/desktop/other/us/"}}) {
        ShellApp app;
        const std::string base = app.serve("moreGamesBase").address();
        app.services.settings.set("rewardsGamesBase", base + "/rewards/");
        app.play(settings);
        showMoreGames(app);
        app.controller().closeMoreGames();
        app.call("showMorePocketChangeGames");
        app.settle();
        EXPECT_EQ(app.server->requests(path).size(), 1u) << path;
        EXPECT_EQ(app.server->requests("/rewards" + path).size(), 1u) << path;
    }
}

TEST(MoreGames, APageThatCannotBeLoadedLeavesAViewThatATapCloses) {
    ShellApp app;
    app.play();
    showMoreGames(app);
    EXPECT_EQ(app.takeGameEvents(), Lines{"qnwMoreGamesShowing"});
    EXPECT_EQ(app.colorAt({5, 5}), GREY);
    app.click({5, 5});
    EXPECT_EQ(app.takeGameEvents(), Lines{"qnwMoreGamesDismissed"});
}

TEST(MoreGames, ASecondRequestAndASecondCloseDoNothingAndALatePageStaysAway) {
    ShellApp app;
    app.serve("moreGamesBase").serve(PAGE_PATH, pageOf({"https://shop/a"}));
    app.play({{"ctx", "amazon"}});
    for (int count = 0; count < 2; ++count)
        app.send("qnRequestShowMoreGames");
    for (int count = 0; count < 2; ++count)
        app.controller().closeMoreGames();
    // Only now can the page arrive, after its view has been closed.
    app.settle();
    EXPECT_EQ(app.takeGameEvents(), (Lines{"qnwMoreGamesShowing", "qnwMoreGamesDismissed"}));
    EXPECT_EQ(app.colorAt({500, 50}), ShellApp::GAME_COLOR);
}

TEST(MoreGames, TheInstalledPictureFillsTheScreenInEitherOrientationAndATapClosesIt) {
    for (const Size screen : {Size{1024, 600}, {600, 1024}, {1280, 720}}) {
        SCOPED_TRACE(screen.width);
        ShellApp app;
        app.serve();
        app.serve("moreGamesBase");
        app.stage.setScaleMode(ScaleMode::NoScale);
        app.resizeWindow(screen);
        app.play({{"loc", "true"}, {"stg", "noScaleForced"}});
        showMoreGames(app);

        // The last child is drawn on top, so this is the view that has just opened, and its own
        // last child is the picture. The cast holds only while nothing else is added above the
        // view.
        const auto& view = static_cast<const Sprite&>(*app.stage.children().back());
        EXPECT_EQ(view.children().back()->boundsIn(app.stage), Rect::of(screen));
        EXPECT_EQ(app.takeStatistics(), (Lines{"1", "3", "36:unknown", "8"}));
        EXPECT_EQ(app.server->requests().size(), 4u);
        app.click({screen.width - 5, screen.height - 5});
        EXPECT_FALSE(app.controller().showingMoreGames());
    }
}

TEST(MoreGames, WhenTheGpuRendersItKeepsOutOfTheMargins) {
    ShellApp app;
    app.play({}, "gpu");
    app.shellServices().ctx.yOffset = 40;
    showMoreGames(app);
    // The stage is 600 high, so an offset of 40 leaves the view the rows 40 to 559. Each edge is
    // checked on both sides.
    for (const auto& [y, color] : {std::pair{39.0, ShellApp::GAME_COLOR},
                                   {40, GREY},
                                   {559, GREY},
                                   {560, ShellApp::GAME_COLOR}})
        EXPECT_EQ(app.colorAt({5, y}), color) << y;
}

} // namespace
} // namespace test
