#pragma once

#include "game/core/GameContent.h"

namespace game {

/// The content that is built into this module. Only a module made by `vellumere_add_game` has any.
GameContent embeddedContent();

} // namespace game
