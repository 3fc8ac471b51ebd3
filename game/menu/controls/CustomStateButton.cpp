#include "game/menu/controls/CustomStateButton.h"

#include "game/core/Engine.h"

namespace game {

std::string CustomStateButton::getBaseText() const {
    const runtime::Value& value = engine.state.get(varName);
    const bool on = value.matches("true") || value.looselyEquals(1);
    return myData.attribute(on ? "trueStateText" : "falseStateText");
}

void CustomStateButton::buttonClick() {
    const std::string action = myData.attribute("action");
    if (action == "toggleVar")
        engine.state.set(varName, engine.state.is(varName, "true") ? "false" : "true");
    else
        engine.actions.doAction(action);
    setText();
    playSound("buttonClickSound");
}

} // namespace game
