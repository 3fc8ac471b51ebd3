/*
 * Plays the effects of TransitionManager between two bitmaps on a test stage and judges them by
 * the pixels shown. Pictures of four flat colours tell old from new, while a chart that encodes
 * column and row tells where a pixel was taken from. `play` notes the time at which a transition
 * starts, and `runTo` moves the clock to a moment counted from that start. The fixture's own
 * complete handler counts in `completions`, beside any handler that a test adds.
 */
#include "game/transitions/TransitionManager.h"
#include "runtime/display/BitmapView.h"
#include "tests/game/Allocations.h"
#include "tests/support/Colors.h"
#include "tests/support/TestApp.h"

#include <cmath>

namespace test {
namespace {

using namespace runtime;
using game::TransitionManager;

constexpr double W = Windows::STAGE_SIZE.width;
constexpr double H = Windows::STAGE_SIZE.height;
// The stage's background. Seeing it means that no transition covers that point.
constexpr std::uint32_t BEHIND = 0x123456;

/// Top left, top right, bottom left, bottom right.
using Quarters = std::array<std::uint32_t, 4>;
constexpr Quarters OLD{0xFF0000, 0xC00000, 0x800000, 0x400000};
constexpr Quarters NEW{0x0000FF, 0x0000C0, 0x000080, 0x000040};

BitmapPtr quartered(const Quarters& colors) {
    auto bitmap = Bitmap::create({W, H});
    // The low bit of `i` picks the column and the next one the row: 2 gives the left column and
    // the lower row, which is the order of `Quarters`.
    for (int i = 0; i < 4; ++i)
        bitmap->fill({i % 2 ? W / 2 : 0, i / 2 ? H / 2 : 0, W / 2, H / 2}, Color{colors[i]});
    return bitmap;
}

/// Each pixel tells where it came from: its column in green and its row in red, in fours.
BitmapPtr chart(std::uint32_t blue) {
    auto bitmap = Bitmap::create({W, H});
    auto pixel = bitmap->edit(bitmap->pixelRect()).begin();
    // The rows must be the outer loop, since the iterator runs through the bitmap row by row.
    // Dividing by four lets a coordinate up to 1023 fit its byte; column 513 gives 128 in green.
    // `blue` is the same everywhere and tells two charts apart.
    for (std::uint32_t y = 0; y < H; ++y)
        for (std::uint32_t x = 0; x < W; ++x)
            *pixel++ = 0xFF000000 | (y / 4) << 16 | (x / 4) << 8 | blue;
    return bitmap;
}

class Transition : public testing::Test, protected TestApp {
protected:
    Transition() {
        stage.backgroundColor = Color{BEHIND};
        app.loop().setFrameRate(20); // A frame every 50 ms.
        manager->addCompleteHandler([this] { ++completions; }).detach();
    }

    // The bitmaps are moved on, so with the default arguments the test keeps no hold on them. The
    // checks that a snapshot has expired depend on this.
    void play(std::string key, BitmapPtr from = quartered(OLD), BitmapPtr to = quartered(NEW)) {
        manager->currentTransition = std::move(key);
        started = scope.now();
        manager->doTransition(std::move(from), std::move(to));
    }

    // Advances only by what is left: after `runTo(300)`, a `runTo(500)` adds 200 ms. Moments must
    // therefore be asked for in rising order.
    void runTo(Milliseconds elapsed) { advance(started + elapsed - scope.now()); }

    Quarters quartersShown() {
        return {colorAt({W / 4, H / 4}), colorAt({W * 0.75, H / 4}), colorAt({W / 4, H * 0.75}),
                colorAt({W * 0.75, H * 0.75})};
    }

