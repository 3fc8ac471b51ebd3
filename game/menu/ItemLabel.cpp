#include "game/menu/ItemLabel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

using namespace runtime;

namespace {

constexpr double SMALLEST_SIZE = 3;

} // namespace

ItemLabel::ItemLabel(const Fonts& fonts, const TextFormat& format, Size box)
    : TextField(fonts, format), itemBox(box) {
    setWordWrap(true);
    setSize(box);
}

void ItemLabel::show(const std::string& newText, std::optional<double> fitFrom) {
    if (newText == lastText)
        return;
    lastText = newText;
    setText(newText);
    if (fitFrom)
        sizeText(*fitFrom);
    y = (itemBox.height - textHeight()) / 2 - 1;
}

void ItemLabel::sizeText(double fullSize) {
    const auto overflows = [this] {
        return textWidth() > std::trunc(itemBox.width) || textHeight() > std::trunc(itemBox.height);
    };

    setFontSize(fullSize);
    if (overflows() && fullSize - 1 >= SMALLEST_SIZE) {
        // The sizes to try are fullSize, fullSize - 1, ... down to the last one that is not below
        // the smallest, which is taken if nothing fits. Each layout loads a font, and a size may
        // be given in the millions, so the largest that fits is found by bisection.
        double tooLarge = std::min(fullSize, std::numeric_limits<double>::max());
        double largestFitting = SMALLEST_SIZE + std::fmod(tooLarge - SMALLEST_SIZE, 1.0);
        while (tooLarge - largestFitting > 1) {
            const double middle = largestFitting + std::floor((tooLarge - largestFitting) / 2);
            if (middle <= largestFitting || middle >= tooLarge)
                break; // Beyond 2^53 neighbouring sizes are no longer apart.
            setFontSize(middle);
            (overflows() ? tooLarge : largestFitting) = middle;
        }
        setFontSize(largestFitting);
    }
    setSize({itemBox.width, itemBox.height + 2 * GUTTER});
}

void ItemLabel::setFontSize(double points) {
    TextFormat resized = format();
    resized.size = points;
    setFormat(resized);
}

} // namespace game
