/*
 * Decodes a picture when it is first drawn and keeps the pixels only while the view is on a stage.
 */
#include "runtime/display/PictureView.h"

#include "runtime/base/Error.h"
#include "runtime/display/DrawListBuilder.h"
#include "runtime/loop/Scope.h"

namespace runtime {

PictureView::PictureView(PicturePtr picture) {
    setPicture(std::move(picture));
}

void PictureView::setPicture(PicturePtr picture) {
    if (picture == shown)
        return;
    // Measured before anything is changed, so a picture that throws here leaves the former one in
    // place.
    size = picture ? picture->size() : Size{};
    shown = std::move(picture);
    pixels = nullptr;
    damaged = false;
    contentChanged();
}

void PictureView::draw(const DrawListBuilder& builder) const {
    const BitmapPtr bitmap = pixels ? pixels : decode();
    // Off the stage nothing would release the pixels, so each drawing there decodes afresh.
    if (stage())
        pixels = bitmap;
    if (bitmap)
        builder.addBitmap(bitmap, true);
}

DisplayObject::Hit PictureView::hitContent(Point local, bool anything) {
    return {(mouseEnabled || anything) && localBounds().contains(local), nullptr};
}

void PictureView::attach(Stage* stage) {
    if (!stage)
        releasePixels();
    DisplayObject::attach(stage);
}

BitmapPtr PictureView::decode() const {
    if (!shown || damaged)
        return nullptr;
    try {
        return shown->bitmap();
    } catch (const Error& failure) {
        // Remembered so that a broken picture is reported once, not at each drawing, until another
        // picture is set.
        damaged = true;
        if (const Scope* scope = eventScope())
            scope->diagnostics().error("Cannot show a picture: {}", failure.what());
        return nullptr;
    }
}

} // namespace runtime
