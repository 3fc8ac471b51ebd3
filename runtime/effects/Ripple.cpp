#include "runtime/effects/Ripple.h"

#include <algorithm>
#include <cmath>

namespace runtime {
namespace {

/// The water takes steps of a fixed length, so it looks the same at any frame rate.
constexpr double STEP = 1000.0 / 60;
constexpr double LONGEST_CATCH_UP = 6 * STEP;
/// The square of the cells that a wave crosses in a step. Above 0.5 the water would boil over.
constexpr float TENSION = 0.12F;
constexpr float DAMPING = 0.988F;

/// The points of a grid that has at least one of them away from its edges.
int pointsAlong(double length, double divisor) {
    constexpr double MOST_CELLS = 1024;
    const double cells = std::ceil(length / divisor);
    return static_cast<int>(cells > 2 ? std::min(cells, MOST_CELLS) : 2) + 1;
}

bool isDisplacement(const Filter& filter) {
    return std::holds_alternative<Displacement>(filter);
}

} // namespace

Ripple::Ripple(Scope& scope, const DisplayObjectPtr& layer, double strength, double divisor)
    : scope(scope), layer(layer), area(layer->localBounds()), strength(strength),
      columns(pointsAlong(area.width, divisor)), rows(pointsAlong(area.height, divisor)),
      heights(static_cast<std::size_t>(columns) * rows), earlierHeights(heights),
      simulatedUntil(static_cast<double>(scope.now())),
      ticking(scope.everyFrame([this] { advance(); })) {}

Ripple::~Ripple() {
    std::erase_if(layer->filters.edit(), isDisplacement);
}

void Ripple::stir(Point center, double size, double force) {
    // The push fades out over one cell beyond the square: a hard edge would make the water jagged.
    const auto share = [&](double distance, double cell) {
        return clampAlpha((size / 2 - std::abs(distance)) / cell + 0.5);
    };
    const Size cell{area.width / (columns - 1), area.height / (rows - 1)};
    for (int row = 1; row < rows - 1; ++row) {
        const double down = share(area.y + row * cell.height - center.y, cell.height);
        for (int column = 1; down > 0 && column < columns - 1; ++column) {
            const double across = share(area.x + column * cell.width - center.x, cell.width);
            const auto push = static_cast<float>(across * down * clampAlpha(force));
            const int at = row * columns + column;
            heights[at] = std::lerp(heights[at], 1.0F, push);
            earlierHeights[at] = std::lerp(earlierHeights[at], 1.0F, push);
        }
    }
}

void Ripple::setPresence(double multiplier) {
    presence = clampAlpha(multiplier);
    show();
}

void Ripple::advance() {
    const auto now = static_cast<double>(scope.now());
    simulatedUntil = std::max(simulatedUntil, now - LONGEST_CATCH_UP);
    for (; simulatedUntil + STEP / 2 <= now; simulatedUntil += STEP)
        step();
    show();
}

void Ripple::step() {
    for (int row = 1; row < rows - 1; ++row) {
        for (int at = row * columns + 1; at < (row + 1) * columns - 1; ++at) {
            const float around =
                heights[at - 1] + heights[at + 1] + heights[at - columns] + heights[at + columns];
            const float pull = TENSION * (around - 4 * heights[at]);
            earlierHeights[at] = (2 * heights[at] - earlierHeights[at] + pull) * DAMPING;
        }
    }
    heights.swap(earlierHeights);
}

void Ripple::show() {
    std::erase_if(layer->filters.edit(), isDisplacement);
    if (presence == 0 || area.empty())
        return;

    const auto farthest = static_cast<float>(strength / 2 * presence);
    const auto bentBy = [&](float slope) { return std::tanh(slope) * farthest; };
    Displacement water{area, columns, rows};
    water.offsets.resize(heights.size());
    for (int row = 1; row < rows - 1; ++row) {
        for (int column = 1; column < columns - 1; ++column) {
            const int at = row * columns + column;
            water.offsets[at] = {bentBy(heights[at + 1] - heights[at - 1]),
                                 bentBy(heights[at + columns] - heights[at - columns])};
        }
    }
    layer->filters.edit().emplace_back(std::move(water));
}

} // namespace runtime
