#pragma once

#include "shell/bridges/gramble/Gramble.h"
#include "shell/core/Environment.h"
#include "shell/qngamewrapper/gameservices/NullGameService.h"

namespace shell {

/// Scores on Gramble, to which the GrambleOverlay has signed the game in. It can show none.
class GrambleService final : public NullGameService {
public:
    explicit GrambleService(Environment& env) : console(env.console), gramble(env.app.extensions) {}

    std::string getName() const override { return "gramble"; }
    void displayScoreboard(const std::string& leaderboard) override;
    void submitScore(const std::string& leaderboard, double score, const std::string&) override;

private:
    DebugConsole& console;
    Gramble gramble;
};

} // namespace shell
