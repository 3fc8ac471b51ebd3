/*
 * Turns one item element into a placed sprite that wraps whatever draws it.
 */
#include "shell/qngamewrapper/adservices/menu/MenuItem.h"

#include "shell/qngamewrapper/adservices/menu/CustomButton.h"

namespace shell {

MenuItem::MenuItem(const MenuResources& resources, runtime::Xml item)
    : resources(resources), element(std::move(item)) {
    createItem();
    moveTo({element.number("x"), element.number("y")});
    // Any text but "true" hides the item, whereas below only "false" turns the pointer off.
    visible = element.attribute("visible", "true") == "true";
    name = element.attribute("name");
    setPointerEnabled(element.attribute("mouseEnabled") != "false");
}

// Position, visibility and name belong to the wrapper, so a rebuild replaces the drawing and keeps
// them.
void MenuItem::createItem() {
    removeChildren();
    const std::string type = element.attribute("type");
    if (type == "static")
        drawn = add<MenuItemBase>(resources, element);
    else if (type == "button")
        drawn = add<CustomButton>(resources, element);
}

} // namespace shell
