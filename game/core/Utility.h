#pragma once

#include <string>
#include <string_view>

namespace game {

class GameState;

/// Turns the texts of the configuration into what they stand for now.
class Utility {
public:
    explicit Utility(const GameState& state) : state(state) {}

    /// Fills in each {name} with the text of that game variable, or "null" if it is unset.
    /// References inside a variable's text are filled in too.
    std::string replaceText(std::string_view text) const;

    /// `replaceText`, then `resolveMathString`.
    double calculateValue(std::string_view text) const;

    /// Not school arithmetic: "/" binds loosest, then "*", "+" and "-", and each groups from the
    /// right. An empty operand is 0, and one that is no number is NaN.
    static double resolveMathString(std::string_view text);

private:
    const GameState& state;
};

} // namespace game
