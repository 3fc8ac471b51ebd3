#pragma once

#include "runtime/base/Conversions.h"

#include <concepts>
#include <functional>
#include <memory>
#include <variant>
#include <vector>

namespace runtime {

class Object;
class Value;
using List = std::vector<Value>;

/// A function that can travel in a Value. Copies share the function, so it can be revoked for all
/// of them at once: one made by `Scope::callback` does nothing after its scope has closed.
class Callback {
public:
    using Function = std::function<Value(const List& arguments)>;

    Callback() = default;
    /// A template, so that copying a Callback never asks whether it would do as a Function: Clang
    /// cannot tell while Value is incomplete.
    template <typename From>
    requires(!std::same_as<From, Callback> &&
             std::constructible_from<Function, From>) explicit Callback(From function)
        : shared(share(std::move(function))) {}

    /// An empty or revoked callback answers undefined.
    Value operator()(const List& arguments) const;
    explicit operator bool() const { return shared && *shared; }
    bool operator==(const Callback&) const = default;

private:
    friend class Scope;
    static std::shared_ptr<std::shared_ptr<Function>> share(Function function);

    std::shared_ptr<std::shared_ptr<Function>> shared;
};

/// A value of a kind known only at run time: a game variable, or what passes between a module and
/// its host.
class Value {
public:
    /// Unset has two forms: `Undefined` was never stored, `Null` is empty on purpose.
    enum class Kind { Undefined, Null, Text, Number, Integer, Flag, Callback, List, Object };

    Value() = default;
    Value(std::nullptr_t) : data(nullptr) {}
    Value(std::string text) : data(std::move(text)) {}
    Value(std::string_view text) : data(std::string(text)) {}
    Value(const char* text) : data(std::string(text)) {}
    Value(double number) : data(number) {}
    Value(std::int32_t integer) : data(integer) {}
    Value(std::same_as<bool> auto flag) : data(flag) {}
    Value(Callback callback) : data(std::move(callback)) {}
    Value(List list) : data(std::move(list)) {}
    Value(std::shared_ptr<Object> object);

    Kind kind() const { return static_cast<Kind>(data.index()); }
    bool isUnset() const { return kind() == Kind::Undefined || kind() == Kind::Null; }

    /// The content if it is of that kind, else null or empty.
    const std::string* asText() const { return std::get_if<std::string>(&data); }
    const List* asList() const { return std::get_if<List>(&data); }
    Callback asCallback() const;
    std::shared_ptr<Object> asObject() const;

    /// Unset gives "undefined" or "null"; a list, its elements joined by commas.
    std::string toText() const;
    /// Undefined gives NaN, null 0, a flag 1 or 0.
    double toNumber() const;
    std::int32_t toInt() const { return runtime::toInt(toNumber()); }
    /// False for unset, the empty text, 0 and NaN. The text "false" is true.
    bool toFlag() const;

    /// A member of an object; undefined if this is no object or has no such member.
    Value operator[](std::string_view member) const;

    /// Unset equals only unset. Texts compare by their characters and everything else as numbers,
    /// so true equals "1" but not "true".
    bool looselyEquals(const Value& other) const;
    /// `looselyEquals` with a text, without allocating.
    bool matches(std::string_view text) const;

    /// Of the same kind, with the same content.
    bool operator==(const Value&) const = default;

private:
    std::variant<std::monostate, std::nullptr_t, std::string, double, std::int32_t, bool, Callback,
                 List, std::shared_ptr<Object>>
        data;
};

} // namespace runtime
