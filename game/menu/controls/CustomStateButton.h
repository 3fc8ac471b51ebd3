#pragma once

#include "game/menu/controls/CustomButton.h"

namespace game {

/// A button that shows `trueStateText` or `falseStateText` by the variable `varName`. With the
/// action "toggleVar" it flips that variable itself. It takes a pointer's click even while it is
/// inactive, and has no `action2`.
class CustomStateButton : public CustomButton {
public:
    using CustomButton::CustomButton;

protected:
    std::string getBaseText() const override;
    void buttonClick() override;

private:
    const std::string varName = myData.attribute("varName");
};

} // namespace game
