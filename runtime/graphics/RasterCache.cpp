/*
 * Places an object's coordinates on its bitmap and readies that bitmap for painting.
 */
#include "runtime/graphics/RasterCache.h"

namespace runtime {

Matrix RasterCache::toPixels(Point scale, const PixelRect& area) {
    // At scale 2 with an area from x 30, an object's x of 20 lands on pixel 10.
    return Matrix::scaling(scale.x, scale.y).then(Matrix::translation(-area.x, -area.y));
}

bool RasterCache::prepare(Point scale, const PixelRect& area) {
    // Set even when no bitmap can be made, so that `get` does not retry for the same area.
    valid = true;
    keptScale = scale;
    keptArea = area;
    const Size size = area.toRect().size();
    if (bitmap && bitmap->size() == size)
        bitmap->clear();
    else
        bitmap = Bitmap::canHold(size.width, size.height) ? Bitmap::create(size) : nullptr;
    return bitmap != nullptr;
}

} // namespace runtime
