#pragma once

#include "runtime/display/TextField.h"
#include "shell/qngamewrapper/adservices/menu/MenuResources.h"

namespace shell {

/// Draws one `item` of a house ad: a text, a picture or a rectangle, with any drop shadows.
class MenuItemBase : public runtime::Sprite {
public:
    MenuItemBase(const MenuResources& resources, runtime::Xml item);

protected:
    /// Gives the text and the shadows their `rollover` values, or their plain ones.
    void showHovered(bool hovered);

    const runtime::Xml element;

private:
    void buildText(const runtime::Fonts& fonts, runtime::Size size);

    std::shared_ptr<runtime::TextField> textField;
};

} // namespace shell
