/*
 * Counts each link first, then sends it one of two ways: the package behind "nabidetails" goes to
 * the Nabi store without its protocol, everything else goes whole to the system.
 */
#pragma once

#include "shell/stores/handlers/URLHandlerBase.h"

namespace shell {

/// "nabidetails://<package>" opens that app in the Nabi store.
class NabiURLHandler final : public URLHandlerBase {
public:
    using URLHandlerBase::URLHandlerBase;

    void handleURL(const SimpleURL& url) override {
        count(url);
        if (url.protocol == "nabidetails") {
            outlets.console.textDebug("opening package:" + url.rest);
            outlets.wrapperTools.launchNabiStore(url.rest);
        } else {
            open(url);
        }
    }
};

} // namespace shell
