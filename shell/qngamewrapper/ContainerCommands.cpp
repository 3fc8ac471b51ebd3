/*
 * Carries out the commands that a hosted game sends. They enter through the function made by
 * callback(), are matched by name against a table of handlers, and are then passed on to the
 * host's signaller. Handlers act on the host, its adverts, the game data, the partners or the
 * store links. A name without a handler here, such as the one for showing more games, is still
 * dispatched, and AppController picks it up.
 */
#include "shell/qngamewrapper/ContainerCommands.h"

#include "shell/qngamewrapper/AppController.h"
#include "shell/qngamewrapper/ContainerProtocol.h"
#include "shell/qngamewrapper/ShellServices.h"

namespace shell {

using namespace runtime;

ContainerCommands::ContainerCommands(GameWrapper& host)
    : host(host), services(host.services), env(host.env) {}

Callback ContainerCommands::callback() {
    // Expects the command's name, the game's id and a list of arguments; whatever is left out
    // reads as empty. The list is a temporary that Arguments only refers to, so no handler may
    // keep its arguments beyond the call.
    return env.scope.callback([this](const List& values) {
        const Arguments sent(values);
        onGameApiEvent(sent.text(0), sent.text(1), Arguments(sent.list(2)));
        return Value();
    });
}

void ContainerCommands::onGameApiEvent(const std::string& name, const std::string& gameId,
                                       const Arguments& arguments) {
    using Handler = void (ContainerCommands::*)(const Command&);
    // A new command needs a row here. The search does not stop at a match, so a name listed twice
    // would run both handlers.
    static constexpr std::pair<std::string_view, Handler> HANDLERS[] = {
        {CMD_GAME_READY, &ContainerCommands::gameReady},
        {CMD_LOG, &ContainerCommands::log},
        {CMD_PAUSE_GAME, &ContainerCommands::pauseGame},
        {CMD_RESUME_GAME, &ContainerCommands::resumeGame},
        {CMD_QUIT_GAME, &ContainerCommands::quitGame},
        {CMD_RECEIVE_STAT, &ContainerCommands::receiveStat},
        {CMD_SHOW_LEADERBOARD, &ContainerCommands::showLeaderboard},
        {CMD_CHANGE_PROFILE, &ContainerCommands::changeProfile},
        {CMD_SHOW_AD, &ContainerCommands::showAd},
        {CMD_REMOVE_AD, &ContainerCommands::removeAd},
        {CMD_SHOW_NEXT_AD, &ContainerCommands::showNextAd},
        {CMD_OPEN_APP_PURCHASE_PAGE, &ContainerCommands::openAppPurchasePage},
        {CMD_CUSTOM, &ContainerCommands::customCommand},
    };

    // The first command supplies a provisional id, which gameReady later replaces with the cleaned
    // one.
    if (!host.gameId)
        host.gameId = gameId;
    for (const auto& [handled, handler] : HANDLERS)
        if (handled == name)
            (this->*handler)({gameId, arguments});
    // Comes last, so listeners act after the handler: on a quit, the game data is unloaded before
    // AppController begins to shut the game down.
    host.signaller.dispatch(name);
}

void ContainerCommands::gameReady(const Command& command) {
    services.gameData.comboGameLoaded(command.gameId);
    // "My Game" becomes "mygame". The game data has already received the id as it was sent; the
    // host keeps the cleaned form.
    const std::string cleanId = replaceAll(toLower(command.gameId), " ", "");
    if (cleanId != command.gameId) {
        env.log("[ERROR] Game ID is unclean (should be lower case, no spaces)");
        env.log("Auto-correcting game ID to: " + cleanId);
    }
    host.gameId = cleanId;
    env.log("Game API Ready:" + cleanId);
}

void ContainerCommands::log(const Command& command) {
    logFromApi(command.arguments.text(0));
}

void ContainerCommands::logFromApi(const std::string& text) {
    env.console.textDebug("Log From API:" + text);
    env.log("API log:" + text);
}

void ContainerCommands::pauseGame(const Command&) {
    // Answers the game directly and does not go through AppController::pauseGame, so a request
    // during the splash does not quit the game.
    host.notifyGame(CONTAINER_GAME_PAUSING);
}

void ContainerCommands::resumeGame(const Command&) {
    // The idle mode stays as it is, unlike in AppController::resumeGame.
    host.notifyGame(CONTAINER_GAME_RESUMED);
}

// Does only the bookkeeping. The shutdown itself follows from the dispatch at the end of
// onGameApiEvent.
void ContainerCommands::quitGame(const Command&) {
    services.gameData.unloadComboGame();
    env.log("Game Quit.");
}

void ContainerCommands::receiveStat(const Command& command) {
    const Arguments& stat = command.arguments;
    // The value loses its fraction, so 12.7 is logged as 12. The argument at index 2 is not
    // logged.
    env.log(fmt::format("Stat Received, Name:{} value:{} statType:{}", stat.text(0),
                        stat.integer(1), stat.text(3)));
}

void ContainerCommands::showLeaderboard(const Command& command) {
    const std::string board = command.arguments.text(0);
    env.log("Show leaderboard command received for stat: " + board);
    // Without a game services API the request leaves only its log line.
    if (host.gameServicesAPI)
        host.gameServicesAPI->displayScoreboard(board);
}

void ContainerCommands::changeProfile(const Command&) {
    env.log("onChangeProfile function");
}

void ContainerCommands::showAd(const Command& command) {
    // Cuts the fraction but hands on a double: 10.9 becomes 10.0.
    const auto whole = [&](std::size_t index) -> double {
        return command.arguments.integer(index);
    };
    host.adverts.showAdBox({whole(0), whole(1)});
}

void ContainerCommands::removeAd(const Command&) {
    host.adverts.removeAdBox();
}

void ContainerCommands::showNextAd(const Command&) {
    host.adverts.showNextAd();
}

void ContainerCommands::openAppPurchasePage(const Command& command) {
    const std::string packageId = command.arguments.text(0);
    env.tellBoth("open app purchase with:" + packageId);
    if (!services.ctx.useMoreGames) {
        host.appController.showMoreGames();
    } else if (const AppPurchasePageLinks* link = services.ctx.directLinks->find(packageId)) {
        // Only a package with a direct link is counted in the statistics; the default page opens
        // uncounted.
        services.gameData.logStat(QNGameDataAPI::STAT_OPEN_APP_PURCHASE_PAGE, packageId);
        env.console.textDebug("uri:" + link->url);
        services.ctx.openLink(link->url);
    } else {
        env.tellBoth("Unable to determine link URL when trying to open app purchase page for: " +
                     packageId);
        openDefaultStorePage(packageId);
    }
}

// Takes the id by value because it may be extended here. A context without a default link opens
// nothing.
void ContainerCommands::openDefaultStorePage(std::string packageId) {
    const AppContext& context = services.ctx;
    if (context.defaultDirectLink == AppContext::NO_LINK)
        return;
    // An id such as "com.maker.game" still lacks what the packaging puts before it.
    if (packageId.starts_with('c')) {
        const std::string prefix = env.app.settings.get("storePackagePrefix");
        env.console.textDebug("Adding " + prefix);
        // With a prefix "p." the id "com.maker.game" becomes "p.com.maker.game". Only the first
        // letter is tested, so an id that begins otherwise goes out unchanged.
        packageId.insert(0, prefix);
    }
    env.console.textDebug("Trying the default:" + context.defaultDirectLink + packageId);
    context.openLink(context.defaultDirectLink + packageId);
}

void ContainerCommands::customCommand(const Command& command) {
    logFromApi("Custom Command:" + command.arguments.text(0));
    if (command.arguments.text(0) == "show3rdpartyad")
        host.adverts.showAdvertisement("gameEndScreen");
    // Partners receive each custom command, including the one that has just shown an advert.
    services.partners.onCustomCommand(command.arguments.text(0));
}

} // namespace shell
