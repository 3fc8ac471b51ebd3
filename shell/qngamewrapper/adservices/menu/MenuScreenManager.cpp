/*
 * Replaces, removes and refreshes the one screen of a house ad; with no screen held, a refresh
 * does nothing.
 */
#include "shell/qngamewrapper/adservices/menu/MenuScreenManager.h"

namespace shell {

void MenuScreenManager::renderMenu(std::string_view id) {
    removeChildren();
    screen = add<MenuScreen>(resources, document.child("menu", "id", id));
}

void MenuScreenManager::hide() {
    // No method of this class sets this back, so a screen rendered later would stay unseen.
    visible = false;
    removeChildren();
    screen = nullptr;
}

void MenuScreenManager::update() {
    if (screen)
        screen->update();
}

} // namespace shell
