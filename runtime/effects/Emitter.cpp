/*
 * Moves a set of particles through time. Each step first moves those alive, then adds the ones
 * that the rate makes due, and finally removes those that are too old or have left the territory.
 * Fractions of a birth stay in birthsDue for the next step, so the rate holds however time is
 * divided.
 */
#include "runtime/effects/Emitter.h"

#include <algorithm>
#include <cmath>

namespace runtime {
namespace {

double chosen(Range range, Random& random) {
    return random.between(range.low, range.high);
}

/// Every point of the sector is as likely as any other.
Point inSector(Range radius, Range angle, Random& random) {
    // Area grows with the square of the radius, so the square is what is drawn evenly. From 0 to
    // 10, half of the points lie beyond about 7.07; drawing the distance directly would crowd them
    // at the centre.
    const double distance =
        std::sqrt(random.between(radius.low * radius.low, radius.high * radius.high));
    const double direction = chosen(angle, random);
    return Point{std::cos(direction), std::sin(direction)} * distance;
}

} // namespace

Emitter::Emitter(EmitterSettings settings, Point position)
    : rules(std::move(settings)), position(position) {}

void Emitter::step(double seconds, Random& random) {
    for (Particle& particle : alive)
        move(particle, seconds, random);
    // Each is born at its own moment within the step, so they do not come in ranks.
    for (birthsDue += rules.rate * seconds; birthsDue >= 1; --birthsDue) {
        alive.push_back(born(random));
        move(alive.back(), (birthsDue - 1) / rules.rate, random);
    }
    // Runs after the births, so a particle born outside the territory goes within the same step.
    std::erase_if(alive, [&](const Particle& particle) {
        return particle.age >= particle.lifetime ||
               (rules.territory && !rules.territory->contains(particle.position));
    });
}

// The place is a random point on the birth line plus a random offset within the birth radius.
// Without a lifetime the age limit is infinite, and only the territory can end the particle.
Emitter::Particle Emitter::born(Random& random) const {
    const Point onLine = rules.birthFrom + (rules.birthTo - rules.birthFrom) * random.next();
    return {
        .position =
            position + onLine + inSector({0, rules.birthRadius}, {0, 2 * std::numbers::pi}, random),
        .velocity = inSector(rules.speed, rules.direction, random),
        .size = chosen(rules.size, random),
        .lifetime = rules.lifetime ? chosen(*rules.lifetime, random)
                                   : std::numeric_limits<double>::infinity(),
    };
}

void Emitter::move(Particle& particle, double seconds, Random& random) const {
    const Range gust{-rules.drift, rules.drift};
    // The gust is drawn anew for each particle and each move, so drift makes paths waver instead
    // of bending them all alike.
    const Point push = rules.acceleration + Point{chosen(gust, random), chosen(gust, random)};
    particle.age += seconds;
    particle.position = particle.position + particle.velocity * seconds;
    // The position above still used the old velocity. Drag is held at a full stop: a drag of 4
    // over 0.5 seconds would give a factor of -1 and turn the particle round.
    particle.velocity =
        particle.velocity * std::max(1 - rules.drag * seconds, 0.0) + push * seconds;
}

} // namespace runtime
