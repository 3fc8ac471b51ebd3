#pragma once

#include "runtime/base/CHandle.h"
#include "runtime/graphics/Bitmap.h"

#include <cairo.h>

// For the runtime's own sources: Cairo is not part of its interface.
namespace runtime {

using CairoContext = CHandle<cairo_t, cairo_destroy>;
using CairoPattern = CHandle<cairo_pattern_t, cairo_pattern_destroy>;
using CairoSurface = CHandle<cairo_surface_t, cairo_surface_destroy>;

/// A view of the bitmap's pixels in `area`, for reading. It must not outlive the bitmap.
CairoSurface surfaceOf(const Bitmap& bitmap, const PixelRect& area);

/// A context in which one unit is one pixel, and which paints only inside `area`.
/// It must not outlive the bitmap.
CairoContext drawOn(Bitmap& bitmap, const PixelRect& area);

cairo_matrix_t toCairo(const Matrix& matrix);
void setSource(cairo_t* cairo, Color color);

} // namespace runtime
