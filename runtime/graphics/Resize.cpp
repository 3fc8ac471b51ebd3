/*
 * Turns one picture into another of a given size. fit, center, cover and stretch each choose a
 * part of the source and a box, and all end in snapshot, which creates the result and hands the
 * overlap of part and picture to resample. Areas and boxes are in logical pixels until snapshot
 * converts them. crop alone copies without scaling.
 */
#include "runtime/graphics/Resize.h"

#include "runtime/graphics/Resample.h"

#include <algorithm>
#include <cmath>

namespace runtime::resize {
namespace {

/// Also for NaN.
double atLeastOne(double side) {
    // A comparison with NaN is false, so NaN takes the 1 as zero and negative sides do.
    return side > 1 ? side : 1;
}

Size whole(Size box) {
    return {atLeastOne(std::floor(box.width)), atLeastOne(std::floor(box.height))};
}

Rect inPixels(const Rect& area, const Bitmap& bitmap) {
    const Point density = bitmap.density();
    return Matrix::scaling(density.x, density.y).apply(area);
}

/// The part of the picture that, stretched to the box, shows it centred at that scale.
Rect windowAt(double scale, const Bitmap& source, Size box) {
    // A 100 by 50 picture centred at scale 1 in a 100 by 100 box gives a window at y -25, 100
    // high. The parts beyond the picture become the margins.
    const Size window{box.width / scale, box.height / scale};
    return {(source.width() - window.width) / 2, (source.height() - window.height) / 2,
            window.width, window.height};
}

} // namespace

BitmapPtr crop(const Bitmap& source, const Rect& area, Color outside) {
    BitmapPtr result = Bitmap::create(whole(area.size()), source.density(), outside);
    result->copy(source, {area.x, area.y, result->width(), result->height()}, {});
    return result;
}

Size fittedSize(Size picture, Size box) {
    box = whole(box);
    // A picture side of zero makes its quotient infinite, so the other side decides the scale, and
    // `whole` lifts the empty side to 1.
    const double scale = std::min(box.width / picture.width, box.height / picture.height);
    return whole({std::round(picture.width * scale), std::round(picture.height * scale)});
}

BitmapPtr fit(const Bitmap& source, Size box, Density density) {
    return stretch(source, fittedSize(source.size(), box), density);
}

BitmapPtr center(const Bitmap& source, Size box, Density density) {
    box = whole(box);
    const double scale = std::min(box.width / source.width(), box.height / source.height());
    return snapshot(source, windowAt(scale, source, box), box, density);
}

BitmapPtr cover(const Bitmap& source, Size box, Density density) {
    box = whole(box);
    const double scale = std::max(box.width / source.width(), box.height / source.height());
    return snapshot(source, windowAt(scale, source, box), box, density);
}

BitmapPtr stretch(const Bitmap& source, Size box, Density density) {
    return snapshot(source, source.rect(), box, density);
}

BitmapPtr snapshot(const Bitmap& source, const Rect& area, Size box, Density density) {
    BitmapPtr result = Bitmap::create(whole(box), density.value_or(source.density().x));
    if (area.empty())
        return result;
    const Rect covered = area.intersected(source.rect());
    // Scales by the pixels the result really has. An area from x -10, 20 wide, on 40 pixels has
    // scale 2, so the picture's left edge lands on pixel 20.
    const Matrix ontoResult = Matrix::translation(-area.x, -area.y)
                                  .then(Matrix::scaling(result->pixelWidth() / area.width,
                                                        result->pixelHeight() / area.height));
    // Rounding to whole pixels could pass the edge of the result, and resample needs a rectangle
    // inside it.
    const PixelRect to =
        PixelRect::nearest(ontoResult.apply(covered)).intersected(result->pixelRect());
    if (!covered.empty())
        resample(source, inPixels(covered, source), *result, to);
    return result;
}

} // namespace runtime::resize
