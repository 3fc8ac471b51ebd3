/*
 * Builds a style's dots when it is constructed and stores the engine's index of each, so drawing a
 * particle later needs only a random pick.
 */
#include "game/effects/ParticleStyle.h"

#include "game/effects/ParticleEngine.h"
#include "runtime/display/Snapshot.h"
#include "runtime/display/Sprite.h"
#include "runtime/graphics/Density.h"

namespace game {
namespace {

// Mixes each 8-bit channel by itself, rounding down. From 0x00 to 0xFF, step 9 gives 255 * 9 / 10
// = 229, not 255.
std::uint32_t shade(std::uint32_t from, std::uint32_t to, std::uint32_t step) {
    constexpr auto STEPS = static_cast<std::uint32_t>(ParticleStyle::PARTICLE_VARIATIONS);
    std::uint32_t color = 0;
    for (const int shift : {0, 8, 16}) {
        const std::uint32_t first = (from >> shift) & 0xFF;
        const std::uint32_t last = (to >> shift) & 0xFF;
        color |= (first * (STEPS - step) + last * step) / STEPS << shift;
    }
    return color;
}

runtime::BitmapPtr dot(double diameter, runtime::Color color) {
    const runtime::Size size{diameter, diameter};
    // A one-pixel dot is a filled square, so no circle is drawn for it.
    if (diameter == 1)
        return runtime::Bitmap::create(size, runtime::DENSEST_FRAME, color);

    const auto circle = std::make_shared<runtime::Sprite>();
    circle->graphics.drawCircle({diameter / 2, diameter / 2}, diameter / 2, color);
    auto bitmap = runtime::Bitmap::create(size, runtime::DENSEST_FRAME);
    runtime::drawInto(*bitmap, *circle);
    return bitmap;
}

} // namespace

ParticleStyle::ParticleStyle(ParticleEngine& engine, int diameter, std::uint32_t minColor,
                             std::uint32_t maxColor) {
    for (std::uint32_t i = 0; i < PARTICLE_VARIATIONS; ++i)
        bitmapIndices[i] = engine.addParticleBitmap(dot(diameter, {shade(minColor, maxColor, i)}));
}

std::size_t ParticleStyle::nextParticle(runtime::Random& random) const {
    // The cast rounds down: 0.37 picks slot 3. The index stays inside the array only while
    // `next()` is below 1.
    return bitmapIndices[static_cast<std::size_t>(random.next() * PARTICLE_VARIATIONS)];
}

} // namespace game
