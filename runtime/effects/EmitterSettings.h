#pragma once

#include "runtime/graphics/Bitmap.h"

#include <optional>

namespace runtime {

/// A number chosen at random for each particle.
struct Range {
    double low = 0;
    double high = low;
};

/// A number that goes evenly from a particle's birth to the end of its life.
struct OverLife {
    double birth = 1;
    double end = birth;
};

/// What an emitter's particles look like and do. Lengths are logical pixels, times seconds, and
/// angles radians, clockwise from the right.
struct EmitterSettings {
    double rate = 0; ///< Births a second.
    BitmapPtr image; ///< Shown centred on each particle.

    /// A particle is born within `birthRadius` of a point of this line, relative to the emitter.
    Point birthFrom;
    Point birthTo = birthFrom;
    double birthRadius = 0;
    /// Its velocity is a point of this sector of a ring.
    Range speed;
    Range direction;
    Range size{1};

    std::optional<Range> lifetime;
    /// A particle that leaves this rectangle of the view is gone.
    std::optional<Rect> territory;

    Point acceleration;
    double drag = 0;  ///< The share of its velocity that a particle loses in a second.
    double drift = 0; ///< The most by which chance changes its velocity in a second, on each axis.

    OverLife scale;
    OverLife alpha;
    /// The image is multiplied by a colour that goes from the one to the other.
    std::uint32_t birthTint = 0xFFFFFF;
    std::uint32_t endTint = birthTint;
    /// The image's right side points the way that the particle moves.
    bool facesMotion = false;
    /// The most pixels per logical pixel that are worth painting: a blur needs few.
    double sharpness = 2;
};

} // namespace runtime
