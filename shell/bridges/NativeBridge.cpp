/*
 * Turns the answers and status events of a native context into plain texts for the derived
 * bridges.
 */
#include "shell/bridges/NativeBridge.h"

namespace shell {

std::optional<std::string> NativeBridge::askText(std::string_view function,
                                                 std::string_view ifMissing,
                                                 std::string_view ifFailed) const {
    const std::optional<runtime::Value> answer = call(function);
    // With no answer, the presence of the context tells a missing extension from a failed call. An
    // answer that is not a text gets neither substitute, but nothing.
    if (!answer)
        return std::string(isPresent() ? ifFailed : ifMissing);
    const std::string* text = answer->asText();
    return text ? std::optional(*text) : std::nullopt;
}

runtime::Handle NativeBridge::onReport(runtime::Scope& scope, std::string_view code,
                                       std::function<void(const std::string&)> listener) const {
    // The code is copied into a string because the listener outlives this call, and the view's
    // text may not.
    return context.listen(scope, [code = std::string(code), listener = std::move(listener)](
                                     const runtime::StatusEvent& event) {
        if (event.code == code)
            listener(event.level);
    });
}

} // namespace shell
