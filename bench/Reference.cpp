/*
 * Times the one paint that serves as the unit for the report's ratios, with all drawing state
 * prepared outside the loop.
 */
#include "bench/Bench.h"
#include "runtime/graphics/Cairo.h"
#include "runtime/loop/Random.h"

namespace bench {
namespace {

using namespace runtime;

/// One bilinear Cairo paint of a 2048 x 1200 picture, scaled to the window.
void scaledPaint(benchmark::State& state) {
    const BitmapPtr picture = Bitmap::create({2048, 1200});
    Random random;
    for (Pixel& pixel : picture->edit(picture->pixelRect()))
        pixel = 0xFF000000 | static_cast<Pixel>(random.between(0, 0x1000000));

    const BitmapPtr window = Bitmap::create(WINDOW);
    const CairoContext context = drawOn(*window, window->pixelRect());
    cairo_t* cairo = context.get();
    // The factors are 1844 / 2048 and 1080 / 1200, both about 0.9. Cairo fixes a source to the
    // coordinates in force when it is set, so the scaling comes first.
    cairo_scale(cairo, WINDOW.width / picture->width(), WINDOW.height / picture->height());
    cairo_set_source_surface(cairo, surfaceOf(*picture, picture->pixelRect()).get(), 0, 0);
    // The filter belongs to the current source, and setting another source would lose it.
    cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_BILINEAR);
    for ([[maybe_unused]] auto iteration : state)
        cairo_paint(cairo);
}

BENCHMARK(scaledPaint)->Name(REFERENCE);

} // namespace
} // namespace bench
