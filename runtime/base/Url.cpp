/*
 * Escapes and unescapes text byte by byte, recognises schemes and resolves links. `resolveLink`
 * tells the forms of a link apart by how they begin and keeps as much of the base as each form
 * leaves open. Relative paths are joined and normalised with std::filesystem, purely as text.
 */
#include "runtime/base/Url.h"

#include "runtime/base/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <filesystem>

namespace runtime {

std::string percentEncode(std::string_view text) {
    constexpr std::string_view UNRESERVED =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.!~*'()";
    std::string encoded;
    for (const char& byte : text) {
        // The cast keeps bytes above 7F from being formatted as negative numbers where char is
        // signed: C3 must give "%C3".
        if (contains(UNRESERVED, {&byte, 1}))
            encoded += byte;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return encoded;
}

std::string percentDecode(std::string_view text) {
    std::string decoded;
    while (!text.empty()) {
        // Shorter than two characters near the end; position 1 is still in range, as the text is
        // not empty.
        const std::string_view digits = text.substr(1, 2);
        unsigned char byte = 0;
        // The parser stops at the first character that is no hexadecimal digit, so in "%4G" it
        // advances by one only and the "%" is kept.
        const bool escaped =
            text[0] == '%' &&
            std::from_chars(digits.begin(), digits.end(), byte, 16).ptr - digits.begin() == 2;
        decoded += escaped ? static_cast<char>(byte) : text[0];
        text.remove_prefix(escaped ? 3 : 1);
    }
    return decoded;
}

std::string schemeOf(std::string_view address) {
    const std::string scheme = toLower(address.substr(0, address.find(':')));
    // Without a ":" the whole address was taken, which the comparison of sizes rules out. For ":x"
    // the scheme is empty and its first character reads as the terminating zero, which fails too.
    const bool valid =
        scheme.size() < address.size() && scheme[0] >= 'a' &&
        scheme.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789+-.") == scheme.npos;
    return valid ? scheme : "";
}

std::string resolveLink(std::string_view base, std::string_view link) {
    const auto upTo = [base](const char* stops, std::size_t from = 0) {
        return std::string(base.substr(0, base.find_first_of(stops, from)));
    };
    link = trim(link);
    if (!schemeOf(link).empty())
        return std::string(link);
    if (link.starts_with("//"))
        return upTo("/").append(link);
    if (link.empty() || link.starts_with('#'))
        return upTo("#").append(link);
    if (link.starts_with('?'))
        return upTo("?#").append(link);

    // Searching behind the "//" keeps the origin from ending at those slashes.
    const std::string origin = upTo("/?#", base.find("//") + 2);
    // The query and fragment are set aside, as dots and slashes in them are not steps of a path.
    const std::size_t pathEnd = std::min(link.find_first_of("?#"), link.size());
    const auto document = std::filesystem::path("/") / upTo("?#").substr(origin.size());
    // For the document "/x/y" and the link "../z?k", "/x" joined with "../z" becomes "/z", and
    // "?k" is put back below. A link that starts with "/" replaces the directory altogether.
    const auto path = (document.parent_path() / link.substr(0, pathEnd)).lexically_normal();
    return (origin + path.generic_string()).append(link.substr(pathEnd));
}

std::string encodeQuery(const Query& query) {
    std::string text;
    // After the first pair the text holds at least "=", so the separator is right even for empty
    // names and values.
    for (const auto& [name, value] : query)
        text += (text.empty() ? "" : "&") + percentEncode(name) + "=" + percentEncode(value);
    return text;
}

} // namespace runtime
