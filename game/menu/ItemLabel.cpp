#include "game/menu/ItemLabel.h"

#include "runtime/base/Conversions.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace game {

using namespace runtime;

namespace {

constexpr double SMALLEST_SIZE = 3;
/// Shrinking goes by whole points, from no higher than this.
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
    if (overflows() && fullSize - 1 >= SMALLEST_SIZE) {
        // By bisection, as each size that is tried loads a font.
        const double largest = std::min(fullSize - 1, LARGEST_SHRUNK_SIZE);
        const auto steps = std::views::iota(0, toInt(largest - SMALLEST_SIZE));
        const auto fitting = std::ranges::partition_point(steps, [&](int step) {
            setFontSize(largest - step);
            return overflows();
        });
        setFontSize(largest - static_cast<double>(fitting - steps.begin()));
    }
    setSize({itemBox.width, itemBox.height + 2 * GUTTER});
}

void ItemLabel::setFontSize(double points) {
    TextFormat resized = format();
    resized.size = points;
    setFormat(resized);
}

} // namespace game
