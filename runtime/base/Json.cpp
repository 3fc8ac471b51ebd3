/*
 * Lets nlohmann::json parse the whole text into a tree, then copies that tree recursively into
 * Values and Objects.
 */
#include "runtime/base/Json.h"

#include "runtime/base/Error.h"
#include "runtime/base/Object.h"

#include <nlohmann/json.hpp>

namespace runtime {
namespace {

constexpr int MAX_DEPTH = 64;

Value toValue(const nlohmann::json& json, int depth) {
    // The outermost value has depth 0, so a number inside 64 arrays passes and one inside 65 does
    // not.
    if (depth > MAX_DEPTH)
        throw Error("nested too deeply");
    if (json.is_string())
        return json.get<std::string>();
    // Integers become doubles too, so those beyond 2^53 may be rounded.
    if (json.is_number())
        return json.get<double>();
    if (json.is_boolean())
        return json.get<bool>();
    if (json.is_array()) {
        List list;
        for (const auto& element : json)
            list.push_back(toValue(element, depth + 1));
        return list;
    }
    if (json.is_object()) {
        auto object = Object::create();
        for (const auto& [name, member] : json.items())
            object->set(name, toValue(member, depth + 1));
        return object;
    }
    // Of what the parser can produce, only the JSON null gets this far.
    return nullptr;
}

} // namespace

std::optional<Value> parseJson(std::string_view text) {
    try {
        return toValue(nlohmann::json::parse(text), 0);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace runtime
