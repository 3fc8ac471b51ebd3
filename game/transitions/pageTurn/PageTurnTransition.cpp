#include "game/transitions/pageTurn/PageTurnTransition.h"

#include "game/transitions/TransitionManager.h"
#include "runtime/display/BitmapView.h"

#include <array>
#include <cmath>
#include <numeric>

namespace game {

using namespace runtime;

namespace {

constexpr double FIELD_OF_VIEW = 25;
constexpr double RADIANS_PER_DEGREE = 0.0174532;

// The course of a turn, by the angle at the spine. The free edge leads at first, then falls
// behind, and at last the page is laid flat.
constexpr double LEADS_UNTIL = 65;
constexpr double FLATTENS_FROM = 140;
constexpr double FLAT = 180;
constexpr double FIRST_BEND = 1.25;
constexpr double BEND_LOST = 0.37;

/// The angle of each strip against the one before, for that many degrees at the spine.
std::array<double, Page::NUM_COLS> stripAngles(double degrees) {
    const double lag = std::max(degrees - LEADS_UNTIL, 0.0) / (FLATTENS_FROM - LEADS_UNTIL);
    const double bend = FIRST_BEND - BEND_LOST * lag;
    const double flatness = std::max(degrees - FLATTENS_FROM, 0.0) / (FLAT - FLATTENS_FROM);

    std::array<double, Page::NUM_COLS> angles{};
    double curled = -degrees * RADIANS_PER_DEGREE;
    for (double& angle : angles) {
        angle = curled - (FLAT * RADIANS_PER_DEGREE - std::abs(curled)) * flatness;
        curled *= bend;
    }
    std::adjacent_difference(angles.begin(), angles.end(), angles.begin());
    return angles;
}

} // namespace

TransitionBase::Animation PageTurnTransition::build(Sprite& layer, const BitmapPtr& from,
                                                    const BitmapPtr& to) {
    const Rect whole = from->rect();
    const auto page = createPage(from, to);
    const Point spine = page->spine();
    const Rect staying{0, 0, whole.width - spine.x, whole.height - spine.y};

    layer.add<BitmapView>(from)->mask = staying;
    layer.add<BitmapView>(to)->mask = staying.translated(spine);
    layer.addChild(page);
    page->moveTo(spine);
    transitionManager().perspective = Perspective{FIELD_OF_VIEW, whole.center()};

    return [page](double progress) { page->update(stripAngles(FLAT * quadInterpolate(progress))); };
}

} // namespace game
