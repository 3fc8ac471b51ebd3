#include "runtime/platform/sdl/DisplayWait.h"

// In a file of its own, as Xlib's names and macros clash with everybody's.
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <climits>

namespace runtime {

std::optional<DisplayWait> DisplayWait::of(SDL_Window& window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(&window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    return DisplayWait(info.info.x11.display);
}

bool DisplayWait::wait(Milliseconds timeout, bool flush) const {
    auto* connection = static_cast<Display*>(display);
    // Xlib's flush also reads the connection, a system call or two for nothing on a still screen.
    if (flush)
        XFlush(connection);
    // A reply that was awaited may have brought events along, which lie in Xlib's queue.
    if (XEventsQueued(connection, QueuedAlready) > 0)
        return true;
    pollfd socket{.fd = ConnectionNumber(connection), .events = POLLIN, .revents = 0};
    const int time = timeout < INT_MAX ? static_cast<int>(timeout) : INT_MAX;
    return poll(&socket, 1, time) != 0;
}

} // namespace runtime
