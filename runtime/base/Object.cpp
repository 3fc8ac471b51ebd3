/*
 * Keeps members in a table by name and turns plain functions into operations that check their
 * argument count. What `define` wraps and stores, `call` looks up, tests for its kind and runs;
 * each way to fail has its own error code.
 */
#include "runtime/base/Object.h"

#include "runtime/base/Error.h"

#include <fmt/core.h>

namespace runtime {

void Arity::check(std::string_view operation, std::size_t count) const {
    if (count >= least && count <= most)
        return;
    // {2, 2} reads "2", {1, ANY} reads "at least 1" and {0, 2} reads "0 to 2".
    const std::string wanted = least == most ? fmt::format("{}", least)
                               : most == ANY ? fmt::format("at least {}", least)
                                             : fmt::format("{} to {}", least, most);
    throw Error(fmt::format("\"{}\" takes {} arguments, not {}", operation, wanted, count),
                Error::ArgumentCount);
}

std::shared_ptr<Object> Object::create(Members members) {
    auto object = std::make_shared<Object>();
    object->table = std::move(members);
    return object;
}

Value Object::get(std::string_view name) const {
    const auto member = table.find(name);
    return member == table.end() ? Value() : member->second;
}

void Object::set(std::string_view name, Value value) {
    table.insert_or_assign(std::string(name), std::move(value));
}

// The check is part of the stored callback, so it also holds when the member is fetched with `get`
// and called directly.
void Object::define(std::string_view name, Arity arity, Callback operation) {
    set(name, Callback([name = std::string(name), arity,
                        operation = std::move(operation)](const List& arguments) {
            arity.check(name, arguments.size());
            return operation(arguments);
        }));
}

Value Object::call(std::string_view name, const List& arguments) const {
    // Asked first, because `get` answers undefined both for a missing member and for one that
    // holds undefined.
    if (!has(name))
        throw Error(fmt::format("there is no member \"{}\"", name), Error::NoSuchMember);
    const Value member = get(name);
    if (member.kind() != Value::Kind::Callback)
        throw Error(fmt::format("\"{}\" is not an operation", name), Error::NotCallable);
    return member.asCallback()(arguments);
}

} // namespace runtime
