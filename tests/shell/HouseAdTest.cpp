/*
 * Builds ad bundles in memory, serves them from a loopback server and checks by pixels and log
 * lines whether the ad is shown or passes its turn. A bundle is an archive with an index, a blue
 * picture and a document of menus, put together by the small functions at the top. Each bundle
 * gets a fresh shell, since the ad is fetched after the start. The last three tests use the menu,
 * font and action classes directly.
 */
#include "shell/assets/ActionManager.h"
#include "shell/assets/AssetLibrary.h"
#include "shell/qngamewrapper/adservices/menu/MenuScreenManager.h"
#include "tests/shell/ShellApp.h"
#include "tests/support/Colors.h"
#include "tests/support/Samples.h"

namespace test {
namespace {

using namespace runtime;
using namespace shell;

constexpr std::uint32_t GAME = ShellApp::GAME_COLOR;
const std::string BUNDLE_PATH = "/files/generic/asset-bundles/houseAd.dat";

// The picture is 100 by 100, which is therefore the size of each button that draws it.
std::string bundleOf(const std::string& document) {
    return archiveOf({{"index.xml", R"(<module><assets><data name="data.xml" src="data.xml"/>
                           <picture name="blue" src="blue.png"/></assets></module>)"},
                      {"blue.png", pngOf({100, 100}, {0x0000FF})},
                      {"data.xml", document}});
}

// The canvas of 1000 by 500 bounds where a button can be reached. The half transparent red behind
// it tints the stage's corner, so that pixel tells whether the ad is up.
std::string documentOf(const std::string& menus) {
    return R"(<ad><config width="1000" height="500" backgroundColor="0xff0000"
              backgroundAlpha="0.5"/>)" +
           menus + "</ad>";
}

std::string menu(std::string_view id, const std::string& items) {
    return fmt::format(R"(<menu id="{}">{}</menu>)", id, items);
}

std::string button(std::string_view action, std::string_view attributes = {}) {
    return fmt::format(R"(<item type="button" medium="bitmap" source="blue" action="{}" {}/>)",
                       action, attributes);
}

// The fixture is itself the app, so tests use its members without a prefix.
class HouseAd : public testing::Test, public ShellApp {
protected:
    void playWith(const std::string& bundle) {
        // The old shell has to go first, because several tests call this in a loop and each bundle
        // needs a new start.
        shell.reset();
        serve("updateServerBase").serve(BUNDLE_PATH, {bundle});
        play({{"ctx", "amazon"}, {"hou", ""}});
        // Cleared after the start, so that a line found later was written by the advert call.
        traces.clear();
    }

