#pragma once

namespace game {

/// Can be clicked without a pointer event: by the virtual cursor, or through a scene's picture.
class EmulatedMouseClickInterface {
public:
    virtual ~EmulatedMouseClickInterface() = default;

    /// The point is in the coordinates of the layer that holds the target. Answers whether the
    /// click was taken.
    virtual bool registerClick(double x, double y) = 0;
};

} // namespace game
