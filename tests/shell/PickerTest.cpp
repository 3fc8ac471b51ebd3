/*
 * Starts the shell with the picker in front and checks how it hands the stage to a game, an
 * advert, a news page or another view and gets it back. The fixture is itself the app, so a test
 * calls the app's members directly. A test prepares the picker first, since open() starts the
 * shell, waits out the start delay and settles; after that, clicks and keys drive it.
 */
#include "shell/qngamewrapper/MultiAppController.h"
#include "tests/shell/ShellApp.h"
#include "tests/support/Player.h"
#include "tests/support/Samples.h"

#include <algorithm>

namespace test {
namespace {

using namespace runtime;
using namespace shell;

constexpr std::uint32_t GAME = ShellApp::GAME_COLOR;
constexpr std::uint32_t PICKER = 0xFFFFFF;
constexpr std::uint32_t ADVERT = 0xFF0000;
constexpr std::uint32_t NEWS = 0x0000FF;
constexpr Point CENTRE{512, 300};
const std::string NEWS_PATH = "/newsfeed/amazon/today";

/// The buttons of a picker stand in a row along its bottom.
Point placeOf(int slot) {
    // Slot 3, for example, is the square from x = 150 to 200 and y = 550 to 600, and its middle is
    // (175, 575).
    return {slot * 50 + 25.0, 575};
}

std::string button(int slot, std::string_view name) {
    return fmt::format(R"(<rect name="btn_{}" x="{}" y="550" width="50" height="50"/>)", name,
                       slot * 50);
}

bool showsText(const DisplayObject& object, std::string_view text) {
    if (const auto* field = dynamic_cast<const TextField*>(&object))
        return field->visible && field->text() == text;
    // A hidden group hides all that is in it, so the search stops there. Position and covering
    // objects play no part.
    const auto* group = dynamic_cast<const Sprite*>(&object);
    return group && group->visible && std::ranges::any_of(group->children(), [&](auto& each) {
               return showsText(*each, text);
           });
}

class Picking : public testing::Test, public ShellApp {
protected:
    Picking() {
        serve().serve(NEWS_PATH, {.body = R"(<body style="margin:0"><a href="https://shop/news"
            style="display:block;height:100px;background:#00f"></a>)",
                                  .contentType = "text/html"});
        serve("advertSelectorBase")
            .serve("/selector/ads/", {R"(<a><advert imageUrl="red.png"/></a>)"});
        install("red.png", pngOf({300, 250}, {ADVERT}));
    }

    void open(Settings settings = {}) {
        // insert() keeps a key that is already there, so a test's own value, such as spl set to
        // true, wins over these.
        settings.insert({{"mod", "multi"}, {"ctx", "amazon"}, {"spl", "false"}});
        start(settings);
        advance(MultiAppController::START_DELAY);
        settle();
    }

    /// The first child is white, and holds what is `buried`.
    void installPicker(const std::string& children, const std::string& buried = {}) {
        // The children come after the closed page_0 group, so they are drawn above its white
        // rectangle and stay when the page changes. What is buried belongs to that page.
        install("picker.dat",
                archiveOf({{"index.xml", R"(<module><group name="page_0">
            <rect width="1024" height="600" color="0xffffff"/>)" +
                                             buried + "</group>" + children + "</module>"}}));
    }

    void push(int slot) {
        click(placeOf(slot));
        settle();
    }

    bool backKeyIsTaken() {
        KeyEvent event{key::BACK};
        stage.keyPressed.emit(event);
        return event.consumed;
    }

    bool reads(std::string_view text) { return showsText(stage, text); }
};

