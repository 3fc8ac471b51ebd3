/*
 * Sends numbered statistics and e-mail subscriptions to a web service. Each request starts from
 * the fields of identity(), which throws until init has run, then appends its own parameters and
 * goes through the shared JsonService. Loading a combo game swaps the current game id and notes
 * the time; unloading restores the main id and reports how long the game was played.
 */
#include "shell/apis/QNGameDataAPI.h"

#include "runtime/base/Error.h"

#include <utility>

namespace shell {

using namespace runtime;

QNGameDataAPI::QNGameDataAPI(Scope& scope, Http& http, std::string base)
    : scope(scope), service(scope, http, std::move(base), JsonService::ErrorRule::ErrorPresent) {}

void QNGameDataAPI::init(std::string gameId, std::string deviceId, std::string context,
                         bool comboGame) {
    this->gameId = mainGameId = std::move(gameId);
    this->deviceId = std::move(deviceId);
    this->context = std::move(context);
    this->comboGame = comboGame;
    initialized = true;
}

Query QNGameDataAPI::identity() const {
    if (!initialized)
        throw Error("GameData API not initialized");
    return {{"game_id", gameId}, {"device", deviceId}, {"context", context}};
}

void QNGameDataAPI::logStat(int stat, std::string_view data, JsonService::OnReply onSuccess,
                            JsonService::OnReply onError) const {
    Query parameters = identity();
    parameters.emplace_back("stat", std::to_string(stat));
    if (!data.empty())
        parameters.emplace_back("data", data);
    service.request("logStat", parameters, std::move(onSuccess), std::move(onError));
}

void QNGameDataAPI::subscribe(std::string_view email, std::string_view name,
                              JsonService::OnReply onSuccess, JsonService::OnReply onError) const {
    Query parameters = identity();
    parameters.emplace_back("email", email);
    if (!name.empty())
        parameters.emplace_back("name", name);
    service.request("subscribe", parameters, std::move(onSuccess), std::move(onError));
}

void QNGameDataAPI::comboGameLoaded(std::string id) {
    if (!comboGame)
        return;
    // Logged before the id changes, so the load is counted for the game current until now, and the
    // new id travels only as data.
    logStat(STAT_COMBOGAME_LOAD, id);
    gameId = std::move(id);
    comboGameStarted = scope.now();
}

void QNGameDataAPI::unloadComboGame() {
    if (!comboGameStarted)
        return;
    // Taking the start time also empties it, so a second unload returns at the check above and
    // reports nothing.
    const Milliseconds played = scope.now() - *std::exchange(comboGameStarted, std::nullopt);
    const std::string playedId = std::exchange(gameId, mainGameId);
    // The main id is already back in place, so the report is sent under it and the played game is
    // named only in the data.
    logStat(STAT_COMBOGAME_UNLOAD, fmt::format("{},{}", playedId, played / 1000));
}

} // namespace shell
