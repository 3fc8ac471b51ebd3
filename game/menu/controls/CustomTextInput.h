#pragma once

#include "game/menu/MenuItemBase.h"

namespace game {

/// A line into which the player types, and whose text the variable `editVar` takes in every frame.
/// The action "updateToVariable" brings the variable's value back into the line.
///
/// It needs the medium "text", and `selectable` for the pointer to reach it.
class CustomTextInput : public MenuItemBase {
public:
    using MenuItemBase::MenuItemBase;

protected:
    void afterBuild() override;
    void checkStates() override;

private:
    bool isBound() const { return textField && myData.has("editVar"); }
    void updateToVariable();

    const std::string editVar = myData.attribute("editVar");
};

} // namespace game
