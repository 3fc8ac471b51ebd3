#pragma once

#include "runtime/display/Sprite.h"

#include <span>

namespace game {

/// One strip of a turning page, which holds the next strip outwards as its child. The chain that
/// starts at the spine is the page: the old picture's right half in front and the new picture's
/// left half behind, or their bottom and top halves for a vertical turn.
class Page : public runtime::Sprite {
public:
    enum class Turn { Horizontal, Vertical };

    /// The strips that bend. One more follows them, in the plane of the last.
    static constexpr int NUM_COLS = 5;

    /// Builds this strip and all those further from the spine.
    Page(runtime::BitmapPtr front, runtime::BitmapPtr back, Turn turn = Turn::Horizontal,
         int index = 0);

    /// Where in the pictures the first strip belongs.
    runtime::Point spine() const { return outwards() * STRIPS; }

    /// Takes the first angle for this strip and passes the rest on. Each is in radians, relative
    /// to the strip before, and negative towards the viewer. `parentRotation` is in degrees.
    void update(std::span<const double> angles, double parentRotation = 0);

private:
    enum class Side { None, Front, Back };

    static constexpr int STRIPS = NUM_COLS + 1;

    /// From one strip to the next.
    runtime::Point outwards() const;
    void drawSide();

    runtime::BitmapPtr front;
    runtime::BitmapPtr back;
    Turn turn;
    int index;
    double step; ///< The strip's size, away from the spine.
    std::shared_ptr<Page> next;
    Side side = Side::None;
};

} // namespace game
