#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace shell {

/// The Adler-32 checksum of RFC 1950.
struct Adler {
    /// The modulus of its two sums, and the most bytes that may pass before they are reduced.
    static constexpr int BASE = 65521;
    static constexpr int NMAX = 5552;

    /// Of a stretch, which is cut to the bytes there are. A length of 0 stands for all the rest.
    static std::uint32_t checkSum(std::span<const char> bytes, std::size_t index = 0,
                                  std::size_t length = 0);
    static std::uint32_t stringChecksum(std::string_view text) { return checkSum(text); }
};

} // namespace shell
