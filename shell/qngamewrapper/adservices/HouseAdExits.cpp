/*
 * Checks that a player can get out of a house ad from each screen within reach. findTrap() renders
 * the screens one by one from the first, and collects where their pressable buttons lead. It then
 * strikes off the screens with a way out until no more go; one that is left is a trap. The
 * pressing test asks the live stage, so a screen must be rendered before its exits are read.
 */
#include "shell/qngamewrapper/adservices/HouseAdExits.h"

#include "runtime/display/Stage.h"
#include "shell/qngamewrapper/adservices/menu/CustomButton.h"

#include <algorithm>
#include <map>
#include <set>

namespace shell {

using namespace runtime;

namespace {

/// Where the buttons of one screen lead.
struct Exits {
    bool closes = false;
    std::set<std::string> screens;
};

/// Tries a grid of points, as the button may be partly covered or off the stage.
bool canBePressed(const CustomButton& button, Stage& stage) {
    // The fractions apply to the visible part of the button, middle first. A part that starts at x
    // = 10 and is 200 wide is tried at 110, 60, 160, 14 and 206, each at five heights.
    constexpr double STEPS[] = {0.5, 0.25, 0.75, 0.02, 0.98};
    const Rect area = button.boundsIn(stage).intersected(Rect::of(stage.size()));
    if (area.empty())
        return false;
    for (const double across : STEPS)
        for (const double down : STEPS)
            if (button.contains(
                    stage.objectAt({area.x + area.width * across, area.y + area.height * down})))
                return true;
    return false;
}

// Works out where the player stands after the whole action. Each showMenu replaces the one before,
// so "showMenu,a;showMenu,b" leads to b alone, and "showMenu,a;closeAd" just closes.
void addExits(Exits& exits, std::string_view action) {
    std::optional<std::string> lastShown;
    for (const std::string& piece : split(action, ';')) {
        if (piece == CLOSE_AD) {
            exits.closes = true;
            return;
        }
        if (const auto parts = split(piece, ','); parts.size() == 2 && parts[0] == SHOW_MENU)
            lastShown = parts[1];
    }
    if (lastShown)
        exits.screens.insert(*lastShown);
}

Exits exitsOf(const MenuScreen& screen) {
    Exits exits;
    for (const std::shared_ptr<MenuItem>& item : screen.items())
        if (const auto* button = dynamic_cast<const CustomButton*>(item->drawnItem()))
            if (canBePressed(*button, *screen.stage()))
                addExits(exits, button->action());
    return exits;
}

} // namespace

std::optional<std::string> findTrap(MenuScreenManager& menus) {
    std::map<std::string, Exits> reachable;
    for (std::vector<std::string> waiting{std::string(FIRST_SCREEN)}; !waiting.empty();) {
        const std::string id = std::move(waiting.back());
        waiting.pop_back();
        // A screen can be queued more than once, and screens may lead back to each other; this
        // check ends such loops.
        if (reachable.contains(id))
            continue;
        menus.renderMenu(id);
        const Exits& exits = reachable[id] = exitsOf(*menus.currentScreen());
        waiting.insert(waiting.end(), exits.screens.begin(), exits.screens.end());
    }

    // Strike off each screen that closes, or leads to one that has been struck off.
    const auto isStruckOff = [&](const std::string& id) { return !reachable.contains(id); };
    const auto hasWayOut = [&](const auto& screen) {
        return screen.second.closes || std::ranges::any_of(screen.second.screens, isStruckOff);
    };
    // Repeated because striking off one screen can free others that were already passed over. If
    // root leads to a and b, a closes and b leads only to itself, then a and root go and b
    // remains.
    while (std::erase_if(reachable, hasWayOut) > 0) {
    }
    return reachable.empty() ? std::nullopt : std::optional(reachable.begin()->first);
}

} // namespace shell