TEST_F(Picking, TwoGamesRunInTurnEachFreshAndEachIsReported) {
    useShippedGame();
    installPicker(button(0, "loadgame_scripted_ignored") + button(1, "loadgame_vellumere"));
    open();
    takeStatistics();
    Player player(*this);

    // The second round repeats the first, so anything a game leaves behind would show as a
    // difference. The 3000 passed to advance() comes back as the 3 in 32:puzzle,3.
    for (int round = 0; round < 2; ++round) {
        push(0);
        EXPECT_EQ(colorAt(CENTRE), GAME);
        advance(3000);
        send("qnRequestQuitGame");
        EXPECT_EQ(takeStatistics(), (Lines{"31:puzzle", "32:puzzle,3", "8"}));
        EXPECT_EQ(takeGameEvents(), (Lines{"containerReady", "qnSetPlatform", "qnwGameQuitting",
                                           "dispose", "destroyed"}));
        EXPECT_EQ(colorAt(CENTRE), PICKER);

        push(1);
        ASSERT_TRUE(waitFor([&] { return player.screen() == "root"; }));
        player.waitForScreen();
        click(player.placeOf("quit"));
        frames();
        EXPECT_EQ(colorAt(CENTRE), PICKER);
        const Lines statistics = takeStatistics();
        // What follows the comma is left open for this game, so only the beginnings are compared,
        // and each must occur exactly once.
        for (const std::string_view start :
             {"31:com.quendra.vellumere", "32:com.quendra.vellumere,"})
            EXPECT_EQ(std::ranges::count_if(statistics,
                                            [&](auto& each) { return each.starts_with(start); }),
                      1)
                << start;
    }
    EXPECT_FALSE(hasExited());
}

TEST_F(Picking, TheInstalledPickerTurnsItsPagesStartsTheGameAndQuits) {
    installCopy("vellumere.so", appDirectory() / GAME_FILE); // It is quicker to load.
    services.settings.set("gameDataBase", "");
    open();
    EXPECT_TRUE(reads("Choose a tale") && reads("Welcome Player"));
    click({690, 568});
    settle();
    EXPECT_TRUE(reads("Please check your internet connection.") && !reads("Play"));
    click({420, 486});
    EXPECT_FALSE(reads("Please check your internet connection."));

    // The same place as before: the message took the first click, and this one starts the game.
    click({420, 486});
    settle();
    EXPECT_EQ(colorAt(CENTRE), GAME);
    send("qnRequestQuitGame");
    click({960, 568});
    EXPECT_TRUE(hasExited());
}

TEST_F(Picking, TheAdBoxAndTheNewsBelongToTheirPageAndMakeWay) {
    // The advert's group begins at (599.5, 100.5), and its first full pixel is (600, 101); the one
    // before it, (599, 100), must still show the picker.
    constexpr Point AD{600, 101};
    constexpr Point PAGE{150, 150};
    installPicker(R"(<group name="page_2" visible="false">
            <rect name="content_webview_other" x="400" y="400" width="100" height="100"/></group>
        <group name="page_3" visible="false"/>)" +
                      button(0, "loadgame_scripted") + button(1, "showpage_0") +
                      button(2, "showpage_2") + button(3, "showpage_3") + button(4, "showpage_9") +
                      button(5, "moregames"),
                  R"(<group name="content_ad300x250_hub" x="599.5" y="100.5"/>
        <rect name="content_webview_today" x="100" y="100" width="200" height="200" fillAlpha="0"/>)");
    open();
    const auto showing = [&] { return std::pair{colorAt(AD) == ADVERT, colorAt(PAGE) == NEWS}; };
    EXPECT_EQ(showing(), std::pair(true, true));
    EXPECT_EQ(colorAt(AD - Point{1, 1}), PICKER);
    ASSERT_EQ(server->requests("/selector/ads/").size(), 1u);
    EXPECT_EQ(server->requests("/selector/ads/")[0].parameter("g"), "hub");
    click(PAGE);
    EXPECT_EQ(platform.openedLinks, Lines{"https://shop/news"});

    for (const int gameOrMoreGames : {0, 5}) {
        push(gameOrMoreGames);
        EXPECT_EQ(showing(), std::pair(false, false));
        EXPECT_TRUE(backKeyIsTaken());
        EXPECT_EQ(showing(), std::pair(true, true));
    }
    push(4);
    EXPECT_EQ(showing(), std::pair(true, true));
    // The advert belongs to page 0 and goes. The news stays at its old place on page 2, which
    // holds a web view element too. Page 3 holds none, and there both are gone, even after a game.
    push(2);
    EXPECT_EQ(showing(), std::pair(false, true));
    push(3);
    push(0);
    send("qnRequestQuitGame");
    EXPECT_EQ(showing(), std::pair(false, false));

    // What arrives while a game runs waits for the picker.
    click(placeOf(1));
    // Slot 1 was clicked without settling, so what page 0 needs may still be on its way when the
    // game starts.
    push(0);
    EXPECT_EQ(showing(), std::pair(false, false));
    send("qnRequestQuitGame");
    EXPECT_EQ(showing(), std::pair(true, true));
    EXPECT_EQ(server->requests(NEWS_PATH).size(), 1u);
}

