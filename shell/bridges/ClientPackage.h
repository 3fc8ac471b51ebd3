#pragma once

#include "shell/bridges/NativeBridge.h"

namespace shell {

/// The base of an outside service's client package that may be present on a device and still be
/// unable to run there. Ask before using it.
class ClientPackage : public NativeBridge {
public:
    bool isSupported() const { return askFlag("isSupported"); }

protected:
    using NativeBridge::NativeBridge;
};

} // namespace shell
