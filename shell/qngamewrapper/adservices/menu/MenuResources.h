#pragma once

#include "shell/assets/ActionManager.h"
#include "shell/assets/AssetLibrary.h"

namespace shell {

/// What the items of a house ad's menus are made from, and where its buttons' actions go.
struct MenuResources {
    const AssetLibrary& assets;
    ActionManager& actions;
    const runtime::Fonts& fonts;
};

} // namespace shell
