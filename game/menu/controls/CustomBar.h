#pragma once

#include "game/menu/MenuItemBase.h"

namespace game {

/// Draws the variable `varName` as a filled fraction: a bar in a frame, or a picture that is
/// uncovered. The fraction is not held between 0 and 1.
///
/// Once it is built it follows none of an item's rules but a plain `visibleVar`, and that only
/// when its value changes.
class CustomBar : public MenuItemBase {
public:
    using MenuItemBase::MenuItemBase;

protected:
    void afterBuild() override;
    void enterFrame() override;

private:
    /// The part of the track that the fraction fills: from the left, or from the bottom.
    runtime::Rect filledPart(const runtime::Rect& track, double fraction) const;
    void drawBar(double fraction);
    void followVisibleVar();

    const std::string varName = myData.attribute("varName");
    const std::string orientation = myData.attribute("orientation", "horizontal");
    std::optional<std::string> lastValue;
};

} // namespace game
