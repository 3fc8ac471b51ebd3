/*
 * Reads the cursor's switch from the configuration, and walks up the parents to judge whether an
 * object shows.
 */
#include "game/menu/VirtualCursor.h"

#include "game/core/Engine.h"

namespace game {

bool usesVirtualCursor(const Engine& engine) {
    return engine.data.getConfig("mouseEmulation").flag("enabled");
}

bool isVisible(const runtime::DisplayObject& object) {
    return object.visible && object.alpha > 0 && (!object.parent() || isVisible(*object.parent()));
}

} // namespace game
