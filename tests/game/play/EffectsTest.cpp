/*
 * Tests the particle engine and the floating texts of a scene. The particle tests either call
 * update themselves, which makes one step per call, or register the frame event and let the
 * application's clock drive the engine. Drawn pixels, particle counts and the time of the next due
 * frame are the evidence. The text tests run effects on the same kind of clock and check where and
 * when they end.
 */
#include "game/effects/ParticleEngine.h"
#include "game/effects/SceneTextEffect.h"
#include "tests/game/TestEngine.h"

#include <cmath>
#include <set>

namespace test {
namespace {

using namespace runtime;
using game::SceneTextEffect;
using game::SpawnAreaType;

struct Particles : testing::Test {
    std::vector<std::size_t> countsOver(int frames) {
        std::vector<std::size_t> counts;
        while (frames-- > 0) {
            engine.update();
            counts.push_back(engine.numParticles());
        }
        return counts;
    }

    TestApp app;
    // The stage keeps the engine alive, so a plain reference is enough. It must be declared after
    // app, whose stage it uses.
    game::ParticleEngine& engine = *app.stage.add<game::ParticleEngine>(app.scope, Size{200, 100});
};

TEST_F(Particles, AnEmitterSpendsItsCountAtItsRateUnlessItIsInfinite) {
    const auto emitter = engine.addEmitter();
    emitter->spawnRate = 20;
    emitter->numParticles = 50;
    emitter->infinite = true;
    EXPECT_EQ(countsOver(2), (std::vector<std::size_t>{20, 40}));
    emitter->infinite = false;
    // The 40 particles sent while infinite are not charged to the count of 50. It is spent as 20,
    // 20 and 10, which ends at 90, and the emitter is then dropped.
    EXPECT_EQ(countsOver(4), (std::vector<std::size_t>{60, 80, 90, 90}));
    EXPECT_TRUE(engine.emitters().empty());

    engine.addEmitter()->numParticles = 0;
    // A count of 0 still sends one particle, which takes the total from 90 to 91.
    EXPECT_EQ(countsOver(2), (std::vector<std::size_t>{91, 91}));
}

TEST_F(Particles, StartWithinTheirSpawnArea) {
    const auto onOutline = [](Point p) {
        // The extra tenth lets in points that lie exactly on the right or bottom edge, at x 80 or
        // y 60.
        return Rect{50, 40, 30.1, 20.1}.contains(p) &&
               (p.x == 50 || p.x == 80 || p.y == 40 || p.y == 60);
    };
    using Test = std::function<bool(Point)>;
    for (const auto& [type, holds] : {
             std::pair{SpawnAreaType::Point, Test([](Point p) {
                           return p == Point{50, 40};
                       })},
             {SpawnAreaType::Rectangle,
              [](Point p) {
                  return Rect{50, 40, 30, 20}.contains(p);
              }},
             {SpawnAreaType::Circle,
              [](Point p) { return std::hypot((p.x - 50) / 30, (p.y - 40) / 20) <= 1; }},
             {SpawnAreaType::Border, onOutline},
         }) {
        engine.maxParticles = 100; // Those of the last case are the oldest, and go.
        const auto emitter = engine.addEmitter();
        emitter->spawnRate = emitter->numParticles = 100;
        emitter->setSpawnArea(type, {50, 40}, 30, 20);
        engine.update();
        ASSERT_EQ(engine.numParticles(), 100U);
        for (const auto& particle : engine.particles())
            EXPECT_TRUE(holds(particle.position)) << static_cast<int>(type);
    }
}

TEST_F(Particles, SlowDownBounceAndLeaveNoTraceUnlessBlurred) {
    const std::size_t dot = engine.addParticleBitmap(plainBitmap({2, 2}, 0xFFFFFF));
    engine.particlesUseBounds = true;
    engine.addParticle({190, 50}, {100, 0}, 2, dot);
    engine.addParticle({10, 10}, {0, 0}, 1, dot);
    engine.update();
    // The speed of 100 loses a hundredth before the move, so x becomes 190 + 99 = 289, and
    // mirrored at 200 it is 400 - 289 = 111. The dot then covers x 111 and 112.
    EXPECT_EQ(app.colorAt({112, 51}), 0xFFFFFFU) << "99 further, mirrored at 200";
    EXPECT_EQ(app.colorAt({11, 11}), 0U) << "a life of 1 is never drawn";
    engine.update();
    EXPECT_EQ(app.colorAt({112, 51}), 0U);

    engine.particlesBlur = true;
    engine.addParticle({10, 10}, {0, 0}, 2, dot);
    countsOver(2);
    // A life of 2 is drawn in the first update only. The second one just fades it, to 0.8 of full
    // white.
    EXPECT_NEAR(app.colorAt({11, 11}) & 0xFF, 0.8 * 255, 1);
}

TEST_F(Particles, KeepTheFramesTickingOnlyWhileThereIsSomethingToMoveOrWipe) {
    // A frame lasts just under 17 milliseconds at 60 per second, so a later due time means that no
    // frame is wanted.
    const auto frameIsDue = [&] { return app.app.loop().nextDue() <= app.scope.now() + 17; };
    engine.registerFrameEvent();
    app.frames(2);
    EXPECT_FALSE(frameIsDue()) << "nothing to move";

    const std::size_t dot = engine.addParticleBitmap(plainBitmap({2, 2}, 0xFFFFFF));
    engine.addParticle({10, 10}, {1, 0}, 30, dot);
    const auto litInRow = [&] {
        int lit = 0;
        // The dot covers rows 10 and 11 and moves at most 30 pixels from x 10, so 60 pixels of row
        // 11 include its whole path.
        for (double x = 0; x < 60; ++x)
            lit += app.colorAt({x, 11}) != 0;
        return lit;
    };
    app.advance(200);
    EXPECT_TRUE(frameIsDue());
    EXPECT_GT(litInRow(), 0);
    // In all 600 milliseconds have passed, more than the 30 frames of its life take.
    app.advance(400);
    EXPECT_EQ(engine.numParticles(), 0U);
    EXPECT_FALSE(frameIsDue());
    EXPECT_EQ(litInRow(), 0) << "the last one was wiped";
}

TEST_F(Particles, BlurredTrailsFadeFrameByFrameToNothingAndThenLetTheFramesStop) {
    const auto frameIsDue = [&] { return app.app.loop().nextDue() <= app.scope.now() + 17; };
    engine.particlesBlur = true;
    engine.registerFrameEvent();
    const std::size_t dot = engine.addParticleBitmap(plainBitmap({2, 2}, 0xFFFFFF));
    engine.addParticle({10, 10}, {0, 0}, 2, dot);
    std::vector<std::uint32_t> trail;
    // The limit of 100 ends the test if the frames never stop. Rounding down is what brings the
    // trail to 0: 255 gives 203, 203 gives 161, and 1 gives 0.
    for (int frame = 0; frame < 100 && frameIsDue(); ++frame) {
        app.frames();
        trail.push_back(app.colorAt({11, 11}) & 0xFF);
    }
    // Each frame keeps 204/256 of the last, rounded down.
    EXPECT_EQ(trail, (std::vector<std::uint32_t>{255, 203, 161, 128, 102, 81, 64, 51, 40, 31, 24,
                                                 19,  15,  11,  8,   6,   4,  3,  2,  1,  0}));
}

TEST_F(Particles, TheTenShadesOfAStyleStopShortOfItsLastColour) {
    const game::ParticleStyle style(engine, 1, 0xFF0000, 0xBB00FF);
    std::set<Pixel> shades;
    for (int i = 0; i < 200; ++i) {
        // A life of 2 leaves each dot in the bitmap for one update, so every pass reads a single
        // shade. With 200 draws it is next to impossible to miss one of ten.
        engine.addParticle({0, 0}, {0, 0}, 2, style.nextParticle(app.scope.random()));
        engine.update();
        shades.insert(engine.bitmap->pixel(0, 0));
    }
    ASSERT_EQ(shades.size(), 10U);
    // The set sorts by number, so the shade with the least red comes first. It is nine tenths of
    // the way: red 255 - 0.9 * 68 = 193 = 0xC1 and blue 0.9 * 255 = 229 = 0xE5, rounded down.
    EXPECT_EQ(*shades.begin(), 0xFFC100E5);
    EXPECT_EQ(*shades.rbegin(), 0xFFFF0000);
}

struct FloatingText : testing::Test {
    std::shared_ptr<SceneTextEffect> show(std::string text, int effects, std::uint32_t color = 0) {
        auto effect =
            app.stage.add<SceneTextEffect>(app.engine, cache, text, effects, Point{50, 80});
        effect->startFormat.color = color;
        effect->run();
        return effect;
    }

