#pragma once

#include "game/core/ExternalAction.h"

#include <optional>

namespace game {

/// A host plug-in: the engine's way to whatever it runs in. A plug-in that gives no answer leaves
/// the question to the next one.
class ExternalAPIBase {
public:
    virtual ~ExternalAPIBase() = default;

    virtual void doAction(const ExternalAction& /*action*/) {}

    virtual std::optional<double> random() { return std::nullopt; }
    /// Where a file of the game really lies.
    virtual std::optional<std::string> resolveUpdatePath(std::string_view /*path*/) {
        return std::nullopt;
    }
    virtual std::optional<std::string> translateText(std::string_view /*text*/) {
        return std::nullopt;
    }
};

} // namespace game
