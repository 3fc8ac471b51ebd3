/*
 * Gives a menu item its button behaviour, for a real pointer through events and for the virtual
 * cursor through polling in the state check. Both routes end in the same over, out and click
 * methods and share `mouseIsOver`, which the filters read as well.
 */
#include "game/menu/controls/CustomButton.h"

#include "game/core/Engine.h"
#include "game/core/MouseEmulator.h"
#include "game/menu/VirtualCursor.h"

namespace game {

using namespace runtime;

void CustomButton::create() {
    MenuItemBase::create();
    keep(pointerOver.connect([this](PointerEvent&) { buttonOver(); }));
    keep(pointerOut.connect([this](PointerEvent&) { buttonOut(); }));
    keep(released.connect([this](PointerEvent&) { buttonClick(); }));
    handCursor = true;
    startFrameCheck();
    checkStates();
}

void CustomButton::dispose() {
    // Undoes `setActiveButton` and `pointAt`, which were handed this button by reference.
    releaseVirtualCursor();
    engine.prepared.leave(*this);
    handCursor = false;
    MenuItemBase::dispose();
}

void CustomButton::checkStates() {
    MenuItemBase::checkStates();
    setText();
    if (emulatedMouse && engine.cursor)
        followVirtualCursor();
}

bool CustomButton::registerClick(double clickX, double clickY) {
    if (isDisposed() || !active || !isVisible(*this) || !covers({clickX, clickY}))
        return false;

    // Holds the button for the lines after the click, which still write to its members.
    const auto self = shared_from_this();
    buttonClick();
    if (emulatedMouse) {
        // Cleared so that the next check takes a cursor still on the button as a new arrival and
        // makes the button active again.
        mouseIsOver = false;
        releaseVirtualCursor();
    }
    return true;
}

void CustomButton::buttonClick() {
    // Comes before the check, so an inactive button still sounds unless `disableSound` is set.
    playSound("buttonClickSound");
    if (!active)
        return;
    engine.actions.doAction(myAction);
    if (myData.has("action2"))
        engine.actions.doAction(myData.attribute("action2"));
}

void CustomButton::buttonOver() {
    // Set even while the button is inactive, so the virtual cursor does not bring it here again
    // before it has left.
    mouseIsOver = true;
    if (!active)
        return;

    // Before any action, which may dispose the button.
    engine.prepared.pointAt(*this, myAction);
    playSound("mouseOverSound");
    if (textField)
        textField->setColor(resolveColor(myRolloverColor));
    if (const Xml rollover = myData.child("rollover"); rollover.has("alpha"))
        alpha = engine.utility.calculateValue(rollover.attribute("alpha"));
    if (bitmapSprite && myData.has("overSource"))
        showPicture(engine.assets.getPicture(myData.attribute("overSource")));
    applyFilters();
}

// Restores the resting colour, picture and alpha. `CustomButtonWithStates` also calls it to show a
// new state.
void CustomButton::buttonOut() {
    mouseIsOver = false;
    engine.prepared.leave(*this);
    if (textField)
        textField->setColor(resolveColor(myColor));
    if (bitmapSprite && myData.has("overSource"))
        showPicture(findPicture());
    alpha = myAlpha;
    applyFilters();
}

void CustomButton::playSound(std::string_view action) {
    if (!myData.flag("disableSound"))
        engine.actions.doAction(action);
}

void CustomButton::showPicture(PicturePtr picture) {
    // In place of a missing picture the last one stays unseen, or the pointer would lose the
    // button.
    bitmapSprite->alpha = picture ? 1 : 0;
    if (picture)
        bitmapSprite->setPicture(std::move(picture));
}

bool CustomButton::covers(Point onScreen) const {
    const Point point = parent() ? onScreen - parent()->position() : onScreen;
    // The edges are outside: at a width of 100, an x of 0 or 100 misses and 1 hits.
    const Size size = box();
    return point.x > 0 && point.x < size.width && point.y > 0 && point.y < size.height;
}

void CustomButton::followVirtualCursor() {
    const bool over = covers(engine.cursor->mousePoint());
    // Only a change acts, so the rollover sound plays once for each arrival and not at every
    // check.
    if (over && !mouseIsOver) {
        engine.cursor->setActiveButton(*this);
        buttonOver();
    } else if (!over && mouseIsOver) {
        releaseVirtualCursor();
        buttonOut();
    }
}

void CustomButton::releaseVirtualCursor() {
    if (engine.cursor)
        engine.cursor->releaseActiveButton(*this);
}

} // namespace game
