#pragma once

#include "game/core/ExternalAction.h"
#include "runtime/base/Text.h"

namespace game {

class Engine;
class QNGameAPI;

/// What each external action means to the app shell. A name that it does not know means nothing.
class ShellActions {
public:
    ShellActions(Engine& engine, QNGameAPI& api, std::string gameID);
    ShellActions(const ShellActions&) = delete;
    ShellActions& operator=(const ShellActions&) = delete;

    void perform(const ExternalAction& action) const;

private:
    using Table = runtime::TextMap<std::function<void(const ExternalAction&)>>;

    Table makeTable();
    void reportGameState(const std::string& state);
    void naturalWin();
    void submitLeaderboardScore(const std::string& board);
    void partnerOffer(const ExternalAction& action);
    void checkLevelAds();
    void saveEmail();

    Engine& engine;
    QNGameAPI& api;
    const std::string gameID;
    const Table table;
};

} // namespace game
