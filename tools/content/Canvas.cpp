/*
 * Does the arithmetic of boxes and wraps a cairo image surface whose pixels can be drawn on
 * through a context or reached row by row. Failures that cairo reports as a status become
 * exceptions on creation and on writing.
 */
#include "tools/content/Canvas.h"

#include <algorithm>
#include <stdexcept>

namespace tools {

Box Box::grown(int margin) const {
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
}

Box Box::intersected(const Box& other) const {
    const int left = std::max(x, other.x);
    const int top = std::max(y, other.y);
    // Boxes that do not meet get a negative size, which counts as empty: x 0 to 10 and 20 to 30
    // give a width of -10.
    return {left, top, std::min(right(), other.right()) - left,
            std::min(bottom(), other.bottom()) - top};
}

Box Box::united(const Box& other) const {
    // An empty box still has a position, which must not stretch the result.
    if (empty() || other.empty())
        return empty() ? other : *this;
    const int left = std::min(x, other.x);
    const int top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left,
            std::max(bottom(), other.bottom()) - top};
}

Canvas::Canvas(int width, int height)
    : pixels(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
             cairo_surface_destroy) {
    // Cairo never returns null here, but a surface in an error state.
    if (cairo_surface_status(surface()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("the picture's size is out of range");
}

int Canvas::width() const {
    return cairo_image_surface_get_width(surface());
}

int Canvas::height() const {
    return cairo_image_surface_get_height(surface());
}

std::span<std::uint32_t> Canvas::row(int y) const {
    auto* first = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface()));
    const auto length = static_cast<std::size_t>(width());
    // Rows follow each other without gaps, as four-byte pixels need no padding in cairo.
    return {first + y * length, length};
}

Canvas::Context Canvas::context() const {
    return {cairo_create(surface()), cairo_destroy};
}

void Canvas::writePng(const std::filesystem::path& file) const {
    if (cairo_surface_write_to_png(surface(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string());
}

} // namespace tools
