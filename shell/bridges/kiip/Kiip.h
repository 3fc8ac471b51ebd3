#pragma once

#include "shell/bridges/ClientPackage.h"

namespace shell {

/// The client package of the Kiip service, which rewards moments of play.
class Kiip : public ClientPackage {
public:
    static constexpr std::string_view EXTENSION_ID = "client.kiip";
    static constexpr std::string_view CONTEXT_TYPE = "Kiip";

    explicit Kiip(const runtime::Extensions& extensions)
        : ClientPackage(extensions, EXTENSION_ID, CONTEXT_TYPE) {}

    void create(std::string_view key, const std::optional<std::string>& secret) const {
        call("create", {key, textOrNull(secret)});
    }
    void saveMoment(std::string_view name) const { call("saveMoment", {name}); }
};

} // namespace shell
