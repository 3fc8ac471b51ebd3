/*
 * Runs the shell around a picker that loads after a short delay and comes back whenever a game
 * quits. The base class does the common work, while the methods here keep the picker's news out of
 * the way as long as the more-games view is up.
 */
#include "shell/qngamewrapper/MultiAppController.h"

#include "shell/qngamewrapper/ShellServices.h"
#include "shell/qngamewrapper/picker/Picker.h"

namespace shell {

using namespace runtime;

MultiAppController::MultiAppController(ShellServices& services)
    : AppController(services), picker(std::make_unique<Picker>(services, *this)) {
    env.console.textDebug("starting wait timer");
    waiting = env.scope.after(START_DELAY, [this] { picker->load(); });
}

MultiAppController::~MultiAppController() = default;

void MultiAppController::hidePicker() {
    env.log("hiding picker");
    picker->hide();
}

void MultiAppController::showPicker() {
    env.log("showing picker");
    picker->show();
}

void MultiAppController::showMoreGames(const std::string& baseAddress) {
    picker->hideNews();
    AppController::showMoreGames(baseAddress);
}

void MultiAppController::closeMoreGames() {
    picker->restoreNews();
    AppController::closeMoreGames();
}

void MultiAppController::onGameQuit() {
    // The base handles the quit first; only then does the picker restore its scale mode and
    // appear.
    AppController::onGameQuit();
    picker->restoreScaleMode();
    if (services.rewards.isActive())
        services.wrapperTools.showPocketChangeRewards();
    showPicker();
    // Checked after `showPicker`, so that the news stays hidden if the more-games view is still
    // open.
    if (showingMoreGames())
        picker->hideNews();
}

void MultiAppController::onUnclaimedBackKey(KeyEvent& event, bool gameDeclined) {
    if (gameDeclined)
        env.console.textDebug(
            "Game is not handling handling back button so we default to normal behaviour.");
    // With the picker showing, the key is left unconsumed. Otherwise it counts as quitting the
    // game, whether or not the game declined it.
    if (picker->isShowing())
        return;
    onGameQuit();
    event.consume();
}

} // namespace shell
