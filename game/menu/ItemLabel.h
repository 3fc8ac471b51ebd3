#pragma once

#include "runtime/display/TextField.h"

namespace game {

/// The text of a menu item: centred in the height of the item's box, and shrunk to fit it.
class ItemLabel : public runtime::TextField {
public:
    ItemLabel(const runtime::Fonts& fonts, const runtime::TextFormat& format, runtime::Size box);

    /// Costs nothing if the text is the one that was shown last.
    void show(const std::string& newText, bool shrink);

private:
    void sizeText();
    void setFontSize(double points);

    runtime::Size itemBox;
    double fullSize;
    std::optional<std::string> lastText;
};

} // namespace game
