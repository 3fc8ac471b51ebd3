#pragma once

#include "runtime/base/Value.h"

#include <map>

namespace runtime {

/// How many arguments an operation requires, and how many it accepts.
struct Arity {
    static constexpr std::size_t ANY = std::numeric_limits<std::size_t>::max();

    std::size_t least = 0;
    std::size_t most = least;

    /// Throws an Error that names the operation if the count is outside the range.
    void check(std::string_view operation, std::size_t count) const;
};

/// Members by name. A host offers its operations to a module as an Object, a module exports its
/// classes as Objects, and a JSON object is read into one.
class Object {
public:
    using Members = std::map<std::string, Value, std::less<>>;

    /// Made here and not in a module's code, an object can safely outlive that module.
    static std::shared_ptr<Object> create(Members members = {});

    bool has(std::string_view name) const { return table.contains(name); }
    /// Undefined if there is no such member.
    Value get(std::string_view name) const;
    void set(std::string_view name, Value value);
    const Members& members() const { return table; }

    /// Adds a member that is an operation.
    void define(std::string_view name, Arity arity, Callback operation);

    /// Throws an Error if the member is missing, is no operation or does not take that many
    /// arguments. What the operation throws passes through.
    Value call(std::string_view name, const List& arguments = {}) const;

private:
    Members table;
};

} // namespace runtime
