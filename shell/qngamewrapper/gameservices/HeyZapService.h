#pragma once

#include "shell/bridges/heyzap/Heyzap.h"
#include "shell/core/Environment.h"
#include "shell/qngamewrapper/gameservices/NullGameService.h"

namespace shell {

/// Leaderboards on Heyzap, whose client the advert provider has started. The sub-settings of "zap"
/// give Heyzap's level id for each of the game's leaderboard names.
class HeyZapService final : public NullGameService {
public:
    explicit HeyZapService(Environment& env) : env(env), client(env.app.extensions) {}

    std::string getName() const override { return "heyzap"; }
    void displayScoreboard(const std::string& leaderboard) override;
    void submitScore(const std::string& leaderboard, double score, const std::string&) override;

private:
    /// Tells the console if there is none.
    std::optional<std::string> levelIdOf(const std::string& leaderboard) const;

    Environment& env;
    Heyzap client;
};

} // namespace shell
