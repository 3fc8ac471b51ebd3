#pragma once

#include "game/menu/MenuItemBase.h"

namespace game {

/// Keeps its text in step with the game variables, unless `updateOnlyOnce` is set.
class CustomIndicator : public MenuItemBase {
public:
    using MenuItemBase::MenuItemBase;

protected:
    void checkStates() override {
        MenuItemBase::checkStates();
        if (refreshes)
            setText();
    }

private:
    const bool refreshes = !myData.flag("updateOnlyOnce");
};

} // namespace game
