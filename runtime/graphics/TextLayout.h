#pragma once

#include "runtime/graphics/Bitmap.h"
#include "runtime/graphics/Fonts.h"
#include "runtime/graphics/TextFormat.h"

#include <vector>

using PangoLayout = struct _PangoLayout; // NOLINT(bugprone-reserved-identifier): Pango's name.

namespace runtime {

/// A range of bytes of a text with a font, size, colour and weight of its own.
struct TextRun {
    std::size_t begin = 0;
    std::size_t end = 0;
    TextFormat format;
};

/// A text broken into lines and aligned within a width. Positions in it are UTF-8 byte offsets.
class TextLayout {
public:
    /// The text must be valid UTF-8.
    TextLayout(const Fonts& fonts, const std::string& text, const TextFormat& format,
               const std::vector<TextRun>& runs, double width, bool wrap);

    /// The text with every byte that is not valid UTF-8 replaced.
    static std::string madeValid(std::string_view text);

    /// Of the laid-out text; an empty text has no size.
    Size size() const { return extent; }
    /// What the glyphs paint. Measured once, as a field draws its text on every frame.
    Rect ink() const { return inked; }
    /// A rectangle of no width before the character at that position.
    Rect caretAt(std::size_t position) const;
    std::size_t positionAt(Point point) const;
    /// The next place for a caret, one character forwards or backwards.
    std::size_t step(std::size_t position, bool forwards) const;
    /// What a selection of that range covers, line by line.
    std::vector<Rect> cover(std::size_t begin, std::size_t end) const;

    void paint(Bitmap& target, const Matrix& toPixels) const;

private:
    std::shared_ptr<PangoLayout> layout;
    Size extent;
    Rect inked;
    double indent = 0; ///< Aligns a text that does not wrap.
};

} // namespace runtime
