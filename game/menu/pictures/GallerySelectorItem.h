#pragma once

#include "game/menu/MenuItemBase.h"
#include "game/menu/pictures/ImageSelectorThumb.h"
#include "game/menu/pictures/ThumbCutter.h"

namespace game {

/// A row of thumbnails of the first `hCount` scene pictures, each cut to its `thumbArea`. The
/// selection lives in the game variable `galleryScene`.
class GallerySelectorItem : public MenuItemBase {
public:
    using MenuItemBase::MenuItemBase;

    void dispose() override;

protected:
    void create() override;
    void checkStates() override;

private:
    bool isInRow(std::size_t scene) const { return static_cast<double>(scene + 1) <= grid.hCount; }
    runtime::BitmapPtr thumbPicture(std::size_t scene) const;
    void fillSceneThumbArray();
    void positionThumbs();

    const ThumbGrid grid{myData};
    const ThumbCutter cutter{engine, myData};
    std::vector<std::shared_ptr<ImageSelectorThumb>> sceneThumbArray;
    std::optional<std::uint64_t> thumbsCheckedAt; ///< The game variables' count of stores.
};

} // namespace game
