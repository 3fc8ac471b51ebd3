#pragma once

#include "shell/bridges/gogamingo/Gogamingo.h"
#include "shell/core/Environment.h"
#include "shell/qngamewrapper/gameservices/NullGameService.h"

namespace shell {

/// Prize play on Gogamingo: a score is checked in for the level that its leaderboard's name gives,
/// as in "level12", and the scoreboard is the page on which the player claims it.
class GogamingoService final : public NullGameService {
public:
    GogamingoService(Environment& env, std::string gameId)
        : gameId(std::move(gameId)), stage(env.stage), gogamingo(env.scope, env.app) {}

    void initialize() override { gogamingo.createSession(gameId); }
    std::string getName() const override { return "gogamingo"; }
    void displayScoreboard(const std::string&) override { gogamingo.openClaimScoreView(stage); }
    void hideScoreboard() override { gogamingo.removeClaimScoreView(); }
    void submitScore(const std::string& leaderboard, double score, const std::string&) override;

private:
    std::string gameId;
    runtime::Stage& stage;
    Gogamingo gogamingo;
};

} // namespace shell
