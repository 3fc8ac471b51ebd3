#pragma once

#include "game/menu/controls/CustomButton.h"

namespace game {

/// A button that looks for its matching `state` again whenever the variable `varName` changes.
class CustomButtonWithStates : public CustomButton {
public:
    using CustomButton::CustomButton;

protected:
    void checkStates() override;

private:
    const std::string varName = myData.attribute("varName");
    /// None while the variable is unset. It starts as neither, so that the build takes on a state.
    std::optional<std::string> lastValue = "undefined";
};

} // namespace game
