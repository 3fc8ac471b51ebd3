/*
 * Lays a black cover over a picture and shows the state by the cover's alpha alone. Clicks and
 * `update` both select through `selectItem`, which stores the variable; the thumbnail chosen
 * before dims only at its own `update`, so the owner has to call that on all of them.
 */
#include "game/menu/pictures/ImageSelectorThumb.h"

#include "game/core/Engine.h"
#include "runtime/display/BitmapView.h"

namespace game {

using namespace runtime;

namespace {

constexpr double DIMMED = 0.8;

} // namespace

ImageSelectorThumb::ImageSelectorThumb(Engine& engine, BitmapPtr picture, std::string varName,
                                       std::string value)
    : engine(engine), varName(std::move(varName)), value(std::move(value)) {
    const Rect extent = add<BitmapView>(std::move(picture))->localBounds();
    cover = add<Sprite>();
    cover->graphics.drawRect(extent, BLACK);
    showOffState();

    handCursor = true;
    // The pointer meets the thumbnail as a whole, not the picture or the cover inside it.
    mouseChildren = false;
    listeners.push_back(clicked.connect([this](PointerEvent&) { selectItem(); }));
    listeners.push_back(pointerOver.connect([this](PointerEvent&) { mouseOver(); }));
    listeners.push_back(pointerOut.connect([this](PointerEvent&) { mouseOut(); }));
}

void ImageSelectorThumb::update() {
    const bool chosen = engine.state.is(varName, value);
    // Only a change acts, so that `selectItem`, which stores variables, does not run at every
    // call.
    if (chosen && !selected) {
        selectItem();
    } else if (!chosen && selected) {
        selected = false;
        showOffState();
    }
}

void ImageSelectorThumb::selectItem() {
    engine.diagnostics().trace("My value:{}", value);
    showOnState();
    engine.state.set(varName, value);
    engine.state.set("selectedImageId", sceneId);
    selected = true;
}

void ImageSelectorThumb::dispose() {
    listeners.clear();
    handCursor = false;
}

void ImageSelectorThumb::mouseOut() {
    // The chosen thumbnail stays bright when the pointer leaves.
    if (!selected)
        showOffState();
}

void ImageSelectorThumb::showOnState() {
    cover->alpha = 0;
}

void ImageSelectorThumb::showOffState() {
    cover->alpha = DIMMED;
}

} // namespace game
