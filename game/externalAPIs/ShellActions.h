#pragma once

#include "game/core/ExternalAction.h"
#include "runtime/base/Text.h"

namespace game {

class Engine;
class QNGameAPI;

/// What each external action means to the app shell. A name that it does not know means nothing.
class ShellActions {
public:
    static constexpr std::string_view DEFAULT_BOARD = "na";

    ShellActions(Engine& engine, QNGameAPI& api, std::string gameID);
    ShellActions(const ShellActions&) = delete;
    ShellActions& operator=(const ShellActions&) = delete;

    void perform(const ExternalAction& action) const;
    void submitScore(double score, std::string_view board = DEFAULT_BOARD) const;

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
