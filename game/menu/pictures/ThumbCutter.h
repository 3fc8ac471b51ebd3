#pragma once

#include "game/menu/pictures/ThumbGrid.h"

namespace game {

class Engine;

/// How a selector cuts its scenes' thumbnails out of their pictures. It needs nothing but the
/// item's element, so that the thumbnails can be cut, at idle moments, before the screen that shows
/// them is built: a selector decodes every scene picture, which no click should wait for.
class ThumbCutter {
public:
    /// Of an item of the type "sceneSelector", "hoSceneSelector" or "gallerySelector".
    ThumbCutter(Engine& engine, runtime::Xml item);

    /// Queues the thumbnails of the menu's selectors, in the order of the document, and gives how
    /// many they show or build.
    static std::size_t prepareMenu(Engine& engine, const runtime::Xml& menu);
    /// How many thumbnails the menu's selectors show or build.
    static std::size_t countIn(Engine& engine, const runtime::Xml& menu);

    /// A finished thumbnail, which is used in preference to a cut one; empty for the gallery.
    std::string readyKey(std::size_t scene) const;
    /// The cut thumbnail, from those prepared if it is ready. Null if the scene has no picture or
    /// the configuration asks for the impossible.
    runtime::BitmapPtr thumb(std::size_t scene) const;
    /// The cell of a scene selector's grid.
    runtime::Size cellSize() const;

private:
    enum class Kind { scenes, hiddenObjectScenes, gallery, none };

    /// How many thumbnails the item shows or builds.
    std::size_t count() const;
    runtime::BitmapPtr cut(std::size_t scene) const;
    /// Null where the cut would differ from one made while nothing else shows the picture.
    runtime::BitmapPtr cutAhead(std::size_t scene) const;
    bool isOnShow(std::size_t scene) const;
    runtime::BitmapPtr sceneThumb(const runtime::Picture& picture, std::size_t scene) const;
    runtime::BitmapPtr galleryThumb(const runtime::Picture& picture, std::size_t scene) const;
    runtime::BitmapPtr centreHalf(const runtime::Picture& picture, std::size_t scene) const;
    /// All of the picture, or the portrait strip that the scene's `cropOffset` asks for.
    runtime::BitmapPtr wholePicture(const runtime::Picture& picture, std::size_t scene) const;
    /// Enough of the picture's pixels for a part of that size to fill a cell.
    runtime::BitmapPtr preview(const runtime::Picture& picture, runtime::Size part) const;
    /// The picture fitted into twice the size of a cell.
    runtime::BitmapPtr reduced(const runtime::Bitmap& picture) const;
    /// The item's first `cropOffset` for the scene, if it has one.
    runtime::Xml cropOffsetOf(std::size_t scene) const;

    Engine& engine;
    runtime::Xml item;
    ThumbGrid grid{item};
    Kind kind;
    std::string identity; ///< Two items alike cut alike.
};

} // namespace game
