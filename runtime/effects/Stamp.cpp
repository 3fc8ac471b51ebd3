#include "runtime/effects/Stamp.h"

#include <cmath>

namespace runtime {
namespace {

/// With this many of its pixels to one of the canvas's, a particle's image needs no mixing.
constexpr double FINE_ENOUGH = 1.5;

/// `share` is of the second, out of 256.
Pixel mixed(Pixel first, Pixel second, std::uint32_t share) {
    constexpr Pixel EVEN = 0x00FF00FF;
    const Pixel even = (first & EVEN) * (256 - share) + (second & EVEN) * share;
    const Pixel odd = (first >> 8 & EVEN) * (256 - share) + (second >> 8 & EVEN) * share;
    return (even >> 8 & EVEN) | (odd & ~EVEN);
}

/// The image at a point of its pixels; transparent all round.
Pixel sampled(const Bitmap& image, Point at) {
    const int width = image.pixelWidth();
    const int height = image.pixelHeight();
    if (!(at.x > -0.5 && at.y > -0.5 && at.x < width + 0.5 && at.y < height + 0.5))
        return 0;
    // In 256ths, and one pixel on, so that it is not negative.
    const auto x = static_cast<int>((at.x + 0.5) * 256);
    const auto y = static_cast<int>((at.y + 0.5) * 256);
    const auto pixel = [&](int column, int row) {
        const bool inside = column >= 0 && row >= 0 && column < width && row < height;
        return inside ? image.pixels()[row * width + column] : 0;
    };
    const auto along = [&](int row) {
        return mixed(pixel(x / 256 - 1, row), pixel(x / 256, row), x % 256);
    };
    return mixed(along(y / 256 - 1), along(y / 256), y % 256);
}

Pixel nearest(const Bitmap& image, Point at) {
    const int width = image.pixelWidth();
    if (!(at.x >= 0 && at.y >= 0 && at.x < width && at.y < image.pixelHeight()))
        return 0;
    return image.pixels()[static_cast<int>(at.y) * width + static_cast<int>(at.x)];
}

Pixel multiplied(Pixel pixel, Pixel tint) {
    const auto channel = [&](int shift) {
        return ((pixel >> shift & 0xFF) * (tint >> shift & 0xFF) + 127) / 255 << shift;
    };
    return channel(0) | channel(8) | channel(16) | channel(24);
}

template <Pixel (*Sample)(const Bitmap&, Point)>
void paint(Bitmap& canvas, PixelRect area, const Bitmap& source, Matrix toSource, Pixel tint) {
    const bool tinted = tint != WHITE.toPixel();
    const std::span<Pixel> pixels = canvas.edit(area);
    Point rowStart = toSource.apply(Point{area.x + 0.5, area.y + 0.5});
    for (int y = area.y; y < area.bottom(); ++y) {
        Point at = rowStart;
        for (Pixel& pixel : pixels.subspan(y * canvas.pixelWidth() + area.x, area.width)) {
            if (const Pixel sample = Sample(source, at))
                pixel = over(tinted ? multiplied(sample, tint) : sample, pixel);
            at = at + Point{toSource.a, toSource.b};
        }
        rowStart = rowStart + Point{toSource.c, toSource.d};
    }
}

} // namespace

void stamp(Bitmap& canvas, const Bitmap& image, const Matrix& toPixels, Color tint) {
    const PixelRect area =
        PixelRect::covering(toPixels.apply(image.rect())).intersected(canvas.pixelRect());
    if (area.empty() || !toPixels.isInvertible())
        return;

    const double wantedWidth = std::hypot(toPixels.a, toPixels.b) * image.width();
    const Bitmap* source = &image;
    while (source->pixelWidth() >= 2 * FINE_ENOUGH * wantedWidth && source->pixelWidth() > 2)
        source = &source->halved();
    const Matrix toSource = toPixels.inverted().then(Matrix::scaling(
        source->pixelWidth() / image.width(), source->pixelHeight() / image.height()));

    if (source->pixelWidth() >= FINE_ENOUGH * wantedWidth)
        paint<nearest>(canvas, area, *source, toSource, tint.toPixel());
    else
        paint<sampled>(canvas, area, *source, toSource, tint.toPixel());
}

} // namespace runtime
