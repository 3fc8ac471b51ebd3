/*
 * Declares the interface through which a game service is reached, with its operations pure, so
 * that a back end must define them all or inherit them, as from NullGameService.
 */
#pragma once

#include <string>

namespace shell {

/// The leaderboards and achievements of one outside service.
class IGameServicesAPI {
public:
    // Virtual, so that a service deleted through this interface runs its own destructor.
    virtual ~IGameServicesAPI() = default;

    virtual void initialize() = 0;
    virtual std::string getName() const = 0;
    virtual void openOverlay() = 0;
    virtual void displayScoreboard(const std::string& leaderboard) = 0;
    virtual void hideScoreboard() = 0;
    virtual void submitScore(const std::string& leaderboard, double score,
                             const std::string& extra) = 0;
    virtual void displayAchievements() = 0;
    virtual void grantAchievement(const std::string& id) = 0;
    virtual bool hasAchievement(const std::string& id) const = 0;
};

} // namespace shell
