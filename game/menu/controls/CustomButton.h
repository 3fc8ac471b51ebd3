#pragma once

#include "game/menu/MenuItemBase.h"

namespace game {

/// Runs its `action` and `action2` when the pointer is released over it, wherever the press began,
/// and changes its look while the pointer or the virtual cursor is on it.
class CustomButton : public MenuItemBase {
public:
    using MenuItemBase::MenuItemBase;

    /// Takes a click strictly inside the rectangle of `x`, `y`, `width` and `height`, if the button
    /// can be seen and is active.
    bool registerClick(double clickX, double clickY) override;
    void dispose() override;

protected:
    void create() override;
    void applyFilters() override { showFilters(mouseIsOver); }
    void checkStates() override;

    /// Its actions may dispose the button; the caller keeps it alive.
    virtual void buttonClick();
    void buttonOver();
    void buttonOut();
    /// Runs the action, unless `disableSound` is set.
    void playSound(std::string_view action);

private:
    bool covers(runtime::Point onScreen) const;
    void followVirtualCursor();
    void releaseVirtualCursor();
    void showPicture(runtime::PicturePtr picture);

    bool mouseIsOver = false;
};

} // namespace game
