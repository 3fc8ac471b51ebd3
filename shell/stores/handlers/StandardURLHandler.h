#pragma once

#include "shell/stores/handlers/URLHandlerBase.h"

namespace shell {

/// Counts and opens every link.
class StandardURLHandler final : public URLHandlerBase {
public:
    using URLHandlerBase::URLHandlerBase;

    void handleURL(const SimpleURL& url) override {
        count(url);
        open(url);
    }
};

} // namespace shell
