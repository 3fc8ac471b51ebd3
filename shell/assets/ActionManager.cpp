/*
 * Cuts an action text into pieces and hands each to the handlers registered under its name, or to
 * those of DEFAULT if the name has none. The argument count is checked inside each registered
 * handler, not in dispatch.
 */
#include "shell/assets/ActionManager.h"

namespace shell {

using namespace runtime;

Handle ActionManager::registerAction(std::string_view name, std::size_t argumentCount,
                                     Handler handler) {
    return registry[std::string(name)].connect([this, name = std::string(name), argumentCount,
                                                handler = std::move(handler)](Arguments arguments) {
        if (arguments.size() == argumentCount)
            handler(arguments);
        else
            diagnostics.trace("The action {} takes {} arguments, not {}", name, argumentCount,
                              arguments.size());
    });
}

void ActionManager::doAction(std::string_view text) {
    for (const std::string& piece : split(text, ';')) {
        const std::vector<std::string> parts = split(piece, ',');
        // A piece with the wrong number of arguments still counts as dispatched: it is traced and
        // does not fall back to DEFAULT. The DEFAULT handlers get the piece uncut, commas
        // included.
        if (!dispatch(parts.front(), Arguments(parts).subspan(1)))
            dispatch(DEFAULT, {&piece, 1});
    }
}

bool ActionManager::dispatch(std::string_view name, Arguments arguments) const {
    const auto handlers = registry.find(name);
    if (handlers == registry.end() || !handlers->second.hasListeners())
        return false;
    handlers->second.emit(arguments);
    return true;
}

} // namespace shell