    TestEngine app;
    game::SceneTextCache cache{app.engine.fonts()};
};

TEST_F(FloatingText, MovesAsItsFlagsSayAndLeavesWhenItsLastAnimationEnds) {
    struct Case {
        int effects;
        std::string simple;
        Point end;
        double scale;
        Milliseconds leaves;
    };
    for (const auto& [effects, simple, end, scale, leaves] : {
             Case{SceneTextEffect::FADE + SceneTextEffect::FLOAT, "false", {50, 60}, 1, 3000},
             {SceneTextEffect::FADE + SceneTextEffect::FLOAT, "true", {50, 80}, 1, 2500},
             {SceneTextEffect::SLIDERIGHT + SceneTextEffect::ZOOMIN, "false", {150, 80}, 2, 3000},
             {SceneTextEffect::ZOOMOUT, "false", {50, 80}, 0.5, 3000},
         }) {
        app.state.set("simpleTextOverlays", simple);
        const auto effect = show("100", effects);
        app.advance(990);
        EXPECT_EQ(effect->alpha, 1);
        // With the 990 before, this stops 10 milliseconds short of the end, and the next step goes
        // 20 past it. The local pointer keeps the effect readable after it has left the stage.
        app.advance(leaves - 1000);
        EXPECT_TRUE(effect->parent()) << effects;
        app.advance(30);
        EXPECT_FALSE(effect->parent()) << effects;
        EXPECT_EQ(effect->position(), end);
        EXPECT_EQ(effect->scaleY, scale);
    }
}

TEST_F(FloatingText, KeepsTheLookWithWhichItsTextWasFirstShownAndStaysUntilDisposed) {
    const auto colours = [this] {
        const BitmapPtr screen = app.screenshot();
        Pixel all = 0;
        for (const Pixel pixel : screen->pixels())
            all |= pixel;
        // Every pixel is merged into one value, so 0 means a black screen and a single stray
        // colour would show.
        return all & 0xFFFFFF;
    };
    show("-5", 0, 0xFF0000)->dispose();
    EXPECT_EQ(colours(), 0U);
    // The same text is asked for in green, but the shared cache still holds it in red.
    show("-5", 0, 0x00FF00);
    app.advance(5000);
    EXPECT_EQ(colours(), 0xFF0000U);
}

} // namespace
} // namespace test
