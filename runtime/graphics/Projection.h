#pragma once

#include "runtime/base/Geometry.h"

#include <optional>

namespace runtime {

/// A point or direction in homogeneous coordinates: it is seen at (x / w, y / w).
struct Homogeneous {
    double x = 0;
    double y = 0;
    double w = 0;

    Homogeneous operator+(const Homogeneous& other) const {
        return {x + other.x, y + other.y, w + other.w};
    }
    Homogeneous operator*(double factor) const { return {x * factor, y * factor, w * factor}; }
    bool operator==(const Homogeneous&) const = default;
};

/// How a plane is seen: where its origin lies, and where one step along each axis leads.
struct Projection {
    Homogeneous across{1, 0, 0};
    Homogeneous down{0, 1, 0};
    Homogeneous origin{0, 0, 1};

    static Projection of(const Matrix& matrix);

    Homogeneous apply(Point point) const { return across * point.x + down * point.y + origin; }
    /// The matrix first, then this projection.
    Projection after(const Matrix& matrix) const;
    Projection inverted() const;
    bool isInvertible() const;

    /// The same mapping as a matrix, if it only scales, mirrors and moves.
    std::optional<Matrix> axisAligned() const;
    /// Bounds of the rectangle as seen; boundless if it reaches behind the viewer.
    PixelRect cover(const Rect& rect) const;
    /// Pixels that all lie within the rectangle as seen. Most of them, unless it leans far.
    PixelRect inside(const Rect& rect) const;

    bool operator==(const Projection&) const = default;

private:
    double determinant() const;
};

} // namespace runtime
