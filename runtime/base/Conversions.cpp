/*
 * Converts between text and numbers, and cuts numbers down to 32-bit integers and colours.
 * toNumber trims the text, then passes it to the hexadecimal reader, or takes off one sign and
 * passes it to the decimal one. toText and overflows both call toNumber in turn to read an
 * exponent, and toColor runs its result through toInt.
 */
#include "runtime/base/Conversions.h"

#include "runtime/base/Text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace runtime {
namespace {

constexpr double INFINITE = std::numeric_limits<double>::infinity();
constexpr std::string_view DIGITS = "0123456789";

double readHexadecimal(std::string_view digits) {
    if (digits.empty() || digits.find_first_not_of("0123456789abcdefABCDEF") != digits.npos)
        return NOT_A_NUMBER;
    double value = INFINITE; // Stays if the number is out of range.
    std::from_chars(digits.begin(), digits.end(), value, std::chars_format::hex);
    return value;
}

/// Whether a decimal number that no double can hold is too large rather than too small.
bool overflows(std::string_view text) {
    // "1e400" has its point at 1 and its first digit at 0, so 1 - 0 + 400 is above 0: too large.
    // "0.001e-400" gives 1 - 4 - 400: too small. The exponent is added as a double, so a very long
    // one cannot overflow an integer.
    const std::size_t mark = std::min(text.find_first_of("eE"), text.size());
    const std::string_view mantissa = text.substr(0, mark);
    const auto point = static_cast<double>(std::min(mantissa.find('.'), mantissa.size()));
    const auto firstDigit = static_cast<double>(mantissa.find_first_not_of("0."));
    return point - firstDigit + (mark < text.size() ? toNumber(text.substr(mark + 1)) : 0) > 0;
}

double readUnsignedDecimal(std::string_view text) {
    if (text == "Infinity")
        return INFINITE;
    // The library would also take a second sign, "inf" and "nan".
    if (text.empty() || (text.front() != '.' && DIGITS.find(text.front()) == DIGITS.npos))
        return NOT_A_NUMBER;
    double value = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // Anything left over spoils the whole text: "12px" is NaN, not 12.
    if (end != text.end())
        return NOT_A_NUMBER;
    // from_chars leaves value as it was for both extremes, so the text itself has to tell them
    // apart.
    if (error == std::errc::result_out_of_range)
        return overflows(text) ? INFINITE : 0;
    return value;
}

} // namespace

double toNumber(std::string_view text) {
    text = trim(text);
    if (text.empty())
        return 0;
    // Tested before the sign is taken off, so "-0x10" goes to the decimal reader, which stops at
    // the "x" and gives NaN.
    if (text.starts_with("0x") || text.starts_with("0X"))
        return readHexadecimal(text.substr(2));
    const bool negative = text.front() == '-';
    if (negative || text.front() == '+')
        text.remove_prefix(1);
    const double magnitude = readUnsignedDecimal(text);
    return negative ? -magnitude : magnitude;
}

std::string toText(double number) {
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number < 0 ? "-Infinity" : "Infinity";
    // Negative zero ends here too, and so loses its sign.
    if (number == 0)
        return "0";

    std::array<char, 32> buffer{};
    const char* end =
        std::to_chars(buffer.begin(), buffer.end(), std::abs(number), std::chars_format::scientific)
            .ptr;
    const std::string_view scientific(buffer.data(), end);
    const std::size_t mark = scientific.find('e');
    const int exponent = toInt(toNumber(scientific.substr(mark + 1)));
    std::string text(scientific.substr(0, mark));

    if (exponent >= 21 || exponent < -6) {
        text += exponent < 0 ? "e-" : "e+";
        text += std::to_string(std::abs(exponent));
    } else {
        // With the point gone, the exponent says where it belongs. 1234.5 is "12345" with 4 whole
        // digits; 0.05 is "5" with -1, which puts one zero after "0."; 300 is "3" with 3, filled
        // up with zeros.
        std::erase(text, '.');
        const int wholeDigits = exponent + 1;
        if (wholeDigits <= 0)
            text = "0." + std::string(-wholeDigits, '0') + text;
        else if (wholeDigits < std::ssize(text))
            text.insert(wholeDigits, ".");
        else
            text.resize(wholeDigits, '0');
    }
    return number < 0 ? "-" + text : text;
}

std::int32_t toInt(double number) {
    if (!std::isfinite(number))
        return 0;
    // The remainder is taken first because casting a double too large for the integer is
    // undefined. 4294967295 stays as it is here and wraps to -1 in the next step.
    const auto wrapped = static_cast<std::int64_t>(std::fmod(number, 4294967296.0));
    return static_cast<std::int32_t>(wrapped);
}

std::uint32_t toColor(std::string_view text) {
    return static_cast<std::uint32_t>(toInt(toNumber(text))) & 0xFFFFFF;
}

} // namespace runtime
