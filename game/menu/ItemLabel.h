#pragma once

#include "runtime/display/TextField.h"

#include <optional>

namespace game {

/// The text of a menu item: centred in the height of the item's box, and shrunk to fit it.
class ItemLabel : public runtime::TextField {
public:
    ItemLabel(const runtime::Fonts& fonts, const runtime::TextFormat& format, runtime::Size box);

    /// With `fitFrom`, the text takes the largest size that fits the box, from that size down by
    /// whole points, and no smaller than 3. Costs nothing if the text is the one that was shown
    /// last.
    void show(const std::string& newText, std::optional<double> fitFrom);

private:
    void sizeText(double fullSize);
    void setFontSize(double points);

    runtime::Size itemBox;
    std::optional<std::string> lastText;
};

} // namespace game
