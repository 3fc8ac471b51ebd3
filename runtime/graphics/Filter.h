#pragma once

#include "runtime/graphics/Bitmap.h"

#include <array>
#include <optional>
#include <variant>
#include <vector>

namespace runtime {

/// Lengths are logical pixels.
struct DropShadow {
    double distance = 4;
    double angle = 45; ///< In degrees, clockwise from the right.
    Color color = BLACK;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
    int quality = 1;       ///< Passes of a box blur.
    bool inner = false;    ///< Inside the object's edges.
    bool knockout = false; ///< The shadow alone, without the object's own fill.

    bool operator==(const DropShadow&) const = default;
};

/// A halo of the usual size and strength.
constexpr DropShadow glow(Color color) {
    return {.distance = 0, .color = color, .blurX = 6, .blurY = 6, .strength = 2};
}

/// Multiplies the colour channels; the results are held to their range.
struct ColorTransform {
    double red = 1;
    double green = 1;
    double blue = 1;

    bool operator==(const ColorTransform&) const = default;
};

/// Shows each point of an object displaced. The offsets, in logical pixels, form a grid that is
/// stretched over `area` of the object and interpolated.
struct Displacement {
    Rect area;
    int columns = 0;
    int rows = 0;
    std::vector<std::array<float, 2>> offsets; ///< Row after row: where to look, across and down.

    bool operator==(const Displacement&) const = default;
};

using Filter = std::variant<DropShadow, ColorTransform, Displacement>;

/// How far the filter paints beyond the object, across and down, in logical pixels.
Point reachOf(const Filter& filter);

/// Overwrites `target` with the filtered `source`, which has the same pixel size. `toPixels` scales
/// and moves the object's coordinates onto those pixels.
void applyFilter(const Filter& filter, const Bitmap& source, Bitmap& target,
                 const Matrix& toPixels);

/// How many rows above or below its own a row of the filtered picture is read from, in pixels; or
/// nothing for a filter that may read any row, or that cannot be applied a few rows at a time.
std::optional<int> rowReach(const Filter& filter, const Matrix& toPixels);

/// The picture that a displacement reads: all its rows, or a ring of a few of them, a power of two
/// long, in which row y lies at y modulo the length. A ring lets a tall picture be made a few rows
/// ahead of the filter in memory that stays in the cache.
struct SourceRows {
    const Pixel* pixels;
    int width;
    int height; ///< Of the whole picture.
    int held;   ///< Rows in memory: the height, or the ring's length.

    static SourceRows of(const Bitmap& bitmap) {
        return {bitmap.pixels().data(), bitmap.pixelWidth(), bitmap.pixelHeight(),
                bitmap.pixelHeight()};
    }
    /// Of the row numbers, the bits that count in memory.
    int mask() const { return held == height ? -1 : held - 1; }
    /// Where row y lies in memory, counted in rows.
    int slot(int y) const { return y & mask(); }
    const Pixel* row(int y) const { return pixels + static_cast<std::ptrdiff_t>(slot(y)) * width; }
};

/// Where a displacement writes `area` of its picture: the area's first pixel at `pixels`, each row
/// `stride` pixels after the one above.
struct TargetRows {
    Pixel* pixels;
    std::ptrdiff_t stride;
    PixelRect area;
};

/// Writes the displaced pixels of the target's area, reading only the rows of the source that
/// `rowReach` allows round the area's rows.
void displace(const Displacement& map, const SourceRows& source, const TargetRows& target,
              const Matrix& toPixels);

/// As `rowReach`, for the rows of the displaced picture from `first` up to `end` alone, which may
/// read fewer where the water is calmer. Never more than for all rows.
int rowReach(const Displacement& map, const Matrix& toPixels, int first, int end);

/// As `applyFilter`, for the rows of `target` from `first` up to `end` alone, which read only the
/// rows of `source` that `rowReach` allows. Only for a filter that has a row reach; it leaves the
/// target's opacity to the caller.
void applyFilterToRows(const Filter& filter, const Bitmap& source, Bitmap& target,
                       const Matrix& toPixels, int first, int end);

} // namespace runtime
