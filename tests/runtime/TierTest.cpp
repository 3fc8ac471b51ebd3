/*
 * Runs the same random painting on every tier and expects pixels identical to those of the plain
 * one. Each test hands over a function that paints its cases and returns their hashes; the fixture
 * reseeds the generator before each run, so every tier is given the same cases. That holds only
 * while all randomness is drawn from the fixture's generator and all bitmaps are built inside the
 * function. A failure names the first hash that differs.
 */
#include "runtime/effects/Stamp.h"
#include "runtime/graphics/DrawOp.h"
#include "runtime/graphics/Filter.h"
#include "runtime/graphics/Warp.h"
#include "tests/support/Tiers.h"

#include <gmock/gmock.h>

#include <random>

namespace test {
namespace {

using namespace runtime;

/// What a tier painted, a hash for each case.
using Hashes = std::vector<std::uint64_t>;

std::uint64_t hashOf(std::span<const Pixel> pixels) {
    // Each pixel is mixed in before the multiplication, so the order of pixels matters as well as
    // their values. The product wraps at 64 bits, which is well defined for unsigned numbers.
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const Pixel pixel : pixels)
        hash = (hash ^ pixel) * 0x100000001B3;
    return hash;
}

class Tiers : public testing::Test {
protected:
    // Seeded with a constant, so that a failure can be repeated.
    std::mt19937 random{20260105};

    // Includes both ends. The arguments' type picks the overload: between(0, 3) draws one of four
    // whole numbers, between(0.0, 3.0) a fraction. Mixing the two types is ambiguous and does not
    // compile.
    int between(int least, int most) { return std::uniform_int_distribution(least, most)(random); }
    double between(double least, double most) {
        return std::uniform_real_distribution(least, most)(random);
    }
    /// Premultiplied, as every pixel of a bitmap is; now and then clear or opaque.
    Pixel anyPixel() {
        // One kind in six is fully clear and one fully opaque, values that evenly drawn alphas
        // would seldom give.
        const int kind = between(0, 5);
        const auto alpha = static_cast<std::uint32_t>(kind == 0   ? 0
                                                      : kind == 1 ? 255
                                                                  : between(1, 255));
        // No channel may exceed the alpha in a premultiplied pixel: with an alpha of 128 each is
        // drawn from 0 to 128.
        const auto channel = [&] {
            return static_cast<std::uint32_t>(between(0, static_cast<int>(alpha)));
        };
        return alpha << 24 | channel() << 16 | channel() << 8 | channel();
    }
    BitmapPtr anyBitmap(int width, int height, bool opaque = false) {
        const BitmapPtr bitmap =
            Bitmap::create({static_cast<double>(width), static_cast<double>(height)});
        for (Pixel& pixel : bitmap->edit(bitmap->pixelRect()))
            pixel = opaque ? anyPixel() | 0xFF000000 : anyPixel();
        // Declared after the pixels are written, when each alpha is indeed 255.
        if (opaque)
            bitmap->declareOpaque();
        return bitmap;
    }

