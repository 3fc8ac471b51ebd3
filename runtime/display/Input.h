#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Window.h"

namespace runtime {

class TextField;

/// Turns what a window reports into events of a stage's objects, and remembers which of them is
/// hovered, pressed and focused.
class Input {
public:
    explicit Input(Stage& stage) : stage(stage) {}

    /// In the window's coordinates.
    Point pointer() const { return position; }

    void point(const windowEvent::Pointer& event);
    void turnWheel(double notches);
    void pressKey(const KeyEvent& event);
    void type(std::string_view text);

    /// Looks again at what lies under a pointer that has not moved.
    void refreshHover();
    /// The object is leaving the stage.
    void forget(const DisplayObject& object);

private:
    using PointerSignal = Signal<PointerEvent&> DisplayObject::*;

    void press();
    void release();
    void setHovered(DisplayObject* object);
    void setFocus(TextField* field);
    void showCursor();
    void bubble(PointerSignal signal, DisplayObject* target, double wheel = 0);

    Stage& stage;
    Point position;
    bool inside = false;
    // None of these owns; `forget` clears them.
    DisplayObject* hovered = nullptr;
    DisplayObject* pressed = nullptr;
    TextField* focus = nullptr;
};

} // namespace runtime
