#include "tools/content/Patch.h"

#include "tools/content/Drawing.h"

#include <algorithm>
#include <cmath>

namespace tools {
namespace {

/// A change of a channel by no more than this is the rounding of a gradient.
constexpr int NOISE = 2;
/// A change of grey by this much, of 255, is plain to a player who sees no colour.
constexpr double CLEAR_GREY_STEP = 20;

int channel(std::uint32_t pixel, int shift) {
    return static_cast<int>((pixel >> shift) & 0xFF);
}

bool differ(std::uint32_t a, std::uint32_t b) {
    return std::ranges::any_of(std::initializer_list<int>{0, 8, 16, 24}, [=](int shift) {
        return std::abs(channel(a, shift) - channel(b, shift)) > NOISE;
    });
}

double grey(std::uint32_t pixel) {
    return 0.299 * channel(pixel, 16) + 0.587 * channel(pixel, 8) + 0.114 * channel(pixel, 0);
}

/// Copies a pixel with its eight neighbours: without them, smoothing would let the edge of the
/// plain state show through as a ghost.
void copyWithNeighbours(const Canvas& from, int x, int y, const Canvas& to, int shiftX,
                        int shiftY) {
    const Box near = Box{x, y, 1, 1}.grown(1).intersected({0, 0, from.width(), from.height()});
    for (int row = near.y; row < near.bottom(); ++row)
        std::ranges::copy(from.row(row).subspan(near.x, near.width),
                          to.row(row + shiftY).begin() + near.x + shiftX);
}

template <typename Visit>
void forEachChange(const Canvas& plain, const Canvas& changed, Visit visit) {
    for (int y = 0; y < plain.height(); ++y) {
        const auto before = plain.row(y);
        const auto after = changed.row(y);
        for (int x = 0; x < plain.width(); ++x)
            if (differ(before[x], after[x]))
                visit(x, y, std::abs(grey(before[x]) - grey(after[x])));
    }
}

} // namespace

std::optional<Patch> cutPatch(const Canvas& plain, const Canvas& changed, const Box& region) {
    Box change;
    int clearPixels = 0;
    forEachChange(plain, changed, [&](int x, int y, double greyStep) {
        change = change.united({region.x + x / DENSITY, region.y + y / DENSITY, 1, 1});
        clearPixels += greyStep >= CLEAR_GREY_STEP ? 1 : 0;
    });
    if (change.empty())
        return std::nullopt;

    const Box box = change.grown(PATCH_PADDING);
    Canvas pixels(box.width * DENSITY, box.height * DENSITY);
    forEachChange(plain, changed, [&](int x, int y, double) {
        copyWithNeighbours(changed, x, y, pixels, (region.x - box.x) * DENSITY,
                           (region.y - box.y) * DENSITY);
    });
    cairo_surface_mark_dirty(pixels.surface());
    return Patch{box, std::move(pixels), clearPixels / (DENSITY * DENSITY)};
}

} // namespace tools
