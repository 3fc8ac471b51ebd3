/*
 * Spawns particles, frame by frame, into the engine that calls `update`. The emitter only counts
 * what it still has to spawn and marks itself dead; moving the particles and dropping the emitter
 * are the engine's work.
 */
#include "game/effects/ParticleEmitter.h"

#include "game/effects/ParticleEngine.h"
#include "runtime/base/Conversions.h"

#include <cmath>

namespace game {

using runtime::Point;

void ParticleEmitter::setSpawnArea(SpawnAreaType type, Point position, double width,
                                   std::optional<double> height) {
    spawnAreaType = type;
    spawnArea = {position.x, position.y, width, height.value_or(width)};
}

// With 40 particles at a rate of 10, the fourth call spends the last one and sets `dead`. An
// infinite emitter never dies by itself.
void ParticleEmitter::update(ParticleEngine& engine, runtime::Random& random) {
    if (dead)
        return;
    for (int i = 0; i < spawnRate; ++i) {
        // A `spawnSpeed.x` of 2 with a spread of 4 gives speeds from 0 up to 4.
        const Point velocity = spawnSpeed + Point{(random.next() - 0.5) * spawnSpeedRandom.x,
                                                  (random.next() - 0.5) * spawnSpeedRandom.y};
        const Point position = startPosition(random);
        const int life = runtime::toInt(random.between(minLife, maxLife));
        engine.addParticle(position, velocity, life, particleStyle.nextParticle(random));
        if (!infinite && --numParticles <= 0)
            break;
    }
    dead = !infinite && numParticles <= 0;
}

Point ParticleEmitter::startPosition(runtime::Random& random) const {
    const runtime::Rect& area = spawnArea;
    if (spawnAreaType == SpawnAreaType::Point)
        return area.topLeft();

    if (spawnAreaType == SpawnAreaType::Circle) {
        // One angle with separate random factors for x and y stays inside the ellipse, but falls
        // more thickly towards its centre.
        const double angle = random.between(0, 2 * std::numbers::pi);
        return {area.x + std::sin(angle) * area.width * random.next(),
                area.y + std::cos(angle) * area.height * random.next()};
    }

    Point point{random.between(area.x, area.right()), random.between(area.y, area.bottom())};
    // A coin toss picks the axis to snap to its nearer edge. In an area of 100 by 50 at the
    // origin, (30, 40) becomes (0, 40) or (30, 50).
    if (spawnAreaType == SpawnAreaType::Border) {
        if (random.next() < 0.5)
            point.x = point.x < area.center().x ? area.x : area.right();
        else
            point.y = point.y < area.center().y ? area.y : area.bottom();
    }
    return point;
}

} // namespace game
