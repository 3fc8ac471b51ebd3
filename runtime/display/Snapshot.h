#pragma once

#include "runtime/display/DisplayObject.h"

namespace runtime {

/// Lays an object's content over a bitmap. `placement` takes the object's own coordinates to the
/// bitmap's logical pixels: its position, scale, alpha, visibility and filters play no part.
void drawInto(Bitmap& target, const DisplayObject& source, const Matrix& placement = {});

} // namespace runtime
