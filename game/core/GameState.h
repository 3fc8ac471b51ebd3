#pragma once

#include "runtime/base/Geometry.h"
#include "runtime/base/Signal.h"
#include "runtime/base/Text.h"
#include "runtime/base/Value.h"

#include <cstdint>
#include <optional>

namespace runtime {
class Loop;
class Stores;
class Xml;
} // namespace runtime

namespace game {

class ActionManager;

/// The game variables: named values that code, menus and action texts all read and write.
///
/// A declared variable has a kind, to which whatever is stored is converted. Any other name is
/// created by its first store and takes what it is given. Most flags are the texts "true" and
/// "false", and the true value does not equal "true": test those with `is`, not with `flag`.
class GameState {
public:
    explicit GameState(runtime::Stores& stores);
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    /// Registers "setVar" and "toggleVar", gives the variables the values with which a run starts
    /// and reads the saved progress over them.
    void init(ActionManager& actions, std::string_view gameName);
    /// Resets what each new game starts afresh.
    void setDefaults();

    /// Goes up with every store, so that what is read in every frame can tell that nothing has
    /// changed since. A change made inside a stored list or object is not a store.
    std::uint64_t changes() const { return storeCount; }
    /// From now on every store tells the loop, whose next frame then runs the checks that read
    /// the variables.
    void reportStoresTo(runtime::Loop& loop) { storesHeard = &loop; }

    /// Undefined if nothing was ever stored. Allocates nothing.
    const runtime::Value& get(std::string_view name) const;
    bool isSet(std::string_view name) const { return !get(name).isUnset(); }
    /// Loose equality with a text.
    bool is(std::string_view name, std::string_view text) const { return get(name).matches(text); }
    /// Loose equality with the true value, as "toggleVar" stores it. The text "true" is not.
    bool holdsTrue(std::string_view name) const { return get(name).looselyEquals(true); }
    /// The text "true", the true value or 1.
    bool isOn(std::string_view name) const { return is(name, "true") || holdsTrue(name); }

    std::string text(std::string_view name) const { return get(name).toText(); }
    double number(std::string_view name) const { return get(name).toNumber(); }
    bool flag(std::string_view name) const { return get(name).toFlag(); }
    /// The fallback serves for a variable that is unset.
    std::string textOr(std::string_view name, std::string_view fallback) const;
    double numberOr(std::string_view name, double fallback) const;
    /// From the origin, `nativeGameWidth` by `nativeGameHeight`.
    runtime::Rect nativeArea() const {
        return {0, 0, number("nativeGameWidth"), number("nativeGameHeight")};
    }

    void set(std::string_view name, runtime::Value value);
    void add(std::string_view name, double amount) { set(name, number(name) + amount); }
    /// As `add`, but a variable that is unset starts from 0.
    void count(std::string_view name, double amount = 1) { set(name, numberOr(name, 0) + amount); }
    /// Stores the text "true" or "false".
    void setSwitch(std::string_view name, bool on) { set(name, on ? "true" : "false"); }
    /// Turns "true" into "false" and anything else into "true", and tells whether it is now "true".
    bool flipSwitch(std::string_view name);
    /// Stores the false value if the variable is on, and the true value otherwise.
    void toggle(std::string_view name) { set(name, !isOn(name)); }
    /// Stores each `gameVar` child of the element, in order. A declared true/false variable becomes
    /// true whatever the text says.
    void applyGameVars(const runtime::Xml& parent);

    /// A store that cannot be read leaves a fresh game.
    void loadPreviousGame();
    /// A store that cannot be written keeps what it held, and play goes on.
    void saveProgress();
    /// Given the progress record, a `saveGame` element, at every save.
    runtime::Signal<const std::string&> saving;

private:
    struct Variable {
        runtime::Value value;
        std::optional<runtime::Value::Kind> declaredKind;
    };

    Variable& variable(std::string_view name);

    runtime::Stores& stores;
    runtime::TextMap<Variable> variables;
    std::uint64_t storeCount = 0;
    runtime::Loop* storesHeard = nullptr;
    const runtime::Value neverStored;
};

/// The name of one of a scene's own game variables, such as "scene3score".
std::string sceneVariable(double sceneNumber, std::string_view suffix);

} // namespace game
