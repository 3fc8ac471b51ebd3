#include "runtime/effects/ParticleView.h"
#include "runtime/effects/Ripple.h"
#include "runtime/effects/Weather.h"
#include "tests/support/TestApp.h"

#include <algorithm>
#include <cmath>

namespace test {
namespace {

using namespace runtime;

class Effects : public testing::Test, public TestApp {};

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
    advance(1500);
    view->stop();
    advance(200);
    const std::uint32_t color = colorAt({100, 165});
    EXPECT_NEAR(color >> 16, 128, 6);
    EXPECT_NEAR(color & 0xFFFF, 128, 6);
    EXPECT_EQ(colorAt({115, 150}), 0U);
    EXPECT_EQ(&stage.objectAt({100, 150}), &stage);
}

TEST_F(Effects, RipplesSpreadFromAStirScaleWithPresenceAndDieDown) {
    const auto layer = stage.add<BitmapView>(Bitmap::create({640, 320}, 1, WHITE));
    auto ripple = std::make_unique<Ripple>(scope, layer, 50, 16);
    const auto farthestBeyond = [&](double x) {
        const auto& water = std::get<Displacement>(layer->filters.at(0));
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
