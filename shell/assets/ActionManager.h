#pragma once

#include "runtime/base/Diagnostics.h"
#include "runtime/base/Signal.h"
#include "runtime/base/Text.h"

#include <span>

namespace shell {

/// The bus that runs the action texts of a house ad's buttons, such as "openApp,<link>;closeAd".
/// Pieces are separated by ";" and split at "," into a name and its arguments. Unlike a game's bus
/// it fills nothing in, and a faulty piece does not stop those after it.
class ActionManager {
public:
    using Arguments = std::span<const std::string>;
    using Handler = std::function<void(Arguments)>;

    /// The handlers of this name are given, as their one argument, each piece that has no others.
    static constexpr std::string_view DEFAULT = "DEFAULT";

    explicit ActionManager(runtime::Diagnostics& diagnostics) : diagnostics(diagnostics) {}

    /// Adds a handler after those that the name has. It serves only the pieces with that many
    /// arguments. Cancelling the handle unregisters it.
    runtime::Handle registerAction(std::string_view name, std::size_t argumentCount,
                                   Handler handler);
    void clear() { registry.clear(); }

    void doAction(std::string_view text);

private:
    /// False if the name has no handlers.
    bool dispatch(std::string_view name, Arguments arguments) const;

    runtime::Diagnostics& diagnostics;
    runtime::TextMap<runtime::Signal<Arguments>> registry;
};

} // namespace shell
