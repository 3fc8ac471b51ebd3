/*
 * Drives a headless app through its test window and checks what the stage makes of window size,
 * density, focus and keys. Most tests inherit the app from their fixture and so start with a fresh
 * stage of 1024 by 600; the last builds its own, because it needs utility windows. Points passed
 * to the helpers are in stage units, whatever the scale mode. A listener lasts as long as its
 * handle, so the end of a block disconnects it.
 */
#include "runtime/base/Error.h"
#include "tests/support/TestApp.h"

namespace test {
namespace {

using namespace runtime;

class StageTest : public ::testing::Test, public TestApp {};

TEST_F(StageTest, EachScaleModePlacesTheStageInTheWindow) {
    struct Case {
        ScaleMode mode;
        StageAlign align;
        Rect placed;
    };
    resizeWindow({2048, 900});
    // The window is 2 times as wide and 1.5 times as high as the stage. ShowAll takes the smaller
    // factor: 1024 * 1.5 = 1536 wide, centred at (2048 - 1536) / 2 = 256. NoBorder takes the
    // larger: 600 * 2 = 1200 high, and Bottom puts the excess above, at 900 - 1200 = -300.
    for (const auto& [mode, align, placed] :
         {Case{ScaleMode::ShowAll, StageAlign::Center, {256, 0, 1536, 900}},
          {ScaleMode::NoBorder, StageAlign::Bottom, {0, -300, 2048, 1200}},
          {ScaleMode::ExactFit, StageAlign::Center, {0, 0, 2048, 900}},
          {ScaleMode::NoScale, StageAlign::TopLeft, {0, 0, 1024, 600}}}) {
        stage.setScaleMode(mode);
        stage.setAlign(align);
        EXPECT_EQ(stage.toWindow().apply(Rect{0, 0, 1024, 600}), placed) << nameOf(mode);
        moveTo({100, 400});
        EXPECT_NEAR(stage.pointer().y, 400, 1e-6) << nameOf(mode);
    }
}

TEST_F(StageTest, OnlyAnUnscaledStageChangesSizeAndTheBarsStayBlack) {
    int resizes = 0;
    const Handle listener = scope.listen(stage.resized, [&] { ++resizes; });
    stage.graphics.drawRect({-500, -500, 3000, 3000}, WHITE);
    // The height allows no enlargement, so the scale stays 1 and bars of (1200 - 1024) / 2 = 88
    // are left at the sides. The rectangle reaches far beyond them, so black there means the bars
    // cover it.
    resizeWindow({1200, 600});
    EXPECT_EQ(resizes, 0);
    EXPECT_EQ(colorAt({-1, 300}), 0x000000);
    EXPECT_EQ(colorAt({0, 300}), 0xFFFFFF);

    stage.setScaleMode(ScaleMode::NoScale);
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(stage.size(), (Size{1200, 600}));
}

TEST_F(StageTest, TheFrameHasTheWindowsPixelsUpToTwiceTheStagesSize) {
    platform.window().density = 1.5;
    EXPECT_EQ(screenshot()->size(), (Size{1536, 900}));
    // The cap holds for the stage's part, 1024 * 2 = 2048 wide; the height keeps the window's
    // shape, 2048 * 3000 / 4096 = 1500, bars included.
    resizeWindow({4096, 3000});
    EXPECT_EQ(screenshot()->size(), (Size{2048, 1500}));
}

TEST_F(StageTest, TheBackKeyLeavesFullScreenUnlessItIsConsumed) {
    std::vector<bool> told;
    const Handle change =
        scope.listen(stage.fullScreenChanged, [&](bool on) { told.push_back(on); });
    stage.setFullScreen(true);
    {
        // Listeners run in the order they were connected and consuming ends the round, so this one
        // has to come before the one that must not be reached.
        const Handle first = scope.listen(stage.keyPressed, &KeyEvent::consume);
        const Handle second = scope.listen(stage.keyPressed, [](KeyEvent&) { ADD_FAILURE(); });
        key(key::BACK);
        EXPECT_TRUE(stage.isFullScreen());
    }
    key(key::BACK);
    // Full screen is already off here: a second false must not be told, nor may the app exit.
    key(key::BACK);
    EXPECT_EQ(told, (std::vector{true, false}));
    EXPECT_FALSE(app.windows().isExiting());

    platform.window().refusesFullScreen = true;
    EXPECT_THROW(stage.setFullScreen(true), Error);
}

TEST_F(StageTest, EscapeInFullScreenOnlyLeavesItAndIsTheBackKeyOtherwise) {
    int heard = 0;
    const Handle listener = scope.listen(stage.keyPressed, [&](KeyEvent& event) {
        EXPECT_EQ(event.code, key::BACK);
        ++heard;
    });
    // Escape carries the back key's code; only the flag tells the two apart.
    const KeyEvent escape{.code = key::BACK, .escape = true};
    stage.setFullScreen(true);
    send(escape);
    EXPECT_FALSE(stage.isFullScreen());
    EXPECT_EQ(heard, 0);
    send(escape);
    EXPECT_EQ(heard, 1);
}

TEST(Windows, FocusAmongOurOwnWindowsIsNoDeactivationButClosingTheMainOneIs) {
    auto options = HeadlessApp::defaultOptions();
    options.utilityWindows = true;
    TestApp app(options);
    std::string log;
    const Handle on = app.scope.listen(app.stage.activated, [&] { log += '+'; });
    const Handle off = app.scope.listen(app.stage.deactivated, [&] { log += '-'; });
    const auto console = app.app.windows().openUtilityWindow("Console", {600, 800});

    app.platform.inject(windowEvent::Focus{false});
    app.platform.inject(windowEvent::Focus{true}, &console->window());
    // Gives a delayed deactivation the time to show up, were the focus taken for lost.
    app.advance(1000);
    EXPECT_EQ(log, "");

    // The console held the focus, so once it closes none of the app's windows has it.
    app.platform.inject(windowEvent::Close{}, &console->window());
    app.advance(1000);
    app.setFocus(true);
    EXPECT_EQ(log, "-+");
    EXPECT_FALSE(app.app.windows().isExiting());

    app.send(windowEvent::Close{});
    EXPECT_EQ(log, "-+-");
    EXPECT_TRUE(app.app.windows().isExiting());
}

} // namespace
} // namespace test
