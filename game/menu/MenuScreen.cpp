/*
 * Runs the life of one screen: it builds the items, runs the actions and timers, and takes
 * everything down again. Any action may dispose the screen or drop its last owner, so the methods
 * hold a reference to it, check `active` after each risky step, and loop over copies.
 */
#include "game/menu/MenuScreen.h"

#include "game/core/Engine.h"
#include "game/menu/MenuItem.h"
#include "game/menu/TimerItem.h"

namespace game {

using namespace runtime;

MenuScreen::MenuScreen(Engine& engine, Xml element) : engine(engine), element(std::move(element)) {
    name = this->element.attribute("id");
}

MenuScreen::~MenuScreen() = default;

void MenuScreen::renderMenu() {
    const auto self = shared_from_this();
    // Set before the first item is built, as `dispose` ignores an inactive screen and an action
    // could not stop the build.
    active = true;

    for (const Xml& description : element.children("item")) {
        const auto item = std::make_shared<MenuItem>(engine, description);
        if (!active) { // Even building an item can run an action.
            // Not yet in `items`, so the screen's own `dispose` could not reach it.
            item->dispose();
            return;
        }
        items.push_back(item);
        addChild(item);
    }

    if (element.has("onLoadAction"))
        run(element.attribute("onLoadAction"));
    if (!active)
        return;
    for (const Xml& timer : element.children("timer"))
        timers.push_back(std::make_unique<TimerItem>(engine, timer));
    for (const Xml& enter : element.children("enterAction"))
        run(enter.attribute("action"));
}

void MenuScreen::dispose() {
    if (!active)
        return;
    const auto self = shared_from_this();
    // Cleared first, so that an exit action that disposes the screen again returns at once.
    active = false;

    // Before the exit actions, so that no timer outlives one that fails.
    for (; !timers.empty(); timers.pop_back())
        timers.back()->destroy();
    // Called directly, because `run` refuses once the screen is inactive.
    for (const Xml& exit : element.children("exitAction"))
        engine.actions.doAction(exit.attribute("action"));
    for (; !items.empty(); items.pop_back())
        items.back()->dispose();
}

void MenuScreen::update() {
    const auto self = shared_from_this();
    for (const auto& item : std::vector(items)) {
        if (active && item->data().attribute("medium") != "bitmap")
            item->createItem();
        // Rebuilding may have disposed the screen, and the item just made would otherwise go on
        // running.
        if (!active)
            item->dispose();
    }
}

bool MenuScreen::registerClick(double clickX, double clickY) {
    bool taken = false;
    // A copy: the click may dispose the screen, or destroy it.
    for (const auto& item : std::vector(items))
        taken |= item->registerClick(clickX, clickY);
    return taken;
}

void MenuScreen::run(const std::string& action) {
    if (active)
        engine.actions.doAction(action);
}

} // namespace game
