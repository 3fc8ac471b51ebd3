/*
 * Creates bitmaps and changes their pixels while keeping the bookkeeping in step: where they are
 * painted, whether all are opaque, and what has been derived from them. Direct writers get the
 * pixels from `edit`, which widens the ink and drops the opacity flag and the derived data, so a
 * method that knows its result is opaque works that out beforehand and sets the flag again
 * afterwards. Transfers between bitmaps become a `DrawOp`, which `layOver` paints.
 */
#include "runtime/graphics/Bitmap.h"

#include "runtime/base/Error.h"
#include "runtime/graphics/DrawOp.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace runtime {
namespace {

constexpr double LONGEST_SIDE = 16384;
constexpr double MOST_PIXELS = 4096.0 * 4096 * 2;

/// For a step that is painted at once, and so need not own its source.
std::shared_ptr<const Bitmap> borrow(const Bitmap& bitmap) {
    // The pointer is paired with an empty owner, so letting go of it never deletes the bitmap, and
    // holding it does not keep the bitmap alive.
    return {std::shared_ptr<void>(), &bitmap};
}

// Works on two channels at once, each with 16 bits of room, so a sum of four cannot carry into its
// neighbour. Adding 2 before the division rounds to nearest: 255, 255, 0 and 0 give 512 / 4 = 128.
Pixel average(Pixel a, Pixel b, Pixel c, Pixel d) {
    const auto lanes = [=](int shift) {
        const auto two = [shift](Pixel pixel) { return (pixel >> shift) & 0xFF00FF; };
        return ((two(a) + two(b) + two(c) + two(d) + 0x20002) >> 2) & 0xFF00FF;
    };
    return lanes(0) | lanes(8) << 8;
}

/// Columns and rows for that many pixels. Throws an Error if the bitmap cannot be made.
std::pair<int, int> wholePixels(Size size, Size pixels) {
    if (Rect::of(size).empty() || !Bitmap::canHold(pixels.width, pixels.height))
        throw Error(fmt::format("a bitmap cannot be {} by {} pixels", pixels.width, pixels.height),
                    Error::BadArgument);
    // A positive length that rounds to nothing still gets one pixel: 0.3 becomes 1, and 151.5
    // becomes 152.
    const auto whole = [](double length) {
        return static_cast<int>(std::max(1L, std::lround(length)));
    };
    return {whole(pixels.width), whole(pixels.height)};
}

Pixel* allocated(std::size_t count, bool cleared) {
    return static_cast<Pixel*>(cleared ? std::calloc(count, sizeof(Pixel))
                                       : std::malloc(count * sizeof(Pixel)));
}

} // namespace

BitmapPtr Bitmap::create(Size size, double density, Color fill) {
    return create(size, Point{density, density}, fill);
}

BitmapPtr Bitmap::create(Size size, Point density, Color fill) {
    // Rounding can shift the density slightly: 101 logical pixels at 1.5 become 152 columns, and
    // `density` then reports 152 / 101.
    BitmapPtr bitmap = createWithPixels(size, {size.width * density.x, size.height * density.y});
    // New pixels are already transparent, so skipping this leaves the ink empty and the memory
    // untouched.
    if (fill.alpha > 0)
        bitmap->fillPixels(bitmap->pixelRect(), fill);
    return bitmap;
}

BitmapPtr Bitmap::createWithPixels(Size size, Size pixels) {
    const auto [columns, rows] = wholePixels(size, pixels);
    return std::make_shared<Bitmap>(Private{}, size, columns, rows);
}

BitmapPtr Bitmap::createUncleared(Size size, Size pixels) {
    const auto [columns, rows] = wholePixels(size, pixels);
    auto bitmap = std::make_shared<Bitmap>(Private{}, size, columns, rows, nullptr, false);
    // Whatever the memory held counts as painted, so that a transparent fill reaches it.
    bitmap->painted = bitmap->pixelRect();
    return bitmap;
}

