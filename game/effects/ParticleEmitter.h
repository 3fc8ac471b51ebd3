#pragma once

#include "game/effects/ParticleStyle.h"
#include "game/effects/SpawnAreaType.h"
#include "runtime/base/Geometry.h"

#include <optional>

namespace game {

/// One burst or sparkle, made by `ParticleEngine::addEmitter`. Speeds are pixels a frame and lives
/// are frames.
class ParticleEmitter {
public:
    explicit ParticleEmitter(const ParticleStyle& style) : particleStyle(style) {}

    ParticleStyle particleStyle;
    int spawnRate = 10;
    int numParticles = 40; ///< Still to spawn. An infinite emitter does not spend them.
    bool infinite = false;
    runtime::Point spawnSpeed;
    runtime::Point spawnSpeedRandom; ///< The width of the spread round `spawnSpeed`.
    int minLife = 200;
    int maxLife = 300; ///< Just out of reach.

    /// The position is a rectangle's corner or an ellipse's centre, and an ellipse's measures are
    /// its radii. Without a height the area is as high as it is wide.
    void setSpawnArea(SpawnAreaType type, runtime::Point position, double width = 0,
                      std::optional<double> height = std::nullopt);

    /// Spawns one frame's particles.
    void update(ParticleEngine& engine, runtime::Random& random);
    bool isDead() const { return dead; }

private:
    runtime::Point startPosition(runtime::Random& random) const;

    SpawnAreaType spawnAreaType = SpawnAreaType::Point;
    runtime::Rect spawnArea{0, 0, 10, 10};
    bool dead = false;
};

} // namespace game
