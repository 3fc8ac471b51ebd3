#pragma once

#include "shell/stores/handlers/URLHandlerBase.h"

namespace shell {

/// "nookdetails://<product id>" opens that product in the Nook's shop.
class NookURLHandler final : public URLHandlerBase {
public:
    using URLHandlerBase::URLHandlerBase;

    void handleURL(const SimpleURL& url) override {
        count(url);
        if (url.protocol == "nookdetails")
            outlets.nook.openShopDetails(url.rest);
        else
            open(url);
    }
};

} // namespace shell
