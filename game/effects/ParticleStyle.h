#pragma once

#include "runtime/loop/Random.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace game {

class ParticleEngine;

/// Ten shades of one dot, prebuilt in an engine. They step from the first colour towards the
/// second and stop one tenth short of it.
class ParticleStyle {
public:
    static constexpr std::size_t PARTICLE_VARIATIONS = 10;

    ParticleStyle(ParticleEngine& engine, int diameter, std::uint32_t minColor,
                  std::uint32_t maxColor);

    /// The engine's index of one of the shades.
    std::size_t nextParticle(runtime::Random& random) const;

private:
    std::array<std::size_t, PARTICLE_VARIATIONS> bitmapIndices{};
};

} // namespace game
