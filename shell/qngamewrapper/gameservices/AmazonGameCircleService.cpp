/*
 * Forwards leaderboard and achievement calls to the GameCircle client under the names the game
 * passes. Setting up turns the three feature flags into a list, hands it to the client and
 * subscribes to its two readiness reports, which are logged and change nothing else.
 */
#include "shell/qngamewrapper/gameservices/AmazonGameCircleService.h"

namespace shell {

using namespace runtime;

void AmazonGameCircleService::initialize() {
    // The flags are read only here, so they must be set before this call.
    List features;
    if (hasAchievements)
        features.emplace_back(GameCircle::ACHIEVEMENTS);
    if (hasLeaderboards)
        features.emplace_back(GameCircle::LEADERBOARDS);
    if (hasWhispersync)
        features.emplace_back(GameCircle::WHISPERSYNC);
    client.create(features);

    ready = client.onReport(env.scope, GameCircle::SERVICE_READY, [this](const auto&) {
        env.console.textDebug("Gamecircle is ready to be used.");
    });
    notReady = client.onReport(env.scope, GameCircle::SERVICE_NOT_READY, [this](const auto&) {
        env.console.textDebug("Gamecircle NOT READY");
    });
}

void AmazonGameCircleService::displayScoreboard(const std::string& leaderboard) {
    env.console.textDebug("Showing Leaderboard:" + leaderboard);
    client.showLeaderboard(leaderboard);
}

void AmazonGameCircleService::submitScore(const std::string& leaderboard, double score,
                                          const std::string&) {
    // The score goes out as a whole number.
    client.submitScore(leaderboard, toInt(score));
}

void AmazonGameCircleService::displayAchievements() {
    client.showAchievements();
}

void AmazonGameCircleService::grantAchievement(const std::string& id) {
    // There is no partial progress here: a grant is sent as 100 at once.
    client.submitProgress(id, 100);
}

} // namespace shell
