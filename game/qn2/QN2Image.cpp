/*
 * Shows a scene picture with its patches and a hint outline, and reports by the tapped signal
 * whether a click fell inside hitArea. Picture, patches and outline share the sprite centered, so
 * moving it keeps them aligned.
 */
#include "game/qn2/QN2Image.h"

#include "game/core/AssetLibrary.h"

namespace game {

using namespace runtime;

QN2Image::QN2Image(const AssetLibrary& assets)
    : assets(assets), centered(add<Sprite>()), myBitmap(centered->add<BitmapView>()) {
    // Later children lie on top, so patches cover the picture and the outline covers both.
    for (auto& patch : patches)
        patch = centered->add<QN2Difference>();
    outline = centered->add<Sprite>();

    mouseChildren = false;
    clicked
        .connect([this](PointerEvent& event) {
            tapped.emit(hitArea.contains(centered->globalToLocal(event.position)));
        })
        .detach();
}

void QN2Image::showImage(std::size_t index, std::size_t patchCount, const Xml& imageSet) {
    outline->graphics.clear();
    myBitmap->bitmap = assets.get("images")[index].bitmap();

    const std::vector<Xml> difAreas = imageSet.children("difArea");
    const Asset differences = assets.get("differences")[index];
    for (std::size_t j = 0; j < patches.size(); ++j) {
        // A patch needs both a place within patchCount and a difArea for its position; the rest
        // get null, which hides those left from the previous scene.
        const bool shown = j < patchCount && j < difAreas.size();
        patches[j]->receiveBitmapData(shown ? differences[j].bitmap() : nullptr);
        if (shown)
            patches[j]->moveTo({difAreas[j].number("x"), difAreas[j].number("y")});
    }
}

void QN2Image::setMaskDimensions(Size half) {
    mask = Rect::of(half);
    // An 800 by 600 picture behind a 400 by 600 mask moves to x 200 - 400 = -200, so its middle
    // shows.
    centered->moveTo(mask->center() - Rect::of(bitmapSize()).center());
}

void QN2Image::showHint() {
    outline->graphics.clear();
    outline->graphics.drawRect(hitArea, {}, {2, {0xFF0000}});
}

} // namespace game
