#pragma once

#include "shell/core/SimpleURL.h"

namespace shell {

/// Opens links in the way that one store needs. A link that cannot be opened is not reported.
class IURLHandler {
public:
    virtual ~IURLHandler() = default;

    virtual void handleURL(const SimpleURL& url) = 0;
};

} // namespace shell
