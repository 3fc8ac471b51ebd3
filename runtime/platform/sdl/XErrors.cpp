#include "runtime/platform/sdl/XErrors.h"

// In a file of its own, as its names and macros clash with everybody's.
#include <X11/Xlib.h>

namespace runtime {

void surviveXErrors() {
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

} // namespace runtime