    /// Runs `cases` on every tier, from the same seed, and expects of each the very pixels of the
    /// plain tier.
    void expectTiersAgree(const std::function<Hashes()>& cases) {
        Hashes plain;
        // The plain tier has to run first, since the others are compared with what it leaves in
        // `plain`.
        onEveryTier([&](Tier tier) {
            random.seed(20260105);
            const Hashes hashes = cases();
            if (tier == Tier::Plain) {
                plain = hashes;
                return;
            }
            // The comparison below stops at the shorter list and would overlook missing cases. The
            // assertion leaves only this tier's run, not the whole test.
            ASSERT_EQ(hashes.size(), plain.size());
            const auto [differs, _] = std::ranges::mismatch(hashes, plain);
            EXPECT_EQ(differs, hashes.end()) << "case " << differs - hashes.begin();
        });
    }
};

// Particles of every kind: large, small and vanishing, turned, stretched and squeezed, plain, grey
// and coloured, over one another on a canvas that already holds something.
TEST_F(Tiers, EveryTierStampsTheSamePixels) {
    expectTiersAgree([&] {
        // Images and canvas are made anew in each run: the canvas is painted on, and a tier must
        // not start from what another left.
        std::vector<StampImage> images;
        for (int image = 0; image < 6; ++image) {
            const BitmapPtr bitmap = anyBitmap(between(1, 40), between(1, 40));
            // Some with clear margins, as most particles have.
            if (image % 2 == 1)
                bitmap->fill(Rect{0, 0, bitmap->width() / 3, bitmap->height()}, TRANSPARENT);
            images.emplace_back(bitmap);
        }
        Hashes hashes;
        const BitmapPtr canvas = anyBitmap(96, 80);
        for (int stamp = 0; stamp < 3000; ++stamp) {
            StampImage& image = images[between(0, 5)];
            // Now and then one in its last frames, far smaller than a pixel.
            const double scale =
                std::exp(between(0, 30) == 0 ? between(-16.0, -9.0) : between(-3.5, 1.5));
            const double squeeze = between(0, 3) == 0 ? between(0.2, 3.0) : 1;
            // The image's middle is moved to the origin first, so that it scales and turns about
            // its centre. The last move puts that centre up to 10 pixels beyond any edge of the
            // canvas of 96 by 80, so some stamps are cut off.
            const Matrix placed =
                Matrix::translation(-image.image()->width() / 2, -image.image()->height() / 2)
                    .then(Matrix::scaling(scale, scale * squeeze))
                    .then(Matrix::rotation(between(0, 3) == 0 ? 0 : between(-180.0, 180.0)))
                    .then(Matrix::translation(between(-10.0, 106.0), between(-10.0, 90.0)));
            const int kind = between(0, 2);
            const Color tint = kind == 0   ? WHITE
                               : kind == 1 ? Color{WHITE.rgb, between(0.0, 1.0)}
                                           : Color{static_cast<std::uint32_t>(between(0, 0xFFFFFF)),
                                                   between(0.0, 1.0)};
            image.stamp(*canvas, placed, tint);
            // One hash covers ten stamps, so case 7 means stamps 70 to 79. As the canvas is never
            // cleared, a difference usually shows in the later hashes too; the first one is what
            // counts.
            if (stamp % 10 == 9)
                hashes.push_back(hashOf(canvas->pixels()));
        }
        return hashes;
    });
}

TEST_F(Tiers, EveryTierFadesTheSamePixels) {
    expectTiersAgree([&] {
        Hashes hashes;
        for (int fade = 0; fade < 1000; ++fade) {
            // Rows of every length up to 300, so a tier that works in blocks also meets rows
            // shorter than a block and leftovers at the end.
            const int length = between(1, 300);
            const BitmapPtr under = anyBitmap(length, 1, true);
            const BitmapPtr above = anyBitmap(length, 1, true);
            std::vector<Pixel> out(under->pixels().size());
            paintFade(under->pixels(), above->pixels(), static_cast<std::uint32_t>(between(0, 255)),
                      out);
            hashes.push_back(hashOf(out));
        }
        return hashes;
    });
}

// Water over a picture: calm, rippled and wild, in grids of every shape.
TEST_F(Tiers, EveryTierDisplacesTheSamePixels) {
    expectTiersAgree([&] {
        Hashes hashes;
        for (int map = 0; map < 600; ++map) {
            const BitmapPtr source = anyBitmap(between(8, 90), between(8, 70));
            // The area is placed independently of the picture and may begin before it, end beyond
            // it or cover only a part.
            Displacement water{.area = {between(-10.0, 20.0), between(-10.0, 20.0),
                                        between(10.0, 100.0), between(10.0, 80.0)},
                               .columns = between(2, 9),
                               .rows = between(2, 9)};
            // Drawn as an exponent, so small and large shifts are equally common: from about 0.05
            // up to 33.
            const double strength = std::exp(between(-3.0, 3.5));
            // The grid needs one offset for each of its points, so 3 columns and 4 rows take 12.
            for (int offset = 0; offset < water.columns * water.rows; ++offset)
                water.offsets.push_back({static_cast<float>(between(-strength, strength)),
                                         static_cast<float>(between(-strength, strength))});
            const BitmapPtr target = Bitmap::create(source->size());
            applyFilter(water, *source, *target,
                        Matrix::scaling(between(0.5, 2.0), between(0.5, 2.0)));
            hashes.push_back(hashOf(target->pixels()));
        }
        return hashes;
    });
}

// Pictures turned and seen in perspective, smoothed and not, opaque and not.
TEST_F(Tiers, EveryTierWarpsTheSamePixels) {
    expectTiersAgree([&] {
        Hashes hashes;
        for (int warped = 0; warped < 600; ++warped) {
            const BitmapPtr source = anyBitmap(between(1, 50), between(1, 50), between(0, 1) == 0);
            const double scale = std::exp(between(-1.5, 1.5));
            const double angle = between(-3.2, 3.2);
            // The third components make the perspective; with a lean of 0 they vanish and the
            // picture is only turned and scaled. The painted part reaches 60 at most in x and y,
            // so the divisor stays above 1 - 0.004 * (60 + 60) = 0.52 and never comes near zero.
            const double lean = between(0, 1) == 0 ? 0 : 0.004;
            const Projection back{
                .across = {std::cos(angle) * scale, std::sin(angle) * scale, between(-lean, lean)},
                .down = {-std::sin(angle) * scale, std::cos(angle) * scale, between(-lean, lean)},
                .origin = {between(-30.0, 30.0), between(-30.0, 30.0), 1}};
            // Filled beforehand, so that blending with what lies below is compared as well. The
            // hash takes in all 64 by 64 pixels, including those around the part of 50 by 50 being
            // painted.
            const BitmapPtr target = anyBitmap(64, 64);
            const Rect part{0, 0, static_cast<double>(source->pixelWidth()),
                            static_cast<double>(source->pixelHeight())};
            // Full strength gets a fifth of the cases to itself, as it would otherwise be rare
            // among 256 values.
            warp(*source, part, back,
                 static_cast<std::uint32_t>(between(0, 4) == 0 ? 255 : between(0, 255)),
                 between(0, 1) == 0, *target, {between(0, 10), between(0, 10), 50, 50});
            hashes.push_back(hashOf(target->pixels()));
        }
        return hashes;
    });
}

} // namespace
} // namespace test
