/*
 * Collects figures and then paints or hit-tests them one at a time. The public draw calls turn
 * their arguments into a Shape with a limited radius and stroke, leave out what could not be
 * shown, and end in `add`, which appends the shape and then notifies. A Shape is self-contained:
 * `bounds` is the quick test for both painting and hit-testing, after which painting has cairo
 * trace the outline and hit-testing measures the distance to that same outline. The two have to
 * agree on corners, line caps and stroke width.
 */
#include "runtime/graphics/Graphics.h"

#include "runtime/graphics/Cairo.h"

#include <algorithm>
#include <cmath>

namespace runtime {
namespace {

/// Cairo keeps paths in fixed point; a figure that reaches further than this cannot be drawn.
constexpr double FARTHEST_PIXEL = 4e6;

/// The same rectangle with no negative side.
Rect normalised(const Rect& rect) {
    // With x at 10 and a width of -4, right() is 6, so the result starts at 6 and is 4 wide.
    return {std::min(rect.x, rect.right()), std::min(rect.y, rect.bottom()), std::abs(rect.width),
            std::abs(rect.height)};
}

/// How far a point lies outside a rounded rectangle; negative inside.
double distanceToOutline(const Rect& rect, double radius, Point point) {
    // Symmetry folds the point into one quarter, where both values are then measured from the
    // centre of the corner's arc. In a 100 by 40 rectangle with radius 10, a point 55 to the right
    // of the centre gives 15 across and -10 down, so it lies 15 - 10 = 5 outside.
    const Point offset = point - rect.center();
    const double across = std::abs(offset.x) - rect.width / 2 + radius;
    const double down = std::abs(offset.y) - rect.height / 2 + radius;
    // The second term counts only inside both arc centres, where the nearest side decides. The
    // centre of that rectangle gives -40 and -10, so -10 - 10 = -20, half its height.
    return std::hypot(std::max(across, 0.0), std::max(down, 0.0)) +
           std::min(std::max(across, down), 0.0) - radius;
}

// Projects the point onto the line as a fraction of its length and clamps that to the ends, which
// gives the round caps that `paint` draws. From (0, 0) to (10, 0), the point (13, 4) gives 1.3,
// clamped to 1, and a distance of 5.
double distanceToLine(const Rect& line, Point point) {
    const Point way{line.width, line.height};
    const Point offset = point - line.topLeft();
    const double along = (offset.x * way.x + offset.y * way.y) / (way.x * way.x + way.y * way.y);
    const Point away = offset - way * std::clamp(along, 0.0, 1.0);
    return std::hypot(away.x, away.y);
}

void trace(cairo_t* cairo, const Shape& shape) {
    const Rect& rect = shape.rect;
    if (shape.kind == Shape::Kind::Line) {
        cairo_move_to(cairo, rect.x, rect.y);
        cairo_line_to(cairo, rect.right(), rect.bottom());
    } else if (const double radius = shape.cornerRadius; radius > 0) {
        // cairo_arc first draws a straight line from the current point to where the arc starts, so
        // the four corners in this order also give the sides. For a circle the centres fall
        // together.
        const Rect centers = rect.grown(-radius, -radius);
        cairo_arc(cairo, centers.right(), centers.bottom(), radius, 0, toRadians(90));
        cairo_arc(cairo, centers.x, centers.bottom(), radius, toRadians(90), toRadians(180));
        cairo_arc(cairo, centers.x, centers.y, radius, toRadians(180), toRadians(270));
        cairo_arc(cairo, centers.right(), centers.y, radius, toRadians(270), toRadians(360));
        cairo_close_path(cairo);
    } else {
        cairo_rectangle(cairo, rect.x, rect.y, rect.width, rect.height);
    }
}

CairoPattern patternOf(const LinearGradient& gradient) {
    CairoPattern pattern(cairo_pattern_create_linear(gradient.from.x, gradient.from.y,
                                                     gradient.to.x, gradient.to.y));
    for (const auto& [offset, color] : gradient.stops)
        cairo_pattern_add_color_stop_rgba(pattern.get(), clampAlpha(offset), color.red(),
                                          color.green(), color.blue(), clampAlpha(color.alpha));
    return pattern;
}

CairoPattern patternOf(const BitmapFill& fill) {
    const Bitmap& bitmap = *fill.bitmap;
    // The pattern takes its own reference to the surface, so the temporary handle may go.
    CairoPattern pattern(
        cairo_pattern_create_for_surface(surfaceOf(bitmap, bitmap.pixelRect()).get()));
    // Cairo wants the way from the drawing to the picture, the opposite of a placement, so the
    // matrix must be invertible. `drawRoundRect` refuses the others.
    const cairo_matrix_t sampling = toCairo(fill.pixelPlacement().inverted());
    cairo_pattern_set_matrix(pattern.get(), &sampling);
    cairo_pattern_set_extend(pattern.get(), fill.repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(pattern.get(),
                             fill.smooth ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
    return pattern;
}

// Cairo's context references the pattern it is given, so the temporary patterns may end here.
// Without a fill the source is transparent, and the fill that follows adds nothing.
void setFill(cairo_t* cairo, const Fill& fill) {
    if (const auto* color = std::get_if<Color>(&fill))
        setSource(cairo, *color);
    else if (const auto* gradient = std::get_if<LinearGradient>(&fill))
        cairo_set_source(cairo, patternOf(*gradient).get());
    else if (const auto* picture = std::get_if<BitmapFill>(&fill))
        cairo_set_source(cairo, patternOf(*picture).get());
    else
        setSource(cairo, TRANSPARENT);
}

Stroke checked(Stroke stroke) {
    constexpr double WIDEST = 255;
    // Not a number fails the comparison too and becomes 0, like a negative width.
    stroke.width = stroke.width > 0 ? std::min(stroke.width, WIDEST) : 0;
    return stroke;
}

} // namespace

Matrix BitmapFill::pixelPlacement() const {
    const Point density = bitmap->density();
    // At a density of 2, pixel (10, 10) is first brought to the logical (5, 5) and only then
    // placed.
    return Matrix::scaling(1 / density.x, 1 / density.y).then(placement);
}

Rect Shape::bounds() const {
    // The stroke is centred on the outline, so half of it lies outside.
    return normalised(rect).grown(stroke.width / 2, stroke.width / 2);
}

bool Shape::contains(Point point) const {
    if (!bounds().contains(point))
        return false;
    if (kind == Kind::Line)
        return distanceToLine(rect, point) <= stroke.width / 2;
    const double distance = distanceToOutline(rect, cornerRadius, point);
    const bool filled = !std::holds_alternative<std::monostate>(fill);
    // A filled shape is hit everywhere up to the stroke's outer edge, an unfilled one only on the
    // stroke itself. With a stroke of 4 and no fill, a point 1 inside the outline hits and one 3
    // inside misses.
    return (filled ? distance : std::abs(distance)) <= stroke.width / 2;
}

void Shape::paint(Bitmap& target, const Matrix& toPixels) const {
    const Rect range = Rect{}.grown(FARTHEST_PIXEL, FARTHEST_PIXEL);
    const Rect reach = toPixels.apply(bounds());
    if (!range.contains(reach.topLeft()) || !range.contains({reach.right(), reach.bottom()}))
        return;

    const CairoContext context = drawOn(target, target.pixelRect());
    cairo_t* cairo = context.get();
    const cairo_matrix_t matrix = toCairo(toPixels);
    // Must come before `trace`, as cairo transforms points when they are added to the path.
    cairo_set_matrix(cairo, &matrix);
    trace(cairo, *this);
    setFill(cairo, fill);
    // Keeps the path for the stroke, which then covers the fill's edge.
    cairo_fill_preserve(cairo);
    setSource(cairo, stroke.color);
    cairo_set_line_width(cairo, stroke.width);
    cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cairo);
}

void Graphics::clear() {
    if (figures.empty())
        return;
    figures.clear();
    // Calling an empty std::function would throw.
    if (changed)
        changed();
}

void Graphics::add(Shape shape) {
    // Added before the notice, so that a listener that reads `shapes` finds the new figure.
    figures.push_back(std::move(shape));
    if (changed)
        changed();
}

void Graphics::drawRect(const Rect& rect, Fill fill, Stroke stroke) {
    drawRoundRect(rect, 0, std::move(fill), stroke);
}

void Graphics::drawRoundRect(const Rect& rect, double cornerRadius, Fill fill, Stroke stroke) {
    const auto* picture = std::get_if<BitmapFill>(&fill);
    if (rect.empty() || (picture && !(picture->bitmap && picture->placement.isInvertible())))
        return;
    // Larger corners would overlap: 100 by 40 allows at most 20.
    const double largest = std::min(rect.width, rect.height) / 2;
    add({.rect = rect,
         .cornerRadius = cornerRadius > 0 ? std::min(cornerRadius, largest) : 0,
         .fill = std::move(fill),
         .stroke = checked(stroke)});
}

void Graphics::drawCircle(Point center, double radius, Fill fill, Stroke stroke) {
    drawRoundRect(Rect{center.x, center.y}.grown(radius, radius), radius, std::move(fill), stroke);
}

void Graphics::drawLine(Point from, Point to, Stroke stroke) {
    // The signs of width and height stay, as they tell which way the line slopes.
    Shape line{.kind = Shape::Kind::Line,
               .rect = {from.x, from.y, to.x - from.x, to.y - from.y},
               .stroke = checked(stroke)};
    if (line.stroke.width > 0 && !line.bounds().empty())
        add(std::move(line));
}

} // namespace runtime