BitmapPtr Bitmap::over(std::span<Pixel> pixels, int columns, int rows) {
    if (columns <= 0 || rows <= 0 || pixels.size() != static_cast<std::size_t>(columns) * rows)
        throw Error(fmt::format("{} pixels are not {} by {}", pixels.size(), columns, rows),
                    Error::BadArgument);
    auto bitmap = std::make_shared<Bitmap>(
        Private{}, Size{static_cast<double>(columns), static_cast<double>(rows)}, columns, rows,
        pixels.data());
    bitmap->painted = bitmap->pixelRect();
    return bitmap;
}

// Both limits are inclusive: 16384 by 2048 is exactly the largest area. NaN fails every comparison
// and is refused.
bool Bitmap::canHold(double pixelWidth, double pixelHeight) {
    return pixelWidth > 0 && pixelHeight > 0 && pixelWidth <= LONGEST_SIDE &&
           pixelHeight <= LONGEST_SIDE && pixelWidth * pixelHeight <= MOST_PIXELS;
}

Bitmap::Bitmap(Private, Size size, int columns, int rows, Pixel* lent, bool cleared)
    : logicalSize(size), columns(columns), rows(rows),
      // Not a vector: pages that are never painted cost no memory.
      storage(lent ? lent : allocated(pixelCount(), cleared), Release{.owned = lent == nullptr}) {
    if (!storage)
        throw std::bad_alloc();
}

BitmapPtr Bitmap::clone() const {
    auto twin = std::make_shared<Bitmap>(Private{}, logicalSize, columns, rows);
    // The twin takes over the same ink. Its opacity has to be copied after this, since `edit`
    // resets it.
    std::ranges::copy(pixels(), twin->edit(painted).begin());
    twin->opaque = opaque;
    return twin;
}

void Bitmap::clear() {
    fillPixels(pixelRect(), TRANSPARENT);
}

void Bitmap::clear(std::span<const PixelRect> inked) {
    if (painted.empty())
        return;
    const PixelRect was = painted;
    // An empty area adds no ink, but the call still raises the version and drops what was derived
    // from the old pixels.
    const std::span<Pixel> all = edit({});
    for (const PixelRect& area : inked) {
        const PixelRect part = area.intersected(was);
        for (int y = part.y; y < part.bottom(); ++y)
            std::fill_n(&all[y * columns + part.x], part.width, 0);
    }
    painted = {};
}

void Bitmap::fill(const Rect& area, Color color) {
    fillPixels(PixelRect::nearest(toPixels().apply(area)), color);
}

void Bitmap::fillPixels(const PixelRect& area, Color color) {
    const Pixel value = color.toPixel();
    // Outside the ink everything is transparent already, so a transparent fill needs to touch only
    // the ink.
    const PixelRect part = area.intersected(value == 0 ? painted : pixelRect());
    if (part.empty())
        return;
    // Worked out before `edit` clears the flag. An opaque fill keeps an opaque bitmap opaque, and
    // makes any bitmap opaque if it covers all of it.
    const bool staysOpaque = alphaOf(value) == 255 && (opaque || part == pixelRect());
    const std::span<Pixel> all = edit(part);
    // Copying a row is several times as fast as filling one pixel by pixel.
    const auto firstRow = all.subspan(part.y * columns + part.x, part.width);
    std::ranges::fill(firstRow, value);
    for (int y = part.y + 1; y < part.bottom(); ++y)
        std::copy_n(firstRow.data(), part.width, &all[y * columns + part.x]);
    opaque = staysOpaque;
    // Clearing only some of the ink leaves the recorded rectangle as it was: it may be larger than
    // what is painted, never smaller.
    if (value == 0 && part == painted)
        painted = {};
}

void Bitmap::copy(const Bitmap& source, const Rect& from, Point to) {
    const DrawOp op = transferOf(source, from, to, 1);
    // Without a solid area the step would blend with what is there, so the destination is emptied
    // first. This also makes copying from a blank source erase. The offset is taken from the uncut
    // `from`, so a rectangle starting at -10 puts the source's first column 10 to the right of
    // `to`.
    if (op.solid.empty())
        fill(from.intersected(source.rect()).translated(to - from.topLeft()), TRANSPARENT);
    layOver(op);
}

void Bitmap::composite(const Bitmap& source, const Rect& from, Point to, double alpha) {
    layOver(transferOf(source, from, to, alpha));
}

