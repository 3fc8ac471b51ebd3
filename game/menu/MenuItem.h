#pragma once

#include "runtime/base/Xml.h"
#include "runtime/display/Sprite.h"

namespace game {

class Engine;
class MenuItemBase;

/// The place of one `item` element on its screen. It builds the kind of item that the element's
/// `type` names, and stays empty for a type that it does not know.
class MenuItem : public runtime::Sprite {
public:
    MenuItem(Engine& engine, runtime::Xml element);

    const runtime::Xml& data() const { return myData; }
    /// Null for an unknown type.
    const std::shared_ptr<MenuItemBase>& item() const { return myItem; }

    /// Builds the item in place of any earlier one, and moves to where `x` and `y` now say.
    void createItem();
    void dispose();
    /// The point is in the screen's coordinates.
    bool registerClick(double clickX, double clickY);

private:
    Engine& engine;
    runtime::Xml myData;
    std::shared_ptr<MenuItemBase> myItem;
};

} // namespace game
