#pragma once

#include "runtime/base/Geometry.h"

namespace runtime {

class DisplayObject;

/// Goes to the object under the pointer, then up through its ancestors to the stage.
struct PointerEvent {
    DisplayObject& target;
    Point position;   ///< In the stage's coordinates.
    double wheel = 0; ///< Notches turned; positive is away from the player.
    bool stopped = false;

    /// The ancestors of the object that is hearing the event will not.
    void stopPropagation() { stopped = true; }
};

/// A letter's or digit's code is that of its upper-case ASCII character.
namespace key {
constexpr int BACKSPACE = 8;
constexpr int TAB = 9;
constexpr int ENTER = 13;
constexpr int BACK = 27; ///< Escape, or a device's back key.
constexpr int SPACE = 32;
constexpr int END = 35;
constexpr int HOME = 36;
constexpr int LEFT = 37;
constexpr int UP = 38;
constexpr int RIGHT = 39;
constexpr int DOWN = 40;
constexpr int DELETE = 46;
} // namespace key

struct KeyEvent {
    int code = 0;
    bool shift = false;
    bool control = false;
    /// The desktop's Escape key, which shares its code with a device's back key.
    bool escape = false;
    bool consumed = false;

    /// No later listener hears the key, and the system does not act on it.
    void consume() { consumed = true; }
};

} // namespace runtime
