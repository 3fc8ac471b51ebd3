/*
 * Measures and draws text for the layout library with one Pango layout per font. The constructor
 * picks the family, sets the face and takes the metrics from a sample letter. After that,
 * `widthOf` and `draw` share the layout, whose text is whatever was measured last.
 */
#include "runtime/web/PageFont.h"

#include "runtime/base/Text.h"
#include "runtime/graphics/TextLayout.h"

#include <pango/pangocairo.h>

namespace runtime {
namespace {

constexpr int LARGEST_SIZE = 500;

/// The first of the list that the app has.
std::string familyAmong(const Fonts& fonts, std::string_view families) {
    // Both the fallback and the sign of a miss: a name that leads to this same family is passed
    // over.
    std::string plain = fonts.familyFor("");
    // Quotes go before the split, so `'Some Face', serif` gives the names `Some Face` and `serif`.
    for (const std::string& name : split(replaceAll(replaceAll(families, "'", ""), "\"", ""), ','))
        if (std::string family = fonts.familyFor(trim(name)); family != plain)
            return family;
    return plain;
}

} // namespace

PageFont::PageFont(const Fonts& fonts, std::string_view families, int size, int weight, bool italic,
                   unsigned decoration)
    : layout(pango_layout_new(fonts.context())), decoration(decoration) {
    size = std::clamp(size, 1, LARGEST_SIZE);
    const CHandle<PangoFontDescription, pango_font_description_free> face(
        pango_font_description_new());
    pango_font_description_set_family(face.get(), familyAmong(fonts, families).c_str());
    // Absolute sizes are in pixels, not points: 16 becomes 16 * 1024 Pango units.
    pango_font_description_set_absolute_size(face.get(), size * PANGO_SCALE);
    pango_font_description_set_weight(face.get(),
                                      weight > 500 ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(face.get(), italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout.get(), face.get());

    // Puts an "x" into the layout, so that the ink height below is the font's x-height.
    widthOf("x");
    PangoRectangle ink;
    PangoRectangle line;
    pango_layout_get_pixel_extents(layout.get(), &ink, &line);
    measures.height = line.height;
    measures.ascent = PANGO_PIXELS(pango_layout_get_baseline(layout.get()));
    // Taken as the remainder, so that ascent and descent add up to the height despite rounding.
    measures.descent = measures.height - measures.ascent;
    measures.x_height = ink.height;
    // Has the library draw spaces too, or an underline would break between words.
    measures.draw_spaces = decoration != 0;
}

int PageFont::widthOf(std::string_view text) {
    pango_layout_set_text(layout.get(), TextLayout::madeValid(text).c_str(), -1);
    int width = 0;
    pango_layout_get_size(layout.get(), &width, nullptr);
    // Rounds to the nearest pixel: 1500 units, about 1.46 pixels, give 1.
    return PANGO_PIXELS(width);
}

void PageFont::draw(cairo_t* cairo, std::string_view text, Point topLeft) {
    // Also loads the text into the layout, so it must come before the line is shown.
    const int width = widthOf(text);
    const double baseline = topLeft.y + measures.ascent;
    cairo_move_to(cairo, topLeft.x, baseline);
    pango_cairo_show_layout_line(cairo, pango_layout_get_line_readonly(layout.get(), 0));
    cairo_new_path(cairo);

    // Whole pixels: a height of 20 gives 1, and 40 gives 2.
    const int thickness = 1 + measures.height / 32;
    const std::pair<unsigned, double> rules[] = {
        {litehtml::font_decoration_underline, baseline + thickness},
        {litehtml::font_decoration_linethrough, baseline - (measures.x_height + thickness) / 2.0},
        {litehtml::font_decoration_overline, topLeft.y},
    };
    for (const auto& [flag, y] : rules)
        if (decoration & flag)
            cairo_rectangle(cairo, topLeft.x, y, width, thickness);
    cairo_fill(cairo);
}

} // namespace runtime
