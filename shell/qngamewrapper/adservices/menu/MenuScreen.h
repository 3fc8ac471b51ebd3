#pragma once

#include "shell/qngamewrapper/adservices/menu/MenuItem.h"

namespace shell {

/// The items of one `menu` of a house ad, later ones above earlier ones.
class MenuScreen : public runtime::Sprite {
public:
    /// Without an element it stays empty.
    MenuScreen(const MenuResources& resources, const runtime::Xml& element) {
        for (const runtime::Xml& item : element.children("item"))
            wrappers.push_back(add<MenuItem>(resources, item));
    }

    const std::vector<std::shared_ptr<MenuItem>>& items() const { return wrappers; }

    /// Builds all items anew but the pictures.
    void update() {
        for (const std::shared_ptr<MenuItem>& item : wrappers)
            if (!item->isBitmap())
                item->createItem();
    }

private:
    std::vector<std::shared_ptr<MenuItem>> wrappers;
};

} // namespace shell
