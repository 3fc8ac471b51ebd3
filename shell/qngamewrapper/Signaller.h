#pragma once

#include "runtime/base/Signal.h"

#include <string_view>

namespace shell {

/// Relays the name of each container command, once the game host has handled it.
class Signaller {
public:
    using Callback = std::function<void(std::string_view name)>;

    /// For as long as the signaller lives.
    void bind(Callback callback) { callbacks.connect(std::move(callback)).detach(); }
    void dispatch(std::string_view name) const { callbacks.emit(name); }

private:
    runtime::Signal<std::string_view> callbacks;
};

} // namespace shell
