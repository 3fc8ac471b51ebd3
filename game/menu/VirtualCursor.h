#pragma once

#include "runtime/display/DisplayObject.h"

// What the targets of the virtual cursor have in common.
namespace game {

class Engine;

/// Whether the configuration asks for the cursor. The preloader makes it only after its own
/// menus, so it may not exist yet.
bool usesVirtualCursor(const Engine& engine);

/// False if the object or anything that it sits in is hidden or fully transparent.
bool isVisible(const runtime::DisplayObject& object);

} // namespace game
