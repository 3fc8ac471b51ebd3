#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace runtime {

/// Encodes every byte but letters, digits and -_.!~*'() as a query component.
std::string percentEncode(std::string_view text);
/// A "%" without two hexadecimal digits after it stays as it is.
std::string percentDecode(std::string_view text);

/// What stands before an address's first ":", in lower case; empty if that is not a scheme.
std::string schemeOf(std::string_view address);

/// The whole address that a link stands for in a document at the web address `base`.
std::string resolveLink(std::string_view base, std::string_view link);

/// Names and values, in the order in which they travel.
using Query = std::vector<std::pair<std::string, std::string>>;

/// "a=1&b=2", with names and values encoded.
std::string encodeQuery(const Query& query);

} // namespace runtime
