#pragma once

#include "game/menu/MenuItemBase.h"
#include "game/menu/pictures/SceneThumb.h"
#include "game/menu/pictures/ThumbCutter.h"

namespace game {

/// A grid of scene thumbnails, filled row by row, from which the player starts a game. A kind says
/// how many scenes there are; `ThumbCutter` how a thumbnail is cut from a scene's picture.
class SceneGridItem : public MenuItemBase {
public:
    using MenuItemBase::MenuItemBase;

    void dispose() override;

protected:
    void create() override;

    virtual double totalScenes() const = 0;
    /// Told of each thumbnail about to be cut from its scene's picture.
    virtual void noteCut(std::size_t /*scene*/) const {}

private:
    runtime::BitmapPtr thumbPicture(std::size_t scene);
    void fillSceneThumbArray();
    void positionThumbs();

    const ThumbGrid grid{myData};
    const ThumbCutter cutter{engine, myData};
    std::vector<std::shared_ptr<SceneThumb>> sceneThumbArray;
};

} // namespace game
