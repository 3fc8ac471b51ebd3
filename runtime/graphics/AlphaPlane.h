#pragma once

#include "runtime/graphics/Bitmap.h"

#include <vector>

namespace runtime {

/// The coverage of a bitmap, from 0 to 1, on its way to becoming a shadow.
class AlphaPlane {
public:
    explicit AlphaPlane(const Bitmap& bitmap);

    /// One pass of a box blur. The box may be a fractional number of pixels wide and high.
    void blur(double boxWidth, double boxHeight);

    /// Interpolated; 0 outside the plane.
    float at(double x, double y) const;

private:
    void blurRowsAndTranspose(double boxWidth);
    float cell(int x, int y) const;

    int columns;
    int rows;
    std::vector<float> values;
};

} // namespace runtime
