/*
 * Turns stage signals, key presses and game commands into messages for the hosted game, or into
 * quitting and the more-games view. The constructor connects the listeners, and the private
 * handlers do the work and reach the game through gameWrapper. Two pieces of state steer them:
 * isStageActive filters out repeated activity signals, and a set moreGamesShim means that the view
 * shows.
 */
#include "shell/qngamewrapper/AppController.h"

#include "shell/qngamewrapper/ContainerProtocol.h"
#include "shell/qngamewrapper/MoreGamesShim.h"
#include "shell/qngamewrapper/ResumeOverlay.h"
#include "shell/qngamewrapper/ShellServices.h"
#include "shell/ui/InlineCommand.h"

#include <utility>

// The lines written here keep their spelling.
namespace shell {

using namespace runtime;

// gameWrapper is the first member and receives *this before the rest of the controller is built,
// so its constructor must not call back into it.
AppController::AppController(ShellServices& services)
    : gameWrapper(services, *this), services(services), env(services.env),
      resumeOverlaySprite(std::make_shared<ResumeOverlay>(env.app.fonts, env.originalScreenRect)) {
    gameWrapper.signaller.bind([this](std::string_view command) { onGameEvent(command); });
    if (services.ctx.testing)
        openTestConsole();

    // The handles go into `listeners`, the last member declared and so the first destroyed, ahead
    // of the overlay and the harness that the listeners use.
    const auto listen = [this](auto& signal, auto listener) {
        listeners.push_back(env.scope.listen(signal, listener));
    };
    listen(resumeOverlaySprite->clicked, [this](PointerEvent&) { activateGame(); });
    listen(env.stage.activated, [this] { onActivate(); });
    listen(env.stage.deactivated, [this] { onDeactivate(); });
    listen(env.stage.keyPressed, [this](KeyEvent& event) { onMainKeyDown(event); });
}

// Either view may still hang on the stage, which this controller does not own, so both are taken
// off explicitly.
AppController::~AppController() {
    resumeOverlaySprite->removeFromParent();
    if (moreGamesShim)
        moreGamesShim->removeFromParent();
}

void AppController::openTestConsole() {
    harness = std::make_unique<TestHarness>(env.app.windows, env.app.fonts);
    harness->createConsole({std::make_shared<InlineCommand>("Simulate Back Button",
                                                            [this] { simulateBackButton(); })});
    listeners.push_back(env.log.written.connect(
        [this](std::string_view text, int level) { harness->log(text, level); }));
}

void AppController::onGameEvent(std::string_view command) {
    if (command == CMD_SHOW_MORE_GAMES)
        showMoreGames();
    else if (command == CMD_QUIT_GAME)
        onGameQuit();
}

void AppController::onDeactivate() {
    // exchange stores the new state and returns the old one, so a second deactivation in a row
    // sends nothing.
    if (!std::exchange(isStageActive, false))
        return;
    env.log("sending pause command to game");
    pauseGame();
}

void AppController::pauseGame() {
    if (gameWrapper.showingSplash())
        onGameQuit();
    notifyGame(CONTAINER_GAME_PAUSING);
}

void AppController::onActivate() {
    if (std::exchange(isStageActive, true))
        return;
    restoreOrientation();
    // With the overlay the game stays paused until a tap on it reaches activateGame; otherwise it
    // resumes at once.
    if (services.ctx.wrapperTapToResume) {
        env.log("showing 'tap to resume' overlay");
        env.stage.addChild(resumeOverlaySprite);
    } else {
        activateGame();
    }
}

// Runs before the game hears of the resume. Without a recorded initial orientation the window is
// left as it is.
void AppController::restoreOrientation() {
    if (!services.initialOrientation)
        return;
    Window& window = env.stage.window();
    const Orientation initial = *services.initialOrientation;
    env.console.textDebug(
        fmt::format("On resume.  Stage Orientation:{}", nameOf(window.orientation())));
    if (window.orientation() != initial) {
        env.console.textDebug(fmt::format("Setting Orientation to Deafult:{}", nameOf(initial)));
        window.setOrientation(initial);
    }
}

// Both ways of resuming end here, the tap and the direct one. Unlike resumeGame, it leaves the
// idle mode alone.
void AppController::activateGame() {
    env.log("sending resume commmand to game");
    resumeOverlaySprite->removeFromParent();
    notifyGame(CONTAINER_GAME_RESUMED);
}

void AppController::resumeGame() {
    // Undoes the Normal mode that onUnclaimedBackKey may have set.
    env.stage.setIdleMode(IdleMode::KeepAwake);
    notifyGame(CONTAINER_GAME_RESUMED);
}

// The first taker wins: the more-games view, then a game whose flag is true, then
// onUnclaimedBackKey. The first two consume the event.
void AppController::onMainKeyDown(KeyEvent& event) {
    if (event.code != key::BACK)
        return;
    env.console.textDebug(fmt::format("Back Button Pressed:{}", event.code));
    if (showingMoreGames()) {
        closeMoreGames();
        event.consume();
        return;
    }

    const ApiProxy* game = gameWrapper.apiProxy();
    // Empty means no game or no such field. Empty and false both lead to onUnclaimedBackKey, but
    // only false arrives there as gameDeclined.
    const std::optional<bool> gameHandlesIt = game ? game->gameHandlesBackButton() : std::nullopt;
    if (gameHandlesIt.has_value())
        env.console.textDebug("API has game handles back button variable");
    if (gameHandlesIt.value_or(false)) {
        env.console.textDebug(
            "its set to true.  We tell the game back was pressed and stop propigation.");
        notifyGame(CONTAINER_BACK_BUTTON_PRESSED);
        event.consume();
    } else {
        onUnclaimedBackKey(event, gameHandlesIt.has_value());
    }
}

void AppController::onUnclaimedBackKey(KeyEvent&, bool gameDeclined) {
    if (!gameDeclined)
        return;
    env.console.textDebug("Game is not handling handling back button events.");
    env.stage.setIdleMode(IdleMode::Normal);
}

void AppController::simulateBackButton() {
    env.log("Simulating Device Back Button.  Your game must set a flag in the API in order to get "
            "this event.");
    // The made-up event takes the same path as a real key press, so the test console exercises the
    // real routing.
    KeyEvent event{key::BACK};
    onMainKeyDown(event);
}

void AppController::showMoreGames(const std::string& baseAddress) {
    if (showingMoreGames())
        return;
    // The game id is empty if no command has named one yet. The game is told only after the view
    // is on the stage.
    moreGamesShim = env.stage.add<MoreGamesShim>(
        env, services.ctx, services.gameData, Rect::of(env.stage.size()),
        std::make_shared<InlineCommand>("Close", [this] { closeMoreGames(); }),
        gameWrapper.gameId.value_or(""), baseAddress);
    notifyGame(CONTAINER_MORE_GAMES_SHOWING);
}

void AppController::showMorePocketChangeGames() {
    showMoreGames(env.app.settings.get("rewardsGamesBase"));
}

void AppController::closeMoreGames() {
    if (!showingMoreGames())
        return;
    // The member is cleared before the game is told, so a game that answers by asking for the view
    // again gets a new one.
    std::exchange(moreGamesShim, nullptr)->removeFromParent();
    notifyGame(CONTAINER_MORE_GAMES_DISMISSED);
}

void AppController::quitGame() {
    env.console.textDebug("quitGame");
    gameWrapper.shutdownGame();
}

void AppController::quitApp() {
    // Partners hear of the end before the exit is requested.
    services.partners.onAppQuit();
    env.app.windows.exit();
}

void AppController::setContext(std::string_view name) {
    // The test console was decided on in the constructor, so a change of context neither opens nor
    // closes it.
    services.ctx = services.storeContexts.create(name);
    gameWrapper.sendPlatformToGame();
}

} // namespace shell
