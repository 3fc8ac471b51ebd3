#pragma once

#include "runtime/loop/Scope.h"
#include "runtime/native/NativeExtension.h"

#include <optional>

namespace runtime {

/// The app's line to a native extension, which may be missing. It is cheap to copy.
class ExtensionContext {
public:
    ExtensionContext() = default;
    explicit ExtensionContext(std::shared_ptr<NativeExtension> native)
        : native(std::move(native)) {}

    /// Whether the extension is present.
    explicit operator bool() const { return native != nullptr; }

    /// Throws if the extension is missing or the call fails.
    Value call(std::string_view function, const List& arguments = {}) const;
    /// Gives nothing instead.
    std::optional<Value> tryCall(std::string_view function, const List& arguments = {}) const;

    /// A missing extension has nothing to tell.
    Handle listen(Scope& scope, std::function<void(const StatusEvent&)> listener) const;

private:
    std::shared_ptr<NativeExtension> native;
};

} // namespace runtime
