/*
 * Maps a plane to the screen through three homogeneous columns, and bounds what a rectangle covers
 * there. A flat matrix becomes a projection whose w is 1 everywhere; with perspective w varies,
 * and a point is only seen where it is positive. `cover` errs on the large side and `inside` on
 * the small side.
 */
#include "runtime/graphics/Projection.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace runtime {
namespace {

Homogeneous cross(const Homogeneous& a, const Homogeneous& b) {
    return {a.y * b.w - a.w * b.y, a.w * b.x - a.x * b.w, a.x * b.y - a.y * b.x};
}

} // namespace

Projection Projection::of(const Matrix& matrix) {
    return {{matrix.a, matrix.b, 0}, {matrix.c, matrix.d, 0}, {matrix.tx, matrix.ty, 1}};
}

Projection Projection::after(const Matrix& matrix) const {
    // The matrix's axes are directions, so they pass without the origin; only its translation is a
    // point and goes through `apply`.
    return {across * matrix.a + down * matrix.b, across * matrix.c + down * matrix.d,
            apply({matrix.tx, matrix.ty})};
}

double Projection::determinant() const {
    const Homogeneous normal = cross(down, origin);
    return across.x * normal.x + across.y * normal.y + across.w * normal.w;
}

Projection Projection::inverted() const {
    const double scale = 1 / determinant();
    // Cross products of two columns, divided by the determinant, are the rows of the inverse. The
    // struct holds columns, so the result is transposed on return.
    const Homogeneous first = cross(down, origin) * scale;
    const Homogeneous second = cross(origin, across) * scale;
    const Homogeneous third = cross(across, down) * scale;
    return {
        {first.x, second.x, third.x}, {first.y, second.y, third.y}, {first.w, second.w, third.w}};
}

bool Projection::isInvertible() const {
    // Beyond these a picture is a speck, or one of its pixels is larger than any window.
    const double size = std::abs(determinant());
    return size > 1e-9 && size < 1e12 && std::isfinite(origin.x + origin.y);
}

std::optional<Matrix> Projection::axisAligned() const {
    // A half turn leaves a trace of this size, as the sine of pi is not quite 0.
    constexpr double TRACE = 1e-12;
    const double skew =
        std::abs(across.y) + std::abs(down.x) + std::abs(across.w) + std::abs(down.w);
    // Written as a negation so that a skew that is not a number is refused too.
    if (!(skew < TRACE && origin.w > 0))
        return std::nullopt;
    // A factor common to all columns does not show: an across.x of 4 with a w of 2 is a scale of
    // 2.
    const double scale = 1 / origin.w;
    return Matrix{across.x * scale, 0, 0, down.y * scale, origin.x * scale, origin.y * scale};
}

PixelRect Projection::cover(const Rect& rect) const {
    constexpr double FAR = 1e7;
    Point least{FAR, FAR};
    Point most{-FAR, -FAR};
    for (const double x : {rect.x, rect.right()}) {
        for (const double y : {rect.y, rect.bottom()}) {
            const Homogeneous corner = apply({x, y});
            // With a corner level with the viewer or behind, the outline has no finite bounds.
            if (!(corner.w > 0))
                return PixelRect::covering({-FAR, -FAR, 2 * FAR, 2 * FAR});
            const Point seen{corner.x / corner.w, corner.y / corner.w};
            least = {std::min(least.x, seen.x), std::min(least.y, seen.y)};
            most = {std::max(most.x, seen.x), std::max(most.y, seen.y)};
        }
    }
    return PixelRect::covering({least.x, least.y, most.x - least.x, most.y - least.y});
}

PixelRect Projection::inside(const Rect& rect) const {
    std::array<double, 4> xs{};
    std::array<double, 4> ys{};
    for (int i = 0; i < 4; ++i) {
        // The lowest bit of `i` picks left or right, the next one top or bottom.
        const Homogeneous corner =
            apply({i % 2 ? rect.right() : rect.x, i / 2 ? rect.bottom() : rect.y});
        if (!(corner.w > 0))
            return {};
        xs[i] = corner.x / corner.w;
        ys[i] = corner.y / corner.w;
    }
    std::ranges::sort(xs);
    std::ranges::sort(ys);
    // The two middle values on each axis span the inner part: xs of 0, 10, 90 and 100 give 10 to
    // 90. The margin of 2 makes up for `covering` rounding outwards.
    const PixelRect middle =
        PixelRect::covering({xs[1], ys[1], xs[2] - xs[1], ys[2] - ys[1]}).grown(-2, -2);

    // What is seen is convex, so it holds all of the middle if it holds its corners.
    const Projection back = inverted();
    const Rect area = middle.toRect();
    for (const double x : {area.x, area.right()}) {
        for (const double y : {area.y, area.bottom()}) {
            // Taken back to the plane, each corner must fall within the rectangle; a strong lean
            // can fail this, and then nothing is claimed.
            const Homogeneous source = back.apply({x, y});
            if (!(source.w > 0 && rect.contains({source.x / source.w, source.y / source.w})))
                return {};
        }
    }
    return middle;
}

} // namespace runtime
