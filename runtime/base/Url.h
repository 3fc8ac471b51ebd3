#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace runtime {

/// Encodes every byte but letters, digits and -_.!~*'() as a query component.
std::string percentEncode(std::string_view text);

/// Names and values, in the order in which they travel.
using Query = std::vector<std::pair<std::string, std::string>>;

/// "a=1&b=2", with names and values encoded.
std::string encodeQuery(const Query& query);

} // namespace runtime
