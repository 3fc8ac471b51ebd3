/*
 * Builds a grid of scene thumbnails once, at creation. The grid and the cell size are checked
 * first; then each scene takes a ready thumbnail or has one cut and registered, and these are
 * placed by scene number. A scene without a thumbnail therefore leaves its cell empty, and the
 * others keep their places.
 */
#include "game/menu/pictures/SceneGridItem.h"

#include "game/core/Engine.h"

#include <cmath>

namespace game {

using namespace runtime;

void SceneGridItem::create() {
    MenuItemBase::create();
    if (!engine.assets.getDataArray("images"))
        engine.diagnostics().trace("Scene selector: there are no \"images\"");
    // The negated form also turns away a NaN. `positionThumbs` divides by the whole number of
    // columns, which is at least 1 after this.
    if (!(grid.hCount >= 1 && grid.vCount >= 1 && isPictureSize(cutter.cellSize()))) {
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
        // A gap among the pictures is skipped, but the first failure past their end stops the
        // loop.
        if (scene >= pictures) // The count may be a variable's, and so of any size.
            break;
    }
}

BitmapPtr SceneGridItem::thumbPicture(std::size_t scene) {
    // A thumbnail found under the ready key is used as it is, without a cut or a call of
    // `noteCut`.
    if (BitmapPtr ready = engine.assets.getBitmap(cutter.readyKey(scene)))
        return ready;

    if (!engine.assets.get("images")[scene].picture())
        return nullptr;
    noteCut(scene);
    BitmapPtr thumb = cutter.thumb(scene);
    if (thumb)
        engine.assets.registerBitmap("sceneThumb" + std::to_string(scene), thumb);
    return thumb;
}

void SceneGridItem::positionThumbs() {
    const Size cell = cutter.cellSize();
    const double columns = std::floor(grid.hCount);

    for (const auto& thumb : sceneThumbArray) {
        const auto place = static_cast<double>(thumb->scene());
        // Counted from zero, with 4 columns scene 6 falls in row 1, column 2.
        const double row = std::floor(place / columns);
        // The scenes are in ascending order, so the first one below the last row ends the layout.
        if (row + 1 > grid.vCount)
            break;
        thumb->constrain(cell);
        thumb->x = std::fmod(place, columns) * (cell.width + grid.hMargin);
        thumb->y = row * (cell.height + grid.vMargin);
        addChild(thumb);
    }
}

} // namespace game
