#pragma once

#include <cstdint>
#include <string>

namespace game {

/// The look of the texts that answer the player's taps.
struct FloatingTextStyle {
    std::string popupTextFont = "Maiandra GD";
    std::uint32_t popupTextShadowColor = 0x000000;
    std::uint32_t positiveTextColor = 0xFFFFFF;
    std::uint32_t negativeTextColor = 0xFF3600;
};

} // namespace game
