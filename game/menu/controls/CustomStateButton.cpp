/*
 * Picks the label by a switch variable, and lets a click flip that switch or run an action.
 */
#include "game/menu/controls/CustomStateButton.h"

#include "game/core/Engine.h"

namespace game {

std::string CustomStateButton::getBaseText() const {
    return myData.attribute(engine.state.isOn(varName) ? "trueStateText" : "falseStateText");
}

void CustomStateButton::buttonClick() {
    const std::string action = myData.attribute("action");
    if (action == "toggleVar")
        engine.state.flipSwitch(varName);
    else
        engine.actions.doAction(action);
    // After the flip, so that the label follows the new value.
    setText();
    playSound("buttonClickSound");
}

} // namespace game
