#pragma once

#include "runtime/base/Object.h"

#include <optional>

namespace shell {

/// The game host's handle on the protocol class of a loaded game. What the game throws passes
/// through. The game may quit during any call, so call a copy.
class ApiProxy {
public:
    /// Whether the class has the entries without which no game can be hosted.
    static bool accepts(const runtime::Object& apiClass);

    explicit ApiProxy(std::shared_ptr<runtime::Object> apiClass) : apiClass(std::move(apiClass)) {}

    /// Hands the game the function through which it sends its commands. A game that is ready
    /// completes the handshake, and sends the first of them, before this returns.
    void shakeHands(const runtime::Callback& onCommand) const;
    void notifyGame(std::string_view name) const;
    void dispose() const;

    /// Nothing if the class has no such field.
    std::optional<bool> gameHandlesBackButton() const;

    std::shared_ptr<runtime::Object> apiClass;
};

} // namespace shell
