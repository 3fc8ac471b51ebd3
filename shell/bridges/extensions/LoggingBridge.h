#pragma once

#include "shell/bridges/NativeBridge.h"

#include <deque>

namespace shell {

/// A bridge with a log of its own, which is switched on and off together with the native side's.
class LoggingBridge : public NativeBridge {
public:
    void setLoggingEnabled(bool on);

    /// One entry: the pieces, joined by blanks. It is dropped while logging is off.
    void log(std::initializer_list<std::string_view> pieces);
    /// The newest entries, one to a line. Those beyond the limit are forgotten for good.
    std::string getLog(std::size_t limit = 100);

protected:
    using NativeBridge::NativeBridge;

private:
    bool logging = false;
    std::deque<std::string> entries;
};

} // namespace shell
