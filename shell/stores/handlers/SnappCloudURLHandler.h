#pragma once

#include "shell/stores/handlers/URLHandlerBase.h"

namespace shell {

/// "appplace://..." goes to Android as a view intent. It counts no link.
class SnappCloudURLHandler final : public URLHandlerBase {
public:
    using URLHandlerBase::URLHandlerBase;

    void handleURL(const SimpleURL& url) override {
        if (url.protocol == "appplace") {
            outlets.androidOS.launchViewIntent(url.toString());
            outlets.console.textDebug(url.toString());
        } else {
            open(url);
        }
    }
};

} // namespace shell
