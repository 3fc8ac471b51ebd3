#pragma once

#include "runtime/native/System.h"

namespace runtime {

/// See `System::networkInterfaces`.
std::vector<NetworkInterface> listNetworkInterfaces();

} // namespace runtime
