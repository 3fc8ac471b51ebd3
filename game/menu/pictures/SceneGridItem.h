#pragma once

#include "game/menu/MenuItemBase.h"
#include "game/menu/pictures/SceneThumb.h"
#include "game/menu/pictures/ThumbGrid.h"

namespace game {

/// A grid of scene thumbnails, filled row by row, from which the player starts a game. A kind says
/// how many scenes there are and how a thumbnail is cut from a scene's picture.
class SceneGridItem : public MenuItemBase {
public:
    using MenuItemBase::MenuItemBase;

    void dispose() override;

protected:
    void create() override;

    virtual double totalScenes() const = 0;
    /// The asset key of a finished thumbnail, which is used in preference to a cut one.
    virtual std::string readyThumbKey(std::size_t scene) const = 0;
    /// Null if the configuration asks for the impossible.
    virtual runtime::BitmapPtr cutThumb(const runtime::Picture& picture,
                                        std::size_t scene) const = 0;

    /// Enough of the picture's pixels for a part of that size to fill a cell.
    runtime::BitmapPtr preview(const runtime::Picture& picture, runtime::Size part) const;
    /// The picture fitted into twice the size of a cell.
    runtime::BitmapPtr reduced(const runtime::Bitmap& picture) const;
    /// All of the picture, or the portrait strip that the scene's `cropOffset` asks for.
    runtime::BitmapPtr wholePicture(const runtime::Picture& picture, std::size_t scene) const;
    /// The item's first `cropOffset` for the scene, if it has one.
    runtime::Xml cropOffsetOf(std::size_t scene) const;

private:
    runtime::Size cellSize() const;
    runtime::BitmapPtr thumbPicture(std::size_t scene);
    void fillSceneThumbArray();
    void positionThumbs();

    const ThumbGrid grid{myData};
    std::vector<std::shared_ptr<SceneThumb>> sceneThumbArray;
};

} // namespace game
