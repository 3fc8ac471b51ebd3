#pragma once

#include "runtime/base/Handle.h"
#include "runtime/base/Object.h"
#include "runtime/base/Text.h"

#include <span>

namespace runtime {
class Scope;
} // namespace runtime

namespace game {

class Utility;

/// The bus that runs the action texts of buttons, timers and scripts, such as
/// "setVar,level,{next};showMenu,root". Pieces are separated by ";", then have their references
/// filled in, then are split at "," into a name and its arguments. Nothing is quoted or trimmed.
class ActionManager {
public:
    using Arguments = std::span<const std::string>;
    using Handler = std::function<void(Arguments)>;

    /// The handlers of this name are given, as their one argument, each piece whose name nobody
    /// ever registered.
    static constexpr std::string_view DEFAULT = "DEFAULT";

    ActionManager(runtime::Scope& scope, const Utility& utility);
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    /// Adds a handler after those that the name has. Cancelling the handle unregisters it; the
    /// name stays known and no longer reaches `DEFAULT`.
    runtime::Handle registerAction(std::string_view name, runtime::Arity arity, Handler handler);
    /// For an action that takes no arguments.
    runtime::Handle registerAction(std::string_view name, std::function<void()> handler);

    /// Runs the text to its end before it returns. Throws, leaving the rest undone, if a handler
    /// does, if one does not take that many arguments, or if actions are nested too deeply.
    void doAction(std::string_view text);

private:
    class Registration;
    using Handlers = std::vector<std::shared_ptr<Registration>>;

    void runPiece(const std::string& piece);
    void runHandlers(std::string_view name, const Handlers& handlers, Arguments arguments) const;

    runtime::Scope& scope;
    const Utility& utility;
    runtime::TextMap<Handlers> registry;
    int depth = 0;
};

} // namespace game