TEST_F(Picking, TheBackKeyLeavesAGameThatDoesNotWantItButNotThePicker) {
    installPicker(button(0, "loadgame_scripted"));
    open({{"spl", "true"}, {"cox", "0.5"}});
    EXPECT_FALSE(backKeyIsTaken());
    // With cox at 0.5 the picker's white ends at 0.5 * 1024 = 512, so 511 is inside and 513 is
    // not.
    EXPECT_EQ(colorAt({511, 500}), PICKER);
    EXPECT_NE(colorAt({513, 500}), PICKER);

    click({10, 575});
    // Nothing settles after the click, so the splash is still up, and the back key must be able to
    // leave the game even then.
    EXPECT_TRUE(host().showingSplash());
    EXPECT_TRUE(backKeyIsTaken());
    EXPECT_EQ(colorAt({10, 10}), PICKER);

    click({10, 575});
    ASSERT_TRUE(waitFor([this] { return host().apiProxy() != nullptr; }));
    // Leaving the game must put the mode back to ShowAll, as the last line checks.
    stage.setScaleMode(ScaleMode::NoBorder);
    for (const bool wantsIt : {true, false}) {
        // The key is claimed either way: a game that handles it stays, and otherwise the shell
        // returns to the picker.
        apiClass->set("gameHandlesBackButton", wantsIt);
        EXPECT_TRUE(backKeyIsTaken());
        EXPECT_EQ(colorAt({10, 10}), wantsIt ? GAME : PICKER);
    }
    EXPECT_EQ(stage.scaleMode(), ScaleMode::ShowAll);
}

TEST_F(Picking, EscapeInFullScreenLeavesOnlyFullScreenWhileTheDevicesBackKeyLeavesTheGame) {
    installPicker(button(0, "loadgame_scripted"));
    open();
    for (const bool escape : {true, false}) {
        click({10, 575});
        ASSERT_TRUE(waitFor([this] { return host().apiProxy() != nullptr; }));
        takeGameEvents();
        stage.setFullScreen(true);
        // Both keys have the same code, and only the escape flag tells them apart. Escape spends
        // its first press on full screen, and the game hears nothing of it.
        send(KeyEvent{.code = key::BACK, .escape = escape});
        EXPECT_EQ(stage.isFullScreen(), !escape) << escape;
        EXPECT_EQ(colorAt({10, 10}), escape ? GAME : PICKER) << escape;
        if (escape) {
            EXPECT_EQ(takeGameEvents(), Lines{});
            send(KeyEvent{.code = key::BACK, .escape = true}); // Now it is the back key.
            EXPECT_EQ(colorAt({10, 10}), PICKER);
        }
    }
}

