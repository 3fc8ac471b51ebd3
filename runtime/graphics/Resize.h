#pragma once

#include "runtime/graphics/Bitmap.h"

#include <optional>

/// New pictures made from a picture. A reduction takes every pixel into account, so it does not
/// alias. The sides of a box are cut to whole logical pixels, and are at least 1; one that is too
/// large throws an Error.
namespace runtime::resize {

/// The result's pixels per logical pixel; the source's if none is given.
using Density = std::optional<double>;

/// The rectangle's part of the picture, and `outside` where it runs past the picture.
BitmapPtr crop(const Bitmap& source, const Rect& area, Color outside = WHITE);

/// The size that `fit` gives: as large as the box allows, each side to the nearest whole pixel.
Size fittedSize(Size picture, Size box);
/// The whole picture with its proportions kept.
BitmapPtr fit(const Bitmap& source, Size box, Density density = {});
/// Of the box's size: the picture fitted and centred, between transparent margins.
BitmapPtr center(const Bitmap& source, Size box, Density density = {});
/// Of the box's size: the picture centred and as small as covers the box.
BitmapPtr cover(const Bitmap& source, Size box, Density density = {});
BitmapPtr stretch(const Bitmap& source, Size box, Density density = {});
/// The rectangle's part of the picture, transparent where it runs past it, stretched to the box.
BitmapPtr snapshot(const Bitmap& source, const Rect& area, Size box, Density density = {});

} // namespace runtime::resize
