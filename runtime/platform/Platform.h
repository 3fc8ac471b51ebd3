#pragma once

#include "runtime/audio/AudioSystem.h"
#include "runtime/display/Window.h"
#include "runtime/loop/Clock.h"
#include "runtime/native/System.h"

#include <optional>

namespace runtime {

/// The machine's windows, sound, clock and links: what a port implements. See docs/porting.md.
class Platform : public WindowSystem, public AudioSystem, public System {
public:
    struct Event {
        const Window* window;
        WindowEvent what;
    };

    virtual const Clock& clock() const = 0;

    /// The next event; or nothing, once the clock has reached the deadline without one.
    virtual std::optional<Event> nextEvent(Milliseconds deadline) = 0;
};

} // namespace runtime
