/*
 * Opens and closes an analytics session through the client package; no state is kept here, so
 * pairing each start with an end is up to the caller.
 */
#pragma once

#include "shell/bridges/NativeBridge.h"

namespace shell {

/// The client package of the Flurry analytics service.
class Flurry : public NativeBridge {
public:
    static constexpr std::string_view EXTENSION_ID = "client.flurry";
    static constexpr std::string_view CONTEXT_TYPE = "Flurry";

    explicit Flurry(const runtime::Extensions& extensions)
        : NativeBridge(extensions, EXTENSION_ID, CONTEXT_TYPE) {}

    void startSession(std::string_view key) const { call("startSession", {key}); }
    void endSession() const { call("endSession"); }
};

} // namespace shell
