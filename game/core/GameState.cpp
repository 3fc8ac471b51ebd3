/*
 * Keeps the game variables in one table and converts a value on its way in if its variable has a
 * declared kind. Stores go through `variable`, which counts them and stirs the loop, while reads
 * go through `get`, which does neither. The constructor declares the variables first, so that the
 * start values, the round defaults and the saved progress are all converted alike.
 */
#include "game/core/GameState.h"

#include "game/core/ActionManager.h"
#include "game/core/DeclaredVariables.h"
#include "game/core/SavedProgress.h"
#include "runtime/base/Xml.h"
#include "runtime/loop/Loop.h"

namespace game {
namespace {

using runtime::Value;

// A value already of the right kind passes unchanged. For a text variable an unset value becomes
// null instead of going through `toText`, so it does not turn into a word.
Value converted(Value value, Value::Kind kind) {
    if (value.kind() == kind)
        return value;
    switch (kind) {
    case Value::Kind::Text:
        return value.isUnset() ? Value(nullptr) : Value(value.toText());
    case Value::Kind::Number:
        return value.toNumber();
    case Value::Kind::Integer:
        return value.toInt();
    case Value::Kind::Flag:
        return value.toFlag();
    default:
        return value;
    }
}

} // namespace

// A variable declared without a start value has no kind to take from it, so it counts as a text.
GameState::GameState(runtime::Stores& stores) : stores(stores) {
    for (const auto& [name, start] : declaredVariables())
        variable(name) = {start, start.isUnset() ? Value::Kind::Text : start.kind()};
}

void GameState::init(ActionManager& actions, std::string_view gameName) {
    actions.registerAction("setVar", {2}, [this](auto in) { set(in[0], in[1]); }).detach();
    actions.registerAction("toggleVar", {1}, [this](auto in) { toggle(in[0]); }).detach();
    for (const auto& [name, value] : initValues())
        set(name, value);
    set("gameName", gameName);
    loadPreviousGame();
}

void GameState::setDefaults() {
    for (const auto& [name, value] : roundDefaults())
        set(name, value);
}

// Reading an unknown name does not create it: all such reads share the one undefined value.
const Value& GameState::get(std::string_view name) const {
    const auto found = variables.find(name);
    return found == variables.end() ? neverStored : found->second.value;
}

std::string GameState::textOr(std::string_view name, std::string_view fallback) const {
    return isSet(name) ? text(name) : std::string(fallback);
}

double GameState::numberOr(std::string_view name, double fallback) const {
    return isSet(name) ? number(name) : fallback;
}

void GameState::set(std::string_view name, Value value) {
    Variable& target = variable(name);
    target.value =
        target.declaredKind ? converted(std::move(value), *target.declaredKind) : std::move(value);
}

bool GameState::flipSwitch(std::string_view name) {
    const bool on = !is(name, "true");
    setSwitch(name, on);
    return on;
}

void GameState::applyGameVars(const runtime::Xml& parent) {
    for (const runtime::Xml& gameVar : parent.children("gameVar")) {
        const std::string name = gameVar.attribute("varName");
        // Asking for the kind goes through `variable` too, so an unknown name is created here
        // without a kind, and each `gameVar` raises the store count by two.
        if (variable(name).declaredKind == Value::Kind::Flag)
            set(name, true);
        else
            set(name, gameVar.attribute("varValue"));
    }
}

void GameState::loadPreviousGame() {
    SavedProgress(stores, *this).load();
}

void GameState::saveProgress() {
    // The record comes from `save` itself, so listeners hear of it only after the saving has been
    // tried.
    saving.emit(SavedProgress(stores, *this).save());
}

GameState::Variable& GameState::variable(std::string_view name) {
    ++storeCount; // Whoever asks for a variable to change may change it.
    if (storesHeard)
        storesHeard->stir();
    // The lookup uses the view as it is; a string is built only for a new name.
    const auto found = variables.find(name);
    return found == variables.end() ? variables[std::string(name)] : found->second;
}

std::string sceneVariable(double sceneNumber, std::string_view suffix) {
    return ("scene" + runtime::toText(sceneNumber)).append(suffix);
}

} // namespace game