TEST_F(Picking, TheNameIsKeptAndTheRevealCodeShowsTheDevicesId) {
    fake<WrapperTools>()->replies["getOrvid"] = "device-7";
    services.settings.set("deviceIdRevealCode", "owl");
    installPicker(
        R"(<text name="txt_playerName" editable="true"/><text name="txt_deviceId" x="200"/>)");
    open();
    // Six backspaces clear even "Player", the longest name met here.
    const auto retype = [this](const std::string& name) {
        click({90, 10});
        key(key::END);
        for (int letter = 0; letter < 6; ++letter)
            key(key::BACKSPACE);
        send(windowEvent::Text{name});
    };

    retype("OWL");
    EXPECT_TRUE(reads("device-7"));
    retype("");
    // Clicking elsewhere ends the edit, as Enter does below. An empty name falls back to Player,
    // and without the code the id is hidden again.
    click(CENTRE);
    EXPECT_TRUE(reads("Welcome Player") && !reads("device-7"));
    retype("Ada");
    key(key::ENTER);
    EXPECT_TRUE(contains(readFile(services.files.storageDirectory() / "sel_name"), "Ada"));

    // The old shell has to go before a new one starts, which then takes the name from storage.
    shell.reset();
    open();
    EXPECT_TRUE(reads("Welcome Ada"));
}

TEST_F(Picking, StoreAndRewardsButtonsDoWhatTheirNamesSay) {
    const auto tools = fake<WrapperTools>();
    install("directLinks.xml",
            R"(<l><amazon><link name="known" uri="https://shop/known"/></amazon></l>)");
    services.settings.set("amazonStoreBase", "https://shop");
    serve("rewardsGamesBase");
    installPicker(button(0, "openapppurchasepage_known") + button(1, "openapppurchasepage_other") +
                  button(2, "showPocketChangeShop") + button(3, "morepocketchangegames_hub"));
    open({{"pcm", "id"}});
    takeStatistics();
    tools->takeCalls();

    // Slot 1 names a link that directLinks.xml lacks and opens nothing, hence the single opened
    // link. In slot 3 the last part of the name, hub, takes the place of the game in the address.
    for (const int slot : {0, 1, 2, 3})
        push(slot);
    ASSERT_EQ(platform.openedLinks.size(), 1u);
    EXPECT_TRUE(platform.openedLinks[0].starts_with("https://shop/known"));
    EXPECT_EQ(takeStatistics().back(), "7:known");
    EXPECT_EQ(std::ranges::count(tools->takeCalls(), "showPocketChangeShop()"), 1);
    EXPECT_EQ(server->requests("/v/2/amazon/hub/").size(), 1u);
}

TEST_F(Picking, BadNamesAreLoggedAndNoneLoadsCodeFromOutsideTheApp) {
    const TemporaryDirectory elsewhere;
    // A copy of a real game, so only its place can be the reason for refusing it.
    copy(appDirectory() / GAME_FILE, elsewhere.path() / "outside.so");
    const Lines incomplete{"content",
                           "content_ad300x250",
                           "btn",
                           "btn_showpage",
                           "btn_loadgame",
                           "btn_moregamescategory",
                           "btn_openapppurchasepage"};
    // The loader adds .so itself, so the names go without it; a game fetched from the server would
    // show up as a request for /game.so.
    std::string children =
        button(0, "loadgame_" + relative(elsewhere.path() / "outside", appDirectory()).string()) +
        button(1, "loadgame_" + server->address("/game"));
    for (const std::string& name : incomplete)
        children += fmt::format(R"(<group name="{}"/>)", name);
    // These names are complete, but the kinds of element do not fit them, and the picker must
    // still open.
    installPicker(children + R"(<text name="page_1"/><group name="txt_playerName"/>)");
    open();
    for (const std::string& name : incomplete)
        EXPECT_TRUE(traced("[log] Error: " + name + " is ")) << name;

    for (const int slot : {0, 1}) {
        push(slot);
        EXPECT_TRUE(takeError("Could not load the game"));
        EXPECT_TRUE(backKeyIsTaken());
    }
    EXPECT_FALSE(apiClass);
    EXPECT_TRUE(server->requests("/game.so").empty());
}

TEST_F(Picking, WithoutAPickerTheStageStaysEmpty) {
    uninstall("picker.dat");
    start({{"mod", "multi"}});
    // The key is pressed with no picker to answer it; its result does not matter, only that
    // nothing appears.
    backKeyIsTaken();
    advance(1000);
    EXPECT_EQ(colorAt(CENTRE), 0x000000u);
}

} // namespace
} // namespace test
