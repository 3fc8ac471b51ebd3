#pragma once

#include "shell/bridges/NativeBridge.h"

namespace shell {

/// The client package of the AdBuddiz network.
class AdBuddiz : public NativeBridge {
public:
    static constexpr std::string_view EXTENSION_ID = "client.adbuddiz";
    static constexpr std::string_view CONTEXT_TYPE = "AdBuddiz";

    /// Its one report, which comes with the cause.
    static constexpr std::string_view LOAD_FAILED = "loadFailed";
    using NativeBridge::onReport;

    explicit AdBuddiz(const runtime::Extensions& extensions)
        : NativeBridge(extensions, EXTENSION_ID, CONTEXT_TYPE) {}

    void cacheAds() const { call("cacheAds"); }
    void showAd(std::string_view placement) const { call("showAd", {placement}); }
};

} // namespace shell
