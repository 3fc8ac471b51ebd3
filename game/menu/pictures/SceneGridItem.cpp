#include "game/menu/pictures/SceneGridItem.h"

#include "game/core/Engine.h"
#include "runtime/graphics/Resize.h"

#include <cmath>

namespace game {

using namespace runtime;

void SceneGridItem::create() {
    MenuItemBase::create();
    if (!engine.assets.getDataArray("images"))
        engine.diagnostics().trace("Scene selector: there are no \"images\"");
    if (!(grid.hCount >= 1 && grid.vCount >= 1 && isPictureSize(cellSize()))) {
        engine.diagnostics().trace("Scene selector: the grid has no usable cells");
        return;
    }
    fillSceneThumbArray();
    positionThumbs();
}

void SceneGridItem::dispose() {
    for (; !sceneThumbArray.empty(); sceneThumbArray.pop_back())
        sceneThumbArray.back()->dispose();
    MenuItemBase::dispose();
}

Size SceneGridItem::cellSize() const {
    return {(grid.width - grid.hMargin * (grid.hCount - 1)) / grid.hCount,
            (grid.height - grid.vMargin * (grid.vCount - 1)) / grid.vCount};
}

void SceneGridItem::fillSceneThumbArray() {
    const double count = totalScenes();
    const std::size_t pictures = engine.assets.get("images").size();

    for (std::size_t scene = 0; static_cast<double>(scene) < count; ++scene) {
        if (BitmapPtr picture = thumbPicture(scene)) {
            sceneThumbArray.push_back(std::make_shared<SceneThumb>(engine, scene));
            sceneThumbArray.back()->receiveBitmapData(std::move(picture));
            continue;
        }
        engine.diagnostics().trace("Scene selector: no thumbnail for scene {}", scene);
        if (scene >= pictures) // The count may be a variable's, and so of any size.
            break;
    }
}

BitmapPtr SceneGridItem::thumbPicture(std::size_t scene) {
    if (BitmapPtr ready = engine.assets.getBitmap(readyThumbKey(scene)))
        return ready;

    const PicturePtr picture = engine.assets.get("images")[scene].picture();
    BitmapPtr thumb = picture ? cutThumb(*picture, scene) : nullptr;
    if (thumb)
        engine.assets.registerBitmap("sceneThumb" + std::to_string(scene), thumb);
    return thumb;
}

void SceneGridItem::positionThumbs() {
    const Size cell = cellSize();
    const double columns = std::floor(grid.hCount);

    for (const auto& thumb : sceneThumbArray) {
        const auto place = static_cast<double>(thumb->scene());
        const double row = std::floor(place / columns);
        if (row + 1 > grid.vCount)
            break;
        thumb->constrain(cell);
        thumb->x = std::fmod(place, columns) * (cell.width + grid.hMargin);
        thumb->y = row * (cell.height + grid.vMargin);
        addChild(thumb);
    }
}

BitmapPtr SceneGridItem::preview(const Picture& picture, Size part) const {
    return previewFor(picture, part, cellSize());
}

BitmapPtr SceneGridItem::reduced(const Bitmap& picture) const {
    const Size cell = cellSize();
    const Size twice{2 * cell.width, 2 * cell.height};
    // An enlargement gains nothing by more pixels than the picture has.
    const double available = picture.pixelWidth() / resize::fittedSize(picture.size(), twice).width;
    return resize::fit(picture, twice, std::min(available, 1.0));
}

BitmapPtr SceneGridItem::wholePicture(const Picture& picture, std::size_t scene) const {
    const Size size = picture.size();
    const Xml offset = cropOffsetOf(scene);
    if (offset.attribute("mode") != "portrait")
        return reduced(*preview(picture, size));

    const double quarter = size.width / 4;
    const Rect strip{quarter + offset.number("percent") * 3 * quarter, 0, quarter, size.height};
    return reduced(*resize::crop(*preview(picture, strip.size()), strip));
}

Xml SceneGridItem::cropOffsetOf(std::size_t scene) const {
    for (Xml& offset : myData.children("cropOffset"))
        if (offset.number("id", NOT_A_NUMBER) == static_cast<double>(scene))
            return offset;
    return {};
}

} // namespace game
