/*
 * Ties an editable line to a game variable: the state check writes the text out, and a registered
 * action reads the variable back.
 */
#include "game/menu/controls/CustomTextInput.h"

#include "game/core/Engine.h"

namespace game {

void CustomTextInput::afterBuild() {
    if (textField) {
        textField->editable = true;
        textField->setWordWrap(false);
    }
    keep(engine.actions.registerAction("updateToVariable", [this] { updateToVariable(); }));
}

void CustomTextInput::checkStates() {
    MenuItemBase::checkStates();
    if (isBound())
        engine.state.set(editVar, textField->text());
}

void CustomTextInput::updateToVariable() {
    // An unset variable leaves the typed text alone.
    if (isBound() && engine.state.isSet(editVar))
        textField->setText(engine.state.text(editVar));
}

} // namespace game
