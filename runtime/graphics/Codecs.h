#pragma once

#include "runtime/graphics/Bitmap.h"

#include <string_view>

// The formats behind Decoding.h. `measure` gives a size in pixels.

namespace runtime::png {

bool recognises(std::string_view bytes);
Size measure(std::string_view bytes);
BitmapPtr decode(std::string_view bytes, Size logicalSize);

} // namespace runtime::png

namespace runtime::jpeg {

bool recognises(std::string_view bytes);
Size measure(std::string_view bytes);
/// With 1, 2, 4 or 8 of the file's pixels to one of the bitmap's, across and down.
BitmapPtr decode(std::string_view bytes, Size logicalSize, int reduction);

} // namespace runtime::jpeg
