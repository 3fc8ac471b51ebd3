#pragma once

#include <numbers>

// x grows to the right and y downwards.
namespace runtime {

constexpr double toRadians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rect of(Size size) { return {0, 0, size.width, size.height}; }

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point topLeft() const { return {x, y}; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    Size size() const { return {width, height}; }

    /// Also true if a side is negative or any measure is not finite.
    bool empty() const;
    /// The left and top edges are inside, the right and bottom edges outside.
    bool contains(Point point) const;

    Rect translated(Point offset) const { return {x + offset.x, y + offset.y, width, height}; }
    Rect grown(double across, double down) const;
    Rect intersected(const Rect& other) const;
    /// An empty rectangle adds nothing.
    Rect united(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// A rectangle of whole pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    /// Every pixel that the rectangle touches. Coordinates are held to a range that cannot
    /// overflow.
    static PixelRect covering(const Rect& rect);
    /// With every edge moved to the nearest pixel boundary.
    static PixelRect nearest(const Rect& rect);

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    long area() const { return empty() ? 0 : static_cast<long>(width) * height; }
    bool contains(const PixelRect& other) const;
    Rect toRect() const;

    PixelRect translated(int across, int down) const;
    PixelRect grown(int across, int down) const;
    PixelRect intersected(const PixelRect& other) const;
    PixelRect united(const PixelRect& other) const;

    bool operator==(const PixelRect&) const = default;
};

/// Takes (x, y) to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    /// Clockwise on the screen.
    static Matrix rotation(double degrees);

    /// This transformation followed by `next`.
    Matrix then(const Matrix& next) const;
    /// Of a matrix that is not invertible, the result is not finite.
    Matrix inverted() const;
    /// Finite, and does not squash the plane flat.
    bool isInvertible() const;
    bool isAxisAligned() const { return b == 0 && c == 0; }

    Point apply(Point point) const;
    /// The bounds of the transformed rectangle.
    Rect apply(const Rect& rect) const;

    bool operator==(const Matrix&) const = default;
};

} // namespace runtime
