#pragma once

#include "shell/qngamewrapper/adservices/menu/MenuItemBase.h"

namespace shell {

/// An item of a house ad that answers the pointer. It fires its action on a release, wherever the
/// press began.
class CustomButton final : public MenuItemBase {
public:
    CustomButton(const MenuResources& resources, runtime::Xml item);

    std::string action() const { return element.attribute("action", "undefined"); }
};

} // namespace shell
