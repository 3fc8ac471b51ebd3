#pragma once

#include "shell/qngamewrapper/gameservices/IGameServicesAPI.h"

namespace shell {

/// The back end of a build without a game service. The others derive from it for the operations
/// that their service lacks.
class NullGameService : public IGameServicesAPI {
public:
    void initialize() override {}
    std::string getName() const override { return "Dummy Service"; }
    void openOverlay() override {}
    void displayScoreboard(const std::string&) override {}
    void hideScoreboard() override {}
    void submitScore(const std::string&, double, const std::string&) override {}
    void displayAchievements() override {}
    void grantAchievement(const std::string&) override {}
    bool hasAchievement(const std::string&) const override { return false; }
};

} // namespace shell
