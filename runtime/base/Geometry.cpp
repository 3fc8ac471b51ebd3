/*
 * Computes with rectangles, in doubles and in whole pixels, and with affine matrices. Both kinds
 * of rectangle share the templates for intersection and union, which work on edges and derive the
 * sizes last. A Rect becomes pixels either by covering all it touches or by rounding its edges,
 * and both ways end in the same clamped conversion.
 */
#include "runtime/base/Geometry.h"

#include <algorithm>
#include <cmath>

namespace runtime {
namespace {

int toPixel(double coordinate) {
    // Keeps the cast defined for huge coordinates, and the difference of two edges, at most
    // 33,554,432, within an int.
    constexpr double LIMIT = 1 << 24;
    return static_cast<int>(std::clamp(coordinate, -LIMIT, LIMIT));
}

// The size comes from the converted edges, so rectangles that share an edge still meet exactly in
// pixels.
PixelRect between(double left, double top, double right, double bottom) {
    return {toPixel(left), toPixel(top), toPixel(right) - toPixel(left),
            toPixel(bottom) - toPixel(top)};
}

template <typename R>
R intersectionOf(const R& a, const R& b) {
    const auto left = std::max(a.x, b.x);
    const auto top = std::max(a.y, b.y);
    const R common{left, top, std::min(a.right(), b.right()) - left,
                   std::min(a.bottom(), b.bottom()) - top};
    // Rectangles that lie apart give a negative size: 0 to 10 and 20 to 30 make a width of -10.
    // Such a result is replaced by a default one.
    return a.empty() || b.empty() || common.empty() ? R{} : common;
}

template <typename R>
R unionOf(const R& a, const R& b) {
    if (a.empty() || b.empty())
        return a.empty() ? b : a;
    const auto left = std::min(a.x, b.x);
    const auto top = std::min(a.y, b.y);
    return {left, top, std::max(a.right(), b.right()) - left,
            std::max(a.bottom(), b.bottom()) - top};
}

} // namespace

bool Rect::empty() const {
    // Negated as a whole so that a NaN size counts as empty.
    return !(width > 0 && height > 0 && std::isfinite(right()) && std::isfinite(bottom()));
}

bool Rect::contains(Point point) const {
    // The right and bottom edges are outside, so a point on a shared edge belongs to one neighbour
    // only.
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

Rect Rect::grown(double across, double down) const {
    return {x - across, y - down, width + 2 * across, height + 2 * down};
}

Rect Rect::intersected(const Rect& other) const {
    return intersectionOf(*this, other);
}

Rect Rect::united(const Rect& other) const {
    return unionOf(*this, other);
}

PixelRect PixelRect::covering(const Rect& rect) {
    if (rect.empty())
        return {};
    // An edge that rounding errors put a hair past a boundary must not claim another pixel.
    constexpr double HAIR = 1e-6;
    // A right edge at 10.0000001 ends at pixel 10 rather than 11, and a left edge at 4.9999999
    // starts at 5.
    return between(std::floor(rect.x + HAIR), std::floor(rect.y + HAIR),
                   std::ceil(rect.right() - HAIR), std::ceil(rect.bottom() - HAIR));
}

PixelRect PixelRect::nearest(const Rect& rect) {
    if (rect.empty())
        return {};
    // Halves round upwards whatever their sign, so -2.5 becomes -2. A thin rectangle can vanish:
    // 0.6 to 1.4 becomes 1 to 1.
    return between(std::floor(rect.x + 0.5), std::floor(rect.y + 0.5),
                   std::floor(rect.right() + 0.5), std::floor(rect.bottom() + 0.5));
}

bool PixelRect::contains(const PixelRect& other) const {
    return other.x >= x && other.y >= y && other.right() <= right() && other.bottom() <= bottom();
}

Rect PixelRect::toRect() const {
    return {static_cast<double>(x), static_cast<double>(y), static_cast<double>(width),
            static_cast<double>(height)};
}

PixelRect PixelRect::translated(int across, int down) const {
    return {x + across, y + down, width, height};
}

PixelRect PixelRect::grown(int across, int down) const {
    return {x - across, y - down, width + 2 * across, height + 2 * down};
}

PixelRect PixelRect::intersected(const PixelRect& other) const {
    return intersectionOf(*this, other);
}

PixelRect PixelRect::united(const PixelRect& other) const {
    return unionOf(*this, other);
}

Matrix Matrix::rotation(double degrees) {
    const double sine = std::sin(toRadians(degrees));
    const double cosine = std::cos(toRadians(degrees));
    return {cosine, sine, -sine, cosine, 0, 0};
}

Matrix Matrix::then(const Matrix& next) const {
    // This matrix acts first, so its translation passes through the next: moving by 5 and then
    // doubling moves by 10.
    const Point origin = next.apply(Point{tx, ty});
    return {next.a * a + next.c * b,
            next.b * a + next.d * b,
            next.a * c + next.c * d,
            next.b * c + next.d * d,
            origin.x,
            origin.y};
}

Matrix Matrix::inverted() const {
    // Needs isInvertible to hold, as a determinant of zero would divide to infinity. For a
    // doubling that moves x by 10, the inverse halves and moves by -5: 3 goes to 16 and back to 3.
    const double scale = 1 / (a * d - b * c);
    return {d * scale,
            -b * scale,
            -c * scale,
            a * scale,
            (c * ty - d * tx) * scale,
            (b * tx - a * ty) * scale};
}

bool Matrix::isInvertible() const {
    // isnormal also turns down determinants so tiny that their reciprocal could overflow.
    return std::isnormal(a * d - b * c) && std::isfinite(tx) && std::isfinite(ty);
}

Point Matrix::apply(Point point) const {
    return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
}

Rect Matrix::apply(const Rect& rect) const {
    if (rect.empty())
        return {};
    const Point corner = apply(rect.topLeft());
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    // The box round the mapped corners: edges that point left or up pull the corner back. A 10 by
    // 4 rectangle at the origin, turned by 90 degrees, has edges (0, 10) and (-4, 0), so it starts
    // at x = -4 and is 4 by 10.
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0),
            std::abs(across.x) + std::abs(down.x), std::abs(across.y) + std::abs(down.y)};
}

} // namespace runtime
