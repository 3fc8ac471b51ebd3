/*
 * Watches one variable after the usual button check, and on a change fetches the defaults again
 * and shows them through `buttonOut`.
 */
#include "game/menu/controls/CustomButtonWithStates.h"

#include "game/core/Engine.h"

namespace game {

void CustomButtonWithStates::checkStates() {
    CustomButton::checkStates();

    const runtime::Value& variable = engine.state.get(varName);
    // Unset and empty text count as different values.
    auto value = variable.isUnset() ? std::nullopt : std::optional(variable.toText());
    if (value == lastValue)
        return;
    lastValue = std::move(value);
    getDefaultValues();
    buttonOut();
}

} // namespace game
