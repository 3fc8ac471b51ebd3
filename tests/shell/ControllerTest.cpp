/*
 * Drives the controller through focus changes, window events and keys in a headless app, and reads
 * the result from the notices that the scripted game records. Taking the events also clears them,
 * so each check covers only the steps since the one before. The later tests cover the test
 * console, then the button adapter and the row layout without a game.
 */
#include "shell/ui/ButtonLayout.h"
#include "shell/ui/InlineCommand.h"
#include "shell/ui/StageButtonAdapter.h"
#include "tests/shell/ShellApp.h"

namespace test {
namespace {

using namespace runtime;
using namespace shell;

// Each signal is emitted twice, and the second must add no notice. The window is turned while the
// game is paused, and resuming has to bring it back to the default orientation.
TEST(Controller, TheGamePausesAndResumesOnceForEachChangeOfFocus) {
    ShellApp app;
    app.platform.window().turnable = true;
    app.play();
    app.stage.deactivated.emit();
    app.stage.deactivated.emit();
    EXPECT_EQ(app.takeGameEvents(), Lines{"qnwGamePausing"});

    app.platform.window().turned = Orientation::UpsideDown;
    app.stage.activated.emit();
    app.stage.activated.emit();
    EXPECT_EQ(app.takeGameEvents(), Lines{"qnwGameResumed"});
    EXPECT_EQ(app.platform.window().turned, Orientation::Default);
}

// The second loss of focus is told to the game although no resume came between the two. The tap
// that resumes is not passed on, so no "clicked" appears among the events.
TEST(Controller, WithTapToResumeTheGameWaitsForATapThatItDoesNotHear) {
    ShellApp app;
    app.play({{"tap", "true"}});
    for (int round = 0; round < 2; ++round) {
        app.setFocus(false);
        app.setFocus(true);
    }
    EXPECT_EQ(app.takeGameEvents(), (Lines{"qnwGamePausing", "qnwGamePausing"}));
    // The shift leaves the red channel; above 0xE0 it means that something light covers the game.
    EXPECT_GT(app.colorAt({5, 5}) >> 16, 0xE0u);

    app.click({512, 300});
    EXPECT_EQ(app.takeGameEvents(), Lines{"qnwGameResumed"});
    EXPECT_EQ(app.colorAt({5, 5}), ShellApp::GAME_COLOR);
}

// The focus goes before the handshake, so the game's API class is still null when the app exits.
TEST(Controller, LosingTheFocusDuringTheSplashEndsTheApp) {
    ShellApp app;
    app.start();
    app.setFocus(false);
    EXPECT_TRUE(app.hasExited());
    EXPECT_FALSE(app.host().showingSplash());
    EXPECT_EQ(app.apiClass, nullptr);
}

// The pause notice has to come before the one for quitting, and disposal after both. Destroying
// the shell must also leave nothing on the stage.
TEST(Controller, ClosingTheWindowLetsTheGameSaveBeforeItQuits) {
    ShellApp app;
    app.play();
    app.send(windowEvent::Close{});
    app.shell.reset();
    EXPECT_EQ(app.takeGameEvents(), (Lines{"qnwGamePausing", "qnwGameQuitting", "dispose"}));
    EXPECT_TRUE(app.stage.children().empty());
}

TEST(Controller, TheBackKeyGoesToTheViewThenTheGameThenTheSystem) {
    ShellApp app;
    app.play({{"loc", "true"}});
    int unconsumed = 0;
    // Counts the keys that nobody consumed, which are the ones left to the system.
    const Handle system = app.stage.keyPressed.connect([&](KeyEvent&) { ++unconsumed; });
    app.apiClass->set("gameHandlesBackButton", true);
    app.send("qnRequestShowMoreGames");
    // The first press closes the open view and the second reaches the game, so neither is counted
    // as unconsumed.
    app.key(key::BACK);
    app.key(key::BACK);
    EXPECT_EQ(app.takeGameEvents(),
              (Lines{"qnwMoreGamesShowing", "qnwMoreGamesDismissed", "qnUserPressedBackButton"}));
    EXPECT_EQ(unconsumed, 0);
    EXPECT_TRUE(app.platform.window().keepAwake);

    // With the flag off, neither the space key nor the back key is taken, which brings the count
    // to 2. The window no longer has to stay awake either.
    app.key(key::SPACE);
    app.apiClass->set("gameHandlesBackButton", false);
    app.key(key::BACK);
    EXPECT_EQ(app.takeGameEvents(), Lines{});
    EXPECT_EQ(unconsumed, 2);
    EXPECT_FALSE(app.platform.window().keepAwake);
    EXPECT_FALSE(app.hasExited());
}

TEST(Controller, AChangeOfStoreIsToldToTheGame) {
    ShellApp app;
    app.play();
    app.controller().setNookContext();
    EXPECT_EQ(app.apiClass->get("platform"), "nook");
    EXPECT_EQ(app.takeGameEvents(), Lines{"qnSetPlatform"});
}

// The console is a second window with a pointer of its own, so the press and the release are
// addressed to it and not to the stage.
TEST(TestConsole, ItShowsTheLogAndItsButtonStandsInForTheBackKey) {
    Application::Options options = ShellApp::defaultOptions();
    options.utilityWindows = true;
    ShellApp app(options);
    app.play();
    ASSERT_EQ(app.platform.windows().size(), 2u);
    const HeadlessWindow* console = app.platform.windows().back();
    EXPECT_EQ(console->size(), (Size{600, 800}));

    app.apiClass->set("gameHandlesBackButton", true);
    using Action = windowEvent::Pointer::Action;
    for (const Action action : {Action::Press, Action::Release})
        app.platform.inject(windowEvent::Pointer{action, {60, 620}}, console);
    app.advance(0);
    EXPECT_EQ(app.takeGameEvents(), Lines{"qnUserPressedBackButton"});
    EXPECT_TRUE(app.controller().testHarness()->text().starts_with(
        "[Sandbox Start]\nLoad game...\nGame API Ready:puzzle\ndesktop\nSimulating Device Back"));
}

// The box is drawn because an empty sprite has no area to click or to lay out.
SpritePtr addBox(Sprite& parent, double width) {
    auto box = parent.add<Sprite>();
    box->graphics.drawRect({0, 0, width, 20}, WHITE);
    return box;
}

// The second adapter finds the button taken: its command never runs, and disposing it must not
// release the button from the first.
TEST(Commands, AButtonKeepsItsFirstCommandUntilTheAdapterIsDisposed) {
    TestApp app;
    const SpritePtr button = addBox(app.stage, 20);
    std::string ran;
    const auto note = [&](const std::string& page) { ran += page; };
    StageButtonAdapter first(button, std::make_shared<InlineCommand>("first", note, "3"));
    StageButtonAdapter second(button, std::make_shared<InlineCommand>("second", note, "4"));
    second.dispose();
    app.click({5, 5});
    EXPECT_EQ(ran, "3");

    first.dispose();
    // The test still holds the button, so it can be looked at after the adapter has taken it off
    // its parent.
    EXPECT_EQ(button->parent(), nullptr);
    EXPECT_FALSE(button->clicked.hasListeners());
}

TEST(Commands, ButtonsStandInOneRow) {
    Sprite strip;
    ButtonLayout row({0, 30, 100, 10}, 4);
    for (const double width : {100, 50, 80})
        row.addButton(addBox(strip, width));
    row.layout();
    std::vector<Point> places;
    for (const DisplayObjectPtr& button : strip.children())
        places.push_back(button->position());
    // The spacing of 4 goes before the first box and between boxes: 0 + 4 = 4, 4 + 100 + 4 = 108
    // and 108 + 50 + 4 = 162. The row starts at y 30, so each box stands at 34. The row's width of
    // 100 does not limit it.
    EXPECT_EQ(places, (std::vector<Point>{{4, 34}, {108, 34}, {162, 34}}));
}

} // namespace
} // namespace test
