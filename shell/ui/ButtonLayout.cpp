/*
 * Sets buttons from left to right by their present widths, so later additions need another layout.
 */
#include "shell/ui/ButtonLayout.h"

namespace shell {

using namespace runtime;

std::size_t ButtonLayout::addButton(DisplayObjectPtr button) {
    buttons.push_back(std::move(button));
    return buttons.size();
}

void ButtonLayout::attach(Sprite& container) const {
    for (const DisplayObjectPtr& button : buttons)
        container.addChild(button);
}

void ButtonLayout::layout() const {
    double cursor = area.x;
    for (const DisplayObjectPtr& button : buttons) {
        button->moveTo({cursor + padding, area.y + padding});
        // With area.x 0 and padding 4, a button 50 wide ends at 54 and the next starts at 58.
        cursor = button->x + button->width();
    }
}

} // namespace shell
