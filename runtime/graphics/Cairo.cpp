/*
 * Lets Cairo read and paint a bitmap's pixels in place, without copying them, and converts
 * matrices and colours for it.
 */
#include "runtime/graphics/Cairo.h"

namespace runtime {

CairoSurface surfaceOf(const Bitmap& bitmap, const PixelRect& area) {
    // The stride stays that of the whole bitmap: 100 columns give 400 bytes, and an area at (10,
    // 2) starts at pixel 210.
    const Pixel* first = bitmap.pixels().data() + area.y * bitmap.pixelWidth() + area.x;
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<Pixel*>(first));
    return CairoSurface(
        cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, area.width, area.height,
                                            bitmap.pixelWidth() * static_cast<int>(sizeof(Pixel))));
}

CairoContext drawOn(Bitmap& bitmap, const PixelRect& area) {
    // Cairo writes straight to memory, so the change must be announced here.
    bitmap.edit(area);
    CairoContext cairo(cairo_create(surfaceOf(bitmap, bitmap.pixelRect()).get()));
    cairo_rectangle(cairo.get(), area.x, area.y, area.width, area.height);
    cairo_clip(cairo.get());
    return cairo;
}

cairo_matrix_t toCairo(const Matrix& matrix) {
    return {matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
}

void setSource(cairo_t* cairo, Color color) {
    cairo_set_source_rgba(cairo, color.red(), color.green(), color.blue(), clampAlpha(color.alpha));
}

} // namespace runtime
