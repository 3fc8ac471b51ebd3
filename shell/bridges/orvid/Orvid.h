#pragma once

#include "shell/bridges/wrappertools/WrapperTools.h"

namespace shell {

/// Reads the device identifier that adverts, notifications and the game are given.
class Orvid : public NativeBridge {
public:
    explicit Orvid(const runtime::Extensions& extensions)
        : NativeBridge(extensions, WrapperTools::EXTENSION_ID, WrapperTools::CONTEXT_TYPE) {}

    std::optional<std::string> getOrvid() const { return askText("getOrvid", "unknown", ""); }
    std::optional<std::string> getPackageName() const {
        return askText("getPackageName", "unknown", "");
    }
};

} // namespace shell
