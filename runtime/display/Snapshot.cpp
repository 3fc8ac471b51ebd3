/*
 * Builds the steps for the object's content at the bitmap's density and paints them over what the
 * bitmap holds.
 */
#include "runtime/display/Snapshot.h"

#include "runtime/display/DrawListBuilder.h"

namespace runtime {

void drawInto(Bitmap& target, const DisplayObject& source, const Matrix& placement) {
    const Matrix toPixels = placement.then(Matrix::scaling(target.density().x, target.density().y));
    // The bitmap's centre in the object's own coordinates: a centre of (50, 50) under a shift of
    // (10, 0) gives (40, 50).
    const Perspective view{.vanishingPoint = placement.inverted().apply(target.rect().center())};
    DrawList list;
    DrawListBuilder(list, toPixels, target.pixelRect(), view, Smoothing::All).addContent(source);
    if (paintList(list, target, target.pixelRect(), std::nullopt))
        target.declareOpaque();
    else
        target.detectOpacity();
}

} // namespace runtime
