#pragma once

#include "runtime/base/Signal.h"
#include "runtime/base/Value.h"

namespace runtime {

/// News from the native side.
struct StatusEvent {
    std::string code;  ///< What happened.
    std::string level; ///< Whatever the extension has to add.
};

/// The native side of one extension, which a port supplies.
class NativeExtension {
public:
    virtual ~NativeExtension() = default;

    /// Throws if there is no such function or if it fails.
    virtual Value call(std::string_view function, const List& arguments) = 0;

    /// To be emitted on the app's thread.
    Signal<const StatusEvent&> status;
};

} // namespace runtime
