#pragma once

#include "runtime/base/Value.h"

namespace shell {

/// The arguments of a container command or a wrapper call, read as the kinds that the shell needs.
/// One that is left out or unset takes its default.
class Arguments {
public:
    explicit Arguments(const runtime::List& values) : values(values) {}

    std::string text(std::size_t index) const { return at(index, "").toText(); }
    double number(std::size_t index) const { return at(index, 0).toNumber(); }
    /// The fraction is cut off.
    int integer(std::size_t index, int fallback = 0) const { return at(index, fallback).toInt(); }
    bool flag(std::size_t index) const { return at(index, false).toFlag(); }
    runtime::Callback callback(std::size_t index) const { return at(index, {}).asCallback(); }
    runtime::List list(std::size_t index) const {
        const runtime::Value value = at(index, {});
        return value.asList() ? *value.asList() : runtime::List{};
    }

private:
    runtime::Value at(std::size_t index, const runtime::Value& fallback) const {
        return index < values.size() && !values[index].isUnset() ? values[index] : fallback;
    }

    const runtime::List& values;
};

} // namespace shell