    std::shared_ptr<TransitionManager> manager =
        stage.add<TransitionManager>(scope, Rect{0, 0, W, H});
    Milliseconds started = 0;
    int completions = 0;
};

TEST_F(Transition, EachGoesFromTheOldPictureToTheNewAndEndsOnTheFrameAfterItsTime) {
    manager->transitionTime = 0.5;
    // Some effects keep a length of their own whatever `transitionTime` says. The misspelt last
    // key is deliberate: an unknown name must still play, for the set time of 500 ms.
    for (auto [key, duration] : {std::pair{"crossFade", 500},
                                 {"fadeToBlack", 500},
                                 {"slideLeftSplit", 2000},
                                 {"flipPlane", 500},
                                 {"pageTurn", 1700},
                                 {"pageTurnV", 1700},
                                 {"ripple", 2000},
                                 {"crossFase", 500}}) {
        SCOPED_TRACE(key);
        completions = 0;
        play(key);
        // A weak pointer, so that the test itself does not keep the picture alive when it asks
        // whether the manager has let go.
        const std::weak_ptr snapshot = manager->bitmap1;
        EXPECT_EQ(quartersShown(), OLD);

        // At exactly its duration the new picture is shown in full, but the handlers wait for one
        // more frame. Only then does the background return.
        runTo(duration);
        EXPECT_EQ(quartersShown(), NEW);
        EXPECT_EQ(completions, 0);

        frames();
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(colorAt({W / 4, H / 4}), BEHIND);
        EXPECT_TRUE(snapshot.expired());
    }
}

TEST_F(Transition, NoneAllocatesAPicturePerFrame) {
    constexpr std::size_t SMALL_PICTURE = sizeof(Pixel) * 128 * 128;
    // Proves first that the counter notices a bitmap of this size; otherwise the limits below
    // would hold without meaning anything.
    EXPECT_EQ(countAllocations([] { Bitmap::create({128, 128}); }, SMALL_PICTURE), 1);

    manager->transitionTime = 2;
    for (const std::string& key : game::Transitions().keys()) {
        int allocatingFrames = 0;
        // The call of `play` sits in the loop's initialiser, outside the counting, so what is
        // allocated at the start is not held against the frames. A frame counts once, however many
        // large blocks it asks for.
        for (play(key); manager->isRunning();)
            allocatingFrames += countAllocations([this] { frames(); }, SMALL_PICTURE) > 0;
        // Of more than thirty: what a picture needs may be made when it first comes into view.
        EXPECT_LE(allocatingFrames, 2) << key;
    }
}

TEST_F(Transition, ATimeThatIsNoTimeEndsAtTheFirstUpdate) {
    // 0.0009 is positive but less than a millisecond. Together with a negative time, NaN and
    // infinity it must end at the first frame instead of running on or dividing its way into
    // nonsense.
    for (const double time : {0.0009, -1.0, NOT_A_NUMBER, HUGE_VAL}) {
        manager->transitionTime = time;
        play("flipPlane");
        frames();
        EXPECT_FALSE(manager->isRunning()) << time;
    }
}

TEST_F(Transition, ANewOneReplacesTheRunningOneAndCompletesOnce) {
    play("ripple");
    runTo(300);
    const std::weak_ptr interrupted = manager->bitmap1;
    play("crossFade");
    // The old snapshot is gone as soon as the new transition begins, without a frame in between.
    EXPECT_TRUE(interrupted.expired());

    // Far enough that a completion left over from the interrupted ripple would have been counted
    // too.
    runTo(5000);
    EXPECT_EQ(completions, 1);
}

TEST_F(Transition, HandlersStayUntilRemovedAndMayRemoveThemselvesOrTheManager) {
    int calls = 0;
    // `once` is captured by reference because it gets its value only after the lambda has been
    // made; the handler does not run before that.
    Handle once = manager->addCompleteHandler([&] {
        ++calls;
        manager->removeCompleteHandler(once);
        play("crossFade");
    });
    play("crossFade");
    advance(3000);
    EXPECT_EQ(calls, 1);
    // The handler started a second fade from within the first completion. It had removed itself,
    // so it ran once, while the fixture's handler counted both.
    EXPECT_EQ(completions, 2);

    const Handle last = manager->addCompleteHandler([&] {
        // Takes the manager off the stage and drops the fixture's pointer in the middle of the
        // manager's own call, which must survive this. `manager` is null from here on, so nothing
        // after it may call `play`.
        manager->removeFromParent();
        manager = nullptr;
    });
    play("ripple");
    advance(5000);
    EXPECT_EQ(completions, 3);
}

TEST_F(Transition, ASnapshotCoversExactlyTheLogicalRectanglePixelForPixel) {
    // With the window at twice the stage's size, half a unit is one pixel, which is why the points
    // below can lie at .5.
    resizeWindow({2 * W, 2 * H});
    const auto source = std::make_shared<Sprite>();
    // Reaches beyond the rectangle on every side, so a snapshot that is not clipped would spill
    // over its edges.
    source->graphics.drawRect({-50, -50, 900, 900}, Color{0x00FF00});
    source->graphics.drawRect({200, 0, 0.5, 300}, WHITE);
    // The position and the alpha of the source must leave no trace: the colours expected below are
    // opaque and not shifted by 77.
    source->x = 77;
    source->alpha = 0.1;

    manager = stage.add<TransitionManager>(scope, Rect{100.9, 50, 400, 300});
    const BitmapPtr snapshot = manager->drawBitmapClean(*source);
    EXPECT_EQ(snapshot->size(), stage.size());
    play("crossFade", snapshot, snapshot);
    frames(3);

    // The left edge of 100.9 is taken as 100, so the picture spans 100 to 500 and 50 to 350. The
    // white line, half a unit wide at 200 in the source, appears at 100 + 200 = 300 and is gone
    // again at 300.5.
    for (auto [point, color] : {std::pair{Point{100, 50}, 0x00FF00U},
                                {{499.5, 349.5}, 0x00FF00},
                                {{99.5, 50}, BEHIND},
                                {{500, 349.5}, BEHIND},
                                {{499.5, 350}, BEHIND},
                                {{299.5, 100}, 0x00FF00},
                                {{300, 100}, 0xFFFFFF},
                                {{300.5, 100}, 0x00FF00}})
        EXPECT_EQ(colorAt(point), color) << point.x << ", " << point.y;
}

TEST_F(Transition, AnyRectangleCanBePlayed) {
    const auto source = std::make_shared<BitmapView>(quartered(OLD));
    // Empty, negative, tiny, huge and NaN sizes. There is nothing to compare here: the test passes
    // if neither the snapshot nor any effect throws or crashes.
    for (const Size size : {Size{0, 0}, {-5, 600}, {1, 1}, {2e9, 2e9}, {NOT_A_NUMBER, 10}}) {
        manager->setLogicalSize(size);
        const BitmapPtr snapshot = manager->drawBitmapClean(*source);
        for (const std::string& key : manager->transitions.keys()) {
            play(key, snapshot, snapshot);
            frames(2);
            stage.render();
        }
    }
}

TEST_F(Transition, TheFadesFollowTheCubicCurve) {
    struct Case {
        const char* key;
        Milliseconds at;
        std::uint32_t color;
    };
    // The cross-fade eases in and out: a quarter of the way gives 4 * 0.25^3 = 0.0625, so blue is
    // 0x10 and red 0xEF. The fade to black spends half its time on each picture: midway through
    // the first half 1 - 0.5^3 = 0.875 of the red is left, which is 0xDF, and the second half
    // mirrors it.
    for (auto [key, at, color] : {Case{"crossFade", 250, 0xEF0010},
                                  {"crossFade", 500, 0x800080},
                                  {"fadeToBlack", 250, 0xDF0000},
                                  {"fadeToBlack", 500, 0x000000},
                                  {"fadeToBlack", 750, 0x0000DF}}) {
        play(key);
        runTo(at);
        EXPECT_TRUE(isNear(colorAt({10, 10}), color)) << key << " at " << at;
    }
}

TEST_F(Transition, TheSlideMovesBothHalvesWithinTheirOwnSidesOfABlackSeam) {
    play("slideLeftSplit", chart(0x10), chart(0xF0));
    runTo(1000); // Half of 510 columns.

    // Row 0 leaves red at zero, so the colour consists of the column and the picture's blue alone.
    const auto column = [](std::uint32_t x, std::uint32_t blue) { return (x / 4) << 8 | blue; };
    // Both halves have moved left by 255. On the left, x = 0 shows old column 0 + 255, and the new
    // picture follows from x = 255 with its column 0. On the right, 513 shows old column 768, and
    // 768 shows new column 768 - 255 = 513. Columns 511 and 512 are the seam and stay black.
    for (auto [x, color] : {std::pair{0.0, column(255, 0x10)},
                            {254, column(509, 0x10)},
                            {255, column(0, 0xF0)},
                            {510, column(255, 0xF0)},
                            {511, 0},
                            {512, 0},
                            {513, column(768, 0x10)},
                            {767, column(1022, 0x10)},
                            {768, column(513, 0xF0)},
                            {1023, column(768, 0xF0)}})
        EXPECT_EQ(colorAt({x, 0}), color) << x;
}

TEST_F(Transition, TheFlipTipsInPerspectiveAndShowsTheNewPictureOnItsBack) {
    play("flipPlane");
    // The angle follows the same cubic: 180 * 4 * 0.4^3 = 46.08 degrees.
    runTo(400); // 46 degrees: the near edge overflows the stage, the far edge is drawn in.
    EXPECT_EQ(colorAt({5, H / 2 - 100}), OLD[0]);
    EXPECT_EQ(colorAt({5, H / 2 + 100}), BEHIND);
    EXPECT_EQ(colorAt({W * 0.75, H / 2 + 100}), OLD[3]);
    EXPECT_EQ(colorAt({W / 2, 5}), BEHIND);

    // By symmetry the turn stands at about 134 degrees. Past 90 the back faces the viewer, and it
    // must show the new picture upright and not mirrored.
    runTo(600);
    EXPECT_EQ(quartersShown(), NEW);
}

TEST_F(Transition, APageCurlsTowardsTheViewerOverTheOldAndTheNewHalf) {
    for (const bool vertical : {false, true}) {
        SCOPED_TRACE(vertical);
        play(vertical ? "pageTurnV" : "pageTurn", chart(0x10), chart(0xF0));
        runTo(500);

        // The strips' edges as the viewer sees them, 25 degrees across the stage's width.
        const double length = vertical ? H : W;
        // The distance at which half the stage's width fills half of the 25 degrees. The width is
        // used for vertical pages as well.
        const double viewer = W / 2 / std::tan(toRadians(12.5));
        const auto charted = [&](double along) {
            const std::uint32_t color =
                colorAt(vertical ? Point{W / 2, along} : Point{along, H / 2});
            // Green holds the column and red the row, in fours. Adding 2 gives the middle of the
            // group: 10 / 4 is 2, and 2 * 4 + 2 is 10 again. That is why positions like 10, 50 and
            // 90 can be compared exactly.
            return std::pair{((color >> (vertical ? 16 : 8)) & 0xFF) * 4.0 + 2, color & 0xFF};
        };
        // The turn accelerates with the square of time, here to about 31 degrees for the strip at
        // the spine. Each further strip is bent a quarter more, to about 39 and 49 degrees.
        double angle = toRadians(180 * 2 * std::pow(500.0 / 1700, 2));
        Point edge; // Outwards from the spine, and towards the viewer.
        for (int strip = 0; strip < 3; ++strip, angle *= 1.25) {
            const Point across = Point{std::cos(angle), std::sin(angle)} * (length / 12);
            const Point middle = edge + across * 0.5;
            // Projects the middle of the strip onto the stage: the nearer it is to the viewer, the
            // further out it appears. The chart must then name the place on the flat page where
            // that strip belongs, half a strip beyond its inner edge.
            const auto [source, blue] =
                charted(length / 2 + middle.x * viewer / (viewer - middle.y));
            EXPECT_NEAR(source, length / 2 + (strip + 0.5) * length / 12, 4) << strip;
            EXPECT_EQ(blue, 0x10U) << strip;
            edge = edge + across;
        }
        // The first half still shows the old picture untouched, while the far end of the second
        // half already shows the new one, laid bare by the lifted page.
        EXPECT_EQ(charted(10), std::pair(10.0, 0x10U));
        EXPECT_EQ(charted(length - 10), std::pair(length - 10, 0xF0U));

        runTo(1700); // The back lies over its own place.
        for (double along = 10; along < length / 2; along += 40)
            EXPECT_EQ(charted(along), std::pair(along, 0xF0U));
    }
}

TEST_F(Transition, TheRippleDisplacesThePictureUntilTheWaterHasCalmed) {
    // The same picture serves as old and new, so that a differing pixel can come only from
    // displacement and not from a fade.
    const BitmapPtr picture = chart(0x10);
    const auto displacedPixels = [&] {
        const BitmapPtr shown = screenshot();
        int count = 0;
        for (int y = 0; y < H; y += 10)
            for (int x = 0; x < W; x += 10)
                count += isNear(shown->pixel(x, y), picture->pixel(x, y), 1) ? 0 : 1;
        return count;
    };

    moveTo({W / 2, H / 2});
    play("ripple", picture, picture);
    runTo(600);
    EXPECT_GT(displacedPixels(), 100);
    // The ripple must still be running at this moment. Once it is over the background shows, and
    // that would count as displaced.
    runTo(3600);
    EXPECT_EQ(displacedPixels(), 0);
}

} // namespace
} // namespace test
