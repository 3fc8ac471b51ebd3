/*
 * Forwards an advert request to a partner's native extension and drops the answer, while the base
 * class supplies the log.
 */
#pragma once

#include "shell/bridges/extensions/LoggingBridge.h"

namespace shell {

/// The bridge to the partner Appebee's own extension.
class AppebeeExtension : public LoggingBridge {
public:
    static constexpr std::string_view EXTENSION_ID = "com.ostrel.extensions.appebee";
    static constexpr std::string_view CONTEXT_TYPE = "AppebeeExtension";

    explicit AppebeeExtension(const runtime::Extensions& extensions)
        : LoggingBridge(extensions, EXTENSION_ID, CONTEXT_TYPE) {}

    // A failed call leaves no entry in that log.
    void showAd(std::string_view placement, std::int32_t number) const {
        call("showAd", {placement, number});
    }
};

} // namespace shell
