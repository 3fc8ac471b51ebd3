/*
 * Converts and compares values whose kind is known only at run time. The kind is the index of the
 * variant, so `Kind` must list its entries in the order of the alternatives. `toNumber` is what
 * `toFlag` and comparisons between different plain kinds fall back on. A Callback points to a
 * shared pointer to its function, so emptying that inner pointer reaches every copy.
 */
#include "runtime/base/Value.h"

#include "runtime/base/Object.h"

#include <cmath>

namespace runtime {
namespace {

bool isReference(const Value& value) {
    // Relies on Callback, List and Object being the last entries of `Kind`.
    return value.kind() >= Value::Kind::Callback;
}

std::string join(const List& list) {
    std::string text;
    for (const Value& element : list) {
        if (&element != list.data())
            text += ',';
        // An unset element keeps its place but adds no text: "a", null, "b" gives "a,,b".
        if (!element.isUnset())
            text += element.toText();
    }
    return text;
}

} // namespace

// An empty function leaves the inner pointer null, so the callback tests false and answers
// undefined.
std::shared_ptr<std::shared_ptr<Callback::Function>> Callback::share(Function function) {
    return std::make_shared<std::shared_ptr<Function>>(
        function ? std::make_shared<Function>(std::move(function)) : nullptr);
}

Value Callback::operator()(const List& arguments) const {
    // A copy, as the function may revoke itself.
    const auto function = shared ? *shared : nullptr;
    return function ? (*function)(arguments) : Value();
}

// A null pointer becomes `Null`, not an Object with nothing behind it.
Value::Value(std::shared_ptr<Object> object) : data(nullptr) {
    if (object)
        data = std::move(object);
}

Callback Value::asCallback() const {
    const auto* callback = std::get_if<Callback>(&data);
    return callback ? *callback : Callback();
}

std::shared_ptr<Object> Value::asObject() const {
    const auto* object = std::get_if<std::shared_ptr<Object>>(&data);
    return object ? *object : nullptr;
}

std::string Value::toText() const {
    switch (kind()) {
    case Kind::Undefined:
        return "undefined";
    case Kind::Null:
        return "null";
    case Kind::Text:
        return *asText();
    case Kind::Number:
    case Kind::Integer:
        // A double holds every 32-bit integer exactly, so an Integer prints like the equal Number.
        return runtime::toText(toNumber());
    case Kind::Flag:
        return toFlag() ? "true" : "false";
    case Kind::List:
        return join(*asList());
    case Kind::Callback:
        return "[callback]";
    case Kind::Object:
        break;
    }
    return "[object]";
}

double Value::toNumber() const {
    switch (kind()) {
    case Kind::Null:
        return 0;
    case Kind::Text:
        return runtime::toNumber(*asText());
    case Kind::Number:
        return std::get<double>(data);
    case Kind::Integer:
        return std::get<std::int32_t>(data);
    case Kind::Flag:
        return std::get<bool>(data) ? 1 : 0;
    // Undefined and the reference kinds. As NaN equals nothing, `matches` is false for a callback,
    // list or object.
    default:
        return NOT_A_NUMBER;
    }
}

bool Value::toFlag() const {
    // Text counts by its length, not by its number, so "0" is true.
    if (const std::string* text = asText())
        return !text->empty();
    const double number = toNumber();
    // References have no number and are true whatever they hold, even an empty list.
    return isReference(*this) || (number != 0 && !std::isnan(number));
}

Value Value::operator[](std::string_view member) const {
    const auto object = asObject();
    return object ? object->get(member) : Value();
}

bool Value::looselyEquals(const Value& other) const {
    // Undefined and null equal each other here, though `==` tells them apart.
    if (isUnset() || other.isUnset())
        return isUnset() && other.isUnset();
    // Callbacks and objects compare by identity and lists element by element with the strict `==`;
    // a reference never equals a value of another kind.
    if (isReference(*this) || isReference(other))
        return *this == other;
    // If only this value is a text, the last line converts it to a number, which gives the same
    // answer as `matches` with the sides swapped.
    if (const std::string* text = other.asText())
        return matches(*text);
    return toNumber() == other.toNumber();
}

bool Value::matches(std::string_view text) const {
    if (const std::string* own = asText())
        return *own == text;
    // Null converts to 0, so without the test for unset it would equal a text that reads as 0.
    return !isUnset() && toNumber() == runtime::toNumber(text);
}

} // namespace runtime
