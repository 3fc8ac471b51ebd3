#pragma once

#include "runtime/base/Xml.h"
#include "runtime/display/Sprite.h"

namespace game {

class Engine;
class MenuItem;
class TimerItem;

/// One screen, built from any element that has `item` children: a menu, or a scene for the menu
/// inside it. It must be owned by a shared_ptr, as its own actions may make its owner drop it.
class MenuScreen : public runtime::Sprite {
public:
    /// Without an element the screen stays empty.
    MenuScreen(Engine& engine, runtime::Xml element);
    ~MenuScreen() override;

    /// From the start of `renderMenu` until `dispose`.
    bool isActive() const { return active; }

    /// Builds the items, runs the load action, starts the timers and runs the enter actions.
    void renderMenu();
    /// Runs the exit actions and stops the timers and the items, once. The screen stays where it
    /// is until its owner removes it.
    void dispose();
    /// Builds every item anew that is not a bitmap.
    void update();

    /// Offers a click, in the screen's coordinates, to every item. True if any took it.
    bool registerClick(double clickX, double clickY);

private:
    /// Unless the screen is disposed, which any action may do.
    void run(const std::string& action);

    Engine& engine;
    runtime::Xml element;
    std::vector<std::shared_ptr<MenuItem>> items;
    std::vector<std::unique_ptr<TimerItem>> timers;
    bool active = false;
};

} // namespace game
