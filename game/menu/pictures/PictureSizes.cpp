/*
 * Works out how finely a picture is decoded or resized, and which sizes are accepted at all.
 */
#include "game/menu/pictures/PictureSizes.h"

#include "runtime/graphics/Density.h"

#include <algorithm>

namespace game {

using namespace runtime;

namespace {

constexpr double LONGEST_SIDE = 4096;

} // namespace

bool isPictureSize(Size size) {
    // A NaN fails both comparisons and so is refused.
    const auto isSide = [](double length) { return length >= 1 && length <= LONGEST_SIDE; };
    return isSide(size.width) && isSide(size.height);
}

double sharpDensity(const Bitmap& source, Size size) {
    // A source of 800 by 600 shown at 400 by 200 offers 2 across and 3 down; the larger, 3, goes
    // on to the limits.
    const double available =
        std::max(source.pixelWidth() / size.width, source.pixelHeight() / size.height);
    return std::clamp(available, 1.0, DENSEST_FRAME);
}

BitmapPtr previewFor(const Picture& picture, Size part, Size box, bool fromFile) {
    const double scale = std::min(box.width / part.width, box.height / part.height);
    return fromFile ? picture.previewOfFile(scale * DENSEST_FRAME)
                    : picture.preview(scale * DENSEST_FRAME);
}

} // namespace game
