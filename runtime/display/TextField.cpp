/*
 * Keeps a box of text and paints it from a layout that is made only when something asks for it.
 * Changes to the text, its formats or its wrapping go through invalidate, which drops both the
 * layout and the raster of painted text. Scrolling or a new height drops the raster alone, as the
 * lines stay the same. The player's editing works on the same content, offsets and scroll.
 */
#include "runtime/display/TextField.h"

#include "runtime/display/DrawListBuilder.h"

#include <algorithm>

namespace runtime {
namespace {

constexpr Color SELECTION{0x3D8BFF, 0.45};

} // namespace

TextField::TextField(const Fonts& fonts, TextFormat format, std::string_view text)
    : fonts(fonts), content(TextLayout::madeValid(text)), baseFormat(std::move(format)) {}

void TextField::setText(std::string_view text) {
    // The same text is still work to do if ranges have formats, because setting the text has to
    // drop them.
    if (text == content && runs.empty())
        return;
    content = TextLayout::madeValid(text);
    runs.clear();
    scroll = {};
    // Old offsets could lie past the end of the new text, so both are set anew: to the end while
    // the player is editing, otherwise to the start.
    anchor = caret = focused && editable ? content.size() : 0;
    invalidate();
}

// Bytes are added only at the end, so the caret, the selection and the formatted ranges remain
// valid and are kept, as is the scroll position.
void TextField::appendText(std::string_view text) {
    content += TextLayout::madeValid(text);
    invalidate();
}

void TextField::setFormat(const TextFormat& format) {
    if (format == baseFormat)
        return;
    baseFormat = format;
    invalidate();
}

void TextField::setFormat(const TextFormat& format, std::size_t begin, std::size_t end) {
    // Ranges are cut to the present length, so they do not spread to text appended later: 2 to 99
    // in a text of 5 bytes is kept as 2 to 5.
    runs.push_back({std::min(begin, content.size()), std::min(end, content.size()), format});
    invalidate();
}

void TextField::setColor(std::uint32_t color) {
    // Starts from a copy of the base format so that only the colour differs; setFormat then
    // ignores a colour that is already set.
    TextFormat recoloured = baseFormat;
    recoloured.color = color;
    setFormat(recoloured);
}

void TextField::setSize(Size size) {
    if (size == box)
        return;
    // Only the width takes part in the layout, so a change of height alone keeps it.
    if (size.width != box.width)
        keptLayout.reset();
    raster.invalidate();
    box = size;
    contentChanged();
}

void TextField::setWordWrap(bool wrap) {
    if (wrap == wordWrap)
        return;
    wordWrap = wrap;
    invalidate();
}

void TextField::fitToText() {
    // The size is copied because setSize may drop the layout it came from. Text of 80 by 20 that
    // does not wrap gives a box of 84 by 24.
    const Size text = layout().size();
    setSize({wordWrap ? box.width : text.width + 2 * GUTTER, text.height + 2 * GUTTER});
}

void TextField::scrollToEnd() {
    // The text's full height is further than needed, and scrollBy stops at the end.
    scrollBy(textHeight());
}

void TextField::scrollBy(double distance) {
    // Text 300 high in a box 100 high hides 204 units, gutters included, so scroll.y stays between
    // 0 and 204. Text that fits goes back to 0.
    const double hidden = textHeight() + 2 * GUTTER - box.height;
    scroll.y = hidden > 0 ? std::clamp(scroll.y + distance, 0.0, hidden) : 0;
    raster.invalidate();
    contentChanged();
}

std::string TextField::selectedText() const {
    const auto [begin, end] = std::minmax(anchor, caret);
    return content.substr(begin, end - begin);
}

// Made on first use after a change, even from const methods, as the member is mutable. The
// reference is good only until the layout is next dropped, so it must not be held across a setter.
const TextLayout& TextField::layout() const {
    if (!keptLayout)
        keptLayout.emplace(fonts, content, baseFormat, runs, box.width - 2 * GUTTER, wordWrap);
    return *keptLayout;
}

void TextField::invalidate() {
    keptLayout.reset();
    raster.invalidate();
    contentChanged();
}

void TextField::draw(const DrawListBuilder& builder) const {
    const Rect frame = Rect::of(box);
    if (frame.empty())
        return;
    if (background)
        builder.addRect(frame, *background);

    const DrawListBuilder inside = builder.clippedTo(frame);
    const Point origin = textOrigin();
    // The selection is added before the text so that it lies behind the letters.
    if (focused && anchor != caret)
        for (const Rect& line : layout().cover(std::min(anchor, caret), std::max(anchor, caret)))
            inside.addRect(line.translated(origin), SELECTION);
    // Only the inked part inside the box is rastered. The origin includes the scroll, which is why
    // each scroll has to invalidate the raster.
    inside.addRaster(raster, layout().ink().translated(origin).intersected(frame),
                     [&](Bitmap& target, const Matrix& toPixels) {
                         layout().paint(target,
                                        Matrix::translation(origin.x, origin.y).then(toPixels));
                     });
    if (focused && editable)
        inside.addRect(layout().caretAt(caret).translated(origin).grown(0.6, 0),
                       {baseFormat.color});

    // Added last and through the unclipped builder, as four strips one unit thick just inside the
    // box, so the border covers text that reaches the edge.
    if (border)
        for (const Rect& side : {Rect{0, 0, box.width, 1}, Rect{0, box.height - 1, box.width, 1},
                                 Rect{0, 0, 1, box.height}, Rect{box.width - 1, 0, 1, box.height}})
            builder.addRect(side, *border);
}

DisplayObject::Hit TextField::hitContent(Point local, bool anything) {
    // The whole box can be hit, even where it has no letters; the flag lets a caller find the
    // field although its mouse input is off.
    return (mouseEnabled || anything) && localBounds().contains(local) ? Hit{true, this} : Hit{};
}

} // namespace runtime
