#pragma once

#include "shell/bridges/NativeBridge.h"

namespace shell {

/// The client package of a Nook device, which can open its shop.
class NookDevice : public NativeBridge {
public:
    static constexpr std::string_view EXTENSION_ID = "client.nook";
    static constexpr std::string_view CONTEXT_TYPE = "NookDevice";

    explicit NookDevice(const runtime::Extensions& extensions)
        : NativeBridge(extensions, EXTENSION_ID, CONTEXT_TYPE) {}

    void openShopDetails(std::string_view productId) const { call("openShopDetails", {productId}); }
};

} // namespace shell
