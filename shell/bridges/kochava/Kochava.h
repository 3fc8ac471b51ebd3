#pragma once

#include "shell/bridges/ClientPackage.h"

namespace shell {

/// The client package of the Kochava event-tracking service.
class Kochava : public ClientPackage {
public:
    static constexpr std::string_view EXTENSION_ID = "client.kochava";
    static constexpr std::string_view CONTEXT_TYPE = "Kochava";

    explicit Kochava(const runtime::Extensions& extensions)
        : ClientPackage(extensions, EXTENSION_ID, CONTEXT_TYPE) {}

    void create(std::string_view appId) const { call("create", {appId}); }
};

} // namespace shell
