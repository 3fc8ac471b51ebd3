#pragma once

#include "runtime/display/Sprite.h"
#include "runtime/graphics/Fonts.h"

namespace shell {

/// The veil that says "Tap to resume" and keeps the pointer from the game beneath it.
class ResumeOverlay : public runtime::Sprite {
public:
    ResumeOverlay(const runtime::Fonts& fonts, const runtime::Rect& screen);
};

} // namespace shell
