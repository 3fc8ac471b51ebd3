/*
 * Forwards plays and metrics to a native extension context, which `startSession` creates and the
 * other calls then use.
 */
#include "game/core/StatsManager.h"

#include "game/core/Engine.h"
#include "runtime/modules/Services.h"

namespace game {

void StatsManager::registerActions() {
    // With one argument the group falls to the default declared with `customMetric`, and `in[1]`
    // is not touched.
    const auto record = [this](ActionManager::Arguments in) {
        if (in.size() == 1)
            customMetric(in[0]);
        else
            customMetric(in[0], in[1]);
    };
    engine.actions.registerAction("recordStat", {1, 2}, record).detach();
}

void StatsManager::startSession(std::string_view address) {
    const runtime::Xml account = engine.data.getConfig("swfTracking");
    // The account has two forms, and the names must not be mixed: `gameid` goes with `guid`,
    // `gameNumber` with `id`. An empty `gameid` counts as absent.
    const bool hasGameId = !account.attribute("gameid").empty();
    client = engine.services.extensions.createContext(EXTENSION_ID, "");
    client.tryCall("view", {account.number(hasGameId ? "gameid" : "gameNumber"),
                            account.attribute(hasGameId ? "guid" : "id"),
                            account.attribute("apiKey"), address});
}

void StatsManager::startGame() {
    client.tryCall("play");
}

void StatsManager::customMetric(std::string_view name, std::string_view group) {
    client.tryCall("customMetric", {name, group});
}

} // namespace game
