/*
 * Translates the game's own leaderboard names into Heyzap level ids and passes display and score
 * requests on to the client. Both requests go through levelIdOf first, and a name without a
 * mapping ends there with a console line.
 */
#include "shell/qngamewrapper/gameservices/HeyZapService.h"

namespace shell {

using namespace runtime;

void HeyZapService::displayScoreboard(const std::string& leaderboard) {
    env.console.textDebug("Showing Leaderboard:" + leaderboard);
    if (const auto level = levelIdOf(leaderboard)) {
        env.console.textDebug(*level);
        client.showLeaderboard(*level);
    }
}

void HeyZapService::submitScore(const std::string& leaderboard, double score, const std::string&) {
    env.console.textDebug("Heyzap Submitting score of:" + toText(score) +
                          " for leaderboard:" + leaderboard);
    if (const auto level = levelIdOf(leaderboard)) {
        env.console.textDebug("With heyzap if of:" + *level); // The line keeps its spelling.
        // The score goes out twice: converted by toInt as the value, and as text made from the
        // double itself in the label.
        client.submitScore(toInt(score), "Points " + toText(score), *level);
    }
}

std::optional<std::string> HeyZapService::levelIdOf(const std::string& leaderboard) const {
    std::optional<std::string> level = env.settings.getSubSetting("zap", leaderboard);
    if (!level)
        env.console.textDebug("Could not find heyzap mapped name");
    return level;
}

} // namespace shell
