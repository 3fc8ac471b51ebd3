#pragma once

#include "shell/qngamewrapper/adservices/menu/MenuScreen.h"

namespace shell {

/// Shows one `menu` of a house ad's document at a time. The description is a subset of a game's:
/// it has two kinds of item, and no variables, timers or transitions.
class MenuScreenManager : public runtime::Sprite {
public:
    MenuScreenManager(const MenuResources& resources, runtime::Xml document)
        : resources(resources), document(std::move(document)) {}

    /// Builds the screen afresh. An id that no menu has gives an empty screen.
    void renderMenu(std::string_view id);
    /// Null before the first.
    const MenuScreen* currentScreen() const { return screen.get(); }

    /// For good.
    void hide();
    void update();
    /// For the screens that are shown from now on.
    void setXML(runtime::Xml newDocument) { document = std::move(newDocument); }

private:
    MenuResources resources;
    runtime::Xml document;
    std::shared_ptr<MenuScreen> screen;
};

} // namespace shell
