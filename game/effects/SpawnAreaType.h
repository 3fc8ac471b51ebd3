#pragma once

namespace game {

/// Where an emitter's particles start.
enum class SpawnAreaType {
    Rectangle, ///< Anywhere in the rectangle.
    Circle,    ///< Inside the ellipse round the position.
    Point,     ///< At the position.
    Border,    ///< On the outline of the rectangle.
};

} // namespace game
