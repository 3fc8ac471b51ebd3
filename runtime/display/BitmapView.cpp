/*
 * Draws and hit-tests one bitmap over the bitmap's own rectangle; without a bitmap it draws
 * nothing and its bounds are empty.
 */
#include "runtime/display/BitmapView.h"

#include "runtime/display/DrawListBuilder.h"

namespace runtime {

BitmapView::BitmapView(BitmapPtr bitmap, bool smoothing)
    : bitmap(*this, std::move(bitmap)), smoothing(*this, smoothing) {}

Rect BitmapView::localBounds() const {
    return bitmap ? bitmap->rect() : Rect{};
}

void BitmapView::draw(const DrawListBuilder& builder) const {
    if (bitmap)
        builder.addBitmap(bitmap, smoothing);
}

DisplayObject::Hit BitmapView::hitContent(Point local, bool anything) {
    // With mouseEnabled off, only a call with anything set can be covered.
    return {(mouseEnabled || anything) && localBounds().contains(local), nullptr};
}

} // namespace runtime
