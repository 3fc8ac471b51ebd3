#include "runtime/effects/Stamp.h"

#include <cmath>

namespace runtime {
namespace {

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

Pixel multiplied(Pixel pixel, Pixel tint) {
    const auto channel = [&](int shift) {
        return ((pixel >> shift & 0xFF) * (tint >> shift & 0xFF) + 127) / 255 << shift;
    };
    return channel(0) | channel(8) | channel(16) | channel(24);
}

} // namespace

void stamp(Bitmap& canvas, const Bitmap& image, const Matrix& toPixels, Color tint) {
    const PixelRect area =
        PixelRect::covering(toPixels.apply(image.rect())).intersected(canvas.pixelRect());
    if (area.empty() || !toPixels.isInvertible())
        return;

    const double wantedWidth = std::hypot(toPixels.a, toPixels.b) * image.width();
    const Bitmap* source = &image;
    while (source->pixelWidth() > 2 * wantedWidth && source->pixelWidth() > 2)
        source = &source->halved();
    const Matrix toSource = toPixels.inverted().then(Matrix::scaling(
        source->pixelWidth() / image.width(), source->pixelHeight() / image.height()));

    const Pixel factors = tint.toPixel();
    const std::span<Pixel> pixels = canvas.edit(area);
    for (int y = area.y; y < area.bottom(); ++y) {
        Point at = toSource.apply(Point{area.x + 0.5, y + 0.5});
        for (Pixel& pixel : pixels.subspan(y * canvas.pixelWidth() + area.x, area.width)) {
            if (const Pixel sample = sampled(*source, at))
                pixel = over(multiplied(sample, factors), pixel);
            at = at + Point{toSource.a, toSource.b};
        }
    }
}

} // namespace runtime
