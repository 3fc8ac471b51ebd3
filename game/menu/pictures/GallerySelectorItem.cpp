/*
 * Builds a row of scene thumbnails and keeps its highlight in step with the stored selection.
 * Creation makes an entry for each picture and lays out those that fit; later checks pass changes
 * of the variables on to the thumbnails, which do the selecting themselves.
 */
#include "game/menu/pictures/GallerySelectorItem.h"

#include "game/core/Engine.h"

namespace game {

using namespace runtime;

void GallerySelectorItem::create() {
    MenuItemBase::create();
    if (!engine.assets.getDataArray("images")) {
        engine.diagnostics().trace("Gallery: there are no \"images\"");
        return;
    }
    fillSceneThumbArray();
    positionThumbs();
    // Now, so that a snapshot taken before the first frame shows the selection too.
    thumbsCheckedAt.reset();
    checkStates();
}

void GallerySelectorItem::dispose() {
    for (const auto& thumb : sceneThumbArray)
        thumb->dispose();
    MenuItemBase::dispose();
}

void GallerySelectorItem::checkStates() {
    // A thumbnail follows the selection in the game variables, which stand still between stores.
    if (!thumbsCheckedAt || *thumbsCheckedAt != engine.state.changes()) {
        // Noted before the updates: one of them may select its thumbnail, which stores variables
        // itself, so the next check looks once more.
        thumbsCheckedAt = engine.state.changes();
        for (const auto& thumb : sceneThumbArray)
            thumb->update();
    }
    MenuItemBase::checkStates();
}

void GallerySelectorItem::fillSceneThumbArray() {
    const std::size_t totalScenes = engine.assets.get("images").size();
    for (std::size_t scene = 0; scene < totalScenes; ++scene) {
        // One beyond the row is never seen, so its picture need not be decoded.
        BitmapPtr picture = isInRow(scene) ? thumbPicture(scene) : nullptr;
        // Each scene gets an entry even without a picture, so that the index stays the scene's
        // number, as `positionThumbs` expects.
        sceneThumbArray.push_back(std::make_shared<ImageSelectorThumb>(
            engine, std::move(picture), "galleryScene", std::to_string(scene)));
    }
}

BitmapPtr GallerySelectorItem::thumbPicture(std::size_t scene) const {
    BitmapPtr thumb = cutter.thumb(scene);
    if (!thumb)
        engine.diagnostics().trace("Gallery: no thumbnail for scene {}", scene);
    return thumb;
}

void GallerySelectorItem::positionThumbs() {
    const auto thumbLayer = add<Sprite>();
    // With margins of 10 and three thumbnails 100 wide, the places are 10, 120 and 230, and the
    // extent ends at 340.
    double extent = grid.hMargin;
    for (std::size_t scene = 0; scene < sceneThumbArray.size() && isInRow(scene); ++scene) {
        const auto& thumb = sceneThumbArray[scene];
        thumb->moveTo({extent, grid.vMargin});
        thumbLayer->addChild(thumb);
        extent += thumb->width() + grid.hMargin;
    }

    // An extent of 340 in a width of 400 moves the row right by 30. A row that fills the width
    // stays put and gets no background.
    if (extent < grid.width) {
        thumbLayer->x = (grid.width - extent) / 2;
        if (myData.has("backgroundColor"))
            thumbLayer->graphics.drawRect({0, 0, extent, grid.height},
                                          Color{toColor(myData.attribute("backgroundColor"))});
    }
}

} // namespace game
