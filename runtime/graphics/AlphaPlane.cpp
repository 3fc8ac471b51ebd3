/*
 * Holds a bitmap's alpha as floats from 0 to 1, blurs it with a box and reads it between cells. A
 * blur runs one row pass twice; each pass also transposes, so the second works on the columns and
 * restores the layout. Beyond the plane all counts as 0.
 */
#include "runtime/graphics/AlphaPlane.h"

#include <algorithm>
#include <cmath>

namespace runtime {

AlphaPlane::AlphaPlane(const Bitmap& bitmap)
    : columns(bitmap.pixelWidth()), rows(bitmap.pixelHeight()), values(bitmap.pixels().size()) {
    std::ranges::transform(bitmap.pixels(), values.begin(),
                           [](Pixel pixel) { return static_cast<float>(alphaOf(pixel)) / 255; });
}

void AlphaPlane::blur(double boxWidth, double boxHeight) {
    blurRowsAndTranspose(boxWidth);
    blurRowsAndTranspose(boxHeight);
}

void AlphaPlane::blurRowsAndTranspose(double boxWidth) {
    // A box grows with its object's scale, which has no bound.
    constexpr double WIDEST_BOX = 1024;
    // The box holds `whole` cells on each side of its middle, and a share of the next two.
    const double radius = boxWidth > 1 ? (std::min(boxWidth, WIDEST_BOX) - 1) / 2 : 0;
    // A box of 4 has radius 1.5: one whole cell on each side, half of the next two, weight 1/4. A
    // box of 1 or less only transposes.
    const auto whole = static_cast<int>(radius);
    const auto share = static_cast<float>(radius - whole);
    const auto weight = static_cast<float>(1 / (2 * radius + 1));

    std::vector<float> result(values.size());
    // Each row overwrites only the middle, so the `whole` + 1 cells at either end stay zero.
    std::vector<float> padded(columns + 2 * whole + 2);
    for (int y = 0; y < rows; ++y) {
        std::copy_n(values.begin() + y * columns, columns, padded.begin() + whole + 1);
        float sum = 0;
        for (int i = 1; i <= 2 * whole + 1; ++i)
            sum += padded[i];
        for (int x = 0; x < columns; ++x) {
            const float next = padded[x + 2 * whole + 2];
            result[x * rows + y] = (sum + share * (padded[x] + next)) * weight;
            // Moves the sum one cell on, so the cost doesn't grow with the box.
            sum += next - padded[x + 1];
        }
    }
    values = std::move(result);
    std::swap(columns, rows);
}

float AlphaPlane::at(double x, double y) const {
    // Negated so that a NaN gives 0 too.
    if (!(x > -1 && y > -1 && x < columns && y < rows))
        return 0;
    // Adding 1 first keeps the cast's operand positive, so it rounds down: -0.5 gives -1, not 0.
    const int left = static_cast<int>(x + 1) - 1;
    const int top = static_cast<int>(y + 1) - 1;
    const auto between = [](float from, float to, double share) {
        return from + (to - from) * static_cast<float>(share);
    };
    return between(between(cell(left, top), cell(left + 1, top), x - left),
                   between(cell(left, top + 1), cell(left + 1, top + 1), x - left), y - top);
}

float AlphaPlane::cell(int x, int y) const {
    return x >= 0 && y >= 0 && x < columns && y < rows ? values[y * columns + x] : 0;
}

} // namespace runtime
