/*
 * Hands the client package its token and secret and tells it that the game was opened, without
 * returning a result to the caller.
 */
#pragma once

#include "shell/bridges/ClientPackage.h"

namespace shell {

/// The client package of the PlayHaven service.
class PlayHaven : public ClientPackage {
public:
    static constexpr std::string_view EXTENSION_ID = "client.playhaven";
    static constexpr std::string_view CONTEXT_TYPE = "PlayHaven";

    explicit PlayHaven(const runtime::Extensions& extensions)
        : ClientPackage(extensions, EXTENSION_ID, CONTEXT_TYPE) {}

    // The secret may be missing, but its place is still filled, so the package gets two arguments
    // either way.
    void create(std::string_view token, const std::optional<std::string>& secret) const {
        call("create", {token, textOrNull(secret)});
    }
    void reportGameOpened() const { call("reportGameOpened"); }
};

} // namespace shell
