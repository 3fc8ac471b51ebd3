#pragma once

#include "shell/bridges/ClientPackage.h"

namespace shell {

/// The client package of the AdMob banner network. The shell starts it and asks for no banner.
class AdMob : public ClientPackage {
public:
    static constexpr std::string_view EXTENSION_ID = "client.admob";
    static constexpr std::string_view CONTEXT_TYPE = "AdMob";

    /// Its one report.
    static constexpr std::string_view FAILED_TO_RECEIVE = "failedToReceiveAd";
    using NativeBridge::onReport;

    explicit AdMob(const runtime::Extensions& extensions)
        : ClientPackage(extensions, EXTENSION_ID, CONTEXT_TYPE) {}

    void initialize(std::string_view publisherId) const { call("initialize", {publisherId}); }
};

} // namespace shell
