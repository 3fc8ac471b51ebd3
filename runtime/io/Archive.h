#pragma once

#include <map>
#include <string>
#include <string_view>

/// Zip archives in memory.
namespace runtime::archive {

/// Contents by name.
using Entries = std::map<std::string, std::string>;

constexpr std::size_t ENTRY_LIMIT = 4096;
constexpr std::size_t SIZE_LIMIT = 64 << 20; ///< Of all entries together, unpacked.

/// Throws an Error if the archive is damaged or beyond the limits.
Entries unpack(std::string_view bytes);

/// The same entries always give the same bytes. There must be at least one.
std::string pack(const Entries& entries);

} // namespace runtime::archive
