/*
 * Declares the rectangle and the picture that the content tools share: boxes say where something
 * lies, canvases hold what is painted there.
 */
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace tools {

/// A rectangle of whole logical pixels.
struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    // The first column past the box, so width is right minus left.
    int right() const { return x + width; }
    int bottom() const { return y + height; }
    Box grown(int margin) const;
    Box intersected(const Box& other) const;
    Box united(const Box& other) const;
    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const Box&) const = default;
};

/// Premultiplied pixels that the compiler draws on and writes out. Starts transparent.
class Canvas {
public:
    using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

    Canvas(int width, int height);

    int width() const;
    int height() const;
    // Points into the surface, so it must not outlive the canvas. The pixels can be changed even
    // through a const canvas.
    std::span<std::uint32_t> row(int y) const;
    cairo_surface_t* surface() const { return pixels.get(); }
    Context context() const;

    void writePng(const std::filesystem::path& file) const;

private:
    // Sole owner of the surface, which makes a canvas movable but not copyable.
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> pixels;
};

} // namespace tools
