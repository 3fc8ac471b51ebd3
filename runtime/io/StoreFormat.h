#pragma once

#include "runtime/io/LocalStore.h"

#include <optional>

/// A local store as a file: a heading, a line of "<kind> <key> <value>" for each entry, and a last
/// line that shows the file to be whole. Keys and values are percent-encoded.
namespace runtime::storeFormat {

bool canHold(const Value& value);

std::string write(const LocalStore::Entries& entries);
/// Nothing if the file is damaged in any way.
std::optional<LocalStore::Entries> read(std::string_view file);

} // namespace runtime::storeFormat
