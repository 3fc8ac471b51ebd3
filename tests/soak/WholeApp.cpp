/*
 * Plays the shipped game inside the real shell by looking at what a click on the stage would
 * reach, clicking it by name or at random, and checking what came of it. The routes lean on
 * uncoverGame, which lets loads end and closes whatever lies over the middle of the stage until
 * the game is on top again. reachMainMenu leads to the main menu, from which playALittle, win and
 * visitShellViews set out. The loops are bounded, and a step that fails in require throws, so
 * callers need not check results.
 */
#include "tests/soak/WholeApp.h"

#include "runtime/display/BitmapView.h"
#include "runtime/display/PictureView.h"
#include "shell/bridges/giftiz/Giftiz.h"
#include "shell/bridges/gramble/Gramble.h"
#include "tests/support/Samples.h"
#include "tests/support/Walk.h"

#include <algorithm>

namespace test {

using namespace runtime;

namespace {

constexpr Point CENTRE{512, 300};
// Spans x from 112 to 912. Half its width, 400, is where differences tells a patch from a whole
// picture.
constexpr Rect BOTH_PICTURES{112, 0, 800, 520};
// With a wait of 800 ms in each try, uncoverGame gives up after some 80 seconds of the app's
// clock.
constexpr int MOST_TRIES = 100;
// Ends win even if finds never lead to another screen.
constexpr int MOST_FINDS = 100;
/// Longer than any change of screen.
constexpr Milliseconds A_MOMENT = 800;

constexpr auto WEB_PAGE = R"(<body style="margin:0"><h1>More tales</h1>
    <a href="https://shop/tale" style="display:block;height:200px"><img src="/advert.png"></a>
    <a href="wrapper://close/" style="display:block;height:900px">Close</a>)";

// Tests the object itself first and then its ancestors. A null object, or the end of the parents,
// gives false.
bool isInside(const DisplayObject* object, const std::function<bool(const DisplayObject&)>& what) {
    return object && (what(*object) || isInside(object->parent(), what));
}

/// Its own, or that of the item to which it belongs.
std::string nameOf(const DisplayObject& object) {
    return object.name.empty() && object.parent() ? nameOf(*object.parent()) : object.name;
}

/// The same for two views of one picture; null for what shows none.
const void* shownBy(const DisplayObject* object) {
    // Goes by the identity of the picture, not by its pixels, so two equal images loaded apart
    // count as different.
    if (const auto* view = dynamic_cast<const PictureView*>(object))
        return view->picture().get();
    const auto* view = dynamic_cast<const BitmapView*>(object);
    return view ? view->bitmap.get().get() : nullptr;
}

void require(bool done, std::string_view failure) {
    if (!done)
        throw std::runtime_error(std::string(failure));
}

} // namespace

WholeApp::WholeApp(const Application::Options& options) : ShellApp(options) {
    // Throws if the module's name is taken already, so appDirectory() has to be another directory
    // than the one in the options.
    create_symlink(options.appDirectory / SHIPPED_GAME, appDirectory() / SHIPPED_GAME);
    services.settings.set("gameModule", std::string(SHIPPED_GAME));
}

