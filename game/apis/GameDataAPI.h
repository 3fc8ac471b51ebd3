#pragma once

#include "runtime/base/Value.h"

namespace runtime {
class Http;
class Scope;
} // namespace runtime

namespace game {

/// The game's own client of the game-data service, for the e-mail subscription.
class GameDataAPI {
public:
    using Reply = std::function<void(const runtime::Value&)>;

    /// The base address is the build setting "gameDataBase", the one that the shell's client uses.
    /// With an empty one every request fails, unsent.
    GameDataAPI(runtime::Scope& scope, runtime::Http& http, std::string baseAddress);

    /// The callback is given the service's JSON reply, or an object with an `error` if the request
    /// fails. A reply that is not JSON is dropped.
    void subscribe(std::string_view gameId, std::string_view email, std::string_view name = "",
                   std::string_view context = "", Reply callback = {}) const;

private:
    runtime::Scope& scope;
    runtime::Http& http;
    std::string baseAddress;
};

} // namespace game
