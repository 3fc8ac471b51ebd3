#pragma once

#include "game/menu/MenuItemBase.h"

namespace game {

/// Hosts the game element that the asset library holds under `id`, and hands it the item's element.
/// There is one game element for each key: the item built last takes it from any other.
class GameElementItem : public MenuItemBase {
public:
    GameElementItem(Engine& engine, runtime::Xml element);

protected:
    void afterBuild() override;
};

} // namespace game
