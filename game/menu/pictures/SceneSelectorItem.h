#pragma once

#include "game/menu/pictures/SceneGridItem.h"

namespace game {

/// A thumbnail for each scene picture: the scene's `thumbArea`, or else the picture's centre half,
/// or with `useFullImage` all of it.
class SceneSelectorItem : public SceneGridItem {
public:
    using SceneGridItem::SceneGridItem;

protected:
    double totalScenes() const override;
    void noteCut(std::size_t scene) const override;
};

} // namespace game
