/*
 * Turns focus, pointer positions and keys into moves of the caret and anchor, and typed text into
 * a replacement of the bytes between them. The two offsets are equal when nothing is selected.
 * Deleting one character first selects it and then types nothing over it, so type is the one place
 * here that alters the content and checks whether that is allowed.
 */
#include "runtime/display/TextField.h"
#include "runtime/display/Window.h"

#include <algorithm>

namespace runtime {
namespace {

/// In bytes: more than any name or address needs, and a bound on what a paste can bring.
constexpr std::size_t LONGEST_INPUT = 4096;

} // namespace

void TextField::setFocused(bool focus) {
    focused = focus;
    anchor = caret = 0;
    contentChanged();
    // Slides a long line back to its start when the player leaves the field.
    if (!focus && editable)
        moveCaret(0, false);
}

void TextField::pointAt(Point local, bool extend) {
    moveCaret(layout().positionAt(local - textOrigin()), extend);
}

void TextField::moveCaret(std::size_t position, bool extend) {
    caret = std::min(position, content.size());
    if (!extend)
        anchor = caret;
    contentChanged();
    if (wordWrap)
        return;
    // A line that is longer than the box slides to keep the caret in view.
    const double room = box.width - 2 * GUTTER;
    const double x = layout().caretAt(caret).x;
    // In a box 100 wide the room is 96. A caret at x 150 moves the scroll from 0 to 54, just
    // enough to show it; going back to x 30 lowers the scroll to 30. In between, the line stays
    // where it is.
    scroll.x = textWidth() > room ? std::min(std::max(scroll.x, x - room), x) : 0;
    raster.invalidate();
}

bool TextField::pressKey(const KeyEvent& event, Window& window) {
    const bool selection = anchor != caret;
    if (event.control) {
        if (selection && (event.code == 'C' || event.code == 'X'))
            window.setClipboard(selectedText());
        if (event.code == 'A') {
            anchor = 0;
            moveCaret(content.size(), true);
        }
        // Typing nothing removes the selection. In a field that is not editable type refuses, so a
        // cut there only copies.
        return (event.code == 'X' && type("")) || (event.code == 'V' && type(window.clipboard()));
    }

    switch (event.code) {
    case key::LEFT:
    case key::RIGHT: {
        const bool forwards = event.code == key::RIGHT;
        // Without shift, an arrow key first collapses a selection to its edge: with the anchor at
        // 2 and the caret at 5, left goes to 2 and right to 5.
        const std::size_t edge = forwards ? std::max(anchor, caret) : std::min(anchor, caret);
        moveCaret(selection && !event.shift ? edge : layout().step(caret, forwards), event.shift);
        return false;
    }
    case key::HOME:
    case key::END:
        moveCaret(event.code == key::END ? content.size() : 0, event.shift);
        return false;
    case key::BACKSPACE:
    case key::DELETE:
        if (editable && !selection)
            moveCaret(layout().step(caret, event.code == key::DELETE), true);
        return type("");
    default:
        return false;
    }
}

bool TextField::type(std::string_view typed) {
    std::string line = TextLayout::madeValid(typed);
    // Drops line breaks, tabs and other control bytes. Multi-byte characters stay whole, since in
    // UTF-8 all their bytes are 0x80 or higher.
    std::erase_if(line, [](unsigned char byte) { return byte < ' '; });
    const std::size_t begin = std::min(anchor, caret);
    const std::size_t length = std::max(anchor, caret) - begin;
    // The limit counts only when the text would grow, so a longer text set by the program can
    // still be shortened. Input that goes over is refused whole: 4090 bytes with 10 selected
    // cannot take 20 more, as that makes 4100.
    if (!editable || (line.empty() && length == 0) ||
        (line.size() > length && content.size() - length + line.size() > LONGEST_INPUT))
        return false;
    content.replace(begin, length, line);
    // The ranges are byte offsets into the old text and would now cover the wrong characters.
    runs.clear();
    invalidate();
    moveCaret(begin + line.size(), false);
    return true;
}

} // namespace runtime
