/*
 * Draws what the layout library describes onto a bitmap through one cairo context. The constructor
 * whitens the target and sets scale and fill rule, on which the rest relies. Most shapes come from
 * `outline`, which only adds to the current path; the caller then clips or fills, which uses that
 * path up. Clips and transforms are undone by restoring the saved state, so saves and restores
 * must pair up.
 */
#include "runtime/web/PagePainter.h"

#include <array>

namespace runtime {
namespace {

Rect rectOf(const litehtml::position& place) {
    return PixelRect{place.x, place.y, place.width, place.height}.toRect();
}

/// Clockwise from the top left.
std::array<Point, 4> cornersOf(const Rect& box) {
    return {
        {{box.x, box.y}, {box.right(), box.y}, {box.right(), box.bottom()}, {box.x, box.bottom()}}};
}

} // namespace

PagePainter::PagePainter(Bitmap& target) : whole(target.rect()) {
    target.fill(whole, WHITE);
    context = drawOn(target, target.pixelRect());
    cairo = context.get();
    // From here on, coordinates are logical: at a density of 2, a box 10 wide covers 20 pixels.
    cairo_scale(cairo, target.density().x, target.density().y);
    // Makes one outline inside another leave a hole, which borders and hollow bullets depend on.
    cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_EVEN_ODD);
    target.declareOpaque();
}

void PagePainter::drawText(std::string_view text, PageFont& font, const litehtml::web_color& color,
                           const litehtml::position& place) {
    setColor(color);
    font.draw(cairo, text, rectOf(place).topLeft());
}

void PagePainter::drawBackground(const litehtml::background_paint& background,
                                 const Bitmap* picture) {
    cairo_save(cairo);
    // The root's background goes unclipped and so covers the whole canvas. Others are limited to
    // where the rounded border box and the clip box overlap. An empty box adds no path, and
    // clipping to that hides everything.
    if (!background.is_root) {
        outline(rectOf(background.border_box), background.border_radius);
        cairo_clip(cairo);
        outline(rectOf(background.clip_box));
        cairo_clip(cairo);
    }
    setColor(background.color);
    cairo_paint(cairo);
    // A size of zero would make a scale that cairo can't invert.
    if (picture && background.image_size.width > 0 && background.image_size.height > 0)
        drawPicture(background, *picture);
    cairo_restore(cairo);
}

