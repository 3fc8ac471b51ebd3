/*
 * Wraps librsvg: parses an SVG text once, then measures its elements and renders regions of it
 * onto canvases. Measuring and rendering use the same viewport, the drawing's own size, so their
 * results share one system of logical pixels. A Failure takes the library's errors and turns them
 * into exceptions.
 */
#include "tools/content/Drawing.h"

#include <cmath>
#include <stdexcept>

namespace tools {
namespace {

/// Receives the library's account of a failure.
class Failure {
public:
    Failure() = default;
    // A copy would free the same error a second time.
    Failure(const Failure&) = delete;
    Failure& operator=(const Failure&) = delete;
    ~Failure() { g_clear_error(&error); }

    GError** slot() { return &error; }
    [[noreturn]] void raise() const {
        throw std::runtime_error(error ? error->message : "the drawing cannot be read");
    }

private:
    GError* error = nullptr;
};

} // namespace

Drawing::Drawing(const std::string& svg) : handle(nullptr, g_object_unref) {
    Failure failure;
    handle.reset(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(),
                                           failure.slot()));
    if (!handle)
        failure.raise();
    double width = 0;
    double height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height))
        throw std::runtime_error("the drawing needs a width and a height in pixels");
    whole = {0, 0, static_cast<int>(std::lround(width)), static_cast<int>(std::lround(height))};
}

Box Drawing::boundsOf(const std::string& id) const {
    Failure failure;
    const RsvgRectangle area = viewport();
    RsvgRectangle ink{};
    if (!rsvg_handle_get_geometry_for_layer(handle.get(), ("#" + id).c_str(), &area, &ink, nullptr,
                                            failure.slot()))
        failure.raise();
    // Both edges are rounded outwards before the width is taken. Ink from 10.7 to 16.2 gives left
    // 10 and width 17 - 10 = 7; rounding up its width of 5.5 alone would give 6 and lose the last
    // pixel.
    const int left = static_cast<int>(std::floor(ink.x));
    const int top = static_cast<int>(std::floor(ink.y));
    if (ink.width <= 0 || ink.height <= 0)
        return {};
    return {left, top, static_cast<int>(std::ceil(ink.x + ink.width)) - left,
            static_cast<int>(std::ceil(ink.y + ink.height)) - top};
}

Canvas Drawing::render(const Box& region, int density) const {
    Canvas canvas(region.width * density, region.height * density);
    const auto context = canvas.context();
    // Cairo applies the later translation first, so the region's corner moves to the origin in
    // logical pixels and is then scaled: with region.x 10 and density 2, x 13 lands at 6.
    cairo_scale(context.get(), density, density);
    cairo_translate(context.get(), -region.x, -region.y);
    Failure failure;
    const RsvgRectangle area = viewport();
    if (!rsvg_handle_render_document(handle.get(), context.get(), &area, failure.slot()))
        failure.raise();
    return canvas;
}

RsvgRectangle Drawing::viewport() const {
    return {0, 0, static_cast<double>(whole.width), static_cast<double>(whole.height)};
}

} // namespace tools
