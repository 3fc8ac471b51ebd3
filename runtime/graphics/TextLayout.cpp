/*
 * Lays out a text with Pango and paints it with Cairo. The constructor does all the shaping and
 * measuring; the other methods only read the finished layout. Lengths pass through toUnits and
 * fromUnits, as Pango counts in integer fractions of a pixel. An unwrapped text is aligned by
 * `indent`, which Pango knows nothing of, so each method that takes or gives coordinates has to
 * apply it.
 */
#include "runtime/graphics/TextLayout.h"

#include "runtime/graphics/Cairo.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

namespace runtime {
namespace {

constexpr double LARGEST_FONT = 1000;

using FontDescription = CHandle<PangoFontDescription, pango_font_description_free>;
using Attributes = CHandle<PangoAttrList, pango_attr_list_unref>;

// Pango has 1024 units to a pixel, so the limit of a million gives 1.024 billion, which still fits
// in an int. NaN becomes 0.
int toUnits(double length) {
    constexpr double LONGEST = 1e6;
    return std::isnan(length) ? 0 : pango_units_from_double(std::clamp(length, -LONGEST, LONGEST));
}

Rect fromUnits(const PangoRectangle& rect) {
    return {pango_units_to_double(rect.x), pango_units_to_double(rect.y),
            pango_units_to_double(rect.width), pango_units_to_double(rect.height)};
}

FontDescription describe(const Fonts& fonts, const TextFormat& format) {
    FontDescription font(pango_font_description_new());
    pango_font_description_set_family(font.get(), fonts.familyFor(format.font).c_str());
    // An absolute size is in pixels, not points, so no font resolution enters into it. It is at
    // least one pixel, even for a size of zero or less.
    pango_font_description_set_absolute_size(
        font.get(), std::max(toUnits(std::min(format.size, LARGEST_FONT)), PANGO_SCALE));
    pango_font_description_set_weight(font.get(),
                                      format.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    return font;
}

void addRun(PangoAttrList* list, const Fonts& fonts, const TextRun& run) {
    const auto channel = [&](int shift) {
        // Widens 8 bits to the 16 that Pango uses: 0xFF becomes 0xFFFF and 0x80 becomes 0x8080.
        // The shift by 8 in colorOf restores the exact value.
        return static_cast<guint16>(((run.format.color >> shift) & 0xFF) * 0x101);
    };
    for (PangoAttribute* attribute :
         {pango_attr_font_desc_new(describe(fonts, run.format).get()),
          pango_attr_foreground_new(channel(16), channel(8), channel(0))}) {
        attribute->start_index = run.begin;
        attribute->end_index = run.end;
        // The list takes ownership of the attribute. It also replaces those of the same type in
        // that range, so a later run wins over an earlier one.
        pango_attr_list_change(list, attribute);
    }
}

Color colorOf(const PangoGlyphItem& run) {
    // Pango leaves the attributes that do not affect shaping, such as the foreground, in this list
    // of the item.
    for (const GSList* each = run.item->analysis.extra_attrs; each; each = each->next) {
        const auto* attribute = static_cast<const PangoAttribute*>(each->data);
        if (attribute->klass->type == PANGO_ATTR_FOREGROUND) {
            const PangoColor& color = reinterpret_cast<const PangoAttrColor*>(attribute)->color;
            return {static_cast<std::uint32_t>((color.red >> 8) << 16 | (color.green >> 8) << 8 |
                                               color.blue >> 8)};
        }
    }
    return BLACK;
}

using Walk = CHandle<PangoLayoutIter, pango_layout_iter_free>;

} // namespace

TextLayout::TextLayout(const Fonts& fonts, const std::string& text, const TextFormat& format,
                       const std::vector<TextRun>& runs, double width, bool wrap)
    : layout(pango_layout_new(fonts.context()), g_object_unref) {
    pango_layout_set_font_description(layout.get(), describe(fonts, format).get());
    // Without a positive size the layout stays empty. The methods therefore ask the layout for its
    // text, which may be shorter than the one given here.
    if (format.size > 0)
        pango_layout_set_text(layout.get(), text.c_str(), -1);

    const Attributes attributes(pango_attr_list_new());
    // The base format comes first, over the whole text, so that the runs can override it.
    addRun(attributes.get(), fonts, {0, text.size(), format});
    for (const TextRun& run : runs)
        addRun(attributes.get(), fonts, run);
    // Otherwise Pango may show a hyphen where it breaks a line inside a word.
    pango_attr_list_insert(attributes.get(), pango_attr_insert_hyphens_new(false));
    pango_layout_set_attributes(layout.get(), attributes.get());

    constexpr PangoAlignment ALIGNMENTS[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER,
                                             PANGO_ALIGN_RIGHT};
    // The order of TextAlign matters twice: as the index into this table and as the factor 0, 1 or
    // 2 in the indent below.
    const auto align = static_cast<int>(format.align);
    pango_layout_set_alignment(layout.get(), ALIGNMENTS[align]);
    pango_layout_set_spacing(layout.get(),
                             toUnits(std::clamp(format.leading, -LARGEST_FONT, LARGEST_FONT)));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    // In Pango, -1 means no width, so lines break only where the text itself breaks them.
    pango_layout_set_width(layout.get(), wrap ? std::max(toUnits(width), 0) : -1);

    PangoRectangle painted{};
    PangoRectangle logical{};
    pango_layout_get_extents(layout.get(), &painted, &logical);
    // Pango gives even an empty text the height of a line, so its extent is left at zero here.
    if (pango_layout_get_character_count(layout.get()) > 0)
        extent = fromUnits(logical).size();
    // A text 60 wide in a width of 100 is indented by 40 * 1 / 2 = 20 when centred and by 40 when
    // on the right. One that is too wide starts at 0.
    if (!wrap && width > extent.width)
        indent = (width - extent.width) * align / 2;
    inked = fromUnits(painted).translated({indent, 0});
}

std::string TextLayout::madeValid(std::string_view text) {
    // An empty view may have a null pointer, which must not reach GLib. Below, the string is
    // copied before the handle frees GLib's buffer.
    if (text.empty())
        return {};
    return CHandle<gchar, g_free>(g_utf8_make_valid(text.data(), std::ssize(text))).get();
}

Rect TextLayout::caretAt(std::size_t position) const {
    const std::string_view text = pango_layout_get_text(layout.get());
    PangoRectangle caret{};
    // A position past the end gives the caret at the end of the text.
    pango_layout_get_cursor_pos(layout.get(), static_cast<int>(std::min(position, text.size())),
                                &caret, nullptr);
    return fromUnits(caret).translated({indent, 0});
}

std::size_t TextLayout::positionAt(Point point) const {
    int index = 0;
    int trailing = 0;
    pango_layout_xy_to_index(layout.get(), toUnits(point.x - indent), toUnits(point.y), &index,
                             &trailing);
    const char* text = pango_layout_get_text(layout.get());
    // Pango gives the byte where the character starts and, for a point in its trailing part, how
    // many characters to go on. For a two-byte character at byte 3, a trailing count of 1 gives
    // position 5.
    return g_utf8_offset_to_pointer(text + index, trailing) - text;
}

std::size_t TextLayout::step(std::size_t position, bool forwards) const {
    const std::string_view text = pango_layout_get_text(layout.get());
    int count = 0;
    const PangoLogAttr* places = pango_layout_get_log_attrs_readonly(layout.get(), &count);
    // Pango's attributes are counted in characters, with one more for the end of the text, so the
    // byte offset is converted here and back again at the end.
    long place = g_utf8_strlen(text.data(), static_cast<gssize>(std::min(position, text.size())));
    // Moves at least once, then on past places where no caret may stand: from before an "e" with a
    // combining accent it goes two characters on. At either end the clamp below holds it in the
    // text.
    do
        place += forwards ? 1 : -1;
    while (place > 0 && place < count - 1 && !places[place].is_cursor_position);
    return g_utf8_offset_to_pointer(text.data(), std::clamp<long>(place, 0, count - 1)) -
           text.data();
}

std::vector<Rect> TextLayout::cover(std::size_t begin, std::size_t end) const {
    std::vector<Rect> lines;
    const Walk walk(pango_layout_get_iter(layout.get()));
    do {
        const auto index = static_cast<std::size_t>(pango_layout_iter_get_index(walk.get()));
        // A cluster counts if its first byte is in the range, `end` excluded. In this kind of loop
        // `continue` still evaluates the condition, which moves the iterator on.
        if (index < begin || index >= end)
            continue;
        PangoRectangle extents{};
        pango_layout_iter_get_cluster_extents(walk.get(), nullptr, &extents);
        const Rect cluster = fromUnits(extents).translated({indent, 0});
        // Clusters come line by line from the top, so one whose centre lies above the bottom of
        // the last rectangle is on the same line. Uniting them also covers any gap between them.
        if (!lines.empty() && cluster.center().y < lines.back().bottom())
            lines.back() = lines.back().united(cluster);
        else
            lines.push_back(cluster);
    } while (pango_layout_iter_next_cluster(walk.get()));
    return lines;
}

void TextLayout::paint(Bitmap& target, const Matrix& toPixels) const {
    const CairoContext context = drawOn(target, target.pixelRect());
    cairo_t* cairo = context.get();
    // The indent comes first because it is in the layout's units, not in pixels.
    const Matrix placement = Matrix::translation(indent, 0).then(toPixels);
    const cairo_matrix_t matrix = toCairo(placement);
    cairo_set_matrix(cairo, &matrix);

    // As outlines: Cairo would put each glyph on a whole pixel and so space them unevenly.
    const Walk walk(pango_layout_get_iter(layout.get()));
    do {
        const PangoGlyphItem* run = pango_layout_iter_get_run_readonly(walk.get());
        PangoRectangle painted{};
        PangoRectangle logical{};
        pango_layout_iter_get_run_extents(walk.get(), &painted, &logical);
        // Pango ends each line with a null run, which has no glyphs to draw.
        if (!run || placement.apply(fromUnits(painted)).intersected(target.rect()).empty())
            continue;
        // The baseline does go on a whole pixel, which keeps small text crisp.
        const double baseline = pango_units_to_double(pango_layout_iter_get_baseline(walk.get()));
        // With a scale of 2 and no offset, a baseline at 10.3 falls on 20.6, is rounded to 21 and
        // goes back to Cairo as 10.5.
        const double row = std::round(baseline * placement.d + placement.ty);
        cairo_move_to(cairo, fromUnits(logical).x, (row - placement.ty) / placement.d);
        pango_cairo_glyph_string_path(cairo, run->item->analysis.font, run->glyphs);
        setSource(cairo, colorOf(*run));
        // Filling also clears the path, so the next run's colour does not touch these glyphs.
        cairo_fill(cairo);
    } while (pango_layout_iter_next_run(walk.get()));
}

} // namespace runtime
