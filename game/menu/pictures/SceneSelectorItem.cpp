#include "game/menu/pictures/SceneSelectorItem.h"

#include "game/core/Engine.h"
#include "runtime/graphics/Resize.h"

namespace game {

using namespace runtime;

double SceneSelectorItem::totalScenes() const {
    return static_cast<double>(engine.assets.get("images").size());
}

std::string SceneSelectorItem::readyThumbKey(std::size_t scene) const {
    return fmt::format("images/thumb_{}.png", scene);
}

BitmapPtr SceneSelectorItem::cutThumb(const Picture& picture, std::size_t scene) const {
    if (const Xml thumbArea = engine.data.imageSet(scene).child("thumbArea")) {
        const Rect area = rectOf(thumbArea);
        engine.diagnostics().trace("THERE IS A THUMB AREA!!!{}", area.width);
        if (!isPictureSize(area.size()))
            return nullptr;
        return resize::crop(*preview(picture, area.size()), area, BLACK);
    }
    return myData.flag("useFullImage") ? wholePicture(picture, scene) : centreHalf(picture, scene);
}

BitmapPtr SceneSelectorItem::centreHalf(const Picture& picture, std::size_t scene) const {
    const BitmapPtr whole = reduced(*preview(picture, picture.size()));
    const double shift = 0.5 + cropOffsetOf(scene).number("percent"); // In windows.

    Rect window = whole->rect();
    if (window.width > window.height) {
        window.width /= 2;
        window.x = shift * window.width;
    } else {
        window.height /= 2;
        window.y = shift * window.height;
    }
    return resize::crop(*whole, window, BLACK);
}

} // namespace game
