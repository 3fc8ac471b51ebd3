/*
 * Each report about the pointer first settles which object is hovered, and moves, presses,
 * releases and wheel turns are then sent from that object up through its ancestors. Keys and typed
 * text go to the focused text field alone. A listener may take objects off the stage or shift the
 * focus while a signal is being sent, so the code reads the remembered pointers again from the
 * members after each signal.
 */
#include "runtime/display/Input.h"

#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/loop/Scope.h"

#include <utility>

namespace runtime {
namespace {

constexpr double SCROLL_PER_NOTCH = 36;

/// The object, if it is a text field in which the player can put a caret.
TextField* asFocusable(DisplayObject* object) {
    auto* field = dynamic_cast<TextField*>(object);
    return field && (field->selectable || field->editable) ? field : nullptr;
}

// Holds the field until the signal is done, since a listener may drop its last other owner. A
// field without a scope tells nobody, and the sending ends once a listener has closed the scope.
void tell(TextField& field, Signal<> TextField::*signal) {
    const DisplayObjectPtr kept = field.shared_from_this();
    if (Scope* scope = field.eventScope())
        scope->run([&] { (field.*signal).emitWhile([scope] { return scope->isOpen(); }); });
}

} // namespace

void Input::point(const windowEvent::Pointer& event) {
    using Action = windowEvent::Pointer::Action;
    inside = event.action != Action::Leave;
    if (inside)
        position = event.position;
    refreshHover();

    if (event.action == Action::Move) {
        // A move extends the selection only while the field that took the press still has the
        // focus. The true marks a drag, where a press passes false.
        if (focus && focus == pressed)
            focus->pointAt(focus->pointerPosition(), true);
        bubble(&DisplayObject::pointerMoved, hovered);
    } else if (event.action == Action::Press) {
        press();
    } else if (event.action == Action::Release) {
        release();
        // A lifted finger leaves no pointer behind, so the hover ends after a touch. It must come
        // after the release, which still needs the hovered object.
        inside = !event.touch;
        refreshHover();
    }
}

void Input::press() {
    pressed = hovered;
    // A press on anything but a focusable field passes null and so takes the focus away. Focus
    // listeners run here, before the press itself is sent.
    setFocus(asFocusable(pressed));
    if (focus)
        focus->pointAt(focus->pointerPosition(), false);
    bubble(&DisplayObject::pressed, pressed);
}

void Input::release() {
    // A click needs both ends on one object: pressed on A and released over B, B hears the release
    // and nobody a click, as bubbling ignores null.
    if (pressed != hovered)
        pressed = nullptr;
    bubble(&DisplayObject::released, hovered);
    bubble(&DisplayObject::clicked, std::exchange(pressed, nullptr));
}

void Input::turnWheel(double notches) {
    // One notch away from the player scrolls by -36. The field under the pointer scrolls whether
    // or not it has the focus.
    if (auto* field = dynamic_cast<TextField*>(hovered))
        field->scrollBy(-notches * SCROLL_PER_NOTCH);
    bubble(&DisplayObject::wheelTurned, hovered, notches);
}

void Input::pressKey(const KeyEvent& event) {
    if (!focus)
        return;
    // Enter and Tab end the editing and never reach the field.
    if (event.code == key::ENTER || event.code == key::TAB)
        setFocus(nullptr);
    else if (focus->pressKey(event, stage.window()))
        tell(*focus, &TextField::changed);
}

void Input::type(std::string_view text) {
    if (focus && focus->type(text))
        tell(*focus, &TextField::changed);
}

void Input::refreshHover() {
    setHovered(inside ? &stage.objectAt(stage.pointer()) : nullptr);
    showCursor();
}

// Sends no signals: the object gets neither a pointerOut nor a focusLost.
void Input::forget(const DisplayObject& object) {
    if (hovered == &object)
        hovered = nullptr;
    if (pressed == &object)
        pressed = nullptr;
    if (focus == &object) {
        std::exchange(focus, nullptr)->setFocused(false);
        stage.window().setTextInput(false);
    }
}

void Input::setHovered(DisplayObject* object) {
    if (object == hovered)
        return;
    // The new object is stored before the old one hears of it, so the second signal goes to
    // whatever is hovered by then, or to nobody if a listener removed it.
    bubble(&DisplayObject::pointerOut, std::exchange(hovered, object));
    bubble(&DisplayObject::pointerOver, hovered);
}

void Input::setFocus(TextField* field) {
    if (field == focus)
        return;
    if (TextField* former = std::exchange(focus, field)) {
        former->setFocused(false);
        tell(*former, &TextField::focusLost);
    }
    // Reads the member, not the parameter, because a focusLost listener may have changed the
    // focus. A field that is only selectable gets a caret but no text input.
    stage.window().setTextInput(focus && focus->editable);
    if (focus) {
        focus->setFocused(true);
        tell(*focus, &TextField::focusGained);
    }
}

void Input::showCursor() {
    Cursor cursor = asFocusable(hovered) ? Cursor::Text : Cursor::Arrow;
    // The text cursor wins; otherwise one ancestor that asks for the hand is enough.
    for (const DisplayObject* above = hovered; above && cursor == Cursor::Arrow;
         above = above->parent())
        if (above->handCursor)
            cursor = Cursor::Hand;
    stage.window().setCursor(cursor);
}

void Input::bubble(PointerSignal signal, DisplayObject* target, double wheel) {
    if (!target)
        return;
    // The way is fixed and kept alive first: a listener may take any of it off the stage.
    std::vector<std::pair<DisplayObjectPtr, Scope*>> way;
    for (DisplayObject* object = target; object; object = object->parent())
        way.emplace_back(object->shared_from_this(), object->eventScope());

    PointerEvent event{*target, stage.pointer(), wheel};
    for (const auto& step : way) {
        Scope& scope = *step.second;
        const auto& listeners = step.first.get()->*signal;
        scope.run([&] { listeners.emitWhile([&scope] { return scope.isOpen(); }, event); });
        if (event.stopped)
            break;
    }
}

} // namespace runtime
