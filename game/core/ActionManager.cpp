/*
 * Runs action texts piece by piece through handlers registered by name. Each piece is looked up in
 * the registry, and its handlers run in the order of their registration; a name that was never
 * registered goes to the `DEFAULT` handlers instead. Handlers may call back into doAction, which
 * is why depth is counted and the loops tolerate a registry that changes under them.
 */
#include "game/core/ActionManager.h"

#include "game/core/ActionNesting.h"
#include "game/core/Utility.h"
#include "runtime/loop/Scope.h"

namespace game {

class ActionManager::Registration : public runtime::Subscription {
public:
    Registration(Handlers& siblings, runtime::Arity arity, Handler handler)
        : siblings(siblings), arity(arity), handler(std::move(handler)) {}

    void run(std::string_view name, Arguments arguments) const {
        // Checked before the handler runs, so a handler may index its arguments up to the arity
        // that it declared.
        arity.check(name, arguments.size());
        handler(arguments);
    }

private:
    void onCancel() override {
        std::erase_if(siblings, [this](const auto& each) { return each.get() == this; });
    }

    // Refers to the list inside the registry, so a name's entry must never be erased while
    // registrations exist; cancelling removes only the element.
    Handlers& siblings;
    runtime::Arity arity;
    Handler handler;
};

ActionManager::ActionManager(runtime::Scope& scope, const Utility& utility)
    : scope(scope), utility(utility) {}

runtime::Handle ActionManager::registerAction(std::string_view name, runtime::Arity arity,
                                              Handler handler) {
    // Creates the entry on first use. It stays when its last handler goes, and that empty list is
    // what keeps the name known.
    Handlers& handlers = registry[std::string(name)];
    handlers.push_back(std::make_shared<Registration>(handlers, arity, std::move(handler)));
    return runtime::Handle(handlers.back());
}

runtime::Handle ActionManager::registerAction(std::string_view name,
                                              std::function<void()> handler) {
    return registerAction(name, {0}, [handler = std::move(handler)](Arguments) { handler(); });
}

void ActionManager::doAction(std::string_view text) {
    // Its destructor lowers the depth again even if a handler throws.
    const ActionNesting nesting(depth, text);
    // Split into copies first: a handler may destroy whatever holds the text.
    for (const std::string& piece : runtime::split(text, ';'))
        runPiece(utility.replaceText(piece));
}

void ActionManager::runPiece(const std::string& piece) {
    const std::vector<std::string> fields = runtime::split(piece, ',');
    const std::string& name = fields.front();
    // Splitting at "," comes after the references are filled in, so a comma in a variable's value
    // starts a new argument, whereas a ";" in it does not start a new piece.
    if (const auto known = registry.find(name); known != registry.end()) {
        runHandlers(name, known->second, Arguments(fields).subspan(1));
        return;
    }
    scope.diagnostics().trace("Unhandled action: {}", name);
    if (const auto fallback = registry.find(DEFAULT); fallback != registry.end()) {
        scope.diagnostics().trace("Passing to the default handler:");
        // The piece goes over whole: "foo,1,2" arrives as one argument, commas included.
        runHandlers(DEFAULT, fallback->second, Arguments(&piece, 1));
    }
}

void ActionManager::runHandlers(std::string_view name, const Handlers& handlers,
                                Arguments arguments) const {
    // By position, not by iterator: a handler may register or withdraw handlers, itself included.
    // It may also quit the game, after which nothing more is run.
    for (std::size_t i = 0; i < handlers.size() && scope.isOpen(); ++i) {
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): keeps it alive as it runs.
        const auto running = handlers[i];
        running->run(name, arguments);
    }
}

} // namespace game
