#pragma once

#include "tools/content/Canvas.h"

#include <librsvg/rsvg.h>

#include <string>

namespace tools {

/// Pictures are built with this many pixels to the logical pixel, in each direction.
constexpr int DENSITY = 2;

/// A parsed SVG document.
class Drawing {
public:
    /// Throws if the text is no SVG or does not give its size in pixels.
    explicit Drawing(const std::string& svg);

    Box bounds() const { return whole; }

    /// What the element with this id paints, not counting filters.
    Box boundsOf(const std::string& id) const;

    Canvas render(const Box& region, int density = DENSITY) const;

private:
    RsvgRectangle viewport() const;

    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle;
    Box whole;
};

} // namespace tools
