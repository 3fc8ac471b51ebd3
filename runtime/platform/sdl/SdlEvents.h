#pragma once

#include "runtime/platform/Platform.h"

#include <SDL.h>

namespace runtime {

/// Gives nothing for an event that the runtime has no use for.
/// A request to quit counts as the closing of the main window.
std::optional<Platform::Event> translate(const SDL_Event& event, Uint32 mainWindowId);

} // namespace runtime
