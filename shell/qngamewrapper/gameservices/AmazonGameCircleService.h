#pragma once

#include "shell/bridges/gamecircle/GameCircle.h"
#include "shell/core/Environment.h"
#include "shell/qngamewrapper/gameservices/NullGameService.h"

namespace shell {

/// Leaderboards and achievements on Amazon GameCircle, under the game's own names for them.
/// No operation waits for the service to be ready.
class AmazonGameCircleService final : public NullGameService {
public:
    explicit AmazonGameCircleService(Environment& env) : env(env), client(env.app.extensions) {}

    // The features that `initialize` asks for.
    bool hasAchievements = true;
    bool hasLeaderboards = true;
    bool hasWhispersync = false;

    void initialize() override;
    std::string getName() const override { return "amazongamecircle"; }
    void displayScoreboard(const std::string& leaderboard) override;
    void submitScore(const std::string& leaderboard, double score, const std::string&) override;
    void displayAchievements() override;
    void grantAchievement(const std::string& id) override;

private:
    Environment& env;
    GameCircle client;
    runtime::Handle ready;
    runtime::Handle notReady;
};

} // namespace shell
