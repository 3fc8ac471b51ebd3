#pragma once

#include "shell/apis/JsonService.h"

#include <optional>

namespace shell {

/// The client of the maker's game-data service: numbered statistics and e-mail subscriptions.
/// In an app of several games it also tells which game was played, and for how long.
class QNGameDataAPI {
public:
    static constexpr int STAT_APP_STARTED = 1;
    static constexpr int STAT_APP_ERROR = 2;
    static constexpr int STAT_MOREGAMES_OPEN = 3;
    static constexpr int STAT_MOREGAMES_FOLLOW_LINK = 4;
    static constexpr int STAT_ADVERT_FOLLOW = 5;
    static constexpr int STAT_HANDLE_URL = 6;
    static constexpr int STAT_OPEN_APP_PURCHASE_PAGE = 7;
    static constexpr int STAT_GAME_PLAY = 8;
    static constexpr int STAT_ADVERT_VIEW = 9;
    static constexpr int STAT_COMBOGAME_LOAD = 31;
    static constexpr int STAT_COMBOGAME_UNLOAD = 32;
    static constexpr int STAT_DEVICE_ID = 36;

    QNGameDataAPI(runtime::Scope& scope, runtime::Http& http, std::string base);

    void init(std::string gameId, std::string deviceId, std::string context,
              bool comboGame = false);

    // Before `init` these two throw an Error.
    void logStat(int stat, std::string_view data = {}, JsonService::OnReply onSuccess = {},
                 JsonService::OnReply onError = {}) const;
    void subscribe(std::string_view email, std::string_view name = {},
                   JsonService::OnReply onSuccess = {}, JsonService::OnReply onError = {}) const;

    /// From now until the unload, statistics carry this game's id. Only in an app of several games.
    void comboGameLoaded(std::string id);
    void unloadComboGame();

private:
    runtime::Query identity() const;

    runtime::Scope& scope;
    JsonService service;
    bool initialized = false;
    bool comboGame = false;
    std::string mainGameId;
    std::string gameId;
    std::string deviceId;
    std::string context;
    std::optional<runtime::Milliseconds> comboGameStarted; ///< While such a game is loaded.
};

} // namespace shell
