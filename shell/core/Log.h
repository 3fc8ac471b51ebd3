#pragma once

#include "runtime/base/Diagnostics.h"
#include "runtime/base/Signal.h"

namespace shell {

/// The account of the hosted game's doings that the desktop test console shows to the game's
/// developer. Every line is also a trace line.
class Log {
public:
    /// Any level but `INFO` marks an error line.
    static constexpr int INFO = 0;
    static constexpr int ERROR = 2;

    explicit Log(runtime::Diagnostics& diagnostics) : diagnostics(diagnostics) {}

    void operator()(std::string_view text, int level = INFO) const {
        diagnostics.trace("[log] {}", text);
        written.emit(text, level);
    }

    runtime::Signal<std::string_view, int> written;

private:
    runtime::Diagnostics& diagnostics;
};

} // namespace shell
