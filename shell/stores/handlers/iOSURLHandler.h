#pragma once

#include "shell/stores/handlers/URLHandlerBase.h"

namespace shell {

/// "something://..." is dropped. It counts no link.
class iOSURLHandler final : public URLHandlerBase { // NOLINT(readability-identifier-naming)
public:
    using URLHandlerBase::URLHandlerBase;

    void handleURL(const SimpleURL& url) override {
        if (url.protocol != "something")
            open(url);
    }
};

} // namespace shell
