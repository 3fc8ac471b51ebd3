#pragma once

#include "shell/qngamewrapper/adservices/menu/MenuScreenManager.h"

// How a player gets from screen to screen of a house ad, and out of it.
namespace shell {

constexpr std::string_view FIRST_SCREEN = "root";
constexpr std::string_view SHOW_MENU = "showMenu";
constexpr std::string_view CLOSE_AD = "closeAd";

/// The id of a screen that the player can reach from the first and then never leave the advert
/// from. It shows every screen in turn, and counts only the buttons that the pointer can really
/// get at, so the menus must be on top of the stage.
std::optional<std::string> findTrap(MenuScreenManager& menus);

} // namespace shell