    // Both signs are needed: the log says that no provider took the request, and the corner shows
    // the game untouched.
    bool passesItsTurn() {
        call("showAdvertisement");
        return traced("no more backup ad providers.") && colorAt({5, 5}) == GAME;
    }
};

TEST_F(HouseAd, TheExampleBundleShowsSwitchesScreenOpensItsLinkAndCloses) {
    // Its 640 by 404 become 792 by 500, at (116, 50).
    const auto at = [](double x, double y) { return Point{116, 50} + Point{x, y} * (500.0 / 404); };
    // Compares whole screens by their encoded picture, so the pointer has to be in the same place
    // each time.
    const auto looks = [this] { return pngOf(*screenshot()); };
    playWith(readFile(appDirectory() / "ads/houseAd.dat"));
    EXPECT_EQ(colorAt({5, 5}), GAME);

    call("showAdvertisement");
    // A second request and a click on the background while the ad is up must neither close it nor
    // reach the game.
    call("showAdvertisement");
    click({5, 5});
    EXPECT_TRUE(isNear(colorAt({5, 5}), 0x10402D));
    EXPECT_EQ(takeGameEvents(), Lines{});
    const std::string root = looks();

    click(at(416, 314));
    // Moves the pointer off the buttons, so that a rollover is not mistaken for the new screen.
    moveTo({5, 5});
    EXPECT_TRUE(looks() != root);
    // The press is away from the button and only the release is on it, which is enough to close
    // the ad.
    press({5, 5});
    release(at(528, 314));
    EXPECT_EQ(colorAt({5, 5}), GAME);

    moveTo({5, 5});
    call("showAdvertisement");
    // The ad was closed on another screen, yet it opens at its root again.
    EXPECT_TRUE(looks() == root);
    click(at(472, 253));
    EXPECT_EQ(platform.openedLinks, Lines{"https://quendra.example/tales"});
    EXPECT_EQ(colorAt({5, 5}), GAME);
    EXPECT_EQ(takeGameEvents(), Lines{});
}

// Five sixths of the height of 600 are 500, so the scale is 500 / 600 and the width 666.7.
// Centred, the ad reaches from 178.7 to 845.3 across and from 50 to 550 down; the points lie just
// inside and just outside. With no background colour given, the game shows around it.
TEST_F(HouseAd, FillsFiveSixthsOfTheStage) {
    playWith(bundleOf(R"(<ad><config width="800" height="600"/><menu id="root"><item type="button"
        medium="rectFilled" width="800" height="600" color="0xff0000" action="closeAd"/></menu></ad>)"));
    call("showAdvertisement");
    for (const Point inside : {Point{179, 50}, {844, 549}})
        EXPECT_EQ(colorAt(inside), 0xFF0000u);
    for (const Point outside : {Point{177, 50}, {179, 49}, {846, 549}, {844, 550}})
        EXPECT_EQ(colorAt(outside), GAME);
}

TEST_F(HouseAd, PassesItsTurnWhileItIsNotReadyOrCannotBeLaidOut) {
    const std::string root = menu("root", button("closeAd"));
    // In turn: no data, no assets, a document that does not parse, no config, a width that is no
    // number, and a document that only its 100,000 spaces make too long.
    for (const std::string& bundle :
         {std::string(), archiveOf({{"index.xml", "<module/>"}}), bundleOf("<ad"),
          bundleOf("<ad>" + root + "</ad>"),
          bundleOf(R"(<ad><config width="wide" height="500"/>)" + root + "</ad>"),
          bundleOf(documentOf(root + std::string(100'000, ' ')))}) {
        playWith(bundle);
        EXPECT_TRUE(passesItsTurn());
    }

    shell.reset();
    server->serve(BUNDLE_PATH, {bundleOf(documentOf(root))});
    start({{"ctx", "amazon"}, {"hou", ""}});
    traces.clear();
    // Asked for before the app has settled, so the bundle has not arrived. The host is called
    // directly because no game is there yet.
    host().adverts.showAdvertisement("");
    EXPECT_TRUE(traced("no more backup ad providers."));
}

TEST_F(HouseAd, IsNeverShownIfItCouldTrapThePlayer) {
    // Placed at x 200 so that another button, which covers 0 to 100, does not overlap it.
    const std::string close = button("closeAd", R"(x="200")");
    // Left open, so that each case can add its own attributes and close the tag.
    const std::string cover = R"(<item type="static" medium="rect" width="999" height="99")";
    // The player must be able to close the ad from each menu that can be reached. A close button
    // does not count if it takes an argument, is hidden or disabled, lies beyond the canvas, or is
    // covered: 99 scaled by 2 is 198 high, over a button of 100. An item that ignores the mouse
    // covers nothing. A menu without a close button is fine if it leads back to one that has it,
    // and closing may be one step among several.
    for (const auto& [menus, traps] : std::initializer_list<std::pair<std::string, bool>>{
             {menu("first", close), true},
             {menu("root", button("closeAd,now")), true},
             {menu("root", button("closeAd", R"(visible="false")")), true},
             {menu("root", button("closeAd", R"(mouseEnabled="false")")), true},
             {menu("root", button("closeAd", R"(x="2000")")), true},
             {menu("root", close + cover + R"( scaleY="2"/>)"), true},
             {menu("root", close + button("showMenu,missing")), true},
             {menu("root", close + button("showMenu,b")) + menu("b", button("showMenu,b")), true},
             {menu("root", close + cover + R"( mouseEnabled="false"/>)"), false},
             {menu("root", close + button("showMenu,b")) + menu("b", button("showMenu,root")),
              false},
             {menu("root", button("showMenu,b")) + menu("b", button("showMenu,c;closeAd;;")),
              false}}) {
        playWith(bundleOf(documentOf(menus)));
        EXPECT_EQ(passesItsTurn(), traps) << menus;
    }
}

// The page fills the overlay while the bundle loads. A check that counted it as a cover would
// reject the ad for good, but the ad has to show once the page is gone.
TEST_F(HouseAd, AWebViewThatIsUpWhenItArrivesDoesNotCountAsCoveringItsButtons) {
    const SpritePtr page = stage.overlay().add<Sprite>();
    page->graphics.drawRect(Rect::of(stage.size()), WHITE);
    playWith(bundleOf(documentOf(menu("root", button("closeAd")))));
    EXPECT_EQ(colorAt({5, 5}), 0xFFFFFFu);

    page->removeFromParent();
    EXPECT_FALSE(passesItsTurn());
}

TEST_F(HouseAd, ItemsDrawAsTheyAreDescribedAndButtonsAnswerThePointer) {
    start();
    AssetLibrary assets(shellServices().env, shellServices().fileStorage);
    ActionManager actions(diagnostics);
    const auto menus = stage.add<MenuScreenManager>(MenuResources{assets, actions, services.fonts},
                                                    Xml::parse(R"(<ad><menu id="root">
        <item type="static" medium="rectFilled" width="50" height="50" scaleX="2" color="0xff0000"/>
        <item type="static" medium="rectFilled" width="50" height="50" color="0x0000ff" alpha="0.5"/>
        <item type="other" medium="rectFilled" width="50" height="50"/>
        <item type="static" medium="bitmap" source="missing"/>
        <item type="button" medium="text" text="a\nb" font="Arial" y="100" width="80" height="60">
          <filter type="dropShadow" distance="4" inner="true"><rollover distance="8"/></filter>
          <filter type="glow"/>
        </item></menu></ad>)"));
    menus->renderMenu("root");
    // Blue at half strength over red gives 0x800080. At x 75 only the red is left, since it is
    // scaled to 100 wide and the blue ends at 50. The item of another type and the one without a
    // picture must not disturb the rest.
    EXPECT_TRUE(isNear(colorAt({25, 25}), 0x800080));
    EXPECT_EQ(colorAt({75, 25}), 0xFF0000u);

    const MenuItemBase& button = *menus->currentScreen()->items().back()->drawnItem();
    const auto& text = dynamic_cast<const TextField&>(*button.children().at(0));
    // The document holds a backslash and an n, which are turned into a line break.
    EXPECT_EQ(text.text(), "a\nb");
    // The font that the item names is not the one used.
    EXPECT_EQ(text.format(), (TextFormat{.font = "Cooper Black", .size = 10}));
    EXPECT_EQ(text.y, (60 - text.textHeight()) / 2 - 1);
    // The button is 80 wide and 60 high from y 100, so x 40 is over it and x 90 beside it. The
    // rollover changes the shadow's distance from 4 to 8 and back. Only the shadow is kept as a
    // filter; the glow is left out.
    for (const auto& [x, color, distance] : {std::tuple{40.0, 0xFF0000u, 8}, {90, 0, 4}}) {
        moveTo({x, 130});
        EXPECT_EQ(text.format().color, color);
        ASSERT_EQ(button.filters.size(), 1u);
        EXPECT_EQ(std::get<DropShadow>(button.filters[0]).distance, distance);
    }
    // The stage outlives this test, but the assets and actions that the menus were given do not.
    menus->removeFromParent();
}

TEST_F(HouseAd, AMarkerAddsTheFontThatIsNamedAfterIt) {
    // The app starts without this font, so that only the bundle can bring it.
    const std::string font = readFile(appDirectory() / "fonts/Z003-MediumItalic.otf");
    const TemporaryDirectory bare;
    // One plain font is enough to start with.
    bare.write("fonts/plain.ttf", readFile(appDirectory() / "fonts/LiberationSans-Regular.ttf"));
    Fonts fonts(bare.path() / "fonts");
    // The same services as the app's, apart from the fonts.
    Services withoutTheFont{services.windows,  stage,           fonts,
                            services.audio,    services.http,   services.loaders,
                            services.files,    services.stores, services.extensions,
                            services.settings, services.system};
    Environment env(scope, withoutTheFont, stage);
    const FileStorage files(services.files);
    AssetLibrary assets(env, files);

    for (const auto& [marker, added] :
         {std::pair{"other.fontdef", false}, {"title.fontdef", true}}) {
        install("bundle.dat",
                archiveOf({{"font", font},
                           {"index.xml", fmt::format(R"(<module><assets><marker name="{}"/>
            <font name="title.dat" src="font"/></assets></module>)",
                                                     marker)}}));
        assets.loadAssetBundle("bundle.dat", [] {});
        settle();
        // The family is found under its own name only if the font was added, which needs a marker
        // and a font that share the name before the dot.
        EXPECT_EQ(fonts.familyFor("Z003") == "Z003", added);
    }
    // The list grows with each bundle and keeps duplicates, so title.dat stands in it twice.
    EXPECT_EQ(assets.getAssetList(),
              (Lines{"other.fontdef", "title.dat", "title.fontdef", "title.dat"}));
}

// A piece reaches a handler if its name and its number of arguments both fit. Of the first text
// only "say, a" does, and both handlers hear it with its space kept; the rest is dropped, as there
// is no default yet.
TEST(HouseAdActions, EachPieceGoesToTheHandlersThatItFitsOrToTheDefault) {
    Diagnostics diagnostics;
    ActionManager actions(diagnostics);
    Lines heard;
    const auto hear = [&](ActionManager::Arguments arguments) { heard.push_back(arguments[0]); };
    Handle first = actions.registerAction("say", 1, hear);
    const Handle second = actions.registerAction("say", 1, hear);
    actions.doAction("say, a;say;say,b,c;other,d");
    EXPECT_EQ(std::exchange(heard, {}), (Lines{" a", " a"}));

    first.cancel();
    const Handle fallback = actions.registerAction(ActionManager::DEFAULT, 1, hear);
    actions.doAction("say,{a};other,d;");
    // The default gets the whole piece as one argument, so "other,d" is not split. The semicolon
    // at the end makes one more piece, which is empty and goes to the default too.
    EXPECT_EQ(heard, (Lines{"{a}", "other,d", ""}));
}

} // namespace
} // namespace test
