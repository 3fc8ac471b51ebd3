#include "game/menu/ItemLabel.h"

#include <cmath>

namespace game {

using namespace runtime;

namespace {

constexpr double SMALLEST_SIZE = 3;
/// Shrinking goes point by point, but from no higher than this, so that it always ends soon.
constexpr double LARGEST_SHRUNK_SIZE = 256;

} // namespace

ItemLabel::ItemLabel(const Fonts& fonts, const TextFormat& format, Size box)
    : TextField(fonts, format), itemBox(box), fullSize(format.size) {
    setWordWrap(true);
    setSize(box);
}

void ItemLabel::show(const std::string& newText, bool shrink) {
    if (newText == lastText)
        return;
    lastText = newText;
    setText(newText);
    if (shrink)
        sizeText();
    y = (itemBox.height - textHeight()) / 2 - 1;
}

void ItemLabel::sizeText() {
    const auto overflows = [this] {
        return textWidth() > std::trunc(itemBox.width) || textHeight() > std::trunc(itemBox.height);
    };

    setFontSize(fullSize);
    while (overflows() && format().size - 1 >= SMALLEST_SIZE)
        setFontSize(std::min(format().size - 1, LARGEST_SHRUNK_SIZE));
    setSize({itemBox.width, itemBox.height + 2 * GUTTER});
}

void ItemLabel::setFontSize(double points) {
    TextFormat resized = format();
    resized.size = points;
    setFormat(resized);
}

} // namespace game
