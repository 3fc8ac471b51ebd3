#pragma once

#include "game/menu/pictures/SceneGridItem.h"

namespace game {

/// As many thumbnails as the game variable `totalScenes` says, each of a whole picture.
class HiddenObjectSceneSelectorItem : public SceneGridItem {
public:
    using SceneGridItem::SceneGridItem;

protected:
    double totalScenes() const override;
};

} // namespace game
