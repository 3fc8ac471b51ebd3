#include "game/transitions/SlideLeftSplitTransition.h"

#include "runtime/display/BitmapView.h"

#include <cmath>

namespace game {

using namespace runtime;

namespace {

constexpr double SEAM = 2;

/// Adds a fixed window, and gives the strip that slides behind it: `travel` columns of the old
/// picture, then a window's width of the new one.
SpritePtr addWindow(Sprite& layer, const Rect& window, double travel, const BitmapPtr& from,
                    const BitmapPtr& to) {
    const auto frame = layer.add<Sprite>();
    frame->mask = window;
    auto strip = frame->add<Sprite>();

    const auto leaving = strip->add<BitmapView>(from, false);
    leaving->mask = Rect{window.x, 0, travel, window.height};
    const auto following = strip->add<BitmapView>(to, false);
    following->mask = window;
    following->x = travel;
    return strip;
}

} // namespace

TransitionBase::Animation SlideLeftSplitTransition::build(Sprite& layer, const BitmapPtr& from,
                                                          const BitmapPtr& to) {
    const double half = from->width() / 2;
    const double travel = half - SEAM;
    const Rect leftWindow{0, 0, half - SEAM / 2, from->height()};
    const Rect rightWindow = leftWindow.translated({half + SEAM / 2, 0});

    layer.graphics.drawRect(from->rect(), BLACK);
    const auto left = addWindow(layer, leftWindow, travel, from, to);
    const auto right = addWindow(layer, rightWindow, travel, from, to);
    return [=](double progress) {
        left->x = right->x = -std::trunc(cubicInterpolate(progress) * travel);
    };
}

} // namespace game
