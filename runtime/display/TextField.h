#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/graphics/RasterCache.h"
#include "runtime/graphics/TextLayout.h"

namespace runtime {

class Window;

/// A box of text, 100 by 100 at first, which cuts off what does not fit. Positions in the text
/// are UTF-8 byte offsets. Setting a property to the value that it has costs nothing.
class TextField : public DisplayObject {
public:
    /// The space between the box and its text, on every side.
    static constexpr double GUTTER = 2;

    explicit TextField(const Fonts& fonts, TextFormat format = {}, std::string_view text = {});

    Drawn<std::optional<Color>> background{*this, std::nullopt};
    Drawn<std::optional<Color>> border{*this, std::nullopt};
    /// The player can select the text and copy it.
    bool selectable = false;
    /// The player can type one line into it.
    Drawn<bool> editable{*this, false};

    Signal<> changed; ///< By the player.
    Signal<> focusGained;
    Signal<> focusLost;

    const std::string& text() const { return content; }
    /// Drops the formats of ranges.
    void setText(std::string_view text);
    void appendText(std::string_view text);

    const TextFormat& format() const { return baseFormat; }
    void setFormat(const TextFormat& format);
    /// Gives a range the font, size, colour and weight of the format.
    void setFormat(const TextFormat& format, std::size_t begin, std::size_t end);
    void setColor(std::uint32_t color);

    Size size() const { return box; }
    void setSize(Size size);
    void setWordWrap(bool wrap);
    /// Makes the box as high as its text and, unless the text wraps, as wide.
    void fitToText();
    /// Brings the last line into view.
    void scrollToEnd();

    double textWidth() const { return layout().size().width; }
    double textHeight() const { return layout().size().height; }
    std::string selectedText() const;

    Rect localBounds() const override { return Rect::of(box); }

protected:
    void draw(const DrawListBuilder& builder) const override;
    Hit hitContent(Point local, bool anything) override;
    bool tellsItsChanges() const override { return true; }

private:
    friend class Input;

    const TextLayout& layout() const;
    void invalidate();
    Point textOrigin() const { return Point{GUTTER, GUTTER} - scroll; }
    void scrollBy(double distance);

    // What the player does with the field, in TextEditing.cpp.
    void setFocused(bool focus);
    void pointAt(Point local, bool extend);
    void moveCaret(std::size_t position, bool extend);
    /// These two tell whether the text changed.
    bool pressKey(const KeyEvent& event, Window& window);
    bool type(std::string_view typed);

    const Fonts& fonts;
    std::string content;
    TextFormat baseFormat;
    std::vector<TextRun> runs;
    Size box{100, 100};
    bool wordWrap = false;
    Point scroll;
    std::size_t anchor = 0; ///< The selection runs from here to the caret.
    std::size_t caret = 0;
    bool focused = false;
    mutable std::optional<TextLayout> keptLayout;
    mutable RasterCache raster;
};

} // namespace runtime
