#pragma once

#include "runtime/effects/EmitterSettings.h"
#include "runtime/loop/Random.h"

#include <vector>

namespace runtime {

/// Gives birth to particles at a steady rate, and moves them.
class Emitter {
public:
    struct Particle {
        Point position;
        Point velocity;
        double size = 1;
        double age = 0;
        double lifetime = 0; ///< Infinite for one that does not age.
    };

    Emitter(EmitterSettings settings, Point position);

    const EmitterSettings& settings() const { return rules; }
    /// Oldest first.
    const std::vector<Particle>& particles() const { return alive; }

    void step(double seconds, Random& random);

private:
    Particle born(Random& random) const;
    void move(Particle& particle, double seconds, Random& random) const;

    EmitterSettings rules;
    Point position;
    std::vector<Particle> alive;
    double birthsDue = 0;
};

} // namespace runtime
