#pragma once

#include "runtime/graphics/Bitmap.h"
#include "runtime/graphics/Projection.h"

namespace runtime {

/// Lays `part` of the source's pixels over `area` of the target, turned or in perspective.
/// `back` takes the target's pixels to the source's. Written by hand because Cairo has no
/// perspective and Pixman's is ten times as slow.
void warp(const Bitmap& source, const Rect& part, const Projection& back, std::uint32_t alpha,
          bool smooth, Bitmap& target, const PixelRect& area);

} // namespace runtime
