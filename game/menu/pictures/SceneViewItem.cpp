/*
 * Shows the picture whose number an expression gives, and follows that number as the game
 * variables change. create works out the first number and makes the bitmap sprite; checkStates
 * compares later numbers with the one on show and calls showImage only on a difference. In any
 * mode but originalImage the sprite stays null, and checkStates then leaves the picture alone.
 */
#include "game/menu/pictures/SceneViewItem.h"

#include "game/core/Engine.h"
#include "game/menu/pictures/PictureSizes.h"

#include <cmath>

namespace game {

using namespace runtime;

void SceneViewItem::create() {
    currentID = engine.utility.calculateValue(idExpression);
    MenuItemBase::create();

    const std::string mode = myData.attribute("mode", "originalImage");
    if (mode != "originalImage") {
        engine.diagnostics().trace("Scene viewer: nothing to show in the mode {}", mode);
        return;
    }
    myBitmapSprite = add<BitmapView>();
    showImage();
}

void SceneViewItem::checkStates() {
    if (skipUpdate)
        return;

    // The expression reads only the game variables, so it is worked out again only after a store.
    if (!idWorkedOutAt || *idWorkedOutAt != engine.state.changes()) {
        idWorkedOutAt = engine.state.changes();
        workedOutID = engine.utility.calculateValue(idExpression);
    }
    const double id = workedOutID;
    // NaN is unequal to itself, so without the second test an expression that stays NaN would
    // reload the picture and trace a message in every frame.
    const bool same = id == currentID || (std::isnan(id) && std::isnan(currentID));
    if (!same && myBitmapSprite) {
        currentID = id;
        showImage();
    }
    MenuItemBase::checkStates();
}

BitmapPtr SceneViewItem::currentPicture() const {
    const int index = toInt(currentID);
    // Refuses numbers that are no index: -1 is negative, 2.5 differs from its whole part, and NaN
    // differs from everything.
    if (index < 0 || index != currentID)
        return nullptr;
    return engine.assets.get("images")[static_cast<std::size_t>(index)].bitmap();
}

void SceneViewItem::showImage() {
    myBitmapSprite->bitmap = currentPicture();
    if (!myBitmapSprite->bitmap)
        engine.diagnostics().trace("Scene viewer: there is no picture {}", toText(currentID));
    else if (myData.attribute("contrainImageWithinBounds") != "false") // Spelt so in the documents.
        constrain();
}

void SceneViewItem::constrain() {
    const Size room = box(DEFAULT_PICTURE_BOX);
    const Size picture = myBitmapSprite->bitmap->size();
    // The smaller ratio lets both sides fit. An 800 by 400 picture in a 400 by 300 box gets
    // min(0.5, 0.75) = 0.5, so it lies at x 0 and y (300 - 200) / 2 = 50.
    const double scale = std::min(room.width / picture.width, room.height / picture.height);

    myBitmapSprite->setScale(std::max(scale, 0.0));
    myBitmapSprite->x = (room.width - picture.width * scale) / 2;
    myBitmapSprite->y = (room.height - picture.height * scale) / 2;
}

} // namespace game
