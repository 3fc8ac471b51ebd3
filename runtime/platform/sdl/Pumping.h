#pragma once

#include "runtime/loop/Clock.h"

namespace runtime {

/// When the desktop platform pumps SDL's events, and how long it may sleep between looks.
///
/// SDL's pump asks the display for news, which on a still screen costs more than its frame. While
/// the display has said nothing, only what SDL queued itself can be waiting. Now and then it pumps
/// all the same, for its own chores: keeping the screen awake, a quit signal. But while the player
/// types, it pumps every frame: an input method's text comes by other ways than the display, over
/// the desktop's message bus, and only a pump brings it in.
struct Pumping {
    static constexpr Milliseconds LONGEST_WAIT = 1000;
    static constexpr Milliseconds LONGEST_WITHOUT_PUMPING = 100;
    /// A frame at the usual sixty a second.
    static constexpr Milliseconds WHILE_TYPING = 16;

    /// Whether to pump, rather than take only what SDL has queued, that long after the last pump.
    static constexpr bool isDue(Milliseconds sincePumped, bool displayQuiet, bool typing) {
        return !displayQuiet || sincePumped >= (typing ? WHILE_TYPING : LONGEST_WITHOUT_PUMPING);
    }
    /// The longest that the platform sleeps before it looks again.
    static constexpr Milliseconds longestWait(bool typing) {
        return typing ? WHILE_TYPING : LONGEST_WAIT;
    }
};

} // namespace runtime
