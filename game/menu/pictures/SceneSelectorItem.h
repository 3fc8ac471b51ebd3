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
    std::string readyThumbKey(std::size_t scene) const override;
    runtime::BitmapPtr cutThumb(const runtime::Picture& picture, std::size_t scene) const override;

private:
    runtime::BitmapPtr centreHalf(const runtime::Picture& picture, std::size_t scene) const;
};

} // namespace game
