#pragma once

#include "shell/qngamewrapper/adservices/menu/MenuItemBase.h"

namespace shell {

/// Gives one `item` of a house ad its place on the screen, and picks what draws it.
class MenuItem : public runtime::Sprite {
public:
    MenuItem(const MenuResources& resources, runtime::Xml item);

    /// Builds the drawn item, in the place of any earlier one.
    void createItem();

    /// Null for an unknown `type`.
    const MenuItemBase* drawnItem() const { return drawn.get(); }
    bool isBitmap() const { return element.attribute("medium") == "bitmap"; }

private:
    MenuResources resources;
    runtime::Xml element;
    std::shared_ptr<MenuItemBase> drawn;
};

} // namespace shell
