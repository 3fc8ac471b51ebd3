/*
 * Forwards calls and status listeners to a shared native extension, and settles what happens when
 * there is none: call throws, tryCall gives nothing and listen returns an empty handle.
 */
#include "runtime/native/ExtensionContext.h"

#include "runtime/base/Error.h"

namespace runtime {

Value ExtensionContext::call(std::string_view function, const List& arguments) const {
    if (!native)
        throw Error(fmt::format("the extension that has \"{}\" is missing", function),
                    Error::NoSuchMember);
    return native->call(function, arguments);
}

std::optional<Value> ExtensionContext::tryCall(std::string_view function,
                                               const List& arguments) const {
    if (!native)
        return std::nullopt;
    try {
        return native->call(function, arguments);
    } catch (const std::exception&) {
        // A missing extension and a failed call look the same to the caller, and the reason is
        // lost.
        return std::nullopt;
    }
}

Handle ExtensionContext::listen(Scope& scope,
                                std::function<void(const StatusEvent&)> listener) const {
    return native ? scope.listen(native->status, std::move(listener)) : Handle();
}

} // namespace runtime
