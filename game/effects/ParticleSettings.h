#pragma once

#include "game/effects/SpawnAreaType.h"
#include "runtime/base/Geometry.h"

#include <cstdint>

namespace game {

/// The tuning of one kind of burst. Speeds are pixels a frame and lives are frames.
struct ParticleSettings {
    int diameter = 0;
    std::uint32_t minColor = 0;
    std::uint32_t maxColor = 0;
    SpawnAreaType spawnAreaType = SpawnAreaType::Point;
    runtime::Point spawnSpeed;
    runtime::Point spawnSpeedRandom;
    int spawnRate = 0;
    int spawnCount = 0; ///< 0 for a sparkle that runs until it is told to end.
    int minLife = 0;
    int maxLife = 0;
};

constexpr ParticleSettings BAD_CLICK_PARTICLE_SETTINGS{
    .diameter = 2,
    .minColor = 0xFF0000,
    .maxColor = 0xBB0000,
    .spawnAreaType = SpawnAreaType::Point,
    .spawnSpeed = {0, 0},
    .spawnSpeedRandom = {10, 10},
    .spawnRate = 20,
    .spawnCount = 50,
    .minLife = 10,
    .maxLife = 20,
};

constexpr ParticleSettings FOUND_AREA_PARTICLE_SETTINGS{
    .diameter = 2,
    .minColor = 0x766935,
    .maxColor = 0xFFFFFF,
    .spawnAreaType = SpawnAreaType::Circle,
    .spawnSpeed = {0, 2},
    .spawnSpeedRandom = {2, 1},
    .spawnRate = 10,
    .spawnCount = 50,
    .minLife = 10,
    .maxLife = 50,
};

constexpr ParticleSettings REVEAL_HINT_PARTICLE_SETTINGS{
    .diameter = 4,
    .minColor = 0x000000,
    .maxColor = 0xFFFFFF,
    .spawnAreaType = SpawnAreaType::Border,
    .spawnSpeed = {0, -1},
    .spawnSpeedRandom = {0, 2},
    .spawnRate = 20,
    .minLife = 40,
    .maxLife = 80,
};

} // namespace game
