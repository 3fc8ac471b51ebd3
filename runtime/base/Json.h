#pragma once

#include "runtime/base/Value.h"

#include <optional>

namespace runtime {

/// Every number becomes a Number. Gives nothing if the text is not JSON or is absurdly nested.
std::optional<Value> parseJson(std::string_view text);

} // namespace runtime
