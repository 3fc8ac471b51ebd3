/*
 * Sends clicks, touches, arrow keys and the virtual cursor to a scene and checks which of them
 * count as taps, and where. Points pass from the game's coordinates into the scene, which a layout
 * may shift and scale, and the second picture lies 401 units right of the first. The control mode
 * variable decides which kinds of input reach the pictures.
 */
#include "tests/game/play/FixtureGame.h"

namespace test {
namespace {

using namespace runtime;

// In the game's coordinates, not the scene's. Before the first tap both variables are unset and
// read as 0, which gives Point{}.
Point lastTap(const FixtureGame& app) {
    return {app.state.number("popupTextX"), app.state.number("popupTextY")};
}

const Fixture TOUCH{.vars = {{"controlMode", "touch"}}};

TEST(SceneInput, AClickIsMatchedInTheScaledAreaAndTheCrossHairMirrorsThePointer) {
    FixtureGame app({.layout = R"(sceneX="50" sceneY="30" sceneWidth="800" sceneHeight="520")"
                               R"( scaleX=".5" scaleY=".5")"});
    app.play();
    const Sprite& crossHair = *app.hosted.round().userInput().crossHair1;
    // In the scene this is ((70 - 50) / .5, (90 - 30) / .5) = (40, 120), the centre of patch 0.
    // The cross-hair appears at the same place on the second picture, at 40 + 401 = 441.
    app.clickAt({70, 90});
    app.frames();
    EXPECT_EQ(app.state.number("score"), 100);
    EXPECT_EQ(lastTap(app), (Point{70, 90}));
    EXPECT_EQ(crossHair.position(), (Point{441, 120}));
    EXPECT_TRUE(crossHair.visible);

    app.clickAt({250, 90}); // Between the pictures.
    app.frames();
    EXPECT_EQ(app.state.number("missedClicks"), 0);
    EXPECT_FALSE(crossHair.visible);
}

TEST(SceneInput, ATouchTapsOnlyNearACrossHairAndIsAnsweredOnTheOtherPicture) {
    // The middle of the second picture, where a cross-hair starts. Its twin on the first is at
    // 600.5 - 401 = 199.5, and the tap is recorded there, not under the finger.
    constexpr Point SECOND{600.5, 260};
    struct Case {
        Point press;
        Point release;
        bool taps;
    };
    for (const auto& [press, release, taps] : {Case{{-19, -5}, {-19, -5}, true},
                                               {{0, 0}, {20, 0}, true},
                                               {{-20, 0}, {-20, 0}, false},
                                               {{0, 0}, {21, 0}, false}}) {
        FixtureGame app(TOUCH);
        app.play();
        app.press(app.hosted.inGame(SECOND + press));
        app.moveTo(app.hosted.inGame(SECOND + release));
        app.frames();
        app.release(app.hosted.inGame(SECOND + release));
        app.clickAt({700, 590}); // Its release is no second tap.
        EXPECT_EQ(app.state.number("missedClicks"), taps ? 1 : 0) << press.x << release.x;
        EXPECT_EQ(lastTap(app), (taps ? Point{199.5, 260} : Point{}));
    }
}

TEST(SceneInput, InTouchModeTheArrowsMoveBothCrossHairsAndEnterTaps) {
    FixtureGame app(TOUCH);
    app.start();
    // Enter in the menu, before there is a scene, must have no effect.
    app.key(key::ENTER);
    app.pressButton(0);
    // Patch 3 covers x 200 to 240 and y 100 to 140. From (199.5, 260) one step right crosses its
    // left edge, and fourteen steps up have to cover 120 to 160 units.
    for (int i = 0; i < 14; ++i)
        app.key(key::UP);
    app.key(key::RIGHT);
    app.key(key::ENTER);
    EXPECT_EQ(app.state.number("score"), 130);
    EXPECT_EQ(app.hosted.round().userInput().crossHair2->position(), lastTap(app));

    for (int i = 0; i < 14; ++i)
        app.key(key::UP);
    app.key(key::ENTER);
    EXPECT_EQ(app.state.number("missedClicks"), 0);
}

TEST(SceneInput, TheVirtualCursorTapsOnlyWhileNoMenuCoversTheScene) {
    FixtureGame app({.config = R"(<mouseEmulation enabled="true"/>)"});
    app.start();
    app.run("startGame;setCursorPosition,40,120");
    app.frames();
    app.run("showCredits");
    EXPECT_FALSE(app.hosted.round().userInput().registerClick(40, 120));
    app.run("hideMenu");
    app.key(key::ENTER);
    EXPECT_EQ(app.state.number("score"), 100);
}

TEST(SceneInput, InAnUnknownModeNoTapReachesAPicture) {
    FixtureGame app({.vars = {{"controlMode", "gamepad"}}});
    app.play();
    app.find(0);
    app.key(key::ENTER);
    // Neither number can be negative, so a sum of 0 means no find and no miss.
    EXPECT_EQ(app.scene().foundNumber() + app.state.number("missedClicks"), 0);
}

} // namespace
} // namespace test
