/*
 * Connects the layout library to the page's source, fonts and painter. Style sheets and pictures
 * are looked up by resolved address, and a lookup during parsing leaves an empty entry for what is
 * lacking, which `PageLoad` then fetches. Fonts are made on request and kept as long as the host.
 * Drawing calls go on to `painter`, which is set only while `Page::paint` runs.
 */
#include "runtime/web/PageHost.h"

#include "runtime/base/Url.h"
#include "runtime/graphics/TextLayout.h"

namespace runtime {
namespace {

/// A style sheet can import itself.
constexpr int IMPORT_LIMIT = 32;
constexpr std::size_t PICTURE_LIMIT = 256;

} // namespace

// Without a sheet, or with an empty one, the page's base counts, which starts as its address and
// changes with `set_base_url`.
std::string PageHost::resolve(std::string_view reference, const char* sheet) const {
    return resolveLink(sheet && *sheet ? sheet : base, reference);
}

PageHost::Id PageHost::create_font(const char* families, int size, int weight,
                                   litehtml::font_style style, unsigned decoration,
                                   litehtml::font_metrics* metrics) {
    const PageFont& font = faces.emplace_back(fonts, families, size, weight,
                                              style == litehtml::fontStyleItalic, decoration);
    if (metrics)
        *metrics = font.metrics();
    // The size after adding is the id, so the first font gets 1 and 0 is never given out. Fonts
    // are never removed, which keeps ids valid.
    return faces.size();
}

void PageHost::transform_text(std::string& text, litehtml::text_transform transform) {
    // Done even when nothing is to be transformed, since the GLib calls below need valid UTF-8.
    text = TextLayout::madeValid(text);
    // Stepping one character into an empty text would run past its end.
    if (text.empty() || transform == litehtml::text_transform_none)
        return;
    // The library hands over one word at a time.
    const auto length = transform == litehtml::text_transform_capitalize
                            ? g_utf8_offset_to_pointer(text.c_str(), 1) - text.c_str()
                            : std::ssize(text);
    const auto convert =
        transform == litehtml::text_transform_lowercase ? g_utf8_strdown : g_utf8_strup;
    // Capitalizing "école" converts only the two bytes of its first letter. The result may differ
    // in length from what it replaces.
    text.replace(0, length, CHandle<char, g_free>(convert(text.c_str(), length)).get());
}

void PageHost::import_css(std::string& text, const std::string& reference, std::string& sheet) {
    // Counts over the host's whole life. Each new parse makes a new host and starts from 0.
    if (++imports > IMPORT_LIMIT)
        return;
    // Goes in as the importing sheet's address and comes out as the imported one's, so that
    // references inside the latter resolve against it.
    sheet = resolve(reference, sheet.c_str());
    // The index operator enters an empty text for an unknown sheet, which is how `PageLoad` learns
    // of it.
    text = source.styleSheets[sheet];
}

void PageHost::load_image(const char* reference, const char* sheet, bool) {
    if (source.pictures.size() < PICTURE_LIMIT && *reference)
        source.pictures.try_emplace(resolve(reference, sheet));
}

void PageHost::get_image_size(const char* reference, const char* sheet, litehtml::size& size) {
    const Bitmap* picture = pictureAt(reference, sheet);
    size.width = picture ? picture->pixelWidth() : 0;
    size.height = picture ? picture->pixelHeight() : 0;
}

// Uses `find`, so that asking adds no entry. Null stands for both an unknown picture and one not
// loaded, and callers take it as no picture.
const Bitmap* PageHost::pictureAt(std::string_view reference, const char* sheet) const {
    if (reference.empty())
        return nullptr;
    const auto picture = source.pictures.find(resolve(reference, sheet));
    return picture == source.pictures.end() ? nullptr : picture->second.get();
}

void PageHost::draw_text(Id, const char* text, Id font, litehtml::web_color color,
                         const litehtml::position& place) {
    painter->drawText(text, faces.at(font - 1), color, place);
}

void PageHost::draw_background(Id, const litehtml::background_paint& background) {
    painter->drawBackground(background, pictureAt(background.image, background.baseurl.c_str()));
}

void PageHost::draw_borders(Id, const litehtml::borders& borders, const litehtml::position& place,
                            bool) {
    painter->drawBorders(borders, place);
}

void PageHost::draw_list_marker(Id, const litehtml::list_marker& marker) {
    painter->drawBullet(marker);
}

void PageHost::set_clip(const litehtml::position& place, const litehtml::border_radiuses& radii,
                        bool across, bool down) {
    painter->pushClip(place, radii, across, down);
}

void PageHost::del_clip() {
    painter->popClip();
}

void PageHost::get_client_rect(litehtml::position& client) const {
    client = {0, 0, toInt(viewport.width), toInt(viewport.height)};
}

void PageHost::get_media_features(litehtml::media_features& media) const {
    media.type = litehtml::media_type_screen;
    // The viewport passes for the whole device.
    media.width = media.device_width = toInt(viewport.width);
    media.height = media.device_height = toInt(viewport.height);
    media.color = 8;
    // Agrees with `pt_to_px`, where 12 points make 16 pixels.
    media.resolution = 96;
}

} // namespace runtime
