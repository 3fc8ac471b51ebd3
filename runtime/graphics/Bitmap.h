#pragma once

#include "runtime/base/CHandle.h"
#include "runtime/base/Geometry.h"
#include "runtime/graphics/Color.h"

#include <cstdlib>
#include <memory>
#include <span>

namespace runtime {

class Bitmap;
struct DrawOp;
using BitmapPtr = std::shared_ptr<Bitmap>;

/// A picture with a logical size, in which callers count, and a grid of pixels that may be finer.
/// Rectangles and points are logical unless their type says pixels.
///
/// It keeps track of where it is painted and whether it is opaque, so a large bitmap that holds a
/// few particles costs no more to clear or to show than the particles do.
class Bitmap {
    struct Private {};

public:
    /// `density` is pixels per logical pixel. These throw an Error if the size is not positive or
    /// the pixels would be too many. They are the only way to make a bitmap, so that one can
    /// outlive the module that asked for it.
    static BitmapPtr create(Size size, double density = 1, Color fill = TRANSPARENT);
    static BitmapPtr create(Size size, Point density, Color fill = TRANSPARENT);
    static BitmapPtr createWithPixels(Size size, Size pixels);
    /// As `createWithPixels`, but the pixels hold anything until they are painted, which spares
    /// clearing a large picture of which every pixel is painted before any is read. All of them
    /// count as painted.
    static BitmapPtr createUncleared(Size size, Size pixels);
    /// One logical pixel to a pixel, over `columns` by `rows` pixels, row after row without gaps,
    /// that belong to someone else, who must keep them for as long as the bitmap lives. What they
    /// hold counts as painted.
    static BitmapPtr over(std::span<Pixel> pixels, int columns, int rows);
    /// Whether `create` would accept that many pixels.
    static bool canHold(double pixelWidth, double pixelHeight);
    Bitmap(Private, Size size, int columns, int rows, Pixel* lent = nullptr, bool cleared = true);

    BitmapPtr clone() const;

    Size size() const { return logicalSize; }
    double width() const { return logicalSize.width; }
    double height() const { return logicalSize.height; }
    Rect rect() const { return Rect::of(logicalSize); }
    Point density() const { return {columns / width(), rows / height()}; }

    void clear();
    /// As `clear`, for a caller who knows that nothing is painted outside these areas: only their
    /// pixels are touched, which costs far less than a clear of all the ink when they are a few
    /// small particles spread over a large bitmap.
    void clear(std::span<const PixelRect> inked);
    /// Replaces the pixels, alpha included.
    void fill(const Rect& area, Color color);
    /// Replaces the pixels at `to` with those of `from` in another bitmap, alpha included.
    /// Both ends are rounded to whole pixels. What lies outside the source is left alone.
    void copy(const Bitmap& source, const Rect& from, Point to);
    /// As `copy`, but lays the source over what is there.
    void composite(const Bitmap& source, const Rect& from, Point to, double alpha = 1);
    /// Lays another bitmap over this one, smoothed, through any transformation.
    void draw(const Bitmap& source, const Matrix& placement, double alpha = 1);
    void multiplyAlpha(double factor);

    int pixelWidth() const { return columns; }
    int pixelHeight() const { return rows; }
    PixelRect pixelRect() const { return {0, 0, columns, rows}; }
    /// Row after row, without gaps.
    std::span<const Pixel> pixels() const { return {storage.get(), pixelCount()}; }
    /// Transparent outside the bitmap.
    Pixel pixel(int x, int y) const;
    void fillPixels(const PixelRect& area, Color color);
    /// All the pixels, to a caller who is about to change some inside `area`.
    std::span<Pixel> edit(const PixelRect& area);

    /// Grows with every change.
    std::uint64_t version() const { return changes; }
    /// Outside it, every pixel is transparent.
    PixelRect ink() const { return painted; }
    /// True only if every pixel is known to be opaque, which lets a painter skip what lies below.
    bool isOpaque() const { return opaque; }
    /// For a caller of `edit` who knows that every pixel is opaque.
    void declareOpaque() { opaque = true; }
    /// Looks at the pixels to find out.
    void detectOpacity();

    /// This picture at half its pixel size, kept until it changes. Strong reductions are painted
    /// from it, so that they do not alias.
    const Bitmap& halved() const;
    /// Room for a painter to keep something made from these pixels. It goes when they change, or
    /// with the bitmap.
    std::shared_ptr<void>& keepsake() const { return kept; }

private:
    /// Frees what the bitmap allocated, and nothing that it was lent.
    struct Release {
        bool owned = true;
        void operator()(Pixel* pixels) const {
            if (owned)
                std::free(pixels);
        }
    };

    std::size_t pixelCount() const { return static_cast<std::size_t>(columns) * rows; }
    Matrix toPixels() const { return Matrix::scaling(density().x, density().y); }
    DrawOp transferOf(const Bitmap& source, const Rect& from, Point to, double alpha) const;
    void layOver(const DrawOp& op);

    Size logicalSize;
    int columns;
    int rows;
    std::unique_ptr<Pixel, Release> storage;
    std::uint64_t changes = 0;
    PixelRect painted;
    bool opaque = false;
    mutable BitmapPtr half;
    mutable std::shared_ptr<void> kept;
};

} // namespace runtime
