#pragma once

#include "runtime/graphics/Cairo.h"
#include "runtime/graphics/Fonts.h"

#include <litehtml/litehtml.h>
#include <pango/pango.h>

namespace runtime {

/// One face at one size, as a style sheet asks for it.
class PageFont {
public:
    /// `families` is a list with commas; `decoration` holds the layout library's flags.
    PageFont(const Fonts& fonts, std::string_view families, int size, int weight, bool italic,
             unsigned decoration);

    const litehtml::font_metrics& metrics() const { return measures; }
    int widthOf(std::string_view text);
    /// In the context's colour.
    void draw(cairo_t* cairo, std::string_view text, Point topLeft);

private:
    CHandle<PangoLayout, g_object_unref> layout;
    litehtml::font_metrics measures;
    unsigned decoration;
};

} // namespace runtime