DrawOp Bitmap::transferOf(const Bitmap& source, const Rect& from, Point to, double alpha) const {
    // Goes from source pixels to logical units, moves by the offset, then goes to this bitmap's
    // pixels. From density 2 to density 1 with a move of 20, source column 40 is at 20 logically
    // and lands in column 40.
    const Matrix placement = source.toPixels()
                                 .inverted()
                                 .then(Matrix::translation(to.x - from.x, to.y - from.y))
                                 .then(toPixels());
    return DrawOp::forBitmap(borrow(source),
                             source.toPixels().apply(from.intersected(source.rect())),
                             Projection::of(placement), alpha, true);
}

void Bitmap::draw(const Bitmap& source, const Matrix& placement, double alpha) {
    const Matrix inPixels = source.toPixels().inverted().then(placement).then(toPixels());
    layOver(DrawOp::forBitmap(borrow(source), source.pixelRect().toRect(), Projection::of(inPixels),
                              alpha, true));
}

void Bitmap::layOver(const DrawOp& op) {
    // Read before painting, which resets the flag through `edit`. Laying anything over an opaque
    // bitmap leaves it opaque.
    const bool staysOpaque = opaque || op.solid.contains(pixelRect());
    op.paint(*this, op.bounds);
    opaque = staysOpaque;
}

void Bitmap::multiplyAlpha(double factor) {
    if (painted.empty() || factor >= 1)
        return;
    // Rounded down, so that repeated fading ends at nothing.
    const auto share = static_cast<std::uint32_t>(clampAlpha(factor) * 256);
    const std::span<Pixel> all = edit(painted);
    Pixel left = 0;
    for (int y = painted.y; y < painted.bottom(); ++y)
        for (Pixel& pixel : all.subspan(y * columns + painted.x, painted.width)) {
            pixel = (((pixel & 0xFF00FF) * share >> 8) & 0xFF00FF) |
                    (((pixel >> 8) & 0xFF00FF) * share & 0xFF00FF00);
            left |= pixel;
        }
    // Once it has faded to nothing, fading it again changes nothing.
    if (left == 0)
        painted = {};
}

Pixel Bitmap::pixel(int x, int y) const {
    return x >= 0 && y >= 0 && x < columns && y < rows ? pixels()[y * columns + x] : 0;
}

// Call this before writing, and again for a later round of changes, or the version, the ink and
// the derived data no longer match the pixels. The span starts at the bitmap's first pixel, not at
// the area's, so index it with y * columns + x.
std::span<Pixel> Bitmap::edit(const PixelRect& area) {
    ++changes;
    painted = painted.united(area.intersected(pixelRect()));
    opaque = false;
    half.reset();
    kept.reset();
    return {storage.get(), pixelCount()};
}

void Bitmap::detectOpacity() {
    // Pixels outside the ink are transparent, so ink that does not cover everything settles the
    // answer without a look at the pixels.
    opaque = painted == pixelRect();
    for (int y = 0; opaque && y < rows; ++y) {
        // An alpha of 255 survives the AND only if every pixel in the row has it.
        Pixel common = 0xFFFFFFFF;
        for (const Pixel pixel : pixels().subspan(y * columns, columns))
            common &= pixel;
        opaque = alphaOf(common) == 255;
    }
}

// The reference holds only until this bitmap is next edited, which lets go of the half.
const Bitmap& Bitmap::halved() const {
    if (half)
        return *half;
    // Odd sizes round up: 5 columns become 3, the last made from column 4 paired with itself. The
    // logical size stays the same.
    half = std::make_shared<Bitmap>(Private{}, logicalSize, (columns + 1) / 2, (rows + 1) / 2);
    auto out = half->edit(half->pixelRect()).begin();
    for (int y = 0; y < rows; y += 2) {
        const auto upper = pixels().subspan(y * columns, columns);
        const auto lower = pixels().subspan(std::min(y + 1, rows - 1) * columns, columns);
        for (int x = 0; x < columns; x += 2) {
            const int next = std::min(x + 1, columns - 1);
            *out++ = average(upper[x], upper[next], lower[x], lower[next]);
        }
    }
    // Set after `edit` has cleared it. Four alphas of 255 average to 255, so opacity carries over.
    half->opaque = opaque;
    return *half;
}

} // namespace runtime
