#include "game/core/Utility.h"

#include "game/core/GameState.h"

namespace game {
namespace {

constexpr std::size_t NOWHERE = std::string_view::npos;
/// Ends the substitution of a variable that refers to itself.
constexpr int MAX_PASSES = 1000;
/// Ends the growth of a variable that is set to copies of itself again and again.
constexpr std::size_t MAX_LENGTH = 1 << 16;
constexpr std::string_view OPERATORS_LOOSEST_FIRST = "/*+-";

/// Fills in the first reference, and tells whether that changed the text.
bool substituteFirst(std::string& text, const GameState& state) {
    std::size_t open = text.find('{');
    std::size_t close = text.find('}');
    // A stray "}" hides every reference behind it but the one without a name.
    if (close < open) {
        open = text.find("{}");
        close = open + 1;
    }
    if (open == NOWHERE || close == NOWHERE)
        return false;

    const std::string_view reference = std::string_view(text).substr(open, close - open + 1);
    const std::string replacement = state.textOr(reference.substr(1, reference.size() - 2), "null");
    if (replacement == reference || text.size() + replacement.size() > MAX_LENGTH)
        return false;
    text.replace(open, reference.size(), replacement);
    return true;
}

double combine(double left, char sign, double right) {
    switch (sign) {
    case '/':
        return left / right;
    case '*':
        return left * right;
    case '+':
        return left + right;
    default:
        return left - right;
    }
}

/// Recurses once for each kind of operator and loops over the operands, so the length of the text
/// costs no stack.
double evaluate(std::string_view text, std::string_view operators) {
    if (operators.empty())
        return runtime::toNumber(text);
    const char sign = operators.front();
    const std::string_view tighter = operators.substr(1);

    std::size_t at = text.rfind(sign);
    double result = evaluate(text.substr(at + 1), tighter);
    while (at != NOWHERE) {
        text = text.substr(0, at);
        at = text.rfind(sign);
        result = combine(evaluate(text.substr(at + 1), tighter), sign, result);
    }
    return result;
}

} // namespace

std::string Utility::replaceText(std::string_view text) const {
    std::string result(text);
    for (int pass = 0; pass < MAX_PASSES; ++pass)
        if (!substituteFirst(result, state))
            break;
    return result;
}

double Utility::calculateValue(std::string_view text) const {
    return resolveMathString(replaceText(text));
}

double Utility::resolveMathString(std::string_view text) {
    return evaluate(text, OPERATORS_LOOSEST_FIRST);
}

} // namespace game
