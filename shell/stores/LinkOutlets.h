#pragma once

#include "runtime/native/System.h"
#include "shell/apis/QNGameDataAPI.h"
#include "shell/bridges/android/AndroidOS.h"
#include "shell/bridges/nook/NookDevice.h"
#include "shell/bridges/wrappertools/WrapperTools.h"
#include "shell/core/DebugConsole.h"

namespace shell {

/// The places to which a link handler can send a link, and those that it tells of it.
struct LinkOutlets {
    runtime::System& system;
    const NookDevice& nook;
    const WrapperTools& wrapperTools;
    const AndroidOS& androidOS;
    const QNGameDataAPI& gameData;
    DebugConsole& console;
};

} // namespace shell
