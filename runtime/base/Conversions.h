#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

// The one set of rules by which texts and numbers become each other. None depends on the locale.
namespace runtime {

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

/// Blanks round the text are ignored and an empty text is 0. Reads decimal numbers, unsigned
/// hexadecimal ones after "0x", and "Infinity"; anything else is NaN.
double toNumber(std::string_view text);

/// The shortest text that reads back as the same number: "30", "0.5", "1e+21", "NaN".
std::string toText(double number);

/// Cuts the fraction and wraps into 32 bits. NaN and the infinities give 0.
std::int32_t toInt(double number);

/// A colour text such as "0xfaa62d" as 0xRRGGBB; a text that is no number is black.
std::uint32_t toColor(std::string_view text);

} // namespace runtime
