#pragma once

#include "runtime/base/Conversions.h"
#include "runtime/web/PagePainter.h"
#include "runtime/web/PageSource.h"

#include <deque>

namespace runtime {

/// Answers what the layout library asks of its surroundings. A style sheet or picture that the
/// source does not have is entered there, empty, for the load to fetch.
class PageHost final : public litehtml::document_container {
public:
    PageHost(PageSource& source, const Fonts& fonts, Size viewport)
        : viewport(viewport), source(source), fonts(fonts), base(source.address) {}

    Size viewport;
    PagePainter* painter = nullptr; ///< While the page is being drawn.
    std::string title;

    /// The whole address for a reference in the page, or in the style sheet at `sheet`.
    std::string resolve(std::string_view reference, const char* sheet = nullptr) const;

private:
    // NOLINTBEGIN(readability-identifier-naming): the library's names.
    using Id = litehtml::uint_ptr;

    Id create_font(const char* families, int size, int weight, litehtml::font_style style,
                   unsigned decoration, litehtml::font_metrics* metrics) override;
    void delete_font(Id) override {}
    int text_width(const char* text, Id font) override { return faces.at(font - 1).widthOf(text); }
    void transform_text(std::string& text, litehtml::text_transform transform) override;
    int pt_to_px(int points) const override { return toInt(points * 96.0 / 72); }
    int get_default_font_size() const override { return 16; }
    const char* get_default_font_name() const override { return "sans-serif"; }

    void import_css(std::string& text, const std::string& reference, std::string& sheet) override;
    void load_image(const char* reference, const char* sheet, bool) override;
    void get_image_size(const char* reference, const char* sheet, litehtml::size& size) override;
    void set_base_url(const char* reference) override {
        base = resolve(reference ? reference : "");
    }
    void set_caption(const char* caption) override { title = caption; }

    void draw_text(Id, const char* text, Id font, litehtml::web_color color,
                   const litehtml::position& place) override;
    void draw_background(Id, const litehtml::background_paint& background) override;
    void draw_borders(Id, const litehtml::borders& borders, const litehtml::position& place,
                      bool) override;
    void draw_list_marker(Id, const litehtml::list_marker& marker) override;
    void set_clip(const litehtml::position& place, const litehtml::border_radiuses& radii,
                  bool across, bool down) override;
    void del_clip() override;

    void get_client_rect(litehtml::position& client) const override;
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(std::string& language, std::string&) const override { language = "en"; }

    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    void set_cursor(const char*) override {}
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override {
        return nullptr;
    }
    // NOLINTEND(readability-identifier-naming)

    const Bitmap* pictureAt(std::string_view reference, const char* sheet) const;

    PageSource& source;
    const Fonts& fonts;
    std::string base;
    std::deque<PageFont> faces; ///< A font's id is its place here, counted from 1.
    int imports = 0;
};

} // namespace runtime
