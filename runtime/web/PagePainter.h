#pragma once

#include "runtime/web/PageFont.h"

namespace runtime {

/// Paints the pieces of a laid-out page on white. Positions are in the page's units, from the
/// bitmap's corner.
class PagePainter {
public:
    explicit PagePainter(Bitmap& target);

    void drawText(std::string_view text, PageFont& font, const litehtml::web_color& color,
                  const litehtml::position& place);
    /// The picture may be null.
    void drawBackground(const litehtml::background_paint& background, const Bitmap* picture);
    void drawBorders(const litehtml::borders& borders, const litehtml::position& place);
    void drawBullet(const litehtml::list_marker& marker);

    /// Limits all painting, across or down or both, until the matching `popClip`.
    void pushClip(const litehtml::position& place, const litehtml::border_radiuses& radii,
                  bool across, bool down);
    void popClip();

private:
    void drawPicture(const litehtml::background_paint& background, const Bitmap& picture);
    /// The radii are those of a box that is larger by `inset` all round.
    void outline(const Rect& box, const litehtml::border_radiuses& radii = {}, double inset = 0);
    void setColor(const litehtml::web_color& color);

    Rect whole;
    CairoContext context;
    cairo_t* cairo;
};

} // namespace runtime
