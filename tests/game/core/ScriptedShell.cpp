/*
 * Plays the shell's end of the container protocol and writes down what the game says. Wrapper
 * calls and commands both go through note, which appends them to one text in the order of arrival,
 * and takeHeard hands that text over and starts afresh.
 */
#include "tests/game/core/ScriptedShell.h"

#include <fmt/core.h>

#include <utility>

namespace test {

using namespace runtime;

ScriptedShell::ScriptedShell(std::shared_ptr<Object> client) : client(std::move(client)) {
    for (const char* name :
         {"isPackageInstalled", "getFilePath", "showAdvertisement", "submitScore",
          "displayScoreboard", "grantAchievement", "showRewardScreen", "showShopScreen",
          "showMorePocketChangeGames", "reportGameState", "gamedataLogStat"})
        offer(name);
}

void ScriptedShell::offer(const std::string& name, Callback::Function answer) {
    // The callback has its own copy of the name and answer but only a pointer to this shell, which
    // must therefore outlive the calls. The call is noted before it is answered.
    wrapper->set(name, Callback([=, this](const List& arguments) {
                     note(name, "()", arguments);
                     return answer ? answer(arguments) : Value();
                 }));
}

void ScriptedShell::connect() {
    // The fields have to be in place before the client is told that the container is ready.
    client->set("platform", "nook");
    client->set("playerName", "Guest");
    client->set("wrapperAPI", wrapper);
    // A command arrives as its name, the game's id and a list of arguments.
    client->call("__containerReady", {Callback([this](const List& command) {
                     gameId = command.at(1).toText();
                     note(command.at(0).toText(), "[]", *command.at(2).asList());
                     if (onCommand)
                         onCommand(command[0].toText());
                     return Value();
                 })});
}

void ScriptedShell::notify(std::string_view notice) const {
    client->call("__onContainerMessage", {notice, List(1, 0)});
}

std::string ScriptedShell::takeHeard() {
    return std::exchange(heard, {});
}

void ScriptedShell::note(std::string_view name, std::string_view brackets, const List& arguments) {
    std::string list;
    for (const Value& argument : arguments) {
        // Quotes keep texts apart from numbers: a text b, the number 12 and an empty text become
        // ('b', 12, '').
        const char* quote = argument.asText() ? "'" : "";
        list += fmt::format("{0}{1}{2}{1}", list.empty() ? "" : ", ", quote, argument.toText());
    }
    heard +=
        fmt::format("{}{}{}{}{}", heard.empty() ? "" : " ", name, brackets[0], list, brackets[1]);
}

} // namespace test
