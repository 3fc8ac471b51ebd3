/*
 * Sends scores to Gramble and logs each one; a request for the scoreboard only writes a log line.
 */
#include "shell/qngamewrapper/gameservices/GrambleService.h"

namespace shell {

using namespace runtime;

void GrambleService::displayScoreboard(const std::string& leaderboard) {
    console.textDebug("Showing Gramble Leaderboard:" + leaderboard);
}

void GrambleService::submitScore(const std::string& leaderboard, double score, const std::string&) {
    console.textDebug("Gramble Submitting score of:" + toText(score) +
                      " for leaderboard:" + leaderboard);
    // The log line above has the score as given, while the client gets it as a whole number.
    gramble.submitScore(leaderboard, toInt(score));
}

} // namespace shell
