/*
 * Replaces the screen on show with one built from the named menu, and publishes that menu's
 * transition in the game variables. The old screen's exit actions run before the new one is made,
 * and either may call `renderMenu` again, so `screen` and `shown` are read afresh after such
 * steps. A manager that prepares next menus also follows the "showMenu" pieces of button actions,
 * to have thumbnails and large pictures ready before the click.
 */
#include "game/menu/MenuScreenManager.h"

#include "game/core/Engine.h"
#include "game/menu/pictures/ThumbCutter.h"

#include <algorithm>
#include <cmath>

namespace game {

using namespace runtime;

namespace {

/// How often in a row exit actions may answer a change of menu by showing another.
constexpr int MAX_DETOURS = 8;

} // namespace

MenuScreenManager::MenuScreenManager(Engine& engine)
    : engine(engine), prefix(engine.state.text("menuAppend")) {
    visible = false;
}

void MenuScreenManager::renderMenu(std::string_view menuName, bool /*skipTransition*/,
                                   bool skipAudio) {
    const auto self = shared_from_this(); // The menu's actions may make the owner drop it.

    // Looked up first: the name may be a view of the variable that is about to change.
    const Xml menu = findMenu(menuName);
    engine.stats.customMetric(menuName, "menuScreens");
    engine.state.set("currentMenuName", menuName);
    // Reached only if the root menu is missing too. The metric and `currentMenuName` have been
    // recorded by then, while the screen on show stays untouched.
    if (!menu)
        return;

    publishTransition(menu);
    if (menu.has("menuAudio") && !skipAudio)
        engine.actions.doAction("playMenuAudio," + menu.attribute("menuAudio"));
    visible = true;
    alpha = 1;

    // A menu that an exit action shows has to make way in its turn.
    for (int detours = 0; screen && screen->isActive() && detours <= MAX_DETOURS; ++detours)
        screen->dispose();
    // An exit action that shows a menu has replaced `screen` inside the loop, so this removes the
    // latest one; each earlier one was removed by the nested call.
    if (screen)
        screen->removeFromParent();

    if (preparesNextMenus)
        engine.prepared.setForesight(
            [manager = weak_from_this()](const DisplayObject& button, std::string_view action) {
                // The callback holds the manager weakly, so that it does not keep it alive, and
                // offers no pictures once it is gone.
                const auto self = std::static_pointer_cast<MenuScreenManager>(manager.lock());
                return self ? self->picturesOpenedBy(button, action) : std::vector<PicturePtr>{};
            });
    // Stored only after the exit actions, as a nested call puts its own menu here. From this point
    // `shown` and `screen` belong together.
    shown = menu;
    screen = std::make_shared<MenuScreen>(engine, menu);
    addChildAt(screen, 0);
    screen->renderMenu();
    // An action may have put another screen here or disposed this one, so the test is of whichever
    // is current now.
    if (preparesNextMenus && screen->isActive())
        prepareThumbnails();
}

void MenuScreenManager::hide() {
    // Hidden before the exit actions run: if one of them shows a menu, `renderMenu` makes the
    // manager visible again and that stands.
    visible = false;
    if (screen)
        screen->dispose();
    if (preparesNextMenus)
        engine.prepared.letGoOfMade();
}

void MenuScreenManager::prepareThumbnails() {
    std::size_t thumbnails = ThumbCutter::prepareMenu(engine, shown);
    // Those one click away are cut once the pointer is on the button that opens them.
    for (const Xml& item : shown.children("item"))
        for (const Xml& next : menusOpenedBy(item.attribute("action")))
            thumbnails += ThumbCutter::countIn(engine, next);
    // While any selector is this near, the player is among the menus of scenes: all stay.
    if (thumbnails == 0)
        engine.prepared.letGoOfMade();
}

void MenuScreenManager::update() {
    if (screen)
        screen->update();
}

bool MenuScreenManager::showsScenePictures(const Xml& menu) {
    constexpr std::string_view KINDS[] = {"sceneSelector", "hoSceneSelector", "gallerySelector",
                                          "sceneViewer"};
    return std::ranges::any_of(menu.children("item"), [&](const Xml& item) {
        return std::ranges::find(KINDS, item.attribute("type")) != std::end(KINDS);
    });
}

PicturePtr MenuScreenManager::viewedPicture(const Xml& viewer) const {
    const double scene = engine.utility.calculateValue(viewer.attribute("id"));
    const Asset images = engine.assets.get("images");
    // The scene must be a whole number within the list, and is checked before the cast, which is
    // undefined for values out of range. With 5 images, 4 passes, while 5, 2.5, -1 and a NaN give
    // no picture.
    if (!(scene >= 0 && scene < static_cast<double>(images.size()) && scene == std::floor(scene)))
        return nullptr;
    return images[static_cast<std::size_t>(scene)].picture();
}

std::vector<Xml> MenuScreenManager::menusOpenedBy(std::string_view action) const {
    constexpr std::string_view SHOW = "showMenu,";
    std::vector<Xml> menus;
    for (const std::string_view piece : split(action, ';'))
        if (piece.starts_with(SHOW)) {
            // With the prefix "m_", the action "showMenu,shop,true" leaves "shop,true" and then
            // "shop", and the menu "m_shop" is looked up. A name without a menu is skipped; there
            // is no fallback to the root as in `findMenu`.
            const std::string name = split(piece.substr(SHOW.size()), ',').front();
            if (Xml next = engine.data.xml().child("menu", "id", prefix + name))
                menus.push_back(std::move(next));
        }
    return menus;
}

std::vector<PicturePtr> MenuScreenManager::picturesOpenedBy(const DisplayObject& button,
                                                            std::string_view action) const {
    std::vector<PicturePtr> pictures;
    const auto keep = [&](const PicturePtr& picture) {
        if (picture && std::ranges::find(pictures, picture) == pictures.end())
            pictures.push_back(picture);
    };

    const DisplayObject* above = &button;
    while (above && above != screen.get())
        above = above->parent();
    // Before the first menu the walk ends in null, so `above` has to be tested before `screen` is
    // used.
    if (!above || !screen->isActive())
        return pictures; // A button of another screen, or of one that has gone.

    for (const Xml& next : menusOpenedBy(action)) {
        if (next == shown || !showsScenePictures(next))
            continue;
        ThumbCutter::prepareMenu(engine, next);
        for (const Xml& item : next.children("item")) {
            if (item.attribute("medium") == "bitmap")
                keep(engine.assets.get(engine.utility.replaceText(item.attribute("id"))).picture());
            // A viewer without a `mode` counts as showing the original image; for other modes no
            // picture is offered.
            if (item.attribute("type") == "sceneViewer" &&
                item.attribute("mode", "originalImage") == "originalImage")
                keep(viewedPicture(item));
        }
    }
    return pictures;
}

// For "shop" and the prefix "m_" this tries the ids "m_shop" and "m_root", then the label
// "m_root". The result may still be empty, which the caller has to test.
Xml MenuScreenManager::findMenu(std::string_view menuName) const {
    const Xml& document = engine.data.xml();
    if (Xml menu = document.child("menu", "id", prefix + std::string(menuName)))
        return menu;
    if (Xml root = document.child("menu", "id", prefix + "root"))
        return root;
    return document.child("menu", "label", prefix + "root");
}

void MenuScreenManager::publishTransition(const Xml& menu) {
    GameState& state = engine.state;
    // Both flags are stored every time, also as false, or the previous menu's transition would
    // apply to this one. The old name and time may remain in their variables while the flags are
    // false.
    state.set("useCustomTransition", menu.has("transition"));
    if (menu.has("transition"))
        state.set("transitionToUse", menu.attribute("transition"));
    state.set("useCustomTransitionTime", menu.has("transitionTime"));
    if (menu.has("transitionTime"))
        state.set("customTransitionTime", menu.number("transitionTime"));
}

} // namespace game
