/*
 * Forwards subscriptions and statistics to the shell's wrapper as calls by name and discards the
 * results, so an outcome can come back only through the two callbacks.
 */
#pragma once

#include "game/qngameapi/ContainerLink.h"

namespace game {

/// The shell's client of the game-data service. Callbacks are made by `Scope::callback`.
class GamedataAPI {
public:
    explicit GamedataAPI(const ContainerLink& link) : link(link) {}

    void subscribe(std::string_view email, std::string_view name = "",
                   const runtime::Value& onSuccess = nullptr,
                   const runtime::Value& onFailure = nullptr) const {
        link.apiCall("gamedataSubscribeEmail", {email, name, onSuccess, onFailure});
    }
    void logStat(std::int32_t statistic, std::string_view data = "",
                 const runtime::Value& onSuccess = nullptr,
                 const runtime::Value& onFailure = nullptr) const {
        // The arguments go by position; a callback left out still fills its place as null.
        link.apiCall("gamedataLogStat", {statistic, data, onSuccess, onFailure});
    }

private:
    const ContainerLink& link;
};

} // namespace game
