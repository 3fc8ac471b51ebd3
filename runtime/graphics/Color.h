#pragma once

#include <cstdint>

namespace runtime {

/// A pixel as bitmaps store it: 0xAARRGGBB with the colour already multiplied by the alpha.
using Pixel = std::uint32_t;

struct Color {
    std::uint32_t rgb = 0; ///< 0xRRGGBB.
    double alpha = 1;

    double red() const { return ((rgb >> 16) & 0xFF) / 255.0; }
    double green() const { return ((rgb >> 8) & 0xFF) / 255.0; }
    double blue() const { return (rgb & 0xFF) / 255.0; }
    Pixel toPixel() const;
    bool operator==(const Color&) const = default;
};

constexpr Color BLACK{0x000000};
constexpr Color WHITE{0xFFFFFF};
constexpr Color TRANSPARENT{0x000000, 0};

/// Held between 0 and 1; NaN counts as 0.
constexpr double clampAlpha(double alpha) {
    return alpha > 0 ? (alpha < 1 ? alpha : 1) : 0;
}

constexpr std::uint32_t alphaOf(Pixel pixel) {
    return pixel >> 24;
}

/// All four channels times `factor` / 255, rounded.
constexpr Pixel scalePixel(Pixel pixel, std::uint32_t factor) {
    const std::uint32_t even = (pixel & 0xFF00FF) * factor + 0x800080;
    const std::uint32_t odd = ((pixel >> 8) & 0xFF00FF) * factor + 0x800080;
    return (((even + ((even >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF) |
           ((odd + ((odd >> 8) & 0xFF00FF)) & 0xFF00FF00);
}

constexpr Pixel over(Pixel top, Pixel bottom) {
    return top + scalePixel(bottom, 255 - alphaOf(top));
}

/// An alpha as a factor for `scalePixel`.
constexpr std::uint32_t toFactor(double alpha) {
    return static_cast<std::uint32_t>(clampAlpha(alpha) * 510 + 1) / 2;
}

inline Pixel Color::toPixel() const {
    return scalePixel(0xFF000000 | rgb, toFactor(alpha));
}

} // namespace runtime
