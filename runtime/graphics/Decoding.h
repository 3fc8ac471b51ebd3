#pragma once

#include "runtime/graphics/Bitmap.h"

#include <string_view>

namespace runtime {

// PNG and JPEG files. `density` is the file's pixels per logical pixel.

/// Whether the bytes begin as a picture does.
bool isPicture(std::string_view bytes);

/// The logical size, from the header alone. Throws an Error if that is damaged.
Size measurePicture(std::string_view bytes, double density = 1);

/// Throws an Error if the picture is damaged, cut short or too large.
BitmapPtr decodePicture(std::string_view bytes, double density = 1);

/// As `decodePicture`, but where that is quicker the bitmap has fewer pixels: as few as `needed`
/// per logical pixel.
BitmapPtr decodePreview(std::string_view bytes, double density, double needed);

} // namespace runtime
