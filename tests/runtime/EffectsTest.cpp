#include "runtime/effects/ParticleView.h"
#include "runtime/effects/Ripple.h"
#include "runtime/effects/Stamp.h"
#include "runtime/effects/Weather.h"
#include "tests/support/TestApp.h"
#include "tests/support/Tiers.h"

#include <algorithm>
#include <cmath>

namespace test {
namespace {

using namespace runtime;

class Effects : public testing::Test, public TestApp {
protected:
    /// One bar a second, falling from (100, 100) at 100 px/s and turning from red to blue in its
    /// one second of life.
    std::shared_ptr<ParticleView> fallingBar() {
        const auto view = stage.add<ParticleView>(scope, Rect{50, 50, 200, 200});
        view->addEmitter({.rate = 1,
                          .image = Bitmap::create({40, 8}, 1, WHITE),
                          .speed = {100},
                          .direction = {std::numbers::pi / 2},
                          .lifetime = Range{1},
                          .birthTint = 0xFF0000,
                          .endTint = 0x0000FF,
                          .facesMotion = true},
                         {100, 100});
        return view;
    }
};

TEST_F(Effects, EachWeatherSettlesAtItsRateTimesItsLifetime) {
    const std::pair<EmitterSettings, double> cases[] = {
        {weather::snowfall(), 150 * 475.0 / 65},
        {weather::smoke(), 10 * 11.5},
        {weather::fire(weather::radialDot(4)), 60 * 2.5}};
    for (const auto& [settings, count] : cases) {
        const auto view = std::make_shared<ParticleView>(scope, weather::SNOW_AREA);
        view->addEmitter(settings);
        view->runAhead(15);
        EXPECT_NEAR(view->emitters()[0].particles().size(), count, count * 0.06);
    }
}

TEST_F(Effects, AParticleIsDrawnWhereItIsInTheColourOfItsAge) {
    const auto view = fallingBar();
    advance(1500);
    view->stop();
    advance(200);
    const std::uint32_t color = colorAt({100, 165});
    EXPECT_NEAR(color >> 16, 128, 6);
    EXPECT_NEAR(color & 0xFFFF, 128, 6);
    EXPECT_EQ(colorAt({115, 150}), 0U);
    EXPECT_EQ(&stage.objectAt({100, 150}), &stage);
}

TEST_F(Effects, AHiddenViewMovesItsParticlesButPaintsThemOnlyOnceShown) {
    const auto view = fallingBar();
    view->visible = false;
    advance(500);
    const auto& canvas = dynamic_cast<const BitmapView&>(*view->children().front());
    const std::uint64_t painted = canvas.bitmap ? canvas.bitmap->version() : 0;
    advance(1000);
    EXPECT_EQ(canvas.bitmap ? canvas.bitmap->version() : 0, painted);
    EXPECT_EQ(colorAt({100, 165}), 0U);

    view->stop();
    view->visible = true;
    advance(200);
    const std::uint32_t color = colorAt({100, 165});
    EXPECT_NEAR(color >> 16, 128, 6);
    EXPECT_NEAR(color & 0xFFFF, 128, 6);
    EXPECT_EQ(colorAt({115, 150}), 0U);
}

// Small dots spread thin over a wide canvas: only the squares where they were are cleared, and
// nothing of them may stay behind.
TEST_F(Effects, FallingDotsLeaveNothingWhereTheyWere) {
    const Rect area{0, 0, 400, 300};
    const auto view = stage.add<ParticleView>(scope, area);
    view->addEmitter({.rate = 300,
                      .image = weather::radialDot(2),
                      .birthTo = {400, 0},
                      .speed = {200},
                      .direction = {std::numbers::pi / 2},
                      .size = {0.5, 2},
                      .territory = area.grown(10, 10),
                      .drift = 40});
    const auto& canvas = dynamic_cast<const BitmapView&>(*view->children().front());
    for (int round = 0; round < 6; ++round) {
        advance(250);
        const Bitmap& pixels = *canvas.bitmap;
        ASSERT_EQ(pixels.density(), (Point{1, 1}));
        std::vector<bool> near(static_cast<std::size_t>(pixels.pixelRect().area()));
        for (const Emitter::Particle& particle : view->emitters()[0].particles()) {
            const PixelRect square =
                PixelRect::covering(Rect{particle.position.x - 2 * particle.size,
                                         particle.position.y - 2 * particle.size, 4 * particle.size,
                                         4 * particle.size})
                    .grown(1, 1)
                    .intersected(pixels.pixelRect());
            for (int y = square.y; y < square.bottom(); ++y)
                for (int x = square.x; x < square.right(); ++x)
                    near[y * pixels.pixelWidth() + x] = true;
        }
        int strays = 0;
        for (int y = 0; y < pixels.pixelHeight(); ++y)
            for (int x = 0; x < pixels.pixelWidth(); ++x)
                strays += pixels.pixel(x, y) != 0 && !near[y * pixels.pixelWidth() + x];
        EXPECT_EQ(strays, 0) << "after " << round + 1 << " quarters of a second";
    }
}

/// Where a stamp is placed on a canvas.
struct Placing {
    double angle;
    double scale; ///< Small ones are painted from a reduction, large ones mixed.
    Point at;
};

/// The image is centred at the place.
Matrix placed(const Placing& placing, Size image) {
    const auto [angle, scale, at] = placing;
    return Matrix::translation(-image.width / 2, -image.height / 2)
        .then(Matrix::scaling(scale, scale))
        .then(Matrix{std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle), at.x,
                     at.y});
}

/// Every pixel of the canvas that lies well inside the ink, a part of the placed image, holds the
/// tint, and every one well outside it is untouched.
void expectPaintedOnlyWhereInked(const Bitmap& canvas, const Placing& placing, Size image,
                                 const Rect& ink, Pixel tint) {
    const Matrix back = placed(placing, image).inverted();
    for (int y = 0; y < canvas.pixelHeight(); ++y) {
        for (int x = 0; x < canvas.pixelWidth(); ++x) {
            const Point in = back.apply(Point{x + 0.5, y + 0.5});
            // How far inside the ink's rectangle, in the canvas's pixels.
            const double depth =
                std::min({in.x - ink.x, ink.right() - in.x, in.y - ink.y, ink.bottom() - in.y}) *
                placing.scale;
            const Pixel pixel = canvas.pixel(x, y);
            if (depth > 1) {
                EXPECT_EQ(pixel, tint) << placing.angle << " at " << x << "," << y;
            } else if (depth < -1) {
                EXPECT_EQ(pixel, 0U) << placing.angle << " at " << x << "," << y;
            }
        }
    }
}

TEST_F(Effects, AStampPaintsAllThatItsImageCoversAndNothingBeyond) {
    const Size size{12, 6};
    StampImage image(Bitmap::create(size, 2, WHITE));
    const Color tint{0x336699, 0.5};
    for (const Placing& placing : {Placing{0, 1, {20.5, 20.25}},
                                   {0.3, 1, {20, 20}},
                                   {1.2, 1.7, {21.3, 19.8}},
                                   {std::numbers::pi / 2, 1, {20, 20}},
                                   {2.5, 0.8, {20.7, 20.1}},
                                   {-2, 0.3, {20.2, 20.6}}}) {
        const BitmapPtr canvas = Bitmap::create({40, 40});
        image.stamp(*canvas, placed(placing, size), tint);
        expectPaintedOnlyWhereInked(*canvas, placing, size, Rect::of(size), tint.toPixel());
    }
}

// Only the part of a particle's square that holds ink is painted, as worked out from where the
// ink lies. Here it lies off to one side, and the image is turned every way: it paints as the same
// image does with faint ink in its corners too, which leaves nothing of its square unpainted.
TEST_F(Effects, AStampPaintsAllOfItsInkWhereverItLiesInTheImage) {
    const Size size{24, 16};
    const Rect spot{14, 2, 8, 6};
    const BitmapPtr picture = Bitmap::create(size, 2);
    picture->fill(spot, WHITE);
    const BitmapPtr cornered = picture->clone();
    const Rect corners[] = {{0, 0, 2, 2}, {22, 0, 2, 2}, {0, 14, 2, 2}, {22, 14, 2, 2}};
    for (const Rect& corner : corners)
        cornered->fill(corner, Color{WHITE.rgb, 0.05});
    StampImage image(picture);
    StampImage whole(cornered);

    const Color tint{0xFFCC00, 0.75};
    for (const Placing& placing : {Placing{0, 1, {30.5, 30.25}},
                                   {0.3, 1, {30, 30}},
                                   {std::numbers::pi / 4, 1.3, {30.2, 29.7}},
                                   {std::numbers::pi / 2, 1, {30, 30}},
                                   {3 * std::numbers::pi / 4, 2.5, {29.6, 30.4}},
                                   {2.5, 0.5, {30.7, 30.1}},
                                   {-2, 1.8, {30.2, 30.6}},
                                   {-std::numbers::pi / 3, 0.9, {30.4, 30.8}}}) {
        const BitmapPtr canvas = Bitmap::create({60, 60});
        const BitmapPtr expected = Bitmap::create({60, 60});
        image.stamp(*canvas, placed(placing, size), tint);
        whole.stamp(*expected, placed(placing, size), tint);
        expectPaintedOnlyWhereInked(*canvas, placing, size, spot, tint.toPixel());

        const Matrix back = placed(placing, size).inverted();
        // A corner's own ink, smoothed or reduced, reaches a little further than itself.
        const double reach = 2 / placing.scale;
        for (int y = 0; y < 60; ++y) {
            for (int x = 0; x < 60; ++x) {
                const Point in = back.apply(Point{x + 0.5, y + 0.5});
                if (std::ranges::none_of(corners, [&](const Rect& corner) {
                        return corner.grown(reach, reach).contains(in);
                    })) {
                    EXPECT_EQ(canvas->pixel(x, y), expected->pixel(x, y))
                        << placing.angle << " at " << x << "," << y;
                }
            }
        }
    }
}

// A faint particle leaves the faintest pixels of its image unpainted, as they would not show;
// every one that shows is painted. The image holds each level of grey once, and is laid square on
// the canvas's pixels, so that each of its pixels is sampled as it is.
TEST_F(Effects, AFaintStampPaintsEveryPixelThatShowsOnceTinted) {
    const BitmapPtr levels = Bitmap::create({16, 16});
    const std::span<Pixel> grey = levels->edit(levels->pixelRect());
    for (std::uint32_t level = 0; level < grey.size(); ++level)
        grey[level] = level * 0x01010101U;
    StampImage image(levels);
    const auto tinted = [](Pixel pixel, Pixel tint) {
        Pixel product = 0;
        for (const int shift : {0, 8, 16, 24})
            product |= ((pixel >> shift & 0xFF) * (tint >> shift & 0xFF) + 127) / 255 << shift;
        return product;
    };
    const Color under{0x80C040, 0.9};
    for (const Color tint : {Color{0x336699, 0.1}, Color{WHITE.rgb, 0.03}, Color{0xFF0000, 0.01},
                             Color{WHITE.rgb, 0.6}}) {
        const BitmapPtr canvas = Bitmap::create({30, 30}, 1, under);
        image.stamp(*canvas, Matrix::translation(5, 7), tint);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                EXPECT_EQ(canvas->pixel(x + 5, y + 7),
                          over(tinted(grey[y * 16 + x], tint.toPixel()), under.toPixel()))
                    << tint.alpha << " at " << x << "," << y;
    }
}

TEST_F(Effects, AStampIsLaidOverWhatTheCanvasHolds) {
    StampImage image(Bitmap::create({48, 24}, 2, WHITE));
    const Color under{0x80C040, 0.9};
    // Small ones are painted from a reduction by the nearest pixel, large ones mixed.
    for (const double scale : {0.3, 1.7}) {
        for (const Color tint : {WHITE, Color{WHITE.rgb, 0.4}, Color{0x336699, 0.5}}) {
            const BitmapPtr canvas = Bitmap::create({100, 60}, 1, under);
            const Matrix placed = Matrix::translation(-24, -12)
                                      .then(Matrix::scaling(scale, scale))
                                      .then(Matrix::translation(50.3, 30.6));
            image.stamp(*canvas, placed, tint);
            const Pixel expected = over(tint.toPixel(), under.toPixel());
            for (int x = 50 - static_cast<int>(22 * scale); x < 50 + 22 * scale; ++x)
                EXPECT_EQ(canvas->pixel(x, 30), expected) << scale << " at " << x;
            EXPECT_EQ(canvas->pixel(50, 30 - static_cast<int>(14 * scale)), under.toPixel());
        }
    }
}

// A particle whose scale runs down to 0 is stamped ever smaller in its last frames, until its
// steps across the image are far too long to be counted in fixed point. Its centre lies on a
// pixel's centre, so that a sample reaches its ink.
TEST_F(Effects, AStampTooSmallToReachAPixelChangesNoneBeyondThoseItCovers) {
    const Color under{0x80C040, 0.9};
    onEveryTier([&](Tier) {
        StampImage image(Bitmap::create({20, 20}, 1, WHITE));
        for (const double scale : {2e-5, 3e-6, 1e-9, 1e-15}) {
            for (const double degrees : {0.0, 40.0, 90.0}) {
                for (const Color tint : {WHITE, Color{0x336699, 0.5}}) {
                    const BitmapPtr canvas = Bitmap::create({40, 40}, 1, under);
                    const Matrix placed = Matrix::translation(-10, -10)
                                              .then(Matrix::rotation(degrees))
                                              .then(Matrix::scaling(scale, scale))
                                              .then(Matrix::translation(20.5, 19.5));
                    const PixelRect changed = image.stamp(*canvas, placed, tint);
                    EXPECT_LE(changed.area(), 4) << scale;
                    for (int y = 0; y < 40; ++y) {
                        for (int x = 0; x < 40; ++x) {
                            if (!changed.contains(PixelRect{x, y, 1, 1})) {
                                EXPECT_EQ(canvas->pixel(x, y), under.toPixel())
                                    << scale << " at " << x << "," << y;
                            }
                        }
                    }
                }
            }
        }
    });
}

TEST_F(Effects, RipplesSpreadFromAStirScaleWithPresenceAndDieDown) {
    const auto layer = stage.add<BitmapView>(Bitmap::create({640, 320}, 1, WHITE));
    auto ripple = std::make_unique<Ripple>(scope, layer, 50, 16);
    const auto farthestBeyond = [&](double x) {
        const auto& water = std::get<Displacement>(layer->filters.get().at(0));
        float farthest = 0;
        for (int at = 0; at < std::ssize(water.offsets); ++at)
            if (at % water.columns * 16 >= x)
                farthest = std::max(farthest, std::abs(water.offsets[at][0]));
        return farthest;
    };
    ripple->stir({-100, 160}, 30, 1);
    ripple->stir({NOT_A_NUMBER, 160}, 30, 1);
    frames();
    EXPECT_EQ(farthestBeyond(0), 0);

    ripple->stir({100, 160}, 50, 1);
    frames(2);
    EXPECT_GT(farthestBeyond(0), 10);
    EXPECT_EQ(farthestBeyond(250), 0);
    advance(600);
    const float spread = farthestBeyond(250);
    EXPECT_GT(spread, 1);
    ripple->setPresence(0.5);
    EXPECT_FLOAT_EQ(farthestBeyond(250), spread / 2);
    advance(15'000);
    EXPECT_LT(farthestBeyond(0), 0.05);

    ripple.reset();
    frames();
    EXPECT_TRUE(layer->filters.empty());
}

} // namespace

} // namespace test