// Leaves the transform changed, so the caller must save and restore around it.
void PagePainter::drawPicture(const litehtml::background_paint& background, const Bitmap& picture) {
    using namespace litehtml;
    const Rect tile = rectOf({background.position_x, background.position_y,
                              background.image_size.width, background.image_size.height});
    const bool across = background.repeat == background_repeat_repeat ||
                        background.repeat == background_repeat_repeat_x;
    const bool down = background.repeat == background_repeat_repeat ||
                      background.repeat == background_repeat_repeat_y;
    // The area to fill, set before the transform changes. A tile of 50 by 30 at (10, 20) that
    // repeats across a canvas 800 wide gives a strip from 0 to 800, still 30 high.
    outline({across ? 0 : tile.x, down ? 0 : tile.y, across ? whole.width : tile.width,
             down ? whole.height : tile.height});

    cairo_translate(cairo, tile.x, tile.y);
    // A picture of 100 pixels on a tile 50 wide is scaled by 0.5.
    cairo_scale(cairo, tile.width / picture.pixelWidth(), tile.height / picture.pixelHeight());
    cairo_set_source_surface(cairo, surfaceOf(picture, picture.pixelRect()).get(), 0, 0);
    // Repeating works in both directions, and the outline keeps it to the wanted one. Padding
    // stops the edges of a single scaled picture from blending with transparency.
    cairo_pattern_set_extend(cairo_get_source(cairo),
                             across || down ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
    cairo_fill(cairo);
}

void PagePainter::drawBorders(const litehtml::borders& borders, const litehtml::position& place) {
    // In the order of `cornersOf`: side n runs from corner n to the next, and the left one wraps
    // round to corner 0.
    const std::array sides{&borders.top, &borders.right, &borders.bottom, &borders.left};
    const auto isSeen = [](const litehtml::border* side) {
        // The styles for none and hidden come first in the enumeration. All later ones are drawn
        // solid.
        return side->width > 0 && side->style > litehtml::border_style_hidden;
    };
    if (std::ranges::none_of(sides, isSeen))
        return;

    const Rect outer = rectOf(place);
    const Rect inner{outer.x + borders.left.width, outer.y + borders.top.width,
                     outer.width - borders.left.width - borders.right.width,
                     outer.height - borders.top.width - borders.bottom.width};

    cairo_save(cairo);
    outline(outer, borders.radius);
    // The inset shrinks the inner rounding: radius 10 with a left border of 4 leaves 6. If the
    // borders fill the box, there is no inner outline and all of it is kept.
    outline(inner, borders.radius, inner.x - outer.x);
    cairo_clip(cairo);
    // Each side has the part of that ring between its two mitres, which run on far enough to take
    // in a rounded corner. Without smoothing, neighbours meet without a seam.
    cairo_set_antialias(cairo, CAIRO_ANTIALIAS_NONE);
    const auto outside = cornersOf(outer);
    const auto inside = cornersOf(inner);
    // How many border widths a mitre may run before it meets its opposite. A box of 100 by 40 with
    // borders of 5 gives min(100 / 10, 40 / 10) = 4, so the top left mitre ends at (20, 20), half
    // the height. The lower bound of 1 avoids dividing by zero where an axis has no borders.
    const double reach = std::min(outer.width / std::max(outer.width - inner.width, 1.0),
                                  outer.height / std::max(outer.height - inner.height, 1.0));
    const auto mitreEnd = [&](std::size_t corner) {
        return outside[corner] + (inside[corner] - outside[corner]) * reach;
    };
    for (std::size_t side = 0; side < sides.size(); ++side) {
        if (!isSeen(sides[side]))
            continue;
        const std::size_t next = (side + 1) % sides.size();
        for (const Point point : {outside[side], outside[next], mitreEnd(next), mitreEnd(side)})
            cairo_line_to(cairo, point.x, point.y);
        setColor(sides[side]->color);
        cairo_fill(cairo);
    }
    cairo_restore(cairo);
}

void PagePainter::drawBullet(const litehtml::list_marker& marker) {
    const Rect box = rectOf(marker.pos);
    const auto circle = [&](double radius) {
        // Without a new sub-path, a line would join the second circle to the first.
        cairo_new_sub_path(cairo);
        cairo_arc(cairo, box.center().x, box.center().y, radius, 0, toRadians(360));
    };
    if (marker.marker_type == litehtml::list_style_type_square)
        outline(box);
    else if (marker.marker_type != litehtml::list_style_type_none)
        circle(box.width / 2);
    // A smaller circle inside the disc leaves a ring 1 wide: in a box of 6, radii 3 and 2.
    if (marker.marker_type == litehtml::list_style_type_circle)
        circle(box.width / 2 - 1);
    setColor(marker.color);
    cairo_fill(cairo);
}

void PagePainter::pushClip(const litehtml::position& place, const litehtml::border_radiuses& radii,
                           bool across, bool down) {
    const Rect box = rectOf(place);
    // Stays saved until `popClip`, so each push needs exactly one pop, in reverse order.
    cairo_save(cairo);
    // A direction that isn't clipped spans the whole canvas. Nested clips only ever narrow the
    // area.
    outline({across ? box.x : 0, down ? box.y : 0, across ? box.width : whole.width,
             down ? box.height : whole.height},
            radii);
    cairo_clip(cairo);
}

void PagePainter::popClip() {
    cairo_restore(cairo);
}

void PagePainter::outline(const Rect& box, const litehtml::border_radiuses& radii, double inset) {
    if (box.empty())
        return;
    const std::array rounding{radii.top_left_x, radii.top_right_x, radii.bottom_right_x,
                              radii.bottom_left_x};
    // A box of negative size gives the directions from each corner to the inside: (1, 1), (-1, 1),
    // (-1, -1), (1, -1).
    const auto inwards = cornersOf({1, 1, -2, -2});
    const auto corners = cornersOf(box);
    cairo_new_sub_path(cairo);
    for (int corner = 0; corner < 4; ++corner) {
        // At most half the shorter side, so that arcs don't overlap: 30 in a box of 100 by 40
        // becomes 20. A radius of 0 leaves a sharp corner.
        const double radius =
            std::clamp(rounding[corner] - inset, 0.0, std::min(box.width, box.height) / 2);
        const Point center = corners[corner] + inwards[corner] * radius;
        // Quarter turns, clockwise as y points down. Cairo joins them by straight lines. With
        // radius 10 at (0, 0), the first runs from (0, 10) to (10, 0).
        cairo_arc(cairo, center.x, center.y, radius, toRadians(180 + 90 * corner),
                  toRadians(270 + 90 * corner));
    }
    cairo_close_path(cairo);
}

void PagePainter::setColor(const litehtml::web_color& color) {
    // Packs red, green and blue into one number, 255, 128, 0 becoming 0xFF8000, and brings alpha
    // to the range 0 to 1.
    setSource(cairo, {static_cast<std::uint32_t>(color.red << 16 | color.green << 8 | color.blue),
                      color.alpha / 255.0});
}

} // namespace runtime
