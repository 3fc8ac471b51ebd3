/*
 * Adds pointer handling to a drawn menu item: hovering swaps its look, and a release sends its
 * action to the shared bus.
 */
#include "shell/qngamewrapper/adservices/menu/CustomButton.h"

namespace shell {

using namespace runtime;

CustomButton::CustomButton(const MenuResources& resources, Xml item)
    : MenuItemBase(resources, std::move(item)) {
    handCursor = true;
    pointerOver.connect([this](PointerEvent&) { showHovered(true); }).detach();
    pointerOut.connect([this](PointerEvent&) { showHovered(false); }).detach();
    // The handler refers to the bus itself and not to the resources struct, so the bus must
    // outlive the button and the struct need not.
    released.connect([this, &bus = resources.actions](PointerEvent&) { bus.doAction(action()); })
        .detach();
}

} // namespace shell
