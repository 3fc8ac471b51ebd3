#pragma once

#include "runtime/display/DisplayObject.h"

namespace game {

/// The little movements by which a hint draws the eye. Each lasts two seconds.
class HintEffectManager {
public:
    /// "flicker", "swing" or "shake"; any other effect does nothing.
    static void hint(runtime::Scope& scope, runtime::DisplayObject& target,
                     std::string_view effect = "glow");
};

} // namespace game
