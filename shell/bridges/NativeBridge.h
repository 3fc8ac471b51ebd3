#pragma once

#include "runtime/native/Extensions.h"

namespace shell {

/// The base of every typed front over a native extension or an outside service's client package.
/// Each of those is optional, and none may stop the shell: a call to one that is missing, or a call
/// that fails, simply has no answer.
class NativeBridge {
public:
    bool isPresent() const { return static_cast<bool>(context); }

protected:
    NativeBridge(const runtime::Extensions& extensions, std::string_view id,
                 std::string_view contextType)
        : context(extensions.createContext(id, contextType)) {}
    ~NativeBridge() = default;

    std::optional<runtime::Value> call(std::string_view function,
                                       const runtime::List& arguments = {}) const {
        return context.tryCall(function, arguments);
    }

    /// For the few calls of a game's whose failure the game is to hear of. A missing package is no
    /// failure.
    void callOrThrow(std::string_view function, const runtime::List& arguments = {}) const {
        if (isPresent())
            context.call(function, arguments);
    }

    static runtime::Value textOrNull(const std::optional<std::string>& text) {
        return text ? runtime::Value(*text) : nullptr;
    }

    /// A text that reads as a number is none.
    static bool isNumber(const runtime::Value& answer) {
        using enum runtime::Value::Kind;
        return answer.kind() == Number || answer.kind() == Integer;
    }

    /// No answer is false.
    bool askFlag(std::string_view function, const runtime::List& arguments = {}) const {
        return call(function, arguments).value_or(false).toFlag();
    }
    /// The answer if it is a text, and nothing if it is of another kind.
    std::optional<std::string> askText(std::string_view function, std::string_view ifMissing,
                                       std::string_view ifFailed) const;

    /// Hears each status event with that code, and is given the text that comes with it.
    runtime::Handle onReport(runtime::Scope& scope, std::string_view code,
                             std::function<void(const std::string& detail)> listener) const;

    runtime::ExtensionContext context;
};

} // namespace shell
