#pragma once

#include "runtime/display/Sprite.h"

namespace shell {

/// Sets buttons in one row that never wraps.
class ButtonLayout {
public:
    /// Only the rectangle's corner counts.
    ButtonLayout(const runtime::Rect& area, double padding) : area(area), padding(padding) {}

    /// Gives the new number of buttons.
    std::size_t addButton(runtime::DisplayObjectPtr button);
    void attach(runtime::Sprite& container) const;
    void layout() const;

private:
    runtime::Rect area;
    double padding;
    std::vector<runtime::DisplayObjectPtr> buttons;
};

} // namespace shell