void WholeApp::goOnline() {
    for (const std::string_view service : SERVICES)
        serve(service);
    // A full address, as the replies below quote it inside their own text.
    const std::string picture = server->address("/advert.png");
    server->serve("/advert.png",
                  {.body = pngOf({300, 250}, {0xC04040}), .contentType = "image/png"});
    server->serve("/api/network", {R"({"network": "all"})"});
    // In the format string a doubled brace stands for a single one, so the reply is a JSON object
    // with a link and an image.
    server->serve("/fullscreen_ad0",
                  {fmt::format(R"({{"link": "https://shop/a", "image": "{}"}})", picture)});
    server->serve("/selector/ads/", {fmt::format(R"(<adverts>
        <advert id="a" imageUrl="{0}" link="https://shop/a"/>
        <advert id="b" imageUrl="{0}" link="nookdetails://1"/></adverts>)",
                                                 picture)});
    server->serve(
        "/files/generic/asset-bundles/houseAd.dat",
        {.body = readFile(VELLUMERE_APP_DIR "/ads/houseAd.dat"), .contentType = "application/zip"});
    server->serveTheRest({.body = WEB_PAGE, .contentType = "text/html"});
}

void WholeApp::installPartners() {
    partners = {fake<shell::Giftiz>(), fake<shell::Gramble>(), fake<shell::WrapperTools>()};
    // The front one is the Giftiz fake, by the order of the list above. The state is drawn anew
    // for each call, so the button may change in the course of a run.
    partners.front()->replies["buttonState"] = Callback([this](const List&) {
        return Value(dice.oneOf(std::array{"ButtonNaked", "ButtonBadge", "ButtonWarning"}));
    });
}

std::vector<Player::Button> WholeApp::buttonsInReach() {
    std::vector<Player::Button> found;
    walk(stage, [&](const DisplayObject& object) {
        if (!object.handCursor)
            return true;
        const Point centre = object.boundsIn(stage).center();
        // What lies on top at the centre must be the button or something within it. A button
        // covered there is left out even if its edge still shows.
        if (isInside(&stage.objectAt(centre), [&](auto& each) { return &each == &object; }))
            found.push_back({nameOf(object), centre});
        return false;
    });
    return found;
}

std::vector<Rect> WholeApp::differences() const {
    std::vector<const DisplayObject*> views;
    walk(stage, [&](const DisplayObject& object) {
        if (object.alpha > 0 && shownBy(&object))
            views.push_back(&object);
        // The cross-hair and the effects take no pointer.
        const auto* sprite = dynamic_cast<const Sprite*>(&object);
        return sprite && (sprite->mouseEnabled || sprite->mouseChildren);
    });

    // A picture in both halves is shown by two views and drops out; a patch on one side is shown
    // by one and stays. A lone view 60 wide with its centre at 300, 200 is a difference, but one
    // 400 wide is not.
    std::vector<Rect> found;
    for (const DisplayObject* view : views)
        if (std::ranges::count(views, shownBy(view), shownBy) == 1)
            if (const Rect area = view->boundsIn(stage);
                BOTH_PICTURES.contains(area.center()) && area.width < BOTH_PICTURES.width / 2)
                found.push_back(area);
    return found;
}

void WholeApp::reachMainMenu() {
    // An earlier step may have left the window minimised, resized or without focus, so these are
    // put right before anything is looked for.
    platform.window().minimised = false;
    platform.window().density = 1;
    resizeWindow(Windows::STAGE_SIZE);
    setFocus(true);
    for (int tries = 0; tries < MOST_TRIES; ++tries) {
        uncoverGame();
        // Any of these buttons means that this is not the main menu yet. A press may open the next
        // screen, so the search starts over from uncoverGame.
        if (pressAnyOf({"mainMenu", "back", "options"}))
            continue;
        // The main menu is the root screen with buttons but none of those above. While it has no
        // buttons yet, the loop waits and looks again.
        if (player.screen() == "survival")
            pressAnyOf({"quit"});
        else if (player.screen() == "root" && !player.buttons().empty())
            return;
        player.wait(A_MOMENT);
    }
    require(false, "There is no way to the main menu from \"" + player.screen() + '"');
}

void WholeApp::playALittle() {
    startGame();
    const std::size_t before = differences().size();
    // The find must take away exactly one: with 5 differences before, 4 must be left. The second
    // count relies on && running findOne first.
    require(player.findOne() && differences().size() + 1 == before, "A find does not count");
}

void WholeApp::win() {
    startGame();
    // Otherwise the trace of an earlier win would pass for this one.
    traces.clear();
    for (int finds = 0; finds < MOST_FINDS && player.screen() == "interface"; ++finds) {
        require(player.findOne(), "The pictures are alike");
        // Clears the way for the next find, and lets loads end before the screen is looked at
        // again.
        uncoverGame();
    }
    require(player.screen() == "won" && traced("natural win"), "The game cannot be won");
}

void WholeApp::visitShellViews() {
    for (const std::string_view view :
         {"showMorePocketChangeGames", "showRewardScreen", "showShopScreen", "showAdvertisement"}) {
        host().apiProxy()->apiClass->get("wrapperAPI").asObject()->call(view, {});
        settle();
        // settle leaves the clock where it is, so a frame has to pass as well before the view is
        // closed.
        frames();
        uncoverGame();
    }
    player.press("moreGames");
    uncoverGame();
}

void WholeApp::forget() {
    // The errors are kept, so that one noted earlier can still be found at the end.
    traces.clear();
    soundsPlayed.clear();
    platform.speakers.heard.clear();
    platform.openedLinks.clear();
    for (const auto& partner : partners)
        partner->calls.clear();
}

bool WholeApp::isGameInReach() {
    return isInside(&stage.objectAt(CENTRE), [](const DisplayObject& each) {
        return dynamic_cast<const CodeModuleLoader*>(&each) != nullptr;
    });
}

void WholeApp::uncoverGame() {
    settle();
    for (int tries = 0; !isGameInReach(); ++tries) {
        require(tries < MOST_TRIES && !hasExited(), "The game stays out of reach");
        // The known ways out come first. Failing those, a button at random is clicked, which in
        // time gets past an overlay that has no case here; with no button in reach, time just
        // passes.
        if (controller().showingMoreGames())
            key(key::BACK);
        else if (!pressAnyOf({"btn_loadgame_vellumere", "btn_showpage_1"}))
            if (const auto buttons = buttonsInReach(); !buttons.empty())
                click(dice.oneOf(buttons).centre);
        player.wait(A_MOMENT);
        settle();
    }
}

void WholeApp::startGame() {
    for (const std::string_view button : {"play", "medium"}) {
        player.press(button);
        uncoverGame();
    }
    // The change of screen must be over before a caller counts differences.
    player.wait(A_MOMENT);
}

bool WholeApp::pressAnyOf(std::initializer_list<std::string_view> names) {
    const std::vector<Player::Button> buttons = buttonsInReach();
    // The order on the stage decides, not the order of the names: the first button that bears any
    // of them is clicked.
    const auto button = std::ranges::find_first_of(buttons, names, {}, &Player::Button::name);
    if (button != buttons.end())
        click(button->centre);
    return button != buttons.end();
}

} // namespace test
