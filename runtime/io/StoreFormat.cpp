/*
 * Turns a store's entries into lines of text and back, with one table that gives each kind its
 * name and its reader. Reading is lenient line by line, then strict as a whole: the entries are
 * written again and must give the very same text.
 */
#include "runtime/io/StoreFormat.h"

#include "runtime/base/Text.h"
#include "runtime/base/Url.h"

#include <algorithm>
#include <array>

namespace runtime::storeFormat {
namespace {

constexpr std::string_view HEADING = "store 1\n";
constexpr std::string_view ENDING = "end\n";

struct Kind {
    Value::Kind kind;
    std::string_view name;
    Value (*read)(const std::string& text);
};

constexpr std::array<Kind, 5> KINDS{{
    {Value::Kind::Null, "null", [](const std::string&) { return Value(nullptr); }},
    {Value::Kind::Text, "text", [](const std::string& text) { return Value(text); }},
    {Value::Kind::Number, "number", [](const std::string& text) { return Value(toNumber(text)); }},
    {Value::Kind::Integer, "integer",
     [](const std::string& text) { return Value(toInt(toNumber(text))); }},
    {Value::Kind::Flag, "flag", [](const std::string& text) { return Value(text == "true"); }},
}};

} // namespace

bool canHold(const Value& value) {
    return std::ranges::find(KINDS, value.kind(), &Kind::kind) != KINDS.end();
}

// Each value must have passed canHold, as the kind is looked up without a check. The map's order
// makes equal entries give equal text, which both read and the store's flush rely on.
std::string write(const LocalStore::Entries& entries) {
    std::string file(HEADING);
    for (const auto& [key, value] : entries)
        file += fmt::format("{} {} {}\n", std::ranges::find(KINDS, value.kind(), &Kind::kind)->name,
                            percentEncode(key), percentEncode(value.toText()));
    return file.append(ENDING);
}

std::optional<LocalStore::Entries> read(std::string_view file) {
    LocalStore::Entries entries;
    for (const std::string& line : split(file, '\n')) {
        const auto fields = split(line, ' ');
        const auto* kind = std::ranges::find(KINDS, fields[0], &Kind::name);
        // The heading has two fields and the ending one, so both are passed over here. A repeated
        // key overwrites the earlier one, and the comparison below then finds a line missing.
        if (fields.size() == 3 && kind != KINDS.end())
            entries[percentDecode(fields[1])] = kind->read(percentDecode(fields[2]));
    }
    // Whatever was skipped, misread or missing shows up here.
    if (write(entries) != file)
        return std::nullopt;
    return entries;
}

} // namespace runtime::storeFormat
