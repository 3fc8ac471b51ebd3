#pragma once

#include "runtime/graphics/Picture.h"

// What the items that cut and resize pictures have in common.
namespace game {

/// The box of a selector or a viewer that gives no `width` or `height`.
constexpr runtime::Size DEFAULT_PICTURE_BOX{1000, 650};

/// Whether a size from the configuration makes sense for a picture: at least a pixel, and not far
/// larger than any screen.
bool isPictureSize(runtime::Size size);

/// The density at which a picture, resized to that size, is sharp on a dense display, yet has no
/// more pixels than its source can fill.
double sharpDensity(const runtime::Bitmap& source, runtime::Size size);

/// The picture, decoded only as finely as it takes for a part of that size to be sharp when it is
/// fitted into the box. A screen of thumbnails would be slow to open otherwise.
/// With `fromFile`, the picture's bitmap is not used even if it is decoded.
runtime::BitmapPtr previewFor(const runtime::Picture& picture, runtime::Size part,
                              runtime::Size box, bool fromFile = false);

} // namespace game
