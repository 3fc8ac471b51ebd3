#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace runtime {

enum class TextAlign { Left, Center, Right };

/// "center" or "right"; any other name is left.
constexpr TextAlign textAlignNamed(std::string_view name) {
    if (name == "center")
        return TextAlign::Center;
    return name == "right" ? TextAlign::Right : TextAlign::Left;
}

struct TextFormat {
    std::string font = "Arial";
    double size = 12; ///< In logical pixels. Text of no positive size is not drawn.
    std::uint32_t color = 0x000000;
    bool bold = false;
    TextAlign align = TextAlign::Left;
    double leading = 0; ///< Extra space between lines.

    bool operator==(const TextFormat&) const = default;
};

} // namespace runtime
