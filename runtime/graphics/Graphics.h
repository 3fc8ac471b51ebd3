#pragma once

#include "runtime/graphics/Bitmap.h"
#include "runtime/graphics/RasterCache.h"

#include <functional>
#include <optional>
#include <variant>
#include <vector>

namespace runtime {

struct LinearGradient {
    struct Stop {
        double offset; ///< From 0 at `from` to 1 at `to`.
        Color color;
    };

    Point from;
    Point to;
    std::vector<Stop> stops;
};

struct BitmapFill {
    BitmapPtr bitmap;
    Matrix placement; ///< From the bitmap's logical pixels to the drawing's coordinates.
    bool repeat = false;
    bool smooth = true;

    /// From the bitmap's pixels to the drawing's coordinates.
    Matrix pixelPlacement() const;
};

/// No fill leaves the inside open to the pointer; a fill at alpha 0 takes it.
using Fill = std::variant<std::monostate, Color, LinearGradient, BitmapFill>;

struct Stroke {
    double width = 0;
    Color color = BLACK;
};

/// One figure of a drawing.
struct Shape {
    enum class Kind { Rectangle, Line };

    Kind kind = Kind::Rectangle;
    Rect rect;               ///< Of a line: from its corner, by a width and height of either sign.
    double cornerRadius = 0; ///< A circle is a square that is all corners.
    Fill fill;
    Stroke stroke;
    mutable RasterCache raster;
    mutable std::uint64_t rasterisedVersion = 0; ///< Of the fill's bitmap.

    Rect bounds() const;
    bool contains(Point point) const;
    void paint(Bitmap& target, const Matrix& toPixels) const;
};

/// A vector drawing. Later shapes lie above earlier ones; one of no or no finite size is left out.
class Graphics {
public:
    /// `changed` hears of every change to the drawing.
    explicit Graphics(std::function<void()> changed = {}) : changed(std::move(changed)) {}

    void clear();
    void drawRect(const Rect& rect, Fill fill, Stroke stroke = {});
    void drawRoundRect(const Rect& rect, double cornerRadius, Fill fill, Stroke stroke = {});
    void drawCircle(Point center, double radius, Fill fill, Stroke stroke = {});
    void drawLine(Point from, Point to, Stroke stroke);

    const std::vector<Shape>& shapes() const { return figures; }

private:
    void add(Shape shape);

    std::function<void()> changed;
    std::vector<Shape> figures;
};

} // namespace runtime
