/*
 * Runs the loop on a test clock that advance moves forward, so expected times are exact numbers
 * and years pass in an instant. Callbacks registered through a scope note the time or count their
 * calls, and the tests compare these notes. The tweens run on the same frames, so their progress
 * shows in a sprite's properties after each advance. Some tests open a scope of their own to see
 * what an error in it, or closing it, does to its callbacks.
 */
#include "runtime/base/Error.h"
#include "runtime/display/Animate.h"
#include "tests/support/TestApp.h"

namespace test {
namespace {

using namespace runtime;

class LoopTest : public ::testing::Test, public TestApp {};

TEST_F(LoopTest, TimersFireInOrderAndKeepTheirRhythm) {
    std::vector<Milliseconds> times;
    const auto note = [&] { times.push_back(scope.now()); };
    const Handle interval = scope.every(1000, note);
    const Handle once = scope.after(1500, note);
    { const Handle dropped = scope.after(10, note); }

    advance(3500);
    // The interval gives 1000, 2000 and 3000, and the single timer 1500. The next interval at 4000
    // lies beyond the 3500 advanced, and the timer of 10 ms was cancelled when its handle left its
    // block.
    EXPECT_EQ(times, (std::vector<Milliseconds>{1000, 1500, 2000, 3000}));
    EXPECT_FALSE(once.active());
}

TEST_F(LoopTest, FramesFollowTheFrameRateAndTheLoopSleepsBetweenThem) {
    int ticks = 0;
    const Handle counter = scope.everyFrame([&] { ++ticks; });
    advance(10001);
    EXPECT_EQ(ticks, 600);

    app.loop().setFrameRate(1);
    // At one frame a second the next frame follows that of about 10000 by 1000 ms. The timer added
    // below is due earlier, at 10251, and so takes its place as the next thing due.
    EXPECT_NEAR(app.loop().nextDue(), 11000, 1);
    const Handle timer = scope.after(250, [] {});
    EXPECT_EQ(app.loop().nextDue(), scope.now() + 250);
}

TEST_F(LoopTest, AStillLoopSleepsAndChecksAfterAChangeInTheFrameThatTheClockWouldHaveTicked) {
    // A second application with a listener on every frame never falls still. Its ticks are the
    // reference for when the sleeping loop should wake.
    TestApp clocked;
    std::vector<Milliseconds> ticks;
    const Handle ticking = clocked.scope.everyFrame([&] { ticks.push_back(clocked.scope.now()); });
    clocked.advance(3000);
    const auto ticksIn = [&](Milliseconds from, Milliseconds to) {
        return std::vector(std::ranges::lower_bound(ticks, from),
                           std::ranges::upper_bound(ticks, to));
    };
    // The first tick at or after a time. The window of 20 ms is longer than a frame at 60 a
    // second, so it holds at least one tick and front has something to return.
    const auto nextTick = [&](Milliseconds time) { return ticksIn(time, time + 20).front(); };

    std::vector<Milliseconds> checks;
    const Handle check = scope.everyFrameAfterChange([&] { checks.push_back(scope.now()); });
    const Handle timer = scope.after(700, [] {});
    advance(500);
    // A listener for changes does not keep the loop awake: the next thing due is the timer, not a
    // frame.
    EXPECT_EQ(app.loop().nextDue(), 700);
    advance(500);
    moveTo({10, 10});
    advance(1000);
    // Each run of the loop may follow changes made by its caller, so each begins with a check too.
    // The pointer moved once the turn at 1000 was over.
    EXPECT_EQ(checks, (std::vector{nextTick(0), nextTick(500), nextTick(700), nextTick(1001)}));

    // While something moves with time, every frame ticks and runs the checks too.
    checks.clear();
    {
        // Lives only in this block. Once its handle is gone nothing is due any more, which the
        // largest value of the type expresses below.
        const Handle moving = scope.everyFrame([] {});
        advance(1000);
    }
    EXPECT_EQ(checks, ticksIn(2001, 3000));
    EXPECT_EQ(app.loop().nextDue(), std::numeric_limits<Milliseconds>::max());
}

TEST_F(LoopTest, AfterALongSleepTheNextFrameTicksInTheRhythmOfTheFirst) {
    // Frames 15.625 ms apart, from 0: the time of every one is exact.
    app.loop().setFrameRate(64);
    std::vector<Milliseconds> checks;
    const Handle check = scope.everyFrameAfterChange([&] { checks.push_back(scope.now()); });
    // Each a whole number of frames from 0, so the frame after a timer 5 ms later ticks at 16.
    for (const Milliseconds time : {5 * 3'600'000L, 10 * 365 * 86'400'000L}) {
        // The 18,000,000 ms of the first case hold exactly 1,152,000 frames. The next frame comes
        // 15.625 ms later, and in whole milliseconds it ticks at 16.
        const Handle timer = scope.after(static_cast<double>(time + 5 - scope.now()), [] {});
        advance(time + 30 - scope.now());
        const auto after = std::ranges::upper_bound(checks, time + 5);
        // Ends the test here rather than reading past the end of the list when no check followed
        // the timer.
        ASSERT_NE(after, checks.end());
        EXPECT_EQ(*after, time + 16) << time;
    }
}

TEST_F(LoopTest, NoDelayHoweverOddHangsTheLoop) {
    int restarts = 0;
    Handle restless;
    // A std::function, because the callback has to name itself in order to start again. It
    // replaces the handle of the timer that is running it.
    const std::function<void()> restart = [&] {
        ++restarts;
        restless = scope.after(0, restart);
    };
    restart();
    for (const double interval : {0.0, -5.0, NOT_A_NUMBER, 1e300})
        scope.every(interval, [] {}).detach();

    advance(100);
    // A delay of 0 fires about once a millisecond instead of repeating within the same instant, so
    // 100 ms give about 100 restarts.
    EXPECT_NEAR(restarts, 100, 3);
}

TEST_F(LoopTest, AFailureIsReportedToItsScopeAndTheOthersGoOn) {
    Scope module(app.loop());
    std::string told;
    const Handle channel =
        module.uncaughtError.connect([&](const std::exception& error) { told = error.what(); });
    bool ranOn = false;
    // Both timers are due in the same millisecond. The error of the first must not keep the second
    // from running.
    module.after(5, [] { throw Error("out of ink"); }).detach();
    module.after(5, [&] { ranOn = true; }).detach();

    advance(5);
    EXPECT_EQ(told, "out of ink");
    EXPECT_TRUE(ranOn);
    // The error reaches the application's own record as well as the channel of the scope.
    EXPECT_TRUE(takeError("out of ink"));
}

TEST_F(LoopTest, AScopeClosedFromWithinRunsNothingMoreAndKeepsNoCallback) {
    Scope module(app.loop());
    const auto captured = std::make_shared<int>();
    const auto forbidden = [captured] { ADD_FAILURE(); };
    // Closes the scope in the middle of a frame, so the next listener of that very frame must
    // already stay silent.
    module.everyFrame([&] { module.close(); }).detach();
    module.everyFrame(forbidden).detach();
    module.every(100, forbidden).detach();
    module.listen(stage.deactivated, forbidden).detach();
    animate(module, stage, Property::Alpha, {.to = 1, .seconds = 1, .onComplete = forbidden})
        .detach();
    const Callback handedOut = module.callback([captured](const List&) { return true; });

    frames();
    // Asking a closed scope for a timer is allowed, but its callback neither runs nor is kept.
    module.after(0, forbidden).detach();
    setFocus(false);
    advance(2000);
    EXPECT_TRUE(handedOut({}).isUnset());
    // Two owners remain: the local pointer and the copy inside forbidden. Any callback still held
    // by the scope or by handedOut would raise the count.
    EXPECT_EQ(captured.use_count(), 2);
}

TEST_F(LoopTest, DelayedTweensRunOneAfterAnotherFromTheValueReached) {
    app.loop().setFrameRate(100);
    const auto sprite = stage.add<Sprite>();
    std::string completed;
    const auto move = [&](double to, double delay, char mark) {
        animate(scope, *sprite, Property::X,
                {to, 1, delay, easing::linear, false, [&, mark] { completed += mark; }})
            .detach();
    };
    move(100, 0, 'a');
    // Starts from the 100 that the first tween has reached by then, not from the 0 at the time of
    // this call. Halfway, at 1500 ms, x is therefore 75.
    move(50, 1, 'b');

    for (const double x : {50, 100, 75, 50}) {
        advance(500);
        EXPECT_DOUBLE_EQ(sprite->x, x);
    }
    EXPECT_EQ(completed, "ab");
}

TEST_F(LoopTest, ATweenCompletesUnlessItIsReplacedStoppedOrOrphaned) {
    using Interference = std::function<void(SpritePtr&)>;
    // Makes a rival tween. The returned function copies property and alongside, since it runs
    // after this call has returned.
    const auto another = [&](Property property, bool alongside) {
        return [=, this](SpritePtr& sprite) {
            animate(scope, *sprite, property, {.seconds = 2, .alongside = alongside}).detach();
        };
    };
    // The second value says whether the fade still completes. A rival on Alpha replaces it unless
    // it runs alongside, and one on Y does not touch it. Stopping the sprite's animations, or
    // destroying the sprite, ends it without completion.
    const std::pair<Interference, bool> cases[] = {
        {another(Property::Alpha, false), false},
        {another(Property::Alpha, true), true},
        {another(Property::Y, false), true},
        {[&](SpritePtr& sprite) { stopAnimating(scope, *sprite); }, false},
        {[](SpritePtr& sprite) { sprite.reset(); }, false},
    };
    for (const auto& [interfere, completes] : cases) {
        auto sprite = std::make_shared<Sprite>();
        bool completed = false;
        const Handle fade = animate(scope, *sprite, Property::Alpha,
                                    {.seconds = 1, .onComplete = [&] { completed = true; }});
        advance(500);
        interfere(sprite);
        advance(3000);
        EXPECT_EQ(completed, completes);
    }
}

TEST(Easing, EveryCurveRunsWithoutJumpsFromNothingToAll) {
    for (const char* name : {"linear", "easeOutCubic", "EaseInExpo", "EaseOutExpo", "bounce", ""}) {
        const Easing curve = easing::named(name);
        EXPECT_DOUBLE_EQ(curve(0), 0) << name;
        EXPECT_DOUBLE_EQ(curve(1), 1) << name;
        // Neighbouring points are a thousandth apart and may differ by 0.01, so a curve may be
        // steep but may not leap.
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(curve(step / 1000.0), curve((step + 1) / 1000.0), 0.01) << name;
    }
}

} // namespace
} // namespace test
