#pragma once

#include "runtime/graphics/Bitmap.h"

namespace runtime {

/// Replaces the pixels `to` of the target, which must lie inside it, with the part `from` of the
/// source, given in its pixels. It interpolates when it enlarges and averages when it reduces.
void resample(const Bitmap& source, const Rect& from, Bitmap& target, const PixelRect& to);

} // namespace runtime
