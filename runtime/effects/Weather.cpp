/*
 * Fills in the settings of three particle emitters, snow, smoke and fire, and paints the soft
 * white dot that snow and smoke take as their image; fire gets its image from the caller.
 */
#include "runtime/effects/Weather.h"

#include <cmath>

namespace runtime::weather {

using std::numbers::pi;

BitmapPtr radialDot(double radius) {
    constexpr int SIDE = 32;
    BitmapPtr dot = Bitmap::create({2 * radius, 2 * radius}, SIDE / (2 * radius));
    const std::span<Pixel> pixels = dot->edit(dot->pixelRect());
    const int side = dot->pixelWidth();
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // Distance of the pixel's centre from the middle, in half sides: with a side of 32,
            // column 0 lies 31/32 out, and a corner pixel about 1.37, which the clamp leaves
            // clear.
            const double out = std::hypot(2 * x + 1 - side, 2 * y + 1 - side) / side;
            const double in = clampAlpha(1 - out);
            // This curve is flat at both ends, so neither middle nor rim shows an edge; halfway
            // out, alpha is 0.5.
            pixels[y * side + x] = Color{WHITE.rgb, in * in * (3 - 2 * in)}.toPixel();
        }
    }
    return dot;
}

EmitterSettings snowfall() {
    return {
        .rate = 150,
        .image = radialDot(2),
        .birthFrom = {-5, -5},
        .birthTo = {655, -5},
        .speed = {65},
        .direction = {pi / 2},
        .size = {0.75, 2},
        .territory = SNOW_AREA,
        .drift = 20,
    };
}

// The directions spread pi / 14 to either side of -pi / 2, opposite to the snow's.
EmitterSettings smoke() {
    return {
        .rate = 10,
        .image = radialDot(6),
        .speed = {30, 40},
        .direction = {-4 * pi / 7, -3 * pi / 7},
        .lifetime = Range{11, 12},
        .drag = 0.01,
        .drift = 15,
        .scale = {1, 15},
        .alpha = {0.15, 0},
        .sharpness = 0.5,
    };
}

EmitterSettings fire(BitmapPtr blob) {
    return {
        .rate = 60,
        .image = std::move(blob),
        .birthRadius = 3,
        .speed = {10, 30},
        .direction = {-pi, 0},
        .lifetime = Range{2, 3},
        .acceleration = {0, -30},
        .drag = 1,
        .scale = {1, 1.2},
        .alpha = {1, 0},
        .birthTint = 0xFFCC00,
        .endTint = 0xCC0000,
        .facesMotion = true,
        .sharpness = 1,
    };
}

} // namespace runtime::weather
