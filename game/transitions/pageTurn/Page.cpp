/*
 * Bends a page made of six strips, each the child of the one before, so that a strip inherits the
 * rotations nearer the spine. update walks the chain outwards with their sum. A strip is drawn by
 * the first update, and again only when that sum changes the side it shows.
 */
#include "game/transitions/pageTurn/Page.h"

#include <cmath>

namespace game {

using namespace runtime;

namespace {

constexpr double DEGREES_PER_RADIAN = 57.2957795;

} // namespace

// For a picture 600 wide the step is 600 / 6 / 2 = 50, and the spine lies at 300.
Page::Page(BitmapPtr front, BitmapPtr back, Turn turn, int index)
    : front(std::move(front)), back(std::move(back)), turn(turn), index(index),
      step((turn == Turn::Horizontal ? this->front->width() : this->front->height()) / STRIPS / 2) {
    if (index < NUM_COLS) {
        next = add<Page>(this->front, this->back, turn, index + 1);
        next->moveTo(outwards());
    }
}

void Page::update(std::span<const double> angles, double parentRotation) {
    // The sixth strip gets no angle and stays in line with the fifth.
    const double degrees = angles.empty() ? 0 : angles.front() * DEGREES_PER_RADIAN;
    if (turn == Turn::Horizontal)
        rotationY = -degrees;
    else
        rotationX = degrees;

    const double absolute = parentRotation + rotationX + rotationY;
    const Side facing = std::abs(absolute) > 90 ? Side::Back : Side::Front;
    if (facing != side) {
        side = facing;
        drawSide();
    }
    if (next)
        next->update(angles.empty() ? angles : angles.subspan(1), absolute);
}

Point Page::outwards() const {
    return turn == Turn::Horizontal ? Point{step, 0} : Point{0, step};
}

void Page::drawSide() {
    // The back is the front's mirror image about the spine.
    const double direction = side == Side::Front ? 1 : -1;
    // With a step of 50, strip 1 has the offset -350 in front and starts at column 350; behind it
    // has 250 and runs from column 250 down to 200.
    const double offset = -(direction * STRIPS + index) * step;

    BitmapFill fill{.bitmap = side == Side::Front ? front : back, .smooth = false};
    Rect strip = front->rect();
    if (turn == Turn::Horizontal) {
        fill.placement = {.a = direction, .tx = offset};
        strip.width = step;
    } else {
        fill.placement = {.d = direction, .ty = offset};
        strip.height = step;
    }
    graphics.clear();
    graphics.drawRect(strip, std::move(fill));
}

} // namespace game
