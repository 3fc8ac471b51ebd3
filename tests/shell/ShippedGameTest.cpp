/*
 * Plays the shipped game inside the shell and judges it by its current screen, the sounds playing,
 * the stored files and whether its library is loaded. Each test begins with `open`, then moves the
 * focus, presses keys or taps buttons through `player`. The fixture is itself the app, so app
 * methods are called without a prefix.
 */
#include "runtime/audio/Audio.h"
#include "tests/shell/ShellApp.h"
#include "tests/support/Player.h"

#include <dlfcn.h>

#include <algorithm>

namespace test {
namespace {

using namespace runtime;

/// The life of the app as the shipped game lives it, seen and heard from outside.
class HostingTheShippedGame : public testing::Test, public ShellApp {
protected:
    void open(Settings settings = {}) {
        useShippedGame();
        // Inserting does not overwrite, so a test may pass its own "loc".
        settings.insert({"loc", "true"});
        play(settings);
        player.waitForScreen();
    }

    void startAScene() {
        player.press("play");
        player.press("easy");
        // A failed ASSERT leaves this helper alone; the calling test runs on.
        ASSERT_EQ(player.screen(), "interface");
    }

    int musicChannels() const {
        // Counts channels instead of asking whether there is music, so a piece started twice on
        // return would show up as 2.
        return static_cast<int>(std::ranges::count_if(services.audio.playing(), [](auto& each) {
            return each.sound->name().starts_with("music");
        }));
    }

    bool isSilent() const { return services.audio.playing().empty(); }

    bool gameIsMapped() const {
        void* library =
            dlopen((appDirectory() / SHIPPED_GAME_FILE).c_str(), RTLD_NOW | RTLD_NOLOAD);
        return library && dlclose(library) == 0;
    }

    Player player{*this};
};

TEST_F(HostingTheShippedGame, LeavingTheAppSavesAndSilencesItAndReturningPlaysOn) {
    open();
    EXPECT_EQ(musicChannels(), 1);
    EXPECT_FALSE(services.files.isStored("saveStatevellumere"));
    setFocus(false);
    EXPECT_TRUE(services.files.isStored("saveStatevellumere"));
    EXPECT_TRUE(isSilent());
    setFocus(true);

    startAScene();
    setFocus(false);
    // Time passes without focus to show that nothing starts to sound later on.
    player.wait(2000);
    EXPECT_TRUE(isSilent());
    setFocus(true);
    EXPECT_EQ(musicChannels(), 1);
    EXPECT_TRUE(player.findOne());
}

TEST_F(HostingTheShippedGame, WithTapToResumeItStaysSilentUntilATapThatPressesNothing) {
    open({{"tap", "true"}});
    // Looked up before the focus goes, so that the waking tap can land exactly on the quit button.
    // That tap brings the music back and must not reach the button; the presses after it work as
    // usual.
    const Point quit = player.placeOf("quit");
    setFocus(false);
    setFocus(true);
    player.wait(2000);
    EXPECT_TRUE(isSilent());

    player.press(quit);
    EXPECT_FALSE(hasExited());
    EXPECT_EQ(musicChannels(), 1);
    startAScene();
}

TEST_F(HostingTheShippedGame, TheBackKeyClosesMoreGamesAndOtherwiseLeavesTheGameAlone) {
    open();
    player.press("moreGames");
    ASSERT_TRUE(controller().showingMoreGames());
    key(key::BACK);
    EXPECT_FALSE(controller().showingMoreGames());
    EXPECT_TRUE(platform.window().keepAwake);

    startAScene();
    // With no More Games screen to close, the key leaves the scene and the app running but clears
    // keepAwake.
    key(key::BACK);
    player.waitForScreen();
    EXPECT_EQ(player.screen(), "interface");
    EXPECT_FALSE(platform.window().keepAwake);
    EXPECT_FALSE(hasExited());
}

TEST_F(HostingTheShippedGame, IfItClaimedTheBackKeyThatWouldLeadToItsFirstScreenAndThenOut) {
    open();
    // Set from outside, as the game does not claim the key itself. The first press then leads from
    // the scene to "root", and the second, made there, ends the app.
    host().apiProxy()->apiClass->set("gameHandlesBackButton", true);
    startAScene();
    key(key::BACK);
    player.waitForScreen();
    EXPECT_EQ(player.screen(), "root");
    EXPECT_FALSE(hasExited());

    key(key::BACK);
    EXPECT_TRUE(hasExited());
}

TEST_F(HostingTheShippedGame, ItsQuitButtonEndsTheAppAndLeavesNothingOfTheGame) {
    open();
    // Checked first, so that the last line proves an unloading and not a library that was never
    // there.
    ASSERT_TRUE(gameIsMapped());
    click(player.placeOf("quit"));
    EXPECT_TRUE(hasExited());
    EXPECT_TRUE(isSilent());
    EXPECT_EQ(player.screen(), "");
    EXPECT_FALSE(gameIsMapped());
}

} // namespace
} // namespace test
