#pragma once

#include "runtime/loop/Clock.h"

#include <optional>

struct SDL_Window;

namespace runtime {

/// Sleeps on the X display's connection itself. SDL's own wait looks for events several times
/// before and after it sleeps, and on a still screen, which wakes only for its frames, those looks
/// cost more than all the rest of the frame.
class DisplayWait {
public:
    /// Nothing unless the window is on an X display.
    static std::optional<DisplayWait> of(SDL_Window& window);

    /// Sends the display what is still buffered, if asked to, then sleeps until it has something
    /// to say, a signal comes or the time is up. False if the time was up with nothing said.
    bool wait(Milliseconds timeout, bool flush) const;

private:
    explicit DisplayWait(void* display) : display(display) {}

    void* display; ///< Xlib's, whose names clash with everybody's.
};

} // namespace runtime
