#include "shell/bridges/NativeBridge.h"

namespace shell {

std::optional<std::string> NativeBridge::askText(std::string_view function,
                                                 std::string_view ifMissing,
                                                 std::string_view ifFailed) const {
    const std::optional<runtime::Value> answer = call(function);
    if (!answer)
        return std::string(isPresent() ? ifFailed : ifMissing);
    const std::string* text = answer->asText();
    return text ? std::optional(*text) : std::nullopt;
}

} // namespace shell
