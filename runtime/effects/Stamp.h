#pragma once

#include "runtime/graphics/Bitmap.h"

namespace runtime {

/// Lays a small image over the canvas, smoothed and multiplied by a colour. `toPixels` takes the
/// image's logical pixels to the canvas's pixels. Unlike `Bitmap::draw` it costs next to nothing to
/// set up, which is what counts for a thousand particles a frame.
void stamp(Bitmap& canvas, const Bitmap& image, const Matrix& toPixels, Color tint);

} // namespace runtime
