#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace shell {

/// The standard CRC-32 of all the bytes that it has been given since it was made or reset.
class CRC32 {
public:
    void reset() { value = 0; }
    void update(std::span<const char> bytes);
    void writeString(std::string_view text) { update(text); }
    std::uint32_t getValue() const { return value; }

private:
    std::uint32_t value = 0;
};

} // namespace shell
