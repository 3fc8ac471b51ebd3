#include "runtime/effects/ParticleView.h"
#include "runtime/effects/Ripple.h"
#include "runtime/effects/Stamp.h"
#include "runtime/effects/Weather.h"
#include "tests/support/TestApp.h"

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

TEST_F(Effects, AStampPaintsAllThatItsImageCoversAndNothingBeyond) {
    struct Case {
        double angle;
        double scale; ///< Small ones are painted from a reduction, large ones mixed.
        Point at;
    };
    StampImage image(Bitmap::create({12, 6}, 2, WHITE));
    const Pixel tint = Color{0x336699, 0.5}.toPixel();
    for (const auto& [angle, scale, at] : {Case{0, 1, {20.5, 20.25}},
                                           {0.3, 1, {20, 20}},
                                           {1.2, 1.7, {21.3, 19.8}},
                                           {std::numbers::pi / 2, 1, {20, 20}},
                                           {2.5, 0.8, {20.7, 20.1}},
                                           {-2, 0.3, {20.2, 20.6}}}) {
        const BitmapPtr canvas = Bitmap::create({40, 40});
        const Matrix placed = Matrix::translation(-6, -3)
                                  .then(Matrix::scaling(scale, scale))
                                  .then(Matrix{std::cos(angle), std::sin(angle), -std::sin(angle),
                                               std::cos(angle), at.x, at.y});
        image.stamp(*canvas, placed, Color{0x336699, 0.5});
        const Matrix back = placed.inverted();
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                const Point in = back.apply(Point{x + 0.5, y + 0.5});
                // How far inside the image's rectangle, in the canvas's pixels.
                const double depth = std::min({in.x, 12 - in.x, in.y, 6 - in.y}) * scale;
                const Pixel pixel = canvas->pixel(x, y);
                if (depth > 1) {
                    EXPECT_EQ(pixel, tint) << angle << " at " << x << "," << y;
                } else if (depth < -1) {
                    EXPECT_EQ(pixel, 0U) << angle << " at " << x << "," << y;
                }
            }
        }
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
