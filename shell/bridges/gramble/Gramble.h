/*
 * Signs the player in to the service and submits scores through the client package, the sign-in by
 * plain `call` and the score by `callOrThrow`.
 */
#pragma once

#include "shell/bridges/NativeBridge.h"

namespace shell {

/// The client package of the Gramble service.
class Gramble : public NativeBridge {
public:
    static constexpr std::string_view EXTENSION_ID = "client.gramble";
    static constexpr std::string_view CONTEXT_TYPE = "Gramble";

    explicit Gramble(const runtime::Extensions& extensions)
        : NativeBridge(extensions, EXTENSION_ID, CONTEXT_TYPE) {}

    // Either text may be missing. Both places in the argument list are filled even so, which keeps
    // the key second when there is no game id.
    void signIn(const std::optional<std::string>& gameId,
                const std::optional<std::string>& key) const {
        call("signIn", {textOrNull(gameId), textOrNull(key)});
    }
    /// Throws if the package fails.
    void submitScore(std::string_view leaderboard, int score) const {
        callOrThrow("submitScore", {leaderboard, score});
    }
};

} // namespace shell
